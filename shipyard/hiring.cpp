/*
 * Takes on sailors by letting the player set the size of the whole crew, not the number of
 * newcomers. Opening the form sets the bar from Game.Crew and the ship's limit, a move of the bar
 * recomputes HireCost, and confirming charges that cost and makes the bar's value the new crew.
 */
#include "shipyard/hiring.h"

#include "core/game_state.h"
#include "core/hub.h"
#include "core/numbers.h"
#include "core/ship_catalogue.h"
#include "desktop/looks.h"
#include "shipyard/shipyard.h"

#include <QtGlobal>

TForm15 *Form15 = nullptr;

namespace {
constexpr qint32 pricePerSailor = 5;
constexpr qint32 sailorsForTheSea = 30;
} // namespace

TForm15::TForm15(QWidget *parent) : Form(parent) {
    setupUi(this);
    SetNoBorderIcons();
    SetFixedClientSize(357, 113);
    CentreOnDesktop();
    PageByOne(ScrollBar1);
    SetTextColour(Label1, Colours::Navy);

    connect(ScrollBar1, &QScrollBar::valueChanged, this, &TForm15::ScrollBar1Change);
    connect(Button1, &QPushButton::clicked, this, &TForm15::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm15::Button2Click);
}

void TForm15::FormActivate() {
    const qint32 limit = Ship(Game.ShipType).crewLimit;
    ScrollBar1->setRange(0, limit);
    // A crew already above the limit keeps its men, but the bar cannot go past the limit.
    ScrollBar1->setValue(qBound(0, Game.Crew, limit));
    // The bar may already stand at this value and send no signal, while the crew behind the
    // figures has changed.
    ScrollBar1Change();
}

void TForm15::ScrollBar1Change() {
    const qint32 position = ScrollBar1->value();
    // With 12 aboard and the bar at 20 there are 8 newcomers for 40 piastres. A bar below the crew
    // makes count and cost negative, but then the button is off and both labels are hidden.
    const qint32 newSailors = SatSub(position, Game.Crew);
    Label2->setText(ShownNumber(newSailors));
    const bool hiring = position > Game.Crew;
    Button1->setEnabled(hiring);
    Label2->setVisible(hiring);
    Label3->setVisible(hiring);
    HireCost = SatMul(newSailors, pricePerSailor);
    Label3->setText(ShownNumber(HireCost));
}

void TForm15::Button1Click() {
    // Without the money the sailors simply stay in the tavern.
    if (Game.Money >= HireCost) {
        Game.Money = SatSub(Game.Money, HireCost);
        Game.Crew = ScrollBar1->value();
        Form4->Label2->setText(TForm4::SailorsText(Game.Crew));
        Hub().ShowCrew();
        if (Game.Crew >= sailorsForTheSea)
            Hub().SetSeaOpen(true);
    }
    Label2->hide();
    Label3->hide();
    Close();
}

void TForm15::Button2Click() {
    Close();
}
