// What the browser test and the figures share: the built page served from a folder on a free
// localhost port, and Debian's Chromium started headless for it.
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.json': 'application/json', '.webmanifest': 'application/manifest+json', '.png': 'image/png' };

// Resolves with the listening server and its base address; nothing outside `site` is served.
function serve(site) {
  const root = path.resolve(site);
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
    const file = path.join(root, name);
    if (!file.startsWith(root) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      res.writeHead(404);
      res.end();
      return;
    }
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
      'Content-Length': fs.statSync(file).size });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1',
    () => resolve({ server, base: 'http://127.0.0.1:' + server.address().port + '/' })));
}

// Chromium runs headless on a software GL; as root it cannot sandbox, and only then is it told not to.
function launch(puppeteer, extraArgs = [], options = {}) {
  const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', ...extraArgs];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: process.env.BRICKFALL_CHROMIUM || '/usr/bin/chromium', headless: true,
    args, ...options });
}

module.exports = { serve, launch };
