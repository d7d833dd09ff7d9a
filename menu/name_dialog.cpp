/*
 * Stores the name typed for a new game, has the hub show it and starts the day clock. The button
 * does all three itself, while FormClose fills in a name only where none is stored yet.
 */
#include "menu/name_dialog.h"

#include "core/game_state.h"
#include "core/hub.h"
#include "core/words.h"
#include "desktop/looks.h"
#include "desktop/name_box.h"

TForm22 *Form22 = nullptr;

TForm22::TForm22(QWidget *parent) : Form(parent) {
    setupUi(this);
    SetBorderless();
    SetFixedClientSize(324, 66);
    SetBackground(this, Colours::MoneyGreen);
    SetBackground(Edit1, Colours::MoneyGreen);
    AcceptOnlyCp1251(Edit1);
    CentreOnDesktop();
    connect(Button3, &QPushButton::clicked, this, &TForm22::Button3Click);
}

void TForm22::Button3Click() {
    QString name = Edit1->text();
    // Leading spaces alone are dropped, so a name of nothing but spaces ends up empty and becomes
    // the anonymous one.
    while (name.startsWith(QLatin1Char(' ')))
        name.remove(0, 1);
    Game.PlayerName = name.isEmpty() ? AnonymousPlayer() : name;
    Hub().ShowPlayerName();
    Close();
    Hub().SetClockRunning(true);
}

void TForm22::FormClose() {
    if (Game.PlayerName.isEmpty())
        Game.PlayerName = AnonymousPlayer();
    Hub().ShowPlayerName();
    // However the dialog is closed, the game begins: otherwise it would sit frozen.
    Hub().SetClockRunning(true);
}
