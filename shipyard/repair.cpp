/*
 * Sells repairs of sails and hull by the percentage point and charges both in one sum. Opening the
 * form copies the ship's condition to the two bars and her rate to RepairRate. Each bar then keeps
 * its own cost, and the labels read as a sum, such as 60 + 20 = 80. Confirming adds the costs
 * again and, when the money covers them, writes the bars back to the game.
 */
#include "shipyard/repair.h"

#include "core/game_state.h"
#include "core/hub.h"
#include "core/numbers.h"
#include "core/ship_catalogue.h"

TForm17 *Form17 = nullptr;

TForm17::TForm17(QWidget *parent) : Form(parent) {
    setupUi(this);
    SetNoBorderIcons();
    SetFixedClientSize(321, 183);
    CentreOnDesktop();
    PageByOne(ScrollBar1);
    PageByOne(ScrollBar2);

    connect(ScrollBar1, &QScrollBar::valueChanged, this, &TForm17::ScrollBar1Change);
    connect(ScrollBar2, &QScrollBar::valueChanged, this, &TForm17::ScrollBar2Change);
    connect(Button1, &QPushButton::clicked, this, &TForm17::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm17::Button2Click);
}

void TForm17::FormActivate() {
    ScrollBar1->setValue(Game.Sails);
    ScrollBar2->setValue(Game.Hull);
    RepairRate = Ship(Game.ShipType).repairRate;
    // A unique ship has no sails to mend.
    ScrollBar1->setEnabled(IsOrdinaryShip(Game.ShipType));
    // Reset here and not left to the bars, which send no signal when setValue leaves them where
    // they stood.
    SailsCost = 0;
    HullCost = 0;
    Label4->setText(Percent(Game.Sails));
    Label5->setText(Percent(Game.Hull));
    Label7->setText(QStringLiteral("0 + "));
    Label8->setText(QStringLiteral("0 = "));
    Label6->setText(QStringLiteral("0"));
}

void TForm17::ScrollBar1Change() {
    const qint32 position = ScrollBar1->value();
    // With sails at 60, the bar at 75 and a rate of 4, the cost is 15 * 4 = 60; a bar at 60 or
    // lower costs nothing.
    SailsCost = position > Game.Sails ? SatMul(SatSub(position, Game.Sails), RepairRate) : 0;
    Label7->setText(ShownNumber(SailsCost) + QStringLiteral(" + "));
    Label4->setText(Percent(position));
    ShowTotal();
}

void TForm17::ScrollBar2Change() {
    const qint32 position = ScrollBar2->value();
    HullCost = position > Game.Hull ? SatMul(SatSub(position, Game.Hull), RepairRate) : 0;
    Label8->setText(ShownNumber(HullCost) + QStringLiteral(" = "));
    Label5->setText(Percent(position));
    ShowTotal();
}

void TForm17::ShowTotal() {
    Label6->setText(ShownNumber(SatAdd(SailsCost, HullCost)));
}

void TForm17::Button1Click() {
    const qint32 total = SatAdd(SailsCost, HullCost);
    // The form stays open with the bars as they are, so a cheaper repair can still be set.
    if (total > Game.Money)
        return;
    Game.Money = SatSub(Game.Money, total);
    // The dock does exactly what the bars show, a lower mark included.
    Game.Sails = ScrollBar1->value();
    Game.Hull = ScrollBar2->value();
    if (Game.ShipType < FirstUniqueShip)
        Hub().ShowSails();
    Hub().ShowHull();
    Close();
}

void TForm17::Button2Click() {
    Close();
}
