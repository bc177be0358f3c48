// The browser build in headless Chromium at a phone's size (390 × 844, touch): the page draws its first
// frame; a tap on a button answers on the next frame; the saves survive a reload, and a run played in
// part is loaded again from the title's Load after one; a run played by autoplay through the page's
// touch events ends and its record passes `quendrabask-cli replay`. Prints the figures
// docs/performance.md quotes (start-up beside the bare SDL2 page, frame times, download sizes).
//
//   node tools/web/test.mjs [--site build/web/game/site] [--cli build/debug/tools/quendrabask-cli]
//                           [--chromium /usr/bin/chromium] [--json FILE] [--only PART,…] [--strict]
import { spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { brotliCompressSync, constants as zlib, gzipSync, inflateSync } from 'node:zlib';
import puppeteer from 'puppeteer-core';
import { serve } from './serve.mjs';

const here = fileURLToPath(new URL('.', import.meta.url));
const root = resolve(here, '..', '..');
const args = process.argv.slice(2);
const option = (name, fallback) => {
  const i = args.indexOf(name);
  return i >= 0 && i + 1 < args.length ? args[i + 1] : fallback;
};
const SITE = resolve(option('--site', join(root, 'build', 'web', 'game', 'site')));
const CLI = option('--cli', join(root, 'build', 'debug', 'tools', 'quendrabask-cli'));
const CHROMIUM = option('--chromium', process.env.CHROMIUM || '/usr/bin/chromium');
const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const DESIGN = { width: 720, height: 1280 };
const START_RUNS = 5;
// --only startup,start,page,reload,autoplay runs only those parts (all by default).
const ONLY = option('--only', null);
const part = (name) => !ONLY || ONLY.split(',').includes(name);

const results = { checks: [], figures: {} };
let failures = 0;
function check(name, ok, detail = '') {
  results.checks.push({ name, ok, detail });
  if (!ok) failures++;
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}${detail ? ' — ' + detail : ''}`);
}
// A performance target: reported beside the checks, failing the run only with --strict (headless
// Chromium draws WebGL in software, so its timings are not a phone's).
function target(name, ok, detail = '') {
  results.checks.push({ name, ok, detail, target: true });
  if (!ok && args.includes('--strict')) failures++;
  console.log(`${ok ? 'met ' : 'MISS'} ${name}${detail ? ' — ' + detail : ''}`);
}
function skip(name, why) {
  results.checks.push({ name, ok: null, detail: why });
  console.log(`skip ${name} — ${why}`);
}
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const percentile = (xs, p) => {
  const s = [...xs].sort((a, b) => a - b);
  return s[Math.min(s.length - 1, Math.ceil((p / 100) * s.length) - 1)];
};

// --- download sizes ---
function sizes() {
  const out = {};
  const total = { raw: 0, gzip: 0, brotli: 0 };
  for (const name of readdirSync(SITE)) {
    if (name.startsWith('bare')) continue;
    const body = readFileSync(join(SITE, name));
    const row = {
      raw: body.length,
      gzip: gzipSync(body, { level: 9 }).length,
      brotli: brotliCompressSync(body, { params: { [zlib.BROTLI_PARAM_QUALITY]: 11 } }).length,
    };
    out[name] = row;
    for (const k of Object.keys(total)) total[k] += row[k];
  }
  out.total = total;
  return out;
}

async function newBrowser() {
  return puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    userDataDir: mkdtempSync(join(tmpdir(), 'qb-web-')),
    args: [
      '--no-sandbox', '--window-size=390,844', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
      '--no-first-run', '--mute-audio', '--autoplay-policy=user-gesture-required',
    ],
  });
}

async function phonePage(browser) {
  const page = await browser.newPage();
  await page.emulate({
    viewport: PHONE,
    userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/124.0 Mobile Safari/537.36',
  });
  page.qbLog = [];
  page.on('console', (m) => page.qbLog.push(`${m.type()}: ${m.text()}`));
  page.on('pageerror', (e) => page.qbLog.push(`pageerror: ${e.message}`));
  return page;
}

async function firstFrame(page, url, timeout = 60000) {
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction(() => window.Module && window.Module.qbFirstFrame, { timeout, polling: 20 });
  return page.evaluate(() => window.Module.qbFirstFrame);
}

// Where a point of the game's 720 × 1280 design canvas is on the page, in CSS pixels.
async function designToPage(page, x, y) {
  const r = await page.evaluate(() => {
    const b = document.getElementById('canvas').getBoundingClientRect();
    return { left: b.left, top: b.top, width: b.width, height: b.height };
  });
  const scale = Math.min(r.width / DESIGN.width, r.height / DESIGN.height);
  const offX = (r.width - DESIGN.width * scale) / 2;
  const offY = (r.height - DESIGN.height * scale) / 2;
  return { x: r.left + offX + x * scale, y: r.top + offY + y * scale };
}

// The colour at a page point of the frame just drawn, read from WebGL before the browser shows it.
const READ_PIXEL = `(function (x, y) {
  const canvas = document.getElementById('canvas');
  const gl = Module.ctx;
  const b = canvas.getBoundingClientRect();
  const px = Math.round((x - b.left) * canvas.width / b.width);
  const py = canvas.height - 1 - Math.round((y - b.top) * canvas.height / b.height);
  const out = new Uint8Array(4);
  gl.readPixels(px, py, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, out);
  return Array.from(out);
})`;

// The colour at a page point as the browser shows it (a one-pixel screenshot, decoded here).
async function shownPixel(page, p) {
  const png = await page.screenshot({ clip: { x: Math.floor(p.x), y: Math.floor(p.y), width: 1, height: 1 }, type: 'png' });
  let at = 8, colourType = 0;
  const idat = [];
  while (at < png.length) {
    const len = png.readUInt32BE(at), type = png.toString('ascii', at + 4, at + 8);
    const data = png.subarray(at + 8, at + 8 + len);
    if (type === 'IHDR') colourType = data[9];
    if (type === 'IDAT') idat.push(data);
    at += 12 + len;
  }
  const raw = inflateSync(Buffer.concat(idat));
  const channels = colourType === 6 ? 4 : 3;
  // The first pixel of the first row is stored as it is whatever the row's filter (its byte comes first).
  const px = Array.from(raw.subarray(1, 1 + channels));
  return channels === 3 ? [...px, 255] : px;
}

async function touchAt(page, phase, p) {
  const client = page.qbClient || (page.qbClient = await page.createCDPSession());
  await client.send('Input.dispatchTouchEvent', {
    type: phase,
    touchPoints: phase === 'touchEnd' ? [] : [{ x: p.x, y: p.y, id: 1, radiusX: 4, radiusY: 4, force: 1 }],
  });
}

// The game's question to itself (qb_web_ask): the run's state, its digest, the scene on screen.
const ask = (page, name) => page.evaluate((n) => Module.ccall('qb_web_ask', 'string', ['string'], [n]), name);

// The test's finger for a game that plays by itself with ?hand=page: every touch the game asks for
// (window.qbOnWantTouch) is given by the DevTools protocol's touch input at the page point it names, so
// each press goes through the browser's touch events, SDL and the host like a person's. `gate(want)`,
// when given, may hold a touch back (answering false): the run then waits for it.
async function pageHand(page, gate = null) {
  const hand = { given: 0, held: null, last: null };
  const kinds = { down: 'touchStart', move: 'touchMove', up: 'touchEnd' };
  await page.exposeFunction('qbOnWantTouch', async (want) => {
    hand.last = want;
    if (gate && !(await gate(want))) {
      hand.held = want;
      return;
    }
    await touchAt(page, kinds[want.phase], { x: want.pageX, y: want.pageY });
    hand.given++;
  });
  return hand;
}

async function main() {
  if (!existsSync(join(SITE, 'index.html'))) {
    console.error(`No site in ${SITE}: run bash tools/web/build.sh first`);
    process.exit(2);
  }
  const server = await serve(SITE, 0);
  const base = `http://127.0.0.1:${server.address().port}`;
  const browser = await newBrowser();
  try {
    results.figures.sizes = sizes();
    const t = results.figures.sizes.total;
    target('everything downloaded ≤ 8 MB compressed', t.gzip <= 8e6,
      `${(t.raw / 1e6).toFixed(2)} MB raw, ${(t.gzip / 1e6).toFixed(2)} MB gzip, ${(t.brotli / 1e6).toFixed(2)} MB brotli`);

    if (part('startup')) {
      // --- start-up, each in a fresh context (nothing cached), the bare page and the game alternating ---
      const bare = [], game = [];
      for (let i = 0; i < START_RUNS; i++) {
        for (const [list, url] of [[bare, '/bare.html'], [game, '/index.html']]) {
          const context = await browser.createBrowserContext();
          const page = await phonePage(context);
          list.push(await firstFrame(page, base + url));
          await context.close();
        }
      }
      results.figures.firstFrame = { bare, game, bareMedian: median(bare), gameMedian: median(game) };
      check('the page draws its first frame', game.length === START_RUNS, `median ${median(game).toFixed(0)} ms after navigation`);
      target('first frame ≤ 2 × the bare SDL2 page\'s', median(game) <= 2 * median(bare),
        `game ${median(game).toFixed(0)} ms, bare ${median(bare).toFixed(0)} ms`);

    }
    if (part('start')) {
      // --- the catalogues are checked after the first frame, before any input: a tap given as the first
      // frame is drawn is answered after the check, and a broken catalogue stops the game with its message ---
      const tapAtFirstFrame = async (damage) => {
        const context = await browser.createBrowserContext();
        const page = await phonePage(context);
        await page.evaluateOnNewDocument((dataDir, damage) => {
          let module;
          Object.defineProperty(window, 'Module', { configurable: true, get: () => module, set(m) {
            module = m;
            if (!m) return;
            if (damage) {
              m.onRuntimeInitialized = () => {
                const file = dataDir + '/ItemData.json';
                const items = JSON.parse(m.FS.readFile(file, { encoding: 'utf8' }));
                items.ItemParameterList[0].Price = -1;
                m.FS.writeFile(file, JSON.stringify(items));
              };
            }
            const shown = m.qbOnFirstFrame;
            m.qbOnFirstFrame = () => {
              if (shown) shown();
              // Straight into SDL's queue, in the frame that drew the first screen.
              const button = JSON.parse(m.ccall('qb_web_pressable_nodes', 'string', [], [])).find((n) => n.name === 'Accept');
              if (!button) return;
              const canvas = document.getElementById('canvas');
              const r = canvas.getBoundingClientRect();
              const scale = Math.min(r.width / 720, r.height / 1280);
              const x = r.left + (r.width - 720 * scale) / 2 + button.edgeX * scale;
              const y = r.top + (r.height - 1280 * scale) / 2 + button.edgeY * scale;
              const touch = new Touch({ identifier: 7, target: canvas, clientX: x, clientY: y, pageX: x, pageY: y, screenX: x, screenY: y });
              for (const type of ['touchstart', 'touchend']) {
                const down = type === 'touchstart';
                canvas.dispatchEvent(new TouchEvent(type, { bubbles: true, cancelable: true, touches: down ? [touch] : [],
                  targetTouches: down ? [touch] : [], changedTouches: [touch] }));
              }
              m.qbTappedAtFirstFrame = true;
            };
          } });
        }, join(root, 'data'), damage);
        await firstFrame(page, base + '/index.html');
        return { context, page };
      };

      const privacyAccepted = (page) =>
        page.evaluate(() => (Module.qbReadText('/persist/quendrabask/prefs.json') || '').includes('"PRIVACY_OK_VER1": 1'));
      const good = await tapAtFirstFrame(false);
      const accepted = await good.page.waitForFunction(() => Module.ccall('qb_web_ask', 'string', ['string'], ['scene']) === 'title',
        { timeout: 20000, polling: 100 }).then(() => true, () => false);
      const tapped = await good.page.evaluate(() => Module.qbTappedAtFirstFrame === true);
      const stored = await privacyAccepted(good.page);
      check('a tap given as the first frame is drawn is answered once the catalogues are checked', tapped && accepted && stored,
        `tapped ${tapped}, the privacy notice accepted and the title shown ${accepted}, the acceptance stored ${stored}`);
      await good.context.close();

      const broken = await tapAtFirstFrame(true);
      await broken.page.waitForFunction(() => Module.qbExitCode !== undefined, { timeout: 20000, polling: 50 }).catch(() => {});
      const after = await broken.page.evaluate(() => ({
        exit: Module.qbExitCode,
        status: document.getElementById('status').textContent,
        shown: getComputedStyle(document.getElementById('status')).display !== 'none',
        scene: Module.ccall('qb_web_ask', 'string', ['string'], ['scene']),
        tapped: Module.qbTappedAtFirstFrame === true,
      }));
      after.accepted = await privacyAccepted(broken.page);
      check('a broken catalogue stops the game after the first frame, its message shown, no tap answered',
        after.exit === 1 && after.shown && after.status.includes('cannot start') &&
        after.status.includes('ItemData.json: ItemParameterList[0] (Potion).Price: -1') && after.scene === 'startup' && after.tapped && !after.accepted,
        JSON.stringify(after));
      await broken.context.close();
    }
    if (part('page')) {
      // --- one page for the rest: the saves live in this context's IndexedDB ---
      const context = await browser.createBrowserContext();
      const page = await phonePage(context);
      await firstFrame(page, base + '/index.html');
      const layout = await page.evaluate(() => {
        const c = document.getElementById('canvas');
        return { cssW: c.clientWidth, cssH: c.clientHeight, w: c.width, h: c.height,
                 scrollW: document.documentElement.scrollWidth, scrollH: document.documentElement.scrollHeight,
                 innerW: innerWidth, innerH: innerHeight };
      });
      check('the canvas fills the phone\'s screen at its pixel density, without page scroll',
        layout.cssW === PHONE.width && layout.cssH === PHONE.height && layout.w === PHONE.width * 3 &&
        layout.h === PHONE.height * 3 && layout.scrollW <= layout.innerW && layout.scrollH <= layout.innerH,
        JSON.stringify(layout));
      results.figures.layout = layout;

      // --- idle: nothing drawn while nothing moves ---
      await new Promise((r) => setTimeout(r, 1500));
      const f0 = await page.evaluate(() => Module.qbFrames);
      await new Promise((r) => setTimeout(r, 1000));
      const f1 = await page.evaluate(() => Module.qbFrames);
      check('nothing is drawn while nothing moves', f1 === f0, `${f1 - f0} frames in 1 s of stillness`);

      // --- a tap on a button answers on the next frame ---
      // A button of the scene on screen, pressed just inside its left edge (away from its label).
      const pickButton = async () => {
        const pressable = await page.evaluate(() => JSON.parse(Module.ccall('qb_web_pressable_nodes', 'string', [], [])));
        const found = pressable.find((n) => /Animate/.test(n.name)) || pressable[0];
        if (!found) throw new Error('the scene on screen has no button to tap');
        return found;
      };
      // A change a person sees, not a shade of an animation's drift.
      const answered = (a, b) => a.reduce((sum, v, i) => sum + Math.abs(v - b[i]), 0) > 24;
      let button = await pickButton();
      let p = await designToPage(page, button.edgeX, button.edgeY);
      const soundBefore = await page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'));
      // A touch, then (once the scene is still again) the mouse: one pointer stream.
      for (const via of ['touch', 'mouse']) {
        await new Promise((r) => setTimeout(r, 1200));
        button = await pickButton();
        p = await designToPage(page, button.edgeX, button.edgeY);
        await page.evaluate(`(function () {
          const read = ${READ_PIXEL};
          window.qbTap = { frames: [], atPress: null };
          document.addEventListener('${via === 'touch' ? 'touchstart' : 'mousedown'}', () => { window.qbTap.atPress = Module.qbFrames; }, { capture: true, once: true });
          Module.qbAfterFrame = (n) => {
            if (window.qbTap.frames.length < 8) window.qbTap.frames.push({ n, rgba: read(${p.x}, ${p.y}) });
          };
        })()`);
        const before = await shownPixel(page, p);
        if (via === 'touch') await touchAt(page, 'touchStart', p);
        else { await page.mouse.move(p.x, p.y); await page.mouse.down(); }
        await page.waitForFunction(() => window.qbTap.atPress !== null && window.qbTap.frames.some((f) => f.n > window.qbTap.atPress), { timeout: 5000, polling: 5 });
        const tap = await page.evaluate(() => window.qbTap);
        if (via === 'touch') await touchAt(page, 'touchEnd', p);
        else await page.mouse.up();
        const next = tap.frames.find((f) => f.n === tap.atPress + 1);
        check(`a ${via === 'touch' ? 'tap' : 'mouse press'} on a button answers on the next frame`,
          !!next && answered(next.rgba, before),
          `${button.name}: before ${before.join(',')}, next frame (#${next && next.n}) ${next && next.rgba.join(',')}`);
        await page.evaluate(() => { Module.qbAfterFrame = null; });
        if (via === 'touch') {
          await new Promise((r) => setTimeout(r, 200));
          const soundAfter = await page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'));
          // Headless Chromium lets a page's sound start without a touch, so only the after is checked.
          check('sound runs after the first touch', soundAfter === 'running', `before the touch ${soundBefore}, after it ${soundAfter}`);
        }
      }

      // --- frame time while something animates ---
      await new Promise((r) => setTimeout(r, 1000));
      await page.evaluate(() => { Module.qbFrameTimes = []; });
      for (let i = 0; i < 6; i++) {
        await touchAt(page, 'touchStart', p);
        await touchAt(page, 'touchEnd', p);
        await new Promise((r) => setTimeout(r, 650));
      }
      const times = await page.evaluate(() => Module.qbFrameTimes.slice());
      if (times.length > 10) {
        results.figures.frameMs = { frames: times.length, median: median(times), p99: percentile(times, 99), max: Math.max(...times) };
        target('p99 frame ≤ 8 ms while the scene animates', percentile(times, 99) <= 8,
          `${times.length} frames, median ${median(times).toFixed(2)} ms, p99 ${percentile(times, 99).toFixed(2)} ms`);
      } else {
        check('frames are drawn while the scene animates', false, `${times.length} frames`);
      }

      // --- the saves survive a reload ---
      const marker = `saved ${Date.now()}`;
      // Written by the game's own file system (a temporary file, then a rename over the old one), twice.
      const wrote = await page.evaluate((text) =>
        Module.ccall('qb_web_write_data_file', 'number', ['string', 'string'], ['web-test.txt', 'first']) +
        Module.ccall('qb_web_write_data_file', 'number', ['string', 'string'], ['web-test.txt', text]), marker);
      if (wrote !== 2) throw new Error('the game could not write into its data folder');
      await page.waitForFunction(() => Module.qbSavesIdle() && Module.qbSaves.syncs > 0, { timeout: 5000, polling: 20 });
      await page.reload({ waitUntil: 'load' });
      await page.waitForFunction(() => window.Module && window.Module.qbFirstFrame, { timeout: 60000, polling: 20 });
      const back = await page.evaluate(() => ({
        text: Module.qbReadText('/persist/Quendrabask/web-test.txt'),
        temp: Module.qbReadText('/persist/Quendrabask/web-test.txt.tmp'),
      }));
      check('a file the game wrote into its data folder is there after a reload, whole and alone', back.text === marker && back.temp === null,
        JSON.stringify(back));

      // --- a sync cut short stores nothing: both files keep what the last whole sync stored ---
      const write = (file, text) => page.evaluate((f, t) => Module.ccall('qb_web_write_data_file', 'number', ['string', 'string'], [f, t]), file, text);
      await write('torn-a.txt', 'A1');
      await write('torn-b.txt', 'B1');
      await page.waitForFunction(() => Module.qbSavesIdle(), { timeout: 5000, polling: 20 });
      const errorsBefore = await page.evaluate(() => Module.qbSaves.errors);
      await page.evaluate(() => {
        // IndexedDB refuses the second file of the next sync (a full disk, a closed page).
        const put = IDBObjectStore.prototype.put;
        IDBObjectStore.prototype.put = function (value, key) {
          if (String(key).endsWith('torn-b.txt')) {
            IDBObjectStore.prototype.put = put;
            throw new DOMException('refused by the test', 'QuotaExceededError');
          }
          return put.call(this, value, key);
        };
      });
      await page.evaluate(() => {
        Module.ccall('qb_web_write_data_file', 'number', ['string', 'string'], ['torn-a.txt', 'A2']);
        Module.ccall('qb_web_write_data_file', 'number', ['string', 'string'], ['torn-b.txt', 'B2']);
      });
      await page.waitForFunction((n) => Module.qbSaves.errors > n && !Module.qbSaves.syncing, { timeout: 5000, polling: 20 }, errorsBefore);
      await page.reload({ waitUntil: 'load' });
      await page.waitForFunction(() => window.Module && window.Module.qbFirstFrame, { timeout: 60000, polling: 20 });
      const torn = await page.evaluate(() => [Module.qbReadText('/persist/Quendrabask/torn-a.txt'), Module.qbReadText('/persist/Quendrabask/torn-b.txt')]);
      check('a sync that fails halfway stores nothing: the files stay as the last whole sync left them',
        torn[0] === 'A1' && torn[1] === 'B1', JSON.stringify(torn));
      await context.close();
    }

    // --- a run played in part, the page reloaded, the run loaded from the title ---
    if (part('reload')) await reloadResumes(browser, base);

    // --- an autoplayed run (when the game has autoplay) ---
    if (part('autoplay')) await autoplay(browser, base);
  } finally {
    await browser.close();
    server.close();
  }
  const json = option('--json', null);
  if (json) writeFileSync(json, JSON.stringify(results, null, 2));
  console.log(failures ? `${failures} check(s) failed` : 'every check passed');
  process.exit(failures ? 1 : 0);
}

