#include "desktop/caption_bar.h"

#include "desktop/looks.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {
// Room between the border and the title's first letter, and above and below the letters.
constexpr int titleIndent = 4;
constexpr int titlePadding = 3;
// The smallest letter a long title is drawn in.
constexpr qreal smallestPoints = 6.0;
constexpr int smallestPixels = 8;

// The same font a step smaller; false when it is as small as a caption's letters go.
bool ShrinkFont(QFont &font) {
    if (font.pointSizeF() > 0) {
        if (font.pointSizeF() - 0.5 < smallestPoints)
            return false;
        font.setPointSizeF(font.pointSizeF() - 0.5);
        return true;
    }
    if (font.pixelSize() - 1 < smallestPixels)
        return false;
    font.setPixelSize(font.pixelSize() - 1);
    return true;
}
} // namespace

CaptionBar::CaptionBar(QWidget *window)
    : QWidget(window, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      window_(window), title_(new QLabel(this)), titleFont_(QApplication::font()) {
    // It stands for the window's frame: never the active window, never in the way of the keys.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    // The game's letter in bold, every property of it set here, so the title is drawn in the
    // very letters it is measured in and nothing around it changes them.
    titleFont_.setBold(true);
    titleFont_.setResolveMask(QFont::AllPropertiesResolved);
    titleHeight_ = Border + titlePadding + QFontMetrics(titleFont_).height() + titlePadding;

    // The title is drawn as it is, whatever signs it holds; a press on it drags the caption.
    title_->setTextFormat(Qt::PlainText);
    title_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    title_->setAttribute(Qt::WA_TransparentForMouseEvents);

    window_->installEventFilter(this);
    FollowPlace();
    FollowTitle();
    FollowActivation();
}

bool CaptionBar::event(QEvent *event) {
    // Should the desktop ever make the caption the active window, the window takes the keyboard
    // straight back, as it keeps it when its title bar is clicked.
    if (event->type() == QEvent::WindowActivate && window_->isVisible())
        window_->activateWindow();
    return QWidget::event(event);
}

bool CaptionBar::eventFilter(QObject *watched, QEvent *event) {
    if (watched != window_)
        return false;
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
        FollowPlace();
        break;
    case QEvent::Show:
        FollowPlace();
        // Shown once the window itself is on the screen, so the window manager knows whose
        // caption this is.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (window_->isVisible())
                    show();
            },
            Qt::QueuedConnection);
        break;
    case QEvent::Hide:
        hide();
        break;
    case QEvent::WindowTitleChange:
        FollowTitle();
        break;
    case QEvent::ActivationChange:
        FollowActivation();
        break;
    default:
        break;
    }
    return false;
}

void CaptionBar::FollowPlace() {
    const QRect client = window_->geometry();
    const QRect whole = client.marginsAdded(QMargins(Border, titleHeight_, Border, Border));
    const bool resized = whole.size() != size();
    setGeometry(whole);
    if (!resized)
        return;
    // The window's own rectangle is left out: there the window draws itself and takes the
    // clicks, so the caption and its border never cover a control.
    setMask(
        QRegion(rect()).subtracted(QRegion(Border, titleHeight_, client.width(), client.height())));
    title_->setGeometry(Border + titleIndent, Border, whole.width() - 2 * (Border + titleIndent),
                        titleHeight_ - Border);
    FollowTitle();
}

void CaptionBar::FollowTitle() {
    const QString title = window_->windowTitle();
    // The whole title, never cut short: a title wider than the window gets smaller letters.
    QFont font = titleFont_;
    while (QFontMetrics(font).horizontalAdvance(title) > title_->width() && ShrinkFont(font)) {
    }
    title_->setFont(font);
    title_->setText(title);
    title_->setAccessibleName(title);
}

void CaptionBar::FollowActivation() {
    SetTextColour(title_,
                  window_->isActiveWindow() ? Colours::CaptionText : Colours::InactiveCaptionText);
    update();
}

void CaptionBar::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(QRect(0, 0, width(), titleHeight_),
                     window_->isActiveWindow() ? Colours::ActiveCaption : Colours::InactiveCaption);
    painter.setPen(Colours::WindowFrame);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void CaptionBar::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton)
        return;
    grip_ = event->globalPosition().toPoint() - window_->pos();
    // As a click on a title bar does: the window comes to the front and keeps the keyboard.
    window_->raise();
    raise();
    window_->activateWindow();
}

void CaptionBar::mouseMoveEvent(QMouseEvent *event) {
    if (!grip_ || !(event->buttons() & Qt::LeftButton))
        return;
    window_->move(event->globalPosition().toPoint() - *grip_);
    FollowPlace();
}

void CaptionBar::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton)
        grip_.reset();
}
