// The page around the game: status and problems shown on the page, the game's log in the console
// (its errors as errors), sound unlocked by the first touch, and a small read of the game's state
// for tests (window.arcwood).
(function () {
  var status = document.getElementById('status');
  var problem = document.getElementById('problem');
  // The game's errors and the page's uncaught ones, for a test driving a browser that shows no console.
  var errors = [];
  window.addEventListener('error', function (e) { errors.push(String(e.message || e)); });
  window.addEventListener('unhandledrejection', function (e) { errors.push(String(e.reason)); });

  function show(text) {
    problem.textContent = text;
    problem.classList.remove('hidden');
  }

  window.Module = {
    canvas: document.getElementById('canvas'),
    print: function (text) { console.log(text); },
    printErr: function (text) {
      if (/^\[error\]/.test(text)) {
        errors.push(text);
        console.error(text);
      } else {
        console.log(text);
      }
    },
    setStatus: function (text) {
      status.textContent = text || '';
      status.classList.toggle('hidden', !text);
    },
    onStorageProblem: function (text) {
      console.warn(text);
      show(text);
    },
    onAbort: function (what) {
      errors.push('abort: ' + what);
      show('The game stopped: ' + what);
    },
    onRuntimeInitialized: function () {
      status.classList.add('hidden');
      keepForOfflineStarts();
      showLicensesInTheHubOnly();
    }
  };

  // The licenses link lies over the game: it shows in the hub (scene 0) only, so that no tap of a
  // fight or of the stage opens it.
  function showLicensesInTheHubOnly() {
    var about = document.getElementById('about');
    setInterval(function () {
      var scene = window.Module.ccall('arcwoodScene', 'number', [], []);
      about.classList.toggle('away', scene !== 0);
    }, 250);
  }

  // Browsers start sound only from a user's gesture: the first touch, click or key resumes it.
  function unlockSound() {
    var sdl = window.Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state === 'suspended') sdl.audioContext.resume();
  }
  ['touchend', 'mousedown', 'keydown'].forEach(function (type) {
    window.addEventListener(type, unlockSound, {capture: true, passive: true});
  });

  // A long press must not open the browser's menu over the game.
  window.addEventListener('contextmenu', function (e) { e.preventDefault(); });

  // Upright, the game lays itself out for a tall screen; sideways only gives it more room, which
  // the notice suggests until it is tapped (or for a few seconds).
  var turn = document.getElementById('turn');
  function dismissTurn() { turn.classList.add('dismissed'); }
  turn.addEventListener('click', dismissTurn);
  setTimeout(dismissTurn, 8000);

  // After the first visit the game starts without a network: the service worker keeps this
  // build's files. Where it cannot (no service workers, a private window), every start loads them.
  // It is registered once the game runs, so on a first visit over a slow network its copy of the
  // files does not compete with the game's own download.
  function keepForOfflineStarts() {
    if (!('serviceWorker' in navigator)) return;
    navigator.serviceWorker.register('service-worker.js').catch(function (error) {
      console.warn('The game cannot be kept for offline starts: ' + error);
    });
  }
  // A browser short of space may clear a site's storage, the save with it, unless it was asked to
  // keep it. Refused, the save is still kept as any site's data is.
  if (navigator.storage && navigator.storage.persist) {
    navigator.storage.persisted().then(function (kept) {
      return kept || navigator.storage.persist();
    }).then(function (kept) {
      console.log(kept ? 'The browser keeps the save.' : 'The browser may clear the save when short of space.');
    }).catch(function (error) {
      console.warn('Cannot ask the browser to keep the save: ' + error);
    });
  }

  // A phone's keyboard opens only for a text element of the page focused during a touch: a touch
  // that ends on one of the game's fields focuses the page's own element, whose text is the
  // field's. What is typed, deleted or pasted there goes to the field, Enter to the game; when the
  // game's field loses focus the element does too, and the keyboard closes. A mouse and a
  // desktop's keyboard reach the game directly, as before.
  var entry = document.getElementById('entry');
  var canvas = document.getElementById('canvas');
  canvas.addEventListener('touchend', function (e) {
    if (!window.Module.calledRun || !e.changedTouches.length) return;
    var touch = e.changedTouches[0];
    var box = canvas.getBoundingClientRect();
    var x = touch.clientX - box.left;
    var y = touch.clientY - box.top;
    var field = JSON.parse(window.Module.ccall('arcwoodFieldAt', 'string', ['number', 'number'], [x, y]));
    if (!field) return;
    entry.value = field.text;
    entry.maxLength = field.limit;
    entry.style.left = Math.max(0, x - 40) + 'px';
    entry.style.top = Math.max(0, y - 16) + 'px';
    entry.focus({preventScroll: true});
    entry.setSelectionRange(entry.value.length, entry.value.length);
  });
  entry.addEventListener('input', function () {
    var held = window.Module.ccall('arcwoodFieldType', 'string', ['string'], [entry.value]);
    if (held !== entry.value) entry.value = held;
  });
  // The element's keys are its own: the game's window-wide keys would type them a second time.
  ['keydown', 'keypress', 'keyup'].forEach(function (type) {
    entry.addEventListener(type, function (e) {
      e.stopPropagation();
      if (type === 'keydown' && (e.key === 'Enter' || e.key === 'Escape')) {
        e.preventDefault();
        window.Module.ccall('arcwoodFieldKey', null, ['string'], [e.key === 'Enter' ? 'return' : 'escape']);
      }
    });
  });
  window.Module.arcwoodFieldFocused = function (focused) {
    if (!focused && document.activeElement === entry) entry.blur();
  };

  function ask(name, args) {
    var text = window.Module.ccall(name, 'string', args ? ['string'] : [], args || []);
    return JSON.parse(text);
  }
  window.arcwood = {
    // {scene, frame, framesDrawn, firstFrameMs, medianFrameMs, buttons: [{path, x, y, w, h}], fields,
    // hints: the device the hints speak of}; page pixels.
    state: function () { return ask('arcwoodState'); },
    // One object as the game's state dump shows it (position, components and their fields), or null.
    probe: function (path) { return ask('arcwoodProbe', [path]); },
    // The game's errors and the page's uncaught ones so far.
    errors: function () { return errors.slice(); },
    // Copies the data folder to the browser's storage now.
    save: function () { if (window.Module.saveData) window.Module.saveData(); }
  };
})();
