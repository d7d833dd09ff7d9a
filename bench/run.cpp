// Runs the game and the minimal Qt Widgets program side by side and reports the game's
// figures as ratios to the minimal program's:
//   1. start-up: process start to the main window and the name dialog painted, all windows
//      created (median of the runs), and the peak memory of those runs;
//   2. idle cost: CPU over a minute of play at 4x with every timer of the program running;
//   3. day clock: the first 20 ticks at 1500 ms, the mean interval, and each tick against its
//      due time (start + k * 1500 ms). Qt keeps a timer on that schedule, so a tick held up by
//      a busy moment makes the next interval shorter by as much, without that tick being early.
//   4. answers: from the player's input to the answer's first paint, on Qt's offscreen platform
//      and on an X server (the desktop's, or a virtual one of its own when there is none),
//      each answer first in a fresh game and later; the file dialogs against the same Qt dialog
//      in the minimal program.
// Usage: bench_run [start-up runs, default 21] [idle seconds, default 60]
//                  [answer runs, default 8; 0 leaves the answers out]
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <map>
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

// The environment of a child: this one's, with the Qt platform and the display set when given.
std::vector<std::string> childEnvironment;
bool useChildEnvironment = false;

void SetChildPlatform(const std::string &platform, const std::string &display) {
    childEnvironment.clear();
    for (char **entry = environ; *entry; ++entry) {
        const std::string text(*entry);
        if (text.rfind("QT_QPA_PLATFORM=", 0) == 0 ||
            (!display.empty() && text.rfind("DISPLAY=", 0) == 0))
            continue;
        childEnvironment.push_back(text);
    }
    childEnvironment.push_back("QT_QPA_PLATFORM=" + platform);
    if (!display.empty())
        childEnvironment.push_back("DISPLAY=" + display);
    useChildEnvironment = true;
}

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
    std::vector<char *> envp;
    for (std::string &entry : childEnvironment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    Child child;
    child.startNs = MonotonicNs();
    if (posix_spawn(&child.pid, program.c_str(), &actions, nullptr, argv.data(),
                    useChildEnvironment ? envp.data() : environ) != 0) {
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

// A virtual X server of our own, for a machine without a display: its display name, or empty.
pid_t xvfb = 0;

std::string StartXvfb() {
    int ends[2];
    if (pipe(ends) != 0)
        return {};
    const std::string fd = std::to_string(ends[1]);
    std::vector<std::string> words{"Xvfb", "-displayfd",   fd,          "-screen",
                                   "0",    "1280x1024x24", "-nolisten", "tcp"};
    std::vector<char *> argv;
    for (std::string &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int failed = posix_spawnp(&xvfb, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    std::string number;
    char c;
    while (!failed && read(ends[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(ends[0]);
    if (failed || number.empty()) {
        xvfb = 0;
        return {};
    }
    return ":" + number;
}

void StopXvfb() {
    if (xvfb > 0) {
        kill(xvfb, SIGTERM);
        waitpid(xvfb, nullptr, 0);
        xvfb = 0;
    }
}

// The times of each answer by its name, first openings and later ones apart.
struct Times {
    std::vector<double> first, later;       // wall time, ms
    std::vector<double> firstCpu, laterCpu; // the program's own thread, ms
};
using AnswerTimes = std::map<std::string, Times>;

void ReadAnswers(const Outcome &outcome, const char *who, AnswerTimes &times) {
    std::istringstream lines(outcome.output);
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string word, kind, name;
        double ms = 0, cpu = 0;
        words >> word >> kind >> ms >> cpu;
        std::getline(words >> std::ws, name);
        if (word != "answer")
            continue;
        Times &t = times[name];
        (kind == "first" ? t.first : t.later).push_back(ms);
        (kind == "first" ? t.firstCpu : t.laterCpu).push_back(cpu);
        ++count;
    }
    if (!outcome.ok || count == 0) {
        std::fprintf(stderr, "%s did not time its answers: %s\n", who, outcome.output.c_str());
        std::exit(1);
    }
}

double Worst(const std::vector<double> &values) {
    return *std::max_element(values.begin(), values.end());
}

// Times every answer on one platform: the game, the same game without its windows readied while
// the player names himself (as it was before), and the minimal program, taking turns. Prints the
// table and returns how many answers of the game missed a frame.
int MeasureAnswers(const std::string &game, const std::string &minimal, const std::string &label,
                   int runs) {
    AnswerTimes gameTimes, coldTimes, minimalTimes;
    for (int turn = 0; turn < runs; ++turn) {
        const std::string number = std::to_string(turn);
        ReadAnswers(Finish(Start(game, {"respond", number})), "bench_game", gameTimes);
        ReadAnswers(Finish(Start(game, {"respond", number, "cold"})), "bench_game cold", coldTimes);
        ReadAnswers(Finish(Start(minimal, {"respond", number})), "bench_minimal", minimalTimes);
    }
    const double frame = 1000.0 / 60;
    std::printf("   %s, %d fresh games each; ms from the input to the answer's first paint, median "
                "/ worst (cpu: median of the game's own thread meanwhile)\n",
                label.c_str(), runs);
    std::printf("   %-34s | %-27s %-27s | %-27s %-27s\n", "", "not readied (before): first",
                "later", "readied (now): first", "later");
    auto cell = [](const std::vector<double> &wall, const std::vector<double> &cpu) {
        char text[64];
        std::snprintf(text, sizeof text, "%6.2f / %6.2f (cpu %5.2f)", Median(wall), Worst(wall),
                      Median(cpu));
        return std::string(text);
    };
    std::vector<std::string> misses;
    for (const auto &[name, times] : gameTimes) {
        const Times &c = coldTimes[name];
        const double worst = std::max(Worst(times.first), Worst(times.later));
        std::printf("   %-34s | %-27s %-27s | %-27s %-27s%s\n", name.c_str(),
                    cell(c.first, c.firstCpu).c_str(), cell(c.later, c.laterCpu).c_str(),
                    cell(times.first, times.firstCpu).c_str(),
                    cell(times.later, times.laterCpu).c_str(), worst > frame ? "  > frame" : "");
        if (worst > frame)
            misses.push_back(name);
    }
    for (const char *which : {"save dialog", "load dialog"}) {
        const Times &g = gameTimes[std::string("menu: ") + which];
        const Times &m = minimalTimes[which];
        std::printf("   %-34s | %-27s %-27s |\n",
                    (std::string("minimal program: ") + which).c_str(),
                    cell(m.first, m.firstCpu).c_str(), cell(m.later, m.laterCpu).c_str());
        std::printf("   the game's %s against the minimal program's, medians: first %.2f x, "
                    "later %.2f x (goal <= 1.1)\n",
                    which, Median(g.first) / Median(m.first), Median(g.later) / Median(m.later));
    }
    std::printf("   above a frame (16.7 ms) at least once, readied: %zu of %zu answers%s",
                misses.size(), gameTimes.size(), misses.empty() ? "" : ":");
    for (size_t i = 0; i < misses.size(); ++i)
        std::printf("%s %s", i ? "," : "", misses[i].c_str());
    std::printf("\n\n");
    std::fflush(stdout);
    return static_cast<int>(misses.size());
}
} // namespace

int main(int argc, char *argv[]) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    const int seconds = argc > 2 ? std::max(35, std::atoi(argv[2])) : 60;
    const int answerRuns = argc > 3 ? std::max(0, std::atoi(argv[3])) : 8;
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
    std::printf("   ratio of means %.5f; %s\n\n", gameMean / minimalMean,
                leastLate >= 0 ? "no tick of the game early" : "A TICK OF THE GAME CAME EARLY");
    std::fflush(stdout);

    // 4. The answers, on both platforms whatever this run's own platform is (none asked: skipped).
    if (answerRuns == 0)
        return 0;
    std::printf("4. Answers to the player (goal: within a frame at 60 Hz, 16.7 ms)\n");
    SetChildPlatform("offscreen", "");
    MeasureAnswers(game, minimal, "offscreen", answerRuns);
    const char *display = std::getenv("DISPLAY");
    std::string x11 = display && *display ? std::string(display) : StartXvfb();
    if (x11.empty()) {
        std::printf("   X11: no display and no Xvfb to start; not measured\n");
    } else {
        SetChildPlatform("xcb", x11);
        MeasureAnswers(game, minimal,
                       xvfb ? "X11 (an Xvfb of its own, " + x11 + ")" : "X11 (display " + x11 + ")",
                       answerRuns);
    }
    StopXvfb();
    return 0;
}
