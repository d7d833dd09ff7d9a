// Hiring sailors in the tavern and paying them off, with the sea button that needs thirty.
#include "app/main_window.h"
#include "core/game_state.h"
#include "shipyard/dismissal.h"
#include "shipyard/hiring.h"
#include "shipyard/shipyard.h"
#include "tests/shipyard/shipyard_steps.h"
#include "tests/support/game_test.h"
#include "tests/support/registry.h"

namespace {
// Drives the hiring and paying off of sailors the way a player reaches them: InShipyard opens the
// shipyard, a Timer1Timer call brings its buttons up to date with Game, and Button4 or Button5
// leads to the hiring window (TForm15) or the dismissal window (TForm16). Tests set ship, crew and
// money in Game first, move the scroll bar, click, and then compare Game with the labels and
// buttons. The two bars differ: the hiring one stands for the whole crew after the hire, the
// dismissal one for the number to let go.
bool InHiring(const std::function<void(TForm15 *)> &action) {
    return InShipyard([&](TForm4 *shipyard) {
        shipyard->Timer1Timer();
        QVERIFY(Through<TForm15>(shipyard->Button4, action));
    });
}

bool InDismissal(const std::function<void(TForm16 *)> &action) {
    return InShipyard([&](TForm4 *shipyard) {
        shipyard->Timer1Timer();
        QVERIFY(Through<TForm16>(shipyard->Button5, action));
    });
}

// Both labels of the hire shown, and the button lit: the hire on offer.
bool offersHire(TForm15 *hire) {
    // isVisible() also needs the window itself on screen, so this can hold only while the hiring
    // window is open.
    return hire->Button1->isEnabled() && hire->Label2->isVisible() && hire->Label3->isVisible();
}
// Not the plain opposite of offersHire: with the button lit and a label hidden both are false, so
// a half-updated window fails either check.
bool offersNothing(TForm15 *hire) {
    return !hire->Button1->isEnabled() && !hire->Label2->isVisible() && !hire->Label3->isVisible();
}
} // namespace

class CrewTest : public GameTest {
    Q_OBJECT

public:
    CrewTest() : GameTest(Start::FreshWindows) {}

private slots:
    void windows() {
        // No ship has been set yet, so this is the range the bar starts with; opening the window
        // sets it by ship type.
        QCOMPARE(Form15->ScrollBar1->maximum(), 150);
        QVERIFY(!Form15->Button1->isEnabled());
        QVERIFY(!Form16->Button1->isEnabled());
    }

    void hireForASloop() {
        Game.ShipType = 1;
        Game.Money = 1000;
        Form1->Label21->setText(QStringLiteral("1000 пиастров"));
        QVERIFY(InShipyard([](TForm4 *shipyard) {
            shipyard->Timer1Timer();
            QVERIFY(Through<TForm15>(shipyard->Button4, [](TForm15 *hire) {
                QCOMPARE(hire->ScrollBar1->minimum(), 0);
                QCOMPARE(hire->ScrollBar1->maximum(), 150);
                QCOMPARE(hire->ScrollBar1->value(), 0);
                QVERIFY(offersNothing(hire));
                // 40 sailors at 5 each cost 200, which takes the money from 1000 to 800.
                hire->ScrollBar1->setValue(40);
                QCOMPARE(hire->Label2->text(), QStringLiteral("40"));
                QCOMPARE(hire->Label3->text(), QStringLiteral("200"));
                QVERIFY(offersHire(hire));
                hire->Button1->click();
                QVERIFY(!hire->isVisible());
            }));
            QCOMPARE(shipyard->Label2->text(), QStringLiteral("40 матросов"));
            // The crew text above is already right without a tick; the dismissal button is asked
            // for only after one, when the shipyard has looked at the crew again.
            shipyard->Timer1Timer();
            QVERIFY(shipyard->Button5->isEnabled());
        }));
        QCOMPARE(Game.Money, 800);
        QCOMPARE(Game.Crew, 40);
        QCOMPARE(Form1->Label27->text(), QStringLiteral("40"));
        QVERIFY(Form1->Button7->isEnabled());
        // The hire takes the 200 from Game at once but does not refresh this label, while the crew
        // label is written straight away.
        QCOMPARE(Form1->Label21->text(), QStringLiteral("1000 пиастров"));
    }

