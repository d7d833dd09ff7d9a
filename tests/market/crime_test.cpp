// The page "На дело": the refresher, what each target asks, and the night's story with its
// outcomes, in a window the player cannot close.
#include "desktop/looks.h"
#include "moneylender/moneylender.h"
#include "tests/market/market_play.h"
#include "tests/support/game_test.h"
#include "tests/support/registry.h"

#include <QAbstractButton>

namespace {
// Finds a target's button by its object name, so target 0 is "Button17" and target 5 is
// "Button22". findChild returns null for a name that does not exist, and callers use the result
// unchecked, so the target must stay within 0 to 5.
QPushButton *TargetButton(TForm11 *market, int target) {
    return market->findChild<QPushButton *>(QStringLiteral("Button%1").arg(17 + target));
}

// Sets just what readiness depends on: the size of the gang and the two weapon ids, where 0 means
// no weapon. A visit count of 1 makes the next visit a later one instead of the first. The weapon
// names are separate fields and stay as they were, so tests that read the weapon labels set them
// on their own.
void Arm(int gang, int cold, int firearm) {
    Game.MarketVisits = 1;
    Game.GangExists = true;
    Game.GangSize = gang;
    Game.ColdWeaponId = cold;
    Game.FirearmId = firearm;
}

// Chooses the target and plays all six ticks of its story; story gets the text after the fifth.
bool RunCrime(TForm11 *market, int target, QString *story = nullptr) {
    // The refresher opens and shuts the target buttons by the size of the gang. Qt ignores click()
    // on a disabled button, so without this tick a page last refreshed for an empty gang would
    // never open the story.
    market->Timer1Timer();
    return expectModal<TForm14>([market, target] { TargetButton(market, target)->click(); },
                                [story](TForm14 *window) {
                                    for (int tick = 1; tick <= 5; ++tick)
                                        window->Timer1Timer();
                                    // Copied before the last tick, because the fifth tick adds the
                                    // outcome and the sixth closes the window.
                                    if (story)
                                        *story = window->Label1->text();
                                    window->Timer1Timer();
                                });
}

// The text after four ticks, with the leading line break the label starts with. The fifth tick
// appends the outcome straight after the last break.
const QString storyOfThree =
    QStringLiteral("\nВы собрались на дело...\nНочью...\nБанда - 3 человек(а)\nИтак...\n");
const QString storyOfSeven =
    QStringLiteral("\nВы собрались на дело...\nНочью...\nБанда - 7 человек(а)\nИтак...\n");
} // namespace

// Plays crimes from the market page to the end of the story window, calling the timer handlers by
// hand instead of waiting for them. A test arms the gang, visits the market, lets the refresher
// run once and clicks a target; the market then holds the readiness, sum and rating of that
// target, and the sixth tick of the story closes it. The money, rating and mood are read from Game
// after the visit. The order of scripted draws matters, as every tick of the story uses one up.
class CrimeTest : public GameTest {
    Q_OBJECT

public:
    CrimeTest() : GameTest(Start::NewGame) {}

protected:
    // The main window's timer is switched off, so its own ticks cannot change the money, mood or
    // labels that the tests compare.
    void prepare() override { SetTimerEnabled(Form1->Timer1, false); }

private slots:
    void pageFollowsTheGangAllTheTime() {
        // Running from the start, whether the market was ever opened or not; the targets
        // are open until its first tick.
        {
            // A second market window that has never been shown or ticked, kept in its own scope so
            // that it is destroyed before the shared Form11 is examined.
            const TForm11 fresh;
            QVERIFY(TimerEnabled(fresh.Timer1));
            QVERIFY(fresh.Timer1->isActive());
            QCOMPARE(fresh.Timer1->interval(), 50);
            QVERIFY(fresh.Button17->isEnabled());
            QVERIFY(fresh.Button22->isEnabled());
        }
        QVERIFY(Form11->Timer1->isActive());
        Form11->Timer1Timer();
        QCOMPARE(Form11->Label11->text(), QStringLiteral("Бандитов 0"));
        for (int target = 0; target < 6; ++target)
            QVERIFY(!TargetButton(Form11, target)->isEnabled());

        // Only the size and the names change, not GangExists or the weapon ids, and one tick still
        // opens all six targets. The page therefore opens a target to any gang with members;
        // whether the gang is fit for it shows only in the outcome.
        Game.GangSize = 3;
        Game.ColdWeaponName = QStringLiteral("Кинжал");
        Game.FirearmName = QStringLiteral("Двустволка");
        Form11->Timer1Timer();
        QCOMPARE(Form11->Label11->text(), QStringLiteral("Бандитов 3"));
        QCOMPARE(Form11->Label12->text(), QStringLiteral("Кинжал"));
        QCOMPARE(Form11->Label13->text(), QStringLiteral("Двустволка"));
        const QStringList captions = {"Кража сумочек",    "Ограбить дом",     "Ограбить лавку",
                                      "Ограбить магазин", "Ограбить рост-ка", "Грабануть банк"};
        for (int target = 0; target < 6; ++target) {
            QVERIFY(TargetButton(Form11, target)->isEnabled());
            QCOMPARE(TargetButton(Form11, target)->text(), captions[target]);
        }
    }

