// The options window, and the question before a new game or the end of the game.
#include "app/main_window.h"
#include "core/game_state.h"
#include "core/timers.h"
#include "desktop/looks.h"
#include "menu/confirmation.h"
#include "menu/options.h"
#include "tests/support/game_test.h"
#include "tests/support/harness.h"
#include "tests/support/registry.h"

// Opens the options and confirmation windows as modal dialogs and checks what their controls write
// to Game, the day timer and the main window's labels. In the options window name and speed travel
// separate ways: Button1 writes the name at once and stays open, Button2 takes the speed and drops
// an unapplied name, and the close box writes neither. In the confirmation window
// Game.ConfirmQuestion decides what a yes does, so it must be set before the answer. The harness
// records new copies and program endings, which lets a test go on after them.
class OptionsTest : public GameTest {
    Q_OBJECT

public:
    OptionsTest() : GameTest(Start::NewGame, QStringLiteral("Джек")) {}

private slots:
    void opensWithTheNameAndTheSpeed_data() {
        QTest::addColumn<int>("speedLabel");
        QTest::addColumn<int>("checked");
        QTest::newRow("1x") << 31 << 1;
        QTest::newRow("2x") << 32 << 2;
        QTest::newRow("4x") << 33 << 3;
    }
    void opensWithTheNameAndTheSpeed() {
        QFETCH(int, speedLabel);
        QFETCH(int, checked);
        QLabel *labels[] = {Form1->Label31, Form1->Label32, Form1->Label33};
        // Label numbers 31 to 33 become array places 0 to 2. The speed is set by a real click
        // before the menu item is triggered, since the window picks its radio button when it
        // opens.
        QTest::mouseClick(labels[speedLabel - 31], Qt::LeftButton);
        QVERIFY(expectModal<TForm25>(
            [] { Form1->N7->trigger(); },
            [&](TForm25 *options) {
                QCOMPARE(options->Edit1->text(), QStringLiteral("Джек"));
                QCOMPARE(options->RadioButton1->text(), QStringLiteral("1х"));
                QCOMPARE(options->RadioButton2->text(), QStringLiteral("2х"));
                QCOMPARE(options->RadioButton3->text(), QStringLiteral("4х"));
                QRadioButton *radios[] = {options->RadioButton1, options->RadioButton2,
                                          options->RadioButton3};
                for (int i = 0; i < 3; ++i)
                    QCOMPARE(radios[i]->isChecked(), i + 1 == checked);
                // Days go on while the options are open.
                QVERIFY(Form1->Timer1->isActive());
                options->Close();
            }));
    }

    void otherIntervalLeavesTheRadioButtons() {
        // This first opening, at a new game's 6000 ms, leaves RadioButton1 checked. The second
        // meets 2500, which matches none of the three speeds, so the old mark stays, while the
        // name is read afresh from Game and shows "Мэри".
        QVERIFY(expectModal<TForm25>([] { Form1->N7->trigger(); },
                                     [](TForm25 *options) { options->Close(); }));
        SetTimerInterval(Form1->Timer1, 2500);
        Game.PlayerName = QStringLiteral("Мэри");
        QVERIFY(expectModal<TForm25>([] { Form1->N7->trigger(); },
                                     [](TForm25 *options) {
                                         QVERIFY(options->RadioButton1->isChecked());
                                         QCOMPARE(options->Edit1->text(), QStringLiteral("Мэри"));
                                         options->Close();
                                     }));
    }

    // A name read from a hand-edited save may hold a control character the name box does not
    // take; confirming the box with Enter (which presses "Сменить") keeps the name without it.
    void controlCharacterOfALoadedNameIsDropped_data() {
        QTest::addColumn<QString>("loaded");
        QTest::addColumn<QString>("kept");
        QTest::newRow("tab") << QStringLiteral("Джек\tВоробей") << QStringLiteral("ДжекВоробей");
        QTest::newRow("bell at the end") << QStringLiteral("Мэри\a") << QStringLiteral("Мэри");
    }
    void controlCharacterOfALoadedNameIsDropped() {
        QFETCH(QString, loaded);
        QFETCH(QString, kept);
        Game.PlayerName = loaded;
        QVERIFY(expectModal<TForm25>([] { Form1->N7->trigger(); },
                                     [&](TForm25 *options) {
                                         // Opening the window shows the name with the control
                                         // character still in it; the cleaning happens at the
                                         // Enter below and must reach the box, Game and the main
                                         // window's label alike.
                                         QCOMPARE(options->Edit1->text(), loaded);
                                         options->Edit1->setFocus();
                                         QTest::keyClick(options->Edit1, Qt::Key_Return);
                                         QCOMPARE(options->Edit1->text(), kept);
                                         QCOMPARE(Game.PlayerName, kept);
                                         QCOMPARE(Form1->Label18->text(), kept);
                                         options->Close();
                                     }));
    }

