// The randomized play test. CTest runs a bounded number of steps; a long run is
//   QT_QPA_PLATFORM=offscreen build/tests/test_play --steps 1000000 --seed random
// Options: --seed N|random, --steps N, --trace-from STEP (tell each move from that step on),
// --stuck N (moves on one window before it counts as stuck open), --language ru|en.
#include "core/language.h"
#include "desktop/platform.h"
#include "tests/play/player.h"

#include <QApplication>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>

extern std::atomic<qint64> PlayProgress;

int main(int argc, char *argv[]) {
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    InstallFontSubstitutions();
    KeepStandardIcons();

    PlayOptions options;
    const QStringList arguments = QApplication::arguments();
    for (int i = 1; i + 1 < arguments.size(); i += 2) {
        const QString &name = arguments[i];
        const QString &value = arguments[i + 1];
        bool ok = true;
        if (name == QLatin1String("--seed"))
            options.seed =
                value == QLatin1String("random") ? std::random_device{}() : value.toULongLong(&ok);
        else if (name == QLatin1String("--steps"))
            options.steps = value.toLongLong(&ok);
        else if (name == QLatin1String("--trace-from"))
            options.traceFrom = value.toLongLong(&ok);
        else if (name == QLatin1String("--stuck"))
            options.stuckLimit = value.toLongLong(&ok);
        else if (name == QLatin1String("--language") && IsGameLanguage(value))
            options.english = value == QLatin1String("en");
        else
            ok = false;
        if (!ok) {
            std::fprintf(stderr, "test_play: bad option %s %s\n", qPrintable(name),
                         qPrintable(value));
            return 2;
        }
    }
    if (options.stuckLimit < 0)
        options.stuckLimit = qMax<qint64>(300, options.steps / 20);
    if (!SetGameLanguage(options.english ? QStringLiteral("en") : QStringLiteral("ru"))) {
        std::fprintf(stderr, "test_play: the English translation is missing\n");
        return 2;
    }
    std::printf("play: seed %llu, %lld steps, %s\n", static_cast<unsigned long long>(options.seed),
                options.steps, options.english ? "English" : "Russian");
    std::fflush(stdout);

    // A move that never returns is a hang: say where, and stop.
    std::thread([seed = options.seed] {
        qint64 last = -1;
        for (;;) {
            std::this_thread::sleep_for(std::chrono::seconds(120));
            const qint64 now = PlayProgress;
            if (now == last) {
                std::printf("play: FAILED, no move for 120 s at step %lld (seed %llu): a hang\n",
                            now, static_cast<unsigned long long>(seed));
                std::fflush(stdout);
                std::abort();
            }
            last = now;
        }
    }).detach();

    Player player(options);
    const bool ok = player.Play();
    std::printf("play: %s\n", qPrintable(player.Summary()));
    std::printf("play: %s\n", ok ? "passed" : "FAILED");
    return ok ? 0 : 1;
}
