// The page around the game: status and problems shown on the page, the game's log in the console
// (its errors as errors), sound unlocked by the first touch, and a small read of the game's state
// for tests (window.arcwood).
(function () {
  var status = document.getElementById('status');
  var problem = document.getElementById('problem');

  function show(text) {
    problem.textContent = text;
    problem.classList.remove('hidden');
  }

  window.Module = {
    canvas: document.getElementById('canvas'),
    print: function (text) { console.log(text); },
    printErr: function (text) {
      if (/^\[error\]/.test(text)) console.error(text);
      else console.log(text);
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
      show('The game stopped: ' + what);
    },
    onRuntimeInitialized: function () {
      status.classList.add('hidden');
    }
  };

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

  // Landscape is the game's shape; where the browser allows it (full screen, home-screen app), keep it.
  if (screen.orientation && screen.orientation.lock) {
    document.addEventListener('fullscreenchange', function () {
      if (document.fullscreenElement) screen.orientation.lock('landscape').catch(function () {});
    });
  }

  function ask(name, args) {
    var text = window.Module.ccall(name, 'string', args ? ['string'] : [], args || []);
    return JSON.parse(text);
  }
  window.arcwood = {
    // {scene, frame, framesDrawn, firstFrameMs, medianFrameMs, buttons: [{path, x, y, w, h}]}; page pixels.
    state: function () { return ask('arcwoodState'); },
    // One object as the game's state dump shows it (position, components and their fields), or null.
    probe: function (path) { return ask('arcwoodProbe', [path]); },
    // Copies the data folder to the browser's storage now.
    save: function () { if (window.Module.saveData) window.Module.saveData(); }
  };
})();