    void changeTakesTheNameAsTyped_data() {
        QTest::addColumn<QString>("typed");
        // QtTest stores a plain literal as a QString, which fits the column type. The two leading
        // blanks and the trailing one belong to the expected name: nothing is trimmed.
        QTest::newRow("cyrillic with blanks") << "  Капитан Флинт ";
        QTest::newRow("empty") << "";
    }
    void changeTakesTheNameAsTyped() {
        QFETCH(QString, typed);
        QVERIFY(expectModal<TForm25>([] { Form1->N7->trigger(); },
                                     [&](TForm25 *options) {
                                         options->Edit1->clear();
                                         TypeText(options->Edit1, typed);
                                         options->Button1->click();
                                         QVERIFY(options->isVisible());
                                         // Checked while the window is still open, so the name is
                                         // applied by the click on Button1 and not by closing.
                                         QCOMPARE(Game.PlayerName, typed);
                                         QCOMPARE(Form1->Label18->text(), typed);
                                         options->Close();
                                     }));
        QCOMPARE(Game.PlayerName, typed);
    }

    void enterPressesChange() {
        QVERIFY(expectModal<TForm25>([] { Form1->N7->trigger(); },
                                     [](TForm25 *options) {
                                         options->Edit1->clear();
                                         TypeText(options->Edit1, QStringLiteral("Боцман"));
                                         QTest::keyClick(options->Edit1, Qt::Key_Return);
                                         QVERIFY(options->isVisible());
                                         options->Close();
                                     }));
        QCOMPARE(Game.PlayerName, QStringLiteral("Боцман"));
    }

    void nameBoxRefusesWhatASaveCannotKeep() {
        QVERIFY(expectModal<TForm25>([] { Form1->N7->trigger(); },
                                     [](TForm25 *options) {
                                         options->Edit1->clear();
                                         // The box filters while it is typed into: the last
                                         // character is refused and the two letters before it
                                         // stay, before any button is pressed.
                                         TypeText(options->Edit1, QStringLiteral("Ли中"));
                                         QCOMPARE(options->Edit1->text(), QStringLiteral("Ли"));
                                         options->Close();
                                     }));
    }

    void saveAndLeaveAppliesOnlyTheSpeed_data() {
        QTest::addColumn<int>("radio");
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("red");
        // The interval is the length of a day in milliseconds, halved at each step: 6000, 3000,
        // 1500. The red column is the number of the speed label that must be highlighted.
        QTest::newRow("1x") << 1 << 6000 << 31;
        QTest::newRow("2x") << 2 << 3000 << 32;
        QTest::newRow("4x") << 3 << 1500 << 33;
    }
    void saveAndLeaveAppliesOnlyTheSpeed() {
        QFETCH(int, radio);
        QFETCH(int, interval);
        QFETCH(int, red);
        // Starting from 2x makes the 1x and 4x rows prove a change in either direction; the 2x row
        // shows that choosing the current speed keeps it.
        Form1->Label32Click();
        QVERIFY(expectModal<TForm25>([] { Form1->N7->trigger(); },
                                     [&](TForm25 *options) {
                                         // Typed but not confirmed with Button1, so leaving
                                         // through Button2 must drop it while the speed is taken.
                                         TypeText(options->Edit1, QStringLiteral(" не я"));
                                         QRadioButton *radios[] = {options->RadioButton1,
                                                                   options->RadioButton2,
                                                                   options->RadioButton3};
                                         QTest::mouseClick(radios[radio - 1], Qt::LeftButton);
                                         options->Button2->click();
                                     }));
        QCOMPARE(Game.PlayerName, QStringLiteral("Джек"));
        QCOMPARE(Form1->Label18->text(), QStringLiteral("Джек"));
        QCOMPARE(Form1->Timer1->interval(), interval);
        QVERIFY(Form1->Timer1->isActive());
        QLabel *labels[] = {Form1->Label31, Form1->Label32, Form1->Label33};
        for (int i = 0; i < 3; ++i)
            QCOMPARE(TextColour(labels[i]), 31 + i == red ? Colours::TextRed : Colours::WindowText);
    }

