// Start of a game: the name dialog and the new-game values of the status panel.
#include "app/main_window.h"
#include "core/game_state.h"
#include "core/timers.h"
#include "desktop/looks.h"
#include "menu/name_dialog.h"
#include "tests/support/game_test.h"
#include "tests/support/harness.h"
#include "tests/support/registry.h"

#include "app/forms.h"

#include <QImage>
#include <QKeyEvent>
#include <QTimer>

// Drives the start of a game through the real windows and checks what the player would then see.
// StartNewGame takes a test through the name dialog in one call. Tests that care how the dialog
// ends call Form1->FormActivate() themselves and act on TForm22 while it is open. The outcome is
// read from the global Game, the labels and Timer1 of Form1, and the harness's records.
class StartupTest : public GameTest {
    Q_OBJECT

public:
    // No game is running when a test begins, so each one must start its own before it looks at
    // game values.
    StartupTest() : GameTest(Start::FreshWindows) {}

private slots:
    void freshGameShowsNewGameValues() {
        // Checked before the start so that the running timer found at the end is known to be the
        // work of StartNewGame.
        QVERIFY(!Form1->Timer1->isActive());
        QVERIFY(StartNewGame(QStringLiteral("Вася")));
        QCOMPARE(Form1->Label18->text(), QStringLiteral("Вася"));
        QCOMPARE(Form1->Label19->text(), QStringLiteral("Попрошайка"));
        QCOMPARE(Form1->Label20->text(), QStringLiteral("Безработный"));
        QCOMPARE(Form1->Label21->text(), QStringLiteral("0 пиастров"));
        QCOMPARE(Form1->Label22->text(), QStringLiteral("0"));
        QCOMPARE(Form1->Label23->text(), QStringLiteral("Нормалёк"));
        QCOMPARE(Form1->Label24->text(), QStringLiteral("Отсутсвует"));
        for (QLabel *label : {Form1->Label25, Form1->Label26, Form1->Label27})
            QCOMPARE(label->text(), QStringLiteral("нет"));
        for (QLabel *label : {Form1->Label28, Form1->Label29, Form1->Label30})
            QCOMPARE(label->text(), QStringLiteral("0 пиастров"));
        // The date is spread over three labels. Joining them checks what the player reads, without
        // fixing which label carries the slashes.
        QCOMPARE(Form1->Label15->text() + Form1->Label16->text() + Form1->Label17->text(),
                 QStringLiteral("1/01/1645"));
        QCOMPARE(Game.Mood, 15);
        QCOMPARE(Game.Year, 1645);
        QCOMPARE(TextColour(Form1->Label31), Colours::TextRed);
        QCOMPARE(Form1->Timer1->interval(), 6000);
        QVERIFY(Form1->Timer1->isActive());
        QVERIFY(!Form1->Button7->isEnabled());
        QCOMPARE(harness().randomizeCalls, 1);
    }

