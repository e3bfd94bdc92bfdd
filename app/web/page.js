// The page around the game: loading bar, canvas size, back button, first-frame time.
(function () {
  'use strict';
  var canvas = document.getElementById('canvas');
  var loading = document.getElementById('loading');
  var loadingText = document.getElementById('loading-text');
  var loadingBar = document.getElementById('loading-bar');
  // The widest the game is shown: a phone in portrait. A narrower window (a phone itself) is
  // filled whole; the game's design-resolution fitting takes care of the rest.
  var WIDEST_ASPECT = 9 / 16;

  // The game lays its screens out once for the shape it starts with; later the canvas keeps that
  // shape and only grows or shrinks with the window (a turned phone, a resized window).
  var aspect = null;

  function fitCanvas() {
    var height = window.innerHeight;
    var width;
    if (aspect === null) {
      width = Math.min(window.innerWidth, Math.floor(height * WIDEST_ASPECT));
      aspect = width / height;
    } else {
      width = Math.floor(height * aspect);
      if (width > window.innerWidth) {
        width = window.innerWidth;
        height = Math.floor(width / aspect);
      }
    }
    canvas.style.width = width + 'px';
    canvas.style.height = height + 'px';
  }
  fitCanvas();
  window.addEventListener('resize', fitCanvas);
  canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });

  // The browser's back button is the game's back key. One extra history entry is kept on top so
  // the page stays while the game handles the key; leaving is the game's own choice (its exit).
  history.pushState({ game: true }, '');
  window.addEventListener('popstate', function () {
    history.pushState({ game: true }, '');
    if (Module._tc_browser_back) Module._tc_browser_back();
  });

  var started = performance.now();
  window.Module = {
    canvas: canvas,
    // The loader reports the asset download as "... (done/total)".
    setStatus: function (text) {
      var m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
      if (m) loadingBar.style.width = (100 * Number(m[1]) / Number(m[2])).toFixed(1) + '%';
      if (text) loadingText.textContent = text.replace(/\s*\(.*\)$/, '');
    },
    onRuntimeInitialized: function () {
      loading.style.display = 'none';
      canvas.focus();
    },
    postMainLoop: function () {
      if (Module.firstFrameMs === undefined) {
        Module.firstFrameMs = performance.now() - started;
        console.log('first frame after ' + Module.firstFrameMs.toFixed(0) + ' ms');
      }
    },
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    onAbort: function (what) {
      loading.style.display = '';
      loadingText.textContent = 'The game stopped: ' + what;
    },
    // The game's exit (from the title): leave the page as a phone leaves to its home screen.
    onGameEnded: function () {
      canvas.style.display = 'none';
      document.getElementById('ended').style.display = 'flex';
      history.go(-2);
    }
  };
})();

/** The screen's node tree: {visible: [w, h] in design units, tree} (see app/NodeTreeDump.h). */
window.sceneTree = function () {
  return JSON.parse(Module.UTF8ToString(Module._tc_scene_dump()));
};