    // Both the name and the speed are altered before closing. Unlike Button2, the close box
    // discards the speed as well, so the timer keeps the 6000 of a new game and Label31 stays red.
    void closeBoxAppliesNothing() {
        QVERIFY(expectModal<TForm25>([] { Form1->N7->trigger(); },
                                     [](TForm25 *options) {
                                         TypeText(options->Edit1, QStringLiteral("Сильвер"));
                                         options->RadioButton3->click();
                                         options->close();
                                     }));
        QCOMPARE(Game.PlayerName, QStringLiteral("Джек"));
        QCOMPARE(Form1->Timer1->interval(), 6000);
        QCOMPARE(TextColour(Form1->Label31), Colours::TextRed);
        QCOMPARE(TextColour(Form1->Label33), Colours::WindowText);
    }

    void confirmation_data() {
        QTest::addColumn<bool>("newGame");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("question");
        QTest::addColumn<int>("copies");
        QTest::addColumn<bool>("ended");
        const QString newGame = QStringLiteral("Вы хотите начать новую игру?");
        const QString exit = QStringLiteral("Вы действительно хотите выйти?");
        // A copy is started in one case out of four, yes to a new game, while a yes to either
        // question ends the program. A no does neither.
        QTest::newRow("new game, yes") << true << true << newGame << 1 << true;
        QTest::newRow("new game, no") << true << false << newGame << 0 << false;
        QTest::newRow("exit, yes") << false << true << exit << 0 << true;
        QTest::newRow("exit, no") << false << false << exit << 0 << false;
    }
    void confirmation() {
        QFETCH(bool, newGame);
        QFETCH(bool, yes);
        QFETCH(QString, question);
        QFETCH(int, copies);
        QFETCH(bool, ended);
        // The main window has to be showing first: three of the four rows expect it visible
        // afterwards, and the remaining one expects the answer to have hidden it.
        Form1->show();
        QAction *item = newGame ? Form1->N2 : Form1->hr1;
        QVERIFY(expectModal<TForm26>([&] { item->trigger(); },
                                     [&](TForm26 *confirm) {
                                         QCOMPARE(confirm->Label1->text(), question);
                                         QCOMPARE(confirm->Button1->text(), QStringLiteral("ДА"));
                                         QCOMPARE(confirm->Button2->text(), QStringLiteral("НЕТ"));
                                         // Only the two buttons answer.
                                         QTest::keyClick(confirm, Qt::Key_Escape);
                                         QVERIFY(confirm->isVisible());
                                         (yes ? confirm->Button1 : confirm->Button2)->click();
                                         // A yes leaves the question standing until the program is
                                         // gone.
                                         QCOMPARE(confirm->isVisible(), yes);
                                         // After a yes the window is still up, because the harness
                                         // only records the ending, so the test has to end the
                                         // modal call itself.
                                         confirm->Close();
                                     }));
        QCOMPARE(Game.ConfirmQuestion, question);
        QCOMPARE(harness().newCopies, copies);
        QCOMPARE(harness().endings, ended ? QList<int>{0} : QList<int>{});
        // Only a yes to a new game hides the main window; a yes to leaving relies on the program
        // ending and leaves it visible here.
        QCOMPARE(Form1->isVisible(), !(newGame && yes));
        QVERIFY(harness().messages.isEmpty());
        QVERIFY(harness().fileDialogs.isEmpty());
    }

    void newGameClosesEvenWhenTheCopyFails() {
        // The failed start is still counted as one attempt. The running program ends all the same
        // and shows no message, so the ending must not depend on the result of the start.
        harness().newCopyStarts = false;
        QVERIFY(expectModal<TForm26>([] { Form1->N2->trigger(); },
                                     [](TForm26 *confirm) {
                                         confirm->Button1->click();
                                         confirm->Close();
                                     }));
        QCOMPARE(harness().newCopies, 1);
        QCOMPARE(harness().endings, QList<int>{0});
        QVERIFY(harness().messages.isEmpty());
    }

    void aStrangeQuestionDoesNothing() {
        // Differs from the real question by the blank before the question mark. The text must
        // match exactly, so a yes finds no action and neither starts a copy nor ends the program.
        Game.ConfirmQuestion = QStringLiteral("Вы хотите начать новую игру ?");
        // Shown directly, since the menu items write their own question into Game and would
        // overwrite this one.
        QVERIFY(expectModal<TForm26>([] { Form26->ShowModal(); },
                                     [](TForm26 *confirm) {
                                         confirm->Button1->click();
                                         confirm->Close();
                                     }));
        QCOMPARE(harness().newCopies, 0);
        QVERIFY(harness().endings.isEmpty());
    }
};

TRITONIA_TEST(OptionsTest);
#include "options_test.moc"
