// Runs inside the game's module before main: the command line from the page's address, the save
// folder on IndexedDB, and what the first touch starts.

// "?new-run&autoplay&seed=1&fast" is "--new-run --autoplay --seed 1 --fast".
Module['arguments'] = (function () {
  var args = ['--content', '/content', '--data-dir', '/data'];
  new URLSearchParams(window.location.search).forEach(function (value, key) {
    if (!/^[a-z][a-z0-9-]*$/.test(key)) return;
    args.push('--' + key);
    if (value !== '') args.push(value);
  });
  return args;
})();

// Saves live in a folder mirrored to IndexedDB. It is read back before main starts; every
// finished write (the file renamed over the old one) hands the folder to IndexedDB again, in one
// transaction, so a closed tab leaves either the old file or the new one. vgPersisted() resolves
// once everything written so far is in IndexedDB.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('saves');
  FS.syncfs(true, function (error) {
    if (error) console.warn('The saves could not be read from IndexedDB: ' + error);
    removeRunDependency('saves');
  });
});

(function () {
  var syncing = false, again = false, waiting = [];
  function settle() {
    var done = waiting;
    waiting = [];
    done.forEach(function (resolve) { resolve(); });
  }
  function run() {
    syncing = true;
    again = false;
    FS.syncfs(false, function (error) {
      if (error) console.warn('A save could not reach IndexedDB: ' + error);
      if (again) return run();
      syncing = false;
      settle();
    });
  }
  Module['vgPersist'] = function () {
    if (syncing) again = true;
    else run();
  };
  Module['vgPersisted'] = function () {
    return new Promise(function (resolve) {
      if (!syncing) resolve();
      else waiting.push(resolve);
    });
  };
  // A page going away still hands over what it has.
  window.addEventListener('pagehide', function () { if (!syncing) Module['vgPersist'](); });
})();

// Browsers start sound only from a touch, a click or a key.
(function () {
  function resume() {
    if (typeof AL === 'undefined' || !AL.contexts) return;
    for (var id in AL.contexts) {
      var context = AL.contexts[id];
      if (context && context.audioCtx && context.audioCtx.state !== 'running')
        context.audioCtx.resume();
    }
  }
  ['touchend', 'mouseup', 'keydown'].forEach(function (type) {
    window.addEventListener(type, resume, true);
  });
  // 'running' once sound plays, for whoever checks.
  Module['vgAudioState'] = function () {
    if (typeof AL === 'undefined' || !AL.contexts) return 'none';
    for (var id in AL.contexts)
      if (AL.contexts[id] && AL.contexts[id].audioCtx) return AL.contexts[id].audioCtx.state;
    return 'none';
  };
})();
