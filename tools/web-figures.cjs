// The web build's figures in headless Chromium at 360x640 (two device pixels a point): the time from
// navigation to the game's first frame and to the lobby, and the frame times while a shot of about
// 300 balls flies (level 6 with 250 balls more, fired by a drag).
// Usage: node tools/web-figures.cjs SITE_DIR   (puppeteer-core: BRICKFALL_PUPPETEER or NODE_PATH)
'use strict';
const path = require('path');
const puppeteer = require(process.env.BRICKFALL_PUPPETEER || 'puppeteer-core');
const { serve, launch } = require(path.join(__dirname, 'web-local.cjs'));

const site = path.resolve(process.argv[2] || 'build-web');
function waitEvent(page, event, detail, ms) {
  return page.waitForFunction(
    (ev, d) => (window.brickfall ? window.brickfall.events : []).find(
      (e) => e.event === ev && Object.keys(d).every((k) => e.detail[k] === d[k])) || null,
    { timeout: ms, polling: 50 }, event, detail).then((h) => h.jsonValue());
}

serve(site).then(async ({ server, base }) => {
  const browser = await launch(puppeteer);
  const viewport = { width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
  try {
    for (let run = 0; run < 3; run++) {
      const ctx = await browser.createBrowserContext();
      const page = await ctx.newPage();
      await page.emulate({ viewport, userAgent: 'Mozilla/5.0 (Linux; Android 14) Mobile' });
      await page.goto(base + 'index.html');
      const first = await waitEvent(page, 'scene', {}, 60000);
      const lobby = await waitEvent(page, 'scene', { scene: 'SceneLobby' }, 60000);
      console.log(`start ${run + 1}: first frame ${first.at.toFixed(0)} ms, lobby ${lobby.at.toFixed(0)} ms after navigation`);
      await ctx.close();
    }
    const ctx = await browser.createBrowserContext();
    const page = await ctx.newPage();
    await page.emulate({ viewport, userAgent: 'Mozilla/5.0 (Linux; Android 14) Mobile' });
    await page.goto(base + 'index.html?level=6&extraballs=250');
    await waitEvent(page, 'game_state', { state: 'FIRST', level: 6 }, 60000);
    await new Promise((r) => setTimeout(r, 1500));
    const client = await page.target().createCDPSession();
    const touch = (type, x, y) => client.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y }] });
    await touch('touchStart', 180, 420);
    for (let i = 1; i <= 10; i++) await touch('touchMove', 180 - 5 * i, 420 - 12 * i);
    await touch('touchEnd', 0, 0);
    await waitEvent(page, 'game_state', { state: 'SHOT', level: 6 }, 10000);
    const frames = await page.evaluate(() => new Promise((resolve) => {
      const times = [];
      const start = performance.now();
      function tick(t) {
        times.push(t);
        const last = window.brickfall.events[window.brickfall.events.length - 1];
        const shooting = !(last.event === 'game_state' && last.detail.state !== 'SHOT');
        if (shooting && t - start < 8000) requestAnimationFrame(tick);
        else resolve(times);
      }
      requestAnimationFrame(tick);
    }));
    const gaps = frames.slice(1).map((t, i) => t - frames[i]).sort((a, b) => a - b);
    const mean = gaps.reduce((a, b) => a + b, 0) / gaps.length;
    console.log(`300-ball shot: ${gaps.length} frames over ${(frames[frames.length - 1] - frames[0]).toFixed(0)} ms, ` +
      `${(1000 / mean).toFixed(1)} fps, frame ${mean.toFixed(1)} ms mean, ${gaps[Math.floor(gaps.length * 0.95)].toFixed(1)} ms p95`);
    await page.screenshot({ path: path.join(site, 'figures-300-balls.png') });
    await ctx.close();
  } finally {
    await browser.close();
    server.close();
  }
});
