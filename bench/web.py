#!/usr/bin/python3
"""The browser version measured: what a player downloads and how long the page takes to ask
for a name. Never part of the tests.

    bash scripts/web.sh && /usr/bin/python3 bench/web.py [BUILD_WEB_DIR] [LOADS] [ANSWER_RUNS]

The transfer size is every file of the page's folder compressed as a web server sends it: gzip
at level 6 on the fly, and the precompressed copies beside each file (gzip 9, brotli 11); beside
the same for a small Qt Widgets page built the same way (build-web/checks: a window, a dialog
and a message box, with the same Qt, asyncify and -Os), the floor any Qt page starts from. The time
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
import brotli  # noqa: E402  (Debian's python3-brotli)


def page_files(folder):
    """Every file of a page's folder that a browser loads: not the precompressed copies, nor the
    licences (.txt), which it loads only when the player opens them."""
    return sorted(name for name in os.listdir(folder)
                  if os.path.isfile(os.path.join(folder, name))
                  and not name.endswith((".gz", ".br", ".txt")))


def sizes(folder, names):
    """Unpacked; gzip as a server packs on the fly (level 6); the precompressed copies (gzip 9,
    brotli 11, packaging/web/precompress.py); and each file's own, by size."""
    raw = gzip6 = gzip9 = br = 0
    each = []
    for name in names:
        with open(os.path.join(folder, name), "rb") as file:
            data = file.read()
        raw += len(data)
        gzip6 += len(gzip.compress(data, compresslevel=6))
        packed = len(gzip.compress(data, compresslevel=9))
        gzip9 += packed
        squeezed = len(brotli.compress(data, quality=11))
        br += squeezed
        each.append((squeezed, name, len(data), packed))
    return raw, gzip6, gzip9, br, sorted(each, reverse=True)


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
    checks = os.path.join(build, "checks")
    page = sizes(site, page_files(site))
    floor = sizes(checks, ["index.html", "nested_windows.js", "nested_windows.wasm"])
    print("transfer, MB: unpacked / gzip 6 / gzip 9 / brotli 11 (what a server sends)")
    for what, (raw, gzip6, gzip9, br, _) in (("the page", page), ("a small Qt Widgets page", floor)):
        print("  %-24s %6.2f %6.2f %6.2f %6.2f" % (what, raw / 1e6, gzip6 / 1e6, gzip9 / 1e6,
                                                   br / 1e6))
    print("  the page against it: gzip %.2f times, brotli %.2f times"
          % (page[2] / floor[2], page[3] / floor[3]))
    for br, name, raw, packed in page[4]:
        print("    %-20s %6.2f %6.2f %6.2f" % (name, raw / 1e6, packed / 1e6, br / 1e6))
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
