// Runs inside the game's module before main(): the folder the file dialogs open is the
// browser's own storage for this page (IDBFS), read in before the game starts.
Module["preRun"] = Module["preRun"] || [];
Module["preRun"].push(function () {
  var folder = "/home/web_user/tritonia";
  FS.mkdirTree(folder);
  FS.mount(IDBFS, {}, folder);
  addRunDependency("tritonia-saved-games");
  FS.syncfs(true, function (error) {
    if (error)
      console.error("tritonia: the saved games could not be read: " + error);
    removeRunDependency("tritonia-saved-games");
  });
});
