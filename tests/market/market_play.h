// Playing the market as the player does: the door of the main window, the gang's dialogs and a
// night's job run tick by tick.
#pragma once

#include "app/main_window.h"
#include "core/game_state.h"
#include "core/timers.h"
#include "market/crime_story.h"
#include "market/gang_name.h"
#include "market/market.h"
#include "market/recruit_search.h"
#include "tests/support/harness.h"
#include "tests/support/languages.h"

#include <QLabel>
#include <functional>
#include <utility>

// A new game with the day clock held still, so no day tick takes a scripted draw.
inline bool StartQuietGame() {
    if (!StartNewGame())
        return false;
    SetTimerEnabled(Form1->Timer1, false);
    harness().randomBounds.clear();
    harness().randomizeCalls = 0;
    return true;
}

// Opens the market through "На рынок", runs action inside it, then leaves through "X".
inline bool VisitMarket(const std::function<void(TForm11 *)> &action) {
    return expectModal<TForm11>([] { Form1->Button6->click(); },
                                [&](TForm11 *market) {
                                    action(market);
                                    market->Button13->click();
                                });
}

// "Организовать", the name typed into the box, "ОК'ей".
inline bool FoundGang(TForm11 *market, const QString &name) {
    return expectModal<TForm12>([market] { market->Button14->click(); },
                                [&](TForm12 *dialog) {
                                    TypeText(dialog->Edit1, name);
                                    dialog->Button1->click();
                                });
}

// "Начать поиски", the whole animation, then the button whatever it says by then.
inline bool SearchAndPress(TForm11 *market, QString *shown = nullptr, QString *button = nullptr) {
    return expectModal<TForm13>([market] { market->Button16->click(); },
                                [&](TForm13 *search) {
                                    for (int tick = 0; tick < 14; ++tick)
                                        search->Timer1Timer();
                                    if (shown)
                                        *shown = search->Label1->text();
                                    if (button)
                                        *button = search->Button1->text();
                                    search->Button1->click();
                                });
}

inline QStringList RosterTexts(TForm11 *market) {
    QStringList texts;
    for (QLabel *slot : {market->Label3, market->Label4, market->Label5, market->Label6,
                         market->Label7, market->Label8, market->Label9})
        texts << slot->text();
    return texts;
}

// The roster with the first named members, the rest as given.
inline QStringList RosterWith(int named, const QString &rest) {
    const QStringList names = {QStringLiteral("Робин Худ"),        QStringLiteral("Одноглазый Джо"),
                               QStringLiteral("Сэм Скотсон"),      QStringLiteral("Гейлорд Факер"),
                               QStringLiteral("Пьяный бомж Вася"), QStringLiteral("Гаррик Бобсон"),
                               QStringLiteral("Хэнк Трюмсон")};
    QStringList roster;
    for (int i = 0; i < 7; ++i)
        roster << (i < named ? names[i] : rest);
    return roster;
}
