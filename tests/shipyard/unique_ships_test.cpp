// The unique ships: buttons by price, the selection with its picture, and the purchase.
#include "app/main_window.h"
#include "core/game_state.h"
#include "desktop/looks.h"
#include "shipyard/purchase.h"
#include "shipyard/shipyard.h"
#include "shipyard/unique_ships.h"
#include "tests/shipyard/shipyard_steps.h"
#include "tests/support/game_test.h"
#include "tests/support/registry.h"

namespace {
// The order is fixed by hand because tests index this list: position k holds the button numbered k
// + 1, the same zero-based k that Picture() and SelectedPicture use.
QList<QPushButton *> selectionButtons(TForm9 *w) {
    return {w->Button1, w->Button2, w->Button3, w->Button4,
            w->Button5, w->Button6, w->Button7, w->Button8};
}

// Packs the whole row into one string, so a failed comparison shows all eight buttons at once.
// "00000110" means that just Button6 and Button7 are enabled.
QString enabledStates(const QList<QPushButton *> &buttons) {
    QString states;
    for (QPushButton *button : buttons)
        states += button->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    return states;
}

// Walks shipyard -> purchase -> unique ships and runs action there.
bool InUniqueShips(const std::function<void(TForm9 *)> &action) {
    // The action has to close the unique ships window itself, as the tests here do with Button10.
    // A QVERIFY that fails inside one of these lambdas returns from that lambda alone; the failure
    // is recorded, but the code around it runs on.
    return InShipyard([&](TForm4 *shipyard) {
        QVERIFY(Through<TForm10>(shipyard->Button1, [&](TForm10 *purchase) {
            purchase->Timer1Timer();
            QVERIFY(Through<TForm9>(purchase->Button10, [&](TForm9 *unique) {
                // The tick is run by hand because it is what enables the selection buttons.
                // Without it a click could land on a disabled button, and Qt ignores click()
                // there.
                unique->Timer1Timer();
                action(unique);
            }));
            // Leaving the unique ships window must take the purchase window with it, so the player
            // is back in the shipyard.
            QVERIFY(!purchase->isVisible());
        }));
    });
}

// The picture area as the window paints it, with a one-pixel frame around it.
QImage pictureArea(TForm9 *w) {
    // Starting one pixel up and left and adding two to each side gives 152 x 105 for a 150 x 103
    // picture, which therefore begins at (1, 1) of the result. The fixed format matters because
    // images of different formats do not compare equal.
    return w
        ->grab(QRect(TForm9::PictureX - 1, TForm9::PictureY - 1, TForm9::PictureWidth + 2,
                     TForm9::PictureHeight + 2))
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Cuts the frame off again and compares the rest pixel by pixel with picture k, counted from zero.
// The frame is then sampled at its top left and bottom right corners.
bool showsPicture(TForm9 *w, int k) {
    const QImage area = pictureArea(w);
    const QImage inside = area.copy(1, 1, TForm9::PictureWidth, TForm9::PictureHeight);
    const QImage picture = w->Picture(k).toImage().convertToFormat(QImage::Format_RGB32);
    // Both this colour and a pixel of an RGB32 image come with full alpha, so they can be compared
    // directly.
    const QRgb background = w->palette().color(QPalette::Window).rgb();
    // Exactly the picture, and nothing of it spilling over its rectangle.
    return inside == picture && area.pixel(0, 0) == background &&
           area.pixel(area.width() - 1, area.height() - 1) == background;
}

// Scans the frame as well as the picture's rectangle and stops at the first pixel that is not the
// window's background, so a remnant of an earlier picture is enough to fail.
bool areaIsEmpty(TForm9 *w) {
    const QImage area = pictureArea(w);
    const QRgb background = w->palette().color(QPalette::Window).rgb();
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            if (area.pixel(x, y) != background)
                return false;
    return true;
}
} // namespace

// Tests the window both directly through Form9 and by the player's route through the shipyard.
// Each test sets the money and ship it needs on top of a freshly reset game. A slot whose name
// ends in _data supplies the rows for the slot of the same name, which runs once per row, with
// init() and cleanup() around each run.
class UniqueShipsTest : public GameTest {
    Q_OBJECT

public:
    UniqueShipsTest() : GameTest(Start::FreshWindows) {}

private slots:
    void window() {
        QCOMPARE(Form9->Label1->text(), QStringLiteral("Цена: "));
        QCOMPARE(Form9->Button9->text(), QStringLiteral("!! Купить !!"));
        QCOMPARE(Form9->Button10->text(), QStringLiteral("Зайду попозже..."));
        // No button is enabled before the first tick, whatever the player may be able to afford.
        QCOMPARE(enabledStates(selectionButtons(Form9)), QStringLiteral("00000000"));
        QCOMPARE(Form9->Timer1->interval(), 100);
        QVERIFY(Form9->Timer1->isActive());
    }

