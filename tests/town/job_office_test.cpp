// The job office: the ladder's requirements, each job taken once a run, and what a job changes.
#include "app/main_window.h"
#include "core/game_state.h"
#include "tests/support/game_test.h"
#include "tests/support/harness.h"
#include "tests/support/registry.h"
#include "town/job_office.h"

namespace {
// Opens the job office from the main window and presses a job's button (1..5) or
// "Вернуться" (6). True when the office opened and the button closed it.
bool ClickJob(int button) {
    // True says only that the office opened and closed. A refused job closes it too, so the
    // callers look at the messages and at Game to see whether the job was given.
    return expectModal<TForm2>(
        [] { Form1->Button1->click(); },
        [button](TForm2 *office) {
            // The button's number is also the job's number, the later JobId. The name must exist
            // in the window: findChild returns null for an unknown one, and click() would then be
            // called on null.
            office->findChild<QPushButton *>(QStringLiteral("Button%1").arg(button))->click();
        });
}
} // namespace

// The ladder as the rows below test it: job n needs item level n - 1, and a rating of at least 0,
// 4, 7, 16 or 24. It raises the rating by 2, 3, 5, 10 or 15, the mood by 2 whatever the job, and
// pays 5, 10, 25, 40 or 100.
class JobOfficeTest : public GameTest {
    Q_OBJECT

public:
    JobOfficeTest() : GameTest(Start::NewGame) {}

private slots:
    void windowAsDesigned() {
        QCOMPARE(Form2->Label1->text(), QStringLiteral("Найди подходящую работу"));
        const QStringList captions = {"Грузчик / 5 пиастров",   "Рыбак / 10 пиастров",
                                      "Вышибала / 25 пиастров", "Посыльный / 40 пиастров",
                                      "Купец / 100 пиастров",   "Вернуться"};
        // Matched with the captions by position, so both lists must keep the same order.
        QList<QPushButton *> buttons = {Form2->Button1, Form2->Button2, Form2->Button3,
                                        Form2->Button4, Form2->Button5, Form2->Button6};
        for (int i = 0; i < buttons.size(); ++i) {
            QCOMPARE(buttons[i]->text(), captions[i]);
            QCOMPARE(buttons[i]->cursor().shape(), Qt::PointingHandCursor);
        }
        // Escape does not close it: only its own buttons do.
        QTest::ignoreMessage(QtWarningMsg, "expectModal: the window was left open");
        // A false result is the pass here: the office stayed open after Escape and expectModal
        // gave the warning announced above.
        QVERIFY(
            !expectModal<TForm2>([] { Form1->Button1->click(); },
                                 [](TForm2 *office) { QTest::keyClick(office, Qt::Key_Escape); }));
    }

    // Item level 4 and rating 100 qualify for each of the five jobs, so a job given by mistake
    // would show in the rating and in the mood, which stays at the new game's 15.
    void returnChangesNothing() {
        Game.ItemLevel = 4;
        Game.Rating = 100;
        QVERIFY(ClickJob(6));
        QCOMPARE(Game.JobId, 0);
        QCOMPARE(Game.StatusId, 0);
        QCOMPARE(Game.Rating, 100);
        QCOMPARE(Game.Mood, 15);
        QVERIFY(harness().messages.isEmpty());
        QCOMPARE(Form1->Label20->text(), QStringLiteral("Безработный"));
    }

