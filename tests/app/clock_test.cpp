// The day clock: calendar, street events, wages, mood, interest, death and the speeds.
#include "app/main_window.h"
#include "core/game_state.h"
#include "core/timers.h"
#include "desktop/looks.h"
#include "desktop/platform.h"
#include "tests/support/game_test.h"
#include "tests/support/harness.h"
#include "tests/support/registry.h"

#include <QElapsedTimer>
#include <QMessageBox>

// Runs the day clock as a plain function: the day tests set fields of Game, call
// Form1->Timer1Timer() once for each day that is to pass, then read Game and the labels of the
// main window. The harness stands between the game and the player: it supplies scripted random
// draws and records messages and endings, and its onMessage hook runs code while a message counts
// as open, which is how days are nested inside one another. The later tests turn to the timer
// helpers themselves, and the last one lets the real clock and real message boxes run together.
class ClockTest : public GameTest {
    Q_OBJECT

public:
    // Expected values count from a fresh game: -30 after one day's wages needs a purse that starts
    // at 0, and a day label of 3 after two ticks needs a start on day 1.
    ClockTest() : GameTest(Start::NewGame) {}

private slots:
    // Each month has 30 days here, August included, so day 30 rolls over to day 1. The expected
    // text pads the month to two digits but not the day.
    void calendarRollsOver_data() {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("shown");
        QTest::newRow("next day") << 1 << 1 << 1645 << "2/01/1645";
        QTest::newRow("end of month") << 30 << 9 << 1645 << "1/10/1645";
        QTest::newRow("november") << 12 << 11 << 1645 << "13/11/1645";
        QTest::newRow("end of year") << 30 << 12 << 1645 << "1/01/1646";
        QTest::newRow("end of august") << 30 << 8 << 1700 << "1/09/1700";
    }
    void calendarRollsOver() {
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(int, year);
        QFETCH(QString, shown);
        Game.Day = day;
        Game.Month = month;
        Game.Year = year;
        Form1->Timer1Timer();
        // Label15 holds the bare day number; the slashes come with the texts of the other two
        // labels, so the three joined read as the whole date.
        QCOMPARE(Form1->Label15->text() + Form1->Label16->text() + Form1->Label17->text(), shown);
    }

    void wagesAndSalaryEveryDay() {
        Game.Salary = 0;
        Game.Crew = 10;
        Form1->Timer1Timer();
        // A sailor costs 3 piastres a day: 10 sailors take 30 from an empty purse. Money may go
        // below zero, as wages are taken whether or not they can be paid.
        QCOMPARE(Game.Money, -30);
        QCOMPARE(Form1->Label21->text(), QStringLiteral("-30 пиастров"));
        QCOMPARE(Form1->Label28->text(), QStringLiteral("-30 пиастров"));
        Game.Salary = 40;
        Form1->Timer1Timer();
        // Salary and wages settle in the same tick: -30 + 40 - 30 = -20.
        QCOMPARE(Game.Money, -20);
    }

    // Wages of 3 x 2000000000 do not fit in 32 bits, so both the product and the subtraction have
    // to stop at the limit instead of wrapping round to a positive sum. The second half checks the
    // upper end, where 1000 is added with only 10 to spare.
    void hugeCrewHoldsMoneyAtTheLimit() {
        Game.Crew = 2000000000;
        Game.Money = -5;
        Form1->Timer1Timer();
        QCOMPARE(Game.Money, std::numeric_limits<qint32>::min());
        Game.Crew = 0;
        Game.Salary = 1000;
        Game.Money = std::numeric_limits<qint32>::max() - 10;
        Form1->Timer1Timer();
        QCOMPARE(Game.Money, std::numeric_limits<qint32>::max());
    }

