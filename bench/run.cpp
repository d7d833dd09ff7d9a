// Runs the game and the minimal Qt Widgets program side by side and reports the game's
// figures as ratios to the minimal program's:
//   1. start-up: process start to the main window and the name dialog painted, all windows
//      created (median of the runs), and the peak memory of those runs;
//   2. idle cost: CPU over a minute of play at 4x with every timer of the program running;
//   3. day clock: the first 20 ticks at 1500 ms, the mean interval, and each tick against its
//      due time (start + k * 1500 ms). Qt keeps a timer on that schedule, so a tick held up by
//      a busy moment makes the next interval shorter by as much, without that tick being early.
// Usage: bench_run [start-up runs, default 21] [idle seconds, default 60]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {
long long MonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

std::string Folder() {
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return ".";
    path[n] = 0;
    std::string text(path);
    return text.substr(0, text.rfind('/'));
}

struct Child {
    pid_t pid = 0;
    int output = -1;
    long long startNs = 0;
};

struct Outcome {
    std::string output;
    long long startNs = 0;
    long peakKb = 0;
    bool ok = false;
};

Child Start(const std::string &program, const std::vector<std::string> &arguments) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        std::perror("pipe");
        std::exit(2);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<char *> argv{const_cast<char *>(program.c_str())};
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    Child child;
    child.startNs = MonotonicNs();
    if (posix_spawn(&child.pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
        std::fprintf(stderr, "cannot start %s\n", program.c_str());
        std::exit(2);
    }
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    child.output = pipeEnds[0];
    return child;
}

Outcome Finish(const Child &child) {
    Outcome outcome;
    outcome.startNs = child.startNs;
    char buffer[4096];
    ssize_t n;
    while ((n = read(child.output, buffer, sizeof buffer)) > 0)
        outcome.output.append(buffer, static_cast<size_t>(n));
    close(child.output);
    int status = 0;
    rusage usage{};
    wait4(child.pid, &status, 0, &usage);
    outcome.peakKb = usage.ru_maxrss;
    outcome.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!outcome.ok)
        std::fprintf(stderr, "a benchmark program failed (status %d)\n", status);
    return outcome;
}

struct StartUp {
    double ms;
    long peakKb;
    std::string extra;
};

StartUp MeasureStartUp(const std::string &program) {
    const Outcome outcome = Finish(Start(program, {"startup"}));
    std::istringstream line(outcome.output);
    std::string word, extra;
    long long paintedNs = 0;
    line >> word >> paintedNs >> extra;
    if (!outcome.ok || word != "painted") {
        std::fprintf(stderr, "%s did not report its start-up: %s\n", program.c_str(),
                     outcome.output.c_str());
        std::exit(1);
    }
    return {(paintedNs - outcome.startNs) / 1e6, outcome.peakKb, extra};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Idle {
    double cpuPercent = 0;
    std::vector<double> ticks; // ms since the clock was started
};

Idle ReadIdle(const Outcome &outcome, const char *who) {
    std::istringstream line(outcome.output);
    std::string word;
    Idle idle;
    line >> word >> idle.cpuPercent;
    if (!outcome.ok || word != "idle") {
        std::fprintf(stderr, "%s did not report its idle run: %s\n", who, outcome.output.c_str());
        std::exit(1);
    }
    double tick;
    while (line >> tick)
        idle.ticks.push_back(tick);
    return idle;
}
} // namespace

int main(int argc, char *argv[]) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    const int seconds = argc > 2 ? std::max(35, std::atoi(argv[2])) : 60;
    const std::string folder = Folder();
    const std::string game = folder + "/bench_game";
    const std::string minimal = folder + "/bench_minimal";
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    std::printf("Tritonia benchmark, Qt platform %s\n\n", platform ? platform : "of the desktop");

    // 1. Start-up, the two programs taking turns so both see the same machine; one warm-up
    // run each first fills the disk cache.
    MeasureStartUp(game);
    MeasureStartUp(minimal);
    std::vector<double> gameMs, minimalMs, gameKb, minimalKb;
    std::string windows;
    for (int i = 0; i < runs; ++i) {
        const StartUp g = MeasureStartUp(game);
        const StartUp m = MeasureStartUp(minimal);
        gameMs.push_back(g.ms);
        gameKb.push_back(static_cast<double>(g.peakKb));
        minimalMs.push_back(m.ms);
        minimalKb.push_back(static_cast<double>(m.peakKb));
        windows = g.extra;
    }
    const double gMs = Median(gameMs), mMs = Median(minimalMs);
    const double gMb = Median(gameKb) / 1024, mMb = Median(minimalKb) / 1024;
    std::printf("1. Start-up to main window and name dialog painted (%s), median of %d runs\n",
                windows.c_str(), runs);
    std::printf("   wall time    game %7.1f ms   minimal %7.1f ms   ratio %.2f   goal <= 1.25\n",
                gMs, mMs, gMs / mMs);
    std::printf("   peak memory  game %7.1f MB   minimal %7.1f MB   ratio %.2f   goal <= 1.15\n\n",
                gMb, mMb, gMb / mMb);
    std::fflush(stdout);

    // 2. and 3. One run of each, side by side: a minute of play at 4x.
    const Child gameChild = Start(game, {"idle", std::to_string(seconds)});
    const Child minimalChild = Start(minimal, {"idle", std::to_string(seconds)});
    const Idle g = ReadIdle(Finish(gameChild), "bench_game");
    const Idle m = ReadIdle(Finish(minimalChild), "bench_minimal");
    std::printf("2. Idle cost over %d s, day clock at 4x and every lifelong timer running\n",
                seconds);
    std::printf("   CPU          game %7.3f %%    minimal %7.3f %%    ratio %.1f   goal < 0.5 %% "
                "of one core\n\n",
                g.cpuPercent, m.cpuPercent, m.cpuPercent > 0 ? g.cpuPercent / m.cpuPercent : 0.0);

    // Returns how late the earliest of the 20 ticks came against its due time (ms).
    auto clock = [](const Idle &idle, const char *who, double &mean) {
        if (idle.ticks.size() < 20) {
            std::fprintf(stderr, "%s ticked only %zu times\n", who, idle.ticks.size());
            std::exit(1);
        }
        std::vector<double> intervals;
        double leastLate = 1e9, mostLate = -1e9;
        for (size_t k = 0; k < 20; ++k) {
            intervals.push_back(idle.ticks[k] - (k ? idle.ticks[k - 1] : 0.0));
            const double late = idle.ticks[k] - 1500.0 * static_cast<double>(k + 1);
            leastLate = std::min(leastLate, late);
            mostLate = std::max(mostLate, late);
        }
        mean = idle.ticks[19] / 20;
        const auto [low, high] = std::minmax_element(intervals.begin(), intervals.end());
        std::printf("   %-7s mean %9.3f ms (%+.3f %%)  intervals %8.3f .. %8.3f ms  "
                    "late %+.3f .. %+.3f ms\n",
                    who, mean, 100 * (mean - 1500) / 1500, *low, *high, leastLate, mostLate);
        return leastLate;
    };
    std::printf("3. Day clock, 20 ticks at 1500 ms (goal: mean within 1 %%, no tick early)\n");
    double gameMean = 0, minimalMean = 0;
    const double leastLate = clock(g, "game", gameMean);
    clock(m, "minimal", minimalMean);
    std::printf("   ratio of means %.5f; %s\n", gameMean / minimalMean,
                leastLate >= 0 ? "no tick of the game early" : "A TICK OF THE GAME CAME EARLY");
    return 0;
}
