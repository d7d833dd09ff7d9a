#!/usr/bin/python3
"""The web game in a real browser: Debian's Chromium, headless, driven through chromedriver.

    /usr/bin/python3 tests/web/browser_test.py BUILD_WEB_DIR OUT_DIR [name ...]

A name is one of CHECKS; test_programs:ShopTest,CrewTest runs those test classes alone.

BUILD_WEB_DIR is build-web/ (its site/ and checks/ folders are served on a free local port);
screenshots go to OUT_DIR. Each check prints what it saw; any failure fails the run.
"""
import contextlib
import functools
import http.server
import os
import json
import re
import subprocess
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
from selenium.webdriver.common.keys import Keys
from selenium.common.exceptions import NoSuchElementException, StaleElementReferenceException
from selenium.webdriver.support.ui import WebDriverWait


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
    for flag in ("--headless=new", "--disable-gpu", "--disable-quic",
                 "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--use-angle=swiftshader",
                 "--enable-unsafe-swiftshader", "--window-size=1024,768",
                 "--user-data-dir=" + profile, "--lang=" + language):
        options.add_argument(flag)
    # Chromium will not start as root with its sandbox; anyone else keeps it.
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        options.add_argument("--no-sandbox")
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
        # With no clock running, what a closing dialog leaves behind runs at once.
        for left in ("posted call", "zero timer"):
            ran = console.wait_for(r"nested: %s ran after (\d+) ms" % left, 10)
            assert int(ran.group(1)) < 1000, ran.group(0)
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


