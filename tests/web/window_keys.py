"""The browser keeps its own keys while a game window is open, in headless Chromium: the keys,
wheel and clicks the game does not use keep their browser default (reload, the address bar, the
browser's tools, scrolling) with the job office open as with the main window alone; the keys it
uses go to the game alone; and copy and paste in a dialog's text box reach the system clipboard.

Run by tests/web/browser_test.py, whose helpers checks(web) is given.
"""
import json
import os
import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.wheel_input import ScrollOrigin
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

# What the page saw of each key and wheel turn once the game had its say (a listener on the
# window, the last to hear an event): whether its default was prevented. The browser's own
# keys are then stopped here, so that the page is not reloaded under the test.
LISTEN = """
window.seen = [];
window.addEventListener("keydown", (event) => {
  window.seen.push([event.key, event.ctrlKey, event.defaultPrevented]);
  if (event.key === "F5" || event.key === "F12" || event.ctrlKey) event.preventDefault();
});
window.addEventListener("wheel", (event) => {
  window.seen.push(["wheel", false, event.defaultPrevented]);
}, { passive: false });
"""

# The browser's keys: reload (twice), the address bar, the browser's tools.
BROWSER_KEYS = [("F5", (Keys.F5,)), ("r", (Keys.CONTROL, "r")), ("l", (Keys.CONTROL, "l")),
                ("F12", (Keys.F12,))]


def checks(web):
    """The checks, with browser_test.py's helpers (web)."""

    def press(driver, keys):
        """The keys pressed together, as a player presses them: each let go in turn."""
        chain = ActionChains(driver)
        for key in keys:
            chain.key_down(key)
        for key in reversed(keys):
            chain.key_up(key)
        chain.perform()

    def seen(driver, key, ctrl=False, seconds=5):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            for name, with_ctrl, prevented in driver.execute_script("return window.seen"):
                if name == key and with_ctrl == ctrl:
                    return prevented
            time.sleep(0.05)
        raise AssertionError("the page saw no %s%s" % ("Ctrl+" if ctrl else "", key))

    def browser_keys(driver, where):
        """Each of the browser's keys, and whether the game kept it from the browser."""
        kept = {}
        for name, keys in BROWSER_KEYS:
            driver.execute_script("window.seen = []")
            press(driver, keys)
            kept[name] = seen(driver, name, ctrl=len(keys) > 1)
        taken = [name for name, prevented in kept.items() if prevented]
        assert not taken, "%s: the game kept %s from the browser" % (where, ", ".join(taken))

    def wheel(driver, main):
        """A turn of the wheel over the main window's name: whether the game kept it."""
        driver.execute_script("window.seen = []")
        canvas = driver.find_element(By.TAG_NAME, "canvas")
        size = canvas.size
        label = web.Screen.item(main, "Label18")
        ActionChains(driver).scroll_from_origin(
            ScrollOrigin.from_element(canvas, label["x"] - size["width"] // 2,
                                      label["y"] - size["height"] // 2), 0, 120).perform()
        return seen(driver, "wheel")

    def evaluate(driver, expression):
        """A promise of the page, awaited."""
        return driver.execute_cdp_cmd("Runtime.evaluate", {
            "expression": expression, "awaitPromise": True})["result"].get("value")

    def system_clipboard(driver, text=None):
        """The system clipboard as the browser reads it, or set to text first."""
        if text is not None:
            assert evaluate(driver, "navigator.clipboard.writeText(%s).then(() => 'set', "
                                    "(e) => String(e))" % json.dumps(text)) == "set"
        return evaluate(driver, "navigator.clipboard.readText().then((t) => t, (e) => String(e))")

    def copy_and_paste(screen, kind, box, pasted):
        """Ctrl+C in the window's text box puts the box's text on the system clipboard, in place
        of what was there; Ctrl+V puts the clipboard's text into the box."""
        driver = screen.driver
        system_clipboard(driver, "the words before")
        screen.click(screen.item(screen.active(kind), box))
        press(driver, (Keys.CONTROL, "a"))
        press(driver, (Keys.CONTROL, "c"))
        typed = screen.text(kind, box)
        assert typed, "nothing typed in %s" % kind
        screen.wait("the copy of %r from %s on the system clipboard" % (typed, kind),
                    lambda _: system_clipboard(driver) == typed, 10)
        system_clipboard(driver, pasted)
        press(driver, (Keys.CONTROL, "a"))
        press(driver, (Keys.CONTROL, "v"))
        screen.wait("%r pasted into %s" % (pasted, kind),
                    lambda _: screen.text(kind, box) == pasted, 10)

    def window_keys(build, out):
        with web.served(os.path.join(build, "site")) as address, \
                web.chromium(out, "en-US") as driver:
            screen = web.Screen(driver, out, "window_keys", web.WORDS["en"]["street"])
            driver.get(address + "?lang=en")
            driver.execute_cdp_cmd("Browser.grantPermissions", {
                "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
            screen.active("TForm22", 60)
            screen.settled()
            screen.click(screen.item(screen.active("TForm22"), "Edit1"))
            # Copy and paste in the boxes of the name dialog and of Qt's own save dialog, each
            # waiting in a loop of its own.
            screen.keys("Ann")
            copy_and_paste(screen, "TForm22", "Edit1", "Anna")
            screen.keys(Keys.ENTER)
            screen.gone("TForm22")
            web.menu_entry(screen, "N1", "N3")
            screen.keys("copied")
            copy_and_paste(screen, "QFileDialog", "fileNameEdit", "pasted")
            screen.keys(Keys.ESCAPE)
            screen.gone("QFileDialog")
            main = screen.alone("TForm1")
            assert screen.text("TForm1", "Label18") == "Anna", screen.text("TForm1", "Label18")
            driver.execute_script(LISTEN)
            browser_keys(driver, "the main window alone")
            alone_wheel = wheel(driver, main)

            # The job office open: the browser's keys, and the wheel over the main window under
            # it, keep their default; Tab, which the office uses, goes to the game alone.
            office = screen.open(screen.item(main, "Button1"), "TForm2")
            browser_keys(driver, "the job office open")
            driver.execute_script("window.seen = []")
            screen.keys(Keys.TAB)
            assert seen(driver, "Tab"), "Tab in the job office reached the browser"
            # The wheel over the main window under it: as with the main window alone.
            assert wheel(driver, main) == alone_wheel, "the wheel over the blocked main window"
            screen.click(screen.item(office, text="Go back"))
            screen.gone("TForm2")

            print("window keys: copy and paste in the name dialog and in the save dialog; F5, "
                  "Ctrl+R, Ctrl+L and F12 reach the browser with the job office open as without "
                  "it; the wheel over the main window is answered as without it; Tab goes to the "
                  "game alone")

    return {"window_keys": window_keys}
