#include "sea/sea_voyage.h"

#include "core/game_state.h"
#include "core/hub.h"
#include "core/islands.h"
#include "core/numbers.h"
#include "core/ship_catalogue.h"
#include "core/timers.h"
#include "core/words.h"
#include "desktop/looks.h"
#include "desktop/platform.h"

TForm19 *Form19 = nullptr;

namespace {
// The tales of the battles are told in the player's language.
const PirateBand pirateBands[3] = {
    {5, 15, 456,
     QT_TRANSLATE_NOOP("TForm19", "На вас напали пираты, они об этом пожалели\nОбокрав их бедное "
                                  "судёнышко, вы наскребли 456  пиастров"),
     QT_TRANSLATE_NOOP("TForm19", "На вас напали пираты, вы чуть не потонули")},
    {7, 250, 3500,
     QT_TRANSLATE_NOOP("TForm19", "Вдруг напали пираты, вы их порвали, как тузик грелку\nВ "
                                  "сундуке нашли 3500  пиастров"),
     QT_TRANSLATE_NOOP("TForm19", "Пираты разбомбили вас начисто, вы чудом уцелели")},
    {10, 500, 8000,
     QT_TRANSLATE_NOOP("TForm19", "На вас напали пираты, вам хватило несколько секунд, чтобы с "
                                  "ними расправиться\nОни отдали вам 8000  пиастров"),
     QT_TRANSLATE_NOOP("TForm19",
                       "В тяжёлом бою пираты одолели вас, слава Богу, вы остались в живых.")},
};

// A storm takes 10, 20 or 40 points, by the draw.
const qint32 stormDamage[3] = {10, 20, 40};
// What a lost battle takes from sails and hull alike.
constexpr qint32 battleDamage = 50;
} // namespace

QString VoyageLineAt(qint32 step) {
    if (step < 1 || step > VoyageTicks)
        return QString();
    const QString line = VoyageLine();
    // Letter by letter: the line is spread over the voyage's ticks, whatever its length, so the
    // last tick always finishes it.
    const auto typed = [&line](qint32 ticks) { return line.size() * ticks / VoyageTicks; };
    return line.mid(typed(step - 1), typed(step) - typed(step - 1));
}

bool MaySail(qint32 shipType, qint32 sails, qint32 hull) {
    if (shipType < FirstUniqueShip)
        return hull >= 40 && sails >= 25;
    return hull >= 70;
}

const PirateBand &Pirates(int strength) {
    return pirateBands[strength];
}

TForm19::TForm19(QWidget *parent) : Form(parent) {
    setupUi(this);
    SetNoBorderIcons();
    SetFixedClientSize(282, 291);
    CentreOnDesktop();
    SetBackground(Label1, Colours::Silver);

    Timer1 = MakeTimer(this, 100, &TForm19::Timer1Timer, false);

    // The island buttons are named from the chart the cargo offers use too, in the player's
    // language.
    QPushButton *const islandButtons[IslandCount] = {Button1, Button2, Button3, Button4,
                                                     Button5, Button6, Button7, Button8};
    for (int island = 0; island < IslandCount; ++island)
        islandButtons[island]->setText(ShownIslandName(island));

    connect(Button1, &QPushButton::clicked, this, &TForm19::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm19::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm19::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm19::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm19::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TForm19::Button6Click);
    connect(Button7, &QPushButton::clicked, this, &TForm19::Button7Click);
    connect(Button8, &QPushButton::clicked, this, &TForm19::Button8Click);
    connect(Button9, &QPushButton::clicked, this, &TForm19::Button9Click);
}

void TForm19::FormActivate() {
    Label1->clear();
    if (Game.CargoTaken)
        Log(tr("Привезти груз на %1\n").arg(ShownWord("Islands", Game.CargoIsland)));
    TestShip();
}

void TForm19::TestShip() {
    if (MaySail(Game.ShipType, Game.Sails, Game.Hull)) {
        life();
        return;
    }
    Log(tr("\nКорабль не в состоянии плыть\nНужна серьёзная починка!\n"));
    // Only the way out is left.
    for (QPushButton *button :
         {Button1, Button2, Button3, Button4, Button5, Button6, Button7, Button8})
        button->setEnabled(false);
    Button9->setEnabled(true);
    SetTimerEnabled(Timer1, false);
    SetBusyCursor(false);
}

