// The page around the game: its language, the bar of saved games, starting the game and its end.
"use strict";
// The game's language: ?lang=en or ?lang=ru in the address, or else the browser's first
// language: English when it is English, Russian otherwise, as the desktop game chooses.
const query = new URLSearchParams(location.search);
let language = query.get("lang");
if (language !== "en" && language !== "ru") {
  const first = (navigator.languages && navigator.languages[0]) || navigator.language || "";
  language = /^en($|[-_])/i.test(first) ? "en" : "ru";
}
const words = {
  ru: { title: "Тритония", loading: "Загрузка...", failed: "Игра не запустилась: ",
        saves: "Сохранённые игры:", upload: "Загрузить файл .tri", none: "нет",
        ended: "Игра окончена.", again: "Начать заново" },
  en: { title: "Tritonia", loading: "Loading...", failed: "The game could not start: ",
        saves: "Saved games:", upload: "Upload a .tri file", none: "none",
        ended: "The game is over.", again: "Play again" },
}[language];
document.documentElement.lang = language;
document.title = words.title;
// Installed on a phone, the game has its name in the page's language.
document.getElementById("manifest").href = "manifest-" + language + ".webmanifest";
// Kept for a start with no network (a service worker needs https:, or http: on this machine).
if ("serviceWorker" in navigator)
  navigator.serviceWorker.register("sw.js").catch((error) => console.error(
    "tritonia: the page is not kept for a start without network: " + error));
const element = (id) => document.getElementById(id);
element("status").textContent = words.loading;
element("saves-title").textContent = words.saves;
element("upload-title").textContent = words.upload;

// The folder the game's file dialogs open, kept in the browser's storage (desktop/os/web).
const folder = "/home/web_user/tritonia";
let game = null;

function savedGames() {
  try {
    return game.FS.readdir(folder).filter((name) => name.toLowerCase().endsWith(".tri")).sort();
  } catch (e) {
    return [];
  }
}

// Each saved game as a link that downloads its file, byte for byte as the game wrote it.
function showSavedGames() {
  const list = element("list");
  list.replaceChildren();
  const names = savedGames();
  if (names.length === 0)
    list.textContent = words.none;
  for (const name of names) {
    const link = document.createElement("a");
    link.href = "#";
    link.textContent = name;
    link.className = "download";
    link.addEventListener("click", (event) => {
      event.preventDefault();
      const bytes = game.FS.readFile(folder + "/" + name);
      const url = URL.createObjectURL(new Blob([bytes], { type: "application/octet-stream" }));
      const save = document.createElement("a");
      save.href = url;
      save.download = name;
      document.body.appendChild(save);
      save.click();
      save.remove();
      setTimeout(() => URL.revokeObjectURL(url), 10000);
    });
    list.appendChild(link);
  }
}

// A .tri file from the player's computer goes into the folder, under its own name alone, and
// into the browser's storage; the game's "Загрузить" then finds it.
element("upload").addEventListener("change", async (event) => {
  const file = event.target.files[0];
  event.target.value = "";
  if (!file || !game)
    return;
  let name = file.name.replace(/^.*[\\/]/, "");
  if (name === "" || name.startsWith("."))
    name = "upload.tri";
  if (!name.toLowerCase().endsWith(".tri"))
    name += ".tri";
  const bytes = new Uint8Array(await file.arrayBuffer());
  game.FS.writeFile(folder + "/" + name, bytes);
  game.FS.syncfs(false, () => showSavedGames());
});

function showEnd() {
  element("screen").hidden = true;
  element("saves").hidden = true;
  element("ended-text").textContent = words.ended;
  element("again").textContent = words.again;
  element("again").href = "?lang=" + language;
  element("ended").hidden = false;
}

const screen = element("screen");
let newGame = false;
const config = {
  qtContainerElements: [screen],
  arguments: ["--language", language],
  print: (text) => console.log(text),
  printErr: (text) => console.error(text),
  // A new game starts in this page, in the language the game was played in; the old game's end,
  // which follows at once, then leaves the page to it.
  tritoniaNewGame: (chosen) => {
    newGame = true;
    location.search = "?lang=" + (chosen === "en" ? "en" : "ru");
  },
  // The end of the game (death, "Выход"): the page that says so takes this one's place, so
  // nothing of the game runs on.
  tritoniaEnded: () => {
    if (!newGame)
      location.replace("?lang=" + language + "&ended");
  },
  tritoniaSaved: () => showSavedGames(),
  onAbort: (text) => { element("status").textContent = words.failed + text; },
};
if (query.has("ended")) {
  element("status").hidden = true;
  showEnd();
} else {
  screen.hidden = false;
  createQtAppInstance(config).then((module) => {
    game = module;
    followPage(module, screen);
    element("status").hidden = true;
    element("saves").hidden = false;
    showSavedGames();
  });
}
