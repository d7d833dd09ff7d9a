// The market window: its door, the weapons offered on a visit, the gang limit of each job,
// the count of visits, purchases, and the cross as the only way out.
#include "core/numbers.h"
#include "market/weapons.h"
#include "tests/market/market_play.h"
#include "tests/support/game_test.h"
#include "tests/support/registry.h"

#include <QTabBar>

// Drives the market window through its own buttons and checks what a visit leaves in Game, in the
// main window's labels and in the market's widgets. Visits go through VisitMarket, which opens the
// window, runs the checks and then presses the cross; the test of closing opens it directly.
// Draws, job and gang flag are set before the visit because the visit itself uses them, while
// money is read at the click. Game and the window's page outlast a visit, which the tests with two
// visits rely on.
class MarketTest : public GameTest {
    Q_OBJECT

public:
    MarketTest() : GameTest(Start::NewGame) {}

protected:
    // A running day clock could tick during a visit and take draws meant for the weapons, so it is
    // stopped before the checks.
    void prepare() override { SetTimerEnabled(Form1->Timer1, false); }

private slots:
    void doorOpensOnTheCrimePageThenRemembersThePage() {
        // A failed check inside the lambda returns from the lambda alone; VisitMarket then still
        // presses the cross, so the modal window ends and the outer QVERIFY is reached.
        QVERIFY(VisitMarket([](TForm11 *market) {
            QCOMPARE(market->TabbedNotebook1->count(), 3);
            QCOMPARE(market->TabbedNotebook1->tabText(0), QStringLiteral("Покупки"));
            QCOMPARE(market->TabbedNotebook1->tabText(1), QStringLiteral("Банда"));
            QCOMPARE(market->TabbedNotebook1->tabText(2), QStringLiteral("На дело"));
            QCOMPARE(market->TabbedNotebook1->currentIndex(), 2);
            // Leaves page 0 selected at the end of the visit. The first opening chose page 2, so
            // finding 0 at the next one comes from the remembered choice.
            market->TabbedNotebook1->tabBar()->setCurrentIndex(0);
        }));
        QVERIFY(VisitMarket(
            [](TForm11 *market) { QCOMPARE(market->TabbedNotebook1->currentIndex(), 0); }));
    }

    void onlyTheCrossCloses() {
        QVERIFY(expectModal<TForm11>([] { Form1->Button6->click(); },
                                     [](TForm11 *market) {
                                         QTest::keyClick(market, Qt::Key_Escape);
                                         QVERIFY(market->isVisible());
                                         market->close(); // the window manager's close
                                         QVERIFY(market->isVisible());
                                         QCOMPARE(market->Button13->text(), QStringLiteral("X"));
                                         market->Button13->click();
                                         QVERIFY(!market->isVisible());
                                     }));
    }

