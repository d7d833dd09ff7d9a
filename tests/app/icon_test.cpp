// The ship icon is compiled in and the main window carries it.
#include "app/main_window.h"
#include "tests/support/game_test.h"
#include "tests/support/harness.h"
#include "tests/support/registry.h"

#include <QIcon>
#include <QImage>

// Checks that the compiled-in picture has the expected size, and that the icon Form1 carries
// offers that same size with identical pixels.
class IconTest : public GameTest {
    Q_OBJECT

public:
    IconTest() : GameTest(Start::FreshWindows) {}

private slots:
    void mainWindowShowsTheShipIcon() {
        const QImage picture(QStringLiteral(":/assets/tritonia.png"));
        QCOMPARE(picture.size(), QSize(256, 256));
        const QIcon icon = Form1->windowIcon();
        QVERIFY(icon.availableSizes().contains(QSize(256, 256)));
        // Both sides go to one pixel format first, since images that look alike can compare
        // unequal when their formats differ.
        QCOMPARE(icon.pixmap(256).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 picture.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
};

TRITONIA_TEST(IconTest);
#include "icon_test.moc"
