// Loads the game: the wasm and the base resources fetched with the bar counting their bytes, the
// fonts of other scripts only for a language that needs them, then the game's own script.
// Page options: ?level=N opens that level; ?autoplay lets the automatic player take the levels;
// ?extraballs=N gives every level N balls more (figures of a crowded shot);
// #replay=<base64url of a replay file> plays that shot.
(function () {
  'use strict';
  var query = new URLSearchParams(location.search);
  var hash = new URLSearchParams(location.hash.slice(1));
  var canvas = document.getElementById('canvas');
  var fill = document.getElementById('fill');
  var count = document.getElementById('count');
  // The game's languages whose scripts the base package's Latin faces cannot draw.
  var scriptLanguages = ['ko', 'ja', 'th', 'sc', 'tc', 'ar', 'zh'];

  // What the game tells the page, kept for whoever drives the page and sent as a DOM event.
  var page = (window.brickfall = { events: [], ready: false, fontsLoaded: false });
  function tell(event, detail) {
    var entry = { event: event, detail: detail, at: performance.now() };
    page.events.push(entry);
    document.dispatchEvent(new CustomEvent('brickfall', { detail: entry }));
  }

  var args = [];
  var env = {};
  if (query.get('level')) args.push('--level', query.get('level'));
  if (query.has('autoplay')) env.BRICKFALL_AUTOPLAY = '1';
  if (query.get('extraballs')) env.BRICKFALL_EXTRA_BALLS = query.get('extraballs');

  var Module = (window.Module = {
    canvas: canvas,
    arguments: args,
    brickfallEnv: env,
    brickfallTell: function (event, detail) {
      var parsed = {};
      try {
        parsed = JSON.parse(detail);
      } catch (e) {
        parsed = { text: detail };
      }
      tell(event, parsed);
      if (event === 'ended') {
        // The game was quit (its exit question): a tap starts it again.
        var loading = document.getElementById('loading');
        count.textContent = '\u21bb';
        loading.style.display = 'flex';
        loading.onclick = function () {
          location.reload();
        };
      }
      if (event === 'scene' && !page.ready) {
        page.ready = true;
        document.getElementById('loading').style.display = 'none';
      }
    },
    print: function (text) {
      console.log(text);
    },
    printErr: function (text) {
      console.warn(text);
    },
    onAbort: function (what) {
      tell('abort', { reason: String(what) });
    },
  });

  // The replay of a shared link becomes a file the game plays.
  if (hash.get('replay')) {
    var text = atob(hash.get('replay').replace(/-/g, '+').replace(/_/g, '/'));
    Module.preRun = [
      function () {
        FS.writeFile('/shared-replay.json', text);
      },
    ];
    args.push('--replay', '/shared-replay.json');
  }

  // The browser's back button is the game's back key; the page keeps one entry to come back to.
  history.pushState({ brickfall: true }, '');
  window.addEventListener('popstate', function () {
    if (Module._brickfall_web_back) Module._brickfall_web_back();
    history.pushState({ brickfall: true }, '');
  });

  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    navigator.serviceWorker.register('sw.js').catch(function (e) {
      console.warn('service worker: ' + e);
    });
  }

  function fetchCounted(url, size, progress) {
    return fetch(url).then(function (response) {
      if (!response.ok) throw new Error(url + ': ' + response.status);
      if (!response.body) {
        return response.arrayBuffer().then(function (b) {
          progress(b.byteLength);
          return b;
        });
      }
      var reader = response.body.getReader();
      var parts = [];
      var got = 0;
      function next() {
        return reader.read().then(function (r) {
          if (r.done) {
            var out = new Uint8Array(got);
            var at = 0;
            parts.forEach(function (p) {
              out.set(p, at);
              at += p.length;
            });
            return out.buffer;
          }
          parts.push(r.value);
          got += r.value.length;
          progress(r.value.length);
          return next();
        });
      }
      return next();
    });
  }

  function loadScript(src) {
    return new Promise(function (resolve, reject) {
      var s = document.createElement('script');
      s.src = src;
      s.onload = resolve;
      s.onerror = function () {
        reject(new Error(src + ' did not load'));
      };
      document.body.appendChild(s);
    });
  }

  function wantsScriptFonts() {
    var lang = (localStorage.getItem('brickfall-language') || navigator.language || 'en')
      .slice(0, 2)
      .toLowerCase();
    return scriptLanguages.indexOf(lang) >= 0;
  }

  fetch('site.json')
    .then(function (r) {
      return r.json();
    })
    .then(function (site) {
      var files = ['brickfall.wasm', 'brickfall-base.data'];
      var withFonts = wantsScriptFonts();
      if (withFonts) files.push('brickfall-fonts.data');
      var total = 0;
      files.forEach(function (f) {
        total += site.sizes[f] || 0;
      });
      var done = 0;
      function progress(n) {
        done += n;
        fill.style.width = Math.min(100, (100 * done) / Math.max(total, 1)) + '%';
        count.textContent = (done / 1048576).toFixed(1) + ' / ' + (total / 1048576).toFixed(1) + ' MB';
      }
      return Promise.all(
        files.map(function (f) {
          return fetchCounted(f, site.sizes[f], progress);
        })
      ).then(function (buffers) {
        var packages = {};
        files.forEach(function (f, i) {
          packages[f] = buffers[i];
        });
        Module.wasmBinary = packages['brickfall.wasm'];
        Module.getPreloadedPackage = function (name) {
          var key = name.split('/').pop();
          var b = packages[key];
          delete packages[key];
          return b;
        };
        page.fontsLoaded = withFonts;
        var scripts = ['brickfall-base.js'];
        if (withFonts) scripts.push('brickfall-fonts.js');
        scripts.push('brickfall.js');
        return scripts.reduce(function (p, s) {
          return p.then(function () {
            return loadScript(s);
          });
        }, Promise.resolve());
      });
    })
    .catch(function (e) {
      count.textContent = String(e.message || e);
      tell('load_failed', { reason: String(e.message || e) });
    });

  // A language of another script chosen in the game: the page starts again with its fonts once the
  // choice is in storage.
  var reloadOnStored = false;
  document.addEventListener('brickfall', function (e) {
    if (e.detail.event === 'stored' && reloadOnStored) location.reload();
    if (e.detail.event !== 'language') return;
    var lang = String(e.detail.detail.code || '').toLowerCase();
    localStorage.setItem('brickfall-language', lang);
    if (scriptLanguages.indexOf(lang) >= 0 && !page.fontsLoaded) {
      reloadOnStored = true;
      document.getElementById('loading').style.display = 'flex';
      // Out of the game's own call: the save point runs between frames.
      setTimeout(function () {
        Module._brickfall_web_save();
      }, 0);
    }
  });
})();
