// The bet dialog: the stake's checks, one fair draw, the money and mood it wins or loses, and
// death by a last loss.
#include "app/main_window.h"
#include "core/game_state.h"
#include "core/numbers.h"
#include "desktop/platform.h"
#include "entertainment/bet_dialog.h"
#include "entertainment/entertainment_hall.h"
#include "tests/support/game_test.h"
#include "tests/support/harness.h"
#include "tests/support/registry.h"

#include <limits>

namespace {
// These texts are compared letter for letter with what the dialog reports, so a change of wording
// there must be made here as well.
const QString refusal = QStringLiteral("На что играть собрался, на раздевание?");
const QString won = QStringLiteral("Вы нас \"грабите\", как не стыдно!");
const QString lost = QStringLiteral("Вы очень добрый и щедрый человек!");
// 2147483647, the largest value a 32-bit purse can hold.
const qint32 most = std::numeric_limits<qint32>::max();
} // namespace

// Plays bets through the real dialog TForm7, opened from the buttons of Form5. A test sets
// Game.Money and Game.Mood, scripts the draw where one is expected, and then acts on the dialog
// while it is open. Afterwards it compares the game values, the labels of Form1 and the messages,
// draws and endings the harness recorded. The script must be in place before the bet is agreed to,
// because the draw is made during that press.
class BetDialogTest : public GameTest {
    Q_OBJECT

public:
    BetDialogTest() : GameTest(Start::NewGame) {}

    // Opens the dialog with the dice button, types the stake and presses "Согласен".
    // True when the press closed the dialog.
    bool play(const QString &stake) {
        // The first function opens the dialog and the second works it while it is open. A refused
        // stake closes it too, so a true result does not mean that a bet took place.
        return expectModal<TForm7>([] { Form5->Button5->click(); },
                                   [&](TForm7 *bet) {
                                       TypeText(bet->Edit1, stake);
                                       bet->Button1->click();
                                   });
    }

private slots:
    // Opens the dialog with another button than play() does. The tests of this class use Button5
    // to Button8 between them, so all four are seen to lead to the same dialog.
    void dialogAsDesigned() {
        QVERIFY(
            expectModal<TForm7>([] { Form5->Button6->click(); },
                                [](TForm7 *bet) {
                                    QCOMPARE(bet->pos(), TForm7::Place);
                                    QCOMPARE(bet->Label1->text(), QStringLiteral("Ваша ставка :"));
                                    QCOMPARE(bet->Button1->text(), QStringLiteral("Согласен"));
                                    QCOMPARE(bet->Button2->text(), QStringLiteral("Я передумал"));
                                    QCOMPARE(bet->Edit1->text(), QStringLiteral("0"));
                                    bet->Button2->click();
                                }));
        QCOMPARE(harness().randomizeCalls, 1);
    }

