// What the two benchmark programs measure in themselves and print on one line for bench_run:
// when the first windows are painted, and what a minute of running costs.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>
#include <unistd.h>

namespace bench {

// Nanoseconds on the monotonic clock bench_run also reads before it starts a program.
inline long long MonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

inline double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Prints "painted <ns> <extra>" once every watched window has been painted and flushed, and
// ends the process on the spot: the start-up is what is measured, not the tidying up.
class PaintWatch : public QObject {
public:
    PaintWatch(QList<QWidget *> windows, QString extra = {})
        : pending_(windows.begin(), windows.end()), extra_(std::move(extra)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            QWidget *window = static_cast<QWidget *>(watched)->window();
            if (pending_.remove(window) && pending_.isEmpty())
                // The backing store is flushed to the screen when this paint pass ends.
                QTimer::singleShot(0, [this] {
                    std::printf("painted %lld %s\n", MonotonicNs(), qPrintable(extra_));
                    std::fflush(stdout);
                    _exit(0);
                });
        }
        return false;
    }

private:
    QSet<QWidget *> pending_;
    QString extra_;
};

// Watches a clock for a given time from start(): CPU used, and the moments of its ticks.
// Prints "idle <cpu percent of one core> <tick times in ms since start()...>" and ends the
// process.
class ClockWatch : public QObject {
public:
    ClockWatch(QTimer *clock, int seconds) : clock_(clock), seconds_(seconds) {
        connect(clock_, &QTimer::timeout, this, [this] {
            if (started_)
                ticks_.append(elapsed_.nsecsElapsed());
        });
    }

    // Call just before the clock is (re)started: its first interval begins after this.
    void start() {
        started_ = true;
        cpuAtStart_ = CpuSeconds();
        elapsed_.start();
        QTimer::singleShot(seconds_ * 1000, this, [this] { finish(); });
    }

private:
    void finish() {
        const double wall = elapsed_.nsecsElapsed() / 1e9;
        const double cpu = CpuSeconds() - cpuAtStart_;
        std::printf("idle %.4f", 100.0 * cpu / wall);
        for (qint64 tick : ticks_)
            std::printf(" %.3f", tick / 1e6);
        std::printf("\n");
        std::fflush(stdout);
        _exit(0);
    }

    QTimer *clock_;
    int seconds_;
    bool started_ = false;
    double cpuAtStart_ = 0;
    QElapsedTimer elapsed_;
    QList<qint64> ticks_;
};

} // namespace bench
