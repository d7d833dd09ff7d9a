"""The saved games of the browser game, in headless Chromium: two tabs of one profile that save in
turn and keep each other's games; uploads that ask before replacing a game and refuse what is no
saved game; storage errors shown, never called saved; deleting from the bar.

Run by tests/web/browser_test.py, whose helpers checks(web) is given.
"""
import os
import tempfile
import time

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

FOLDER = "/home/web_user/tritonia"
CORPUS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "fuzz", "corpus")


def corpus(name):
    with open(os.path.join(CORPUS, name), "rb") as file:
        return file.read()


def kept(driver):
    """Every saved game of the tab's folder, with its bytes, as last read from the storage."""
    files = driver.execute_script(
        "const out = {};"
        "for (const name of game.FS.readdir(arguments[0]))"
        "  if (name !== '.' && name !== '..')"
        "    out[name] = Array.from(game.FS.readFile(arguments[0] + '/' + name));"
        "return out;", FOLDER)
    return {name: bytes(values) for name, values in files.items()}


def listed(driver):
    """The games the bar lists, read at one moment (the bar may be listing them again)."""
    return driver.execute_script(
        "return Array.from(document.querySelectorAll('#list a.download'), (a) => a.textContent)")


def message(driver):
    return driver.execute_script("return document.getElementById('saves-message').textContent")


def upload(driver, folder, name, data):
    """The player's file of that name brought in through the bar's upload."""
    path = os.path.join(folder, name)
    with open(path, "wb") as file:
        file.write(data)
    driver.find_element(By.ID, "upload").send_keys(path)


def wait_until(driver, what, test, seconds=15):
    try:
        return WebDriverWait(driver, seconds).until(lambda d: test())
    except Exception:
        raise AssertionError("%s: not within %d s; the bar says %r and lists %s"
                             % (what, seconds, message(driver), listed(driver)))


def question(driver):
    """The page's question, once it is open: its text."""
    return wait_until(driver, "the page's question", lambda: driver.execute_script(
        "const ask = document.getElementById('saves-ask');"
        "return ask && ask.open && ask.querySelector('p').textContent"))


def answer(driver, which):
    driver.find_element(By.ID, "saves-ask-" + which).click()
    wait_until(driver, "the question closed", lambda: not driver.execute_script(
        "return document.getElementById('saves-ask').open"))