    void picturesAreEightDistinctShips() {
        for (int k = 0; k < 8; ++k) {
            const QPixmap &picture = Form9->Picture(k);
            QVERIFY2(!picture.isNull(), qPrintable(QString::number(k)));
            QCOMPARE(picture.size(), QSize(150, 103));
            QCOMPARE(picture.devicePixelRatio(), 1.0);
            // Comparing each picture with those before it covers all 28 pairs, so two buttons
            // cannot share a picture unnoticed.
            for (int j = 0; j < k; ++j)
                QVERIFY(picture.toImage() != Form9->Picture(j).toImage());
        }
        // One past the last index must give a null pixmap.
        QVERIFY(Form9->Picture(8).isNull());
    }

    // On a screen with twice the density each picture has twice the pixels, drawn at the same
    // size: the same ship, only sharper.
    void picturesForDenseScreens() {
        for (int k = 0; k < 8; ++k) {
            // Files are named by ship type, not by button position, so the index is translated
            // first. Type 12, for instance, has the path ":/assets/ship12.png" at ratio 1.0.
            const qint32 type = TForm9::TypeOfButton(k);
            QCOMPARE(TForm9::PicturePath(type, 1.0),
                     QStringLiteral(":/assets/ship%1.png").arg(type));
            const QPixmap dense(TForm9::PicturePath(type, 2.0), "PNG");
            QCOMPARE(dense.size(), QSize(300, 206));
            // The ratio is what keeps the size on screen: 300 x 206 pixels at 2.0 take up 150 x
            // 103.
            QCOMPARE(dense.devicePixelRatio(), 2.0);
            QCOMPARE(dense.deviceIndependentSize(), QSizeF(150, 103));
            // Brought down to 150 x 103 it is close to the picture for ordinary screens.
            const QImage halved =
                dense.toImage()
                    .scaled(150, 103, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .convertToFormat(QImage::Format_RGB32);
            const QImage plain = Form9->Picture(k).toImage().convertToFormat(QImage::Format_RGB32);
            // Sums the differences in grey level over all 15450 pixels, and the check is on their
            // average. Integer division makes the limit exact: a sum of 185399 gives 11 and
            // passes, 185400 gives 12 and fails. Some tolerance is needed because scaling never
            // reproduces the plain picture exactly.
            qint64 difference = 0;
            for (int y = 0; y < 103; ++y)
                for (int x = 0; x < 150; ++x)
                    difference += qAbs(qGray(halved.pixel(x, y)) - qGray(plain.pixel(x, y)));
            QVERIFY2(difference / (150 * 103) < 12,
                     qPrintable(QString::number(difference / (150 * 103))));
        }
    }

    // The rows sit on the edges of the prices. At 79999 nothing is lit, and at 80000 Button6 is,
    // so money equal to the price is enough. Button7 joins at 100000, the first three at 150000,
    // Button4 and Button5 at 250000, and Button8 at 500000.
    void buttonsFollowTheMoney_data() {
        QTest::addColumn<int>("money");
        QTest::addColumn<QString>("states");
        QTest::newRow("79999") << 79999 << "00000000";
        QTest::newRow("80000") << 80000 << "00000100";
        QTest::newRow("100000") << 100000 << "00000110";
        QTest::newRow("149999") << 149999 << "00000110";
        QTest::newRow("150000") << 150000 << "11100110";
        QTest::newRow("250000") << 250000 << "11111110";
        QTest::newRow("499999") << 499999 << "11111110";
        QTest::newRow("500000") << 500000 << "11111111";
    }
    void buttonsFollowTheMoney() {
        QFETCH(int, money);
        QFETCH(QString, states);
        // A tick with a million lights the buttons first, so the second tick has to switch off
        // those that became too dear. Starting from the disabled state, a row of zeros would pass
        // even if ticks never disabled anything.
        Game.Money = 1000000;
        Form9->Timer1Timer();
        Game.Money = money;
        Form9->Timer1Timer();
        QCOMPARE(enabledStates(selectionButtons(Form9)), states);
    }

    // Buttons are numbered from one here, and types do not follow their order: Button1 selects
    // type 12, while Button6 selects type 10. The price is text because it is compared with the
    // label.
    void selectionShowsPictureAndPrice_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("price");
        QTest::newRow("Moskva") << 1 << 12 << "150000";
        QTest::newRow("Kiev") << 2 << 13 << "150000";
        QTest::newRow("Novorossiysk") << 3 << 14 << "150000";
        QTest::newRow("submarine") << 4 << 15 << "250000";
        QTest::newRow("anti-submarine") << 5 << 16 << "250000";
        QTest::newRow("missile boat") << 6 << 10 << "80000";
        QTest::newRow("missile cruiser") << 7 << 11 << "100000";
        QTest::newRow("destroyer") << 8 << 17 << "500000";
    }
    void selectionShowsPictureAndPrice() {
        QFETCH(int, button);
        QFETCH(int, type);
        QFETCH(QString, price);
        // Enough for the dearest ship, so every button can be clicked in every row.
        Game.Money = 500000;
        QVERIFY(InUniqueShips([&](TForm9 *unique) {
            QCOMPARE(unique->Label2->text(), QString());
            QVERIFY(areaIsEmpty(unique));
            // Another ship first: the new choice replaces it and its picture.
            unique->Button8->click();
            // In the destroyer row this is a second click on the same button, and the ship must
            // stay selected.
            selectionButtons(unique)[button - 1]->click();
            QCOMPARE(unique->Label2->text(), price);
            QCOMPARE(unique->SelectedPicture, button - 1);
            QCOMPARE(unique->SelectedType, type);
            QVERIFY(showsPicture(unique, button - 1));
            // Covered and uncovered: painted again, the same picture.
            unique->hide();
            unique->show();
            QVERIFY(showsPicture(unique, button - 1));
            unique->Button10->click();
        }));
        // Choosing is not buying: leaving through Button10 costs nothing and gives no ship.
        QCOMPARE(Game.ShipType, 0);
        QCOMPARE(Game.Money, 500000);
    }