    void stakes_data() {
        QTest::addColumn<int>("money");
        QTest::addColumn<int>("mood");
        QTest::addColumn<QString>("stake");
        QTest::addColumn<int>("draw"); // -1: no draw is made
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("moneyAfter");
        QTest::addColumn<int>("moodAfter");
        QTest::addColumn<QString>("word");
        // A stake must be at least 1 and no more than the purse: with 100 in hand, 0, -5 and 101
        // are all refused. A purse in debt allows no stake. Refusal costs neither money nor mood.
        QTest::newRow("zero") << 100 << 10 << "0" << -1 << refusal << 100 << 10 << "";
        QTest::newRow("negative") << 100 << 10 << "-5" << -1 << refusal << 100 << 10 << "";
        QTest::newRow("money + 1") << 100 << 10 << "101" << -1 << refusal << 100 << 10 << "";
        QTest::newRow("in debt") << -10 << 10 << "5" << -1 << refusal << -10 << 10 << "";
        // A win adds the stake to the purse and lifts the mood by 15 for a big stake: 100 + 100 =
        // 200 and 10 + 15 = 25.
        QTest::newRow("all in, won") << 100 << 10 << "100" << 1 << won << 200 << 25 << "Отличное";
        // A loss takes the stake and a single point of mood, 10 - 1 = 9. An empty purse alone does
        // not end the game.
        QTest::newRow("all in, lost") << 100 << 10 << "100" << 0 << lost << 0 << 9 << "Плохое";
        QTest::newRow("one, won") << 1 << 10 << "1" << 1 << won << 2 << 15 << "Нормалёк";
        // This row and the next stand on either side of the border between small and big wins: 99
        // lifts the mood by 5, 100 by 15. It is the stake that counts, not its share of the purse.
        QTest::newRow("99 won") << 500 << 10 << "99" << 1 << won << 599 << 15 << "Нормалёк";
        QTest::newRow("100 won") << 500 << 10 << "100" << 1 << won << 600 << 25 << "Отличное";
        QTest::newRow("99 lost") << 500 << 10 << "99" << 0 << lost << 401 << 9 << "Плохое";
        // Blanks around the number are ignored, so " 20 " is a stake of 20 and 50 becomes 70.
        QTest::newRow("spaces around") << 50 << 10 << " 20 " << 1 << won << 70 << 15 << "Нормалёк";
        // The winnings are held at the largest sum a purse can count.
        QTest::newRow("fortune won")
            << most << 10 << QString::number(most) << 1 << won << most << 25 << "Отличное";
        // Above thirty the word is read first, then the mood is held back.
        QTest::newRow("won above thirty") << 100 << 28 << "10" << 1 << won << 110 << 30 << "before";
        // The mood is 20 + 15 = 35 when the word is looked up. No word is written for it, so the
        // label keeps its old text, and the mood then drops to 30.
        QTest::newRow("won above thirty, big")
            << 100 << 20 << "100" << 1 << won << 200 << 30 << "before";
    }
    void stakes() {
        QFETCH(int, money);
        QFETCH(int, mood);
        QFETCH(QString, stake);
        QFETCH(int, draw);
        QFETCH(QString, message);
        QFETCH(int, moneyAfter);
        QFETCH(int, moodAfter);
        QFETCH(QString, word);
        Game.Money = money;
        Game.Mood = mood;
        const int rating = Game.Rating;
        // A marker text tells a label that was left alone from one that was rewritten with the
        // same value.
        for (QLabel *label : {Form1->Label21, Form1->Label23, Form1->Label28})
            label->setText(QStringLiteral("before"));
        // The -1 of the refused rows is only a sign for the test and must not reach the script as
        // a draw.
        if (draw >= 0)
            harness().scriptRandom({draw});

        QVERIFY(play(stake));

        QCOMPARE(harness().messages, QStringList{message});
        QCOMPARE(Game.Money, moneyAfter);
        QCOMPARE(Game.Mood, moodAfter);
        QCOMPARE(Game.Rating, rating);
        QVERIFY(harness().endings.isEmpty());
        if (draw < 0) {
            QVERIFY(harness().randomBounds.isEmpty());
            QCOMPARE(Form1->Label21->text(), QStringLiteral("before"));
            QCOMPARE(Form1->Label28->text(), QStringLiteral("before"));
            QCOMPARE(Form1->Label23->text(), QStringLiteral("before"));
        } else {
            // One draw with bound 2 gives 0 or 1 with equal chance; 1 wins and 0 loses. A second
            // draw would lengthen the list and fail here.
            QCOMPARE(harness().randomBounds, QList<int>{2});
            QCOMPARE(Form7->Bet, stake.trimmed().toInt());
            QCOMPARE(Form1->Label21->text(), Piastres(moneyAfter));
            QCOMPARE(Form1->Label28->text(), Piastres(moneyAfter));
            QCOMPARE(Form1->Label23->text(), word.isEmpty() ? QStringLiteral("before") : word);
        }
    }

