// Times answers to the player's input: from the moment the input is given to the moment the
// answer's first paint has been flushed. Used by both benchmark programs, which print one line
// per answer for bench_run: "answer <first|later> <ms> <cpu ms> <name>", the second figure being
// what the program's own thread computed meanwhile (what a busy machine does not inflate).
#pragma once

#include "bench/measure.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QMouseEvent>
#include <QThread>
#ifdef Q_OS_WASM
#include <QtCore/private/qthread_p.h>
#endif
#include <functional>
#include <utility>
#ifdef Q_OS_WASM
#include <emscripten.h>
#endif
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define RUNNING_ON_VALGRIND 0
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

namespace bench {

inline long long ThreadCpuNs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

#ifdef Q_OS_WASM
// In a browser the page's Qt puts what was painted on the page in its animation-frame callbacks,
// at the browser's next frame: an answer is on the screen once the first frame whose callbacks
// end after its paint has run, every callback of that frame (they share the frame's time).
EM_JS(void, WatchFrames, (), {
    if (Module.benchFrames)
        return;
    Module.benchFrames = {awaited : false, time : null, end : 0};
    const request = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (callback) => request((time) => {
        callback(time);
        const frames = Module.benchFrames;
        if (frames.awaited && (frames.time === null || frames.time === time)) {
            frames.time = time;
            frames.end = performance.now();
        }
    });
});

EM_JS(void, AwaitFrame, (), {
    Module.benchFrames.awaited = true;
    Module.benchFrames.time = null;
});

// When the awaited frame ended, in ms of the page's clock (the one CLOCK_MONOTONIC reads there),
// or -1 while it has not.
EM_JS(double, AwaitedFrameEnd, (), {
    const frames = Module.benchFrames;
    return frames.time === null ? -1 : frames.end;
});
#endif

// How many event loops run, the application's own counted: the browser's Qt, which has no
// threads, keeps the count where QThread cannot give it.
inline int LoopLevel() {
#ifdef Q_OS_WASM
    return static_cast<int>(QThreadData::current()->eventLoops.size());
#else
    return QThread::currentThread()->loopLevel();
#endif
}

// A click as the mouse gives it: press and release at the centre of the widget.
inline void Click(QWidget *widget) {
    const QPointF centre(widget->width() / 2, widget->height() / 2);
    QMouseEvent press(QEvent::MouseButtonPress, centre, widget->mapToGlobal(centre), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, widget->mapToGlobal(centre),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

// One answer to time. The route (each step may open a modal window, which then stays open)
// leads to where the input is given; input gives it. The answer is painted when every window of
// `windows` has been painted and, with `opensWindow`, a window that was not visible before too.
struct Answer {
    QString name;
    std::function<void()> prepare;
    QList<std::function<void()>> route;
    std::function<void()> input;
    std::function<QList<QWidget *>()> windows;
    bool opensWindow = true;
};

class AnswerTimer : public QObject {
public:
    // Closes every window the answer left open; the next answer starts from the main window.
    std::function<void()> closeAll;

    // Runs the answers one after another, each `times` times, and calls done at the end.
    // The first round is printed as "first", the later ones as "later".
    void run(QList<Answer> answers, int times, std::function<void()> done) {
#ifdef Q_OS_WASM
        WatchFrames();
#endif
        answers_ = std::move(answers);
        times_ = times;
        done_ = std::move(done);
        qApp->installEventFilter(this);
        next();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (!armed_ || event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        QWidget *window = static_cast<QWidget *>(watched)->window();
        painted_.insert(window);
        bool counted = pending_.remove(window);
        if (!counted && waitingForNewWindow_ && !before_.contains(window) &&
            !window->inherits("CaptionBar")) {
            waitingForNewWindow_ = false;
            counted = true;
            // A window with a caption of the game's own (X11) is on screen whole only with its
            // caption, a window of its own that is shown a moment later.
            for (QWidget *child : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                if (child->isWindow() && child->inherits("CaptionBar") &&
                    !painted_.contains(child))
                    pending_.insert(child);
        }
        if (counted && pending_.isEmpty() && !waitingForNewWindow_) {
            armed_ = false;
#ifdef Q_OS_WASM
            AwaitFrame();
            afterFrame();
#else
            // The backing store is flushed when this paint pass ends.
            QTimer::singleShot(0, this, [this] { finish(MonotonicNs(), ThreadCpuNs()); });
#endif
        }
        return false;
    }

private:
    void next() {
        if (round_ == times_) {
            qApp->removeEventFilter(this);
            done_();
            return;
        }
        const Answer &answer = answers_[index_];
        if (answer.prepare)
            answer.prepare();
        // Lets the windows' own refreshers catch up with the prepared game, as they would have
        // by the time a player clicks.
        QTimer::singleShot(120, this, [this] { step(0); });
    }

    void step(int i) {
        const Answer &answer = answers_[index_];
        if (i < answer.route.size()) {
            // The next step runs inside the window this one may open.
            QTimer::singleShot(120, this, [this, i] { step(i + 1); });
            answer.route[i]();
            return;
        }
        // Whatever was still to be painted is painted before the clock starts.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        before_.clear();
        painted_.clear();
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (widget->isVisible())
                before_.insert(widget);
        const QList<QWidget *> windows = answer.windows ? answer.windows() : QList<QWidget *>{};
        pending_ = QSet<QWidget *>(windows.begin(), windows.end());
        waitingForNewWindow_ = answer.opensWindow;
        armed_ = true;
        // Under callgrind each answer's instructions go to a file of their own.
        CALLGRIND_ZERO_STATS;
        startNs_ = MonotonicNs();
        startCpuNs_ = ThreadCpuNs();
        timeout_ = new QTimer(this);
        timeout_->setSingleShot(true);
        connect(timeout_, &QTimer::timeout, this, [this] {
            std::fprintf(stderr, "no answer painted in time: %s\n",
                         qPrintable(answers_[index_].name));
            for (QWidget *widget : QApplication::topLevelWidgets())
                if (widget->isVisible())
                    std::fprintf(stderr, "  open: %s %s%s\n", widget->metaObject()->className(),
                                 qPrintable(widget->windowTitle()),
                                 pending_.contains(widget) ? " (not painted)" : "");
            _exit(1);
        });
        timeout_->start(RUNNING_ON_VALGRIND ? 300000 : 5000);
        answer.input();
    }

    void finish(long long paintedNs, long long paintedCpuNs) {
        const QByteArray dump =
            (QString::number(round_) + QLatin1Char(' ') + answers_[index_].name).toUtf8();
        CALLGRIND_DUMP_STATS_AT(dump.constData());
        delete timeout_;
        timeout_ = nullptr;
        std::printf("answer %s %.3f %.3f %s\n", round_ == 0 ? "first" : "later",
                    (paintedNs - startNs_) / 1e6, (paintedCpuNs - startCpuNs_) / 1e6,
                    qPrintable(answers_[index_].name));
        std::fflush(stdout);
        closeAll();
        if (++index_ == answers_.size()) {
            index_ = 0;
            ++round_;
        }
        afterClosing();
    }

#ifdef Q_OS_WASM
    // Looks again a moment later until the frame has been drawn. Not at once: a zero timer
    // always due would keep a window's loop from ever giving the page its turn.
    void afterFrame() {
        QTimer::singleShot(4, this, [this] {
            const double end = AwaitedFrameEnd();
            if (end < 0)
                afterFrame();
            else
                finish(static_cast<long long>(end * 1e6), ThreadCpuNs());
        });
    }
#endif

    // Waits until every nested loop of the closed windows has returned.
    void afterClosing() {
        QTimer::singleShot(0, this, [this] {
            if (LoopLevel() > 1)
                afterClosing();
            else
                next();
        });
    }

    QList<Answer> answers_;
    int times_ = 1;
    int round_ = 0;
    int index_ = 0;
    std::function<void()> done_;
    bool armed_ = false;
    bool waitingForNewWindow_ = false;
    QSet<QWidget *> pending_;
    QSet<QWidget *> before_;
    QSet<QWidget *> painted_; // the windows painted since the input
    long long startNs_ = 0;
    long long startCpuNs_ = 0;
    QTimer *timeout_ = nullptr;
};

// Closes the modal dialogs from the top down.
inline void CloseModalDialogs(const std::function<void(QWidget *)> &close) {
    while (QWidget *modal = QApplication::activeModalWidget())
        close(modal);
}

} // namespace bench
