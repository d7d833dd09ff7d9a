// The repair dock: two bars, the rate by ship, the price line and the accept.
#include "app/main_window.h"
#include "core/game_state.h"
#include "shipyard/repair.h"
#include "shipyard/shipyard.h"
#include "tests/shipyard/shipyard_steps.h"
#include "tests/support/game_test.h"
#include "tests/support/registry.h"

namespace {
bool InRepair(const std::function<void(TForm17 *)> &action) {
    return InShipyard([&](TForm4 *shipyard) {
        shipyard->Timer1Timer();
        QVERIFY(Through<TForm17>(shipyard->Button3, action));
    });
}

// The price line read left to right, as the player reads it.
QString priceLine(TForm17 *repair) {
    // The labels are not in number order on screen, and the signs belong to their texts: "800 + ",
    // "1100 = " and "1900" join into "800 + 1100 = 1900".
    return repair->Label7->text() + repair->Label8->text() + repair->Label6->text();
}
} // namespace

// Drives the repair dock by moving its bars and reading the price line, then accepts with Button1
// or leaves with Button2. The price is the percent gained on each bar times a rate that depends on
// the ship type. Moving a bar changes the labels alone; Game and the status panel change when the
// accept goes through. The window takes its starting marks from Game as it opens, so each test
// fills in the ship before InRepair.
class RepairTest : public GameTest {
    Q_OBJECT

public:
    RepairTest() : GameTest(Start::FreshWindows) {}

private slots:
    // A brig pays 20 per percent: sails from 60 to 100 are 40 * 20 = 800, hull from 35 to 90 is 55
    // * 20 = 1100. The sum is exactly the 1900 in hand, so this also shows that spending the last
    // piastre is allowed.
    void brig() {
        Game.ShipType = 5;
        Game.Sails = 60;
        Game.Hull = 35;
        Game.Money = 1900;
        // Still the same text at the end, although the money is then 0: the repair leaves this
        // field to others.
        Form1->Label21->setText(QStringLiteral("1900 пиастров"));
        QVERIFY(InRepair([](TForm17 *repair) {
            QCOMPARE(repair->Label4->text(), QStringLiteral("60%"));
            QCOMPARE(repair->Label5->text(), QStringLiteral("35%"));
            QCOMPARE(priceLine(repair), QStringLiteral("0 + 0 = 0"));
            QVERIFY(repair->ScrollBar1->isEnabled());
            // setValue() emits valueChanged as a player's drag would, so the labels follow without
            // any tick.
            repair->ScrollBar1->setValue(100);
            repair->ScrollBar2->setValue(90);
            QCOMPARE(repair->Label7->text(), QStringLiteral("800 + "));
            QCOMPARE(repair->Label8->text(), QStringLiteral("1100 = "));
            QCOMPARE(repair->Label6->text(), QStringLiteral("1900"));
            QCOMPARE(repair->Label4->text(), QStringLiteral("100%"));
            QCOMPARE(repair->Label5->text(), QStringLiteral("90%"));
            repair->Button1->click();
            QVERIFY(!repair->isVisible());
        }));
        QCOMPARE(Game.Money, 0);
        QCOMPARE(Game.Sails, 100);
        QCOMPARE(Game.Hull, 90);
        // The panel's sails and hull are written by the accept itself.
        QCOMPARE(Form1->Label25->text(), QStringLiteral("100%"));
        QCOMPARE(Form1->Label26->text(), QStringLiteral("90%"));
        QCOMPARE(Form1->Label21->text(), QStringLiteral("1900 пиастров"));
    }

    // One piastre short: the accept does nothing and shows nothing; a lower mark then goes.
    void tooDearIsRefusedSilently() {
        Game.ShipType = 5;
        Game.Sails = 60;
        Game.Hull = 35;
        Game.Money = 1899;
        QVERIFY(InRepair([](TForm17 *repair) {
            repair->ScrollBar1->setValue(100);
            repair->ScrollBar2->setValue(90);
            repair->Button1->click();
            QVERIFY(repair->isVisible());
            QCOMPARE(Game.Money, 1899);
            QCOMPARE(Game.Sails, 60);
            // One percent less hull takes 20 off: 1900 - 20 = 1880, which 1899 covers with 19
            // left. The refused accept kept both marks, so a single step is enough.
            ClickLeftArrow(repair->ScrollBar2);
            QCOMPARE(repair->Label6->text(), QStringLiteral("1880"));
            repair->Button1->click();
            QVERIFY(!repair->isVisible());
        }));
        QCOMPARE(Game.Money, 19);
        QCOMPARE(Game.Hull, 89);
        QVERIFY(harness().messages.isEmpty());
    }