    // A ready gang with the winning draw takes the loot; any other gang pays the same sum.
    void readinessOfEachTarget_data() {
        // Each target has its own minimum for the gang and both weapons, and the rows step just
        // below it: the house takes three with dagger and musket, but not two, and not three with
        // a knife. For the first four targets more is as good as enough, but the bank wants
        // exactly seven, so eight fail. Sum and rating belong to the target and are the same
        // whether the gang is ready or not.
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("gang");
        QTest::addColumn<int>("cold");
        QTest::addColumn<int>("firearm");
        QTest::addColumn<bool>("ready");
        QTest::addColumn<int>("sum");
        QTest::addColumn<int>("rating");
        QTest::newRow("purse: two, knife, old musket") << 0 << 2 << 1 << 1 << true << 50 << 1;
        QTest::newRow("purse: alone") << 0 << 1 << 6 << 6 << false << 50 << 1;
        QTest::newRow("purse: no firearm") << 0 << 7 << 6 << 0 << false << 50 << 1;
        QTest::newRow("house: two are too few") << 1 << 2 << 1 << 1 << false << 75 << 2;
        QTest::newRow("house: three, dagger, musket") << 1 << 3 << 2 << 2 << true << 75 << 2;
        QTest::newRow("house: knife") << 1 << 3 << 1 << 2 << false << 75 << 2;
        QTest::newRow("stall: four, rusty rapier, long musket")
            << 2 << 4 << 3 << 3 << true << 150 << 3;
        QTest::newRow("stall: ordinary musket") << 2 << 4 << 3 << 2 << false << 150 << 3;
        QTest::newRow("store: five, new rapier, double barrel")
            << 3 << 5 << 4 << 4 << true << 250 << 8;
        QTest::newRow("store: seven will do") << 3 << 7 << 4 << 4 << true << 250 << 8;
        QTest::newRow("store: four are too few") << 3 << 4 << 6 << 6 << false << 250 << 8;
        QTest::newRow("moneylender: heavy sword, AK") << 4 << 7 << 5 << 6 << true << 500 << 10;
        QTest::newRow("moneylender: six are too few") << 4 << 6 << 6 << 6 << false << 500 << 10;
        QTest::newRow("moneylender: pirate musket, rapier")
            << 4 << 7 << 4 << 5 << false << 500 << 10;
        QTest::newRow("bank: heavy sword is not enough") << 5 << 7 << 5 << 6 << false << 3000 << 15;
        QTest::newRow("bank: Richard's sword, AK") << 5 << 7 << 6 << 6 << true << 3000 << 15;
        QTest::newRow("bank: pirate musket is not enough")
            << 5 << 7 << 6 << 5 << false << 3000 << 15;
        QTest::newRow("bank: exactly seven, not more") << 5 << 8 << 6 << 6 << false << 3000 << 15;
    }
    void readinessOfEachTarget() {
        QFETCH(int, target);
        QFETCH(int, gang);
        QFETCH(int, cold);
        QFETCH(int, firearm);
        QFETCH(bool, ready);
        QFETCH(int, sum);
        QFETCH(int, rating);
        Arm(gang, cold, firearm);
        // Enough to pay the largest fine, 3000, without going into debt.
        Game.Money = 5000;
        QVERIFY(VisitMarket([&](TForm11 *market) {
            // Success drawn on the fifth tick, then the first success text.
            harness().scriptRandom({1, 1, 1, 1, 0, 2});
            QVERIFY(RunCrime(market, target));
            QCOMPARE(market->CrimeReady, ready);
            QCOMPARE(market->CrimeSum, sum);
            QCOMPARE(market->CrimeRating, rating);
        }));
        // The same sum works in both directions: the bank turns 5000 into 8000 for a ready gang
        // and into 2000 for an unready one. The draw is a winning one in every row, so readiness
        // alone decides the sign.
        QCOMPARE(Game.Money, ready ? 5000 + sum : 5000 - sum);
        QCOMPARE(Game.Rating, ready ? rating : 0);
    }

