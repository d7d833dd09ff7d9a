// The sea: the seaworthiness test, the voyage clock and its log, storms, pirates, delivery,
// the hourglass and the day clock running on meanwhile.
#include "app/main_window.h"
#include "core/game_state.h"
#include "core/timers.h"
#include "desktop/platform.h"
#include "sea/sea_voyage.h"
#include "tests/sea/sea_steps.h"
#include "tests/support/game_test.h"
#include "tests/support/harness.h"
#include "tests/support/languages.h"
#include "tests/support/registry.h"

#include <QGroupBox>

namespace {
// Plays the sea window from the outside: a test sets ship and game state, opens TForm19, clicks an
// island button and then drives the voyage clock by hand. The random draw of a tick can be
// scripted, which turns that tick into a storm (0 to 5) or a pirate attack (6 to 8). Results are
// read from the log in Label1, the buttons, the hourglass, and the shared Game and Form1. A voyage
// begun in an AtSea block is sailed to landfall before the block ends, because the window refuses
// to close under way.
const QString refusal =
    QStringLiteral("\nКорабль не в состоянии плыть\nНужна серьёзная починка!\n");
// Thirty characters, one for each tick of a voyage, so the log after tick n is simply the first n
// of them. The newline that closes the line in the log is not part of it.
const QString fullLine = QStringLiteral("Плывём...Плывём...З-е-м-л-я!!!");
const QString delivered = QStringLiteral("\nЗадание успешно выполнено!\n\n");

const QString weakWon = QStringLiteral("На вас напали пираты, они об этом пожалели\nОбокрав их "
                                       "бедное судёнышко, вы наскребли 456  пиастров");
const QString weakLost = QStringLiteral("На вас напали пираты, вы чуть не потонули");
const QString mediumWon = QStringLiteral(
    "Вдруг напали пираты, вы их порвали, как тузик грелку\nВ сундуке нашли 3500  пиастров");
const QString mediumLost = QStringLiteral("Пираты разбомбили вас начисто, вы чудом уцелели");
const QString strongWon =
    QStringLiteral("На вас напали пираты, вам хватило несколько секунд, чтобы с ними "
                   "расправиться\nОни отдали вам 8000  пиастров");
const QString strongLost =
    QStringLiteral("В тяжёлом бою пираты одолели вас, слава Богу, вы остались в живых.");

// Asks both the program's own busy state and Qt's cursor, so if only one of them changed, neither
// this nor NoHourglass holds. The middle test guards the last one: overrideCursor() returns null
// while no override is set.
bool HourglassShown() {
    return BusyCursorShown() && QApplication::overrideCursor() &&
           QApplication::overrideCursor()->shape() == Qt::WaitCursor;
}
bool NoHourglass() {
    return !BusyCursorShown() && !QApplication::overrideCursor();
}
} // namespace

