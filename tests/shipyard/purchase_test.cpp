// Buying an ordinary ship: the buttons that follow the money, the purchase and what it writes.
#include "app/main_window.h"
#include "core/game_state.h"
#include "desktop/looks.h"
#include "shipyard/purchase.h"
#include "shipyard/shipyard.h"
#include "shipyard/unique_ships.h"
#include "tests/shipyard/shipyard_steps.h"
#include "tests/support/game_test.h"
#include "tests/support/registry.h"

#include <limits>

namespace {
// The order matters: index n - 1 holds ButtonN, and both the state strings and the click in
// buyOrdinaryShip count on it. The fields are read from Form10 on each call, so the list belongs
// to the window that exists at that moment.
QList<QPushButton *> purchaseButtons() {
    return {Form10->Button1, Form10->Button2, Form10->Button3, Form10->Button4, Form10->Button5,
            Form10->Button6, Form10->Button7, Form10->Button8, Form10->Button9, Form10->Button10};
}

// Writes one character per button in list order, '1' for enabled, so a failed comparison shows
// which button is wrong. isEnabled() does not depend on visibility, so this works on a window that
// has not been shown.
QString enabledStates(const QList<QPushButton *> &buttons) {
    QString states;
    for (QPushButton *button : buttons)
        states += button->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    return states;
}

// Opens the purchase window from the shipyard and runs action there.
bool InPurchase(const std::function<void(TForm10 *)> &action) {
    // Nothing here closes the purchase window, so the actions passed in end with close(). A failed
    // QVERIFY inside a lambda returns from that lambda alone; the shipyard step around it still
    // goes on to click its way out.
    return InShipyard(
        [&](TForm4 *shipyard) { QVERIFY(Through<TForm10>(shipyard->Button1, action)); });
}
} // namespace

// Follows the purchase window from the money to the ship: a timer tick turns Game.Money into
// enabled buttons, and a click writes the ship, the money and the status panel. The tests call
// Timer1Timer() themselves instead of waiting for the interval, and always after setting
// Game.Money, because a tick reads the money as it stands. Game and the forms are shared globals,
// so a test sets the fields it depends on and leaves the rest to the fixture's fresh start.
class PurchaseTest : public GameTest {
    Q_OBJECT

public:
    PurchaseTest() : GameTest(Start::FreshWindows) {}

private slots:
    // The other tests tick by hand and would not notice a stopped timer, so its interval and
    // running state are checked here.
    void window() {
        QCOMPARE(enabledStates(purchaseButtons()), QStringLiteral("0000000000"));
        QCOMPARE(Form10->Timer1->interval(), 100);
        QVERIFY(Form10->Timer1->isActive());
    }

    // Rows come in pairs on either side of a price: 1499 and 1500 for the first button, 5999 and
    // 6000 for the fifth, 44999 and 45000 for the ninth, 79999 and 80000 for the tenth. A price is
    // met by having exactly that sum. Debt and the largest int cover both ends of the range.
    void buttonsFollowTheMoney_data() {
        QTest::addColumn<int>("money");
        QTest::addColumn<QString>("states");
        QTest::newRow("in debt") << -5 << "0000000000";
        QTest::newRow("1499") << 1499 << "0000000000";
        QTest::newRow("1500") << 1500 << "1000000000";
        QTest::newRow("5999") << 5999 << "1111000000";
        QTest::newRow("6000") << 6000 << "1111100000";
        QTest::newRow("44999") << 44999 << "1111111100";
        QTest::newRow("45000") << 45000 << "1111111110";
        QTest::newRow("79999") << 79999 << "1111111110";
        QTest::newRow("80000") << 80000 << "1111111111";
        QTest::newRow("max") << std::numeric_limits<int>::max() << "1111111111";
    }
    void buttonsFollowTheMoney() {
        QFETCH(int, money);
        QFETCH(QString, states);
        // A million lights all ten buttons first, so the second tick has to switch some off again.
        // Without it the poor rows would pass on buttons that had never been lit.
        Game.Money = 1000000;
        Form10->Timer1Timer();
        Game.Money = money;
        Form10->Timer1Timer();
        QCOMPARE(enabledStates(purchaseButtons()), states);
    }

