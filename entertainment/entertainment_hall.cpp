/*
 * Sells mood for money and leads to the bet dialog. The first four buttons pass an entry of
 * Pastimes to TakePastime, which either charges the price or has nomoney show a drawn remark. The
 * next four all open the shared Form7, which must exist before they are clicked.
 */
#include "entertainment/entertainment_hall.h"

#include "core/game_state.h"
#include "core/hub.h"
#include "core/numbers.h"
#include "core/timers.h"
#include "desktop/looks.h"
#include "desktop/platform.h"
#include "entertainment/bet_dialog.h"

TForm5 *Form5 = nullptr;

QString NoMoneyRemark(int index) {
    static const char *const remarks[5] = {
        QT_TRANSLATE_NOOP("TForm5", "Подзаработай чуть-чуть"),
        QT_TRANSLATE_NOOP("TForm5", "А денег-то нет!"),
        QT_TRANSLATE_NOOP("TForm5", "Халявник, значит. В жизни бесплатного ничего нет!"),
        QT_TRANSLATE_NOOP("TForm5", "На какие Шиши?!"),
        QT_TRANSLATE_NOOP("TForm5", "Вот умора, там же цена написана!"),
    };
    if (index < 0 || index >= 5)
        return QString();
    // The table holds source texts that are only marked for translation; looking them up here, at
    // each call, gives the remark in the language installed at that moment.
    return QCoreApplication::translate("TForm5", remarks[index]);
}

TForm5::TForm5(QWidget *parent) : Form(parent) {
    setupUi(this);
    SetNoBorderIcons();
    SetFixedClientSize(390, 198);
    SetBackground(this, Colours::Face3D);
    SetTextColour(Label1, Colours::Green);
    CentreOnDesktop();

    connect(Button1, &QPushButton::clicked, this, &TForm5::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm5::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm5::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm5::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm5::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TForm5::Button6Click);
    connect(Button7, &QPushButton::clicked, this, &TForm5::Button7Click);
    connect(Button8, &QPushButton::clicked, this, &TForm5::Button8Click);
    connect(Button9, &QPushButton::clicked, this, &TForm5::Button9Click);

    // The sign blinks from the start of the program to its end, shown or not.
    Timer1 = MakeTimer(this, 1000, &TForm5::Timer1Timer, true);
}

void TForm5::FormActivate() {
    Randomize();
}

void TForm5::TakePastime(const Pastime &pastime) {
    // Checked before anything changes, and exact money is enough: with 5 left, the first pastime
    // leaves 0 and adds 2 to the mood.
    if (Game.Money < pastime.price) {
        nomoney();
        return;
    }
    Game.Money = SatSub(Game.Money, pastime.price);
    Game.Mood = SatAdd(Game.Mood, pastime.moodGain);
    Hub().ShowMoney();
    Hub().Nastroi();
}

void TForm5::Button1Click() {
    TakePastime(Pastimes[0]);
}
void TForm5::Button2Click() {
    TakePastime(Pastimes[1]);
}
void TForm5::Button3Click() {
    TakePastime(Pastimes[2]);
}
void TForm5::Button4Click() {
    TakePastime(Pastimes[3]);
}

void TForm5::nomoney() {
    // The draw must stay within 0 to 4: outside it NoMoneyRemark gives an empty text.
    ShowMessage(NoMoneyRemark(Random(5)));
}

// Dice, cups, cards and basketball: all the same game at the same table.
void TForm5::Button5Click() {
    Form7->ShowModal();
}
void TForm5::Button6Click() {
    Form7->ShowModal();
}
void TForm5::Button7Click() {
    Form7->ShowModal();
}
void TForm5::Button8Click() {
    Form7->ShowModal();
}

void TForm5::Button9Click() {
    Close();
}

void TForm5::Timer1Timer() {
    // isHidden tells the label's own flag, so the blink goes on while the window is closed;
    // isVisible would be false all that time and the label would stop alternating.
    Label1->setHidden(!Label1->isHidden());
}