// QtTest runs the private slots as tests; a slot ending in _data fills the table for the slot of
// the same name, which then runs once per row. A failed check inside a lambda returns from that
// lambda only, so the QVERIFY around AtSea is what can end the test function itself.
class SeaVoyageTest : public GameTest {
    Q_OBJECT

public:
    SeaVoyageTest() : GameTest(Start::NewGame) {}

protected:
    void finish() override { QVERIFY(NoHourglass()); }

private slots:
    void windowAsDesigned() {
        Board(3, 100, 100);
        QVERIFY(Form1->Button7->isEnabled());
        QVERIFY(AtSea([](TForm19 *sea) {
            QStringList captions;
            for (QPushButton *button : IslandButtons(sea))
                captions << button->text();
            // The position in this list is the island's index, counted from 0: "о. Куба" stands
            // sixth and is island 5 in CargoIslandIndex and VoyageIsland.
            QCOMPARE(captions, QStringList({"о. Ямайка", "о. Гватемала", "о. Святого Роджера",
                                            "о. Акулий Клык", "о. Черноблево", "о. Куба",
                                            "о. Ван дер Шмольда", "о. Святой Виктории"}));
            // Two columns: islands 0..3 on the left, 4..7 on the right.
            QVERIFY(sea->Button1->x() == sea->Button4->x());
            QVERIFY(sea->Button5->x() > sea->Button1->x());
            QVERIFY(sea->Button5->y() == sea->Button1->y());
            QVERIFY(sea->Button9->text().isEmpty());
            QCOMPARE(sea->Label1->size(), QSize(209, 81));
            QCOMPARE(sea->Label1->parentWidget()->property("title").toString(),
                     QStringLiteral("Судовой журнал"));
            QCOMPARE(sea->Timer1->interval(), 100);
            QVERIFY(!TimerEnabled(sea->Timer1));
            // One digit per button, 1 for enabled: the eight islands in order, then Button9, which
            // stays lit even when the ship is refused.
            QCOMPARE(ButtonStates(sea), QStringLiteral("111111111"));
            QVERIFY(sea->Label1->text().isEmpty());
        }));
        QVERIFY(harness().messages.isEmpty());
    }

    // An ordinary ship needs sails of at least 25 and a hull of at least 40. A unique one needs a
    // hull of 70 and its sails do not count, hence the row that passes with sails at 0. Each limit
    // is tried from its passing and its failing side.
    void seaworthiness_data() {
        QTest::addColumn<int>("ship");
        QTest::addColumn<int>("sails");
        QTest::addColumn<int>("hull");
        QTest::addColumn<bool>("fit");
        QTest::newRow("sloop at the limits") << 1 << 25 << 40 << true;
        QTest::newRow("hull 39") << 4 << 100 << 39 << false;
        QTest::newRow("sails 24") << 9 << 24 << 100 << false;
        QTest::newRow("unique at 70 without sails") << 10 << 0 << 70 << true;
        QTest::newRow("unique at 69") << 17 << 100 << 69 << false;
        QTest::newRow("no ship") << 0 << 0 << 0 << false;
    }
    void seaworthiness() {
        QFETCH(int, ship);
        QFETCH(int, sails);
        QFETCH(int, hull);
        QFETCH(bool, fit);
        Board(ship, sails, hull);
        Form1->Button7->setEnabled(true); // a ship sold since the last day tick
        QVERIFY(AtSea([&](TForm19 *sea) {
            QCOMPARE(sea->Label1->text(), fit ? QString() : refusal);
            QCOMPARE(ButtonStates(sea),
                     fit ? QStringLiteral("111111111") : QStringLiteral("000000001"));
            QVERIFY(!TimerEnabled(sea->Timer1));
            QVERIFY(NoHourglass());
        }));
        // The rule is asked directly with the same row, so the window and MaySail cannot drift
        // apart unnoticed.
        QCOMPARE(MaySail(ship, sails, hull), fit);
    }

    void contractLineOpensTheLog() {
        Board(2, 100, 100);
        Game.CargoTaken = true;
        Game.CargoIsland = QStringLiteral("о. Куба");
        Game.CargoIslandIndex = 5;
        QVERIFY(AtSea([](TForm19 *sea) {
            QCOMPARE(sea->Label1->text(), QStringLiteral("Привезти груз на о. Куба\n"));
        }));
        // A refused ship still shows where the cargo goes.
        Game.Hull = 20;
        // A hull of 20 is below the 40 an ordinary ship needs. The contract line comes first and
        // the refusal is added after it; as the refusal opens with a newline, a blank line stands
        // between them.
        QVERIFY(AtSea([](TForm19 *sea) {
            QCOMPARE(sea->Label1->text(), QStringLiteral("Привезти груз на о. Куба\n") + refusal);
        }));
    }