    // The button number is also the ship type that the purchase writes, so one column serves for
    // both the click and the check. Button10 has no row because it leads to the unique ships.
    void buyOrdinaryShip_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("price");
        QTest::newRow("sloop") << 1 << "Шлюп" << 1500;
        QTest::newRow("schooner") << 2 << "Шхуна" << 3000;
        QTest::newRow("brigantine") << 3 << "Бригантина" << 4000;
        QTest::newRow("barquentine") << 4 << "Баркентина" << 5000;
        QTest::newRow("brig") << 5 << "Бриг" << 6000;
        QTest::newRow("caravel") << 6 << "Каравелла" << 8000;
        QTest::newRow("galleon") << 7 << "Галеон" << 12000;
        QTest::newRow("bark") << 8 << "Барк" << 25000;
        QTest::newRow("frigate") << 9 << "Фрегат" << 45000;
    }
    // Bought over a unique ship with 500 sailors: the old ship and her crew go for nothing.
    void buyOrdinaryShip() {
        QFETCH(int, button);
        QFETCH(QString, name);
        QFETCH(int, price);
        // Type, crew and hull all start at values the purchase must replace, so a field it forgot
        // to write would show up below.
        Game.ShipType = 12;
        Game.Crew = 500;
        Game.Hull = 40;
        // The seven left over prove that exactly the price is taken: for the sloop 1507 - 1500 =
        // 7, with nothing added for the old ship.
        Game.Money = price + 7;
        // Caption and strike-out are put as they stand for a unique ship; buying an ordinary one
        // has to undo both.
        Form1->Label9->setText(QStringLiteral("Корпус"));
        SetStrikeOut(Form1->Label8, true);
        QFont bold = Form1->Label8->font();
        // Bold is set to show that clearing the strike-out changes that one attribute and keeps
        // the rest of the font.
        bold.setBold(true);
        Form1->Label8->setFont(bold);
        // A marker text: if it is still there afterwards, the purchase did not write the field.
        Form1->Label21->setText(QStringLiteral("old"));
        Form1->Label28->setText(QStringLiteral("old"));
        Form1->Button7->setEnabled(true);
        QVERIFY(InShipyard([&](TForm4 *shipyard) {
            QVERIFY(Through<TForm10>(shipyard->Button1, [&](TForm10 *purchase) {
                // click() does nothing on a disabled button, so the tick has to light it first.
                purchase->Timer1Timer();
                purchaseButtons()[button - 1]->click();
                QVERIFY(!purchase->isVisible());
            }));
            // The shipyard's labels are compared before its Timer1Timer() is called; the buttons
            // below are compared after it.
            QCOMPARE(shipyard->Label1->text(), name);
            QCOMPARE(shipyard->Label2->text(), QStringLiteral("Нэту их, да!"));
            shipyard->Timer1Timer();
            QVERIFY(shipyard->Button2->isEnabled());
            QVERIFY(shipyard->Button3->isEnabled());
            QVERIFY(shipyard->Button4->isEnabled());
            // The new ship has no crew, so there is nobody to dismiss.
            QVERIFY(!shipyard->Button5->isEnabled());
        }));
        QCOMPARE(Game.ShipType, button);
        QCOMPARE(Game.Money, 7);
        QCOMPARE(Game.Sails, 100);
        QCOMPARE(Game.Hull, 100);
        QCOMPARE(Game.Crew, 0);
        QCOMPARE(ShipPanel(), name + QStringLiteral("|100%|100%|нет"));
        QCOMPARE(Form1->Label9->text(), QStringLiteral("Судно"));
        QVERIFY(!Form1->Label8->font().strikeOut());
        QVERIFY(Form1->Label8->font().bold());
        // Money fields and the sea button are left to the refreshers and the day clock.
        QCOMPARE(Form1->Label21->text(), QStringLiteral("old"));
        QCOMPARE(Form1->Label28->text(), QStringLiteral("old"));
        QVERIFY(Form1->Button7->isEnabled());
        QVERIFY(harness().messages.isEmpty());
    }

    // The button lags up to a tenth of a second behind the money: wages taken in between do
    // not let the player buy a ship on credit.
    void shortOfMoneyTheClickDoesNothing() {
        Game.ShipType = 2;
        Game.Crew = 40;
        Game.Money = 1500;
        QVERIFY(InPurchase([](TForm10 *purchase) {
            purchase->Timer1Timer();
            QVERIFY(purchase->Button1->isEnabled());
            Game.Money = 1499;
            // The button is still lit, so this click reaches the handler and it is the handler's
            // own look at the money that refuses.
            purchase->Button1->click();
            QCOMPARE(Game.ShipType, 2);
            QCOMPARE(Game.Crew, 40);
            QCOMPARE(Game.Money, 1499);
            QVERIFY(purchase->isVisible());
            purchase->Timer1Timer();
            QVERIFY(!purchase->Button1->isEnabled());
            purchase->close();
        }));
        QCOMPARE(Game.Money, 1499);
    }

    void closeBoxLeavesWithoutBuying() {
        // Enough for any of the nine ordinary ships, so only the way of leaving keeps the money
        // whole.
        Game.Money = 50000;
        QVERIFY(InPurchase([](TForm10 *purchase) {
            // Escape does not close it, as it closes no window of the game.
            QTest::keyClick(purchase, Qt::Key_Escape);
            QVERIFY(purchase->isVisible());
            purchase->close();
        }));
        QCOMPARE(Game.ShipType, 0);
        QCOMPARE(Game.Money, 50000);
    }

    // Leaving the unique ships, bought or not, leads straight back to the shipyard.
    void uniqueShipsCloseThePurchaseToo() {
        Game.Money = 80000;
        QVERIFY(InShipyard([](TForm4 *shipyard) {
            QVERIFY(Through<TForm10>(shipyard->Button1, [](TForm10 *purchase) {
                purchase->Timer1Timer();
                QVERIFY(Through<TForm9>(purchase->Button10,
                                        [](TForm9 *unique) { unique->Button10->click(); }));
                // Checked inside the purchase action, after the unique ships have closed: the test
                // itself never closes the purchase window.
                QVERIFY(!purchase->isVisible());
            }));
            QVERIFY(shipyard->isVisible());
        }));
        QCOMPARE(Game.Money, 80000);
        QCOMPARE(Game.ShipType, 0);
    }
};

TRITONIA_TEST(PurchaseTest);
#include "purchase_test.moc"
