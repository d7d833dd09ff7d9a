// Runs inside the game's module before main(): the folder the file dialogs open is the
// browser's own storage for this page (IDBFS), read in before the game starts.
//
// Other tabs of the page share that storage and write to it too, so the folder is never written
// back whole (that would delete what another tab saved since this one read it): a save writes
// its one file, a deletion removes its one file, and the folder is read again from the storage
// before it is listed. One storage operation runs at a time, in the order they were asked for.
Module["preRun"] = Module["preRun"] || [];
Module["preRun"].push(function () {
  var folder = "/home/web_user/tritonia";
  FS.mkdirTree(folder);
  FS.mount(IDBFS, {}, folder);
  // Emscripten writes the whole folder back at each fsync() (Qt's QSaveFile calls it before it
  // puts the new file in place): that would store the half-saved file under its temporary name
  // and delete what other tabs saved. The folder's changes reach the storage only as below.
  var wholeFolder = IDBFS.syncfs;
  IDBFS.syncfs = function (mount, populate, callback) {
    if (!populate)
      return callback(null);
    wholeFolder(mount, populate, callback);
  };

  var queue = Promise.resolve();
  // work(done) calls done(error or null) once; the promise gives that error or null.
  function inTurn(work) {
    var result = queue.then(function () {
      return new Promise(function (resolve) {
        try {
          work(function (error) { resolve(error || null); });
        } catch (error) {
          resolve(error);
        }
      });
    });
    queue = result;
    return result;
  }

  function describe(error) {
    return error && (error.name || error.message) ? String(error.name || error.message)
                                                  : String(error);
  }

  // One change of the storage in a transaction of its own, done once the browser has committed
  // it (a full quota shows only then, as the transaction's abort).
  function change(what, done) {
    IDBFS.getDB(folder, function (error, db) {
      if (error)
        return done(error);
      var transaction = db.transaction([IDBFS.DB_STORE_NAME], "readwrite");
      var finished = false;
      function finish(error) {
        if (!finished) {
          finished = true;
          done(error);
        }
      }
      transaction.oncomplete = function () { finish(null); };
      transaction.onabort = function () { finish(transaction.error || "aborted"); };
      transaction.onerror = function (event) {
        finish(transaction.error || event.target.error || "failed");
      };
      what(transaction.objectStore(IDBFS.DB_STORE_NAME));
    });
  }

  // The paths the storage held at the last reading, or that this tab wrote since.
  var known = {};

  // The folder brought up to the storage: what another tab saved shows here, and what another
  // tab deleted goes. A file this tab wrote and never stored (a test's own) stays.
  function read(done) {
    IDBFS.getRemoteSet({ mountpoint: folder }, function (error, remote) {
      if (error)
        return done(error);
      IDBFS.getLocalSet({ mountpoint: folder }, function (error, local) {
        if (error)
          return done(error);
        var bring = Object.keys(remote.entries).filter(function (path) {
          var here = local.entries[path];
          return !here || here.timestamp.getTime() !== remote.entries[path].timestamp.getTime();
        }).sort();
        var gone = Object.keys(local.entries).filter(function (path) {
          return known[path] && !remote.entries[path];
        }).sort().reverse();
        known = {};
        Object.keys(remote.entries).forEach(function (path) { known[path] = true; });
        var transaction = remote.db.transaction([IDBFS.DB_STORE_NAME], "readonly");
        var store = transaction.objectStore(IDBFS.DB_STORE_NAME);
        var failed = null;
        bring.forEach(function (path) {
          IDBFS.loadRemoteEntry(store, path, function (error, entry) {
            if (!error && entry)
              IDBFS.storeLocalEntry(path, entry, function (e) { error = e; });
            failed = failed || error;
          });
        });
        transaction.oncomplete = function () {
          gone.forEach(function (path) {
            IDBFS.removeLocalEntry(path, function () {});
          });
          done(failed);
        };
        transaction.onabort = function () { done(transaction.error || "aborted"); };
      });
    });
  }

  // The folder as the storage has it; gives null or the error.
  Module.tritoniaReadSavedGames = function () {
    return inTurn(read).then(function (error) {
      if (error)
        console.error("tritonia: the saved games could not be read: " + describe(error));
      return error ? describe(error) : null;
    });
  };

  // Writes the folder's file at path to the storage, adding it or replacing it, with its time, as
  // a reading of the storage would bring it back, and the folders it is in. Gives null once it is
  // kept, or the error. The file is taken at once, as it is now; the folder is read again
  // afterwards. When the storage refused it, the folder's file is the storage's again (the game
  // saved before, or none), so that nothing is listed that is not kept.
  Module.tritoniaStoreSavedGame = function (path) {
    var taken = [];
    var failed = null;
    for (var at = path; at.length > folder.length && at.startsWith(folder + "/");
         at = PATH.dirname(at)) {
      IDBFS.loadLocalEntry(at, function (error, entry) {
        failed = failed || error;
        // A copy: the folder's file may be written again before the storage's turn comes.
        if (entry && entry.contents)
          entry.contents = entry.contents.slice();
        taken.push([at, entry]);
      });
    }
    return inTurn(function (done) {
      if (failed || taken.length === 0)
        return done(failed || "not in the folder");
      change(function (store) {
        taken.forEach(function (item) { store.put(item[1], item[0]); });
      }, done);
    }).then(function (error) {
      if (!error) {
        taken.forEach(function (item) { known[item[0]] = true; });
        return inTurn(read).then(function () { return null; });
      }
      console.error("tritonia: " + path + " could not be stored: " + describe(error));
      return inTurn(function (done) {
        try {
          FS.unlink(path);
        } catch (e) {
          // Not there any more.
        }
        delete known[path];
        read(done);
      }).then(function () { return describe(error); });
    });
  };

  // Removes the file at path from the storage, then from the folder. Gives null or the error.
  Module.tritoniaDeleteSavedGame = function (path) {
    return inTurn(function (done) {
      change(function (store) { store.delete(path); }, function (error) {
        if (error)
          return done(error);
        try {
          FS.unlink(path);
        } catch (e) {
          // Already gone from the folder (deleted in another tab, read in meanwhile).
        }
        delete known[path];
        done(null);
      });
    }).then(function (error) { return error ? describe(error) : null; });
  };

  addRunDependency("tritonia-saved-games");
  Module.tritoniaReadSavedGames().then(function () {
    removeRunDependency("tritonia-saved-games");
  });
});
