/*
 * Runs the market window, where weapons are bought, a gang is founded or dissolved, and the gang
 * is sent on jobs. The lasting state sits in the global Game, which the handlers change directly
 * and from which the labels are redrawn. Activation draws the goods on sale anew and takes the
 * gang limit from the current job. The weapon and target buttons lead by index into BuyWeapon and
 * GoOnJob. The name and recruit dialogs opened from here write back through Form11, so all three
 * windows must exist before this one is used.
 */
#include "market/market.h"

#include "core/game_state.h"
#include "core/hub.h"
#include "core/numbers.h"
#include "core/timers.h"
#include "core/words.h"
#include "desktop/looks.h"
#include "desktop/platform.h"
#include "market/crime_story.h"
#include "market/crimes.h"
#include "market/gang_name.h"
#include "market/recruit_search.h"
#include "market/weapons.h"

#include <QTabBar>

TForm11 *Form11 = nullptr;

TForm11::TForm11(QWidget *parent) : Form(parent) {
    setupUi(this);
    SetNoBorderIcons();
    SetFixedClientSize(305, 207);
    CentreOnDesktop();
    // Only the tabs speak in the larger letters; the pages keep the window's own.
    QFont tabFont = TabbedNotebook1->tabBar()->font();
    tabFont.setPointSize(10);
    TabbedNotebook1->tabBar()->setFont(tabFont);
    SetTextColour(Button13, Colours::Green);
    // Puts the button on top of its siblings, so that it stays visible and clickable where another
    // widget of the window overlaps it.
    Button13->raise();

    connect(Button1, &QPushButton::clicked, this, &TForm11::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm11::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm11::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm11::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm11::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TForm11::Button6Click);
    connect(Button7, &QPushButton::clicked, this, &TForm11::Button7Click);
    connect(Button8, &QPushButton::clicked, this, &TForm11::Button8Click);
    connect(Button9, &QPushButton::clicked, this, &TForm11::Button9Click);
    connect(Button10, &QPushButton::clicked, this, &TForm11::Button10Click);
    connect(Button11, &QPushButton::clicked, this, &TForm11::Button11Click);
    connect(Button12, &QPushButton::clicked, this, &TForm11::Button12Click);
    connect(Button13, &QPushButton::clicked, this, &TForm11::Button13Click);
    connect(Button14, &QPushButton::clicked, this, &TForm11::Button14Click);
    connect(Button15, &QPushButton::clicked, this, &TForm11::Button15Click);
    connect(Button16, &QPushButton::clicked, this, &TForm11::Button16Click);
    connect(Button17, &QPushButton::clicked, this, &TForm11::Button17Click);
    connect(Button18, &QPushButton::clicked, this, &TForm11::Button18Click);
    connect(Button19, &QPushButton::clicked, this, &TForm11::Button19Click);
    connect(Button20, &QPushButton::clicked, this, &TForm11::Button20Click);
    connect(Button21, &QPushButton::clicked, this, &TForm11::Button21Click);
    connect(Button22, &QPushButton::clicked, this, &TForm11::Button22Click);

    // The page "На дело" follows the gang all the time, shown or not.
    Timer1 = MakeTimer(this, 50, &TForm11::Timer1Timer, true);
}

// The order must match Weapons, because a button enabled here by index buys the weapon of that
// same index: index 6 is Button7, and its click sells Weapons[6], the first firearm. The index is
// not checked, so callers must stay within 0..11.
QPushButton *TForm11::WeaponButton(int index) const {
    QPushButton *const buttons[WeaponCount] = {Button1, Button2,  Button3,  Button4,
                                               Button5, Button6,  Button7,  Button8,
                                               Button9, Button10, Button11, Button12};
    return buttons[index];
}

void TForm11::FormActivate() {
    Randomize();

    // A fresh choice of weapons each visit: thirteen draws, a weapon drawn twice is just offered.
    for (int i = 0; i < WeaponCount; ++i)
        WeaponButton(i)->setEnabled(false);
    // Thirteen draws over twelve weapons must repeat at least once, so the number on offer differs
    // between visits. Draws of 3, 3 and 7, for example, light only Button4 and Button8.
    for (int i = 0; i < 13; ++i) {
        const int k = Random(WeaponCount);
        if (k >= 0 && k < WeaponCount)
            WeaponButton(k)->setEnabled(true);
    }

    // The test asks whether there is an answer, not whether it is above zero: job 0 gives a limit
    // of 0, which is stored like any other. The recruit search reads this limit later; members
    // already beyond a smaller one are not sent away here.
    if (const std::optional<qint32> limit = GangLimitForJob(Game.JobId))
        Game.GangLimit = *limit;

    ShowGangSize();

    Game.MarketVisits = SatAdd(Game.MarketVisits, 1);
    // The first visit starts without a gang. This has to come before the three buttons below,
    // which are set from GangExists.
    if (Game.MarketVisits == 1)
        Game.GangExists = false;

    Button14->setEnabled(!Game.GangExists);
    Button15->setEnabled(Game.GangExists);
    Button16->setEnabled(Game.GangExists);

    ShowGangName();

    // Fills in the names for the current size. For a size such as 0 it returns at once and the
    // slots keep their text.
    Form13->newfriends();
}