    void storyTellsALinePerTickAndEndsOnTheSixth() {
        Arm(3, 2, 2);
        QVERIFY(VisitMarket([](TForm11 *market) {
            market->Timer1Timer();
            // Drops the bounds recorded before the story, so that the list checked at the end
            // holds the story's own draws.
            harness().randomBounds.clear();
            QVERIFY(expectModal<TForm14>(
                [market] { market->Button18->click(); },
                [](TForm14 *window) {
                    QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
                    QVERIFY(window->findChildren<QAbstractButton *>().isEmpty());
                    QCOMPARE(window->Label1->text(), QStringLiteral("\n"));
                    QCOMPARE(window->CrimeStep, 0);
                    QVERIFY(TimerEnabled(window->Timer1));
                    QCOMPARE(window->Timer1->interval(), 1200);
                    // The split gives an empty first piece for the leading break, then the four
                    // lines. After tick 1 the label must hold pieces 0 and 1 and a closing break,
                    // after tick 4 pieces 0 to 4, which is the whole of storyOfThree.
                    const QStringList lines = storyOfThree.split(QLatin1Char('\n'));
                    for (int tick = 1; tick <= 4; ++tick) {
                        window->Timer1Timer();
                        QCOMPARE(window->Label1->text(),
                                 lines.mid(0, tick + 1).join(QLatin1Char('\n')) +
                                     QStringLiteral("\n"));
                    }
                    // Scripted only now because the four earlier ticks draw as well and would have
                    // used it up. For a ready gang 1 means an escape, which draws no text of its
                    // own, so the story makes six draws in all.
                    harness().scriptRandom({1});
                    window->Timer1Timer();
                    QCOMPARE(window->Label1->text(),
                             storyOfThree + QStringLiteral("Вас запалили, вы еле унесли ноги."));
                    QVERIFY(window->isVisible());
                    window->Timer1Timer();
                    QVERIFY(!window->isVisible());
                    QVERIFY(!TimerEnabled(window->Timer1));
                }));
            // A draw of Random(4) on every tick, though only the fifth decides.
            QCOMPARE(harness().randomBounds, QList<int>(6, 4));
        }));
    }

    void playerCannotCloseTheStory() {
        Arm(2, 1, 1);
        QVERIFY(VisitMarket([](TForm11 *market) {
            market->Timer1Timer();
            QVERIFY(expectModal<TForm14>([market] { market->Button17->click(); },
                                         [](TForm14 *window) {
                                             QTest::keyClick(window, Qt::Key_Escape);
                                             QVERIFY(window->isVisible());
                                             window->close(); // the window manager's close
                                             QVERIFY(window->isVisible());
                                             QTest::keyClick(window, Qt::Key_F4, Qt::AltModifier);
                                             QVERIFY(window->isVisible());
                                             // The refused attempts must not disturb the story: it
                                             // still takes its six ticks, and the last one closes
                                             // the window and lets the click return.
                                             for (int tick = 1; tick <= 6; ++tick)
                                                 window->Timer1Timer();
                                         }));
        }));
    }

