// The caption the game draws itself over the windows without border icons, where the desktop's
// window manager would give them close and minimise buttons (X11): forced on here, each such
// window shows its whole title above itself at its width, the caption follows the title, moves
// the window when dragged and hides with it, and the window itself stays exactly as it was.
#include "app/forms.h"
#include "core/language.h"
#include "desktop/caption_bar.h"
#include "desktop/form.h"
#include "desktop/platform.h"
#include "tests/support/game_test.h"
#include "tests/support/harness.h"
#include "tests/support/registry.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>

namespace {
// What a player sees of a window: its title, its size, its picture, and every control in its
// place.
struct Look {
    QString title;
    QPoint frame;
    QSize size;
    QImage picture;
    QStringList controls;
};

Look LookOf(Form *window) {
    Look look{window->windowTitle(), window->pos(), window->size(), window->grab().toImage(), {}};
    for (QWidget *widget : window->findChildren<QWidget *>())
        if (widget->window() == window)
            look.controls << QStringLiteral("%1 %2 (%3, %4) %5x%6 %7")
                                 .arg(QString::fromLatin1(widget->metaObject()->className()),
                                      widget->objectName())
                                 .arg(widget->mapTo(window, QPoint()).x())
                                 .arg(widget->mapTo(window, QPoint()).y())
                                 .arg(widget->width())
                                 .arg(widget->height())
                                 .arg(widget->isVisibleTo(window) ? "shown" : "hidden");
    return look;
}

CaptionBar *CaptionOf(Form *window) {
    return window->findChild<CaptionBar *>(QString(), Qt::FindDirectChildrenOnly);
}

// Whether the title's letters fit in the caption's title whole.
bool Whole(const QLabel *title) {
    return title->fontMetrics().horizontalAdvance(title->text()) <= title->width() &&
           title->fontMetrics().height() <= title->height();
}
} // namespace