    // With no draw scripted the voyage meets neither storm nor pirates, so sails, hull and money
    // have to come out as they went in. The log, the step counter and the hourglass are followed
    // tick by tick.
    void calmVoyageTakesThirtyTicks() {
        Board(6, 80, 90);
        Game.Money = 100;
        QVERIFY(AtSea([](TForm19 *sea) {
            sea->Button6->click();
            QCOMPARE(sea->VoyageIsland, 5);
            QVERIFY(TimerEnabled(sea->Timer1));
            QVERIFY(sea->Timer1->isActive());
            QCOMPARE(ButtonStates(sea), QStringLiteral("000000000"));
            QVERIFY(HourglassShown());
            QVERIFY(sea->Label1->text().isEmpty());
            // Stops at tick 29, because the thirtieth is different: it ends the line with a
            // newline, sets the step back to 0 and gives the buttons and the cursor back.
            for (int tick = 1; tick < VoyageTicks; ++tick) {
                Ticks(sea, 1);
                QCOMPARE(sea->VoyageStep, tick);
                QCOMPARE(sea->Label1->text(), fullLine.left(tick));
                QVERIFY(TimerEnabled(sea->Timer1));
                QVERIFY(HourglassShown());
            }
            Ticks(sea, 1);
            QCOMPARE(sea->Label1->text(), fullLine + QStringLiteral("\n"));
            QCOMPARE(sea->VoyageStep, 0);
            QVERIFY(!TimerEnabled(sea->Timer1));
            QCOMPARE(ButtonStates(sea), QStringLiteral("111111111"));
            QVERIFY(NoHourglass());

            // Another voyage from the open window adds to the same log.
            Voyage(sea, sea->Button1);
            QCOMPARE(sea->VoyageIsland, 0);
            QCOMPARE(sea->Label1->text(), (fullLine + QStringLiteral("\n")).repeated(2));
        }));
        // Each tick draws once with a bound of 50, so two voyages of 30 ticks give 60 equal
        // entries. An extra draw in a tick would shift the scripted draws of the other tests.
        QCOMPARE(harness().randomBounds, QList<int>(2 * VoyageTicks, 50));
        QCOMPARE(Game.Sails, 80);
        QCOMPARE(Game.Hull, 90);
        QCOMPARE(Game.Money, 100);
        QVERIFY(harness().messages.isEmpty());
        // The log starts afresh at the next opening.
        QVERIFY(AtSea([](TForm19 *sea) { QVERIFY(sea->Label1->text().isEmpty()); }));
    }

    // Thirty ticks have to spread a line of any length. The shorter one has 10 characters, so at
    // least 20 ticks add nothing; the longer has 49, so some ticks must add more than one.
    void logLineOfAnyLengthIsTypedWhole_data() {
        QTest::addColumn<QString>("line");
        QTest::newRow("shorter") << QStringLiteral("Land ho!!!");
        QTest::newRow("longer") << QStringLiteral(
            "Sailing on and on and on...L-a-n-d ho, captain!!!");
    }
    void logLineOfAnyLengthIsTypedWhole() {
        QFETCH(QString, line);
        // A language whose log line is not thirty letters long; every other text stays.
        FewWords language({{QStringLiteral("TForm19|") + fullLine, line}});
        Board(6, 100, 100);
        QVERIFY(AtSea([&](TForm19 *sea) {
            sea->Button3->click();
            QString typed;
            for (int tick = 1; tick < VoyageTicks; ++tick) {
                Ticks(sea, 1);
                // Letter after letter in order, none lost, none twice, never the end too soon.
                const QString shown = sea->Label1->text();
                QVERIFY2(shown.startsWith(typed) && line.startsWith(shown), qPrintable(shown));
                // Strictly shorter through tick 29, so that something is left for the tick that
                // also ends the line.
                QVERIFY(shown.size() < line.size());
                typed = shown;
            }
            Ticks(sea, 1);
            QCOMPARE(sea->Label1->text(), line + QStringLiteral("\n"));
        }));
        QCoreApplication::removeTranslator(&language);
    }

