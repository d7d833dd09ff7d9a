// Labels that act on a click, as the game's hidden pixel, speed labels and links do.
#pragma once

#include <QObject>
#include <QWidget>
#include <functional>

class ClickFilter : public QObject {
public:
    ClickFilter(QWidget *target, std::function<void()> onClick);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void()> onClick_;
};

// Calls handler when the player clicks widget with the left mouse button.
template <class Receiver>
void ConnectClick(QWidget *widget, Receiver *receiver, void (Receiver::*handler)()) {
    new ClickFilter(widget, [receiver, handler] { (receiver->*handler)(); });
}