    // The draw is also the number of the event, 1 to 3. The mood column already includes the day's
    // ordinary loss of one, so the purse leaves 17 before that loss and 16 after it.
    void streetEvents_data() {
        QTest::addColumn<int>("draw");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("money");
        QTest::addColumn<int>("mood");
        QTest::addColumn<int>("rating");
        QTest::newRow("purse")
            << 1 << "Вы на шли на базаре чей-то кошелёк, в нём оказалось 150 пиастров!" << 150 << 16
            << 1;
        QTest::newRow("dog") << 2
                             << "Выйдя на улицу вы вляпались в собачье дерьмо...\nВы потратили на "
                                "чистку ботинков 2 пиастра!"
                             << -2 << 10 << 0;
        QTest::newRow("fall") << 3
                              << "Подскользнулся, упал, очнулся... а 20 пиастров куда-то улетели"
                              << -20 << 9 << 0;
    }
    void streetEvents() {
        QFETCH(int, draw);
        QFETCH(QString, message);
        QFETCH(int, money);
        QFETCH(int, mood);
        QFETCH(int, rating);
        bool clockPausedDuringMessage = false;
        // The hook runs while the message is open, the only moment when the pause can be seen; by
        // the time Timer1Timer returns, the clock must be on again.
        harness().onMessage = [&](const QString &) {
            clockPausedDuringMessage = !Form1->Timer1->isActive();
        };
        harness().scriptRandom({draw});
        Form1->Timer1Timer();
        QCOMPARE(harness().messages, QStringList{message});
        QVERIFY(clockPausedDuringMessage);
        QVERIFY(Form1->Timer1->isActive());
        QCOMPARE(Game.Money, money);
        QCOMPARE(Game.Mood, mood); // the event, then the day's loss of one
        QCOMPARE(Game.Rating, rating);
        QCOMPARE(Form1->Label22->text(), QString::number(rating));
        // Events are numbered from 1 but their flags from 0, hence draw - 1.
        QVERIFY(Game.StreetEventDone[draw - 1]);
        QCOMPARE(harness().randomBounds.last(), 150);

        // The same event again: the whole day passes with nothing but the date.
        Game.Salary = 5;
        // These values would give the rest of the day away if it ran: pay and wages would add 5 -
        // 3 = 2 piastres, the mood would drop by one, and the seventh debt day would turn 100 into
        // 110.
        Game.Crew = 1;
        Game.DebtDays = 6;
        Game.Debt = 100;
        harness().messages.clear();
        harness().scriptRandom({draw});
        Form1->Timer1Timer();
        QVERIFY(harness().messages.isEmpty());
        QCOMPARE(Game.Money, money);
        QCOMPARE(Game.Mood, mood);
        QCOMPARE(Game.DebtDays, 6);
        QCOMPARE(Game.Debt, 100);
        QCOMPARE(Form1->Label15->text(), QStringLiteral("3"));
    }

    void purseAtFullMoodEndsSuper() {
        Game.Mood = 30;
        // The label starts at a lower word because a pass that finds the mood above 30 only cuts
        // it to 30 and leaves the word alone. The old word would stay if the day ended with that
        // pass.
        Form1->Label23->setText(QStringLiteral("Хорошое"));
        harness().scriptRandom({1});
        Form1->Timer1Timer();
        QCOMPARE(Game.Mood, 30);
        QCOMPARE(Form1->Label23->text(), QStringLiteral("Супер!!"));
    }

    // The rows are named after the mood left once the day has taken its point, and they sit on
    // both edges of the bands: up to 6, 7 to 11, 12 to 15, 16 to 21, 22 to 28, and from 29 up. So
    // a mood of 7 becomes 6 and still reads as the lowest word.
    void moodWords_data() {
        QTest::addColumn<int>("moodBefore");
        QTest::addColumn<QString>("word");
        QTest::newRow("1") << 2 << "Ужасное";
        QTest::newRow("6") << 7 << "Ужасное";
        QTest::newRow("7") << 8 << "Плохое";
        QTest::newRow("11") << 12 << "Плохое";
        QTest::newRow("12") << 13 << "Нормалёк";
        QTest::newRow("15") << 16 << "Нормалёк";
        QTest::newRow("16") << 17 << "Хорошое";
        QTest::newRow("21") << 22 << "Хорошое";
        QTest::newRow("22") << 23 << "Отличное";
        QTest::newRow("28") << 29 << "Отличное";
        QTest::newRow("29") << 30 << "Супер!!";
        QTest::newRow("30 from 32") << 32 << "Супер!!";
    }
    void moodWords() {
        QFETCH(int, moodBefore);
        QFETCH(QString, word);
        Game.Mood = moodBefore;
        Form1->Timer1Timer();
        QCOMPARE(Form1->Label23->text(), word);
        QVERIFY(Game.Mood <= 30);
    }

