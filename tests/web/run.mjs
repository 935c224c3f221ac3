// The page a host serves (the web build's dist/) played in headless Chromium from a local server
// that answers with the precompressed files, its screens compared with the desktop build's headless
// run of the same script (same clock start and seed); the store's tests are in store.mjs, the
// hosting's (manifest, offline start, loading bar, turn hint) in page.mjs.
//   node run.mjs DIST_DIR DESKTOP_BINARY            the tests; exit code 1 on a failure
//   node run.mjs DIST_DIR DESKTOP_BINARY --measure  transfer size, first frame, frame work
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

import {NOW, SEED, frames, hostFile, newPage, open, pageUrl, record, scriptDone, serve, until} from './harness.mjs';
import {pageTests, throttle} from './page.mjs';
import {storeTests} from './store.mjs';

const [webArg, desktopArg, mode] = process.argv.slice(2);
if (!webArg || !desktopArg) {
  console.error('usage: node run.mjs DIST_DIR DESKTOP_BINARY [--measure]');
  process.exit(2);
}
const webDir = path.resolve(webArg), desktop = path.resolve(desktopArg);
// Share of pixels allowed to differ (a channel off by more than 16/255): the browser's rasteriser
// and the desktop's (cairo, librsvg, SDL2_ttf) anti-alias edges and glyphs differently.
const TOLERANCE = 0.02;

// The desktop build's screenshots of a run of `steps` (a JSON list) in `data`, by file name.
function desktopRun(steps, data, nowOffset = 0) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'mergeup-web-desktop-'));
  fs.writeFileSync(path.join(dir, 'script.json'), JSON.stringify(steps));
  execFileSync(desktop, ['--headless', '--now', String(NOW + nowOffset), '--seed', String(SEED), '--data-dir', data,
                         '--host-settings', hostFile, '--script', 'script.json'], {cwd: dir, stdio: ['ignore', 'ignore', 'pipe']});
  const shots = {};
  for (const name of fs.readdirSync(dir).filter((n) => n.endsWith('.png')))
    shots[name] = 'data:image/png;base64,' + fs.readFileSync(path.join(dir, name)).toString('base64');
  fs.rmSync(dir, {recursive: true});
  return shots;
}

// Share of differing pixels between two PNG data URLs, measured in the page.
function difference(page, a, b) {
  return page.evaluate(async (a, b) => {
    const pixels = async (url) => {
      const img = new Image();
      img.src = url;
      await img.decode();
      const c = document.createElement('canvas');
      c.width = img.naturalWidth;
      c.height = img.naturalHeight;
      const ctx = c.getContext('2d');
      ctx.drawImage(img, 0, 0);
      return ctx.getImageData(0, 0, c.width, c.height);
    };
    const [x, y] = [await pixels(a), await pixels(b)];
    if (x.width !== y.width || x.height !== y.height) return 1;
    let differ = 0;
    for (let i = 0; i < x.data.length; i += 4) {
      for (let k = 0; k < 3; ++k) {
        if (Math.abs(x.data[i + k] - y.data[i + k]) > 16) {
          ++differ;
          break;
        }
      }
    }
    return differ / (x.width * x.height);
  }, a, b);
}

async function expectSame(page, name, web, desktopShot) {
  if (!web) throw new Error(name + ': the page wrote no screenshot');
  if (!desktopShot) throw new Error(name + ': the desktop run wrote no screenshot');
  const share = await difference(page, web, desktopShot);
  if (process.env.MERGEUP_WEB_VERBOSE) console.log(`${name}: ${(share * 100).toFixed(2)}% of pixels differ`);
  if (share > TOLERANCE || process.env.MERGEUP_WEB_VERBOSE) {
    fs.writeFileSync(name.replace(/\.png$/, '.web.png'), Buffer.from(web.split(',')[1], 'base64'));
    fs.writeFileSync(name.replace(/\.png$/, '.desktop.png'), Buffer.from(desktopShot.split(',')[1], 'base64'));
  }
  if (share > TOLERANCE) {
    throw new Error(`${name}: ${(share * 100).toFixed(2)}% of pixels differ from the desktop's (at most ${TOLERANCE * 100}%)`);
  }
}

