// The game on a page of any size: where the windows do not fit at their own size (a phone, a
// small browser window), the whole game is drawn smaller, with Qt's own scale factor, until the
// largest of them fits with its title bar; where they fit, one CSS pixel is one of the game's
// pixels, as on the desktop. Worked out again whenever the page's size changes (the phone
// turns, the bar of saved games grows), and each window is kept whole on the page.
#include "desktop/os/web/fit.h"
#include "desktop/form.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>
#include <algorithm>
#include <cmath>
#include <emscripten.h>

namespace {
// The frame the browser's Qt draws around a window with a title bar, in CSS pixels whatever the
// scale: a border of 4 on each side and an 18-pixel title bar inside it.
constexpr int frameWidth = 2 * 4;
constexpr int frameHeight = 2 * 4 + 18 + 4;
// Below this the game's smallest letters could no longer be read on a phone.
constexpr qreal smallestScale = 0.5;

bool HasTitleBar(const QWidget *window) {
    const Qt::WindowFlags flags = window->windowFlags();
    return flags.testFlag(Qt::WindowTitleHint) && !flags.testFlag(Qt::FramelessWindowHint);
}

// The game's own windows, shown or not (each is shown at its own fixed size), and whatever
// dialog or message is on the page now.
bool Counts(const QWidget *window) {
    if (!window->isWindow() || window->testAttribute(Qt::WA_DontShowOnScreen))
        return false;
    const Qt::WindowType type = window->windowType();
    if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen)
        return false;
    return window->isVisible() || qobject_cast<const Form *>(window) ||
           qobject_cast<const QMainWindow *>(window);
}

class PageFit : public QObject {
public:
    PageFit() {
        qApp->installEventFilter(this);
        Watch(QGuiApplication::primaryScreen());
        connect(qApp, &QGuiApplication::primaryScreenChanged, this, &PageFit::Watch);
    }

    // The scale at which every window fits the page, in steps of a hundredth so that a
    // pixel more or less of page does not redraw the game.
    qreal Wanted() const {
        QScreen *screen = QGuiApplication::primaryScreen();
        if (!screen)
            return 1;
        // The page's own size in CSS pixels, as the browser gives it, whatever the scale of now:
        // a size worked back from the scaled screen would round differently at each scale.
        const QSizeF page = QSizeF(screen->handle()->availableGeometry().size());
        qreal wanted = 1;
        for (const QWidget *window : QApplication::topLevelWidgets()) {
            if (!Counts(window) || window->width() <= 0 || window->height() <= 0)
                continue;
            const bool framed = HasTitleBar(window);
            const qreal across = (page.width() - (framed ? frameWidth : 0)) / window->width();
            const qreal down = (page.height() - (framed ? frameHeight : 0)) / window->height();
            wanted = std::min({wanted, across, down});
        }
        return std::max(smallestScale, std::floor(wanted * 100) / 100);
    }

    void Fit() {
        pending_ = false;
        QScreen *screen = QGuiApplication::primaryScreen();
        if (!screen)
            return;
        const qreal wanted = Wanted();
        if (!qFuzzyCompare(wanted, PageScale())) {
            // Qt's own scale for the screen; the screen's size in the game's pixels follows.
            QHighDpiScaling::setScreenFactor(screen, wanted);
            QGuiApplicationPrivate::resetCachedDevicePixelRatio();
            emit screen->geometryChanged(screen->geometry());
            return;
        }
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->isVisible() && Counts(window))
                Place(window);
    }

private:
    void Watch(QScreen *screen) {
        if (screen)
            connect(screen, &QScreen::geometryChanged, this, &PageFit::Later, Qt::UniqueConnection);
        Later();
    }

    void Later() {
        if (pending_)
            return;
        pending_ = true;
        QTimer::singleShot(0, this, &PageFit::Fit);
    }

    // In the middle of the page, as the game centres every window on the desktop, and drawn
    // again at the scale of now: a window's pixels follow the page, not its old size.
    static void Place(QWidget *window) {
        QScreen *screen = window->screen();
        if (!screen)
            return;
        if (QWindow *handle = window->windowHandle())
            handle->resize(window->size());
        const QRect page = screen->availableGeometry();
        const QRect frame = window->frameGeometry();
        QPoint place = page.center() - QPoint(frame.width() / 2, frame.height() / 2);
        place.setX(std::max(page.left(), place.x()));
        place.setY(std::max(page.top(), place.y()));
        if (place != frame.topLeft())
            window->move(place);
        window->update();
    }

    bool eventFilter(QObject *object, QEvent *event) override {
        if (event->type() == QEvent::Show && object->isWidgetType()) {
            auto *window = static_cast<QWidget *>(object);
            if (window->isWindow() && Counts(window)) {
                // Placed now, before the page draws it, and the scale checked once it is up
                // (a message may be wider than any window before it).
                Place(window);
                Later();
            }
        }
        return QObject::eventFilter(object, event);
    }

    bool pending_ = false;
};

PageFit *fit = nullptr;
} // namespace

qreal PageScale() {
    QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? QHighDpiScaling::factor(screen) : 1;
}

void FitGameToPage() {
    if (!fit)
        fit = new PageFit;
    fit->Fit();
}
