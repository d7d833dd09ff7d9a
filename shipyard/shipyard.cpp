/*
 * Shows the ship and her crew, sells her, and opens the purchase, repair, hiring and dismissal
 * forms. FormActivate writes both labels on opening, while a timer looks at Game every 50 ms and
 * turns the buttons on or off. Purchase, hiring and dismissal write to the labels here through
 * Form4, so the text is already current when they close.
 */
#include "shipyard/shipyard.h"

#include "core/game_state.h"
#include "core/hub.h"
#include "core/numbers.h"
#include "core/ship_catalogue.h"
#include "core/timers.h"
#include "shipyard/dismissal.h"
#include "shipyard/hiring.h"
#include "shipyard/purchase.h"
#include "shipyard/repair.h"

TForm4 *Form4 = nullptr;

TForm4::TForm4(QWidget *parent) : Form(parent) {
    setupUi(this);
    SetNoBorderIcons();
    SetFixedClientSize(301, 207);
    CentreOnDesktop();

    connect(Button1, &QPushButton::clicked, this, &TForm4::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm4::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm4::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm4::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm4::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TForm4::Button6Click);

    Timer1 = MakeTimer(this, 50, &TForm4::Timer1Timer, true);
}

QString TForm4::SailorsText(qint32 crew) {
    // %n lets the translation choose the plural form that fits the number.
    return Signed(tr("%n матросов", nullptr, CountOf(crew)), crew);
}

QString TForm4::NoSailorsText() {
    return tr("Нэту их, да!");
}

void TForm4::FormActivate() {
    Label2->setText(SailorsText(Game.Crew));
    // Replaces the count written just above: with no ship the label shows the shrug, while a ship
    // with nobody aboard keeps her count of 0.
    if (Game.ShipType == 0) {
        Button2->setEnabled(false);
        Button3->setEnabled(false);
        Button4->setEnabled(false);
        Button5->setEnabled(false);
        Label2->setText(NoSailorsText());
    }
    Label1->setText(ShipWord(Game.ShipType));
}

void TForm4::Timer1Timer() {
    const bool shipOwned = Game.ShipType > 0;
    Button2->setEnabled(shipOwned);
    Button3->setEnabled(shipOwned);
    Button4->setEnabled(shipOwned);
    // Goes by the crew and not by the ship, since one sailor is enough to have somebody to pay
    // off.
    Button5->setEnabled(Game.Crew >= 1);
}

void TForm4::Button1Click() {
    Form10->ShowModal();
}

void TForm4::Button2Click() {
    // The button may still be on for a moment after a sale; with no ship there is nothing to sell.
    if (Game.ShipType <= 0)
        return;
    // The price goes by the type alone: worn sails and a lost crew make no difference.
    const qint32 price = Ship(Game.ShipType).salePrice;
    Label1->setText(SoldShipWord());
    Label2->setText(NoSailorsText());
    // The price has to be read before this line, because it is looked up by the type cleared here.
    Game.ShipType = 0;
    Game.Crew = 0;
    Game.Hull = 0;
    Game.Sails = 0;
    Game.Money = SatAdd(Game.Money, price);
    Hub().ShowNoShip();
    Hub().SetSeaOpen(false);
}

void TForm4::Button3Click() {
    Form17->ShowModal();
}
void TForm4::Button4Click() {
    Form15->ShowModal();
}
void TForm4::Button5Click() {
    Form16->ShowModal();
}
void TForm4::Button6Click() {
    Close();
}
