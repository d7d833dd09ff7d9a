/*
 * Runs a modal window from opening to closing and decides who may close it. ShowModal shows it,
 * runs FormActivate, then blocks in exec; closing goes through done, which runs FormClose first.
 * Once SetNoBorderIcons clears userClosable_, reject and closeEvent refuse unless Close has set
 * closingFromGame_. Settle the caption before placing the window, since MoveFrameTo allows for the
 * caption present at that moment.
 */
#include "desktop/form.h"

#include "desktop/caption_bar.h"
#include "desktop/platform.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

bool PressFocusedButton(QWidget *window, QKeyEvent *event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    // Enter on the keypad carries KeypadModifier, so that one is tolerated; Ctrl+Enter is not a
    // press.
    if (event->modifiers() & ~(Qt::KeypadModifier))
        return false;
    auto *button = qobject_cast<QPushButton *>(window->focusWidget());
    if (!button || button->window() != window || !button->isEnabled() ||
        !button->isVisibleTo(window))
        return false;
    event->accept();
    button->click();
    return true;
}

Form::Form(QWidget *parent) : QDialog(parent) {
    setWindowModality(Qt::ApplicationModal);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    KeepInSight(this);
}

int Form::ShowModal() {
    if (isVisible())
        return result();
    show();
    FormActivate();
    // The activation may already have closed the window.
    if (!isVisible())
        return result();
    // exec would show a closed window again, hence the visibility check before it.
    return exec();
}

void Form::Close() {
    closingFromGame_ = true;
    done(QDialog::Rejected);
    closingFromGame_ = false;
}

void Form::done(int result) {
    // A second done on a window already hidden must not run FormClose again.
    if (!isVisible()) {
        QDialog::done(result);
        return;
    }
    FormClose();
    QDialog::done(result);
}

void Form::reject() {
    if (!userClosable_ && !closingFromGame_)
        return;
    QDialog::reject();
}

void Form::closeEvent(QCloseEvent *event) {
    if (!userClosable_ && !closingFromGame_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void Form::keyPressEvent(QKeyEvent *event) {
    if (PressFocusedButton(this, event))
        return;
    // QDialog would turn Escape into reject, so the key stops here.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Form::SetNoBorderIcons() {
    userClosable_ = false;
    Qt::WindowFlags flags = windowFlags();
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    flags &= ~(Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint | Qt::WindowSystemMenuHint |
               Qt::WindowContextHelpButtonHint);
    const bool ownCaption = !borderless_ && OwnCaptions();
    if (ownCaption)
        flags |= Qt::FramelessWindowHint;
    setWindowFlags(flags);
    if (ownCaption && !caption_)
        caption_ = new CaptionBar(this);
}

void Form::SetBorderless() {
    // Remembered, so that a later SetNoBorderIcons makes no caption.
    borderless_ = true;
    // No caption at all, neither the window manager's nor the game's own.
    delete caption_;
    caption_ = nullptr;
    setWindowFlag(Qt::FramelessWindowHint, true);
}

void Form::SetFixedClientSize(int width, int height) {
    setFixedSize(width, height);
}

void Form::CentreOnDesktop() {
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect area = screen->availableGeometry();
        MoveFrameTo(area.center() - QPoint(width() / 2, height() / 2));
    }
}

// With a caption 25 high and a border of 1, place (100, 50) puts the window itself at (101, 75),
// so the caption's corner lands on place.
void Form::MoveFrameTo(const QPoint &place) {
    // A framed window's place is its frame's; the game's own caption is its frame here.
    if (caption_)
        move(place + QPoint(CaptionBar::Border, caption_->TitleHeight()));
    else
        move(place);
}

void Form::PageByOne(QScrollBar *bar) {
    // The page step stays 0, so the thumb is drawn as before; each page action is made a step
    // of one before the bar takes it.
    bar->setPageStep(0);
    // The signal comes after the slider position is set but before the value follows it, so a
    // position changed here becomes the value: a page down at 40 ends at 41.
    connect(bar, &QAbstractSlider::actionTriggered, bar, [bar](int action) {
        if (action == QAbstractSlider::SliderPageStepAdd)
            bar->setSliderPosition(bar->sliderPosition() + 1);
        else if (action == QAbstractSlider::SliderPageStepSub)
            bar->setSliderPosition(bar->sliderPosition() - 1);
    });
}