    // Text that cannot be read as a 32-bit whole number is handled apart from a bad stake: the
    // dialog stays open for another try. 2147483648 is one past the largest value.
    void notANumberKeepsTheDialogOpen_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("letters") << "сто";
        QTest::newRow("latin letters") << "abc";
        QTest::newRow("empty") << "";
        QTest::newRow("digits then letters") << "12a";
        QTest::newRow("beyond 32 bits") << "2147483648";
        QTest::newRow("far below") << "-99999999999";
        QTest::newRow("fraction") << "1.5";
    }
    void notANumberKeepsTheDialogOpen() {
        QFETCH(QString, typed);
        Game.Money = 100;
        // A known old stake, to show that a failed conversion leaves Bet as it was.
        Form7->Bet = 7;
        bool stayedOpen = false;
        QString shownText;
        QVERIFY(expectModal<TForm7>([] { Form5->Button7->click(); },
                                    [&](TForm7 *bet) {
                                        // Clears the 0 the box opens with, so that the "empty" row
                                        // really leaves it empty.
                                        QTest::keyClick(bet->Edit1, Qt::Key_Delete);
                                        TypeText(bet->Edit1, typed);
                                        bet->Button1->click();
                                        // Noted here and checked later, because a failed QVERIFY
                                        // would leave this function before Button2 closes the
                                        // dialog.
                                        stayedOpen = bet->isVisible();
                                        shownText = bet->Edit1->text();
                                        bet->Button2->click();
                                    }));
        QVERIFY(stayedOpen);
        QCOMPARE(shownText, typed);
        QCOMPARE(harness().messages, QStringList{ConversionErrorText(typed)});
        QVERIFY(harness().randomBounds.isEmpty());
        QCOMPARE(Game.Money, 100);
        QCOMPARE(Game.Mood, 15);
        QCOMPARE(Form7->Bet, 7);
    }

    void changedMindChangesNothing() {
        Game.Money = 100;
        QVERIFY(expectModal<TForm7>([] { Form5->Button8->click(); },
                                    [](TForm7 *bet) {
                                        TypeText(bet->Edit1, QStringLiteral("50"));
                                        // No close box and no default button.
                                        QTest::keyClick(bet, Qt::Key_Escape);
                                        // Enter does nothing here, unlike in the name dialog, so a
                                        // stake is never placed by a stray key.
                                        QTest::keyClick(bet->Edit1, Qt::Key_Return);
                                        QVERIFY(bet->isVisible());
                                        bet->Button2->click();
                                    }));
        QVERIFY(harness().messages.isEmpty());
        QVERIFY(harness().randomBounds.isEmpty());
        QCOMPARE(Game.Money, 100);
        QCOMPARE(Game.Mood, 15);
    }

    // Fixes the order of a win: the purse is changed first, then the message is shown, and the
    // mood and labels follow once it is dismissed. Code that runs during the message sees new
    // money beside old mood.
    void resultShownBeforeTheMoodAndTheFields() {
        Game.Money = 300;
        Game.Mood = 10;
        Form1->Label21->setText(Piastres(300));
        int moneyDuring = 0;
        int moodDuring = 0;
        QString fieldDuring;
        // Runs while the message is up, the one moment when the half-finished state can be seen.
        // With 300 in hand and 150 staked it finds 450 in the purse, but mood 10 and the old
        // label.
        harness().onMessage = [&](const QString &) {
            moneyDuring = Game.Money;
            moodDuring = Game.Mood;
            fieldDuring = Form1->Label21->text();
        };
        harness().scriptRandom({1});
        QVERIFY(play(QStringLiteral("150")));
        QCOMPARE(moneyDuring, 450);
        QCOMPARE(moodDuring, 10);
        QCOMPARE(fieldDuring, QStringLiteral("300 пиастров"));
        QCOMPARE(Game.Mood, 25);
        QCOMPARE(Form1->Label21->text(), QStringLiteral("450 пиастров"));
    }

    // The loss takes the last point of mood, 1 - 1 = 0, and that is what kills: the "all in, lost"
    // row also empties the purse, yet the game goes on there.
    void lastLossIsDeath() {
        Game.Money = 40;
        Game.Mood = 1;
        QVERIFY(Form1->Timer1->isActive());
        harness().scriptRandom({0});
        QVERIFY(play(QStringLiteral("40")));
        QCOMPARE(harness().messages,
                 (QStringList{lost, QStringLiteral("Что-то настроения нет, умереть что-ли?!")}));
        QCOMPARE(harness().endings, QList<int>{0});
        QCOMPARE(Game.Mood, 0);
        QCOMPARE(Game.Money, 0);
        QCOMPARE(Form1->Label23->text(), QStringLiteral("Умер..."));
        QVERIFY(!Form1->Timer1->isActive());
        // The money label is brought up to date even though the player has died.
        QCOMPARE(Form1->Label21->text(), QStringLiteral("0 пиастров"));
    }

    // A mood falling from 5 to 4 brings a warning after the message of the loss, but the game goes
    // on. The loss down to 9 in the stakes table brings no such warning.
    void lossIntoTheWarningMood() {
        Game.Money = 40;
        Game.Mood = 5;
        harness().scriptRandom({0});
        QVERIFY(play(QStringLiteral("10")));
        QCOMPARE(harness().messages,
                 (QStringList{lost, QStringLiteral("Вы совсем упали духом. Врач сказал, что вам "
                                                   "осталось жить 4 дня...")}));
        QCOMPARE(Game.Mood, 4);
        QVERIFY(harness().endings.isEmpty());
    }
};

TRITONIA_TEST(BetDialogTest);
#include "bet_dialog_test.moc"
