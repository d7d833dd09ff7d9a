#!/usr/bin/python3
"""The browser version measured: what a player downloads and how long the page takes to ask
for a name. Never part of the tests.

    bash scripts/web.sh && /usr/bin/python3 bench/web.py [BUILD_WEB_DIR] [LOADS] [ANSWER_RUNS]

The transfer size is every file of the page compressed as a web server sends it (gzip, level 6),
beside the same for a small Qt Widgets program built the same way (build-web/checks: a window,
a dialog and a message box with asyncify and -Os), the floor any Qt page starts from. The time
is from the start of navigation to the name dialog being shown, in headless Chromium on this
machine, over several fresh loads (the browser's cache emptied each time); the median is given.
The same is then measured with Chromium's CPU slowed four times, as on a mid-range phone, for a
first visit and for the next one, which the page's service worker starts from its kept files.

The answers to the player's input are the desktop benchmark's own (bench/game.cpp "respond",
built for the browser into build-web/checks/bench_game): from the input to the first paint of
the answer, each answer first in a fresh game and later again, over several page loads. In a
browser the page's Qt paints at the browser's next frame, so a frame (16.7 ms at 60 Hz) is part
of every answer. Without ANSWER_RUNS (or with 0) the answers are left out.
"""
import gzip
import os
import re
import statistics
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import browser_test  # noqa: E402  (the served folder and the headless Chromium of the tests)


def sizes(folder, names):
    raw = packed = 0
    for name in names:
        with open(os.path.join(folder, name), "rb") as file:
            data = file.read()
        raw += len(data)
        packed += len(gzip.compress(data, compresslevel=6))
    return raw, packed


def megabytes(size):
    return "%.1f MB" % (size / 1e6)


# Polls inside the page, so that the time is the page's own clock, not the driver's round trips.
UNTIL_NAME_DIALOG = """
const done = arguments[arguments.length - 1];
const poll = setInterval(() => {
  if (typeof game === "undefined" || !game) return;
  const shown = JSON.parse(game.UTF8ToString(game._tritonia_shown()));
  if (shown.some((w) => w.class === "TForm22" && w.active)) {
    clearInterval(poll);
    done(performance.now());
  }
}, 10);
"""


def time_to_name_dialog(folder, loads):
    times = []
    with browser_test.served(folder) as address, browser_test.chromium("/tmp") as driver:
        driver.set_script_timeout(120)
        for _ in range(loads):
            driver.execute_cdp_cmd("Network.clearBrowserCache", {})
            driver.get(address + "?lang=ru")
            times.append(driver.execute_async_script(UNTIL_NAME_DIALOG) / 1000)
    return times


def start_on_a_phone(folder, loads):
    """The time to the name dialog with the CPU slowed four times, as a mid-range phone runs
    the page: on a first visit (a new browser profile, nothing kept), and on the next visit,
    which the service worker starts from the files it kept. Seconds, one pair a load."""
    first, kept = [], []
    with browser_test.served(folder) as address:
        for _ in range(loads):
            with browser_test.chromium("/tmp") as driver:
                driver.set_script_timeout(120)
                driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": 4})
                driver.get(address + "?lang=ru")
                first.append(driver.execute_async_script(UNTIL_NAME_DIALOG) / 1000)
                driver.execute_async_script(
                    "const done = arguments[0]; navigator.serviceWorker.ready.then(() => done());")
                driver.execute_cdp_cmd("Network.clearBrowserCache", {})
                driver.get(address + "?lang=ru")
                kept.append(driver.execute_async_script(UNTIL_NAME_DIALOG) / 1000)
    return first, kept


def answers_in_browser(build, runs):
    """Each answer's times in ms, first (in a fresh game) and later, over the runs."""
    # With Emscripten as scripts/web.sh runs it.
    subprocess.run(["bash", "-c", 'source scripts/web-env.sh && cmake -DTRITONIA_BENCH=ON "$1" '
                    '>/dev/null && cmake --build "$1" --target bench_game', "bench", build],
                   check=True, cwd=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    times = {}
    with browser_test.served(os.path.join(build, "checks")) as address, \
            browser_test.chromium("/tmp") as driver:
        for turn in range(runs):
            console = browser_test.Console(driver)
            driver.get(address + "?program=bench_game&arg=respond&arg=%d" % turn)
            console.wait_for(r"^bench: done$|^no answer painted|^Aborted\(", 600)
            for line in console.lines:
                assert not line.startswith(("no answer painted", "Aborted(")), line
                found = re.match(r"answer (first|later) ([0-9.]+) [0-9.]+ (.*)$", line)
                if found:
                    times.setdefault(found.group(3), {"first": [], "later": []})[
                        found.group(1)].append(float(found.group(2)))
    return times


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build-web"
    loads = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    site = os.path.join(build, "site")
    page = ["index.html", "page.js", "fit.js", "tritonia.js", "tritonia.wasm", "tritonia.png"]
    raw, packed = sizes(site, page)
    floor_raw, floor = sizes(os.path.join(build, "checks"), ["nested_windows.js",
                                                             "nested_windows.wasm"])
    print("transfer: the page %s (%s unpacked); a small Qt Widgets program %s (%s); %.2f times"
          % (megabytes(packed), megabytes(raw), megabytes(floor), megabytes(floor_raw),
             packed / floor))
    times = time_to_name_dialog(site, loads)
    print("the name dialog after %.2f s (median of %d loads: %s)"
          % (statistics.median(times), loads, ", ".join("%.2f" % t for t in times)))
    first, kept = start_on_a_phone(site, loads)
    print("on a phone's CPU (4 times slower): the name dialog after %.2f s on a first visit "
          "(%s), %.2f s from the kept files (%s)" % (
              statistics.median(first), ", ".join("%.2f" % t for t in first),
              statistics.median(kept), ", ".join("%.2f" % t for t in kept)))
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 0
    if runs:
        answers = answers_in_browser(build, runs)
        frame = 1000 / 60
        print("answers in the browser, ms (median first / median later / slowest; a frame is "
              "%.1f ms):" % frame)
        for name, kinds in answers.items():
            every = kinds["first"] + kinds["later"]
            print("  %-40s %7.1f %7.1f %7.1f%s" % (
                name, statistics.median(kinds["first"]), statistics.median(kinds["later"]),
                max(every), "" if statistics.median(kinds["later"]) <= frame else "  over a frame"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
