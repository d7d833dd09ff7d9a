// Timers as the game expects them: enabling or a new interval starts a fresh full interval,
// disabling forgets the time waited, and setting what a timer already has changes nothing.
#pragma once

#include <QObject>
#include <QTimer>

void SetTimerEnabled(QTimer *timer, bool enabled);
void SetTimerInterval(QTimer *timer, int milliseconds);

// Runs handler on each tick from the event queue, so a tick that waits in a message box
// does not hold up the next one. A tick still queued when its timer is disabled is dropped.
template <class Receiver>
void ConnectTimer(QTimer *timer, Receiver *receiver, void (Receiver::*handler)()) {
    QObject::connect(
        timer, &QTimer::timeout, receiver,
        [timer, receiver, handler] {
            if (timer->isActive())
                (receiver->*handler)();
        },
        Qt::QueuedConnection);
}

// A window's timer: its interval, the handler its ticks run (as ConnectTimer) and whether it
// runs from the start. The timer belongs to the receiver.
template <class Receiver>
QTimer *MakeTimer(Receiver *receiver, int milliseconds, void (Receiver::*handler)(), bool enabled,
                  Qt::TimerType type = Qt::CoarseTimer) {
    auto *timer = new QTimer(receiver);
    timer->setTimerType(type);
    timer->setInterval(milliseconds);
    ConnectTimer(timer, receiver, handler);
    SetTimerEnabled(timer, enabled);
    return timer;
}

// Whether the game has the timer switched on (it may still be idle with an interval of 0).
bool TimerEnabled(const QTimer *timer);
