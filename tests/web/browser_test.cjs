// The web build in headless Chromium at a phone's size (360x640, touch, two device pixels a
// point): it loads without a page error, taps go from the lobby into level 1, a drag shoots, the
// automatic player wins the level, a reload keeps the win, the page starts again offline, a browser
// that refuses storage or is full gets the game's save notice, and a language of another script
// brings its fonts. Waits on what the game tells the page.
// Usage: node browser_test.cjs SITE_DIR [SHOTS_DIR]
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require(process.env.BRICKFALL_PUPPETEER || 'puppeteer-core');
const { serve, launch } = require(path.join(__dirname, '..', '..', 'tools', 'web-local.cjs'));

const site = path.resolve(process.argv[2] || 'build-web');
const shots = process.argv[3] ? path.resolve(process.argv[3]) : null;
let failures = 0;
let passes = 0;
function check(ok, what) {
  console.log((ok ? 'ok   ' : 'FAIL ') + what);
  if (ok) passes++;
  else failures++;
}

// Resolves with the first event from index `from` on that matches; rejects after `ms`.
async function waitEvent(page, match, ms, from = 0) {
  const handle = await page.waitForFunction(
    (m, f) => {
      const es = (window.brickfall && window.brickfall.events) || [];
      for (let i = f; i < es.length; i++) {
        const e = es[i];
        if (e.event !== m.event) continue;
        if (m.detail && Object.keys(m.detail).some((k) => e.detail[k] !== m.detail[k])) continue;
        return Object.assign({ index: i }, e);
      }
      return null;
    },
    { timeout: ms, polling: 100 },
    match,
    from
  );
  return handle.jsonValue();
}

async function eventCount(page) {
  return page.evaluate(() => (window.brickfall ? window.brickfall.events.length : 0));
}

async function tap(page, x, y) {
  await page.touchscreen.tap(x, y);
  await new Promise((r) => setTimeout(r, 400));
}

async function shot(page, name) {
  if (shots) await page.screenshot({ path: path.join(shots, name + '.png') });
}

async function attempt(what, body) {
  try {
    await body();
  } catch (e) {
    check(false, what + ': ' + e.message.split('\n')[0]);
  }
}

