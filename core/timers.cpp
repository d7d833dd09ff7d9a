#include "core/timers.h"

#include <QVariant>

// The enabled state is kept apart from whether Qt runs the timer: an enabled timer with
// interval 0 does not tick, exactly as the old toolkit behaved.
namespace {
const char *const enabledProperty = "tritoniaEnabled";

bool Wanted(const QTimer *timer) {
    return timer->property(enabledProperty).toBool();
}

void Apply(QTimer *timer) {
    if (Wanted(timer) && timer->interval() > 0)
        timer->start();
    else
        timer->stop();
}
} // namespace

void SetTimerEnabled(QTimer *timer, bool enabled) {
    if (Wanted(timer) == enabled && timer->isActive() == (enabled && timer->interval() > 0))
        return;
    timer->setProperty(enabledProperty, enabled);
    Apply(timer);
}

void SetTimerInterval(QTimer *timer, int milliseconds) {
    if (timer->interval() == milliseconds)
        return;
    // Stopped first: Qt will not run a timer with an interval below zero, and says so.
    timer->stop();
    timer->setInterval(milliseconds);
    Apply(timer);
}

bool TimerEnabled(const QTimer *timer) {
    return timer->property(enabledProperty).toBool();
}