// No timer refreshes Label2, so a new size appears there only through this call: on activation, on
// dissolving and from the recruit search's button.
void TForm11::ShowGangSize() {
    Label2->setText(Signed(tr("%n человек", nullptr, CountOf(Game.GangSize)), Game.GangSize));
}

void TForm11::ShowGangName() {
    Label10->setText(ShownWord("Names", Game.GangName));
}

bool TForm11::buy(qint32 price) {
    // Money equal to the price is enough: 50 piastres buy the 50-piastre dagger and leave 0. A
    // refusal changes nothing and shows no message.
    if (Game.Money < price)
        return false;
    Game.Money = SatSub(Game.Money, price);
    Hub().ShowMoney();
    return true;
}

// The new weapon takes the place of the old one of its kind, better or not, with no refund.
void TForm11::BuyWeapon(int index) {
    const Weapon &weapon = Weapons[index];
    // Payment comes first, so that a refused purchase leaves the weapon already held in place.
    if (!buy(weapon.price))
        return;
    // Ids run 1..6 separately in each kind, so the kind must decide which pair of fields is
    // overwritten. Id and name change together: jobs are judged by the id, while the page shows
    // the name.
    if (weapon.kind == WeaponKind::Cold) {
        Game.ColdWeaponId = weapon.id;
        Game.ColdWeaponName = QString::fromUtf8(weapon.name);
    } else {
        Game.FirearmId = weapon.id;
        Game.FirearmName = QString::fromUtf8(weapon.name);
    }
}

void TForm11::Button1Click() {
    BuyWeapon(0);
}
void TForm11::Button2Click() {
    BuyWeapon(1);
}
void TForm11::Button3Click() {
    BuyWeapon(2);
}
void TForm11::Button4Click() {
    BuyWeapon(3);
}
void TForm11::Button5Click() {
    BuyWeapon(4);
}
void TForm11::Button6Click() {
    BuyWeapon(5);
}
void TForm11::Button7Click() {
    BuyWeapon(6);
}
void TForm11::Button8Click() {
    BuyWeapon(7);
}
void TForm11::Button9Click() {
    BuyWeapon(8);
}
void TForm11::Button10Click() {
    BuyWeapon(9);
}
void TForm11::Button11Click() {
    BuyWeapon(10);
}
void TForm11::Button12Click() {
    BuyWeapon(11);
}

void TForm11::Button13Click() {
    Close();
}

void TForm11::Button14Click() {
    // The dialog itself switches the three gang buttons once a name is accepted; cancelling leaves
    // them as they are.
    Form12->ShowModal();
}

// Dissolving asks nothing; the weapons stay.
void TForm11::Button15Click() {
    Game.GangExists = false;
    Game.GangSize = 0;
    Game.GangName.clear();
    Label10->clear();
    Button14->setEnabled(true);
    Button15->setEnabled(false);
    Button16->setEnabled(false);
    ShowGangSize();
    // The roster is cleared by hand because newfriends ignores a gang of 0. All seven slots are
    // reset, whatever the size was.
    for (QLabel *slot : {Label3, Label4, Label5, Label6, Label7, Label8, Label9})
        slot->setText(EmptySlotText());
}

void TForm11::Button16Click() {
    Form13->ShowModal();
}

// Polling the state lets purchases, new recruits and a dissolved gang appear here without their
// handlers having to update this page.
void TForm11::Timer1Timer() {
    Label11->setText(Signed(tr("Бандитов %n", nullptr, CountOf(Game.GangSize)), Game.GangSize));
    Label12->setText(ShownWord("Weapons", Game.ColdWeaponName));
    Label13->setText(ShownWord("Weapons", Game.FirearmName));
    // A gang just founded has size 0, so the targets stay disabled until recruits have joined.
    const bool anyone = Game.GangSize != 0;
    for (QPushButton *target : {Button17, Button18, Button19, Button20, Button21, Button22})
        target->setEnabled(anyone);
}

// Any gang may try any target; one that is not up to it is sure to be fined.
void TForm11::GoOnJob(int index) {
    const CrimeTarget &target = CrimeTargets[index];
    // The outcome's terms are fixed at the click and must be stored before the modal story opens.
    CrimeReady = GangReadyFor(target, Game.GangSize, Game.ColdWeaponId, Game.FirearmId);
    CrimeSum = target.sum;
    CrimeRating = target.rating;
    Form14->ShowModal();
}

void TForm11::Button17Click() {
    GoOnJob(0);
}
void TForm11::Button18Click() {
    GoOnJob(1);
}
void TForm11::Button19Click() {
    GoOnJob(2);
}
void TForm11::Button20Click() {
    GoOnJob(3);
}
void TForm11::Button21Click() {
    GoOnJob(4);
}
void TForm11::Button22Click() {
    GoOnJob(5);
}

// Depends on the CrimeSum set by GoOnJob, and must run before ran, which draws from this list.
void TForm11::messagesh() {
    SuccessTexts = SuccessTextsFor(CrimeSum);
}

void TForm11::ran() {
    // QStringList::value returns an empty string for an index outside the list, so a draw from an
    // unfilled list gives no text instead of failing.
    SuccessText = SuccessTexts.value(Random(6));
}