    // Draws 0, 1 and 2 tear 10, 20 and 40 off the sails; 3, 4 and 5 take the same from the hull.
    // Nothing falls below 12: sails at 30 hit by 40 would be -10 and become 12, a hull at 45 would
    // be 5 and becomes 12 too. A unique ship with sails at 0 ignores a sail storm and is not
    // lifted to the floor by it.
    void storms_data() {
        QTest::addColumn<int>("ship");
        QTest::addColumn<int>("draw");
        QTest::addColumn<int>("sailsBefore");
        QTest::addColumn<int>("hullBefore");
        QTest::addColumn<int>("sailsAfter");
        QTest::addColumn<int>("hullAfter");
        QTest::addColumn<QString>("sailsShown");
        QTest::addColumn<QString>("hullShown");
        // Fields left alone keep what they showed before ("-").
        QTest::newRow("sails torn 10") << 3 << 0 << 100 << 100 << 90 << 100 << "90%"
                                       << "-";
        QTest::newRow("sails torn 20") << 3 << 1 << 100 << 100 << 80 << 100 << "80%"
                                       << "-";
        QTest::newRow("sails torn 40") << 9 << 2 << 100 << 100 << 60 << 100 << "60%"
                                       << "-";
        QTest::newRow("hull holed 10") << 3 << 3 << 100 << 100 << 100 << 90 << "-"
                                       << "90%";
        QTest::newRow("hull holed 20") << 1 << 4 << 100 << 100 << 100 << 80 << "-"
                                       << "80%";
        QTest::newRow("hull holed 40") << 5 << 5 << 100 << 100 << 100 << 60 << "-"
                                       << "60%";
        QTest::newRow("sails held at 12") << 2 << 2 << 30 << 100 << 12 << 100 << "12%"
                                          << "-";
        QTest::newRow("hull held at 12") << 2 << 5 << 100 << 45 << 100 << 12 << "-"
                                         << "12%";
        QTest::newRow("unique ship, no sails to tear 0") << 10 << 0 << 0 << 100 << 0 << 100 << "-"
                                                         << "-";
        QTest::newRow("unique ship, no sails to tear 2") << 17 << 2 << 0 << 100 << 0 << 100 << "-"
                                                         << "-";
        // The floor holds both values, so the unused sails of a unique ship come to 12.
        QTest::newRow("unique ship holed") << 12 << 4 << 0 << 100 << 12 << 80 << "-"
                                           << "80%";
    }
    void storms() {
        QFETCH(int, ship);
        QFETCH(int, draw);
        QFETCH(int, sailsBefore);
        QFETCH(int, hullBefore);
        QFETCH(int, sailsAfter);
        QFETCH(int, hullAfter);
        QFETCH(QString, sailsShown);
        QFETCH(QString, hullShown);
        Board(ship, sailsBefore, hullBefore);
        Form1->Label25->setText(QStringLiteral("-"));
        Form1->Label26->setText(QStringLiteral("-"));
        QVERIFY(AtSea([&](TForm19 *sea) {
            sea->Button2->click();
            Ticks(sea, 1, {draw});
            QCOMPARE(Game.Sails, sailsAfter);
            QCOMPARE(Game.Hull, hullAfter);
            // Only the label of the part that was hit is rewritten. In the row of the holed unique
            // ship Game.Sails moves from 0 to 12, and this label still keeps its dash.
            QCOMPARE(Form1->Label25->text(), sailsShown);
            QCOMPARE(Form1->Label26->text(), hullShown);
            // A storm shows no box and stops nothing.
            QVERIFY(TimerEnabled(sea->Timer1));
            // The remaining 29 ticks bring the ship in, so that the window can be closed when the
            // block ends.
            Ticks(sea, VoyageTicks - 1);
        }));
        QVERIFY(harness().messages.isEmpty());
    }

