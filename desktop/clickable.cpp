/*
 * Turns a left-button release over a widget into a callback, through an event filter the widget
 * owns.
 */
#include "desktop/clickable.h"

#include <QMouseEvent>

ClickFilter::ClickFilter(QWidget *target, std::function<void()> onClick)
    : QObject(target), onClick_(std::move(onClick)) {
    target->installEventFilter(this);
}

bool ClickFilter::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        auto *widget = static_cast<QWidget *>(watched);
        // A press dragged off the widget and released outside its rectangle is no click.
        if (mouse->button() == Qt::LeftButton &&
            widget->rect().contains(mouse->position().toPoint())) {
            onClick_();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
