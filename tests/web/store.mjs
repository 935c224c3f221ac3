// The page's preference store: its record in localStorage, one tab at a time, and what it does with
// a record it cannot read whole.
import {STORE, frames, newPage, open, pageUrl, record, scriptDone} from './harness.mjs';

const ASIDE = STORE + '.unreadable';

// Counts the page's localStorage writes from before its scripts run, on every document it loads.
async function countWrites(page) {
  await page.evaluateOnNewDocument(() => {
    const setItem = Storage.prototype.setItem;
    window.storeWrites = 0;
    Storage.prototype.setItem = function (...args) {
      ++window.storeWrites;
      return setItem.apply(this, args);
    };
  });
}
const writes = (page) => page.evaluate(() => window.storeWrites);

// The line a page stopped with at start; a page whose game plays its script instead is a failure.
async function stopLine(page) {
  await page.waitForFunction(() => typeof Module !== 'undefined' && Module.mergeup &&
                                   (Module.mergeup.failure !== null || Module.mergeup.script === 'done'),
                             {polling: 50, timeout: 120000});
  const [line, shown] = await page.evaluate(() => {
    const shown = !document.getElementById('loading').hidden;
    return [Module.mergeup.failure, shown ? document.getElementById('status').textContent : ''];
  });
  if (line === null) throw new Error('the game played');
  if (shown !== line) throw new Error('the page does not show the line: ' + shown);
  return line;
}

// The board in a stored record (the board game's option record: Base64 of JSON), null without one.
function board(values) {
  const data = values['__Option_RUVU.GameData'];
  return data ? JSON.parse(Buffer.from(data, 'base64').toString()).types : null;
}

