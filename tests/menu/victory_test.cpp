// The victory at the end of a day, and the secret codes behind the red pixel.
#include "app/main_window.h"
#include "core/game_state.h"
#include "menu/code_window.h"
#include "menu/victory.h"
#include "tests/support/game_test.h"
#include "tests/support/harness.h"
#include "tests/support/registry.h"

namespace {
// Plays single days by calling the main form's Timer1Timer and watches for the victory window,
// then does the same with the code window opened from Label34. The tests write the shared Game
// state directly, trigger a form, and use expectModal to run checks while the modal window is
// still open. Anything that would end the program or start another copy is read back from the
// harness, so a test can go on after it. The victory checks need ship, gang and money set before
// the tick, because the tick itself decides.
const QStringList victoryLines = {
    "ПОЗДРАВЛЯЮ ВАС!!! Вы прошли игру ",
    "\"Тритония\" полностью!!!",
    "Если хотите, можете пройти её снова, но ",
    "только с кодами.",
    "Для этого найдите в главном окне \"секретную ",
    "область\" - она находится под текущим временем и ",
    "представляет из себя 1 пиксель закрашенный ",
    "красным цветом (при наведении мышкой на эту ",
    "область курсор принимает вид руки). Нажмите на эту ",
    "область, появится окно ввода кодов. Введите ",
    "понравивщиеся вами коды:",
    "gild-purse - 100000 пиастров",
    "grey-hulk-of-war - лучший корабль",
    "u-go-merry - настроение \"Супер\"",
    "clear-an-owed - ваш долг ростовщику онулируется",
    "o-be-some-lord - ваша зарплата равна 1000 пиастров",
    "------------",
    "Удачи Вам!",
};

// A winner on the evening before: the day's wages bring the money to exactly 100000.
void setWinningGame() {
    // Ship 17 and a gang of exactly 7 are the winning pair. The tick pays the salary of 100 and
    // takes 3 for each of the 40 crew, so 100020 + 100 - 120 leaves 100000, the smallest sum that
    // wins.
    Game.ShipType = 17;
    Game.GangSize = 7;
    Game.Crew = 40;
    Game.Salary = 100;
    Game.Money = 100000 - 100 + 3 * 40;
}

// Types into the code window and clicks "Enter".
void enterCode(TForm23 *window, const QString &code) {
    // Goes through key and mouse events rather than setting the text, so the edit box and the
    // clickable label are tested along with the code itself.
    TypeText(window->Edit1, code);
    QTest::mouseClick(window->Label2, Qt::LeftButton);
}
} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. The tests count on a fresh game each time: the first one leaves
// VictoryShown set, and a later one still expects the window.
class VictoryTest : public GameTest {
    Q_OBJECT

public:
    VictoryTest() : GameTest(Start::NewGame) {}

private slots:
    void victoryOnceAtTheEndOfADay() {
        setWinningGame();
        // The first lambda makes the window appear and the second runs while it is open, so the
        // tick has not yet returned during these checks.
        QVERIFY(expectModal<TForm24>(
            [] { Form1->Timer1Timer(); },
            [](TForm24 *victory) {
                QCOMPARE(victory->Memo1->toPlainText().split(QLatin1Char('\n')), victoryLines);
                QVERIFY(victory->Memo1->isReadOnly());
                QCOMPARE(victory->Button1->text(), QStringLiteral("Продолжить игру"));
                QCOMPARE(victory->Button2->text(), QStringLiteral("Новая игра"));
                // The rest of the day was done before; the days keep coming.
                QCOMPARE(Game.Money, 100000);
                // The flag is already set while the window is open. That matters because the clock
                // keeps running and further ticks can arrive before the player answers.
                QVERIFY(Game.VictoryShown);
                QVERIFY(Form1->Timer1->isActive());
                // A second day nested inside the first one's tick. The day counter reaches 3 here,
                // so neither tick was lost to the open window.
                Form1->Timer1Timer();
                QCOMPARE(Game.Day, 3);
                // No close box: only the two buttons.
                QTest::keyClick(victory, Qt::Key_Escape);
                victory->close();
                QVERIFY(victory->isVisible());
                // Only this click lets the modal loop end and the outer tick return.
                victory->Button1->click();
            }));
        QVERIFY(harness().endings.isEmpty());
        QCOMPARE(harness().newCopies, 0);
        // Still a winner, but the window is not offered again in this run.
        Game.Money = 500000;
        // The day costs 20 net, leaving 499980 with the ship and gang unchanged, so only
        // VictoryShown holds the window back.
        QCOMPARE(countModals([] { Form1->Timer1Timer(); }), 0);
    }

