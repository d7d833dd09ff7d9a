#include "shipyard/purchase.h"

#include "core/game_state.h"
#include "core/hub.h"
#include "core/numbers.h"
#include "core/ship_catalogue.h"
#include "core/timers.h"
#include "shipyard/shipyard.h"
#include "shipyard/unique_ships.h"

TForm10 *Form10 = nullptr;

TForm10::TForm10(QWidget *parent) : Form(parent) {
    setupUi(this);
    SetFixedClientSize(248, 185);
    CentreOnDesktop();

    connect(Button1, &QPushButton::clicked, this, &TForm10::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm10::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm10::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm10::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm10::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TForm10::Button6Click);
    connect(Button7, &QPushButton::clicked, this, &TForm10::Button7Click);
    connect(Button8, &QPushButton::clicked, this, &TForm10::Button8Click);
    connect(Button9, &QPushButton::clicked, this, &TForm10::Button9Click);
    connect(Button10, &QPushButton::clicked, this, &TForm10::Button10Click);

    Timer1 = MakeTimer(this, 100, &TForm10::Timer1Timer, true);
}

std::array<QPushButton *, 9> TForm10::ShipButtons() const {
    return {Button1, Button2, Button3, Button4, Button5, Button6, Button7, Button8, Button9};
}

void TForm10::Timer1Timer() {
    const auto buttons = ShipButtons();
    for (qint32 type = FirstOrdinaryShip; type <= LastOrdinaryShip; ++type)
        buttons[static_cast<std::size_t>(type - 1)]->setEnabled(Game.Money >= Ship(type).price);
    // The unique ships begin with the cheapest of them.
    Button10->setEnabled(Game.Money >= Ship(FirstUniqueShip).price);
}

void TForm10::Button1Click() {
    BuyShip(1);
}
void TForm10::Button2Click() {
    BuyShip(2);
}
void TForm10::Button3Click() {
    BuyShip(3);
}
void TForm10::Button4Click() {
    BuyShip(4);
}
void TForm10::Button5Click() {
    BuyShip(5);
}
void TForm10::Button6Click() {
    BuyShip(6);
}
void TForm10::Button7Click() {
    BuyShip(7);
}
void TForm10::Button8Click() {
    BuyShip(8);
}
void TForm10::Button9Click() {
    BuyShip(9);
}

// A new ship at full strength and without a soul aboard. The ship she replaces goes for
// nothing, crew and all.
void TForm10::BuyShip(qint32 type) {
    const qint32 price = Ship(type).price;
    // The button follows the money only every tenth of a second, and wages may have been taken
    // since: a ship the purse cannot pay for is not sold.
    if (Game.Money < price)
        return;
    Game.ShipType = type;
    Game.Hull = 100;
    Game.Sails = 100;
    Game.Crew = 0;
    Form4->Label2->setText(TForm4::NoSailorsText());
    Hub().ShowNoCrew();
    Game.Money = SatSub(Game.Money, price);
    Form4->Label1->setText(ShipWord(type));
    Hub().ShowShip(tr("Судно"));
    Close();
}

void TForm10::Button10Click() {
    Form9->ShowModal();
    // Bought or not, the way back from the unique ships leads straight to the shipyard.
    Close();
}