    // The last column is the money less the price, as in 200000 - 150000 = 50000. The other two
    // rows spend everything, down to exactly zero.
    void buyUniqueShip_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("money");
        QTest::addColumn<int>("left");
        QTest::newRow("missile boat") << 6 << 10 << 80000 << 0;
        QTest::newRow("Novorossiysk") << 3 << 14 << 200000 << 50000;
        QTest::newRow("destroyer with exactly 500000") << 8 << 17 << 500000 << 0;
    }
    // Bought over a frigate with 800 sailors: the crew goes over to the new ship.
    void buyUniqueShip() {
        QFETCH(int, button);
        QFETCH(int, type);
        QFETCH(int, money);
        QFETCH(int, left);
        // Sails and hull start at values a purchase must replace, so the 0 and 100 expected later
        // cannot be leftovers.
        Game.ShipType = 9;
        Game.Crew = 800;
        Game.Sails = 70;
        Game.Hull = 60;
        Game.Money = money;
        // These texts are planted to tell labels the purchase rewrites from those it leaves alone.
        // "old" must still be there at the end, and Button7, disabled below, must still be
        // disabled.
        Form1->Label21->setText(QStringLiteral("old"));
        Form1->Label25->setText(QStringLiteral("70%"));
        Form1->Label27->setText(QStringLiteral("800"));
        Form1->Button7->setEnabled(false);
        QVERIFY(InShipyard([&](TForm4 *shipyard) {
            // Planted in the open shipyard; the same text is expected after the purchase.
            shipyard->Label2->setText(QStringLiteral("800 матросов"));
            QVERIFY(Through<TForm10>(shipyard->Button1, [&](TForm10 *purchase) {
                purchase->Timer1Timer();
                QVERIFY(Through<TForm9>(purchase->Button10, [&](TForm9 *unique) {
                    unique->Timer1Timer();
                    selectionButtons(unique)[button - 1]->click();
                    unique->Button9->click();
                    // A successful purchase closes the window by itself, so there is no click on
                    // Button10 here.
                    QVERIFY(!unique->isVisible());
                }));
                QVERIFY(!purchase->isVisible());
            }));
            // Checked while the shipyard is still open, since it must show the new ship on return
            // without being reopened.
            QCOMPARE(shipyard->Label1->text(), QStringLiteral("Уникальный"));
            QCOMPARE(shipyard->Label2->text(), QStringLiteral("800 матросов"));
        }));
        // Comparing the whole list also proves that no second message was shown.
        QCOMPARE(harness().messages,
                 QStringList{QStringLiteral("Поздравляю вас с приобретением! Приходите ещё!")});
        QCOMPARE(Game.ShipType, type);
        QCOMPARE(Game.Money, left);
        QCOMPARE(Game.Crew, 800);
        // The new ship does not inherit the old one's condition: sails go from 70 to 0 and the
        // hull from 60 to 100.
        QCOMPARE(Game.Sails, 0);
        QCOMPARE(Game.Hull, 100);
        QCOMPARE(ShipPanel(), QStringLiteral("Уникальный||100%|800"));
        QCOMPARE(Form1->Label9->text(), QStringLiteral("Корпус"));
        QVERIFY(Form1->Label8->font().strikeOut());
        QCOMPARE(Form1->Label21->text(), QStringLiteral("old"));
        QVERIFY(!Form1->Button7->isEnabled());
    }