const screenshots = (page) => page.evaluate(() => Module.mergeup.screenshots);
// As a script's screenshot step, once every image is decoded.
const screenshot = (page, name) => page.evaluate(async (name) => {
  await Module.mergeup.whenDecoded();
  Module.ccall('mergeup_screenshot', 'number', ['string'], [name]);
  return Module.mergeup.screenshots[name];
}, name);

const columns = [160, 350, 540, 730, 920];
const firstStart = [{wait: 5}, {screenshot: 'loading.png'}, {wait: 13}];
for (let shot = 0; shot < 10; ++shot) firstStart.push({tap: [columns[(shot * 2) % 5], 1100]}, {wait: 0.6});
firstStart.push({wait: 3}, {screenshot: 'board.png'});
const restart = [{wait: 18}, {screenshot: 'restored.png'}];

const tests = {
  // An address that names no host settings is the player's game: logging and test mode are off, so
  // not one debug line reaches the console.
  async APlainAddressIsThePlayersGame(browser, base) {
    const context = await browser.createBrowserContext();
    const page = await newPage(context);
    const debug = [];
    page.on('console', (m) => { if (m.text().startsWith('debug:')) debug.push(m.text()); });
    await page.goto(base + '/?' + new URLSearchParams({now: String(NOW), seed: String(SEED)}));
    await until(page, 'a few seconds of play', (s) => s.frames > 300);
    if (debug.length) throw new Error(debug.length + ' debug lines, the first: ' + debug[0]);
    if (page.errors.length) throw new Error('errors on the page: ' + page.errors.join(' | '));
    await context.close();
  },

  // The first start (loading screen, consent ticked, ten shots), then a reload that finds the board
  // and the balances as they were.
  async FirstStartAndReload(browser, base) {
    const data = fs.mkdtempSync(path.join(os.tmpdir(), 'mergeup-web-data-'));
    try {
      const want = {...desktopRun(firstStart, data), ...desktopRun(restart, data, 60)};
      const page = await open(browser, pageUrl(base, firstStart));
      await scriptDone(page);
      const got = await screenshots(page);
      await expectSame(page, 'loading.png', got['loading.png'], want['loading.png']);
      await expectSame(page, 'board.png', got['board.png'], want['board.png']);
      if (!(await page.evaluate(() => Module.mergeup.audio.started)))
        throw new Error('no sound was started');
      const stored = await record(page);
      if (!stored || Object.keys(JSON.parse(stored)).length === 0) throw new Error('nothing was stored');
      await page.goto(pageUrl(base, restart, 60));
      await scriptDone(page);
      await expectSame(page, 'restored.png', (await screenshots(page))['restored.png'], want['restored.png']);
      if (page.errors.length) throw new Error('errors on the page: ' + page.errors.join(' | '));
      await page.browserContext().close();
    } finally {
      fs.rmSync(data, {recursive: true, force: true});
    }
  },

  // Images that take seconds to decode: the game starts without them, a screenshot waits for them
  // and shows the desktop's board, and the page's canvas shows them once they are in.
  async TheGameStartsBeforeItsImagesAreDecoded(browser, base) {
    const data = fs.mkdtempSync(path.join(os.tmpdir(), 'mergeup-web-data-'));
    try {
      const steps = [{wait: 18}, {screenshot: 'board.png'}];
      const want = desktopRun(steps, data)['board.png'];
      const page = await newPage(await browser.createBrowserContext());
      await page.evaluateOnNewDocument(() => {
        const decode = HTMLImageElement.prototype.decode;
        HTMLImageElement.prototype.decode = function () {
          const late = this.src.startsWith('data:image/svg+xml');
          return decode.call(this).then(() => late && new Promise((r) => setTimeout(r, 4000)));
        };
      });
      await page.goto(pageUrl(base, steps));
      await scriptDone(page);
      const start = await page.evaluate(() => ({first: Module.mergeup.firstFrameAt,
                                                decoded: Math.min(...Module.mergeup.images.slice(1).map((i) => i.decodedAt))}));
      if (!(start.decoded > start.first)) throw new Error('the first frame waited for the images');
      await expectSame(page, 'board.png', (await screenshots(page))['board.png'], want);
      await frames(page, 2);
      const [shown, scaled] = await page.evaluate(async (want) => {
        const img = new Image();
        img.src = want;
        await img.decode();
        const page = document.getElementById('canvas'), c = document.createElement('canvas');
        [c.width, c.height] = [page.width, page.height];
        c.getContext('2d').drawImage(img, 0, 0, c.width, c.height);
        return [page.toDataURL('image/png'), c.toDataURL('image/png')];
      }, want);
      await expectSame(page, 'shown.png', shown, scaled);
      await page.browserContext().close();
    } finally {
      fs.rmSync(data, {recursive: true, force: true});
    }
  },

  // The board's keys from the browser: 1-5 aim, Space shoots, Escape closes a dialog.
  async Keyboard(browser, base) {
    const data = fs.mkdtempSync(path.join(os.tmpdir(), 'mergeup-web-data-'));
    try {
      const keys = ['1', '2', '4', '5', '3'].map((k) => ({key: k}));
      const want = desktopRun([{wait: 18}, ...keys, {key: 'Space'}, {wait: 3}, {screenshot: 'shot.png'},
                               {tap: [1000, 90]}, {wait: 2}, {screenshot: 'settings.png'},
                               {key: 'Escape'}, {wait: 2}, {screenshot: 'back.png'}], data);
      const page = await open(browser, pageUrl(base, [{wait: 18}]));
      await scriptDone(page);
      for (const k of keys) await page.keyboard.press(k.key);
      await page.keyboard.press('Space');
      await frames(page, 180);
      await expectSame(page, 'shot.png', await screenshot(page, 'shot.png'), want['shot.png']);
      // The settings button, clicked at its place on the 540 x 960 page, opens its dialog.
      await page.mouse.click(500, 45);
      await frames(page, 120);
      const settings = await screenshot(page, 'settings.png');
      await expectSame(page, 'settings.png', settings, want['settings.png']);
      await page.keyboard.press('Escape');
      await frames(page, 120);
      const back = await screenshot(page, 'back.png');
      await expectSame(page, 'back.png', back, want['back.png']);
      if (await difference(page, settings, back) < 0.05) throw new Error('Escape left the settings dialog open');
      await page.browserContext().close();
    } finally {
      fs.rmSync(data, {recursive: true, force: true});
    }
  },

  // A landscape page: the design fits its height with black bars left and right, and a click on
  // the consent box, mapped through the bars, unticks it.
  async Letterboxing(browser, base) {
    // Opened upright, then turned: the canvas follows the page and the design area keeps its shape.
    const page = await open(browser, pageUrl(base, [{wait: 2}]), {width: 540, height: 960});
    await scriptDone(page);
    await page.setViewport({width: 960, height: 540});
    await frames(page, 10);
    const probe = () => page.evaluate(() => {
      const c = document.getElementById('canvas');
      const ctx = document.createElement('canvas').getContext('2d');
      ctx.canvas.width = c.width;
      ctx.canvas.height = c.height;
      ctx.drawImage(c, 0, 0);
      const at = (x, y) => Array.from(ctx.getImageData(x, y, 1, 1).data.slice(0, 3));
      // The design area is 540 * 1080 / 1920 = 303.75 pixels wide, centred; the box at (90, 1710).
      const scale = c.height / 1920, left = (c.width - 1080 * scale) / 2;
      return {size: [c.width, c.height], bar: at(40, 270), rightBar: at(c.width - 40, 270),
              inside: at(Math.round(left + 540 * scale), 20), box: at(Math.round(left + 90 * scale), Math.round(1710 * scale)),
              click: [left + 90 * scale, 1710 * scale]};
    });
    const before = await probe();
    if (before.size.join('x') !== '960x540') throw new Error('canvas is ' + before.size.join('x'));
    if (before.bar.some((v) => v > 0) || before.rightBar.some((v) => v > 0)) throw new Error('the bars are not black');
    if (before.inside.every((v) => v === 0)) throw new Error('the design area is black');
    if (!(before.box[1] > 150 && before.box[0] < 150)) throw new Error('the consent box is not ticked: ' + before.box);
    await page.mouse.click(before.click[0], before.click[1]);
    await frames(page, 30);
    const after = await probe();
    if (after.box[1] > 150 && after.box[0] < 150) throw new Error('the click through the bars did not untick the box');
    await page.browserContext().close();
  },

  ...storeTests,
  ...pageTests,
};