    // Nastroi either cuts the mood or chooses a word, not both in one call: at 45 it sets 30 and
    // keeps the old word, and the next call, finding 30, writes the new one.
    void moodAboveThirtyKeepsTheOldWordUntilNextEvaluation() {
        Form1->Label23->setText(QStringLiteral("Плохое"));
        Game.Mood = 45;
        Form1->Nastroi();
        QCOMPARE(Form1->Label23->text(), QStringLiteral("Плохое"));
        QCOMPARE(Game.Mood, 30);
        Form1->Nastroi();
        QCOMPARE(Form1->Label23->text(), QStringLiteral("Супер!!"));
    }

    void warningAtFourEveryTime() {
        const QString warning =
            QStringLiteral("Вы совсем упали духом. Врач сказал, что вам осталось жить 4 дня...");
        Game.Mood = 5;
        Form1->Timer1Timer();
        QCOMPARE(harness().messages, QStringList{warning});
        QVERIFY(Form1->Timer1->isActive());
        // The warning depends on the value alone, with no memory of having been shown: evaluating
        // a mood of 4 again brings up a second one, even though no day has passed.
        Game.Mood = 4;
        Form1->Nastroi();
        QCOMPARE(harness().messages, QStringList({warning, warning}));
        QCOMPARE(Form1->Label23->text(), QStringLiteral("Ужасное"));
    }

    void deathAtZeroAndBelow_data() {
        QTest::addColumn<int>("mood");
        QTest::addColumn<int>("draw");
        // Draw 0 is no street event, so the day's own loss takes 1 to 0. In the next row the fall
        // costs mood as well, so 3 goes to zero or below in a single day without stopping at the
        // warning value of 4.
        QTest::newRow("one to zero") << 1 << 0;
        QTest::newRow("fall from three") << 3 << 3;
    }
    void deathAtZeroAndBelow() {
        QFETCH(int, mood);
        QFETCH(int, draw);
        Game.Mood = mood;
        harness().scriptRandom({draw});
        Form1->Timer1Timer();
        // Only the last message is compared, since in the second row the street event shows its
        // own message first.
        QCOMPARE(harness().messages.last(),
                 QStringLiteral("Что-то настроения нет, умереть что-ли?!"));
        QCOMPARE(Form1->Label23->text(), QStringLiteral("Умер..."));
        QVERIFY(!Form1->Timer1->isActive());
        QCOMPARE(harness().endings, QList<int>{0});
    }

    void deathInsideAnOpenWarning() {
        // The warning of day one is still open while four more days pass.
        Game.Mood = 5;
        int ticksInside = 0;
        harness().onMessage = [&](const QString &text) {
            // The hook is called again for the death message raised by the nested ticks. The text
            // test and the counter keep the loop from starting a second time.
            if (text.startsWith(QStringLiteral("Вы совсем")) && ticksInside == 0) {
                // The first day has already brought the mood to 4, so these ticks take it through
                // 3, 2 and 1 to 0, and the fourth one is death.
                for (ticksInside = 1; ticksInside <= 4; ++ticksInside)
                    Form1->Timer1Timer();
            }
        };
        Form1->Timer1Timer();
        // After the nested death the first day still has to return from its warning. It must not
        // announce a second ending, overwrite the last word or start the clock again.
        QCOMPARE(harness().endings, QList<int>{0});
        QCOMPARE(
            harness().messages.count(QStringLiteral("Что-то настроения нет, умереть что-ли?!")), 1);
        QCOMPARE(Form1->Label23->text(), QStringLiteral("Умер..."));
        QVERIFY(!Form1->Timer1->isActive());
    }