    // Apart from the last row, the item level and rating are the smallest that pass, and
    // requirementsNotMet_data has the values just below them.
    void takingAJob_data() {
        QTest::addColumn<int>("job");
        QTest::addColumn<int>("itemLevel");
        QTest::addColumn<int>("rating");
        QTest::addColumn<int>("salary");
        QTest::addColumn<int>("newRating");
        QTest::addColumn<QString>("jobWord");
        QTest::addColumn<QString>("statusWord");
        QTest::addColumn<QString>("message");
        QTest::newRow("porter, no requirements")
            << 1 << 0 << 0 << 5 << 2 << "Грузчик"
            << "Трудяга"
            << "          Поздравляем! Теперь вы грузчик!\nБудете помогать капитанам "
               "разгружать судна!";
        // Rating 4 is just enough and grows by 3 to 7, which is the bouncer's limit in the next
        // row.
        QTest::newRow("fisherman at the limits")
            << 2 << 1 << 4 << 10 << 7 << "Рыбак"
            << "Трудяга"
            << "Вы решили заняться рыбным промыслом!\n             Я одобряю ваш выбор!";
        QTest::newRow("bouncer at the limits") << 3 << 2 << 7 << 25 << 12 << "Вышибала"
                                               << "Мачо"
                                               << "Вы устроились работать в Бордель вышибалой!";
        QTest::newRow("messenger at the limits")
            << 4 << 3 << 16 << 40 << 26 << "Посыльный"
            << "Быстрый"
            << "Передавать указы мэра подчинённым - это не корову доить!";
        QTest::newRow("merchant at the limits")
            << 5 << 4 << 24 << 100 << 39 << "Купец"
            << "Бизнес-мэн"
            << "Вы стали купцом и теперь нанимаете судна для перевозки товаров";
        // The rise is a fixed 15, not a share of the rating: 1000 becomes 1015, just as 24 becomes
        // 39.
        QTest::newRow("merchant with more than enough")
            << 5 << 4 << 1000 << 100 << 1015 << "Купец"
            << "Бизнес-мэн"
            << "Вы стали купцом и теперь нанимаете судна для перевозки товаров";
    }
    void takingAJob() {
        QFETCH(int, job);
        QFETCH(int, itemLevel);
        QFETCH(int, rating);
        QFETCH(int, salary);
        QFETCH(int, newRating);
        QFETCH(QString, jobWord);
        QFETCH(QString, statusWord);
        QFETCH(QString, message);
        Game.ItemLevel = itemLevel;
        Game.Rating = rating;
        QVERIFY(ClickJob(job));
        // The whole list is compared, so a second message, such as one about the mood, would fail
        // the row as well.
        QCOMPARE(harness().messages, QStringList{message});
        QCOMPARE(Game.JobId, job);
        QCOMPARE(Game.StatusId, job);
        QCOMPARE(Game.Salary, salary);
        QCOMPARE(Game.Rating, newRating);
        // 15 at the start of the game and 2 more for the new job.
        QCOMPARE(Game.Mood, 17);
        // The item is a condition, not a price: it is not used up by taking the job.
        QCOMPARE(Game.ItemLevel, itemLevel);
        QCOMPARE(Form1->Label20->text(), jobWord);
        QCOMPARE(Form1->Label19->text(), statusWord);
        QCOMPARE(Form1->Label22->text(), QString::number(newRating));
        QCOMPARE(Form1->Label23->text(), QStringLiteral("Хорошое"));
        // JobTaken counts from 0, so job k has its flag at k - 1. Only the job just taken may be
        // marked.
        for (int k = 1; k <= 5; ++k)
            QCOMPARE(Game.JobTaken[k - 1], k == job);
    }

    // Apart from the first row, which lacks both, each row fails one requirement and meets the
    // other. That shows that both are needed: a rating of 50 does not replace the rod, nor does
    // item level 4 make up for a rating of -1.
    void requirementsNotMet_data() {
        QTest::addColumn<int>("job");
        QTest::addColumn<int>("itemLevel");
        QTest::addColumn<int>("rating");
        QTest::newRow("new player wants to fish") << 2 << 0 << 0;
        QTest::newRow("fisherman one rating short") << 2 << 1 << 3;
        QTest::newRow("fisherman without the rod") << 2 << 0 << 50;
        QTest::newRow("bouncer one rating short") << 3 << 2 << 6;
        QTest::newRow("bouncer with only the rod") << 3 << 1 << 7;
        QTest::newRow("messenger one rating short") << 4 << 3 << 15;
        QTest::newRow("messenger without clothes") << 4 << 2 << 16;
        QTest::newRow("merchant one rating short") << 5 << 4 << 23;
        QTest::newRow("merchant without textbooks") << 5 << 3 << 24;
        QTest::newRow("negative rating") << 2 << 4 << -1;
    }
    void requirementsNotMet() {
        QFETCH(int, job);
        QFETCH(int, itemLevel);
        QFETCH(int, rating);
        Game.ItemLevel = itemLevel;
        Game.Rating = rating;
        // The office closes on a refusal too, hence the true result.
        QVERIFY(ClickJob(job));
        QCOMPARE(harness().messages, QStringList{"Вы не подходите по требованиям!"});
        QCOMPARE(Game.JobId, 0);
        QCOMPARE(Game.StatusId, 0);
        QCOMPARE(Game.Salary, 0);
        QCOMPARE(Game.Rating, rating);
        QCOMPARE(Game.Mood, 15);
        // A refusal must not use up the job: with the flag set, a player who qualifies later would
        // be turned away in silence.
        QVERIFY(!Game.JobTaken[job - 1]);
        QCOMPARE(Form1->Label20->text(), QStringLiteral("Безработный"));
        QCOMPARE(Form1->Label19->text(), QStringLiteral("Попрошайка"));
    }