// The game chooses its presses and the test gives each one as a touch (?hand=page).
const AUTOPLAY = '/index.html?seed=7&autoplay=greedy&new=warrior,normal&timeScale=8&hand=page';

// The game plays itself from its start (privacy notice, title, settings) with its saves in IndexedDB,
// pressing through the page's touches, until a few rooms are behind it and it stands before the doors
// (the automatic save is written between rooms); the test then holds the next touch back, reloads the
// page, and presses the title's Load with a touch.
const SAVE_DIR = '/persist/quendrabask';
const PART_OF_A_RUN = `/index.html?seed=11&autoplay=greedy&hand=page&saveDir=${SAVE_DIR}`;
const MAIN_SCENE = 'main scene';
// How long the game plays itself at its own pace while its frame times are taken.
const PACED_SECONDS = 40;

async function reloadResumes(browser, base) {
  const name = 'a reload keeps the automatic save and the title loads it';
  const context = await browser.createBrowserContext();
  const page = await phonePage(context);
  let stopped = null;
  const stop = new Promise((resolve) => { stopped = resolve; });
  let downs = 0;
  await pageHand(page, async (want) => {
    if (want.phase !== 'down') return true;
    const state = JSON.parse((await ask(page, 'state')) || 'null');
    if (state && state.scene === MAIN_SCENE && state.phase === 'move' && state.dungeon && state.dungeon.position >= 3 && downs >= 8) {
      stopped(state);
      return false;
    }
    downs++;
    return true;
  });
  await page.goto(base + PART_OF_A_RUN, { waitUntil: 'load' });
  const before = await Promise.race([stop, new Promise((r) => setTimeout(() => r(null), 5 * 60 * 1000))]);
  if (!before) {
    check(name, false, `the run never stood before the doors of its third room (${downs} presses; ${page.qbLog.slice(-2).join(' | ')})`);
    await context.close();
    return;
  }
  await page.waitForFunction(() => Module.qbSavesIdle() && Module.qbSaves.syncs > 0, { timeout: 10000, polling: 20 });
  // The page again, as a player opens it: no autoplay, the saves from IndexedDB.
  await page.goto(base + '/index.html', { waitUntil: 'load' });
  await page.waitForFunction(() => window.Module && window.Module.qbFirstFrame, { timeout: 60000, polling: 20 });
  const pressable = async () => JSON.parse(await page.evaluate(() => Module.ccall('qb_web_pressable_nodes', 'string', [], [])));
  let load = null;
  for (let i = 0; i < 100 && !load; i++) {
    if ((await ask(page, 'scene')) === 'title') load = (await pressable()).find((n) => n.name === 'Load');
    if (!load) await new Promise((r) => setTimeout(r, 50));
  }
  const titleShown = await ask(page, 'scene');
  if (!load) {
    check(name, false, `the title offers no Load (scene ${titleShown}, pressable: ${(await pressable()).map((n) => n.name).join(' ')})`);
    await context.close();
    return;
  }
  // Once the title has come to rest (its buttons slide in), a touch on Load.
  await new Promise((r) => setTimeout(r, 1500));
  load = (await pressable()).find((n) => n.name === 'Load');
  const at = await designToPage(page, load.x, load.y);
  await touchAt(page, 'touchStart', at);
  await new Promise((r) => setTimeout(r, 100));
  await touchAt(page, 'touchEnd', at);
  let after = null;
  for (let i = 0; i < 200; i++) {
    const state = JSON.parse((await ask(page, 'state')) || 'null');
    if (state && state.scene === MAIN_SCENE && state.phase) { after = state; break; }
    await new Promise((r) => setTimeout(r, 50));
  }
  const same = (k) => after && JSON.stringify(before[k]) === JSON.stringify(after[k]);
  const differs = after ? ['player', 'dungeon', 'phase'].filter((k) => !same(k)) : ['everything'];
  check(name, differs.length === 0,
    after ? `stopped at level ${before.dungeon.level} room ${before.dungeon.position} after ${downs} presses; loaded level ${after.dungeon.level} room ${after.dungeon.position}, phase ${after.phase}, HP ${after.player.hp}` +
      (differs.length ? `; differs: ${differs.join(', ')}` : '; the player and the dungeon as they were')
      : `the main scene never came (scene ${await ask(page, 'scene')})`);
  await context.close();
}

