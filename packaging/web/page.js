// The page around the game: its language, starting the game and its end. The bar of saved games
// is saves-bar.js.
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
        ended: "Игра окончена.", again: "Начать заново" },
  en: { title: "Tritonia", loading: "Loading...", failed: "The game could not start: ",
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

let game = null;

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
  tritoniaSaved: (error) => gameSaved(error),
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