    void noVictoryShortOfIt_data() {
        QTest::addColumn<int>("ship");
        QTest::addColumn<int>("gang");
        QTest::addColumn<int>("moneyAfterTheDay");
        QTest::addColumn<bool>("shownBefore");
        // Each row spoils one condition and leaves the others met. Gangs of six and eight both
        // fail, so seven is an exact number and not a minimum.
        QTest::newRow("a piastre short") << 17 << 7 << 99999 << false;
        QTest::newRow("second best ship") << 16 << 7 << 500000 << false;
        QTest::newRow("gang of six") << 17 << 6 << 500000 << false;
        QTest::newRow("gang of eight") << 17 << 8 << 500000 << false;
        QTest::newRow("already shown this run") << 17 << 7 << 500000 << true;
    }
    void noVictoryShortOfIt() {
        QFETCH(int, ship);
        QFETCH(int, gang);
        QFETCH(int, moneyAfterTheDay);
        QFETCH(bool, shownBefore);
        Game.ShipType = ship;
        Game.GangSize = gang;
        // No wages or crew are set here, so this is the balance after the tick only as long as a
        // new game starts without either.
        Game.Money = moneyAfterTheDay;
        Game.VictoryShown = shownBefore;
        QCOMPARE(countModals([] { Form1->Timer1Timer(); }), 0);
        // A day without victory must not set the flag, or a later real win would go unannounced.
        QCOMPARE(Game.VictoryShown, shownBefore);
    }

    void noVictoryOnTheDayOfDeath() {
        setWinningGame();
        // With mood 1 the tick ends the game. The ending is recorded and the victory window stays
        // away, though money, ship and gang would all qualify.
        Game.Mood = 1;
        QCOMPARE(countModals([] { Form1->Timer1Timer(); }), 0);
        QCOMPARE(harness().endings, QList<int>{0});
    }

    void newGameFromTheVictory() {
        setWinningGame();
        // Shown first so that the visibility check at the end proves the form was hidden by the
        // new game.
        Form1->show();
        QVERIFY(expectModal<TForm24>([] { Form1->Timer1Timer(); },
                                     [](TForm24 *victory) {
                                         victory->Button2->click();
                                         // The harness only records the ending, so control comes
                                         // back after Button2 and the window still has to be
                                         // closed for the tick to return.
                                         victory->Close();
                                     }));
        QCOMPARE(harness().newCopies, 1);
        QCOMPARE(harness().endings, QList<int>{0});
        QVERIFY(!Form1->isVisible());
        QVERIFY(harness().messages.isEmpty());
    }

