"""The web game on a phone, a tablet and a desktop: Chromium's mobile emulation (the screen's
size and pixel ratio, touch, a phone's browser), played by touch with words committed whole as a
phone's keyboard commits them, every window checked to lie on the visible page; then the page
installed and started again with its server stopped. Run from browser_test.py."""
import contextlib
import functools
import http.server
import os
import threading
import time

import browser_test as bt

ANDROID_PHONE = ("Mozilla/5.0 (Linux; Android 13; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) "
                 "Chrome/120.0.0.0 Mobile Safari/537.36")
ANDROID_TABLET = ("Mozilla/5.0 (Linux; Android 13; SM-X700) AppleWebKit/537.36 (KHTML, like Gecko) "
                  "Chrome/120.0.0.0 Safari/537.36")

# name, CSS width and height, pixel ratio, a touch device's browser (or a desktop's), language
SCREENS = {
    "phone_portrait": (360, 640, 3, ANDROID_PHONE, "ru"),
    "phone_landscape": (844, 390, 3, ANDROID_PHONE, "en"),
    # The smallest phone on its side, its browser's address bar taking 60 pixels of its 360.
    "phone_small_landscape": (640, 300, 3, ANDROID_PHONE, "ru"),
    "tablet": (768, 1024, 2, ANDROID_TABLET, "ru"),
    "desktop": (1280, 800, 1, None, "en"),
}

WORDS = {
    "ru": {"name": "Мореход Ёжиков", "job": "Грузчик", "porter": "грузчик", "file": "телефон",
           "saved": "Файл успешно сохранён", "loaded": "Файл успешно загружен"},
    "en": {"name": "Sailor Jack Hedgehog", "job": "Docker", "porter": "docker", "file": "phone",
           "saved": "File saved", "loaded": "File loaded"},
}

# Each door of the town: the main window's button, the window it opens, and the button that
# leaves it.
DOORS = [("Button1", "TForm2", "Button6"), ("Button2", "TForm3", "Button4"),
         ("Button3", "TForm4", "Button6"), ("Button4", "TForm5", "Button9"),
         ("Button5", "TForm6", "Button4"), ("Button6", "TForm11", "Button13")]


class StoppableServer:
    """The page's static server, which the check stops to see the page start without it."""

    def __init__(self, folder):
        handler = functools.partial(bt.QuietHandler, directory=folder)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()
        self.address = "http://127.0.0.1:%d/" % self.server.server_address[1]

    def stop(self):
        if self.server:
            self.server.shutdown()
            self.server.server_close()
            self.server = None


@contextlib.contextmanager
def emulated(driver, width, height, ratio, agent):
    """The tab as that screen shows it; a touch device's browser when an agent is given."""
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": width, "height": height, "deviceScaleFactor": ratio, "mobile": bool(agent)})
    if agent:
        driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                               {"enabled": True, "maxTouchPoints": 5})
        driver.execute_cdp_cmd("Emulation.setUserAgentOverride",
                               {"userAgent": agent, "platform": "Linux armv8l"})
    yield


