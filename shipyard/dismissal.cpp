/*
 * Lets go as many sailors as the scroll bar shows and passes the smaller crew on to the shipyard
 * form and the hub. Opening the form puts the bar at 0 with the whole crew as its range, a move of
 * the bar refreshes the number and the confirm button, and confirming takes the bar's value off
 * Game.Crew.
 */
#include "shipyard/dismissal.h"

#include "core/game_state.h"
#include "core/hub.h"
#include "core/numbers.h"
#include "desktop/looks.h"
#include "shipyard/shipyard.h"

#include <QtGlobal>

TForm16 *Form16 = nullptr;

namespace {
constexpr qint32 sailorsForTheSea = 30;
} // namespace

TForm16::TForm16(QWidget *parent) : Form(parent) {
    setupUi(this);
    SetNoBorderIcons();
    SetFixedClientSize(360, 96);
    CentreOnDesktop();
    PageByOne(ScrollBar1);
    // Navy writing throughout, but the number and the buttons in black.
    SetTextColour(this, Colours::Navy);
    SetTextColour(Label2, Colours::WindowText);
    SetTextColour(Button1, Colours::WindowText);
    SetTextColour(Button2, Colours::WindowText);

    connect(ScrollBar1, &QScrollBar::valueChanged, this, &TForm16::ScrollBar1Change);
    connect(Button1, &QPushButton::clicked, this, &TForm16::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm16::Button2Click);
}

void TForm16::FormActivate() {
    // A crew below zero, as only a damaged save could bring, has nobody to let go.
    ScrollBar1->setRange(0, qMax(0, Game.Crew));
    ScrollBar1->setValue(0);
    // Called by hand because setValue(0) sends no signal when the bar already stands at 0.
    ScrollBar1Change();
}

void TForm16::ScrollBar1Change() {
    const qint32 position = ScrollBar1->value();
    Label2->setText(ShownNumber(position));
    Button1->setEnabled(position != 0);
}

void TForm16::Button1Click() {
    Game.Crew = SatSub(Game.Crew, ScrollBar1->value());
    Form4->Label2->setText(TForm4::SailorsText(Game.Crew));
    Hub().ShowCrew();
    Close();
    // Of 40 sailors, 15 let go leave 25, which is below 30, so the sea is closed.
    if (Game.Crew < sailorsForTheSea)
        Hub().SetSeaOpen(false);
}

void TForm16::Button2Click() {
    Close();
}