    void eachCode_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("money");
        QTest::addColumn<int>("ship");
        QTest::addColumn<int>("mood");
        QTest::addColumn<int>("debt");
        QTest::addColumn<int>("salary");
        // The rows start from money 500, ship 2, mood 10, debt 700 and salary 5. A code changes
        // one of these: this one adds 100000 to the 500, while the other four set a fixed value.
        QTest::newRow("money") << "gild-purse" << 100500 << 2 << 10 << 700 << 5;
        QTest::newRow("best ship") << "grey-hulk-of-war" << 500 << 17 << 10 << 700 << 5;
        QTest::newRow("mood") << "u-go-merry" << 500 << 2 << 30 << 700 << 5;
        QTest::newRow("debt") << "clear-an-owed" << 500 << 2 << 10 << 0 << 5;
        QTest::newRow("salary") << "o-be-some-lord" << 500 << 2 << 10 << 700 << 1000;
        // The last three rows keep every starting value: a code must match in full, with the same
        // case and no blanks trimmed.
        QTest::newRow("capital letter") << "Gild-purse" << 500 << 2 << 10 << 700 << 5;
        QTest::newRow("trailing blank") << "gild-purse " << 500 << 2 << 10 << 700 << 5;
        QTest::newRow("half a code") << "gild" << 500 << 2 << 10 << 700 << 5;
    }
    void eachCode() {
        QFETCH(QString, code);
        QFETCH(int, money);
        QFETCH(int, ship);
        QFETCH(int, mood);
        QFETCH(int, debt);
        QFETCH(int, salary);
        Game.Money = 500;
        Game.ShipType = 2;
        Game.Sails = 80;
        Game.Mood = 10;
        Game.Debt = 700;
        Game.Salary = 5;
        const QString moneyShown = Form1->Label21->text();
        // Decides what the edit box should hold afterwards: a code that works empties it, anything
        // else is left for the player to correct.
        const bool matches = QStringList{"gild-purse", "grey-hulk-of-war", "u-go-merry",
                                         "clear-an-owed", "o-be-some-lord"}
                                 .contains(code);
        QVERIFY(expectModal<TForm23>([] { QTest::mouseClick(Form1->Label34, Qt::LeftButton); },
                                     [&](TForm23 *window) {
                                         QCOMPARE(window->Label2->text(), QStringLiteral("Enter"));
                                         enterCode(window, code);
                                         QCOMPARE(window->Edit1->text(),
                                                  matches ? QString() : code);
                                         QTest::mouseClick(window->Label3, Qt::LeftButton);
                                     }));
        QCOMPARE(Game.Money, money);
        QCOMPARE(Game.ShipType, ship);
        QCOMPARE(Game.Mood, mood);
        QCOMPARE(Game.Debt, debt);
        QCOMPARE(Game.Salary, salary);
        // The ship code replaces the ship type only; the sails keep their 80.
        QCOMPARE(Game.Sails, 80);
        // The code window writes nothing on the main window; the refreshers do.
        QCOMPARE(Form1->Label21->text(), moneyShown);
        QVERIFY(harness().messages.isEmpty());
        // The clock ran on all the while.
        QVERIFY(Form1->Timer1->isActive());
    }

    void codesWorkAgainAndAgain() {
        Game.Money = 7;
        // Calls the handler directly; the real mouse click on the label is covered by eachCode.
        QVERIFY(expectModal<TForm23>([] { Form1->Label34Click(); },
                                     [](TForm23 *window) {
                                         enterCode(window, QStringLiteral("gild-purse"));
                                         QCOMPARE(window->Edit1->text(), QString());
                                         enterCode(window, QStringLiteral("gild-purse"));
                                         QCOMPARE(window->Edit1->text(), QString());
                                         window->Label3Click();
                                     }));
        // 7 + 2 * 100000: the same code pays twice within one visit.
        QCOMPARE(Game.Money, 200007);
        // Held at the top, never turned round.
        Game.Money = 2147483000;
        // 2147483000 + 100000 would be 2147583000, beyond a 32-bit int, so the sum stops at
        // 2147483647.
        QVERIFY(expectModal<TForm23>([] { Form1->Label34Click(); },
                                     [](TForm23 *window) {
                                         enterCode(window, QStringLiteral("gild-purse"));
                                         window->Label3Click();
                                     }));
        QCOMPARE(Game.Money, 2147483647);
    }

    void wrongCodeStaysInTheBox() {
        QVERIFY(expectModal<TForm23>([] { Form1->Label34Click(); },
                                     [](TForm23 *window) {
                                         enterCode(window, QStringLiteral("U-go-merry"));
                                         // Neither Enter nor Escape does anything here.
                                         QTest::keyClick(window->Edit1, Qt::Key_Return);
                                         QTest::keyClick(window, Qt::Key_Escape);
                                         QVERIFY(window->isVisible());
                                         window->Label3Click();
                                     }));
        QVERIFY(expectModal<TForm23>([] { Form1->Label34Click(); },
                                     [](TForm23 *window) {
                                         // The text outlives the visit: closing the window does
                                         // not clear the box, and opening it again does not
                                         // either.
                                         QCOMPARE(window->Edit1->text(),
                                                  QStringLiteral("U-go-merry"));
                                         window->Label3Click();
                                     }));
        // 15 is the mood a new game starts with, so the miswritten code changed nothing.
        QCOMPARE(Game.Mood, 15);
    }

    void bestShipCodeOpensTheSeaAtTheNextDay() {
        Game.Crew = 30;
        // A known text, so that the check after the code can tell whether the window touched this
        // label.
        Form1->Label24->setText(QStringLiteral("Отсутсвует"));
        QVERIFY(expectModal<TForm23>([] { Form1->Label34Click(); },
                                     [](TForm23 *window) {
                                         enterCode(window, QStringLiteral("grey-hulk-of-war"));
                                         window->Label3Click();
                                     }));
        QCOMPARE(Form1->Label24->text(), QStringLiteral("Отсутсвует"));
        QVERIFY(!Form1->Button7->isEnabled());
        // The code changes the game state alone. Button7 is worked out again by the day's tick, so
        // it stays disabled until this call.
        Form1->Timer1Timer();
        QVERIFY(Form1->Button7->isEnabled());
    }
};

// The class uses Q_OBJECT inside a source file, so its moc output has to be included below the
// class, or the meta-object code would be missing at link time.
TRITONIA_TEST(VictoryTest);
#include "victory_test.moc"