class TouchScreen(bt.Screen):
    """The game's screen played with a finger and a phone's keyboard (or, on a desktop, with the
    mouse and keys), each window it shows checked to lie whole on the visible page."""

    def __init__(self, driver, out, name, touch):
        super().__init__(driver, out, name, bt.WORDS["ru"]["street"] + bt.WORDS["en"]["street"])
        self.touch = touch
        self.seen = set()
        self.off_since = None

    def canvas(self):
        return self.driver.execute_script(
            "const r = document.querySelector('#screen canvas').getBoundingClientRect();"
            "return [r.left, r.top, r.width, r.height];")

    def windows(self):
        windows = super().windows()
        if windows:
            self.check_on_page(windows)
        return windows

    def check_on_page(self, windows):
        """Every window whole on the page. While the page's layout changes (the bar of saved
        games takes a second line) the game is placed again within a frame or two: a window
        off the page counts only when it stays so for two seconds."""
        left, top, width, height = self.canvas()
        off = [window for window in windows if not (
            window["frame"]["x"] >= 0 and window["frame"]["y"] >= 0
            and window["frame"]["x"] + window["frame"]["w"] <= width + 1
            and window["frame"]["y"] + window["frame"]["h"] <= height + 1)]
        if not off:
            self.off_since = None
        elif self.off_since is None:
            self.off_since = time.monotonic()
        else:
            window = off[0]
            assert time.monotonic() - self.off_since < 2, \
                "%s: the window %s (%s) is not whole on the page (%dx%d): %s" % (
                    self.name, window["class"], window["text"], width, height, window["frame"])
        for window in windows:
            if window not in off:
                self.seen.add(window["class"])
        scrolled = self.driver.execute_script(
            "const page = document.scrollingElement;"
            "return [page.scrollTop, page.scrollLeft, page.scrollHeight - innerHeight];")
        assert scrolled[0] == 0 and scrolled[1] == 0 and scrolled[2] <= 0, \
            "%s: the page scrolls: %s" % (self.name, scrolled)

    def click(self, item):
        if not self.touch:
            return super().click(item)
        left, top, _, _ = self.canvas()
        point = {"x": left + item["x"] + item["w"] / 2, "y": top + item["y"] + item["h"] / 2}
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                    {"type": "touchStart", "touchPoints": [point]})
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                    {"type": "touchEnd", "touchPoints": []})

    def type_words(self, text):
        """Typed as a phone's keyboard types: each word committed whole, then its space."""
        if not self.touch:
            return self.keys(text)
        # The keyboard is up once the game has focused the box the keyboard types into, a
        # moment after the tap on the text box.
        self.wait("the phone's keyboard", lambda _: self.driver.execute_script(
            "return document.activeElement && document.activeElement.tagName === 'INPUT'"), 10)
        for at, word in enumerate(text.split(" ")):
            if at:
                self.driver.execute_cdp_cmd("Input.insertText", {"text": " "})
            self.driver.execute_cdp_cmd("Input.insertText", {"text": word})

    def compose(self, word):
        """A word composed as an Android keyboard composes it, letter by letter, then committed."""
        for end in range(1, len(word) + 1):
            self.driver.execute_cdp_cmd("Input.imeSetComposition", {
                "text": word[:end], "selectionStart": end, "selectionEnd": end})
        self.driver.execute_cdp_cmd("Input.insertText", {"text": word})

    def drag(self, item, dx, dy, steps=8):
        """A finger put on the item and moved by dx, dy before it is lifted."""
        left, top, _, _ = self.canvas()
        x, y = left + item["x"] + item["w"] / 2, top + item["y"] + item["h"] / 2
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                    {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
        for step in range(1, steps + 1):
            self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {
                "type": "touchMove",
                "touchPoints": [{"x": x + dx * step / steps, "y": y + dy * step / steps}]})
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                    {"type": "touchEnd", "touchPoints": []})

    def backspace(self, times):
        """The keyboard's Backspace key, as many times."""
        for _ in range(times):
            if not self.touch:
                self.keys(bt.Keys.BACKSPACE)
                continue
            for kind in ("keyDown", "keyUp"):
                self.driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
                    "type": kind, "key": "Backspace", "code": "Backspace",
                    "windowsVirtualKeyCode": 8})

    def enter(self):
        """The keyboard's Enter key ("Done", "Go")."""
        if not self.touch:
            return self.keys(bt.Keys.ENTER)
        for kind in ("keyDown", "keyUp"):
            self.driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
                "type": kind, "key": "Enter", "code": "Enter", "windowsVirtualKeyCode": 13})

    def answer(self, words):
        """A message with these words: its OK tapped."""
        box = self.shown("QMessageBox")
        said = self.item(box, "qt_msgbox_label")["text"]
        if words not in said and self.street_event(box):
            box = self.shown("QMessageBox")
            said = self.item(box, "qt_msgbox_label")["text"]
        assert words in said, "%s: the message says %r, not %r" % (self.name, said, words)
        # A save's message comes with the game's name in the bar of saved games, which may take
        # another line: the tap waits for the page's new layout.
        self.settled()
        self.click(self.item(self.message_box(said), text="OK"))
        self.gone("QMessageBox")


def menu_entry(screen, menu, entry):
    # After a save the bar of saved games may take another line, and the page its new layout.
    screen.alone("TForm1")
    screen.settled()
    main = screen.alone("TForm1")
    screen.click(screen.item(main, menu))
    popup = screen.wait("the menu", lambda windows: next(
        (w for w in windows if w["class"] == "QMenu"), None))
    screen.click(screen.item(popup, entry))


def file_dialog(screen, entry, name, from_list=False):
    """Файл > entry, the name typed into the dialog's name box (or its file tapped in the
    dialog's list), the keyboard's Enter."""
    menu_entry(screen, "N1", entry)
    dialog = screen.active("QFileDialog")
    if from_list:
        # The folder of saved games alone: no other folder is listed.
        rows = [item["text"] for item in dialog["items"] if item["name"] == "row"]
        assert name in rows and all(row.endswith(".tri") for row in rows), rows
        screen.click(screen.item(dialog, "row", name))
    else:
        screen.click(screen.item(dialog, "fileNameEdit"))
        screen.type_words(name)
    screen.wait("the name in the box", lambda _: screen.text("QFileDialog", "fileNameEdit") == name)
    screen.enter()
    screen.gone("QFileDialog")
    return dialog