    void eachVisitDrawsThirteenWeapons_data() {
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QList<int>>("offered"); // button numbers
        // Draws count from 0 and buttons from 1: twelve draws of 0 offer Button1 once, and the
        // final 11 offers Button12.
        QTest::newRow("repeats") << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 11}
                                 << QList<int>{1, 12};
        QTest::newRow("spread") << QList<int>{2, 5, 7, 2, 9, 10, 3, 3, 5, 7, 9, 10, 2}
                                << QList<int>{3, 4, 6, 8, 10, 11};
        // Twelve draws of 4 settle on Button5 alone, so Button7 is enabled only if the thirteenth
        // draw, 6, is honoured; a loop one turn short would fail here.
        QTest::newRow("last draw counts")
            << QList<int>{4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 6} << QList<int>{5, 7};
    }
    void eachVisitDrawsThirteenWeapons() {
        QFETCH(QList<int>, draws);
        QFETCH(QList<int>, offered);
        // A first visit offering everything, so the second must take the old offer away.
        harness().randomScript = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0};
        QVERIFY(VisitMarket([](TForm11 *) {}));
        harness().randomScript = draws;
        // Bounds noted during the first visit are dropped, so the list compared at the end holds
        // the second visit's draws alone. The count of randomize calls is left running and covers
        // both visits.
        harness().randomBounds.clear();
        QVERIFY(VisitMarket([&](TForm11 *market) {
            const QList<QPushButton *> buttons = {
                market->Button1, market->Button2,  market->Button3,  market->Button4,
                market->Button5, market->Button6,  market->Button7,  market->Button8,
                market->Button9, market->Button10, market->Button11, market->Button12};
            for (int i = 0; i < 12; ++i)
                QVERIFY2(buttons[i]->isEnabled() == offered.contains(i + 1),
                         qPrintable(buttons[i]->objectName()));
        }));
        // The parentheses build thirteen entries of 12, not the pair 13 and 12: thirteen draws,
        // each with bound 12, for values from 0 to 11. Braces would change the meaning.
        QCOMPARE(harness().randomBounds, QList<int>(13, 12));
        QCOMPARE(harness().randomizeCalls, 2);
    }

    void gangLimitFollowsTheJob_data() {
        QTest::addColumn<int>("job");
        QTest::addColumn<int>("limit");
        QTest::newRow("Безработный") << 0 << 0;
        QTest::newRow("Грузчик") << 1 << 2;
        QTest::newRow("Рыбак") << 2 << 3;
        QTest::newRow("Вышибала") << 3 << 4;
        QTest::newRow("Посыльный") << 4 << 5;
        QTest::newRow("Купец") << 5 << 7;
        QTest::newRow("unknown job keeps it") << 6 << 9;
        QTest::newRow("negative job keeps it") << -1 << 9;
    }
    void gangLimitFollowsTheJob() {
        QFETCH(int, job);
        QFETCH(int, limit);
        // 9 differs from the six limits in the table, so a row for a known job passes only if the
        // visit really writes the value, and the two unknown jobs pass only if it does not.
        Game.GangLimit = 9;
        Game.JobId = job;
        QVERIFY(VisitMarket([](TForm11 *) {}));
        QCOMPARE(Game.GangLimit, limit);
    }

    void firstVisitForgetsTheGangLaterVisitsDoNot() {
        // A gang flag before the first visit does not survive it.
        Game.GangExists = true;
        QVERIFY(VisitMarket([](TForm11 *market) {
            QCOMPARE(Game.MarketVisits, 1);
            QVERIFY(!Game.GangExists);
            QVERIFY(market->Button14->isEnabled());
            QVERIFY(!market->Button15->isEnabled());
            QVERIFY(!market->Button16->isEnabled());
            QCOMPARE(market->Label2->text(), QStringLiteral("0 человек"));
            // Founding the gang inside the first visit, after the reset, sets up the second:
            // GangExists must now survive, and the three buttons must come up the other way round,
            // Button14 off, Button15 and Button16 on.
            QVERIFY(FoundGang(market, QStringLiteral("Акулы")));
        }));
        QVERIFY(VisitMarket([](TForm11 *market) {
            QCOMPARE(Game.MarketVisits, 2);
            QVERIFY(Game.GangExists);
            QCOMPARE(market->Label10->text(), QStringLiteral("Акулы"));
            QVERIFY(!market->Button14->isEnabled());
            QVERIFY(market->Button15->isEnabled());
            QVERIFY(market->Button16->isEnabled());
        }));
    }

    void eachWeaponAtItsPrice_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("price");
        QTest::addColumn<bool>("cold");
        // Ids run from 1 to 6 separately for cold weapons and firearms, so an id means something
        // only together with the cold column: id 4 is "Новая рапира" when cold is true and
        // "Двустволка" when it is false.
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("name");
        QTest::newRow("Button1") << 0 << "Ножик - 20" << 20 << true << 1 << "Ножик";
        QTest::newRow("Button2") << 1 << "Кинжал - 50" << 50 << true << 2 << "Кинжал";
        QTest::newRow("Button3") << 2 << "Ржавая рапира - 70" << 70 << true << 3 << "Ржавая рапира";
        QTest::newRow("Button4") << 3 << "Новая рапира - 120" << 120 << true << 4 << "Новая рапира";
        QTest::newRow("Button5") << 4 << "Тяжёлый меч - 170" << 170 << true << 5 << "Тяжёлый меч";
        QTest::newRow("Button6") << 5 << "* Меч Ричарда * - 250" << 250 << true << 6
                                 << "Меч Ричарда";
        QTest::newRow("Button7") << 6 << "Старый мушкет - 30" << 30 << false << 1
                                 << "Старый мушкет";
        QTest::newRow("Button8") << 7 << "Обычный мушкет - 50" << 50 << false << 2
                                 << "Обычный мушкет";
        QTest::newRow("Button9") << 8 << "Длинноствольный - 100" << 100 << false << 3
                                 << "Длинноствольный мушкет";
        QTest::newRow("Button10") << 9 << "Двустволка - 150" << 150 << false << 4 << "Двустволка";
        QTest::newRow("Button11") << 10 << "Пиратский мушкет - 250" << 250 << false << 5
                                  << "Пиратский мушкет";
        QTest::newRow("Button12") << 11 << "* АК - 47 * - 500" << 500 << false << 6 << "АК - 47";
    }
    // One piastre short buys nothing and says nothing; the exact price buys it.
    void eachWeaponAtItsPrice() {
        QFETCH(int, index);
        QFETCH(QString, caption);
        QFETCH(int, price);
        QFETCH(bool, cold);
        QFETCH(int, id);
        QFETCH(QString, name);
        harness().scriptRandom({index});
        QVERIFY(VisitMarket([&](TForm11 *market) {
            auto *button =
                market->findChild<QPushButton *>(QStringLiteral("Button%1").arg(index + 1));
            QVERIFY(button);
            QCOMPARE(button->text(), caption);
            QVERIFY(button->isEnabled());

            Game.Money = price - 1;
            button->click();
            QCOMPARE(Game.Money, price - 1);
            QCOMPARE(Game.ColdWeaponId + Game.FirearmId, 0);
            // Money was set directly in Game, and the label still shows 0 although price - 1 is at
            // least 19: a refused click refreshes nothing.
            QCOMPARE(Form1->Label21->text(), QStringLiteral("0 пиастров"));

            Game.Money = price;
            button->click();
            QCOMPARE(Game.Money, 0);
            QCOMPARE(Form1->Label21->text(), QStringLiteral("0 пиастров"));
            QCOMPARE(Form1->Label28->text(), QStringLiteral("0 пиастров"));
            QCOMPARE(cold ? Game.ColdWeaponId : Game.FirearmId, id);
            QCOMPARE(cold ? Game.ColdWeaponName : Game.FirearmName, name);
            QCOMPARE(cold ? Game.FirearmId : Game.ColdWeaponId, 0);
            QVERIFY((cold ? Game.FirearmName : Game.ColdWeaponName).isEmpty());
            // The crime page names it on its next refresh.
            market->Timer1Timer();
            QCOMPARE((cold ? market->Label12 : market->Label13)->text(), name);
        }));
        QVERIFY(harness().messages.isEmpty());
    }

    void newWeaponReplacesTheOldAndIsPaidEachTime() {
        Game.ColdWeaponId = 6;
        Game.ColdWeaponName = QStringLiteral("Меч Ричарда");
        Game.FirearmId = 3;
        Game.FirearmName = QStringLiteral("Длинноствольный мушкет");
        // 130 pays for "Кинжал" twice at 50: 130, 80, 30. The second click buys the weapon already
        // owned and still costs the full price, and the offer stays open after it.
        Game.Money = 130;
        harness().scriptRandom({1});
        QVERIFY(VisitMarket([](TForm11 *market) {
            market->Button2->click();
            QCOMPARE(Game.ColdWeaponId, 2);
            QCOMPARE(Game.ColdWeaponName, QStringLiteral("Кинжал"));
            QCOMPARE(Game.Money, 80);
            market->Button2->click();
            QCOMPARE(Game.Money, 30);
            QCOMPARE(Form1->Label21->text(), QStringLiteral("30 пиастров"));
            QCOMPARE(Form1->Label28->text(), QStringLiteral("30 пиастров"));
            QVERIFY(market->Button2->isEnabled());
        }));
        QCOMPARE(Game.FirearmId, 3);
        QCOMPARE(Game.FirearmName, QStringLiteral("Длинноствольный мушкет"));
    }

    void debtDoesNotBuy() {
        // The debt equals the price of Button12 in size, so a comparison that ignored the sign
        // would let the purchase through. The unchanged -500 also shows that the click does not
        // deepen the debt.
        Game.Money = -500;
        harness().scriptRandom({11});
        QVERIFY(VisitMarket([](TForm11 *market) { market->Button12->click(); }));
        QCOMPARE(Game.Money, -500);
        QCOMPARE(Game.FirearmId, 0);
    }
};

TRITONIA_TEST(MarketTest);
#include "market_test.moc"
