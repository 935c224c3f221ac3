// What the page tests share: the local server, the page's address, pages in their browser contexts
// and waiting on the game's state.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

// Money features off, so the first start goes straight to the board, and no debug lines.
export const hostFile = path.join(path.dirname(new URL(import.meta.url).pathname), 'host-settings.json');
export const NOW = 1767225600;  // 2026-01-01, the clock's start in every run
export const SEED = 7;
export const STORE = 'mergeup:/data/prefs.db';  // the store's record in localStorage

const TYPES = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.json': 'application/json',
               '.webmanifest': 'application/manifest+json', '.png': 'image/png', '.ico': 'image/x-icon',
               '.svg': 'image/svg+xml', '.data': 'application/octet-stream'};

// The folder as a web host serves it: a file's precompressed copy (.br, else .gz) when the browser
// accepts its encoding.
export function serve(folder, port = 0) {
  const dir = path.resolve(folder);
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const file = path.join(dir, name === '/' ? 'index.html' : name);
    if (!file.startsWith(dir) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      res.writeHead(404);
      res.end();
      return;
    }
    const accepted = String(req.headers['accept-encoding'] || '').split(',').map((e) => e.trim().split(';')[0]);
    const encoding = [['br', '.br'], ['gzip', '.gz']].find(([e, ext]) => accepted.includes(e) && fs.existsSync(file + ext));
    const body = encoding ? file + encoding[1] : file;
    const headers = {'Content-Type': TYPES[path.extname(file)] || 'text/plain', 'Content-Length': fs.statSync(body).size,
                     'Vary': 'Accept-Encoding', 'Cache-Control': 'no-cache'};
    if (encoding) headers['Content-Encoding'] = encoding[0];
    res.writeHead(200, headers);
    fs.createReadStream(body).pipe(res);
  });
  return new Promise((resolve) => server.listen(port, '127.0.0.1', () => resolve(server)));
}

export function pageUrl(base, steps, nowOffset = 0) {
  const params = new URLSearchParams({now: String(NOW + nowOffset), seed: String(SEED), host: fs.readFileSync(hostFile, 'utf8')});
  if (steps) params.set('script', JSON.stringify(steps));
  return base + '/?' + params;
}

// A page in `context`, not yet navigated, that collects the game's error lines.
export async function newPage(context, viewport = {width: 540, height: 960}) {
  const page = await context.newPage();
  await page.setViewport(viewport);
  page.errors = [];
  // Debug lines go to the console's error stream too; the game's error lines do not start so.
  page.on('console', (m) => { if (m.type() === 'error' && !m.text().startsWith('debug:')) page.errors.push(m.text()); });
  page.on('pageerror', (e) => page.errors.push(e.message));
  return page;
}

// A page of its own browser context: storage starts empty, as on a first visit.
export async function open(browser, url, viewport) {
  const page = await newPage(await browser.createBrowserContext(), viewport);
  await page.goto(url);
  return page;
}

export async function until(page, what, test, seconds = 120) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const state = await page.evaluate(() => typeof Module !== 'undefined' && Module.mergeup && {script: Module.mergeup.script, failure: Module.mergeup.failure,
                                                                frames: Module.mergeup.frames});
    if (state && state.failure) throw new Error('the page failed: ' + state.failure);
    if (state && test(state)) return state;
    if (Date.now() > end) throw new Error('timed out waiting for ' + what);
    await new Promise((r) => setTimeout(r, 50));
  }
}

export const scriptDone = (page) => until(page, 'the script to end', (s) => s.script === 'done');

// Frames the page runs from now on (its clock is virtual: 1/60 s each).
export async function frames(page, count) {
  const start = (await until(page, 'a frame', () => true)).frames;
  await until(page, count + ' frames', (s) => s.frames >= start + count);
}

export const record = (page, key = STORE) => page.evaluate((key) => window.localStorage.getItem(key), key);