    void laterTickInsideWarningLeavesItsValues() {
        Game.Mood = 5;
        bool once = false;
        harness().onMessage = [&](const QString &) {
            if (!once) {
                once = true;
                Game.Mood = 20; // a day inside the box changes the mood the first day resumes with
                Form1->Timer1Timer();
            }
        };
        Form1->Timer1Timer();
        // The nested day takes 20 to 19 and picks the word for it. The outer day resumes from a
        // mood of 4, so it would spoil both if it went on with a value kept from before the
        // warning.
        QCOMPARE(Game.Mood, 19);
        QCOMPARE(Form1->Label23->text(), QStringLiteral("Хорошое"));
        QCOMPARE(Form1->Label15->text(), QStringLiteral("3"));
    }

    void weeklyInterest_data() {
        QTest::addColumn<int>("debt");
        QTest::addColumn<int>("deposit");
        QTest::addColumn<int>("debtAfter");
        QTest::addColumn<int>("depositAfter");
        // Debt grows by a tenth and the deposit by a twentieth, with the fraction dropped: 19
        // earns 1.9, counted as 1, and becomes 20, while 39 earns 1.95 and becomes 40.
        QTest::newRow("round numbers") << 100 << 100 << 110 << 105;
        QTest::newRow("cut toward zero") << 19 << 39 << 20 << 40;
        QTest::newRow("too small") << 9 << 19 << 9 << 19;
        // Negative sums are cut toward zero too: -15 gains -1.5, counted as -1, giving -16.
        // Rounding down would give -17, and -48 for the deposit.
        QTest::newRow("negative") << -15 << -45 << -16 << -47;
        QTest::newRow("at the limit") << 2147483647 << 2147483647 << 2147483647 << 2147483647;
    }
    void weeklyInterest() {
        QFETCH(int, debt);
        QFETCH(int, deposit);
        QFETCH(int, debtAfter);
        QFETCH(int, depositAfter);
        Game.Debt = debt;
        Game.Deposit = deposit;
        // Seven days cost seven points of mood, so starting from 30 keeps the run well clear of
        // the warning and of death.
        Game.Mood = 30;
        for (int day = 1; day <= 6; ++day)
            Form1->Timer1Timer();
        // Interest comes in one piece on the seventh day; through the first six, neither sum
        // moves. DebtDays then returns to 0 to begin the next week.
        QCOMPARE(Game.Debt, debt);
        QCOMPARE(Game.Deposit, deposit);
        Form1->Timer1Timer();
        QCOMPARE(Game.Debt, debtAfter);
        QCOMPARE(Game.Deposit, depositAfter);
        QCOMPARE(Game.DebtDays, 0);
        QCOMPARE(Form1->Label29->text(), QString::number(debtAfter) + QStringLiteral(" пиастров"));
        QCOMPARE(Form1->Label30->text(),
                 QString::number(depositAfter) + QStringLiteral(" пиастров"));
    }

    void debtCompoundsWeekByWeek() {
        Game.Debt = 100;
        Game.Mood = 30;
        QList<int> weekly;
        for (int day = 1; day <= 21; ++day) {
            Game.Mood = 30;
            Form1->Timer1Timer();
            if (day % 7 == 0)
                weekly << Game.Debt;
        }
        // Each week's interest is taken on the grown debt and cut to a whole number: 121 gains
        // 12.1, counted as 12, which makes 133. Interest on the first 100 alone would end at 130.
        QCOMPARE(weekly, QList<int>({110, 121, 133}));
    }

