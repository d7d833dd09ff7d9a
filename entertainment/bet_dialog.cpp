/*
 * Plays one round of a stake: the number typed into Edit1 goes into Bet, is checked against
 * Game.Money, and one draw moves money and mood. The hub is refreshed after both have changed. A
 * refused stake closes the dialog as a played one does; text that StrToInt rejects leaves it open.
 */
#include "entertainment/bet_dialog.h"

#include "core/game_state.h"
#include "core/hub.h"
#include "core/numbers.h"
#include "desktop/looks.h"
#include "desktop/platform.h"

TForm7 *Form7 = nullptr;

TForm7::TForm7(QWidget *parent) : Form(parent) {
    setupUi(this);
    SetNoBorderIcons();
    SetFixedClientSize(324, 98);
    SetTextColour(Label1, Colours::Navy);
    SetBackground(Edit1, Colours::Face3D);
    MoveFrameTo(Place);

    connect(Button1, &QPushButton::clicked, this, &TForm7::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm7::Button2Click);
}

void TForm7::FormActivate() {
    Randomize();
    Edit1->setText(QStringLiteral("0"));
    // Whatever the player types replaces the zero.
    Edit1->selectAll();
    Edit1->setFocus();
}

void TForm7::Button1Click() {
    if (!StrToInt(Edit1->text(), Bet))
        return; // the dialog stays open with the text as typed

    // The whole purse may be staked: with 50, a bet of 50 passes and 51 is refused.
    if (Game.Money < Bet || Bet <= 0) {
        ShowMessage(tr("На что играть собрался, на раздевание?"));
        Close();
        return;
    }

    if (Random(2) == 1) {
        Game.Money = SatAdd(Game.Money, Bet);
        ShowMessage(tr("Вы нас \"грабите\", как не стыдно!"));
        Game.Mood = SatAdd(Game.Mood, 5);
        // A win of 99 lifts the mood by 5, one of 100 by 15.
        if (Bet >= 100)
            Game.Mood = SatAdd(Game.Mood, 10);
    } else {
        Game.Money = SatSub(Game.Money, Bet);
        ShowMessage(tr("Вы очень добрый и щедрый человек!"));
        Game.Mood = SatSub(Game.Mood, 1);
    }
    Hub().Nastroi();
    Hub().ShowMoney();
    Close();
}

void TForm7::Button2Click() {
    Close();
}
