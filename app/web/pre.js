// Runs inside the program's module before it starts: where it finds its assets and keeps its
// saves, and how the save folder reaches the browser's storage.
Module.arguments = Module.arguments || ['--data', '/assets', '--save', '/save/settings.db'];
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  // The settings database lives in memory while the page runs; the browser's IndexedDB keeps a
  // copy, read back here before the program opens it.
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('read-saves');
  FS.syncfs(true, function (err) {
    if (err) console.warn('saved progress could not be read: ' + err);
    removeRunDependency('read-saves');
  });
});

(function () {
  // One copy at a time: a write made while a copy runs is taken by one more copy after it.
  var copying = false;
  var again = false;
  Module.persistSaves = function () {
    if (copying) {
      again = true;
      return;
    }
    copying = true;
    FS.syncfs(false, function (err) {
      copying = false;
      if (err) console.warn('progress could not be saved: ' + err);
      if (again) {
        again = false;
        Module.persistSaves();
      }
    });
  };
  /// True while written progress has not yet reached the browser's storage.
  Module.savesPending = function () {
    return copying || again;
  };
})();