    void seaRule_data() {
        QTest::addColumn<int>("ship");
        QTest::addColumn<int>("crew");
        QTest::addColumn<bool>("open");
        // Going to sea takes both a ship type above 0 and at least 30 sailors. The row with type
        // -1 shows that being different from 0 is not enough.
        QTest::newRow("no ship") << 0 << 50 << false;
        QTest::newRow("29 sailors") << 3 << 29 << false;
        QTest::newRow("30 sailors") << 3 << 30 << true;
        QTest::newRow("unique") << 17 << 120 << true;
        QTest::newRow("negative ship") << -1 << 40 << false;
    }
    void seaRule() {
        QFETCH(int, ship);
        QFETCH(int, crew);
        QFETCH(bool, open);
        // The button starts disabled, so an open result can only come from the tick below.
        QVERIFY(!Form1->Button7->isEnabled());
        Game.ShipType = ship;
        Game.Crew = crew;
        Game.Money = 100000;
        Form1->Timer1Timer();
        QCOMPARE(Form1->Button7->isEnabled(), open);
    }

    void speedLabels_data() {
        QTest::addColumn<int>("label");
        QTest::addColumn<int>("interval");
        QTest::newRow("1x") << 31 << 6000;
        QTest::newRow("2x") << 32 << 3000;
        QTest::newRow("4x") << 33 << 1500;
    }
    void speedLabels() {
        QFETCH(int, label);
        QFETCH(int, interval);
        QLabel *labels[] = {Form1->Label31, Form1->Label32, Form1->Label33};
        QTest::mouseClick(labels[2], Qt::LeftButton); // start from 4x
        // The label numbers 31 to 33 map to indices 0 to 2. In the 4x row this clicks the speed
        // already chosen, which must leave the interval, the running clock and the red mark as
        // they are.
        QTest::mouseClick(labels[label - 31], Qt::LeftButton);
        QCOMPARE(Form1->Timer1->interval(), interval);
        QVERIFY(Form1->Timer1->isActive());
        for (int i = 0; i < 3; ++i)
            QCOMPARE(TextColour(labels[i]),
                     i == label - 31 ? Colours::TextRed : Colours::WindowText);
    }

    void timerSemantics() {
        // Due times are read on the monotonic clock the timers run on, so a slow, busy machine
        // may make the test wait but cannot make it fail.
        QElapsedTimer clock;
        clock.start();
        auto due = [&](const QTimer &timer) { return clock.elapsed() + timer.remainingTime(); };
        QTimer timer;
        timer.setTimerType(Qt::PreciseTimer);
        // Setting an interval on a timer that is off must not start it, although it is stored for
        // later.
        SetTimerInterval(&timer, 1000);
        QVERIFY(!timer.isActive());
        SetTimerEnabled(&timer, true);
        // Read after the timer was enabled, so the first tick can be due no later than this plus
        // the interval. The extra 1 in the checks allows for times cut to whole milliseconds.
        const qint64 enabledBy = clock.elapsed();
        QVERIFY(timer.isActive());
        const qint64 firstDue = due(timer);
        QVERIFY(firstDue <= enabledBy + 1000 + 1);
        QTRY_VERIFY(clock.elapsed() >= enabledBy + 5); // a restart now would show
        SetTimerEnabled(&timer, true);                 // already on: the interval runs on
        QVERIFY(due(timer) <= firstDue + 1);
        SetTimerInterval(&timer, 1000); // the same value: nothing changes
        QVERIFY(due(timer) <= firstDue + 1);
        // Read before the change this time, because the check is a lower bound: a full new
        // interval cannot end earlier than this plus 2000.
        const qint64 changedAt = clock.elapsed();
        SetTimerInterval(&timer, 2000); // a new value starts a full interval
        QVERIFY(due(timer) >= changedAt + 2000 - 1);
        SetTimerEnabled(&timer, false);
        QVERIFY(!timer.isActive());
        // A plain QTimer with interval 0 fires on every pass of the event loop. Here 0 means no
        // ticks, so being enabled is tracked apart from isActive().
        SetTimerInterval(&timer, 0);
        SetTimerEnabled(&timer, true);
        QVERIFY(TimerEnabled(&timer));
        QVERIFY(!timer.isActive()); // enabled with interval 0: no ticks
    }