    // Draw 6 sends weak pirates, 7 medium and 8 strong. A ship wins by type or by crew: type 5, 7
    // or 10 beats them even with no sailors, while the type just below needs 15, 250 or 500. The
    // rows stand on both sides of each crew limit; type 6, for instance, loses with 249 sailors
    // and wins 3500 with 250.
    void pirates_data() {
        QTest::addColumn<int>("draw");
        QTest::addColumn<int>("ship");
        QTest::addColumn<int>("crew");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("prize");
        QTest::newRow("weak beat a small crew") << 6 << 4 << 14 << weakLost << 0;
        QTest::newRow("weak sorry for it, 15 sailors") << 6 << 4 << 15 << weakWon << 456;
        QTest::newRow("weak sorry for it, a brig") << 6 << 5 << 0 << weakWon << 456;
        QTest::newRow("medium beat a caravel") << 7 << 6 << 249 << mediumLost << 0;
        QTest::newRow("medium torn, 250 sailors") << 7 << 6 << 250 << mediumWon << 3500;
        QTest::newRow("medium torn, a galleon") << 7 << 7 << 0 << mediumWon << 3500;
        QTest::newRow("strong beat a frigate") << 8 << 9 << 499 << strongLost << 0;
        QTest::newRow("strong beaten, 500 sailors") << 8 << 9 << 500 << strongWon << 8000;
        QTest::newRow("strong beaten, a unique ship") << 8 << 10 << 0 << strongWon << 8000;
    }
    void pirates() {
        QFETCH(int, draw);
        QFETCH(int, ship);
        QFETCH(int, crew);
        QFETCH(QString, message);
        QFETCH(int, prize);
        const bool won = prize > 0;
        const bool unique = ship >= 10;
        Board(ship, unique ? 0 : 30, 55);
        Game.Money = 1000;
        Form1->Label25->setText(QStringLiteral("-"));
        Form1->Label21->setText(QStringLiteral("1000 пиастров"));
        Form1->Label28->setText(QStringLiteral("1000 пиастров"));
        // Filled in while the message box is open and checked after it has closed. Both start
        // false, so a box that never appears cannot pass for one that held the voyage.
        bool voyageHeld = false;
        bool dayClockRunning = false;
        QVERIFY(AtSea([&](TForm19 *sea) {
            harness().onMessage = [&](const QString &) {
                // The voyage clock has to stand still under the box, or further ticks could open a
                // second one; the day clock keeps running.
                voyageHeld = !TimerEnabled(sea->Timer1) && !sea->Timer1->isActive();
                dayClockRunning = Form1->Timer1->isActive();
            };
            sea->Button3->click();
            // Set only now: the main window lights Button7 from thirty sailors on, so a crew of 0
            // or 14 could not have opened the sea window. The fight goes by the crew at the moment
            // of the attack.
            Game.Crew = crew;
            Ticks(sea, 1, {draw});
            QCOMPARE(harness().messages, QStringList{message});
            QVERIFY(voyageHeld);
            QVERIFY(dayClockRunning);
            // The voyage sails on after the box.
            QVERIFY(TimerEnabled(sea->Timer1));
            QCOMPARE(Game.Money, 1000 + prize);
            if (won) {
                QCOMPARE(Game.Sails, unique ? 0 : 30);
                QCOMPARE(Game.Hull, 55);
            } else {
                // A lost fight leaves both values at 12, here from 30 and 55, the same floor at
                // which a storm stops.
                QCOMPARE(Game.Sails, 12);
                QCOMPARE(Game.Hull, 12);
                QCOMPARE(Form1->Label26->text(), QStringLiteral("12%"));
            }
            QCOMPARE(Form1->Label25->text(), won ? QStringLiteral("-") : QStringLiteral("12%"));
            Ticks(sea, VoyageTicks - 1);
        }));
        // The prize shows at the panel's next refresh, not at once.
        QCOMPARE(Form1->Label21->text(), QStringLiteral("1000 пиастров"));
        QCOMPARE(Form1->Label28->text(), QStringLiteral("1000 пиастров"));
    }