export const storeTests = {
  // A stored record that is not the store's: kept aside under its own name, named in one error
  // line, and the game starts on a fresh store that it writes whole.
  async AnUnreadableRecordIsKeptAside(browser, base) {
    const page = await open(browser, pageUrl(base, [{quit: true}]));  // the origin, the game gone
    await scriptDone(page);
    await page.evaluate(() => window.localStorage.setItem('mergeup:/data/prefs.db', '{"half": '));
    await page.goto(pageUrl(base, [{wait: 3}]));
    await scriptDone(page);
    const [aside, record] = await page.evaluate(() => [window.localStorage.getItem('mergeup:/data/prefs.db.unreadable'),
                                                       window.localStorage.getItem('mergeup:/data/prefs.db')]);
    if (aside !== '{"half": ') throw new Error('the unreadable record was not kept aside: ' + aside);
    const values = JSON.parse(record);
    if (typeof values !== 'object' || Object.keys(values).length === 0) throw new Error('no fresh store was written');
    if (!page.errors.some((e) => e.includes('mergeup:/data/prefs.db is unreadable'))) throw new Error('no line told of it');
    await page.browserContext().close();
  },

  // Two tabs of one browser: the first plays; the second says on the page that the game is open
  // elsewhere and never writes the store, while the first goes on saving. Once the first is closed,
  // the second plays when reloaded.
  async OneTabPlaysAtATime(browser, base) {
    const context = await browser.createBrowserContext();
    const first = await newPage(context);
    await first.goto(pageUrl(base, [{wait: 18}]));
    await scriptDone(first);
    const second = await newPage(context);
    await countWrites(second);
    await second.goto(pageUrl(base, [{wait: 18}]));
    const line = await stopLine(second);
    if (!line.includes('open in another tab')) throw new Error('the second tab stopped with another line: ' + line);
    await first.bringToFront();
    const before = await record(first);
    await first.mouse.click(270, 550);  // a shot into the middle column
    await frames(first, 120);
    if (await record(first) === before) throw new Error('the first tab no longer saves');
    if (await writes(second)) throw new Error('the second tab wrote to the storage');
    await first.close();
    second.errors = [];
    await second.reload();
    await scriptDone(second);
    if (!(await writes(second))) throw new Error('the reloaded tab did not save');
    if (second.errors.length) throw new Error('errors on the reloaded tab: ' + second.errors.join(' | '));
    await context.close();
  },

  // A browser that gives no lock (Web Locks exist only in a secure context): the game still plays,
  // saying in one line that it cannot keep a second tab out.
  async WithoutLocksTheGamePlays(browser, base) {
    const context = await browser.createBrowserContext();
    const page = await newPage(context);
    await page.evaluateOnNewDocument(() => Object.defineProperty(Navigator.prototype, 'locks', {get: () => undefined}));
    await page.goto(pageUrl(base, [{wait: 3}]));
    await scriptDone(page);
    if (!(await record(page))) throw new Error('nothing was stored');
    if (page.errors.length !== 1 || !page.errors[0].includes('no lock on ' + STORE)) {
      throw new Error('not one line about the lock: ' + page.errors.join(' | '));
    }
    await context.close();
  },

  // A value that is not text (a number, as a hand-edited record may hold) is dropped alone, named in
  // one line: the board and every other value stay.
  async AValueThatIsNotTextIsDroppedAlone(browser, base) {
    const page = await open(browser, pageUrl(base, [{wait: 18}, {tap: [540, 1100]}, {wait: 2}, {quit: true}]));
    await scriptDone(page);
    const saved = JSON.parse(await record(page));
    if (!board(saved)?.flat().some((block) => block)) throw new Error('the shot left no block on the board');
    const bad = 'start_page_enterGameCount';
    await page.evaluate((key, values) => window.localStorage.setItem(key, JSON.stringify(values)), STORE, {...saved, [bad]: 1});
    await page.goto(pageUrl(base, [{wait: 3}], 60));
    await scriptDone(page);
    const values = JSON.parse(await record(page));
    if (page.errors.length !== 1 || !page.errors[0].includes('not text') || !page.errors[0].includes(bad)) {
      throw new Error('not one line naming ' + bad + ': ' + page.errors.join(' | '));
    }
    if (JSON.stringify(board(values)) !== JSON.stringify(board(saved))) throw new Error('the board was reset');
    for (const key of Object.keys(saved)) if (key !== bad && !(key in values)) throw new Error(key + ' was lost');
    if (typeof values[bad] === 'number') throw new Error(bad + ' was written back as a number');
    if (await record(page, ASIDE) !== null) throw new Error('the record was kept aside as unreadable');
    await page.browserContext().close();
  },

  // Storage full: the unreadable record cannot be kept aside. The line says so, and the record stays
  // as it is while the game plays on a fresh store in memory; once there is room it is kept aside
  // and the fresh store written.
  async AnUnreadableRecordStaysWhileItCannotBeKeptAside(browser, base) {
    const page = await open(browser, pageUrl(base, [{quit: true}]));
    await scriptDone(page);
    const unreadable = '{"half": "' + 'x'.repeat(64 * 1024);
    await page.evaluate((key, text) => {
      window.localStorage.setItem(key, text);
      // The rest of the origin's storage, in ever smaller pieces, until not a kilobyte more fits.
      let n = 0;
      for (let size = 1 << 20; size >= 1024; size >>= 1) {
        try {
          for (;;) window.localStorage.setItem('filler' + n++, 'f'.repeat(size));
        } catch (e) {}
      }
    }, STORE, unreadable);
    await page.goto(pageUrl(base, [{wait: 3}]));
    await scriptDone(page);
    if (await record(page) !== unreadable) throw new Error('the unreadable record was written over');
    if (await record(page, ASIDE) !== null) throw new Error('a copy was written though there was no room');
    if (page.errors.length !== 1 || !page.errors[0].includes(STORE + ' is unreadable and could not be kept as ' + ASIDE)) {
      throw new Error('not one line saying the record could not be kept: ' + page.errors.join(' | '));
    }
    await page.evaluate(() => {
      for (const key of Object.keys(window.localStorage)) if (key.startsWith('filler')) window.localStorage.removeItem(key);
    });
    await frames(page, 120);  // the loading screen saves once a second
    if (await record(page, ASIDE) !== unreadable) throw new Error('the record was not kept aside once there was room');
    if (Object.keys(JSON.parse(await record(page))).length === 0) throw new Error('no fresh store was written');
    if (page.errors.length !== 2 || !page.errors[1].endsWith(STORE + ' is unreadable; kept as ' + ASIDE)) {
      throw new Error('no line told it was kept: ' + page.errors.join(' | '));
    }
    await page.browserContext().close();
  },
};