    void tickQueuedFromTheTimerIsDroppedOnceDisabled_data() {
        QTest::addColumn<bool>("disabledBeforeItRuns");
        QTest::addColumn<int>("handled");
        QTest::newRow("disabled while queued") << true << 0;
        QTest::newRow("left running") << false << 1;
    }
    void tickQueuedFromTheTimerIsDroppedOnceDisabled() {
        QFETCH(bool, disabledBeforeItRuns);
        QFETCH(int, handled);
        QTimer timer;
        // The data rows share one test object, so the count left by the row before has to be
        // cleared.
        ticksHandled_ = 0;
        ConnectTimer(&timer, this, &ClockTest::countTick);
        // Runs as the timer fires, after the handler's tick has been queued and before it runs.
        int fired = 0;
        // Connected after ConnectTimer, because Qt calls slots in the order of their connection;
        // the other way round, the timer would be disabled before the tick was queued.
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (++fired == 1 && disabledBeforeItRuns)
                SetTimerEnabled(&timer, false);
        });
        SetTimerInterval(&timer, 1);
        SetTimerEnabled(&timer, true);
        QTRY_VERIFY(fired >= 1);
        SetTimerEnabled(&timer, false);
        QCoreApplication::processEvents();
        // The timer left running may tick several times at 1 ms before it is stopped, so the count
        // is reduced to whether any tick was handled.
        QCOMPARE(ticksHandled_ > 0 ? 1 : 0, handled);
        if (disabledBeforeItRuns)
            QCOMPARE(fired, 1);
    }

    // The real day clock and a real message box: the warning at mood 4 stays open while the
    // clock goes on ticking inside it, and the fourth day after it is death.
    void deathInsideTheOpenWarningOnTheRealClock() {
        const QString warning =
            QStringLiteral("Вы совсем упали духом. Врач сказал, что вам осталось жить 4 дня...");
        const QString death = QStringLiteral("Что-то настроения нет, умереть что-ли?!");
        Hooks().message = nullptr; // the real box, with its own event loop
        Game.Mood = 5;
        QStringList shown;
        QList<QMessageBox *> seen;
        bool warningOpenAtDeath = false;
        QElapsedTimer deadline;
        deadline.start();
        QTimer watcher;
        // An interval of 0 lets the watcher run on every pass of whichever event loop is active,
        // including the loops inside the message boxes, while Timer1Timer is still waiting for
        // them to return.
        watcher.setInterval(0);
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            // The watcher meets the same box many times; remembering the pointers records each
            // text once.
            if (!seen.contains(box)) {
                seen << box;
                shown << box->text();
            }
            if (box->text() == death) {
                warningOpenAtDeath = seen.first()->isVisible() && seen.first()->text() == warning;
                // Closing the death box makes the warning beneath it the active box again. The
                // clock is stopped by then, so the next pass closes the warning through the other
                // branch.
                box->accept();
            } else if (!Form1->Timer1->isActive() || deadline.elapsed() > 20000) {
                box->accept(); // the clock has stopped (or the test gives up): close the warning
            }
        });
        watcher.start();
        SetTimerInterval(Form1->Timer1, 5);
        // The ending may be recorded while the warning is still open, so both conditions are
        // awaited. The watcher gives up at 20 seconds, which leaves time to close the box before
        // this limit of 30.
        QTRY_VERIFY_WITH_TIMEOUT(!harness().endings.isEmpty() && !QApplication::activeModalWidget(),
                                 30000);
        watcher.stop();
        QCOMPARE(shown, QStringList({warning, death}));
        QVERIFY(warningOpenAtDeath);
        QCOMPARE(harness().endings, QList<int>{0});
        // Five days in all, one before the warning and four inside it: the mood goes from 5 to 0
        // and the date from day 1 to day 6.
        QCOMPARE(Game.Mood, 0);
        QCOMPARE(Game.Day, 6); // the day of the warning and four more inside it
        QCOMPARE(Form1->Label23->text(), QStringLiteral("Умер..."));
        QVERIFY(!Form1->Timer1->isActive());
    }

private:
    void countTick() { ++ticksHandled_; }
    int ticksHandled_ = 0;
};

TRITONIA_TEST(ClockTest);
#include "clock_test.moc"
