// The shipyard: what it shows on opening, its button refresher, the doors it opens, the sale.
#include "app/main_window.h"
#include "core/game_state.h"
#include "desktop/looks.h"
#include "shipyard/dismissal.h"
#include "shipyard/hiring.h"
#include "shipyard/purchase.h"
#include "shipyard/repair.h"
#include "shipyard/shipyard.h"
#include "shipyard/unique_ships.h"
#include "tests/shipyard/shipyard_steps.h"
#include "tests/support/game_test.h"
#include "tests/support/registry.h"

#include <limits>

namespace {
// Which of sale, repair, hire and dismissal are open, as "1101".
QString crewAndShipButtons(TForm4 *shipyard) {
    // The four positions are read as a pair of rules: "1110" is a ship with no crew, "0001" a crew
    // with no ship.
    QString states;
    for (QPushButton *button :
         {shipyard->Button2, shipyard->Button3, shipyard->Button4, shipyard->Button5})
        states += button->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    return states;
}
} // namespace

// Covers the shipyard window from opening to sale. Timer1Timer() lights the four ship and crew
// buttons from Game.ShipType and Game.Crew, a lit button opens its window or sells the ship, and
// the sale clears the ship in Game, on the shipyard's labels and on the status panel. The buttons
// change only at a tick, so tests call it after setting Game and before clicking. Tests that set
// no ship rely on the fixture's start without one.
class ShipyardTest : public GameTest {
    Q_OBJECT

public:
    ShipyardTest() : GameTest(Start::FreshWindows) {}

private slots:
    void openedWithoutAShip() {
        QVERIFY(InShipyard([](TForm4 *shipyard) {
            QCOMPARE(shipyard->Label1->text(), QStringLiteral("Отсутсвует"));
            QCOMPARE(shipyard->Label2->text(), QStringLiteral("Нэту их, да!"));
            QCOMPARE(crewAndShipButtons(shipyard), QStringLiteral("0000"));
            QVERIFY(shipyard->Button1->isEnabled());
            QVERIFY(shipyard->Button6->isEnabled());
            // No close box: Escape does not get the player out either.
            QTest::keyClick(shipyard, Qt::Key_Escape);
            QVERIFY(shipyard->isVisible());
        }));
    }