    // Two clocks meet here: the day clock fires while the voyage clock waits behind the pirate
    // message. The money shows the order: the day takes 90 for 30 sailors, 1000 to 910, and the
    // prize is added once the box is closed, 910 to 1366.
    void dayClockRunsInsideAPirateMessage() {
        Board(4, 100, 100, 30);
        Game.Money = 1000;
        Game.Salary = 0;
        QVERIFY(Form1->Timer1->isActive());
        QVERIFY(AtSea([&](TForm19 *sea) {
            sea->Button5->click();
            Ticks(sea, 3);
            QVERIFY(Form1->Timer1->isActive());
            // A day passes while the captain reads of the weak pirates.
            harness().onMessage = [&](const QString &) {
                harness().scriptRandom({0});
                Form1->Timer1Timer();
                QVERIFY(!sea->Timer1->isActive());
                QVERIFY(Form1->Timer1->isActive());
            };
            Ticks(sea, 1, {6});
            // Cleared because the handler would run another day at the next box, and it refers to
            // sea, which ends with this block.
            harness().onMessage = nullptr;
            QCOMPARE(Form1->Label15->text() + Form1->Label16->text() + Form1->Label17->text(),
                     QStringLiteral("2/01/1645"));
            // Wages of 30 sailors, then the prize on top.
            QCOMPARE(Game.Money, 1000 - 90 + 456);
            // The day tick refreshed the panel before the prize was paid, so it says 910 although
            // the game already holds 1366.
            QCOMPARE(Form1->Label21->text(), QStringLiteral("910 пиастров"));
            QCOMPARE(Game.Mood, 14);
            // The interrupted tick counts once: three before it and this one make four, which
            // leaves 26 to landfall.
            QCOMPARE(sea->VoyageStep, 4);
            QVERIFY(TimerEnabled(sea->Timer1));
            QVERIFY(HourglassShown());
            Ticks(sea, VoyageTicks - 4);
            QCOMPARE(sea->Label1->text(), fullLine + QStringLiteral("\n"));
        }));
        QCOMPARE(harness().messages, QStringList{weakWon});
    }

    // The button column counts from 1 and CargoIslandIndex from 0, so button 4 is island 3, the
    // contracted one. In the declined row the ship reaches that same island with a reward still
    // set in Game, and only CargoTaken being false keeps it from being paid.
    void delivery_data() {
        QTest::addColumn<bool>("taken");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("paid");
        QTest::newRow("to the contracted island") << true << 4 << true;
        QTest::newRow("to another island") << true << 6 << false;
        QTest::newRow("offer declined") << false << 4 << false;
    }
    void delivery() {
        QFETCH(bool, taken);
        QFETCH(int, button);
        QFETCH(bool, paid);
        Board(3, 100, 100);
        Game.Money = 200;
        Game.Rating = 7;
        Game.CargoTaken = taken;
        Game.CargoIsland = QStringLiteral("о. Акулий Клык");
        Game.CargoIslandIndex = 3;
        Game.CargoReward = 3000;
        Form1->Label21->setText(QStringLiteral("-"));
        Form1->Label28->setText(QStringLiteral("-"));
        const QString contractLine =
            taken ? QStringLiteral("Привезти груз на о. Акулий Клык\n") : QString();
        QVERIFY(AtSea([&](TForm19 *sea) {
            Voyage(sea, IslandButtons(sea)[button - 1]);
            QCOMPARE(sea->Label1->text(),
                     contractLine + fullLine + QStringLiteral("\n") + (paid ? delivered : ""));
        }));
        QCOMPARE(Game.Money, paid ? 3200 : 200);
        QCOMPARE(Game.Rating, paid ? 9 : 7);
        // Cleared in all three rows: landfall at the wrong island ends the contract just as a
        // delivery does.
        QCOMPARE(Game.CargoTaken, false);
        if (paid) {
            QCOMPARE(Form1->Label21->text(), QStringLiteral("3200 пиастров"));
            QCOMPARE(Form1->Label28->text(), QStringLiteral("3200 пиастров"));
            QCOMPARE(Form1->Label22->text(), QStringLiteral("9"));
        } else {
            QCOMPARE(Form1->Label21->text(), QStringLiteral("-"));
            QCOMPARE(Form1->Label28->text(), QStringLiteral("-"));
            // Game.Rating was set to 7 without touching the panel, and a landfall without pay does
            // not refresh it, so the 0 stays.
            QCOMPARE(Form1->Label22->text(), QStringLiteral("0"));
        }
    }

