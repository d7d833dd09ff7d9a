#include "menu/options.h"

#include "core/game_state.h"
#include "core/hub.h"
#include "core/words.h"
#include "desktop/looks.h"
#include "desktop/name_box.h"

TForm25 *Form25 = nullptr;

TForm25::TForm25(QWidget *parent) : Form(parent) {
    setupUi(this);
    SetFixedClientSize(380, 152);
    SetBackground(Edit1, Colours::MoneyGreen);
    AcceptOnlyCp1251(Edit1);
    CentreOnDesktop();
    connect(Button1, &QPushButton::clicked, this, &TForm25::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm25::Button2Click);
}

void TForm25::FormActivate() {
    Edit1->setText(ShownWord("Names", Game.PlayerName));
    switch (Hub().ClockInterval()) {
    case 1500:
        RadioButton3->setChecked(true);
        break;
    case 3000:
        RadioButton2->setChecked(true);
        break;
    case 6000:
        RadioButton1->setChecked(true);
        break;
    default:
        break;
    }
}

// The name exactly as typed, even an empty one.
void TForm25::Button1Click() {
    // The default name shown in the player's language stays the game's own default.
    const QString typed = Edit1->text();
    if (typed != ShownWord("Names", Game.PlayerName))
        Game.PlayerName = typed;
    Hub().ShowPlayerName();
}

// Only the speed; the name box is applied by "Сменить" alone.
void TForm25::Button2Click() {
    if (RadioButton1->isChecked())
        Hub().SetSpeed(6000);
    if (RadioButton2->isChecked())
        Hub().SetSpeed(3000);
    if (RadioButton3->isChecked())
        Hub().SetSpeed(1500);
    Close();
}