    // Blanks are dropped from the front of a name only: "   Джек Воробей " keeps its last blank. A
    // name with nothing left after that becomes "Аноним", so four blanks and an empty box end
    // alike.
    void nameRules_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "Джек"
                               << "Джек";
        QTest::newRow("leading blanks") << "   Джек Воробей "
                                        << "Джек Воробей ";
        QTest::newRow("blanks only") << "    "
                                     << "Аноним";
        QTest::newRow("empty") << ""
                               << "Аноним";
    }
    void nameRules() {
        QFETCH(QString, typed);
        QFETCH(QString, name);
        QVERIFY(StartNewGame(typed));
        QCOMPARE(Game.PlayerName, name);
        QCOMPARE(Form1->Label18->text(), name);
    }

    void enterPressesOk() {
        QVERIFY(expectModal<TForm22>([] { Form1->FormActivate(); },
                                     [](TForm22 *dialog) {
                                         TypeText(dialog->Edit1, QStringLiteral("Мэри"));
                                         // The key goes to the edit box, where the player's cursor
                                         // is, so the test also proves that the box lets Enter
                                         // through to the dialog.
                                         QTest::keyClick(dialog->Edit1, Qt::Key_Return);
                                     }));
        QCOMPARE(Game.PlayerName, QStringLiteral("Мэри"));
        QVERIFY(Form1->Timer1->isActive());
    }

    // The windows readied while the player names himself are drawn pixel for pixel as windows
    // that were not, and none of them is shown before its time.
    void readiedWindowsLookTheSame() {
        // Plays one start from newly made windows and returns whether the dialog ran its course,
        // whether the other windows stayed hidden, and a picture of each window. Both runs use the
        // same name, since a different one would change the pictures.
        auto play = [](bool ready) {
            DestroyForms();
            ResetGame(); // makes the windows anew
            // The lifelong timers stand still in both games, so only the readying differs.
            for (QWidget *window : AllForms())
                for (QTimer *timer : window->findChildren<QTimer *>())
                    timer->stop();
            // This has to come before FormActivate, which is busy with the dialog until the player
            // has named himself.
            if (ready)
                ReadyFormsWhileNaming();
            Form1->show();
            bool onlyTheTwoShown = true;
            const bool started = expectModal<TForm22>(
                [] { Form1->FormActivate(); },
                [&](TForm22 *dialog) {
                    // Does two jobs: it tells whether every window is polished, and it clears
                    // onlyTheTwoShown if a window other than Form1 and Form22 is visible. The loop
                    // therefore has no early exit.
                    auto polished = [&] {
                        int count = 0;
                        for (QWidget *window : AllForms()) {
                            count += window->testAttribute(Qt::WA_WState_Polished);
                            if (window != Form1 && window != Form22 && window->isVisible())
                                onlyTheTwoShown = false;
                        }
                        return count == AllForms().size();
                    };
                    // The wait keeps events running, which lets the readying go on behind the open
                    // dialog, and repeats the visibility check at each try. The plain run skips
                    // it.
                    if (ready)
                        QTRY_VERIFY_WITH_TIMEOUT(polished(), 10000);
                    dialog->Edit1->setText(QStringLiteral("Джек"));
                    dialog->Button3->click();
                });
            // The game has just started this timer. A tick between two grabs could change a window
            // and spoil the comparison.
            Form1->Timer1->stop();
            QList<QImage> pictures;
            // grab() draws hidden windows too, so none has to be shown for its picture.
            for (QWidget *window : AllForms())
                pictures << window->grab().toImage();
            return std::make_tuple(started, onlyTheTwoShown, pictures);
        };
        const auto [startedReadied, shownReadied, readied] = play(true);
        QVERIFY(startedReadied);
        QVERIFY(shownReadied);
        // The second flag is not checked here: without readying, polished() is never called and
        // the flag keeps its first value.
        const auto [started, shown, plain] = play(false);
        QVERIFY(started);
        QCOMPARE(readied.size(), 26);
        for (int i = 0; i < plain.size(); ++i) {
            // Two null images compare equal, so a window that gave no picture would otherwise
            // pass. The messages count from one: index 0 is reported as TForm1.
            QVERIFY2(!plain[i].isNull(), qPrintable(QString::number(i + 1)));
            QVERIFY2(readied[i] == plain[i], qPrintable(QStringLiteral("TForm%1").arg(i + 1)));
        }
    }

    // Escape closes no window; the window manager's close (Alt+F4) still ends the dialog.
    void closedByTheWindowManagerStillStartsTheGame() {
        QVERIFY(expectModal<TForm22>([] { Form1->FormActivate(); },
                                     [](TForm22 *dialog) {
                                         TypeText(dialog->Edit1, QStringLiteral("Не я"));
                                         QTest::keyClick(dialog->Edit1, Qt::Key_Escape);
                                         QTest::keyClick(dialog, Qt::Key_Escape);
                                         QVERIFY(dialog->isVisible());
                                         dialog->close();
                                     }));
        // The typed "Не я" is dropped: closing the dialog this way starts the game under the
        // default name.
        QCOMPARE(Game.PlayerName, QStringLiteral("Аноним"));
        QCOMPARE(Form1->Label18->text(), QStringLiteral("Аноним"));
        QVERIFY(Form1->Timer1->isActive());
    }

    // The box filters character by character. The euro sign is in Windows-1251 and stays, the
    // Chinese character is not and vanishes, and the typing around it is kept.
    void nameBoxRefusesWhatASaveCannotKeep() {
        QVERIFY(expectModal<TForm22>([] { Form1->FormActivate(); },
                                     [](TForm22 *dialog) {
                                         TypeText(dialog->Edit1, QStringLiteral("Ян中€"));
                                         QCOMPARE(dialog->Edit1->text(), QStringLiteral("Ян€"));
                                         dialog->Button3->click();
                                     }));
    }

    void closingTheMainWindowEndsTheGame() {
        QVERIFY(StartNewGame());
        Form1->close();
        // The list must hold exactly one entry, so ending the game twice would fail as surely as
        // not ending it.
        QCOMPARE(harness().endings, QList<int>{0});
        QVERIFY(harness().messages.isEmpty());
    }
};

TRITONIA_TEST(StartupTest);
#include "startup_test.moc"
