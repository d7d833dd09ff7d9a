#!/usr/bin/python3
"""The web game in a real browser: Debian's Chromium, headless, driven through chromedriver.

    /usr/bin/python3 tests/web/browser_test.py BUILD_WEB_DIR OUT_DIR [name ...]

BUILD_WEB_DIR is build-web/ (its site/ and checks/ folders are served on a free local port);
screenshots go to OUT_DIR. Each check prints what it saw; any failure fails the run.
"""
import contextlib
import functools
import http.server
import os
import re
import sys
import tempfile
import threading
import time
import traceback

from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


@contextlib.contextmanager
def served(folder):
    """A static web server for the folder, as a player's server would serve it."""
    handler = functools.partial(QuietHandler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    try:
        yield "http://127.0.0.1:%d/" % server.server_address[1]
    finally:
        server.shutdown()
        server.server_close()


@contextlib.contextmanager
def chromium(downloads, language="ru-RU"):
    """Headless Chromium with a profile of its own, quiet on this machine's closed network."""
    options = Options()
    options.binary_location = "/usr/bin/chromium"
    profile = tempfile.mkdtemp(prefix="tritonia-chromium-")
    for flag in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-quic",
                 "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--use-angle=swiftshader",
                 "--enable-unsafe-swiftshader", "--window-size=1024,768",
                 "--user-data-dir=" + profile, "--lang=" + language):
        options.add_argument(flag)
    options.add_experimental_option("prefs", {
        "download.default_directory": downloads,
        "download.prompt_for_download": False,
        "intl.accept_languages": language,
    })
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    try:
        yield driver
    finally:
        driver.quit()


class Console:
    """The page's console as it comes, kept: what the program printed, in order."""

    def __init__(self, driver):
        self.driver = driver
        self.lines = []

    def read(self):
        for entry in self.driver.get_log("browser"):
            text = entry.get("message", "")
            # console-api lines come as 'url line:col "text"'
            found = re.search(r'"(.*)"$', text)
            self.lines.append(found.group(1) if found else text)
        return self.lines

    def wait_for(self, pattern, seconds=60):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            for line in self.read():
                found = re.search(pattern, line)
                if found:
                    return found
            time.sleep(0.1)
        raise AssertionError("no %r in the console within %d s; it said:\n  %s"
                             % (pattern, seconds, "\n  ".join(self.lines[-30:])))


def click_canvas(driver, x, y):
    """A real mouse click at a point of the canvas, in its own pixels."""
    canvas = driver.find_element(By.TAG_NAME, "canvas")
    size = canvas.size
    ActionChains(driver).move_to_element_with_offset(
        canvas, x - size["width"] // 2, y - size["height"] // 2).click().perform()


def nested_windows(build, out):
    """A message box opened inside a modal dialog by a click and by a timer, the clock ticking."""
    with served(os.path.join(build, "checks")) as address, chromium(out) as driver:
        console = Console(driver)
        driver.get(address + "?program=nested_windows")
        found = console.wait_for(r"nested: click at (\d+) (\d+)")
        click_canvas(driver, int(found.group(1)), int(found.group(2)))
        ticks = console.wait_for(r"nested: click box closed after (\d+) ticks", 30)
        # The box stood a second: a 50 ms clock behind it ticks all the while (some twenty times
        # on a quiet machine, fewer on a busy one).
        assert int(ticks.group(1)) >= 5, "the clock stood still behind the box: " + ticks.group(0)
        done = console.wait_for(r"nested: done: (.*)", 30)
        assert done.group(1).endswith("timer box closed; dialog closed"), done.group(0)
        for line in console.lines:
            assert "already suspended" not in line, line
        driver.save_screenshot(os.path.join(out, "nested_windows.png"))
        print("nested windows: " + done.group(1))


def picture(path):
    from PIL import Image
    import numpy
    return numpy.asarray(Image.open(path).convert("RGB"), dtype=numpy.int16)


def find_window(screen, window, tolerance=12):
    """Where the window's picture stands in the screenshot (its top left corner), or None: its
    busiest row is looked for along every row, then the whole picture compared at each find,
    each pixel within the tolerance (the browser's Qt draws letters with its own FreeType)."""
    import numpy
    from numpy.lib.stride_tricks import sliding_window_view
    height, width, _ = window.shape
    if screen.shape[0] < height or screen.shape[1] < width:
        return None
    anchor = max(range(height), key=lambda row: len(numpy.unique(window[row], axis=0)))
    rows = sliding_window_view(screen[anchor:screen.shape[0] - height + anchor + 1], (width, 3),
                               axis=(1, 2))
    rows = rows.reshape(rows.shape[0], rows.shape[1], width, 3)
    close = numpy.abs(rows - window[anchor]).mean(axis=(2, 3)) <= tolerance / 2
    for y, x in zip(*numpy.nonzero(close)):
        part = screen[y:y + height, x:x + width]
        if numpy.mean(numpy.abs(part - window).max(axis=2) <= tolerance) >= 0.98:
            return int(x), int(y)
    return None


def wait_for_window(driver, window, out, name, seconds=60):
    deadline = time.monotonic() + seconds
    path = os.path.join(out, name + ".png")
    while time.monotonic() < deadline:
        driver.save_screenshot(path)
        found = find_window(picture(path), window)
        if found:
            return found
        time.sleep(0.2)
    raise AssertionError("the window of %s was not drawn within %d s (last screen: %s)"
                         % (name, seconds, path))


def name_dialog(build, out, language="ru", gallery="docs/gallery"):
    """The page loads and draws the main window with the name dialog, as on Linux."""
    import numpy
    # Its caption line, above the name box (the gallery shows a name typed in it).
    reference = picture(os.path.join(gallery, "TForm22.png"))[:26]
    with served(os.path.join(build, "site")) as address, chromium(out) as driver:
        started = time.monotonic()
        driver.get(address + "?lang=" + language)
        x, y = wait_for_window(driver, reference, out, "name_dialog_" + language)
        print("name dialog (%s) drawn at %d,%d, %.1f s after the page was asked for"
              % (language, x, y, time.monotonic() - started))


CHECKS = {"nested_windows": nested_windows, "name_dialog": name_dialog}
# What runs when no check is named. The game's own page is named by hand while it does not yet
# draw its windows in the browser.
DEFAULT_CHECKS = ["nested_windows"]


def main():
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    build, out = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    os.makedirs(out, exist_ok=True)
    names = sys.argv[3:] or DEFAULT_CHECKS
    failed = []
    for name in names:
        try:
            CHECKS[name](build, out)
            print("PASS " + name)
        except Exception:
            traceback.print_exc()
            print("FAIL " + name)
            failed.append(name)
    print("%d of %d browser checks passed" % (len(names) - len(failed), len(names)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