    // For a ready gang draws 0 and 3 are a success, 1 an escape and 2 a capture. An unready gang
    // is fined for 0 and 2 alike. Both fines read the same, but a capture also lowers the mood by
    // 1 and rewrites the budget labels, while the unready gang's fine does neither. A textDraw of
    // -1 means that no second number is drawn.
    void outcomes_data() {
        QTest::addColumn<bool>("ready");
        QTest::addColumn<int>("draw");
        QTest::addColumn<int>("textDraw");
        QTest::addColumn<int>("money");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<int>("moneyAfter");
        QTest::addColumn<int>("ratingGain");
        QTest::addColumn<int>("moodChange");
        QTest::addColumn<bool>("labelsWritten");
        const QString fine =
            QStringLiteral("Вы облажались, с вас штраф в размере \n       3000 пиастров");
        QTest::newRow("success 0")
            << true << 0 << 0 << 10 << "Е-е-е, чувак 3000 пиастров наши" << 3010 << 15 << 1 << true;
        QTest::newRow("success 1")
            << true << 3 << 1 << 10 << "Йоуу, мы замутили целых 3000 пиастров!!" << 3010 << 15 << 1
            << true;
        QTest::newRow("success 2")
            << true << 0 << 2 << 10 << "У нас плюс 3000 пиастров" << 3010 << 15 << 1 << true;
        QTest::newRow("success 3")
            << true << 3 << 3 << 10 << "У нас кармане уже 3000 пиастров" << 3010 << 15 << 1 << true;
        QTest::newRow("success 4")
            << true << 0 << 4 << 10 << "Отлично сработались. Вознаграждение 3000 пиастров" << 3010
            << 15 << 1 << true;
        QTest::newRow("success 5")
            << true << 3 << 5 << 10 << "Ну, что сказать, \n        + 3000 пиастров" << 3010 << 15
            << 1 << true;
        // 2147483000 and 3000 would pass the largest int, so the money stops at 2147483647 instead
        // of wrapping round to a debt. The rating and mood are still given in full.
        QTest::newRow("success held at the limit")
            << true << 0 << 2 << 2147483000 << "У нас плюс 3000 пиастров" << 2147483647 << 15 << 1
            << true;
        QTest::newRow("escape") << true << 1 << -1 << 10 << "Вас запалили, вы еле унесли ноги."
                                << 10 << 0 << 0 << false;
        QTest::newRow("caught") << true << 2 << -1 << 10 << fine << -2990 << 0 << -1 << true;
        QTest::newRow("not ready, whatever the draw")
            << false << 0 << -1 << 10 << fine << -2990 << 0 << 0 << false;
        // The same at the other end: the debt stops at the smallest int. It is written as a
        // subtraction because 2147483648 does not fit an int, so the plain literal would have a
        // wider type than the column.
        QTest::newRow("not ready, fine held at the limit")
            << false << 2 << -1 << -2147483000 << fine << int(-2147483647 - 1) << 0 << 0 << false;
    }
    void outcomes() {
        QFETCH(bool, ready);
        QFETCH(int, draw);
        QFETCH(int, textDraw);
        QFETCH(int, money);
        QFETCH(QString, outcome);
        QFETCH(int, moneyAfter);
        QFETCH(int, ratingGain);
        QFETCH(int, moodChange);
        QFETCH(bool, labelsWritten);
        // The sixth cold weapon makes seven men ready for the bank and the fifth does not, so the
        // one id switches readiness while everything else stays equal.
        Arm(7, ready ? 6 : 5, 6);
        Game.Money = money;
        Game.Rating = 4;
        Game.Mood = 20;
        // The moneylender's refresher held still, so the budget field shows only what the
        // night wrote; it is let run once at the end.
        SetTimerEnabled(Form6->Timer1, false);
        const QString before = QStringLiteral("было");
        Form1->Label21->setText(before);
        Form1->Label28->setText(before);
        QVERIFY(VisitMarket([&](TForm11 *market) {
            // Four draws for the ticks that only tell the story, then the one that decides. A
            // success draws again within the fifth tick to choose its text, so textDraw has to
            // come right behind.
            harness().scriptRandom({0, 0, 0, 0, draw});
            if (textDraw >= 0)
                harness().scriptRandom({textDraw});
            QString story;
            QVERIFY(RunCrime(market, 5, &story));
            QCOMPARE(story, storyOfSeven + outcome);
        }));
        QCOMPARE(Game.Money, moneyAfter);
        QCOMPARE(Game.Rating, 4 + ratingGain);
        QCOMPARE(Game.Mood, 20 + moodChange);
        // Where the night does not write the labels they must still hold the marker, even though
        // an unready gang has already lost its 3000.
        const QString shown =
            labelsWritten ? QString::number(moneyAfter) + QStringLiteral(" пиастров") : before;
        QCOMPARE(Form1->Label21->text(), shown);
        QCOMPARE(Form1->Label28->text(), shown);
        Form6->Timer1Timer();
        QCOMPARE(Form1->Label28->text(), QString::number(moneyAfter) + QStringLiteral(" пиастров"));
        // The moneylender's refresher updates Label28 alone. After an escape, for example, Label28
        // now reads 10 piastres while Label21 still holds the marker.
        QCOMPARE(Form1->Label21->text(), shown);
        // Neither the rating field nor the mood word is touched until the next day.
        QCOMPARE(Form1->Label22->text(), QStringLiteral("0"));
        QCOMPARE(Form1->Label23->text(), QStringLiteral("Нормалёк"));
        QVERIFY(harness().messages.isEmpty());
    }

    void storyWindowLooks() {
        QCOMPARE(TextColour(Form14->Label1), Colours::DarkShadow3D);
        QCOMPARE(Form14->Label1->font().family(), QStringLiteral("Lucida Console"));
        QVERIFY(Form14->Label1->font().bold());
        // Unlike the market's refresher, the story's timer rests until a target is chosen;
        // otherwise the story would move on with nobody watching.
        QVERIFY(!Form14->Timer1->isActive());
    }
};

TRITONIA_TEST(CrimeTest);
#include "crime_test.moc"
