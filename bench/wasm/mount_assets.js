// The level benchmark's assets folder (its first argument) mounted read-through at /assets; everything else,
// the save folder included, stays in memory, as the browser build's files do.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdir('/assets');
  FS.mount(NODEFS, {root: process.argv[2]}, '/assets');
});