    // With a ship the crew is shown as a number even when it is 0; the phrase for no sailors is
    // for having no ship. Types from the unique range share one name instead of having their own.
    void openedWithAShip_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("crew");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("crewText");
        QTest::addColumn<QString>("buttons");
        QTest::newRow("new brigantine") << 3 << 0 << "Бригантина"
                                        << "0 матросов"
                                        << "1110";
        QTest::newRow("frigate with crew") << 9 << 800 << "Фрегат"
                                           << "800 матросов"
                                           << "1111";
        QTest::newRow("unique ship") << 14 << 31 << "Уникальный"
                                     << "31 матросов"
                                     << "1111";
    }
    void openedWithAShip() {
        QFETCH(int, type);
        QFETCH(int, crew);
        QFETCH(QString, name);
        QFETCH(QString, crewText);
        QFETCH(QString, buttons);
        Game.ShipType = type;
        Game.Crew = crew;
        QVERIFY(InShipyard([&](TForm4 *shipyard) {
            shipyard->Timer1Timer();
            QCOMPARE(shipyard->Label1->text(), name);
            QCOMPARE(shipyard->Label2->text(), crewText);
            QCOMPARE(crewAndShipButtons(shipyard), buttons);
        }));
    }

    // Sale, repair and hire go by the ship type being above zero, dismissal by the crew being
    // above zero, and neither looks at the other. So type 0 with 12 sailors gives "0001", and type
    // 2 with a crew of -1 gives "1110".
    void refresher_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("crew");
        QTest::addColumn<QString>("buttons");
        QTest::newRow("nothing") << 0 << 0 << "0000";
        QTest::newRow("ship, no crew") << 1 << 0 << "1110";
        QTest::newRow("ship, one sailor") << 1 << 1 << "1111";
        QTest::newRow("crew left from a save, no ship") << 0 << 12 << "0001";
        QTest::newRow("best ship") << 17 << 4000 << "1111";
        QTest::newRow("type below zero") << -3 << 0 << "0000";
        QTest::newRow("crew below zero") << 2 << -1 << "1110";
    }
    // A ship won while the shipyard was shut (a code, a loaded game) opens its buttons before
    // the shipyard is next shown.
    void refresher() {
        QFETCH(int, type);
        QFETCH(int, crew);
        QFETCH(QString, buttons);
        // The ticks below are made by hand, so the timer's own settings need this separate check.
        QCOMPARE(Form4->Timer1->interval(), 50);
        QVERIFY(Form4->Timer1->isActive());
        Form4->Timer1Timer(); // with no ship: all four shut
        Game.ShipType = type;
        Game.Crew = crew;
        Form4->Timer1Timer();
        QCOMPARE(crewAndShipButtons(Form4), buttons);
        // Buying and leaving stay open in every row, whatever the ship or crew.
        QVERIFY(Form4->Button1->isEnabled());
        QVERIFY(Form4->Button6->isEnabled());
    }

    // The three refreshers run from the moment the windows are made, shown or not.
    void refreshersRunFromCreation() {
        Game.ShipType = 1;
        Game.Money = 100000;
        // Game already holds a ship and money, yet the buttons are still off: no tick has happened
        // since, so whatever lights them later must be the timers.
        QVERIFY(!Form10->Button1->isEnabled());
        QVERIFY(!Form9->Button6->isEnabled());
        QVERIFY(!Form4->isVisible() && !Form10->isVisible() && !Form9->isVisible());
        for (QTimer *timer : {Form4->Timer1, Form10->Timer1, Form9->Timer1})
            timer->setInterval(0); // tick on the next turn of the event loop, without waiting
        // Switched off by hand so that the wait below can end only through a tick.
        Form4->Button2->setEnabled(false);
        // A browser fires even these timers only once the page has had its turn.
        QTRY_VERIFY(Form4->Button2->isEnabled());
        // These two are checked without waiting: they count on the other zero-interval timers
        // having fired by the time the shipyard's has. 100000 covers the 80000 that Button10
        // needs.
        QVERIFY(Form10->Button10->isEnabled());
        QVERIFY(Form9->Button7->isEnabled());
    }

    void doorsOpenTheirWindows() {
        // A ship and a crew together light all the doors tried below. Each window is left by its
        // way out without a deal, so type and crew must come back unchanged.
        Game.ShipType = 2;
        Game.Crew = 40;
        QVERIFY(InShipyard([](TForm4 *shipyard) {
            shipyard->Timer1Timer();
            QVERIFY(Through<TForm10>(shipyard->Button1, [](TForm10 *w) { w->close(); }));
            QVERIFY(Through<TForm17>(shipyard->Button3, [](TForm17 *w) { w->Button2->click(); }));
            QVERIFY(Through<TForm15>(shipyard->Button4, [](TForm15 *w) { w->Button2->click(); }));
            QVERIFY(Through<TForm16>(shipyard->Button5, [](TForm16 *w) { w->Button2->click(); }));
            QVERIFY(shipyard->isVisible());
        }));
        QCOMPARE(Game.ShipType, 2);
        QCOMPARE(Game.Crew, 40);
    }

    // Each price is a figure of its own and no fixed share of the purchase price: the sloop brings
    // 750 of 1500, the bark 17500 of 25000. Type 18 lies past the last ship, 17; it is cleared
    // away like the others but brings 0.
    void sale_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("sails");
        QTest::addColumn<int>("hull");
        QTest::addColumn<int>("crew");
        QTest::addColumn<int>("price");
        // The price goes by the type alone, whatever the state of the ship and her crew.
        QTest::newRow("worn-out sloop") << 1 << 0 << 0 << 0 << 750;
        QTest::newRow("schooner") << 2 << 100 << 100 << 50 << 150;
        QTest::newRow("galleon") << 7 << 35 << 80 << 300 << 1200;
        QTest::newRow("bark") << 8 << 100 << 100 << 0 << 17500;
        QTest::newRow("frigate") << 9 << 90 << 90 << 1500 << 22500;
        QTest::newRow("missile boat") << 10 << 0 << 100 << 30 << 40000;
        QTest::newRow("submarine") << 15 << 0 << 5 << 0 << 175000;
        QTest::newRow("best ship") << 17 << 0 << 100 << 4000 << 250000;
        QTest::newRow("type from a damaged save") << 18 << 50 << 50 << 10 << 0;
    }
    void sale() {
        QFETCH(int, type);
        QFETCH(int, sails);
        QFETCH(int, hull);
        QFETCH(int, crew);
        QFETCH(int, price);
        Game.ShipType = type;
        Game.Sails = sails;
        Game.Hull = hull;
        Game.Crew = crew;
        Game.Money = 1000;
        // Set to true so that the last check can show the sale leaves it alone.
        Game.CargoTaken = true;
        Form1->Label21->setText(QStringLiteral("1000 пиастров"));
        Form1->Label9->setText(type >= 10 ? QStringLiteral("Корпус") : QStringLiteral("Судно"));
        // Kept for the check after the sale, because the caption stays as it was for either kind
        // of ship while the strike-out is always removed.
        const QString hullCaption = Form1->Label9->text();
        SetStrikeOut(Form1->Label8, type >= 10);
        // Rows with 30 sailors or more start with the button lit, so in those the sale is seen to
        // switch it off.
        Form1->Button7->setEnabled(crew >= 30);
        QVERIFY(InShipyard([&](TForm4 *shipyard) {
            shipyard->Timer1Timer();
            shipyard->Button2->click();
            // The price is added to what was there: a sloop makes 1000 + 750 = 1750.
            QCOMPARE(Game.Money, 1000 + price);
            QCOMPARE(Game.ShipType, 0);
            QCOMPARE(Game.Crew, 0);
            QCOMPARE(Game.Hull, 0);
            QCOMPARE(Game.Sails, 0);
            QCOMPARE(shipyard->Label1->text(), QStringLiteral("Отсутствует"));
            QCOMPARE(shipyard->Label2->text(), QStringLiteral("Нэту их, да!"));
            QCOMPARE(ShipPanel(), QStringLiteral("нет|нет|нет|нет"));
            QVERIFY(!Form1->Label8->font().strikeOut());
            QCOMPARE(Form1->Label9->text(), hullCaption);
            QVERIFY(!Form1->Button7->isEnabled());
            // The money fields wait for their refreshers; no message; the shipyard stays.
            QCOMPARE(Form1->Label21->text(), QStringLiteral("1000 пиастров"));
            QVERIFY(harness().messages.isEmpty());
            QVERIFY(shipyard->isVisible());
            // The sale does not shut the buttons itself; the tick after it does, finding neither
            // ship nor crew.
            shipyard->Timer1Timer();
            QCOMPARE(crewAndShipButtons(shipyard), QStringLiteral("0000"));
        }));
        QVERIFY(Game.CargoTaken);
    }

    // Between the sale and the next tick "Продажа" is still lit; a second click sells nothing.
    void secondClickBeforeTheTickSellsNothing() {
        Game.ShipType = 17;
        Game.Money = 0;
        QVERIFY(InShipyard([](TForm4 *shipyard) {
            shipyard->Timer1Timer();
            shipyard->Button2->click();
            // Proves that the second click is not merely swallowed by a disabled button but
            // reaches the handler.
            QVERIFY(shipyard->Button2->isEnabled());
            // The first sale wrote "нет" here. Putting a name back makes a second run visible: it
            // would overwrite the name again, even if it paid nothing.
            Form1->Label24->setText(QStringLiteral("Уникальный"));
            shipyard->Button2->click();
            // The price of one sale; a second payment would make it 500000.
            QCOMPARE(Game.Money, 250000);
            QCOMPARE(Form1->Label24->text(), QStringLiteral("Уникальный"));
        }));
    }

    // Whatever ship number a saved file brings, the shipyard neither reads beyond its tables
    // nor pays for a ship that is not in them.
    void shipNumbersFromADamagedSave_data() {
        // 18 is the first number past the last ship, and -1 the first below "no ship"; the two
        // limits of int stand for anything further out.
        QTest::addColumn<int>("type");
        QTest::newRow("18") << 18;
        QTest::newRow("max") << std::numeric_limits<int>::max();
        QTest::newRow("-1") << -1;
        QTest::newRow("min") << std::numeric_limits<int>::min();
    }
    void shipNumbersFromADamagedSave() {
        QFETCH(int, type);
        Game.ShipType = type;
        Game.Crew = 5;
        Game.Money = 10;
        QVERIFY(InShipyard([&](TForm4 *shipyard) {
            shipyard->Timer1Timer();
            QCOMPARE(shipyard->Label1->text(), QStringLiteral("Отсутсвует"));
            // The refresher lights hire and repair for any type above zero, known or not, so their
            // windows must cope with such a number. For negative types the buttons are shut and
            // there is nothing to open.
            if (type > 0) {
                QVERIFY(Through<TForm15>(shipyard->Button4, [](TForm15 *hire) {
                    // An unknown ship has room for nobody: the bar's top is 0 although five
                    // sailors are aboard, and hiring cannot be accepted.
                    QCOMPARE(hire->ScrollBar1->maximum(), 0);
                    QVERIFY(!hire->Button1->isEnabled());
                    hire->Button2->click();
                }));
                QVERIFY(Through<TForm17>(shipyard->Button3, [](TForm17 *repair) {
                    // The rate is read straight from the window, since a rate of 0 keeps every
                    // price at 0 wherever the bars stand.
                    QCOMPARE(repair->RepairRate, 0);
                    repair->Button2->click();
                }));
            }
            // For types above zero the button is lit and the sale goes through for nothing, taking
            // the five sailors with the ship. For negative types it is shut, the click does
            // nothing and the crew stays at 5. The money is 10 either way.
            shipyard->Button2->click();
        }));
        QCOMPARE(Game.Money, 10);
        QCOMPARE(Game.Crew, type > 0 ? 0 : 5);
    }
};

TRITONIA_TEST(ShipyardTest);
#include "shipyard_test.moc"
