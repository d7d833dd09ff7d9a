// The scroll bars of hiring, dismissal and repair: a click in the groove beside the thumb and
// Page Up / Page Down move them by one, as the arrows do.
#include "app/main_window.h"
#include "core/game_state.h"
#include "shipyard/dismissal.h"
#include "shipyard/hiring.h"
#include "shipyard/repair.h"
#include "tests/shipyard/shipyard_steps.h"
#include "tests/support/game_test.h"
#include "tests/support/registry.h"

// Plays the same four gestures on each of four bars and records how far the value moved each time.
// One test body serves all rows: the row's name picks the window and the bar, and the list of
// steps is compared at the end. Each window is left with Button2, so nothing played on a bar
// reaches Game.
class ScrollBarsTest : public GameTest {
    Q_OBJECT

public:
    ScrollBarsTest() : GameTest(Start::FreshWindows) {}

private slots:
    void pagesStepByOne_data() {
        QTest::addColumn<QString>("bar");
        QTest::newRow("hiring") << "hiring";
        QTest::newRow("dismissal") << "dismissal";
        QTest::newRow("repair, sails") << "sails";
        QTest::newRow("repair, hull") << "hull";
    }
    void pagesStepByOne() {
        QFETCH(QString, bar);
        // A ship, a crew and plenty of money, so that the shipyard's tick lights the hiring,
        // dismissal and repair buttons alike.
        Game.ShipType = 5;
        Game.Crew = 40;
        Game.Sails = 60;
        Game.Hull = 35;
        Game.Money = 100000;
        QStringList seen;
        // Groove right of the thumb, groove left of it, Page Down (on), Page Up (back).
        auto play = [&](QScrollBar *scroll) {
            // Records the change and not the value, so the same expected list fits bars of
            // different ranges, and a move the wrong way shows as the opposite sign.
            auto step = [&](const std::function<void()> &action) {
                const int before = scroll->value();
                action();
                seen << QString::number(scroll->value() - before);
            };
            const int middle = scroll->height() / 2;
            // With the thumb at the far left, a point at three quarters of the width lies in the
            // groove to its right. The next click mirrors this from the maximum. QScrollBar's
            // default page step is 10, which would show here as more than one.
            scroll->setValue(scroll->minimum());
            step([&] {
                QTest::mouseClick(scroll, Qt::LeftButton, {}, {scroll->width() * 3 / 4, middle});
            });
            scroll->setValue(scroll->maximum());
            step([&] {
                QTest::mouseClick(scroll, Qt::LeftButton, {}, {scroll->width() / 4, middle});
            });
            scroll->setFocus();
            // The click before left the bar one below its maximum, so Page Down has room for
            // exactly one step and Page Up takes it back.
            step([&] { QTest::keyClick(scroll, Qt::Key_PageDown); });
            step([&] { QTest::keyClick(scroll, Qt::Key_PageUp); });
        };
        QVERIFY(InShipyard([&](TForm4 *shipyard) {
            shipyard->Timer1Timer();
            if (bar == QLatin1String("hiring"))
                QVERIFY(Through<TForm15>(shipyard->Button4, [&](TForm15 *hire) {
                    play(hire->ScrollBar1);
                    // The hiring bar counts the whole crew, so its label shows the value less the
                    // sailors already aboard; the dismissal label below shows the bar's value
                    // itself.
                    QCOMPARE(hire->Label2->text(),
                             QString::number(hire->ScrollBar1->value() - Game.Crew));
                    hire->Button2->click();
                }));
            else if (bar == QLatin1String("dismissal"))
                QVERIFY(Through<TForm16>(shipyard->Button5, [&](TForm16 *fire) {
                    play(fire->ScrollBar1);
                    QCOMPARE(fire->Label2->text(), QString::number(fire->ScrollBar1->value()));
                    fire->Button2->click();
                }));
            else
                QVERIFY(Through<TForm17>(shipyard->Button3, [&](TForm17 *repair) {
                    QScrollBar *scroll =
                        bar == QLatin1String("sails") ? repair->ScrollBar1 : repair->ScrollBar2;
                    play(scroll);
                    QCOMPARE(
                        (bar == QLatin1String("sails") ? repair->Label4 : repair->Label5)->text(),
                        QString::number(scroll->value()) + QLatin1Char('%'));
                    repair->Button2->click();
                }));
        }));
        QCOMPARE(seen, QStringList({"1", "-1", "1", "-1"}));
        QCOMPARE(Game.Crew, 40);
    }
};

TRITONIA_TEST(ScrollBarsTest);
#include "scroll_bars_test.moc"
