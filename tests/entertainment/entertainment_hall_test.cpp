// The entertainment hall: the door from the main window, the four pastimes with their prices,
// the five remarks for an empty purse, the blinking heading and the way out.
#include "app/main_window.h"
#include "core/game_state.h"
#include "core/numbers.h"
#include "desktop/looks.h"
#include "entertainment/bet_dialog.h"
#include "entertainment/entertainment_hall.h"
#include "tests/support/game_test.h"
#include "tests/support/harness.h"
#include "tests/support/registry.h"

// Checks the hall by clicking its buttons and comparing the shared Game state, the main window's
// labels and what the harness recorded: messages, bounds of random draws and calls that seed the
// generator. The pastimes are clicked on Form5 directly, without opening it; the tests of opening,
// leaving and betting go through Button4 of the main window and act from a callback while the hall
// is up. Such a callback ends with Button9, because Escape and close() leave the hall open. Random
// numbers have to be scripted before the click that draws them.
class EntertainmentHallTest : public GameTest {
    Q_OBJECT

public:
    EntertainmentHallTest() : GameTest(Start::NewGame) {}

    // Turns the "button" column of the pastime table into a widget: 0 is the sandbox, 1 the swim,
    // 2 the cliff, 3 the theatre. The index is not checked, so a new data row must stay within 0
    // to 3.
    QPushButton *pastimeButton(int index) {
        QPushButton *buttons[4] = {Form5->Button1, Form5->Button2, Form5->Button3, Form5->Button4};
        return buttons[index];
    }

private slots:
    void opensFromMainWindowAndLeavesOnlyByItsButton() {
        Game.Money = 40;
        bool clockRan = false;
        // QVERIFY and QCOMPARE return from the function they stand in, here just the lambda, so a
        // failed check inside does not stop the test method. That is why the result of the modal
        // run and the clockRan flag are carried out and checked again below.
        const bool closed = expectModal<TForm5>([] { Form1->Button4->click(); },
                                                [&](TForm5 *hall) {
                                                    QCOMPARE(hall, Form5);
                                                    QCOMPARE(harness().randomizeCalls, 1);
                                                    // Sampled while the hall is up: the main window's
                                                    // timer keeps running behind the modal window.
                                                    clockRan = Form1->Timer1->isActive();
                                                    // No close box: Escape and the window manager
                                                    // leave it open.
                                                    QTest::keyClick(hall, Qt::Key_Escape);
                                                    QVERIFY(hall->isVisible());
                                                    // QWidget::close() returns false when the window
                                                    // refuses the close event, so this checks the
                                                    // refusal itself and the next line its effect.
                                                    QVERIFY(!hall->close());
                                                    QVERIFY(hall->isVisible());
                                                    // A pastime leaves the window open.
                                                    hall->Button1->click();
                                                    QVERIFY(hall->isVisible());
                                                    hall->Button9->click();
                                                });
        QVERIFY(closed);
        QVERIFY(clockRan);
        // 40 less the 5 of the one sandbox click. Opening the hall, the refused attempts to close
        // it and leaving by Button9 cost nothing.
        QCOMPARE(Game.Money, 35);
        // Every opening seeds the generator again.
        QVERIFY(countModals([] { Form1->Button4->click(); }) == 1);
        QCOMPARE(harness().randomizeCalls, 2);
    }

    void buttonsAsDesigned() {
        const QStringList captions = {"Поиграть в песочнице - 5",
                                      "Поплавать в море - 10",
                                      "Прыгнуть со скалы - 20",
                                      "Сходить в театр - 30",
                                      "Сыграть в кости !",
                                      "Три стакана и шарик",
                                      "В дурака !",
                                      "Баскетбол - 1 на 1",
                                      "Хватит !"};
        // The order matters to the staircase check below: 0 to 3 are the pastimes of the left
        // column, 4 to 7 the games of the right column, and 8 is the way out, which belongs to
        // neither.
        const QList<QPushButton *> buttons = {Form5->Button1, Form5->Button2, Form5->Button3,
                                              Form5->Button4, Form5->Button5, Form5->Button6,
                                              Form5->Button7, Form5->Button8, Form5->Button9};
        for (int i = 0; i < buttons.size(); ++i) {
            QCOMPARE(buttons[i]->text(), captions[i]);
            QVERIFY(buttons[i]->isEnabled());
            QCOMPARE(buttons[i]->cursor().shape(), Qt::PointingHandCursor);
            // In a Qt dialog an auto-default button answers the Enter key, so with this off Enter
            // cannot buy a pastime or start a game by accident.
            QVERIFY(!buttons[i]->autoDefault());
        }
        // The staircase: the left column steps left, the right column steps right.
        for (int row = 1; row < 4; ++row) {
            // Each row is compared with the one above it, so the fourth pastime ends up 24 pixels
            // left of the first and the fourth game 24 pixels right of its own first.
            QCOMPARE(buttons[row]->x(), buttons[row - 1]->x() - 8);
            QCOMPARE(buttons[row + 4]->x(), buttons[row + 3]->x() + 8);
        }
        QCOMPARE(Form5->Label1->text(), QStringLiteral("Проведи свой досуг у нас!!!"));
        QCOMPARE(TextColour(Form5->Label1), Colours::Green);
    }

