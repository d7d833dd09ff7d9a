// The help and about windows: their texts, the links, and the day clock standing while they
// are open.
#include "app/main_window.h"
#include "core/game_state.h"
#include "core/timers.h"
#include "menu/about.h"
#include "menu/help.h"
#include "tests/support/game_test.h"
#include "tests/support/harness.h"
#include "tests/support/registry.h"

#include <QElapsedTimer>

namespace {
const QString separator = QStringLiteral("--------------------------------------");

// Opens the window through its menu item and checks the clock while it is open and after.
template <class W> void clockStandsWhileOpen(QAction *item, const std::function<void(W *)> &close) {
    // Due times are read on the monotonic clock the timers run on, so a slow, busy machine may
    // make the test wait but cannot make it fail.
    QElapsedTimer clock;
    clock.start();
    Form1->Label32Click();
    const qint64 startedBy = clock.elapsed();
    QVERIFY(Form1->Timer1->isActive());
    QTRY_VERIFY(clock.elapsed() >= startedBy + 5); // a clock merely resumed would now show
    qint64 closing = 0;
    QVERIFY(expectModal<W>([&] { item->trigger(); },
                           [&](W *window) {
                               QVERIFY(!Form1->Timer1->isActive());
                               closing = clock.elapsed();
                               close(window);
                           }));
    // A fresh full day from the moment it closed.
    QVERIFY(Form1->Timer1->isActive());
    QVERIFY(clock.elapsed() + Form1->Timer1->remainingTime() >= closing + 3000 - 1);
    QCOMPARE(Form1->Timer1->interval(), 3000);
    QCOMPARE(Game.Day, 1);
}
} // namespace

class HelpAboutTest : public GameTest {
    Q_OBJECT

public:
    HelpAboutTest() : GameTest(Start::NewGame) {}

private slots:
    void helpText() {
        QVERIFY(expectModal<TForm21>(
            [] { Form1->N8->trigger(); },
            [](TForm21 *help) {
                QCOMPARE(help->BitBtn1->text(), QStringLiteral("Я согласен"));
                QVERIFY(help->Memo1->isReadOnly());
                const QStringList lines = help->Memo1->toPlainText().split(QLatin1Char('\n'));
                QCOMPARE(lines.mid(0, 9),
                         (QStringList{"СПРАВКА К ИГРЕ \"ТРИТОНИЯ\"", separator,
                                      "ЦЕЛЬ - вы должны купить самый крутой ",
                                      "корабль, заработать 500000 пиастров, ",
                                      "организовать банду из семи человек.", separator,
                                      "НАВИГАЦИЯ.", "", "а) Работа - место получения новой "}));
                // Each place of the town opens its paragraph after an empty line; the first
                // separation holds one blank.
                const QStringList places = {
                    "б) Магазин - можно купить тот или иной ",
                    "в) Верфь - тут вы будете покупать корабли, ",
                    "г) Развлечения - говорит само за себя. ",
                    "д) Ростовщик - \"банк в 17-ом веке\", так и ",
                    "е) Рынок - сразу скажу, что вы неправильно ",
                    "ж) Море - здесь вы осуществляете свои ",
                };
                int previous = 8;
                for (const QString &place : places) {
                    const int at = lines.indexOf(place);
                    QVERIFY2(at > previous, qPrintable(place));
                    QCOMPARE(lines[at - 1], place == places[0] ? QStringLiteral(" ") : QString());
                    previous = at;
                }
                const int advice = lines.indexOf(QStringLiteral("СОВЕТЫ ОТ АВТОРА."));
                QCOMPARE(lines[advice - 1], separator);
                QCOMPARE(lines[advice + 1], QStringLiteral("Я рекомендую вам:"));
                const int last = lines.indexOf(QStringLiteral("НАПОСЛЕДОК."));
                QCOMPARE(lines[last - 1], separator);
                QCOMPARE(lines.count(separator), 5);
                // The closing block: the title and three credit lines.
                QCOMPARE(lines[lines.size() - 5], separator);
                QCOMPARE(lines[lines.size() - 4], QStringLiteral("\"Тритония\""));
                // Only "Я согласен" closes it.
                QTest::keyClick(help, Qt::Key_Escape);
                help->close();
                QVERIFY(help->isVisible());
                help->BitBtn1->click();
            }));
    }

    void helpStopsTheClock() {
        clockStandsWhileOpen<TForm21>(Form1->N8, [](TForm21 *help) { help->BitBtn1->click(); });
    }

    void aboutStopsTheClock_data() {
        QTest::addColumn<bool>("escapeFirst");
        QTest::newRow("close box") << false;
        QTest::newRow("escape, then the close box") << true;
    }
    void aboutStopsTheClock() {
        QFETCH(bool, escapeFirst);
        clockStandsWhileOpen<TForm18>(Form1->N9, [&](TForm18 *about) {
            // Only the close box closes it: Escape closes no window of the game.
            if (escapeFirst) {
                QTest::keyClick(about, Qt::Key_Escape);
                QVERIFY(about->isVisible());
                QVERIFY(!Form1->Timer1->isActive());
            }
            about->close();
        });
    }

    void closingStartsAClockThatStood() {
        SetTimerEnabled(Form1->Timer1, false);
        QVERIFY(expectModal<TForm21>([] { Form1->N8->trigger(); },
                                     [](TForm21 *help) { help->BitBtn1->click(); }));
        QVERIFY(Form1->Timer1->isActive());
        SetTimerEnabled(Form1->Timer1, false);
        QVERIFY(expectModal<TForm18>([] { Form1->N9->trigger(); },
                                     [](TForm18 *about) { about->close(); }));
        QVERIFY(Form1->Timer1->isActive());
    }

    void aboutShowsTheGameAndItsLinks() {
        QVERIFY(expectModal<TForm18>(
            [] { Form1->N9->trigger(); },
            [](TForm18 *about) {
                QCOMPARE(about->Label1->text(), QStringLiteral("Тритония"));
                QCOMPARE(about->Label6->text(),
                         QStringLiteral("С пожеланиями, советам, обнаруженными глюками"));
                QCOMPARE(about->Label7->text(), QStringLiteral("пишите на "));
                QCOMPARE(about->Label8->text(), QStringLiteral("Новую версию игры вы найдёте на"));
                QVERIFY(about->Label4->text().startsWith(QStringLiteral("mailto:")));
                QVERIFY(about->Label5->text().startsWith(QStringLiteral("https://")));
                QTest::mouseClick(about->Label4, Qt::LeftButton);
                QTest::mouseClick(about->Label5, Qt::LeftButton);
                QTest::mouseClick(about->Label5, Qt::LeftButton);
                QCOMPARE(harness().links, (QStringList{about->Label4->text(), about->Label5->text(),
                                                       about->Label5->text()}));
                // Whatever the desktop made of them, the window stays and says nothing.
                QVERIFY(about->isVisible());
                QVERIFY(harness().messages.isEmpty());
                about->close();
            }));
    }
};

TRITONIA_TEST(HelpAboutTest);
#include "help_about_test.moc"