    // The second landfall matches the contracted index 0, so a CargoTaken left standing after the
    // first one would show up as 3000 in Game.Money.
    void contractEndsAtTheFirstLandfall() {
        // Missed the island once: going there next pays nothing, the cargo is gone.
        Board(3, 100, 100);
        Game.CargoTaken = true;
        Game.CargoIsland = QStringLiteral("о. Ямайка");
        Game.CargoIslandIndex = 0;
        Game.CargoReward = 3000;
        QVERIFY(AtSea([](TForm19 *sea) {
            Voyage(sea, sea->Button8);
            QVERIFY(!Game.CargoTaken);
            Voyage(sea, sea->Button1);
        }));
        QCOMPARE(Game.Money, 0);
        QCOMPARE(Game.Rating, 0);
    }

    // The single draw brings a ship to one side of its limit: a hull of 60 less 20 is 40 and
    // passes, 59 less 20 is 39 and fails. A hull of 50 hit by 40 stops at 12, still under the
    // limit. The unique rows end with sails at 12 through the floor, which does not matter as only
    // their hull counts.
    void shipTestedAgainAfterEachArrival_data() {
        QTest::addColumn<int>("ship");
        QTest::addColumn<int>("sails");
        QTest::addColumn<int>("hull");
        QTest::addColumn<int>("draw");
        QTest::addColumn<bool>("fit");
        QTest::newRow("hull holed to 40") << 3 << 100 << 60 << 4 << true;
        QTest::newRow("hull holed to 39") << 3 << 100 << 59 << 4 << false;
        QTest::newRow("sails torn to 25") << 3 << 45 << 100 << 1 << true;
        QTest::newRow("sails torn to 24") << 3 << 44 << 100 << 1 << false;
        QTest::newRow("unique holed to 70") << 11 << 0 << 90 << 4 << true;
        QTest::newRow("unique holed to 69") << 11 << 0 << 89 << 4 << false;
        QTest::newRow("battered to the floor") << 8 << 100 << 50 << 5 << false;
    }
    void shipTestedAgainAfterEachArrival() {
        QFETCH(int, ship);
        QFETCH(int, sails);
        QFETCH(int, hull);
        QFETCH(int, draw);
        QFETCH(bool, fit);
        Board(ship, sails, hull);
        QVERIFY(AtSea([&](TForm19 *sea) {
            Voyage(sea, sea->Button7, {draw});
            QCOMPARE(sea->Label1->text(),
                     fullLine + QStringLiteral("\n") + (fit ? QString() : refusal));
            QCOMPARE(ButtonStates(sea),
                     fit ? QStringLiteral("111111111") : QStringLiteral("000000001"));
            QVERIFY(!TimerEnabled(sea->Timer1));
            QVERIFY(NoHourglass());
            // A refused ship cannot be sent out again from the open window.
            sea->Button1->click();
            // Clicking a darkened button does nothing, so the clock tells whether a voyage began.
            // If one did, it is sailed out before the window has to close.
            QCOMPARE(TimerEnabled(sea->Timer1), fit);
            if (fit)
                Ticks(sea, VoyageTicks);
        }));
        // Still refused after reopening, until the shipyard mends her.
        if (!fit)
            QVERIFY(AtSea([](TForm19 *sea) { QCOMPARE(sea->Label1->text(), refusal); }));
    }