    // The sea opens at a total crew of 30, so a single hire is enough when 29 are already aboard.
    void hireAndTheSea_data() {
        QTest::addColumn<int>("crew");
        QTest::addColumn<int>("hired");
        QTest::addColumn<bool>("sea");
        QTest::newRow("29") << 0 << 29 << false;
        QTest::newRow("30") << 0 << 30 << true;
        QTest::newRow("the 30th") << 29 << 1 << true;
    }
    void hireAndTheSea() {
        QFETCH(int, crew);
        QFETCH(int, hired);
        QFETCH(bool, sea);
        Game.ShipType = 2;
        Game.Crew = crew;
        Game.Money = 1000;
        // Switched off first, so a lit button can only come from the hire.
        Form1->Button7->setEnabled(false);
        QVERIFY(InHiring([&](TForm15 *hire) {
            QCOMPARE(hire->ScrollBar1->value(), crew);
            // The bar is set to the whole crew wanted, not to the number hired: with 29 aboard, 30
            // hires one sailor for 5.
            hire->ScrollBar1->setValue(crew + hired);
            hire->Button1->click();
        }));
        QCOMPARE(Game.Crew, crew + hired);
        QCOMPARE(Game.Money, 1000 - 5 * hired);
        QCOMPARE(Form1->Button7->isEnabled(), sea);
    }

    // The price counts only the sailors above the present crew: 120 against 100 is 20 sailors for
    // 100. At 100 the offer goes, and at 99 it must not come back as a negative hire.
    void barBelowTheCrewOffersNothing() {
        Game.ShipType = 3;
        Game.Crew = 100;
        Game.Money = 1000;
        QVERIFY(InHiring([](TForm15 *hire) {
            QCOMPARE(hire->ScrollBar1->value(), 100);
            hire->ScrollBar1->setValue(120);
            QVERIFY(offersHire(hire));
            QCOMPARE(hire->HireCost, 100);
            hire->ScrollBar1->setValue(100);
            QVERIFY(offersNothing(hire));
            QCOMPARE(hire->HireCost, 0);
            QCOMPARE(hire->Label2->text(), QStringLiteral("0"));
            ClickLeftArrow(hire->ScrollBar1);
            QCOMPARE(hire->ScrollBar1->value(), 99);
            QVERIFY(offersNothing(hire));
            hire->Button2->click();
        }));
        QCOMPARE(Game.Crew, 100);
        QCOMPARE(Game.Money, 1000);
    }

    // Straight back after a hire: nothing is on offer until the bar moves past the new crew.
    void reopenedAfterAHire() {
        Game.ShipType = 1;
        Game.Money = 1000;
        QVERIFY(InHiring([](TForm15 *hire) {
            hire->ScrollBar1->setValue(40);
            hire->Button1->click();
        }));
        QVERIFY(InHiring([](TForm15 *hire) {
            QCOMPARE(hire->ScrollBar1->value(), 40);
            QVERIFY(offersNothing(hire));
            // The 200 of the first visit must not linger, or a click could charge it again.
            QCOMPARE(hire->HireCost, 0);
            hire->Button2->click();
        }));
        QCOMPARE(Game.Money, 800);
        QCOMPARE(Game.Crew, 40);
    }

    void shortOfMoneyHiresNobody() {
        Game.ShipType = 1;
        // One short of the 200 that 40 sailors cost. The window closes without a message and hires
        // nobody, not even the 39 that could be paid.
        Game.Money = 199;
        QVERIFY(InHiring([](TForm15 *hire) {
            hire->ScrollBar1->setValue(40);
            hire->Button1->click();
            QVERIFY(!hire->isVisible());
        }));
        QCOMPARE(Game.Crew, 0);
        QCOMPARE(Game.Money, 199);
        QVERIFY(harness().messages.isEmpty());
        QVERIFY(!Form15->Label2->isVisible() && !Form15->Label3->isVisible());
    }