class OwnCaptionTest : public GameTest {
    Q_OBJECT

public:
    OwnCaptionTest() : GameTest(Start::FreshWindows) {}

protected:
    // The text cursor of an edit box stands still, so two pictures of a window are alike.
    void prepare() override {
        flashTime_ = QApplication::cursorFlashTime();
        QApplication::setCursorFlashTime(0);
    }
    void finish() override {
        QApplication::setCursorFlashTime(flashTime_);
        SetGameLanguage(QStringLiteral("ru"));
    }

private slots:
    void windowsWithoutBorderIconsDrawTheirCaption_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("captioned");
        // The windows without border icons get the caption; the purchase and the options keep
        // the window manager's frame with its close box, and the windows without any caption
        // (crime story, code, the question) get none.
        const struct {
            int number;
            bool captioned;
        } windows[] = {
            {2, true},   {3, true},   {4, true},   {5, true},   {6, true},   {7, true},
            {8, true},   {9, true},   {10, false}, {11, true},  {12, true},  {13, true},
            {14, false}, {15, true},  {16, true},  {17, true},  {19, true},  {20, true},
            {21, true},  {23, false}, {24, true},  {25, false}, {26, false},
        };
        for (const char *language : {"ru", "en"})
            for (const auto &window : windows)
                QTest::addRow("TForm%d %s", window.number, language)
                    << window.number << QString::fromLatin1(language) << window.captioned;
    }
    void windowsWithoutBorderIconsDrawTheirCaption() {
#ifdef Q_OS_WASM
        QSKIP("A browser's Qt draws each window's title bar itself, with only the buttons the "
              "window asks for, so the game never draws its own caption there; nor can a page's "
              "window be shaped by a mask, as the caption's frame is");
#endif
        QFETCH(int, number);
        QFETCH(QString, language);
        QFETCH(bool, captioned);
        QVERIFY(SetGameLanguage(language));
        DestroyForms();
        CreateForms();

        // As the window is on the test platform, which draws no caption of the game's own.
        Look before;
        auto *form = qobject_cast<Form *>(AllForms().at(number - 1));
        QVERIFY(form);
        const Qt::WindowFlags plainFlags = form->windowFlags();
        QVERIFY(!CaptionOf(form));
        QVERIFY(expectModal<Form>([&] { form->ShowModal(); },
                                  [&](Form *shown) {
                                      QCoreApplication::processEvents();
                                      before = LookOf(shown);
                                      CloseModal(shown);
                                  }));
        QVERIFY(!before.title.isEmpty() || !captioned);

        Hooks().ownCaptions = [] { return true; };
        DestroyForms();
        CreateForms();
        form = qobject_cast<Form *>(AllForms().at(number - 1));
        QVERIFY(form);
        if (!captioned) {
            QVERIFY(!CaptionOf(form));
            QCOMPARE(form->windowFlags(), plainFlags);
            return;
        }
        CaptionBar *caption = CaptionOf(form);
        QVERIFY(caption);
        QVERIFY(form->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(!caption->isVisible());

        QVERIFY(expectModal<Form>(
            [&] { form->ShowModal(); },
            [&](Form *shown) {
                QCOMPARE(shown, form);
                QCoreApplication::processEvents();
                QVERIFY(caption->isVisible());
                // The window keeps the keyboard and stays the one over the game.
                QCOMPARE(QApplication::activeWindow(), form);
                QCOMPARE(QApplication::activeModalWidget(), form);

                // The window as it was: same title, size, picture and controls; its frame, now the
                // caption, stands where the frame stood.
                const Look now = LookOf(form);
                QCOMPARE(now.title, before.title);
                QCOMPARE(now.size, before.size);
                QCOMPARE(now.controls, before.controls);
                QVERIFY(now.picture == before.picture);
                QCOMPARE(caption->pos(), before.frame);

                // Above the window at its width, with a thin border around both; the window's own
                // rectangle is left to the window.
                const int border = CaptionBar::Border;
                QCOMPARE(caption->geometry(), form->geometry().marginsAdded(QMargins(
                                                  border, caption->TitleHeight(), border, border)));
                const QRect client(form->geometry().translated(-caption->pos()));
                QVERIFY(!caption->mask().intersects(client));
                QVERIFY(caption->mask().contains(QRect(0, 0, caption->width(), client.top())));
                QVERIFY(caption->mask().contains(QPoint(0, client.center().y())));
                QVERIFY(
                    caption->mask().contains(QPoint(caption->width() - 1, client.center().y())));
                QVERIFY(
                    caption->mask().contains(QPoint(client.center().x(), caption->height() - 1)));

                // The whole title, inside the band above the window.
                QLabel *title = caption->Title();
                QCOMPARE(title->text(), before.title);
                QVERIFY2(Whole(title), qPrintable(title->text()));
                QVERIFY(QRect(0, 0, caption->width(), client.top()).contains(title->geometry()));
                // In the game's letter in bold, a smaller one only where the title needs it.
                QFont full = QApplication::font();
                full.setBold(true);
                QVERIFY(title->font().bold());
                QVERIFY(title->font().pointSizeF() <= full.pointSizeF());
                if (QFontMetrics(full).horizontalAdvance(title->text()) <= title->width())
                    QCOMPARE(title->font().pointSizeF(), full.pointSizeF());

                // A new title shows at once, whole.
                const QString renamed = before.title + QStringLiteral(" !");
                form->setWindowTitle(renamed);
                QCOMPARE(title->text(), renamed);
                QVERIFY2(Whole(title), qPrintable(title->text()));

                // Dragged by its caption, the window goes along; the caption stays over it.
                const QPoint grip = title->geometry().center();
                const QPoint drag(37, 23);
                const QPoint start = form->pos();
                QTest::mousePress(caption, Qt::LeftButton, Qt::NoModifier, grip);
                QTest::mouseMove(caption, grip + drag);
                QTest::mouseRelease(caption, Qt::LeftButton, Qt::NoModifier, grip + drag);
                QCOMPARE(form->pos(), start + drag);
                QCOMPARE(caption->pos(), before.frame + drag);
                QCOMPARE(form->size(), before.size);
                QCOMPARE(LookOf(form).controls, before.controls);
                QCOMPARE(QApplication::activeWindow(), form);

                // It goes with the window.
                CloseModal(form);
                QVERIFY(!form->isVisible());
                QVERIFY(!caption->isVisible());
            }));
    }

private:
    int flashTime_ = 0;
};

TRITONIA_TEST(OwnCaptionTest);
#include "caption_test.moc"