// A first visit: its first frame and when its downloads were in (milliseconds after navigation),
// and the bytes each of its files took on the wire (the service worker's later caching not counted).
async function firstVisit(browser, url, slow) {
  const context = await browser.createBrowserContext();
  const page = await newPage(context);
  if (slow) await throttle(page);
  await page.goto(url);
  await page.waitForFunction(() => typeof Module !== 'undefined' && Module.mergeup && Module.mergeup.firstFrameAt !== null,
                             {polling: 50, timeout: 120000});
  const visit = await page.evaluate(() => ({
    first: Module.mergeup.firstFrameAt, downloaded: Module.downloadedAt,
    files: performance.getEntriesByType('navigation').concat(performance.getEntriesByType('resource'))
      .map((e) => [new URL(e.name).pathname.slice(1) || 'index.html', e.encodedBodySize]),
  }));
  await context.close();
  return visit;
}

async function measure(browser, base) {
  const {files} = await firstVisit(browser, base + '/', false);
  let total = 0;
  for (const [name, bytes] of files.sort((a, b) => b[1] - a[1])) {
    total += bytes;
    console.log(`transfer ${name}: ${bytes} bytes (${fs.statSync(path.join(webDir, name)).size} uncompressed)`);
  }
  console.log(`transfer total: ${(total / 1e6).toFixed(2)} MB`);
  for (const [what, slow, runs] of [['127.0.0.1', false, 3], ['1.6 Mbit/s, 150 ms latency', true, 2]]) {
    const visits = [];
    for (let i = 0; i < runs; ++i) visits.push(await firstVisit(browser, base + '/', slow));
    console.log(`first frame after navigation, ${what} (ms): ` +
                visits.map((v) => `${v.first.toFixed(0)} (downloads in at ${v.downloaded.toFixed(0)})`).join(', '));
  }
  // The board animating: shots on the real clock at 540 x 960.
  const play = [{wait: 18}];
  for (let shot = 0; shot < 20; ++shot) play.push({tap: [columns[shot % 5], 1100]}, {wait: 0.5});
  const params = new URLSearchParams({script: JSON.stringify(play), host: fs.readFileSync(hostFile, 'utf8')});
  const page = await open(browser, base + '/?' + params);
  await until(page, 'the script', (s) => s.script === 'done', 60);
  const work = (await page.evaluate(() => Module.mergeup.frameWork)).slice().sort((a, b) => a - b);
  const at = (q) => work[Math.min(work.length - 1, Math.floor(q * work.length))];
  console.log(`frame work over the last ${work.length} frames (ms): median ${at(0.5).toFixed(2)}, p95 ${at(0.95).toFixed(2)}, max ${work[work.length - 1].toFixed(2)}`);
  await page.browserContext().close();
}

const server = await serve(webDir);
const base = 'http://127.0.0.1:' + server.address().port;
const browser = await puppeteer.launch({executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true,
                                        args: [...(process.getuid() === 0 ? ['--no-sandbox'] : []), '--autoplay-policy=no-user-gesture-required']});
let failed = 0;
try {
  if (mode === '--measure') {
    await measure(browser, base);
  } else {
    for (const [name, test] of Object.entries(tests)) {
      const start = Date.now();
      try {
        await test(browser, base);
        console.log(`[ OK ] Web.${name} (${Date.now() - start} ms)`);
      } catch (e) {
        ++failed;
        console.log(`[FAIL] Web.${name}: ${e.message}`);
      }
    }
  }
} finally {
  await browser.close();
  server.close();
}
process.exit(failed ? 1 : 0);