    // Three ways out are tried at step 10: the darkened Button9, the Escape key and close(). None
    // of them may hide the window or move the step.
    void noWayOutMidVoyage() {
        Board(5, 100, 100);
        QVERIFY(AtSea([](TForm19 *sea) {
            sea->Button4->click();
            Ticks(sea, 10);
            sea->Button9->click();
            QTest::keyClick(sea, Qt::Key_Escape);
            sea->close();
            QVERIFY(sea->isVisible());
            QCOMPARE(sea->VoyageStep, 10);
            Ticks(sea, VoyageTicks - 10);
        }));
    }

    // Close() does shut the window mid-voyage, where the close() of the test above is turned away.
    // Button4 is the contracted island 3, so a landfall counted by mistake would show as 3000 in
    // Game.Money and a cleared CargoTaken.
    void closingMidVoyageEndsIt() {
        // Only the end of the program shuts the window under a sailing ship; then nothing of
        // the voyage may linger: no hourglass, no clock, no landfall.
        Board(5, 100, 100);
        Game.CargoTaken = true;
        Game.CargoIslandIndex = 3;
        Game.CargoReward = 3000;
        QVERIFY(expectModal<TForm19>([] { Form1->Button7->click(); },
                                     [](TForm19 *sea) {
                                         sea->Button4->click();
                                         Ticks(sea, 12);
                                         QVERIFY(HourglassShown());
                                         sea->Close();
                                     }));
        QVERIFY(NoHourglass());
        // Read through Form19 after the window has closed: the form object lives on and is opened
        // again below, so a clock or step left over would carry into the next voyage.
        QVERIFY(!TimerEnabled(Form19->Timer1));
        QCOMPARE(Form19->VoyageStep, 0);
        QVERIFY(Game.CargoTaken);
        QCOMPARE(Game.Money, 0);
        QVERIFY(AtSea([](TForm19 *sea) {
            QCOMPARE(ButtonStates(sea), QStringLiteral("111111111"));
            QCOMPARE(sea->Label1->text(), QStringLiteral("Привезти груз на \n"));
        }));
    }

    // The tick is still inside its message box when the window goes, and afterwards it must not
    // switch the clock on again as it does in pirates(). Clock, step and cursor are therefore
    // looked at once the tick has returned.
    void closingDuringAPirateMessage() {
        // The window shut while the box was open: the voyage must not sail on unseen.
        Board(4, 100, 100);
        QVERIFY(expectModal<TForm19>([] { Form1->Button7->click(); },
                                     [](TForm19 *sea) {
                                         sea->Button2->click();
                                         harness().onMessage = [sea](const QString &) {
                                             sea->Close();
                                         };
                                         Ticks(sea, 1, {6});
                                         harness().onMessage = nullptr;
                                     }));
        QCOMPARE(harness().messages, QStringList{weakWon});
        QVERIFY(!TimerEnabled(Form19->Timer1));
        QVERIFY(!Form19->Timer1->isActive());
        QCOMPARE(Form19->VoyageStep, 0);
        QVERIFY(NoHourglass());
    }

    // Thirty sailors are the least the main window lets go to sea. The ship is equally fit in both
    // cases, so only the crew makes the difference. The empty lambda just opens and leaves the
    // window.
    void openedFromTheMainWindowOnlyWithShipAndCrew() {
        Board(3, 100, 100, 29);
        QVERIFY(!Form1->Button7->isEnabled());
        Board(3, 100, 100, 30);
        QVERIFY(Form1->Button7->isEnabled());
        QVERIFY(AtSea([](TForm19 *) {}));
    }
};

TRITONIA_TEST(SeaVoyageTest);
#include "sea_voyage_test.moc"