async function openPage(browser, errors) {
  const page = await browser.newPage();
  await page.emulate({
    viewport: { width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
    userAgent: 'Mozilla/5.0 (Linux; Android 14; Phone) AppleWebKit/537.36 (KHTML, like Gecko) Mobile Safari/537.36',
  });
  page.on('pageerror', (e) => errors.push(e.message));
  return page;
}

(async () => {
  if (shots) fs.mkdirSync(shots, { recursive: true });
  const { server, base } = await serve(site);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'brickfall-web-'));
  const browser = await launch(puppeteer, ['--autoplay-policy=no-user-gesture-required'], { userDataDir: profile });
  const errors = [];
  try {
    // The script fonts travel apart: the base package names none of them, the fonts package all.
    const scriptFonts = ['NotoSansCJK-Regular.ttc', 'NotoSansThai-Bold.ttf', 'NotoSansArabic-Regular.ttf'];
    const baseList = fs.readFileSync(path.join(site, 'brickfall-base.js'), 'utf8');
    const fontsList = fs.readFileSync(path.join(site, 'brickfall-fonts.js'), 'utf8');
    check(scriptFonts.every((f) => !baseList.includes(f) && fontsList.includes(f)),
      'the script fonts are in their own package, not in the base one');
    const page = await openPage(browser, errors);
    const fetched = [];
    page.on('request', (r) => fetched.push(new URL(r.url()).pathname));
    await attempt('the lobby opens', async () => {
      await page.goto(base + 'index.html');
      const lobby = await waitEvent(page, { event: 'scene', detail: { scene: 'SceneLobby' } }, 90000);
      check(lobby.detail.open_level === 1, 'a first visit opens the lobby at level 1');
      check(!fetched.some((p) => p.includes('brickfall-fonts')), 'a first visit in English fetches no script fonts');
      await new Promise((r) => setTimeout(r, 1500));
      await shot(page, 'lobby');
    });

    await attempt('taps reach level 1', async () => {
      // The first day's reward comes up over the lobby: its button, the reward's, then play.
      let game = null;
      const taps = [[180, 500], [180, 472], [278, 582]];
      for (let i = 0; i < 6 && game === null; i++) {
        const [x, y] = taps[Math.min(i, taps.length - 1)];
        await tap(page, x, y);
        game = await waitEvent(page, { event: 'scene', detail: { scene: 'SceneGame' } }, 1500).catch(() => null);
      }
      check(game !== null, 'taps go from the lobby into the game');
      const ready = await waitEvent(page, { event: 'game_state', detail: { state: 'FIRST', level: 1 } }, 20000);
      check(ready.detail.level === 1, 'level 1 waits for its first aim');
    });

    await attempt('a drag shoots', async () => {
      await new Promise((r) => setTimeout(r, 1500));
      const from = await eventCount(page);
      const client = await page.target().createCDPSession();
      const touch = (type, x, y) =>
        client.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y }] });
      await touch('touchStart', 180, 420);
      for (let i = 1; i <= 10; i++) await touch('touchMove', 180 - 6 * i, 420 - 12 * i);
      await new Promise((r) => setTimeout(r, 200));
      await touch('touchEnd', 0, 0);
      const fired = await waitEvent(page, { event: 'game_state', detail: { state: 'SHOT' } }, 10000, from);
      check(fired.detail.level === 1, 'a drag on the board fires a volley');
      await new Promise((r) => setTimeout(r, 600));
      await shot(page, 'volley');
    });

    await attempt('the automatic player wins level 1', async () => {
      await page.goto(base + 'index.html?autoplay&level=1');
      const clear = await waitEvent(page, { event: 'game_state', detail: { state: 'CLEAR', level: 1 } }, 240000);
      check(clear.detail.score > 0, 'the automatic player clears level 1 with a score');
      const stored = await waitEvent(page, { event: 'stored' }, 30000, clear.index);
      check(stored.index > clear.index, 'the win is copied into the browser storage');
      await shot(page, 'clear');
    });

    await attempt('a reload keeps the win', async () => {
      await page.goto(base + 'index.html');
      const lobby = await waitEvent(page, { event: 'scene', detail: { scene: 'SceneLobby' } }, 90000);
      check(lobby.detail.open_level === 2, 'after a reload the first level not yet won is 2 (was ' +
        lobby.detail.open_level + ')');
    });

    await attempt('the page starts offline', async () => {
      await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 30000 });
      await page.setOfflineMode(true);
      await page.reload();
      const lobby = await waitEvent(page, { event: 'scene', detail: { scene: 'SceneLobby' } }, 90000);
      check(lobby.detail.open_level === 2, 'offline, the page loads from its cache and keeps the win');
      await page.setOfflineMode(false);
    });

    // A private window that refuses IndexedDB, and a storage whose quota is used up: the game
    // plays on and tells the player its progress is not kept.
    const storageCases = [
      { name: 'refused', heard: 'storage_refused', patch: () => {
        Object.defineProperty(window, 'indexedDB', { get() { throw new DOMException('refused', 'SecurityError'); } });
      } },
      { name: 'full', heard: 'storage_failed', patch: () => {
        IDBObjectStore.prototype.put = function () { throw new DOMException('full', 'QuotaExceededError'); };
      } },
    ];
    for (const c of storageCases) {
      await attempt('storage ' + c.name, async () => {
        const context = await browser.createBrowserContext();
        const priv = await context.newPage();
        await priv.emulate({ viewport: { width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
          userAgent: 'Mozilla/5.0 (Linux; Android 14) Mobile' });
        priv.on('pageerror', (e) => errors.push(e.message));
        await priv.evaluateOnNewDocument(c.patch);
        await priv.goto(base + 'index.html');
        await waitEvent(priv, { event: 'scene', detail: { scene: 'SceneLobby' } }, 90000);
        // The day's reward taken is a change to save: the copy fails and the notice opens.
        await new Promise((r) => setTimeout(r, 1000));
        await tap(priv, 180, 500);
        const heard = await waitEvent(priv, { event: c.heard }, 30000);
        check(heard.detail.reason.length > 0, 'storage ' + c.name + ': the page hears why (' + heard.detail.reason + ')');
        const failed = await waitEvent(priv, { event: 'save_failed' }, 30000);
        check(failed.index >= 0, 'storage ' + c.name + ': the save is reported to the player as not kept');
        await new Promise((r) => setTimeout(r, 800));
        await shot(priv, 'storage-' + c.name);
        await context.close();
      });
    }
    await attempt('a language of another script', async () => {
      // English to Japanese in the settings: the page starts again with the script fonts, the
      // choice and the day's gems kept.
      const context = await browser.createBrowserContext();
      const p = await context.newPage();
      await p.emulate({ viewport: { width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
        userAgent: 'Mozilla/5.0 (Linux; Android 14) Mobile' });
      p.on('pageerror', (e) => errors.push(e.message));
      await p.goto(base + 'index.html');
      await waitEvent(p, { event: 'scene', detail: { scene: 'SceneLobby' } }, 90000);
      check(!(await p.evaluate(() => window.brickfall.fontsLoaded)), 'English starts without the script fonts');
      await new Promise((r) => setTimeout(r, 1000));
      for (const [x, y] of [[180, 500], [180, 472], [80, 31]]) {
        await tap(p, x, y);
        await new Promise((r) => setTimeout(r, 800));
      }
      await tap(p, 180, 429);  // the language button opens the list
      await new Promise((r) => setTimeout(r, 800));
      const reloaded = p.waitForNavigation({ timeout: 30000 });
      await tap(p, 180, 271);  // its third row: 日本語
      await reloaded;
      // The page that heard the choice is gone; what it kept says which one.
      check((await p.evaluate(() => localStorage.getItem('brickfall-language'))) === 'ja',
        'the settings\' language list chooses Japanese');
      await waitEvent(p, { event: 'scene', detail: { scene: 'SceneLobby' } }, 90000);
      check(await p.evaluate(() => window.brickfall.fontsLoaded), 'the page starts again with the script fonts');
      await new Promise((r) => setTimeout(r, 1500));
      await shot(p, 'japanese-after-choice');
      await context.close();
    });
  } finally {
    check(errors.length === 0, 'no page error' + (errors.length ? ': ' + errors.join('; ') : ''));
    await browser.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  console.log(passes + ' passed, ' + failures + ' failed');
  process.exit(failures === 0 ? 0 : 1);
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