def more_by_touch(screen, language):
    """The rest a finger does: the speed controls, the market's tabs, the secret spot and its
    code, a ship bought, and the hiring window's scroll bar dragged and tapped."""
    main = screen.alone("TForm1")
    screen.click(screen.item(main, "Label33"))
    first = screen.date()
    screen.wait("a day passing at 4x", lambda _: screen.date() != first, 15)
    screen.click(screen.item(screen.alone("TForm1"), "Label31"))

    market = screen.open(screen.item(screen.alone("TForm1"), "Button6"), "TForm11")
    tabs = [item for item in market["items"] if item["name"] == "tab"]
    assert len(tabs) == 3, tabs
    screen.click(tabs[1])
    screen.wait("the gang's tab", lambda _: any(
        item["name"] == "Button14" for item in screen.window("TForm11")["items"]))
    screen.click(tabs[2])
    screen.wait("the crimes' tab", lambda _: any(
        item["name"] == "Button17" for item in screen.window("TForm11")["items"]))
    screen.click(screen.item(screen.window("TForm11"), "Button13"))
    screen.gone("TForm11")

    codes = screen.open(screen.item(screen.alone("TForm1"), "Label34"), "TForm23")
    screen.click(screen.item(codes, "Edit1"))
    screen.type_words("gild-purse")
    screen.wait("the code typed", lambda _: screen.text("TForm23", "Edit1") == "gild-purse")
    screen.click(screen.item(codes, "Label2"))
    screen.wait("the code taken", lambda _: screen.text("TForm23", "Edit1") == "")
    screen.click(screen.item(codes, "Label3"))
    screen.gone("TForm23")
    screen.wait("the purse in the money", lambda _: bt.piastres(
        screen.text("TForm1", "Label21")) >= 100000, 15)

    hiring = screen.open(screen.item(bt.buy_first_ship(screen), "Button4"), "TForm15")
    thumb = screen.item(hiring, "ScrollBar1 thumb")
    screen.drag(thumb, 25, 0)
    dragged = screen.wait("the thumb dragged", lambda _: int(
        screen.item(screen.window("TForm15"), "ScrollBar1 thumb")["text"]) > 0 and int(
        screen.item(screen.window("TForm15"), "ScrollBar1 thumb")["text"]))
    # A tap on the bar beyond the thumb moves it on.
    bar = screen.item(screen.window("TForm15"), "ScrollBar1")
    screen.click({"x": bar["x"] + bar["w"] - 20, "y": bar["y"], "w": 4, "h": bar["h"]})
    screen.wait("the bar tapped", lambda _: int(
        screen.item(screen.window("TForm15"), "ScrollBar1 thumb")["text"]) > dragged)
    screen.click(screen.item(screen.window("TForm15"), "Button2"))
    screen.gone("TForm15")
    screen.click(screen.item(screen.active("TForm4"), "Button6"))
    screen.gone("TForm4")
    print("%s: by touch, the speed controls, the market's tabs, the secret spot and its code, a "
          "sloop bought and the hiring window's scroll bar dragged to %d and tapped on"
          % (screen.name, dragged))


def smallest_text(screen):
    """The smallest letters the game draws now, in CSS pixels (its smallest font, scaled)."""
    return screen.driver.execute_script(
        "return game.UTF8ToString(game._tritonia_smallest_text());")


