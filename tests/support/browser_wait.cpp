// The test programs in a browser: a test's wait gives the page its turn. Qt's own QTest::qSleep()
// sleeps without returning to the browser, where the timers fire and the input arrives, so
// QTest::qWait() and QTest::qWaitFor() would wait for nothing. Here the sleep is a wait in an
// event loop of Qt's own, which the browser's Qt suspends and resumes (asyncify), as a message
// box waits; qWait() is Qt's own around it. Linked into the browser's test program alone, in
// place of Qt's pair.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>
#include <QtCore/qtestsupport_core.h>

Q_CORE_EXPORT void QTest::qSleep(int ms) {
    QEventLoop wait;
    QTimer::singleShot(ms, Qt::PreciseTimer, &wait, &QEventLoop::quit);
    wait.exec();
}

Q_CORE_EXPORT void QTest::qWait(int ms) {
    QDeadlineTimer timer(ms, Qt::PreciseTimer);
    int remaining = ms;
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, remaining);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        remaining = int(timer.remainingTime());
        if (remaining <= 0)
            break;
        QTest::qSleep(qMin(10, remaining));
        remaining = int(timer.remainingTime());
    } while (remaining > 0);
}
