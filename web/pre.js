// Runs inside the game's script before the game starts. The data folder (the save, the progress
// file and the settings) lives in the browser's IndexedDB: it is read in before the game starts,
// and copied out at least once a second and when the page is hidden or closed.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.ARCWOOD_DATA_DIR = '/data';
  ENV.ARCWOOD_CONTENT = '/content';
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('arcwood-data');
  FS.syncfs(true, function (error) {
    if (error) arcwoodStorageProblem('read', error);
    removeRunDependency('arcwood-data');
  });
});

var arcwoodSyncing = false;
var arcwoodSyncAgain = false;
var arcwoodStorageReported = false;

function arcwoodStorageProblem(what, error) {
  if (arcwoodStorageReported) return;
  arcwoodStorageReported = true;
  var text = 'The game cannot ' + what + ' its save in this browser\'s storage (' +
    (error && (error.name || error.message || error.errno) || error) + '); progress will be lost on reload.';
  if (Module.onStorageProblem) Module.onStorageProblem(text);
  else console.warn(text);
}

// One copy at a time: a copy asked for while one runs follows it.
function arcwoodSaveData() {
  if (arcwoodSyncing) {
    arcwoodSyncAgain = true;
    return;
  }
  arcwoodSyncing = true;
  FS.syncfs(false, function (error) {
    arcwoodSyncing = false;
    if (error) arcwoodStorageProblem('write', error);
    if (arcwoodSyncAgain) {
      arcwoodSyncAgain = false;
      arcwoodSaveData();
    }
  });
}

Module.postRun = Module.postRun || [];
Module.postRun.push(function () {
  setInterval(arcwoodSaveData, 1000);
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') arcwoodSaveData();
  });
  window.addEventListener('pagehide', arcwoodSaveData);
  Module.saveData = arcwoodSaveData;
});
