/*
 * Compares the typed text with a small table of codes and applies the matching one straight to the
 * global Game. Each row joins the code, the change it makes and the words that describe it. A
 * match empties the box and a miss leaves the text for correction; the window gives no other
 * answer.
 */
#include "menu/code_window.h"

#include "core/numbers.h"
#include "desktop/clickable.h"
#include "desktop/looks.h"

TForm23 *Form23 = nullptr;

namespace {
// Lambdas without captures convert to the plain function pointer that SecretCode::apply holds, so
// a new one must work through its GameState argument alone.
const SecretCode secretCodes[] = {
    {"gild-purse", [](GameState &g) { g.Money = SatAdd(g.Money, 100000); },
     QT_TRANSLATE_NOOP("TForm24", " - 100000 пиастров")},
    {"grey-hulk-of-war", [](GameState &g) { g.ShipType = 17; },
     QT_TRANSLATE_NOOP("TForm24", " - лучший корабль")},
    {"u-go-merry", [](GameState &g) { g.Mood = 30; },
     QT_TRANSLATE_NOOP("TForm24", " - настроение \"Супер\"")},
    {"clear-an-owed", [](GameState &g) { g.Debt = 0; },
     QT_TRANSLATE_NOOP("TForm24", " - ваш долг ростовщику онулируется")},
    {"o-be-some-lord", [](GameState &g) { g.Salary = 1000; },
     QT_TRANSLATE_NOOP("TForm24", " - ваша зарплата равна 1000 пиастров")},
};
} // namespace

std::span<const SecretCode> SecretCodes() {
    // The span refers to a static array, so it stays valid for the whole run.
    return secretCodes;
}

TForm23::TForm23(QWidget *parent) : Form(parent) {
    setupUi(this);
    SetNoBorderIcons();
    SetBorderless();
    SetFixedClientSize(150, 81);
    SetBackground(this, Colours::Face3D);
    SetBackground(Label1, Colours::MediumGrey);
    SetBackground(Label3, Colours::Red);
    SetBackground(Edit1, Colours::InfoBackground);
    SetTextColour(Label2, Colours::DarkShadow3D);
    CentreOnDesktop();
    ConnectClick(Label2, this, &TForm23::Label2Click);
    ConnectClick(Label3, this, &TForm23::Label3Click);
}

// Opening the window again keeps whatever was left in the box.
void TForm23::Label2Click() {
    const QString typed = Edit1->text();
    bool matched = false;
    for (const SecretCode &code : SecretCodes()) {
        // The match is exact: a capital letter or a stray space makes it fail.
        if (typed == QLatin1String(code.code)) {
            code.apply(Game);
            matched = true;
        }
    }
    if (matched)
        Edit1->clear();
}

void TForm23::Label3Click() {
    Close();
}