def short_game(build, out, name):
    width, height, ratio, agent, language = SCREENS[name]
    words = WORDS[language]
    with bt.served(os.path.join(build, "site")) as address, bt.chromium(out) as driver, \
            emulated(driver, width, height, ratio, agent):
        screen = TouchScreen(driver, out, name, bool(agent))
        driver.get(address + "?lang=" + language)
        screen.active("TForm22", 60)
        screen.settled()
        dialog = screen.active("TForm22")
        assert not screen.item(dialog, "Edit1")["text"]
        screen.click(screen.item(dialog, "Edit1"))
        if name == "tablet":
            # The first word composed, as Android keyboards send it, the rest committed whole.
            first, rest = words["name"].split(" ", 1)
            screen.wait("the keyboard", lambda _: driver.execute_script(
                "return document.activeElement.tagName === 'INPUT'"), 10)
            screen.compose(first)
            screen.wait("the composed word", lambda _: screen.text("TForm22", "Edit1") == first)
            screen.type_words(" " + rest)
        else:
            screen.type_words(words["name"])
        screen.wait("the name typed whole", lambda _: screen.text("TForm22", "Edit1") == words["name"])
        driver.save_screenshot(os.path.join(out, "%s_name.png" % name))
        screen.enter()
        screen.gone("TForm22")
        assert screen.text("TForm1", "Label18") == words["name"], screen.text("TForm1", "Label18")
        if agent:
            # The box's window closed: the keyboard goes away with it.
            screen.wait("the keyboard gone", lambda _: driver.execute_script(
                "return document.activeElement.tagName !== 'INPUT'"), 10)
        main = screen.alone("TForm1")
        frame = main["frame"]
        print("%s (%dx%d): the main window %dx%d at %d,%d, its frame %dx%d"
              % (name, width, height, main["w"], main["h"], main["x"], main["y"], frame["w"],
                 frame["h"]))

        office = screen.open(screen.item(screen.alone("TForm1"), "Button1"), "TForm2")
        screen.click(screen.item(office, "Button1"))
        screen.answer(words["porter"])
        screen.gone("TForm2")
        assert screen.text("TForm1", "Label20") == words["job"], screen.text("TForm1", "Label20")

        for button, kind, leave in DOORS:
            screen.click(screen.item(screen.alone("TForm1"), button))
            screen.shown(kind)
            # What a place says as the player comes in ("time you found a job") is answered.
            while True:
                found = screen.wait("the window " + kind, lambda windows: next(
                    (w for w in windows if w["active"] and w["class"] in (kind, "QMessageBox")),
                    None))
                if found["class"] == kind:
                    break
                screen.click(screen.item(found, text="OK"))
                screen.wait("the message answered", lambda windows: found["frame"] not in [
                    w["frame"] for w in windows if w["class"] == "QMessageBox"])
            driver.save_screenshot(os.path.join(out, "%s_%s.png" % (name, kind)))
            screen.click(screen.item(found, leave))
            screen.gone(kind)

        if name == "phone_portrait":
            more_by_touch(screen, language)

        lender = screen.open(screen.item(screen.alone("TForm1"), "Button5"), "TForm6")
        amount = screen.open(screen.item(lender, "Button1"), "TForm8")
        # The box offers the most that may be borrowed: it is taken back first.
        offered = screen.item(amount, "Edit1")["text"]
        screen.click(screen.item(amount, "Edit1"))
        screen.backspace(len(offered))
        screen.type_words("150")
        screen.wait("the sum typed", lambda _: screen.text("TForm8", "Edit1") == "150")
        screen.click(screen.item(amount, "Button2"))
        screen.gone("TForm8")
        screen.click(screen.item(screen.active("TForm6"), "Button4"))
        screen.gone("TForm6")

        file_dialog(screen, "N3", words["file"])
        screen.answer(words["saved"])
        listed = driver.execute_script("return savedGames()")
        assert words["file"] + ".tri" in listed, listed
        dialog = file_dialog(screen, "N4", words["file"] + ".tri", from_list=True)
        screen.answer(words["loaded"])
        assert screen.text("TForm1", "Label18") == words["name"]
        driver.save_screenshot(os.path.join(out, "%s_loaded.png" % name))
        print("%s: %s; saved and loaded %s.tri through the file dialog (%dx%d); smallest text "
              "%s; windows seen whole: %s" % (
                  name, "by touch and whole words" if agent else "by mouse and keys",
                  words["file"], dialog["frame"]["w"], dialog["frame"]["h"], smallest_text(screen),
                  " ".join(sorted(screen.seen))))


def installed_offline(build, out):
    """The page installs as an app (its manifest, a service worker in control), and starts again
    with its server stopped."""
    width, height, ratio, agent, _ = SCREENS["phone_portrait"]
    server = StoppableServer(os.path.join(build, "site"))
    try:
        with bt.chromium(out) as driver, emulated(driver, width, height, ratio, agent):
            screen = TouchScreen(driver, out, "offline", True)
            driver.get(server.address + "?lang=en")
            screen.active("TForm22", 60)
            manifest = driver.execute_async_script(
                "const done = arguments[0];"
                "fetch(document.querySelector('link[rel=manifest]').href).then((r) => r.json())"
                ".then(done, (e) => done(String(e)));")
            assert manifest["name"] == "Tritonia" and manifest["display"] == "standalone", manifest
            sizes = sorted(icon["sizes"] for icon in manifest["icons"])
            assert sizes == ["192x192", "512x512"], sizes
            controlled = driver.execute_async_script(
                "const done = arguments[0];"
                "navigator.serviceWorker.ready.then(() => done(!!navigator.serviceWorker.controller"
                "), (e) => done(String(e)));")
            assert controlled is True, "no service worker controls the page: %s" % controlled
            server.stop()
            started = time.monotonic()
            driver.get(driver.current_url)
            screen.active("TForm22", 60)
            screen.settled()
            screen.click(screen.item(screen.active("TForm22"), "Edit1"))
            screen.type_words("Offline")
            screen.enter()
            screen.alone("TForm1")
            print("offline: the manifest (%s, icons %s), a service worker in control; with the "
                  "server stopped the game started again in %.1f s"
                  % (manifest["name"], ", ".join(sizes), time.monotonic() - started))
    finally:
        server.stop()


CHECKS = {name: functools.partial(short_game, name=name) for name in SCREENS}
CHECKS["installed_offline"] = installed_offline
