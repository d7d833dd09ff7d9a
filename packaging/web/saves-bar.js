// The bar of saved games above the game: each game kept in the browser as a link that downloads
// it, a button that deletes it, and an upload that brings a .tri file in from the player's
// computer. The storage is shared with the page's other tabs (packaging/web/saved-games.js): the
// bar reads it again before it lists it, and tells the other tabs when it changed.
// Loaded after page.js, whose language, element() and game it uses.
"use strict";
const savesWords = {
  ru: {
    saves: "Сохранённые игры:", upload: "Загрузить файл .tri", none: "нет",
    remove: "Удалить", cancel: "Отмена", replace: "Заменить",
    askRemove: (name) => `Удалить сохранённую игру «${name}»? Вернуть её будет нельзя.`,
    askReplace: (name) => `Игра «${name}» уже сохранена. Заменить её загруженной?`,
    keepBoth: (name) => `Оставить обе: новую как «${name}»`,
    notGame: (name) => `«${name}» — не сохранённая игра. Файл не загружен.`,
    tooLarge: (name) => `«${name}» больше любой сохранённой игры. Файл не загружен.`,
    stored: (name) => `«${name}» сохранена в браузере.`,
    notStored: (name, error) => `Браузер не сохранил «${name}» (${error}). Игра не сохранена.`,
    gameNotStored: (error) => `Браузер не сохранил игру (${error}). Игра не сохранена.`,
    removed: (name) => `«${name}» удалена.`,
    notRemoved: (name, error) => `Браузер не удалил «${name}» (${error}).`,
    notRead: (error) => `Браузер не прочёл сохранённые игры (${error}).`,
    gone: (name) => `«${name}» уже удалена в другой вкладке.`,
    notKept: "Браузер может стереть эти игры, когда ему не хватит места: скачайте те, " +
             "что хотите сохранить.",
  },
  en: {
    saves: "Saved games:", upload: "Upload a .tri file", none: "none",
    remove: "Delete", cancel: "Cancel", replace: "Replace",
    askRemove: (name) => `Delete the saved game "${name}"? It cannot be brought back.`,
    askReplace: (name) => `A game named "${name}" is already saved. Replace it with this one?`,
    keepBoth: (name) => `Keep both: this one as "${name}"`,
    notGame: (name) => `"${name}" is not a saved game. Nothing was stored.`,
    tooLarge: (name) => `"${name}" is larger than any saved game. Nothing was stored.`,
    stored: (name) => `"${name}" is kept in the browser.`,
    notStored: (name, error) => `The browser did not store "${name}" (${error}). ` +
                                "The game is not saved.",
    gameNotStored: (error) => `The browser did not store the game (${error}). ` +
                              "The game is not saved.",
    removed: (name) => `"${name}" deleted.`,
    notRemoved: (name, error) => `The browser did not delete "${name}" (${error}).`,
    notRead: (error) => `The browser could not read the saved games (${error}).`,
    gone: (name) => `"${name}" was deleted in another tab.`,
    notKept: "The browser may clear these games when it runs short of space: download the " +
             "ones you want to keep.",
  },
}[language];

{
  const style = document.createElement("style");
  style.textContent = `
    #saves { flex-wrap: wrap; row-gap: 2px; }
    #saves-title, #list > span, #saves label, #saves-message { white-space: nowrap; }
    #saves-note { flex: 1 1 240px; }
    #saves-message { color: #800000; }
    #saves-note { color: #404040; font-size: 12px; }
    #list .remove { border: none; background: none; padding: 0 2px; color: #800000; }
    #saves-ask { font: inherit; background: #C0C0C0; color: #000000; border: 2px outset #FFFFFF;
                 max-width: 420px; }
    #saves-ask::backdrop { background: rgba(0, 0, 0, 0.4); }
    #saves-ask p { margin: 0 0 12px 0; }
    #saves-ask button { font: inherit; margin-right: 8px; }`;
  document.head.appendChild(style);
  for (const id of ["saves-message", "saves-note"]) {
    const span = document.createElement("span");
    span.id = id;
    element("saves").appendChild(span);
  }
  const ask = document.createElement("dialog");
  ask.id = "saves-ask";
  ask.innerHTML = "<p></p><div></div>";
  document.body.appendChild(ask);
}
element("saves-title").textContent = savesWords.saves;
element("upload-title").textContent = savesWords.upload;

// The folder the game's file dialogs open, kept in the browser's storage (desktop/os/web).
const savesFolder = "/home/web_user/tritonia";

// The names of the saved games in the folder as last read.
function savedGames() {
  try {
    return game.FS.readdir(savesFolder).filter((name) => name.toLowerCase().endsWith(".tri"))
      .sort();
  } catch (e) {
    return [];
  }
}

function say(text) {
  element("saves-message").textContent = text || "";
}

// A question of the page, with a button for each answer; Cancel and Escape answer null.
function askPlayer(text, answers) {
  const dialog = element("saves-ask");
  dialog.querySelector("p").textContent = text;
  const buttons = dialog.querySelector("div");
  buttons.replaceChildren();
  return new Promise((resolve) => {
    const answer = (value) => {
      dialog.onclose = null;
      dialog.close();
      resolve(value);
    };
    for (const [label, value, id] of answers) {
      const button = document.createElement("button");
      button.textContent = label;
      button.id = "saves-ask-" + id;
      button.addEventListener("click", () => answer(value));
      buttons.appendChild(button);
    }
    dialog.onclose = () => resolve(null);
    dialog.showModal();
    // Enter alone changes nothing: the last answer, Cancel, is the one chosen at first.
    buttons.lastChild.focus();
  });
}