    // Cost is (to - from) times the rate: the sloop pays 10 * 10 = 100, the brigantine 10 * 20 =
    // 200, the caravel 10 * 40 = 400, the frigate 60 * 70 = 4200. Types from 10 up pay 400 per
    // percent, so the best ship mended from 0 to 100 costs 40000.
    void rateByType_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("cost");
        QTest::newRow("sloop") << 1 << 50 << 60 << 100;
        QTest::newRow("schooner") << 2 << 50 << 60 << 100;
        QTest::newRow("brigantine") << 3 << 50 << 60 << 200;
        QTest::newRow("caravel") << 6 << 50 << 60 << 400;
        QTest::newRow("galleon") << 7 << 50 << 60 << 400;
        QTest::newRow("bark") << 8 << 50 << 60 << 700;
        QTest::newRow("frigate, hull 40 to 100") << 9 << 40 << 100 << 4200;
        QTest::newRow("unique, hull 60 to 70") << 10 << 60 << 70 << 4000;
        QTest::newRow("best ship") << 17 << 0 << 100 << 40000;
    }
    void rateByType() {
        QFETCH(int, type);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, cost);
        Game.ShipType = type;
        // The sails sit where they need no mending, at 100 or at 0 for a unique ship, so the first
        // price stays 0 and the hull alone makes the cost.
        Game.Sails = type >= 10 ? 0 : 100;
        Game.Hull = from;
        // One piastre over, so that the rest is 1 and the sum taken is seen to be exact.
        Game.Money = cost + 1;
        QVERIFY(InRepair([&](TForm17 *repair) {
            repair->ScrollBar2->setValue(to);
            // arg() replaces both %1 marks with the same number, giving for the frigate "0 + 4200
            // = 4200".
            QCOMPARE(priceLine(repair), QStringLiteral("0 + %1 = %1").arg(cost));
            repair->Button1->click();
        }));
        QCOMPARE(Game.Money, 1);
        QCOMPARE(Game.Hull, to);
    }

    // A unique ship has no sails: their bar is locked at 0 and the panel keeps them blank.
    void uniqueShipHasNoSailsToMend() {
        Game.ShipType = 13;
        Game.Hull = 60;
        Game.Money = 5000;
        // The panel field starts blank, and the accept must leave it so and not write "0%" there.
        // Game.Sails is not set in this test; its 0 comes from the fixture's start.
        Form1->Label25->setText(QString());
        QVERIFY(InRepair([](TForm17 *repair) {
            QVERIFY(!repair->ScrollBar1->isEnabled());
            QCOMPARE(repair->ScrollBar1->value(), 0);
            QCOMPARE(repair->Label4->text(), QStringLiteral("0%"));
            // Ten percent at 400 each is 4000, which leaves 1000 of the 5000.
            repair->ScrollBar2->setValue(70);
            repair->Button1->click();
        }));
        QCOMPARE(Game.Money, 1000);
        QCOMPARE(Game.Sails, 0);
        QCOMPARE(Form1->Label25->text(), QString());
        QCOMPARE(Form1->Label26->text(), QStringLiteral("70%"));
    }

    // The dock does what the bars show: a lower mark is applied, for nothing.
    void loweringCostsNothing() {
        Game.ShipType = 8;
        Game.Sails = 90;
        Game.Hull = 80;
        // With no money at all the accept can pass only if the price is 0. A drop of 30 percent
        // counts as nothing: it is neither charged nor paid back.
        Game.Money = 0;
        QVERIFY(InRepair([](TForm17 *repair) {
            repair->ScrollBar2->setValue(50);
            QCOMPARE(priceLine(repair), QStringLiteral("0 + 0 = 0"));
            QCOMPARE(repair->Label5->text(), QStringLiteral("50%"));
            repair->Button1->click();
        }));
        QCOMPARE(Game.Hull, 50);
        QCOMPARE(Game.Sails, 90);
        QCOMPARE(Game.Money, 0);
        QCOMPARE(Form1->Label26->text(), QStringLiteral("50%"));
    }

    // The price depends on where a mark stands against the ship's own state, not on the way it got
    // there. Sails at 80 cost 20 * 20 = 400, and back at 60 they cost 0 again. Accepting with both
    // marks at their start is allowed and changes nothing.
    void upAndBackAgain() {
        Game.ShipType = 5;
        Game.Sails = 60;
        Game.Hull = 35;
        Game.Money = 5000;
        QVERIFY(InRepair([](TForm17 *repair) {
            repair->ScrollBar1->setValue(80);
            repair->ScrollBar2->setValue(40);
            QCOMPARE(priceLine(repair), QStringLiteral("400 + 100 = 500"));
            repair->ScrollBar1->setValue(60);
            QCOMPARE(priceLine(repair), QStringLiteral("0 + 100 = 100"));
            repair->ScrollBar2->setValue(35);
            QCOMPARE(priceLine(repair), QStringLiteral("0 + 0 = 0"));
            repair->Button1->click();
        }));
        QCOMPARE(Game.Money, 5000);
        QCOMPARE(Game.Sails, 60);
        QCOMPARE(Game.Hull, 35);
    }

    // Each visit starts from the ship as she is, both prices at nothing.
    void everyVisitStartsAfresh() {
        Game.ShipType = 5;
        Game.Sails = 60;
        Game.Hull = 35;
        Game.Money = 5000;
        QVERIFY(InRepair([](TForm17 *repair) {
            // The raised mark would cost 800, but Button2 leaves without applying it.
            repair->ScrollBar1->setValue(100);
            repair->Button2->click();
        }));
        QCOMPARE(Game.Sails, 60);
        // With the purse empty, a price kept from the first visit would make the accept refuse,
        // and the window would stay open.
        Game.Money = 0;
        QVERIFY(InRepair([](TForm17 *repair) {
            QCOMPARE(repair->ScrollBar1->value(), 60);
            QCOMPARE(priceLine(repair), QStringLiteral("0 + 0 = 0"));
            repair->Button1->click();
            QVERIFY(!repair->isVisible());
        }));
        QCOMPARE(Game.Sails, 60);
        QCOMPARE(Game.Money, 0);
    }
};

TRITONIA_TEST(RepairTest);
#include "repair_test.moc"
