// The page side of the browser build. It hands the game its command line (from the query string), keeps
// the game's data folder on IndexedDB, starts sound on the first touch, and offers the record of an
// autoplayed run. Loaded before the packed data and the game.
(function () {
  'use strict';

  // The folder the game keeps its saves in (XDG_DATA_HOME: the game adds "Quendrabask/").
  var SAVE_ROOT = '/persist';
  // Where an autoplayed run's record is written (memory only: it is read out, not kept).
  var RECORD_PATH = '/tmp/quendrabask-record.jsonl';

  // ?seed=N&autoplay=greedy&new=JOB,DIFFICULTY&timeScale=8 → the desktop program's options; a value
  // with commas gives the option several values (--new JOB DIFFICULTY). hand=page lets the page's own
  // touch events carry the autoplay's presses (the game publishes each one it wants: Module.qbWantedTouch
  // and window.qbOnWantTouch); saveDir=/persist/quendrabask keeps an autoplayed run's saves.
  var QUERY_OPTIONS = [
    ['seed', '--seed'],
    ['autoplay', '--autoplay'],
    ['new', '--new'],
    ['timeScale', '--time-scale'],
    ['until', '--until'],
    ['maniacLevel', '--maniac-level'],
    ['lang', '--lang'],
    ['hand', '--hand'],
    ['saveDir', '--save-dir'],
  ];
  var params = new URLSearchParams(window.location.search);
  var args = (window.QB_ARGUMENTS || []).slice();
  var known = {};
  QUERY_OPTIONS.forEach(function (pair) {
    known[pair[0]] = true;
    if (params.has(pair[0])) args.push.apply(args, [pair[1]].concat(params.get(pair[0]).split(',')));
  });
  if (params.has('autoplay')) args.push('--record', RECORD_PATH);
  params.forEach(function (value, key) {
    if (!known[key]) console.warn('[Web] unknown query parameter "' + key + '" ignored');
  });

  var canvas = document.getElementById('canvas');
  var status = document.getElementById('status');
  function setStatus(text) {
    if (!status) return;
    status.textContent = text;
    status.style.display = text ? 'block' : 'none';
  }

  // No page gestures: no context menu, pinch, double-tap zoom or rubber-band scroll.
  canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });
  ['gesturestart', 'gesturechange', 'dblclick'].forEach(function (type) {
    document.addEventListener(type, function (e) { e.preventDefault(); }, { passive: false });
  });
  document.addEventListener('touchmove', function (e) { e.preventDefault(); }, { passive: false });

  // The touch events the canvas has seen, by kind: the game's page hand (--hand page) knows from them
  // that a touch it asked for has reached SDL's queue (SDL takes it in the same dispatch).
  var touchesSeen = { down: 0, move: 0, up: 0 };
  [['touchstart', 'down'], ['touchmove', 'move'], ['touchend', 'up'], ['touchcancel', 'up']].forEach(function (pair) {
    canvas.addEventListener(pair[0], function (e) { touchesSeen[pair[1]] += e.changedTouches.length; }, { capture: true });
  });

  // Browsers keep sound suspended until the player touches the page.
  function resumeSound() {
    var sdl = window.Module && window.Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state === 'suspended') sdl.audioContext.resume();
    if (screen.orientation && screen.orientation.lock) screen.orientation.lock('portrait').catch(function () {});
  }
  ['touchend', 'pointerup', 'keydown'].forEach(function (type) {
    document.addEventListener(type, resumeSound, { capture: true });
  });

  // --- the saves: the data folder on IndexedDB, synced after every change ---
  var saves = {
    loaded: false,     // the stored folder was read before the game started
    enabled: false,    // changes are written back (off when the stored folder could not be read)
    syncing: false,
    dirty: false,
    queued: false,
    syncs: 0,
    errors: 0,
  };
  function underSaves(p) {
    return typeof p === 'string' && (p === SAVE_ROOT || p.indexOf(SAVE_ROOT + '/') === 0);
  }
  // One IndexedDB transaction per sync holds every changed file, so a sync cut short by a closed page
  // stores nothing and the previous files stay whole. The game writes a temporary file and renames it
  // within one call, and the sync runs after that call, so it never stores a half-made save.
  function runSync() {
    saves.queued = false;
    if (!saves.enabled || saves.syncing || !saves.dirty) return;
    saves.syncing = true;
    saves.dirty = false;
    Module.FS.syncfs(false, function (err) {
      saves.syncing = false;
      if (err) {
        saves.errors++;
        saves.dirty = true;  // tried again at the next change
        console.error('[Web] the saves could not be stored in IndexedDB: ' + err);
        return;
      }
      saves.syncs++;
      if (saves.dirty) queueSync();
    });
  }
  function queueSync() {
    saves.dirty = true;
    if (saves.queued) return;
    saves.queued = true;
    setTimeout(runSync, 0);
  }
  function watchWrites(FS) {
    ['rename', 'unlink', 'rmdir', 'mkdir', 'truncate', 'symlink'].forEach(function (name) {
      var original = FS[name];
      if (!original) return;
      FS[name] = function () {
        var result = original.apply(FS, arguments);
        for (var i = 0; i < arguments.length; i++) {
          if (underSaves(arguments[i])) { queueSync(); break; }
        }
        return result;
      };
    });
    var close = FS.close;
    FS.close = function (stream) {
      var wrote = stream && (stream.flags & 3) !== 0 && underSaves(stream.path);
      var result = close.apply(FS, arguments);
      if (wrote) queueSync();
      return result;
    };
  }
  // IDBFS stores each changed file with its own request in one transaction but lets the others commit
  // when one fails; a failure here aborts the whole transaction, so a sync stores all or nothing.
  function makeSyncAtomic(IDBFS) {
    ['storeRemoteEntry', 'removeRemoteEntry'].forEach(function (name) {
      var original = IDBFS[name];
      IDBFS[name] = function () {
        var args = Array.prototype.slice.call(arguments);
        var store = args[0];
        var callback = args[args.length - 1];
        args[args.length - 1] = function (err) {
          if (err) {
            try { store.transaction.abort(); } catch (e) { /* already finished */ }
          }
          callback(err);
        };
        return original.apply(IDBFS, args);
      };
    });
  }
  // The saves' database is opened while the game downloads: IDBFS would open it only once the program
  // is in memory, and the first frame waits for the saves. Emscripten's IDBFS takes it when it is open
  // by then, at the version and with the store it makes itself.
  var IDB_VERSION = 21;
  var IDB_STORE = 'FILE_DATA';
  var earlyDB = null;
  try {
    var opening = window.indexedDB.open(SAVE_ROOT, IDB_VERSION);
    opening.onupgradeneeded = function (e) {
      var db = e.target.result;
      var store = db.objectStoreNames.contains(IDB_STORE) ? e.target.transaction.objectStore(IDB_STORE) : db.createObjectStore(IDB_STORE);
      if (!store.indexNames.contains('timestamp')) store.createIndex('timestamp', 'timestamp', { unique: false });
    };
    opening.onsuccess = function () { earlyDB = opening.result; };
    opening.onerror = function (e) { e.preventDefault(); };  // IDBFS tries again, and says why
  } catch (e) { /* no IndexedDB here: IDBFS says so */ }

  function mountSaves() {
    var FS = Module.FS;
    var IDBFS = FS.filesystems.IDBFS;
    if (earlyDB && IDBFS.DB_VERSION === IDB_VERSION && IDBFS.DB_STORE_NAME === IDB_STORE && !IDBFS.dbs[SAVE_ROOT]) {
      IDBFS.dbs[SAVE_ROOT] = earlyDB;
    }
    makeSyncAtomic(IDBFS);
    FS.mkdir(SAVE_ROOT);
    FS.mount(FS.filesystems.IDBFS, {}, SAVE_ROOT);
    Module.ENV.XDG_DATA_HOME = SAVE_ROOT;
    Module.addRunDependency('quendrabask-saves');
    FS.syncfs(true, function (err) {
      if (err) {
        // Writing back now would replace the stored saves with an empty folder: this visit keeps its
        // changes in memory only.
        console.error('[Web] the saves in IndexedDB could not be read; this visit does not store any: ' + err);
        setStatus('');
      } else {
        saves.loaded = true;
        saves.enabled = true;
      }
      watchWrites(FS);
      Module.removeRunDependency('quendrabask-saves');
    });
  }
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') runSync();
  });

  // --- the record of an autoplayed run ---
  function readText(path) {
    try {
      return new TextDecoder().decode(Module.FS.readFile(path));
    } catch (e) {
      return null;
    }
  }
  function offerRecord() {
    var text = readText(RECORD_PATH);
    if (text === null) return null;
    window.qbRecord = text;
    console.log('[qb-record] ' + text.length + ' characters: window.qbRecord, or the "record" link');
    var link = document.getElementById('record-link');
    if (!link) {
      link = document.createElement('a');
      link.id = 'record-link';
      link.textContent = 'record';
      link.download = 'quendrabask-record.jsonl';
      link.style.cssText = 'position:fixed;right:4px;bottom:4px;color:#8a93a8;font:12px sans-serif;';
      document.body.appendChild(link);
    }
    link.href = URL.createObjectURL(new Blob([text], { type: 'application/x-ndjson' }));
    return text;
  }

  // The program's lines reach the console after the frame that wrote them, in their order: a console
  // call costs the frame a millisecond or more (far more while developer tools listen), and the game
  // writes a line for every sound it plays. The log's INFO lines are plain console lines, the rest warnings.
  var lines = [];
  function flushLines() {
    var out = lines;
    lines = [];
    out.forEach(function (line) {
      if (line.warn) console.warn(line.text);
      else console.log(line.text);
    });
  }
  function say(text, warn) {
    if (!lines.length) setTimeout(flushLines, 0);
    lines.push({ text: text, warn: warn });
  }

  var Module = window.Module = {
    canvas: canvas,
    arguments: args,
    preRun: [mountSaves],
    print: function (text) { say(text, false); },
    printErr: function (text) {
      say(text, !/^INFO\b/.test(text));
      // Before the first frame, what the program says is all the player would see (a wrong option);
      // a broken catalogue is found just after it, and stops the game.
      if ((!window.Module.qbFirstFrame && /error|not expected|--help|cannot/i.test(text)) || /cannot start/.test(text)) setStatus(text);
    },
    setStatus: function (text) { if (!window.Module.qbFirstFrame) setStatus(text ? 'Loading…' : ''); },
    onAbort: function (what) {
      flushLines();
      setStatus('The game stopped: ' + what);
    },
    // Called by the game.
    qbOnFirstFrame: function () { setStatus(''); },
    onExit: function (code) {
      window.Module.qbExitCode = code;
      window.Module.qbOnExit();
    },
    qbOnExit: function () {
      if (window.qbExited) return;
      flushLines();
      runSync();
      offerRecord();
      window.qbExited = true;
    },
    // For tests and for the curious: the state of the saves, a file of the game's folders, the record.
    qbSaves: saves,
    qbTouchesSeen: touchesSeen,
    qbReadText: readText,
    qbRecordNow: offerRecord,
    qbSavesIdle: function () { return !saves.syncing && !saves.dirty && !saves.queued; },
  };
})();