    void nothingSelectedBuysNothing() {
        // Money for any ship, so the missing choice is the one reason left for a refusal. The
        // window stays open and has to be left through Button10.
        Game.Money = 500000;
        QVERIFY(InUniqueShips([](TForm9 *unique) {
            unique->Button9->click();
            QVERIFY(unique->isVisible());
            unique->Button10->click();
        }));
        QCOMPARE(Game.ShipType, 0);
        QCOMPARE(Game.Money, 500000);
        QVERIFY(harness().messages.isEmpty());
    }

    // A ship chosen on an earlier visit is gone on the next one.
    void everyVisitStartsWithoutAChoice() {
        Game.Money = 500000;
        QVERIFY(InUniqueShips([](TForm9 *unique) {
            unique->Button4->click();
            QVERIFY(showsPicture(unique, 3));
            unique->Button10->click();
        }));
        // init() runs before the test, not between the two visits, so nothing in this test resets
        // the window in between.
        QVERIFY(InUniqueShips([](TForm9 *unique) {
            QCOMPARE(unique->Label2->text(), QString());
            QVERIFY(areaIsEmpty(unique));
            // The empty label and picture are not enough: the earlier choice must not be bought
            // either.
            unique->Button9->click();
            QVERIFY(unique->isVisible());
            unique->Button10->click();
        }));
        QCOMPARE(Game.ShipType, 0);
        QCOMPARE(Game.Money, 500000);
    }

    // Money gone after the choice (wages, while the button was still lit): silently refused.
    void moneyShortAfterTheChoice() {
        Game.Money = 80000;
        QVERIFY(InUniqueShips([](TForm9 *unique) {
            unique->Button6->click();
            // No tick runs between this line and the purchase, so the button is still enabled and
            // the purchase itself has to compare 79999 with the price of 80000.
            Game.Money = 79999;
            unique->Button9->click();
            QVERIFY(unique->isVisible());
            QCOMPARE(Game.ShipType, 0);
            unique->Button10->click();
        }));
        QCOMPARE(Game.Money, 79999);
        QVERIFY(harness().messages.isEmpty());
    }

    void noBorderIcons() {
        Game.Money = 80000;
        QVERIFY(InUniqueShips([](TForm9 *unique) {
            // Escape closes an ordinary Qt dialog; this window must ignore it and close through
            // its own button.
            QTest::keyClick(unique, Qt::Key_Escape);
            QVERIFY(unique->isVisible());
            unique->Button10->click();
        }));
    }
};

TRITONIA_TEST(UniqueShipsTest);
#include "unique_ships_test.moc"
