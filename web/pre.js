// Runs inside brickfall.js, before the runtime starts: the preferences folder lives in the
// browser's IndexedDB, read back before main, copied after every save.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  var env = Module['brickfallEnv'] || {};
  for (var key in env) ENV[key] = env[key];
  var storage = (Module['brickfallStorage'] = { ok: false, running: false, again: false, copies: 0 });
  var tell = function (event, detail) {
    if (Module['brickfallTell']) Module['brickfallTell'](event, JSON.stringify(detail || {}));
  };
  FS.mkdir('/libsdl');
  try {
    FS.mount(IDBFS, {}, '/libsdl');
  } catch (e) {
    tell('storage_refused', { reason: String(e) });
    return;
  }
  addRunDependency('brickfall-storage');
  FS.syncfs(true, function (err) {
    storage.ok = !err;
    if (err) tell('storage_refused', { reason: String(err && (err.message || err.name || err)) });
    removeRunDependency('brickfall-storage');
  });
  var copy = function () {
    storage.running = true;
    storage.again = false;
    Module['_brickfall_web_copy_started']();
    FS.syncfs(false, function (err) {
      var wasOk = storage.ok;
      storage.ok = !err;
      storage.running = false;
      if (err) {
        tell('storage_failed', { reason: String(err && (err.message || err.name || err)) });
        // The game hears of it now, once, and tells the player.
        if (wasOk) Module['_brickfall_web_storage_failed']();
      } else {
        storage.copies++;
        tell('stored', { copies: storage.copies });
      }
      Module['_brickfall_web_copy_ended'](err ? 0 : 1);
      if (storage.again) copy();
    });
  };
  Module['brickfallCommit'] = function () {
    if (storage.running) storage.again = true;
    else copy();
    return storage.ok ? 1 : 0;
  };
});