// The other tabs of the page read the storage again when this one changed it.
const savesChannel = typeof BroadcastChannel === "function"
  ? new BroadcastChannel("tritonia-saved-games") : null;
function tellOtherTabs() {
  if (savesChannel)
    savesChannel.postMessage("changed");
}

function listSavedGames() {
  const list = element("list");
  list.replaceChildren();
  const names = savedGames();
  if (names.length === 0)
    list.textContent = savesWords.none;
  for (const name of names) {
    const entry = document.createElement("span");
    const link = document.createElement("a");
    link.href = "#";
    link.textContent = name;
    link.className = "download";
    link.addEventListener("click", (event) => {
      event.preventDefault();
      download(name);
    });
    const remove = document.createElement("button");
    remove.textContent = "\u00d7";
    remove.title = savesWords.remove;
    remove.className = "remove";
    remove.dataset.name = name;
    remove.addEventListener("click", () => removeSavedGame(name));
    entry.append(link, remove);
    list.appendChild(entry);
  }
}

// The bar as the storage holds it now, with what other tabs saved or deleted since.
async function showSavedGames() {
  if (!game)
    return;
  const error = await game.tritoniaReadSavedGames();
  if (error)
    say(savesWords.notRead(error));
  listSavedGames();
}

// Downloads the game as the storage holds it, byte for byte as the game wrote it.
async function download(name) {
  await showSavedGames();
  let bytes;
  try {
    bytes = game.FS.readFile(savesFolder + "/" + name);
  } catch (e) {
    say(savesWords.gone(name));
    return;
  }
  const url = URL.createObjectURL(new Blob([bytes], { type: "application/octet-stream" }));
  const save = document.createElement("a");
  save.href = url;
  save.download = name;
  document.body.appendChild(save);
  save.click();
  save.remove();
  setTimeout(() => URL.revokeObjectURL(url), 10000);
}

async function removeSavedGame(name) {
  const sure = await askPlayer(savesWords.askRemove(name),
                               [[savesWords.remove, true, "remove"],
                                [savesWords.cancel, null, "cancel"]]);
  if (!sure)
    return;
  const error = await game.tritoniaDeleteSavedGame(savesFolder + "/" + name);
  say(error ? savesWords.notRemoved(name, error) : savesWords.removed(name));
  await showSavedGames();
  tellOtherTabs();
}

// The first name like this one that no kept game has: "game (2).tri", "game (3).tri"...
function freeName(name, taken) {
  const stem = name.slice(0, -4);
  for (let number = 2; ; ++number) {
    const other = `${stem} (${number}).tri`;
    if (!taken.includes(other))
      return other;
  }
}

// A .tri file from the player's computer goes into the folder and the browser's storage, under
// its own name alone, once the game has found it a saved game; the game's "Загрузить" then
// finds it. A kept game of that name is replaced only when the player says so.
async function upload(file) {
  let name = file.name.replace(/^.*[\\/]/, "");
  if (name === "" || name.startsWith("."))
    name = "upload.tri";
  if (!name.toLowerCase().endsWith(".tri"))
    name += ".tri";
  say("");
  // Not even read when it is too large: it could be a film.
  if (file.size > game._tritonia_largest_saved_game()) {
    say(savesWords.tooLarge(name));
    return;
  }
  const bytes = new Uint8Array(await file.arrayBuffer());
  const check = "/tmp/tritonia-upload";
  game.FS.writeFile(check, bytes);
  const verdict = game._tritonia_check_upload();
  game.FS.unlink(check);
  if (verdict !== 0) {
    say(verdict === 1 ? savesWords.tooLarge(name) : savesWords.notGame(name));
    return;
  }
  await showSavedGames();
  const kept = savedGames();
  if (kept.includes(name)) {
    const other = freeName(name, kept);
    const answer = await askPlayer(savesWords.askReplace(name),
                                   [[savesWords.replace, name, "replace"],
                                    [savesWords.keepBoth(other), other, "both"],
                                    [savesWords.cancel, null, "cancel"]]);
    if (!answer)
      return;
    name = answer;
  }
  const path = savesFolder + "/" + name;
  game.FS.writeFile(path, bytes);
  const error = await game.tritoniaStoreSavedGame(path);
  say(error ? savesWords.notStored(name, error) : savesWords.stored(name));
  listSavedGames();
  tellOtherTabs();
}

element("upload").addEventListener("change", (event) => {
  const file = event.target.files[0];
  event.target.value = "";
  if (file && game)
    upload(file);
});

// A game the game's own dialog saved (or failed to save): listed, and the other tabs told.
function gameSaved(error) {
  if (error)
    say(savesWords.gameNotStored(error));
  listSavedGames();
  tellOtherTabs();
}

if (savesChannel)
  savesChannel.onmessage = () => showSavedGames();
// Back in this tab: what the others did meanwhile (a browser without BroadcastChannel, a tab the
// browser froze).
document.addEventListener("visibilitychange", () => {
  if (document.visibilityState === "visible")
    showSavedGames();
});

// The games are kept only as long as the browser keeps the page's storage: asked to keep it
// for good, so that a browser short of space does not clear it. When it says no, the bar says
// what that means.
if (navigator.storage && navigator.storage.persist) {
  navigator.storage.persisted()
    .then((already) => already || navigator.storage.persist())
    .then((kept) => {
      element("saves-note").textContent = kept ? "" : savesWords.notKept;
    })
    .catch(() => { element("saves-note").textContent = savesWords.notKept; });
}
