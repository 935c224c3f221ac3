// The page as a host serves it: compressed files, the manifest and its icons, the offline start
// through the service worker, the loading bar over a slow network and the hint to turn a phone.
import {frames, newPage, open, pageUrl, scriptDone} from './harness.mjs';

const GAME_FILES = ['index.html', 'mergeup.js', 'mergeup.wasm', 'mergeup.data'];

// A slow phone network: 1.6 Mbit/s down, 150 ms of latency.
export async function throttle(page) {
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions',
                 {offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8});
}

// The page once its service worker controls it, with every file in the worker's cache.
async function controlled(page) {
  await page.waitForFunction(() => navigator.serviceWorker && navigator.serviceWorker.controller !== null,
                             {polling: 100, timeout: 60000});
}

export const pageTests = {
  // The page, the game's files and the manifest come compressed, as the browser asked for them;
  // the licences are served with the page.
  async TheFilesArriveCompressed(browser, base) {
    const context = await browser.createBrowserContext();
    const page = await newPage(context);
    const encodings = {};
    page.on('response', (r) => {
      const name = new URL(r.url()).pathname.slice(1) || 'index.html';
      encodings[name] = r.headers()['content-encoding'];
    });
    await page.goto(pageUrl(base, [{wait: 1}]));
    await scriptDone(page);
    for (const name of GAME_FILES) {
      if (encodings[name] !== 'br') throw new Error(name + ' came with encoding ' + encodings[name]);
    }
    for (const name of ['manifest.webmanifest', 'LICENSE', 'NOTICES']) {
      const [encoding, text] = await page.evaluate(async (n) => {
        const r = await fetch(n);
        return [r.headers.get('content-encoding'), r.ok ? await r.text() : ''];
      }, name);
      if (encoding !== 'br' || text.length < 500) throw new Error(`${name}: ${text.length} characters, encoding ${encoding}`);
    }
    await context.close();
  },

  // A phone can add the game to its home screen: the manifest the page links parses, is upright and
  // standalone, and each icon it names is a PNG or SVG of the size it states.
  async TheManifestNamesItsIcons(browser, base) {
    const page = await open(browser, base + '/');
    const found = await page.evaluate(async () => {
      const link = document.querySelector('link[rel=manifest]');
      const url = new URL(link.getAttribute('href'), document.baseURI);
      const manifest = await (await fetch(url)).json();
      const icons = [];
      for (const icon of manifest.icons) {
        const response = await fetch(new URL(icon.src, url));
        const img = new Image();
        img.src = URL.createObjectURL(await response.blob());
        await img.decode().catch(() => {});
        icons.push({src: icon.src, sizes: icon.sizes, purpose: icon.purpose, ok: response.ok,
                    type: response.headers.get('content-type'), declared: icon.type, size: img.naturalWidth + 'x' + img.naturalHeight});
      }
      const favicons = [];
      for (const l of document.querySelectorAll('link[rel=icon], link[rel=apple-touch-icon]')) favicons.push((await fetch(l.href)).ok);
      return {manifest, icons, favicons};
    });
    const m = found.manifest;
    if (m.display !== 'standalone' || m.orientation !== 'portrait' || !m.name || !m.start_url || !/^#[0-9a-f]{6}$/i.test(m.theme_color))
      throw new Error('manifest: ' + JSON.stringify(m));
    for (const icon of found.icons) {
      if (!icon.ok || icon.type !== icon.declared) throw new Error('icon ' + icon.src + ': ' + JSON.stringify(icon));
      if (icon.sizes !== 'any' && icon.size !== icon.sizes) throw new Error(`icon ${icon.src} is ${icon.size}, not ${icon.sizes}`);
    }
    const sizes = found.icons.filter((i) => i.purpose === 'any').map((i) => i.sizes);
    if (!sizes.includes('192x192') || !sizes.includes('512x512') || !found.icons.some((i) => i.purpose === 'maskable'))
      throw new Error('a home screen needs 192 and 512 icons and a maskable one: ' + sizes);
    if (found.favicons.length < 2 || !found.favicons.every(Boolean)) throw new Error('favicons: ' + found.favicons);
    await page.browserContext().close();
  },

  // After a first visit the game starts and plays without a network: the page, the game and its
  // assets come from the worker's cache.
  async ASecondVisitStartsOffline(browser, base) {
    const page = await open(browser, pageUrl(base, [{wait: 1}]));
    await scriptDone(page);
    await controlled(page);
    await page.setOfflineMode(true);
    const play = [{wait: 18}, {screenshot: 'before.png'}, {tap: [540, 1100]}, {wait: 1}, {screenshot: 'after.png'}];
    await page.goto(pageUrl(base, play));
    await scriptDone(page);
    const moved = await page.evaluate(() => {
      const s = Module.mergeup.screenshots;
      return s['before.png'] && s['after.png'] && s['before.png'] !== s['after.png'];
    });
    if (!moved) throw new Error('the shot changed nothing on the board');
    if (page.errors.length) throw new Error('errors on the page: ' + page.errors.join(' | '));
    await page.browserContext().close();
  },

  // Over a slow network the bar rises with the bytes received and reaches the whole download
  // (the game and its assets as delivered) before the game shows.
  async TheBarCountsTheWholeDownload(browser, base) {
    const context = await browser.createBrowserContext();
    const page = await newPage(context);
    await throttle(page);
    await page.evaluateOnNewDocument(() => {
      window.barValues = [];
      const sample = () => {
        const bar = document.getElementById('progress');
        if (bar) window.barValues.push([bar.value, bar.max]);
        if (!(window.Module && Module.mergeup && Module.mergeup.firstFrameAt !== null)) setTimeout(sample, 100);
      };
      sample();
    });
    await page.goto(base + '/');
    await page.waitForFunction(() => window.Module && Module.mergeup && Module.mergeup.firstFrameAt !== null,
                               {polling: 100, timeout: 120000});
    const [values, whole, shown] = await page.evaluate(async () => {
      const bytes = async (n) => (await (await fetch(n)).arrayBuffer()).byteLength;
      return [window.barValues, (await bytes('mergeup.wasm')) + (await bytes('mergeup.data')),
              !document.getElementById('loading').hidden];
    });
    const last = values[values.length - 1];
    if (last[1] !== whole || last[0] !== whole) throw new Error(`the bar ended at ${last[0]} of ${last[1]}, not ${whole}`);
    if (values.some(([v], i) => i > 0 && v < values[i - 1][0])) throw new Error('the bar went back');
    const between = new Set(values.map(([v]) => v).filter((v) => v > 0 && v < whole));
    if (between.size < 5) throw new Error('the bar rose in ' + between.size + ' steps over the download');
    if (shown) throw new Error('the loading screen stays over the game');
    await context.close();
  },

  // A phone held sideways is asked to turn; upright, or a desktop window of the same shape, is not.
  async ALandscapePhoneIsToldToTurn(browser, base) {
    const cases = [
      [{width: 844, height: 390, isMobile: true, hasTouch: true}, true],
      [{width: 390, height: 844, isMobile: true, hasTouch: true}, false],
      [{width: 844, height: 390}, false],
      [{width: 1600, height: 900}, false],
    ];
    for (const [viewport, told] of cases) {
      const page = await open(browser, pageUrl(base, [{wait: 1}]), viewport);
      await scriptDone(page);
      await frames(page, 2);
      const shown = await page.evaluate(() => getComputedStyle(document.getElementById('turn')).display !== 'none');
      if (shown !== told) throw new Error(`${JSON.stringify(viewport)}: the hint is ${shown ? 'shown' : 'not shown'}`);
      await page.browserContext().close();
    }
  },
};