    // Every price is tried exactly and one piastre short, which pins the comparison as "at least
    // the price". Starting from a mood of 10 the gains are 2, 4, 7 and 10. An empty word marks a
    // refusal, for which money and mood must come back unchanged.
    void pastimeAtThePrice_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("money");
        QTest::addColumn<int>("moneyAfter");
        QTest::addColumn<int>("moodAfter");
        QTest::addColumn<QString>("word");
        QTest::newRow("sandbox 5 of 5") << 0 << 5 << 0 << 12 << "Нормалёк";
        QTest::newRow("sandbox 4 of 5") << 0 << 4 << 4 << 10 << "";
        QTest::newRow("swim 10 of 10") << 1 << 10 << 0 << 14 << "Нормалёк";
        QTest::newRow("swim 9 of 10") << 1 << 9 << 9 << 10 << "";
        QTest::newRow("cliff 20 of 20") << 2 << 20 << 0 << 17 << "Хорошое";
        QTest::newRow("cliff 19 of 20") << 2 << 19 << 19 << 10 << "";
        QTest::newRow("theatre 30 of 30") << 3 << 30 << 0 << 20 << "Хорошое";
        QTest::newRow("theatre 29 of 30") << 3 << 29 << 29 << 10 << "";
        QTest::newRow("theatre with change") << 3 << 1000 << 970 << 20 << "Хорошое";
        // A fine can push the balance below zero, so the price test has to work on signed numbers:
        // -100 is less than 5, the pastime is refused and the debt stays as it was.
        QTest::newRow("in debt after a fine") << 0 << -100 << -100 << 10 << "";
    }
    void pastimeAtThePrice() {
        QFETCH(int, button);
        QFETCH(int, money);
        QFETCH(int, moneyAfter);
        QFETCH(int, moodAfter);
        QFETCH(QString, word);
        const bool refused = word.isEmpty();
        Game.Money = money;
        Game.Mood = 10;
        // Marker texts that no pastime writes, so a label left alone can be told from one
        // rewritten with the same balance.
        Form1->Label21->setText(QStringLiteral("before"));
        Form1->Label28->setText(QStringLiteral("before"));
        Form1->Label23->setText(QStringLiteral("Плохое"));
        const int rating = Game.Rating;
        // Scripted for paid rows too, where it must stay unused: the empty list of bounds checked
        // below shows that a paid pastime draws no number. For a refusal, 2 selects the third of
        // the five remarks.
        harness().scriptRandom({2});

        pastimeButton(button)->click();

        QCOMPARE(Game.Money, moneyAfter);
        QCOMPARE(Game.Mood, moodAfter);
        QCOMPARE(Game.Rating, rating);
        if (refused) {
            QCOMPARE(harness().messages,
                     QStringList{"Халявник, значит. В жизни бесплатного ничего нет!"});
            QCOMPARE(harness().randomBounds, QList<int>{5});
            QCOMPARE(Form1->Label21->text(), QStringLiteral("before"));
            QCOMPARE(Form1->Label28->text(), QStringLiteral("before"));
            QCOMPARE(Form1->Label23->text(), QStringLiteral("Плохое"));
        } else {
            QVERIFY(harness().messages.isEmpty());
            QVERIFY(harness().randomBounds.isEmpty());
            QCOMPARE(Form1->Label21->text(), Piastres(moneyAfter));
            QCOMPARE(Form1->Label28->text(), Piastres(moneyAfter));
            QCOMPARE(Form1->Label23->text(), word);
        }
    }

    void remarks_data() {
        QTest::addColumn<int>("draw");
        QTest::addColumn<QString>("remark");
        QTest::newRow("0") << 0 << "Подзаработай чуть-чуть";
        QTest::newRow("1") << 1 << "А денег-то нет!";
        QTest::newRow("2") << 2 << "Халявник, значит. В жизни бесплатного ничего нет!";
        QTest::newRow("3") << 3 << "На какие Шиши?!";
        QTest::newRow("4") << 4 << "Вот умора, там же цена написана!";
    }
    // Goes through all five remarks with an empty purse. The draw is the index of the remark, and
    // the single recorded bound of 5 shows that one click makes one draw over 0 to 4.
    void remarks() {
        QFETCH(int, draw);
        QFETCH(QString, remark);
        Game.Money = 0;
        harness().scriptRandom({draw});
        Form5->Button4->click();
        QCOMPARE(harness().messages, QStringList{remark});
        QCOMPARE(harness().randomBounds, QList<int>{5});
        QCOMPARE(Game.Money, 0);
        // The mood is not set in this test, so 15 is the value the new game began with, and a
        // refusal leaves it there.
        QCOMPARE(Game.Mood, 15);
    }

    void theatreAboveThirtyIsHeldAtThirty() {
        Game.Money = 100;
        Game.Mood = 25;
        Form1->Label23->setText(QStringLiteral("Отличное"));
        Form5->Button4->click();
        // 25 and the theatre's 10 make 35, which is held at 30. The full price of 30 is still
        // taken, though half of the gain is lost.
        QCOMPARE(Game.Mood, 30);
        QCOMPARE(Game.Money, 70);
        // The word is read before the mood is held back, so it stays until the next evaluation.
        QCOMPARE(Form1->Label23->text(), QStringLiteral("Отличное"));
        QVERIFY(harness().messages.isEmpty());
    }

    // The sandbox lifts the mood from 2 to 4, which is still low enough for the doctor's warning.
    // The days in the message equal the mood after the pastime, not before it, and 5 piastres just
    // cover the price, so no remark about money joins it.
    void pastimeIntoTheWarningMood() {
        Game.Money = 5;
        Game.Mood = 2;
        Form5->Button1->click();
        QCOMPARE(Game.Mood, 4);
        QCOMPARE(harness().messages,
                 QStringList{"Вы совсем упали духом. Врач сказал, что вам осталось жить 4 дня..."});
        QCOMPARE(Form1->Label23->text(), QStringLiteral("Ужасное"));
    }

    void headingBlinksAllGameLong() {
        // Running from creation, before the hall was ever opened.
        QVERIFY(Form5->Timer1->isActive());
        QCOMPARE(Form5->Timer1->interval(), 1000);
        // isHidden() reads the label's own flag, while isVisible() also needs the window to be on
        // screen. With the hall closed only the first can tell the two phases of the blinking
        // apart.
        QVERIFY(!Form5->Label1->isHidden());
        Form5->Timer1Timer();
        QVERIFY(Form5->Label1->isHidden());
        Form5->Timer1Timer();
        QVERIFY(!Form5->Label1->isHidden());
        // The third call leaves the heading hidden on purpose, so that the opening below can show
        // it is not reset.
        Form5->Timer1Timer();

        // The heading keeps its state across openings and the timer goes on after leaving.
        QVERIFY(expectModal<TForm5>([] { Form1->Button4->click(); },
                                    [](TForm5 *hall) {
                                        QVERIFY(hall->Label1->isHidden());
                                        hall->Timer1Timer();
                                        QVERIFY(hall->Label1->isVisible());
                                        hall->Button9->click();
                                    }));
        QVERIFY(Form5->Timer1->isActive());
        QVERIFY(!Form5->Label1->isHidden());
    }

    void everyGameOpensTheSameFreshBet_data() {
        QTest::addColumn<int>("button");
        QTest::newRow("dice") << 5;
        QTest::newRow("cups") << 6;
        QTest::newRow("cards") << 7;
        QTest::newRow("basketball") << 8;
    }
    void everyGameOpensTheSameFreshBet() {
        QFETCH(int, button);
        QPushButton *games[4] = {Form5->Button5, Form5->Button6, Form5->Button7, Form5->Button8};
        QPushButton *game = games[button - 5];
        Game.Money = 50;
        // A leftover stake from an earlier bet; the dialog must replace it with "0" each time it
        // opens.
        Form7->Edit1->setText(QStringLiteral("77"));
        bool played = false;
        QVERIFY(expectModal<TForm5>([] { Form1->Button4->click(); },
                                    [&](TForm5 *hall) {
                                        // The bet is a modal window inside a modal window: its
                                        // callback ends first, then the hall's goes on and leaves
                                        // by Button9. Without that second step the hall would stay
                                        // open.
                                        played = expectModal<TForm7>(
                                            [&] { game->click(); },
                                            [](TForm7 *bet) {
                                                QCOMPARE(bet->Edit1->text(), QStringLiteral("0"));
                                                TypeText(bet->Edit1, QStringLiteral("20"));
                                                bet->Button1->click();
                                            });
                                        QVERIFY(hall->isVisible());
                                        hall->Button9->click();
                                    }));
        QVERIFY(played);
        QCOMPARE(harness().messages, QStringList{"Вы очень добрый и щедрый человек!"});
        // The stake of 20 is taken from 50 and nothing comes back, whichever of the four games was
        // chosen.
        QCOMPARE(Game.Money, 30);
        QCOMPARE(harness().randomizeCalls, 2); // the hall, then the bet
    }
};

// The .moc include below has to stay after the class. Q_OBJECT in a .cpp file needs its generated
// code compiled in the same file, or the class does not link.
TRITONIA_TEST(EntertainmentHallTest);
#include "entertainment_hall_test.moc"
