// Each of the 26 windows' title bar and close box as the desktop shows them: the windows without
// a caption bar have none (and so nothing to close them by), the windows without border icons
// have a title bar with no close box, and only the main window, the purchase, the about window
// and the options have a close box. In a browser, where Qt draws each window's title bar
// itself, each window is shown and its frame read as the page draws it.
#include "app/forms.h"
#include "tests/support/game_test.h"
#include "tests/support/registry.h"

#include <QMargins>
#include <QTest>
#include <QWidget>
#include <QWindow>

class TitleBarTest : public GameTest {
    Q_OBJECT

public:
    TitleBarTest() : GameTest(Start::FreshWindows) {}

private slots:
    void asOnTheDesktop_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("titleBar");
        QTest::addColumn<bool>("closeBox");
        const QList<int> withoutTitleBar = {14, 22, 23, 26};
        const QList<int> withCloseBox = {1, 10, 18, 25};
        for (int number = 1; number <= 26; ++number)
            QTest::addRow("TForm%d", number)
                << number << !withoutTitleBar.contains(number) << withCloseBox.contains(number);
    }
    void asOnTheDesktop() {
        QFETCH(int, number);
        QFETCH(bool, titleBar);
        QFETCH(bool, closeBox);
        QWidget *window = AllForms().at(number - 1);
        QCOMPARE(window->objectName(), QStringLiteral("TForm%1").arg(number));
        const Qt::WindowFlags flags = window->windowFlags();
        QCOMPARE(!flags.testFlag(Qt::FramelessWindowHint), titleBar);
        // A close box sits in the title bar: the system menu's (Windows, the browser's Qt) and
        // the close button's.
        QCOMPARE(!flags.testFlag(Qt::FramelessWindowHint) &&
                     flags.testFlag(Qt::WindowSystemMenuHint) &&
                     flags.testFlag(Qt::WindowCloseButtonHint),
                 closeBox);
#ifdef Q_OS_WASM
        // The frame the page draws: a title bar above the window, or nothing at all.
        // As the game shows them: show() would make a browser's main window fill the page.
        window->setVisible(true);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QMargins frame = window->windowHandle()->frameMargins();
        window->hide();
        if (titleBar)
            QVERIFY2(frame.top() > frame.bottom(), "no title bar drawn");
        else
            QCOMPARE(frame, QMargins());
#endif
    }
};

TRITONIA_TEST(TitleBarTest);
#include "title_bar_test.moc"