    // The rating goes from 4 to 7 with fishing and to 9 with the porter's job, the mood from 15 to
    // 17 to 19. These sums must still stand after the repeated clicks.
    void aJobIsTakenOnceARun() {
        Game.ItemLevel = 1;
        Game.Rating = 4;
        QVERIFY(ClickJob(2));
        QVERIFY(ClickJob(1));
        QCOMPARE(Game.JobId, 1);
        // Drops the two congratulations, so that an empty list below speaks for the repeated
        // clicks alone.
        harness().messages.clear();

        // Qualified for fishing again, but that was done once already: silence, no change.
        QVERIFY(ClickJob(2));
        QVERIFY(harness().messages.isEmpty());
        QCOMPARE(Game.JobId, 1);
        QCOMPARE(Game.StatusId, 1);
        // Still the porter's pay; fishing would have brought back 10.
        QCOMPARE(Game.Salary, 5);
        QCOMPARE(Game.Rating, 9);
        QCOMPARE(Game.Mood, 19);
        QCOMPARE(Form1->Label20->text(), QStringLiteral("Грузчик"));

        // The porter's job too, while holding it.
        QVERIFY(ClickJob(1));
        QVERIFY(harness().messages.isEmpty());
        QCOMPARE(Game.Rating, 9);
    }

    // Tells the order of the two checks apart: with the flag looked at first, the second click
    // would be silent, as in aJobIsTakenOnceARun.
    void requirementsAreTestedBeforeTheFlag() {
        Game.ItemLevel = 2;
        Game.Rating = 7;
        QVERIFY(ClickJob(3));
        QCOMPARE(Game.Rating, 12);
        harness().messages.clear();
        // A later purchase lowered the item level: the old job now refuses out loud.
        Game.ItemLevel = 1;
        // The rating of 12 is still enough for the bouncer's 7; only the item level, 1 instead of
        // 2, causes the refusal.
        QVERIFY(ClickJob(3));
        QCOMPARE(harness().messages, QStringList{"Вы не подходите по требованиям!"});
    }

    // A new job replaces status and pay even when they are lower, while the rating still adds up:
    // 30 + 15 as a merchant, then + 2 as a porter, makes 47.
    void porterTakenLateLowersStatusAndSalary() {
        Game.ItemLevel = 4;
        Game.Rating = 30;
        QVERIFY(ClickJob(5));
        QCOMPARE(Game.Salary, 100);
        QVERIFY(ClickJob(1));
        QCOMPARE(Game.JobId, 1);
        QCOMPARE(Game.StatusId, 1);
        QCOMPARE(Game.Salary, 5);
        QCOMPARE(Game.Rating, 47);
        QCOMPARE(Form1->Label19->text(), QStringLiteral("Трудяга"));
        QCOMPARE(Form1->Label20->text(), QStringLiteral("Грузчик"));
    }

    // The rise of 2 is cut off at 30, so 29 and 30 both end there, while 27 reaches 29 uncut.
    void moodIsEvaluatedAfterTheRise_data() {
        QTest::addColumn<int>("mood");
        QTest::addColumn<int>("after");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QStringList>("messages");
        const QString porter = QStringLiteral("          Поздравляем! Теперь вы грузчик!\nБудете "
                                              "помогать капитанам разгружать судна!");
        // Above 30 the word of the last evaluation stays until the next one.
        QTest::newRow("29 held at 30") << 29 << 30 << "Нормалёк" << QStringList{porter};
        QTest::newRow("30 held at 30") << 30 << 30 << "Нормалёк" << QStringList{porter};
        QTest::newRow("27 to super") << 27 << 29 << "Супер!!" << QStringList{porter};
        // The warning speaks of 4 days, the mood after the rise and not the 2 before it. It also
        // comes before the porter's message, so the mood is evaluated first.
        QTest::newRow("2 to the warning")
            << 2 << 4 << "Ужасное"
            << QStringList{"Вы совсем упали духом. Врач сказал, что вам осталось жить 4 дня...",
                           porter};
    }
    void moodIsEvaluatedAfterTheRise() {
        QFETCH(int, mood);
        QFETCH(int, after);
        QFETCH(QString, word);
        QFETCH(QStringList, messages);
        Game.Mood = mood;
        // The porter's job has no requirements, so the mood is the only value to prepare.
        QVERIFY(ClickJob(1));
        QCOMPARE(Game.Mood, after);
        QCOMPARE(Form1->Label23->text(), word);
        QCOMPARE(harness().messages, messages);
    }

    // The merchant's 15 would go 12 past the largest qint32, and signed overflow is undefined in
    // C++. The rating has to stop at the maximum instead.
    void ratingHeldAtTheLimit() {
        Game.ItemLevel = 4;
        Game.Rating = std::numeric_limits<qint32>::max() - 3;
        QVERIFY(ClickJob(5));
        QCOMPARE(Game.Rating, std::numeric_limits<qint32>::max());
    }
};

TRITONIA_TEST(JobOfficeTest);
#include "job_office_test.moc"