void TForm19::Button1Click() {
    SailTo(0);
}
void TForm19::Button2Click() {
    SailTo(1);
}
void TForm19::Button3Click() {
    SailTo(2);
}
void TForm19::Button4Click() {
    SailTo(3);
}
void TForm19::Button5Click() {
    SailTo(4);
}
void TForm19::Button6Click() {
    SailTo(5);
}
void TForm19::Button7Click() {
    SailTo(6);
}
void TForm19::Button8Click() {
    SailTo(7);
}

void TForm19::SailTo(qint32 island) {
    ButtonClick();
    VoyageIsland = island;
}

void TForm19::Button9Click() {
    Close();
}

void TForm19::ButtonClick() {
    SetTimerEnabled(Timer1, true);
    for (QPushButton *button :
         {Button1, Button2, Button3, Button4, Button5, Button6, Button7, Button8, Button9})
        button->setEnabled(false);
    SetBusyCursor(true);
}

void TForm19::life() {
    SetTimerEnabled(Timer1, false);
    for (QPushButton *button :
         {Button1, Button2, Button3, Button4, Button5, Button6, Button7, Button8, Button9})
        button->setEnabled(true);
    SetBusyCursor(false);
}

void TForm19::Timer1Timer() {
    VoyageStep = SatAdd(VoyageStep, 1);
    Log(VoyageLineAt(VoyageStep));

    // One draw a tick, so at most one thing happens on the way.
    const int r = Random(50);
    if (r >= 0 && r <= 2) {
        // A unique ship has no sails for the wind to tear.
        if (Game.ShipType < FirstUniqueShip) {
            Storm(Game.Sails, stormDamage[r]);
            Hub().ShowSails();
        }
    } else if (r >= 3 && r <= 5) {
        Storm(Game.Hull, stormDamage[r - 3]);
        Hub().ShowHull();
    } else if (r >= 6 && r <= 8) {
        PirateAttack(r - 6);
    }

    if (VoyageStep == VoyageTicks) {
        life();
        Log(QStringLiteral("\n"));
        cdelcka();
        VoyageStep = 0;
        // The contract ends with the first landfall, wherever it was.
        Game.CargoTaken = false;
        // A ship battered on the way does not put to sea again before she is mended.
        if (!MaySail(Game.ShipType, Game.Sails, Game.Hull))
            TestShip();
    }
}

void TForm19::Storm(qint32 &value, qint32 damage) {
    value = SatSub(value, damage);
    ApplyFloor();
}

void TForm19::PirateAttack(int strength) {
    const PirateBand &band = Pirates(strength);
    // No sailing on while the captain reads; the day clock keeps going.
    SetTimerEnabled(Timer1, false);
    if (Game.ShipType >= band.winningShip || Game.Crew >= band.winningCrew) {
        ShowMessage(tr(band.wonText));
        // The status panel learns of the prize at its next refresh.
        Game.Money = SatAdd(Game.Money, band.prize);
    } else {
        ShowMessage(tr(band.lostText));
        Game.Sails = SatSub(Game.Sails, battleDamage);
        Game.Hull = SatSub(Game.Hull, battleDamage);
        ApplyFloor();
        Hub().ShowHull();
        if (Game.ShipType < FirstUniqueShip)
            Hub().ShowSails();
    }
    // Sail on, unless the window was shut while the message was open.
    if (VoyageStep > 0)
        SetTimerEnabled(Timer1, true);
}

void TForm19::ApplyFloor() {
    // Neither storm nor pirates can sink her. Both values are held, whichever was hit, so a
    // unique ship's unused sails come to 12 as well.
    if (Game.Hull < DamageFloor)
        Game.Hull = DamageFloor;
    if (Game.Sails < DamageFloor)
        Game.Sails = DamageFloor;
}

void TForm19::cdelcka() {
    if (!Game.CargoTaken || Game.CargoIslandIndex != VoyageIsland)
        return;
    Log(tr("\nЗадание успешно выполнено!\n\n"));
    Game.Rating = SatAdd(Game.Rating, 2);
    Hub().ShowRating();
    Game.Money = SatAdd(Game.Money, Game.CargoReward);
    Hub().ShowMoney();
}

void TForm19::FormClose() {
    // Leaving mid-voyage (only the end of the program can) abandons it: no clock, no hourglass.
    VoyageStep = 0;
    SetTimerEnabled(Timer1, false);
    SetBusyCursor(false);
}

void TForm19::Log(const QString &text) {
    Label1->setText(Label1->text() + text);
}