    void crewLimitByType_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("limit");
        QTest::newRow("sloop") << 1 << 150;
        QTest::newRow("schooner") << 2 << 230;
        QTest::newRow("frigate") << 9 << 1500;
        QTest::newRow("missile boat") << 10 << 2000;
        QTest::newRow("best ship") << 17 << 4000;
    }
    void crewLimitByType() {
        QFETCH(int, type);
        QFETCH(int, limit);
        Game.ShipType = type;
        // Enough for the dearest row, 4000 sailors for 20000, so only the limit can stop the hire.
        Game.Money = 100000;
        QVERIFY(InHiring([&](TForm15 *hire) {
            QCOMPARE(hire->ScrollBar1->maximum(), limit);
            // One above the range: QScrollBar holds the value at its maximum, and the label must
            // show the number really hired.
            hire->ScrollBar1->setValue(limit + 1);
            QCOMPARE(hire->Label2->text(), QString::number(limit));
            hire->Button1->click();
        }));
        QCOMPARE(Game.Crew, limit);
    }

    // A crew above the limit, left over from a bigger unique ship, is kept but not added to.
    void crewAboveTheLimitIsKept() {
        Game.ShipType = 10;
        Game.Crew = 3000;
        Game.Money = 100000;
        QVERIFY(InHiring([](TForm15 *hire) {
            QCOMPARE(hire->ScrollBar1->maximum(), 2000);
            // The crew of 3000 is cut to the bar's maximum of 2000, which reads as 1000 below the
            // crew. Moving on to 1999 makes the window reckon again, and it must offer nothing
            // then either.
            QCOMPARE(hire->ScrollBar1->value(), 2000);
            QVERIFY(offersNothing(hire));
            hire->ScrollBar1->setValue(1999);
            QVERIFY(offersNothing(hire));
            hire->Button2->click();
        }));
        QCOMPARE(Game.Crew, 3000);
        QCOMPARE(Game.Money, 100000);
    }

    void dismissalBar() {
        Game.ShipType = 4;
        Game.Crew = 45;
        QVERIFY(InDismissal([](TForm16 *fire) {
            QCOMPARE(fire->ScrollBar1->minimum(), 0);
            QCOMPARE(fire->ScrollBar1->maximum(), 45);
            QCOMPARE(fire->ScrollBar1->value(), 0);
            QCOMPARE(fire->Label2->text(), QStringLiteral("0"));
            QVERIFY(!fire->Button1->isEnabled());
            fire->ScrollBar1->setValue(12);
            QCOMPARE(fire->Label2->text(), QStringLiteral("12"));
            QVERIFY(fire->Button1->isEnabled());
            // Back at 0 the button has to go out again, since there is nobody to dismiss.
            fire->ScrollBar1->setValue(0);
            QCOMPARE(fire->Label2->text(), QStringLiteral("0"));
            QVERIFY(!fire->Button1->isEnabled());
            fire->Button2->click();
        }));
        QCOMPARE(Game.Crew, 45);
    }

    // Whatever the last visit left on the bar, the dismissal opens at 0 with "Уволить" off.
    void dismissalReopensAtZero_data() {
        QTest::addColumn<int>("leftAt");
        QTest::addColumn<int>("crewOnReturn");
        QTest::newRow("cancelled at 12") << 12 << 45;
        QTest::newRow("cancelled with the whole crew") << 45 << 45;
        // Qt alone would only pull the bar from 40 down to the new maximum of 20, ready to dismiss
        // everyone. The test wants 0.
        QTest::newRow("crew smaller since") << 40 << 20;
    }
    void dismissalReopensAtZero() {
        QFETCH(int, leftAt);
        QFETCH(int, crewOnReturn);
        Game.ShipType = 4;
        Game.Crew = 45;
        QVERIFY(InDismissal([&](TForm16 *fire) {
            fire->ScrollBar1->setValue(leftAt);
            QVERIFY(fire->Button1->isEnabled());
            fire->Button2->click();
        }));
        Game.Crew = crewOnReturn;
        QVERIFY(InDismissal([&](TForm16 *fire) {
            QCOMPARE(fire->ScrollBar1->maximum(), crewOnReturn);
            QCOMPARE(fire->ScrollBar1->value(), 0);
            QCOMPARE(fire->Label2->text(), QStringLiteral("0"));
            QVERIFY(!fire->Button1->isEnabled());
            fire->Button2->click();
        }));
        QCOMPARE(Game.Crew, crewOnReturn);
    }

    void dismissAndTheSea_data() {
        QTest::addColumn<int>("dismissed");
        QTest::addColumn<int>("left");
        QTest::addColumn<bool>("sea");
        QTest::addColumn<bool>("dismissOpen");
        // 45 sailors less 15 leave 30, just enough for the sea; one more dismissed and it closes.
        // With nobody left there is no one to pay off, so the dismissal button goes dark as well.
        QTest::newRow("down to 30") << 15 << 30 << true << true;
        QTest::newRow("down to 29") << 16 << 29 << false << true;
        QTest::newRow("all of them") << 45 << 0 << false << false;
    }
    void dismissAndTheSea() {
        QFETCH(int, dismissed);
        QFETCH(int, left);
        QFETCH(bool, sea);
        QFETCH(bool, dismissOpen);
        Game.ShipType = 4;
        Game.Crew = 45;
        Game.Money = 10;
        // Lit beforehand, so a dark button at the end is the work of the dismissal.
        Form1->Button7->setEnabled(true);
        QVERIFY(InShipyard([&](TForm4 *shipyard) {
            shipyard->Timer1Timer();
            QVERIFY(Through<TForm16>(shipyard->Button5, [&](TForm16 *fire) {
                fire->ScrollBar1->setValue(dismissed);
                fire->Button1->click();
                QVERIFY(!fire->isVisible());
            }));
            QCOMPARE(shipyard->Label2->text(), QString::number(left) + QStringLiteral(" матросов"));
            shipyard->Timer1Timer();
            QCOMPARE(shipyard->Button5->isEnabled(), dismissOpen);
        }));
        QCOMPARE(Game.Crew, left);
        QCOMPARE(Game.Money, 10); // paid off for nothing
        QCOMPARE(Form1->Label27->text(), QString::number(left));
        QCOMPARE(Form1->Button7->isEnabled(), sea);
    }
};

TRITONIA_TEST(CrewTest);
#include "crew_test.moc"