def checks(web):
    """The checks, with browser_test.py's helpers (web)."""

    def start(driver, address, name):
        screen = web.Screen(driver, tempfile.gettempdir(), "saved_games", web.WORDS["en"]["street"])
        driver.get(address + "?lang=en")
        screen.active("TForm22", 60)
        screen.settled()
        screen.click(screen.item(screen.active("TForm22"), "Edit1"))
        screen.keys(name, Keys.ENTER)
        screen.gone("TForm22")
        screen.alone("TForm1")
        return screen

    def save(screen, name):
        web.file_dialog(screen, "N1", "N3", name)
        web.answer_message(screen, web.WORDS["en"]["saved"])
        return kept(screen.driver)[name + ".tri"]

    def two_tabs(build, out):
        """Two tabs of one profile save through the game's dialog and through uploads, in turn:
        each keeps the other's games, finds them in its own dialogs and bar, and a fresh tab finds
        every game with its latest bytes."""
        uploads = tempfile.mkdtemp(prefix="tritonia-uploads-")
        with web.served(os.path.join(build, "site")) as address, \
                web.chromium(out, "en-US") as driver:
            a = start(driver, address, "Anna")
            tab_a = driver.current_window_handle
            driver.switch_to.new_window("tab")
            b = start(driver, address, "Boris")
            tab_b = driver.current_window_handle
            expected = {}

            def to(tab):
                driver.switch_to.window(tab)
                # Back at the front, the tab's bar shows what the other tab saved meanwhile.
                (a if tab == tab_a else b).settled()

            to(tab_a)
            expected["a.tri"] = save(a, "a")
            to(tab_b)
            expected["b.tri"] = save(b, "b")
            to(tab_a)
            upload(driver, uploads, "up-a.tri", corpus("fresh.tri"))
            wait_until(driver, "the upload in tab A", lambda: "up-a.tri" in listed(driver))
            expected["up-a.tri"] = corpus("fresh.tri")
            to(tab_b)
            # Tab B's bar shows what tab A saved.
            wait_until(driver, "tab A's games in tab B's bar",
                       lambda: {"a.tri", "up-a.tri"} <= set(listed(driver)))
            upload(driver, uploads, "up-b.tri", corpus("sloop.tri"))
            wait_until(driver, "the upload in tab B", lambda: "up-b.tri" in listed(driver))
            expected["up-b.tri"] = corpus("sloop.tri")
            # Tab A opens its save dialog, and its folder is then left as it was (a tab that
            # read the storage just before the other one saved, and reads it no more); tab B
            # saves meanwhile, and tab A then saves over tab B's first game. Neither deletes
            # the other's.
            to(tab_a)
            web.menu_entry(a, "N1", "N3")
            a.active("QFileDialog")
            driver.execute_script("window.reading = game.tritoniaReadSavedGames;"
                                  "game.tritoniaReadSavedGames = async () => null;")
            to(tab_b)
            expected["b2.tri"] = save(b, "b2")
            to(tab_a)
            a.click(a.item(a.active("QFileDialog"), "fileNameEdit"))
            a.keys("b", Keys.ENTER)
            a.gone("QFileDialog")
            web.answer_message(a, web.WORDS["en"]["saved"])
            expected["b.tri"] = kept(driver)["b.tri"]
            driver.execute_script("game.tritoniaReadSavedGames = window.reading;")
            assert expected["b.tri"] != expected["b2.tri"], "the two tabs' games are alike"
            # Tab B's own dialog finds the game tab A saved after tab B last listed its folder.
            to(tab_b)
            web.file_dialog(b, "N1", "N4", "a.tri")
            web.answer_message(b, web.WORDS["en"]["loaded"])
            assert b.text("TForm1", "Label18") == "Anna", b.text("TForm1", "Label18")
            print("saved games in two tabs: tab B loaded tab A's a.tri through its own dialog")
            # A fresh tab: every game, with its latest bytes.
            driver.switch_to.new_window("tab")
            start(driver, address, "Clara")
            found = kept(driver)
            assert set(found) == set(expected), "kept %s, saved %s" % (
                sorted(found), sorted(expected))
            for name, data in expected.items():
                assert found[name] == data, "%s is not the last one saved" % name
            assert listed(driver) == sorted(expected), listed(driver)
            driver.save_screenshot(os.path.join(out, "saved_games_tabs.png"))
            print("saved games in two tabs: a fresh tab finds %s" % ", ".join(sorted(found)))

    def uploads(build, out):
        """An upload asks before it replaces a game (cancel, keep both, replace); a file that is
        no saved game, or larger than any, is refused; a storage error is shown and nothing is
        called saved; the bar deletes a game after asking; all as a reload finds it."""
        folder = tempfile.mkdtemp(prefix="tritonia-uploads-")
        with web.served(os.path.join(build, "site")) as address, \
                web.chromium(out, "en-US") as driver:
            screen = start(driver, address, "Anna")
            fresh, sloop, rich = corpus("fresh.tri"), corpus("sloop.tri"), corpus("rich.tri")
            upload(driver, folder, "a.tri", fresh)
            wait_until(driver, "a.tri kept", lambda: listed(driver) == ["a.tri"])
            assert message(driver) == '"a.tri" is kept in the browser.', message(driver)

            # The same name again: the player is asked, and Cancel keeps the old game.
            upload(driver, folder, "a.tri", sloop)
            said = question(driver)
            assert said == 'A game named "a.tri" is already saved. Replace it with this one?', said
            answer(driver, "cancel")
            time.sleep(0.5)
            assert kept(driver) == {"a.tri": fresh}, "cancel changed the games"
            # Both kept, the new one under another name.
            upload(driver, folder, "a.tri", sloop)
            question(driver)
            answer(driver, "both")
            wait_until(driver, "both kept", lambda: listed(driver) == ["a (2).tri", "a.tri"])
            assert kept(driver) == {"a.tri": fresh, "a (2).tri": sloop}
            # Replaced when the player says so.
            upload(driver, folder, "a.tri", rich)
            question(driver)
            answer(driver, "replace")
            wait_until(driver, "a.tri replaced", lambda: kept(driver).get("a.tri") == rich)

            # What is no saved game: a picture under a game's name, and a file too large to be
            # one (a saved game with 70 KB after its 32 lines, which the decoder alone would take).
            with open(os.path.join(os.path.dirname(CORPUS), "..", "assets", "tritonia.png"),
                      "rb") as file:
                picture = file.read()
            for name, data, said in (
                    ("junk.tri", picture, '"junk.tri" is not a saved game. Nothing was stored.'),
                    ("big.tri", fresh + b"0\r\n" * 24000,
                     '"big.tri" is larger than any saved game. Nothing was stored.')):
                upload(driver, folder, name, data)
                wait_until(driver, "the refusal of " + name, lambda: message(driver) == said)
                assert name not in listed(driver) and name not in kept(driver), name

            # The browser's storage full: the upload and the game's own save say so, and
            # neither is listed or kept.
            driver.execute_script(
                "window.realPut = IDBObjectStore.prototype.put;"
                "IDBObjectStore.prototype.put = function () {"
                "  throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');"
                "};")
            upload(driver, folder, "full.tri", fresh)
            wait_until(driver, "the upload's storage error", lambda: message(driver) ==
                       'The browser did not store "full.tri" (QuotaExceededError). '
                       "The game is not saved.")
            web.file_dialog(screen, "N1", "N3", "full2")
            web.answer_message(screen, "could not be saved")
            assert message(driver) == ("The browser did not store the game "
                                       "(QuotaExceededError). The game is not saved."), \
                message(driver)
            for name in ("full.tri", "full2.tri"):
                assert name not in listed(driver) and name not in kept(driver), name
            driver.execute_script("IDBObjectStore.prototype.put = window.realPut;")

            # Deleted from the bar, after asking: Cancel keeps it.
            remove = 'button.remove[data-name="a (2).tri"]'
            driver.find_element(By.CSS_SELECTOR, remove).click()
            said = question(driver)
            assert said == 'Delete the saved game "a (2).tri"? It cannot be brought back.', said
            answer(driver, "cancel")
            time.sleep(0.5)
            assert "a (2).tri" in listed(driver) and "a (2).tri" in kept(driver)
            driver.find_element(By.CSS_SELECTOR, remove).click()
            question(driver)
            answer(driver, "remove")
            wait_until(driver, "a (2).tri deleted", lambda: listed(driver) == ["a.tri"])
            driver.save_screenshot(os.path.join(out, "saved_games_uploads.png"))

            # What the storage kept, as a reload finds it.
            start(driver, address, "Boris")
            assert kept(driver) == {"a.tri": rich}, sorted(kept(driver))
            assert listed(driver) == ["a.tri"], listed(driver)
            # The browser was asked to keep the storage; when it says no, the bar says so.
            persisted = driver.execute_async_script(
                "navigator.storage.persisted().then(arguments[0])")
            note = driver.find_element(By.ID, "saves-note").text
            assert (note == "") == persisted, (persisted, note)
            print("uploads: asked before replacing (cancel, both, replace), refused a picture "
                  "and a file too large, showed a full storage, deleted after asking; the "
                  "browser %s the storage" % ("keeps" if persisted else "may clear"))

    return {"saved_games_tabs": two_tabs, "saved_games_uploads": uploads}