class Screen:
    """The game's screen in the page, read through the game's own account of what it shows
    (desktop/os/web/shown.cpp) and played with real mouse and keyboard events."""

    def __init__(self, driver, out, name, street_events=()):
        self.driver = driver
        self.out = out
        self.name = name
        self.street_events = street_events
        self.events_answered = []
        self.answering = set()   # the street events' messages answered, until they close

    def windows(self):
        text = self.driver.execute_script(
            "return typeof game !== 'undefined' && game ? "
            "game.UTF8ToString(game._tritonia_shown()) : null")
        return json.loads(text) if text else []

    def wait(self, what, test, seconds=30):
        """Waits until test(windows) gives something, and gives that. A street event's message,
        which any day may bring, is answered meanwhile, as a player would."""
        deadline = time.monotonic() + seconds
        while True:
            windows = self.windows()
            found = test(windows)
            if found:
                return found
            box = next((w for w in windows if w["class"] == "QMessageBox" and w["active"]), None)
            if box and self.street_event(box):
                continue
            if time.monotonic() > deadline:
                picture = os.path.join(self.out, self.name + "_failed.png")
                self.driver.save_screenshot(picture)
                shown = self.windows()
                # Each window in a line of its own first, so a long dump cut short hides none.
                summary = "\n".join("  %s%s: %s" % (
                    w["class"], " (active)" if w["active"] else "", next(
                        (item["text"] for item in w["items"] if item["name"] == "qt_msgbox_label"),
                        w["text"])) for w in shown)
                raise AssertionError("%s: not within %d s (the screen: %s); it shows:\n%s\n%s" % (
                    what, seconds, picture, summary,
                    json.dumps(shown, ensure_ascii=False)[:4000]))
            time.sleep(0.1)

    def settled(self, seconds=10):
        """Waits until the page's layout has settled: the canvas and every window where they were
        half a second ago. The page lays itself out again when the bar of saved games changes
        height (its note on the storage comes a moment after the game starts; a tab coming back
        to the front shows what other tabs saved), and the game then scales and centres its
        windows again: a click read from the layout before lands beside its control."""
        deadline = time.monotonic() + seconds
        last, since = None, time.monotonic()
        while True:
            state = (self.driver.execute_script(
                "const r = document.querySelector('#screen canvas').getBoundingClientRect();"
                "return [r.left, r.top, r.width, r.height];"),
                sorted((w["class"], sorted(w["frame"].items())) for w in self.windows()))
            now = time.monotonic()
            if state != last:
                last, since = state, now
            elif now - since >= 0.5:
                return
            assert now < deadline, "the page's layout still changes after %d s: %s" % (
                seconds, last)
            time.sleep(0.1)

    def street_event(self, box):
        said = self.item(box, "qt_msgbox_label")["text"]
        if not any(words in said for words in self.street_events):
            return False
        # Answered already, and not closed yet: a second click would go to what lies under it.
        key = (said, box["x"], box["y"])
        if key in self.answering:
            return False
        self.events_answered.append(said)
        # It may have come over another message (the job's, with the clock running behind it):
        # that one stays, and the clock may bring another meanwhile (the doctor's warning, death),
        # so it is this message that must close.
        def saying(windows):
            return sum(w["class"] == "QMessageBox" and any(
                item["name"] == "qt_msgbox_label" and item["text"] == said
                for item in w["items"]) for w in windows)
        boxes = saying(self.windows())
        # A click on its own button: a key would go to whatever window the clock opened over it
        # in the meantime (death, which would end the game).
        self.answering.add(key)
        try:
            self.click(next(item for item in box["items"] if item["text"] == "OK"))
            self.wait("the street event's message closed", lambda windows: saying(windows) < boxes)
        finally:
            self.answering.discard(key)
        return True

    def open(self, item, kind, seconds=30):
        """Clicks what opens a window of that class, and gives the window once the player is in
        it. A street event's message that the clock brings up at the moment of the click takes
        the click from the window under it, as it would a player's: it is answered, and the click
        made again."""
        for _ in range(3):
            answered = len(self.events_answered)
            self.click(item)
            found = self.wait("the window " + kind, lambda windows: next(
                (w for w in windows if w["class"] == kind and w["active"]), None) or (
                    len(self.events_answered) > answered and not any(
                        w["class"] == kind for w in windows) and "again"), seconds)
            if found != "again":
                return found
        raise AssertionError("the window %s: each click went to a street event's message" % kind)

    def message_box(self, said):
        """The message box that says this, where it is now."""
        return self.wait("the message " + said, lambda windows: next(
            (w for w in windows if w["class"] == "QMessageBox" and any(
                item["name"] == "qt_msgbox_label" and item["text"] == said
                for item in w["items"])), None))

    def press_ok(self, box):
        """Answers a message box: Enter when it is the active window, as a player would; a click
        on its button when it came up from a timer and the browser's Qt left it inactive."""
        if box["active"]:
            self.keys(Keys.ENTER)
        else:
            # A save's message comes with the game's name in the bar of saved games, which may
            # change the page's layout.
            self.settled()
            box = self.message_box(self.item(box, "qt_msgbox_label")["text"])
            self.click(next(item for item in box["items"] if item["text"] == "OK"))

    def active(self, kind, seconds=30):
        """The window of that class once it is the one the player is in."""
        return self.wait("the window " + kind, lambda windows: next(
            (w for w in windows if w["class"] == kind and w["active"]), None), seconds)

    def alone(self, kind, seconds=30):
        """The window of that class once it is the only one shown (the main window, all others
        closed), and the one the player is in again: keys typed now go to it."""
        return self.wait("the window " + kind + " alone and active", lambda windows: next(
            (w for w in windows if w["class"] == kind and w["active"] and len(windows) == 1),
            None), seconds)

    def shown(self, kind, seconds=30):
        """The window of that class once it is shown, active or not."""
        return self.wait("the window " + kind, lambda windows: next(
            (w for w in windows if w["class"] == kind), None), seconds)

    def gone(self, kind, seconds=30):
        self.wait("the window " + kind + " closed",
                  lambda windows: all(w["class"] != kind for w in windows), seconds)

    def window(self, kind):
        return next((w for w in self.windows() if w["class"] == kind), None)

    @staticmethod
    def item(window, name=None, text=None):
        for item in window["items"]:
            if (name is None or item["name"] == name) and (text is None or item["text"] == text):
                return item
        raise AssertionError("no %s in %s: %s" % (name or text, window["class"], json.dumps(
            [(i["name"], i["text"]) for i in window["items"]], ensure_ascii=False)))

    def text(self, kind, name):
        window = self.window(kind)
        return self.item(window, name)["text"] if window else None

    def click(self, item):
        click_canvas(self.driver, item["x"] + item["w"] // 2, item["y"] + item["h"] // 2)

    def keys(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()

    def date(self):
        return "".join(self.text("TForm1", name) for name in ("Label15", "Label16", "Label17"))


def answer_message(screen, words):
    """A message box with these words is up: Enter answers it, as on the desktop."""
    box = screen.active("QMessageBox")
    said = screen.item(box, "qt_msgbox_label")["text"]
    if words not in said and screen.street_event(box):
        # The message under it, which the browser's Qt may leave inactive.
        box = screen.shown("QMessageBox")
        said = screen.item(box, "qt_msgbox_label")["text"]
    assert words in said, "the message says %r, not %r" % (said, words)
    screen.press_ok(box)
    screen.gone("QMessageBox")
    return said


def piastres(text):
    """The sum a money label shows, in either language ("12500 пиастров", "12,500 piastres")."""
    return int(re.sub(r"\D", "", text.split()[0]))


def buy_first_ship(screen):
    """The shipyard opened from the main window and the first ship of its purchase window bought
    (a click, or a tap on a touch screen). Gives the shipyard, which the player is in again."""
    shipyard = screen.open(screen.item(screen.alone("TForm1"), "Button3"), "TForm4")
    purchase = screen.open(screen.item(shipyard, "Button1"), "TForm10")
    # The ship buttons follow the purse a tenth of a second after the window opens: a click
    # before that finds the button still disabled, and is given again.
    for attempt in range(5):
        screen.click(screen.item(purchase, "Button1"))
        try:
            screen.gone("TForm10", 2)
            break
        except AssertionError:
            if attempt == 4:
                raise
    return screen.active("TForm4")


def menu_entry(screen, menu, entry):
    """A menu of the main window opened and one of its entries chosen, by mouse. The menus are
    chosen after a save or an upload, which may change the bar of saved games and so the page's
    layout: the click waits for it."""
    screen.alone("TForm1")
    screen.settled()
    main = screen.alone("TForm1")
    screen.click(screen.item(main, menu))
    popup = screen.wait("the menu", lambda windows: next(
        (w for w in windows if w["class"] == "QMenu"), None))
    screen.click(screen.item(popup, entry))


def file_dialog(screen, menu, entry, name):
    """Файл > entry, the file's name typed into the game's file dialog, Enter."""
    menu_entry(screen, menu, entry)
    dialog = screen.active("QFileDialog")
    screen.click(screen.item(dialog, "fileNameEdit"))
    screen.keys(name, Keys.ENTER)
    screen.gone("QFileDialog")


WORDS = {
    "ru": {"street": ("чей-то кошелёк", "собачье дерьмо", "Подскользнулся, упал"),
           "name": "Джек Воробей", "job": "Грузчик", "porter": "грузчик", "ship": "Шлюп",
           "saved": "Файл успешно сохранён", "loaded": "Файл успешно загружен",
           "file": "игра", "upload": "перенос.tri", "other": "Кто-то"},
    "en": {"street": ("somebody's purse", "dog muck", "You slipped, fell"),
           "name": "Jack Sparrow", "job": "Docker", "porter": "docker", "ship": "Sloop",
           "saved": "File saved", "loaded": "File loaded",
           "file": "game", "upload": "moved.tri", "other": "Someone"},
}


def play(build, out, language):
    """A new player's first minutes, through real input: a name typed, a day passing, a job
    taken while the clock runs behind the message, a game saved into the browser's storage,
    the page reloaded and the game loaded back, the file downloaded (the same bytes as the Linux
    game writes for it) and brought in again."""
    words = WORDS[language]
    downloads = tempfile.mkdtemp(prefix="tritonia-downloads-")
    resave = os.path.join(os.environ.get("TRITONIA_LINUX_BUILD", "build"), "tools/resave/resave")
    with served(os.path.join(build, "site")) as address, \
            chromium(downloads, "ru-RU" if language == "ru" else "en-US") as driver:
        screen = Screen(driver, out, "play_" + language, words["street"])
        started = time.monotonic()
        # No language in the address: the browser's own first language chooses it.
        driver.get(address)
        dialog = screen.active("TForm22", 60)
        print("%s: the name dialog after %.1f s" % (language, time.monotonic() - started))
        screen.click(screen.item(dialog, "Edit1"))
        screen.keys(words["name"], Keys.ENTER)
        screen.gone("TForm22")
        assert screen.text("TForm1", "Label18") == words["name"], screen.text("TForm1", "Label18")

        # The fastest clock: a day in a second and a half.
        main = screen.alone("TForm1")
        screen.click(screen.item(main, "Label33"))
        first = screen.date()
        screen.wait("a day passing", lambda _: screen.date() != first, 10)

        office = screen.open(screen.item(main, "Button1"), "TForm2")
        screen.click(screen.item(office, "Button1"))
        screen.active("QMessageBox")
        behind = screen.date()
        screen.wait("the clock behind the message", lambda _: screen.date() != behind, 10)
        answer_message(screen, words["porter"])
        # The office closes once the job is taken.
        screen.gone("TForm2")
        assert screen.text("TForm1", "Label20") == words["job"], screen.text("TForm1", "Label20")
        driver.save_screenshot(os.path.join(out, "play_%s_job.png" % language))

        # The slowest clock from here on, so that the rest is done in a few days of the game.
        screen.click(screen.item(screen.alone("TForm1"), "Label31"))
        # A purse and high spirits from the secret codes (the red dot beside the date), then the
        # cheapest ship.
        codes = screen.open(screen.item(screen.alone("TForm1"), "Label34"), "TForm23")
        for code in ("gild-purse", "u-go-merry"):
            screen.click(screen.item(codes, "Edit1"))
            screen.keys(code)
            screen.click(screen.item(codes, "Label2"))
            screen.wait("the code taken", lambda _: screen.text("TForm23", "Edit1") == "")
        screen.click(screen.item(codes, "Label3"))
        screen.gone("TForm23")
        # Opened again, the window takes the keys at once, as it did the first time.
        screen.open(screen.item(screen.alone("TForm1"), "Label34"), "TForm23")
        screen.keys("again")
        screen.wait("the keys in the code box", lambda _: screen.text("TForm23", "Edit1") == "again")
        screen.click(screen.item(screen.window("TForm23"), "Label3"))
        screen.gone("TForm23")
        screen.wait("the purse in the money", lambda _: piastres(
            screen.text("TForm1", "Label21")) >= 100000, 10)
        screen.click(screen.item(buy_first_ship(screen), "Button6"))
        screen.gone("TForm4")
        assert screen.text("TForm1", "Label24") == words["ship"], screen.text("TForm1", "Label24")

        file_dialog(screen, "N1", "N3", words["file"])
        answer_message(screen, words["saved"])
        saved = words["file"] + ".tri"
        listed = driver.execute_script("return savedGames()")
        assert saved in listed, listed

        # Taken out as a player takes it: the page's link downloads it.
        link = driver.find_element(By.LINK_TEXT, saved)
        link.click()
        path = os.path.join(downloads, saved)
        deadline = time.monotonic() + 15
        while not os.path.exists(path) and time.monotonic() < deadline:
            time.sleep(0.1)
        with open(path, "rb") as file:
            browser_bytes = file.read()
        again = os.path.join(downloads, "linux.tri")
        result = subprocess.run([resave, path, again], capture_output=True, text=True, check=True)
        state = json.loads(result.stdout)
        with open(again, "rb") as file:
            assert file.read() == browser_bytes, "the Linux game writes this game otherwise"
        assert state["name"] == words["name"] and state["ship"] == 1, state
        print("%s: saved %s, %d bytes as the Linux game writes them: %s"
              % (language, saved, len(browser_bytes), result.stdout.strip()))

        # The tab comes back: the game is still in the browser's storage.
        driver.refresh()
        screen.click(screen.item(screen.active("TForm22", 60), "Edit1"))
        # This time by Tab to the OK button and Space on it.
        screen.keys(words["other"], Keys.TAB, Keys.SPACE)
        screen.gone("TForm22")
        file_dialog(screen, "N1", "N4", saved)
        answer_message(screen, words["loaded"])
        # The date and the money show from the next day on, as on the desktop: the day after
        # the saved one, and the saved money with a day's pay.
        assert screen.text("TForm1", "Label18") == state["name"], screen.text("TForm1", "Label18")
        events = len(screen.events_answered)
        next_day = "%d/%02d/%d" % (state["day"] + 1, state["month"], state["year"])
        # Until then the labels still show the new game's, whose own date may be the same day
        # by then: it is the saved money with a day's pay that tells the loaded game's day (or
        # whatever a street event's message meanwhile made of it).
        screen.wait("the day after the saved one", lambda _: screen.date() == next_day and (
            piastres(screen.text("TForm1", "Label21")) == state["money"] + state["salary"]
            or len(screen.events_answered) > events), 15)
        money = screen.text("TForm1", "Label21")
        if len(screen.events_answered) == events:
            assert piastres(money) == state["money"] + state["salary"], (money, state)
        shown = (screen.text("TForm1", "Label18"), next_day, money)
        driver.save_screenshot(os.path.join(out, "play_%s_loaded.png" % language))

        # Brought in again under another name, as from another computer, and loaded.
        moved = os.path.join(downloads, words["upload"])
        os.rename(path, moved)
        driver.find_element(By.ID, "upload").send_keys(moved)
        screen.wait("the upload in the list",
                    lambda _: words["upload"] in driver.execute_script("return savedGames()"))
        file_dialog(screen, "N1", "N4", words["upload"])
        answer_message(screen, words["loaded"])
        print("%s: loaded back after a reload (%s, %s, %s) and from an upload"
              % (language, *shown))

        # A link of the about window opens in a new tab; the game stays in its own.
        menu_entry(screen, "N6", "N9")
        about = screen.active("TForm18")
        link = screen.item(about, "Label5")
        game_tab, tabs = driver.current_window_handle, set(driver.window_handles)
        screen.click(link)
        WebDriverWait(driver, 10).until(lambda d: set(d.window_handles) - tabs)
        tab = (set(driver.window_handles) - tabs).pop()
        driver.switch_to.window(tab)
        # This machine reaches no other site: the tab shows the browser's own error page then.
        opened = WebDriverWait(driver, 10).until(
            lambda d: d.execute_cdp_cmd("Target.getTargetInfo", {})["targetInfo"]["url"])
        driver.close()
        driver.switch_to.window(game_tab)
        assert opened == link["text"], (opened, link["text"])
        # Closed as a player closes it: the cross the browser's Qt draws at the right end of its
        # caption, just above the window's top right corner.
        click_canvas(driver, about["x"] + about["w"] - 12, about["y"] - 10)
        screen.gone("TForm18")
        print("%s: the about window's link opened %s in a new tab" % (language, opened))

        # A new game starts in the same page, in the game's language, with a new name.
        menu_entry(screen, "N1", "N2")
        screen.click(screen.item(screen.active("TForm26"), "Button1"))
        screen.active("TForm22", 60)
        assert "lang=" + language in driver.current_url, driver.current_url
        screen.click(screen.item(screen.active("TForm22"), "Edit1"))
        screen.keys(words["other"], Keys.ENTER)
        screen.gone("TForm22")
        # "Выйти": the page says the game is over and offers another.
        menu_entry(screen, "N1", "hr1")
        screen.click(screen.item(screen.active("TForm26"), "Button1"))
        # The page is replaced meanwhile: what was found on the old one goes stale.
        again = WebDriverWait(driver, 30, ignored_exceptions=(
            NoSuchElementException, StaleElementReferenceException)).until(
            lambda d: "ended" in d.current_url and d.find_element(By.ID, "again").is_displayed()
            and d.find_element(By.ID, "again"))
        driver.save_screenshot(os.path.join(out, "play_%s_ended.png" % language))
        again.click()
        screen.active("TForm22", 60)
        print("%s: a new game in the same page; after the exit, the page of the end, and "
              "another game from it" % language)


def test_programs(build, out, only=None):
    """The project's own test classes, built for the browser (checks/test_web), one page load a
    class as CTest runs them on Linux: each must end with an exit status of 0."""
    classes = open(os.path.join(build, "checks", "test_web.classes")).read().split()
    # A run of no class at all would pass while testing nothing (a pattern gone wrong).
    assert classes, "test_web registers no test class"
    if only:
        classes = [name for name in classes if name.split("/")[1] in only]
        assert classes, "no test class of %s in test_web" % ", ".join(only)
    logs = os.path.join(out, "tests")
    os.makedirs(logs, exist_ok=True)
    failed = []
    with served(os.path.join(build, "checks")) as address, chromium(out) as driver:
        for entry in classes:
            folder, name = entry.split("/")
            console = Console(driver)
            started = time.monotonic()
            driver.get(address + "?program=test_web&arg=--class&arg=" + name)
            end = None
            try:
                # The program says its exit status; a crash says "Aborted" or a runtime error.
                end = console.wait_for(r"^tritonia tests: exit (\d+)$|^Aborted\(|RuntimeError", 300)
            except AssertionError as error:
                console.lines.append(str(error))
            seconds = time.monotonic() - started
            with open(os.path.join(logs, "%s_%s.txt" % (folder, name)), "w") as log:
                log.write("\n".join(console.lines) + "\n")
            totals = [line for line in console.lines if line.startswith("Totals:")]
            passed = end is not None and end.group(1) == "0"
            print("%s %s/%s: %s (%.0f s)" % ("PASS" if passed else "FAIL", folder, name,
                                            totals[-1] if totals else "no totals", seconds))
            # What was skipped, once a reason; what failed, with where and what.
            skipped = {}
            for line in console.lines:
                found = re.match(r"SKIP\s+: (\S+?)(\([^)]*\))? (.*)$", line)
                if found:
                    skipped.setdefault(found.group(3), set()).add(found.group(1))
                elif line.startswith(("FAIL!", "XFAIL", "XPASS")) or (
                        not passed and line.startswith(("   Loc:", "   Actual", "   Expected"))):
                    print("    " + line[:400])
            for reason, functions in skipped.items():
                print("    skipped %s: %s" % (", ".join(sorted(functions)), reason))
            if not passed:
                failed.append(entry)
                if end is None:
                    print("    last lines:\n      " + "\n      ".join(console.lines[-15:]))
    print("test programs in the browser: %d of %d classes passed"
          % (len(classes) - len(failed), len(classes)))
    assert not failed, "failed in the browser: " + ", ".join(failed)


def death(build, out):
    """The day clock runs on behind the warning it opened, and the fourth day after it is death,
    its message over the open warning, as on the desktop; then the page of the end."""
    with served(os.path.join(build, "site")) as address, chromium(out) as driver:
        screen = Screen(driver, out, "death", WORDS["ru"]["street"])

        def said(box):
            return screen.item(box, "qt_msgbox_label")["text"]

        def messages():
            return [w for w in screen.windows() if w["class"] == "QMessageBox"]
        # Spirits fall day by day at 4x; a street event's message stops the clock until it is
        # answered, as on the desktop. The warning comes at a mood of exactly 4: a street event
        # that takes 4 or 5 at once may step over it, and death then comes unwarned; the game
        # is then begun again.
        for attempt in range(4):
            driver.get(address + "?lang=ru")
            screen.active("TForm22", 60)
            screen.keys("Джек Воробей", Keys.ENTER)
            screen.gone("TForm22")
            screen.click(screen.item(screen.alone("TForm1"), "Label33"))
            deadline = time.monotonic() + 120
            while True:
                boxes = messages()
                if any("упали духом" in said(w) for w in boxes):
                    break
                if any("умереть" in said(w) for w in boxes):
                    print("death: a street event stepped over the warning; a new game")
                    boxes = None
                    break
                if boxes:
                    assert screen.street_event(boxes[0]), "an unexpected message: " + said(
                        boxes[0])
                assert time.monotonic() < deadline, "no warning within two minutes at 4x"
                time.sleep(0.2)
            if boxes is not None:
                break
        else:
            raise AssertionError("no warning in four games")
        warned = screen.date()
        found = screen.wait("death over the open warning", lambda windows: [
            w for w in windows if w["class"] == "QMessageBox" and "умереть" in said(w)], 30)
        died = screen.date()
        # Death comes four days after the warning: were it already up, the clock ran on too.
        assert died != warned or any("умереть" in said(w) for w in boxes), \
            "the clock stood still behind the warning (%s)" % warned
        assert any("упали духом" in said(w) for w in messages()), "the warning closed before death"
        driver.save_screenshot(os.path.join(out, "death.png"))
        screen.press_ok(found[0])
        WebDriverWait(driver, 30, ignored_exceptions=(
            NoSuchElementException, StaleElementReferenceException)).until(
            lambda d: "ended" in d.current_url and d.find_element(By.ID, "again").is_displayed())
        print("death: warned on %s, died on %s with the warning still open; the page of the end"
              % (warned, died))


CHECKS = {"nested_windows": nested_windows, "name_dialog": name_dialog,
          "play_ru": lambda build, out: play(build, out, "ru"),
          "play_en": lambda build, out: play(build, out, "en"),
          "death": death, "test_programs": test_programs}
# What runs when no check is named.
DEFAULT_CHECKS = ["nested_windows", "name_dialog", "play_ru", "play_en", "death",
                  "phone_portrait", "phone_landscape", "phone_small_landscape", "tablet", "desktop",
                  "installed_offline", "test_programs"]
# The checks of the saved games (tests/web/saved_games.py), given this file's helpers.
import saved_games  # noqa: E402
CHECKS.update(saved_games.checks(sys.modules[__name__]))
DEFAULT_CHECKS[-1:-1] = ["saved_games_tabs", "saved_games_uploads"]
# The browser's keys with a game window open (tests/web/window_keys.py).
import window_keys  # noqa: E402
CHECKS.update(window_keys.checks(sys.modules[__name__]))
DEFAULT_CHECKS[-1:-1] = ["window_keys"]


def main():
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    import phone_test
    CHECKS.update(phone_test.CHECKS)
    build, out = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    os.makedirs(out, exist_ok=True)
    names = sys.argv[3:] or DEFAULT_CHECKS
    failed = []
    for name in names:
        try:
            # "test_programs:ShopTest,CrewTest" runs those classes alone.
            check, _, classes = name.partition(":")
            if classes:
                CHECKS[check](build, out, classes.split(","))
            else:
                CHECKS[check](build, out)
            print("PASS " + name)
        except Exception:
            traceback.print_exc()
            print("FAIL " + name)
            failed.append(name)
    print("%d of %d browser checks passed" % (len(names) - len(failed), len(names)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