async function autoplay(browser, base) {
  const context = await browser.createBrowserContext();
  const page = await phonePage(context);
  const hand = await pageHand(page);
  await page.goto(base + AUTOPLAY, { waitUntil: 'load' });
  const name = 'a run played by autoplay through touch events ends and its record passes quendrabask-cli replay';
  const started = await page.waitForFunction(() => window.Module && (window.Module.qbFirstFrame || window.qbExited), { timeout: 60000, polling: 50 })
    .then(() => true, () => false);
  if (!started || page.qbLog.some((l) => /were not expected|--autoplay: /.test(l))) {
    skip(name, 'the game program has no --autoplay yet' + (page.qbLog.length ? ` (${page.qbLog.slice(-2).join(' | ')})` : ''));
    await context.close();
    return;
  }
  const ended = await page.waitForFunction(() => window.qbExited, { timeout: 20 * 60 * 1000, polling: 500 }).then(() => true, () => false);
  const end = await page.evaluate(() => ({
    code: Module.qbExitCode, record: window.qbRecord || null, frames: Module.qbFrames,
    wanted: Module.qbWantedTouches || 0, seen: Module.qbTouchesSeen,
  }));
  const said = page.qbLog.filter((l) => /autoplay:|digest/.test(l)).join(' | ');
  check('an autoplayed run ends in the page', ended && end.code === 0, `${said || page.qbLog.slice(-3).join(' | ')}; ${end.frames} frames`);
  const actions = Number((said.match(/autoplay: (\d+) actions/) || [])[1] || 0);
  check('every press of the autoplayed run came as a touch event of the page', actions > 0 &&
    end.wanted === hand.given && end.seen.down + end.seen.up === end.wanted && end.seen.down >= actions,
    `${actions} actions, ${end.wanted} touches asked, ${hand.given} given, seen ${JSON.stringify(end.seen)}`);
  if (!end.record) {
    check(name, false, 'no record was offered');
  } else {
    const dir = mkdtempSync(join(tmpdir(), 'qb-web-record-'));
    const file = join(dir, 'record.jsonl');
    writeFileSync(file, end.record);
    if (!existsSync(CLI)) {
      check(name, false, `no ${CLI} to replay with (build it, or give --cli)`);
    } else {
      const r = spawnSync(CLI, ['replay', file], { encoding: 'utf8', timeout: 300000 });
      check(name, r.status === 0, `${end.record.split('\n').filter(Boolean).length} lines; replay: ${(r.stdout + r.stderr).trim().split('\n').slice(-2).join(' | ')}`);
    }
    rmSync(dir, { recursive: true, force: true });
  }
  const times = await page.evaluate(() => (Module.qbFrameTimes || []).slice());
  await context.close();

  // Frame time while the game plays at its own pace (walking and battles animating).
  const paced = await browser.createBrowserContext();
  // The presses straight to the game here: the frames a touch of the page is on its way are not drawn.
  const p2 = await phonePage(paced);
  await p2.goto(base + AUTOPLAY.replace('timeScale=8', 'timeScale=1').replace('&hand=page', ''), { waitUntil: 'load' });
  await p2.waitForFunction(() => window.Module && window.Module.qbFirstFrame, { timeout: 60000, polling: 50 });
  // Each frame's time beside whether the rules were in a battle when it was drawn.
  await p2.evaluate(() => {
    window.qbPlayed = [];
    Module.qbAfterFrame = () => {
      const times = Module.qbFrameTimes;
      window.qbPlayed.push({ ms: times[times.length - 1], battle: Module.ccall('qb_web_ask', 'string', ['string'], ['battle']) === '1' });
    };
  });
  await new Promise((r) => setTimeout(r, PACED_SECONDS * 1000));
  const played = await p2.evaluate(() => window.qbPlayed.slice());
  await paced.close();
  const live = played.map((f) => f.ms);
  const battle = played.filter((f) => f.battle).map((f) => f.ms);
  if (live.length > 10) {
    results.figures.playFrameMs = { frames: live.length, median: median(live), p99: percentile(live, 99), max: Math.max(...live) };
    target('p99 frame ≤ 8 ms while the game plays itself at its own pace', percentile(live, 99) <= 8,
      `${live.length} frames in ${PACED_SECONDS} s, median ${median(live).toFixed(2)} ms, p99 ${percentile(live, 99).toFixed(2)} ms, max ${Math.max(...live).toFixed(1)} ms`);
  }
  if (battle.length > 10) {
    results.figures.battleFrameMs = { frames: battle.length, median: median(battle), p99: percentile(battle, 99), max: Math.max(...battle) };
    target('p99 frame ≤ 8 ms while a battle animates', percentile(battle, 99) <= 8,
      `${battle.length} frames, median ${median(battle).toFixed(2)} ms, p99 ${percentile(battle, 99).toFixed(2)} ms, max ${Math.max(...battle).toFixed(1)} ms`);
  } else {
    check('frames are drawn while a battle animates', false, `${battle.length} frames in a battle in ${PACED_SECONDS} s of play`);
  }
  if (times.length > 10) results.figures.autoplayFrameMs = { frames: times.length, median: median(times), p99: percentile(times, 99) };
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
