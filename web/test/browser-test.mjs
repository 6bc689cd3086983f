// Plays the web build (build/web/) in Debian's headless chromium as a landscape phone with touch:
// taps through the hub into the level, steers with the stick, fires while steering, gathers a coin,
// pauses when the page is hidden, reloads and checks the money survived, types a gift code through
// the page's text element as a phone's keyboard does, starts upright, starts again with the network
// cut, and checks that the console shows no error. On the way it measures the buttons' boxes at
// 640x360 and 780x360 and backs up and restores the hub. It also times the first frame of a first visit
// over a throttled phone network, then plays in Firefox and WebKit (other-engines.mjs).
// Screenshots and figures land in build/web-test/. Usage:
//   node browser-test.mjs [--native EXE] [--docs DIR]
// --native runs that desktop build on the same level for a frame-time figure beside the browser's;
// --docs also copies the README's pictures there (the level, the hub at 640x360 and upright).
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';
import { firefox, webkit } from './other-engines.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const repo = path.resolve(here, '../..');
const site = path.join(repo, 'build/web');
const out = path.join(repo, 'build/web-test');
const args = process.argv.slice(2);
const option = (name) => (args.includes(name) ? args[args.indexOf(name) + 1] : undefined);
// A phone of 2340x1080 pixels at a pixel ratio of 3: the page is 780x360 CSS pixels.
const phone = { width: 780, height: 360, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true };

const checks = [];
// Errors the pages printed (console errors, uncaught exceptions, failed requests).
const errors = [];
function watch(page, log) {
  page.on('console', (m) => {
    if (log) log.write(`${m.type()}: ${m.text()}\n`);
    if (m.type() === 'error') errors.push(m.text());
  });
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('requestfailed', (r) => errors.push(`request failed: ${r.url()}`));
}
function check(name, ok, detail = '') {
  checks.push({ name, ok });
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}${detail ? ` (${detail})` : ''}`);
}

const types = {
  '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.css': 'text/css',
  '.png': 'image/png', '.webmanifest': 'application/manifest+json', '.data': 'application/octet-stream',
  '.txt': 'text/plain; charset=utf-8',
};

// A static server on the loopback address, as any static server would serve build/web/.
function serve(port = 0) {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://127.0.0.1').pathname);
    const file = path.join(site, name === '/' ? 'index.html' : name);
    if (!file.startsWith(site + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404).end();
      return;
    }
    const headers = { 'Content-Type': types[path.extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-cache' };
    // Compressed on the way, as a web server set up for WebAssembly sends it.
    if (/\bgzip\b/.test(req.headers['accept-encoding'] || '')) {
      res.writeHead(200, { ...headers, 'Content-Encoding': 'gzip' });
      fs.createReadStream(file).pipe(zlib.createGzip()).pipe(res);
      return;
    }
    res.writeHead(200, headers);
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(port, '127.0.0.1', () => resolve(server)));
}

// The download as it lies in build/web/, and as gzip and brotli send it.
function downloadSizes() {
  let raw = 0;
  let compressed = 0;
  let brotli = 0;
  let wasm = 0;
  for (const f of fs.readdirSync(site)) {
    const data = fs.readFileSync(path.join(site, f));
    const gz = zlib.gzipSync(data, { level: 9 }).length;
    raw += data.length;
    compressed += gz;
    brotli += zlib.brotliCompressSync(data, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
    if (f.endsWith('.wasm')) wasm = gz;
  }
  return { raw, compressed, brotli, wasm, wasmRaw: fs.statSync(path.join(site, 'arcwood.wasm')).size };
}

function launch() {
  const userDataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'arcwood-chromium-'));
  const flags = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--autoplay-policy=no-user-gesture-required'];
  // Chromium refuses to run as root with its sandbox.
  if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir,
    args: flags,
    defaultViewport: phone,
    protocolTimeout: 60000,
  }).then((browser) => ({ browser, userDataDir }));
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function until(what, test, timeoutMs = 20000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const v = await test();
    if (v) return v;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await sleep(100);
  }
}

// Several fingers at once over the DevTools protocol, as a phone's touch screen sends them: each
// event names the finger that changed, by its id; the others stay down.
class Fingers {
  constructor(cdp) { this.cdp = cdp; }
  send(type, id, x, y) {
    return this.cdp.send('Input.dispatchTouchEvent', {
      type, touchPoints: [{ x: Math.round(x), y: Math.round(y), id, radiusX: 8, radiusY: 8, force: 1 }],
    });
  }
  start(id, x, y) { this.at = { ...this.at, [id]: [x, y] }; return this.send('touchStart', id, x, y); }
  move(id, x, y) { this.at[id] = [x, y]; return this.send('touchMove', id, x, y); }
  end(id) { return this.send('touchEnd', id, ...this.at[id]); }
}

const state = (page) => page.evaluate(() => window.arcwood && window.Module.calledRun ? window.arcwood.state() : null);
const probe = (page, p) => page.evaluate((q) => window.arcwood.probe(q), p);
const field = (object, type, name) => object && object.components.find((c) => c.type === type)?.fields[name];

async function button(page, pathEnd) {
  return until(`the button ${pathEnd}`, async () => {
    const s = await state(page);
    return s && s.buttons.find((b) => b.path.endsWith(pathEnd));
  });
}

async function tap(page, fingers, pathEnd, id = 9) {
  const b = await button(page, pathEnd);
  await fingers.start(id, b.x, b.y);
  await sleep(80);
  await fingers.end(id);
  await sleep(150);
}

async function shoot(page, name) {
  fs.mkdirSync(out, { recursive: true });
  const file = path.join(out, name);
  await page.screenshot({ path: file });
  return file;
}

async function playLevel(page, fingers, shots) {
  await tap(page, fingers, '/Canvas/Arena');
  await until('the level', async () => (await state(page))?.scene === 1);
  // The first visit shows the training card first: its pictures are tapped through to the start card.
  await until('the start card', async () => {
    const s = await state(page);
    const start = s && s.buttons.find((b) => b.path.endsWith('/StartCard/Start'));
    const card = s && s.buttons.find((b) => b.path.includes('Training'));
    if (start) return true;
    if (card) await tap(page, fingers, card.path);
    return false;
  }, 30000);
  await tap(page, fingers, '/StartCard/Start');
  await sleep(300);
  const hero0 = (await probe(page, '/Hero')).position;
  const money0 = field(await probe(page, '/Stats'), 'heroStats', 'money');
  const fire = await button(page, '/Canvas/PrimaryWeapon');
  const clicks0 = field(await probe(page, '/Canvas/PrimaryWeapon'), 'Button', 'clicks');

  // Steer up (towards the coins) with one finger on the left third, fire with another meanwhile.
  const stick = { x: phone.width * 0.15, y: phone.height * 0.7 };
  await fingers.start(1, stick.x, stick.y);
  for (let i = 1; i <= 5; ++i) await fingers.move(1, stick.x, stick.y - 12 * i);
  let money = money0;
  let shotTaken = false;
  let bulletSeen = false;
  for (let t = 0; t < 60 && (money <= money0 || !bulletSeen); ++t) {
    await fingers.start(2, fire.x, fire.y);
    await sleep(60);
    await fingers.end(2);
    await sleep(90);
    bulletSeen = bulletSeen || (await probe(page, '/Bullet0')) !== null;
    await sleep(100);
    if (!shotTaken) {
      shots.push(await shoot(page, 'phone-level.png'));
      shotTaken = true;
    }
    money = field(await probe(page, '/Stats'), 'heroStats', 'money');
  }
  const hero1 = (await probe(page, '/Hero')).position;
  await fingers.end(1);
  // Paused, the coins still flying to the hero stay where they are while the money is read.
  await tap(page, fingers, '/Canvas/PauseButton');
  await button(page, '/Resume');
  money = field(await probe(page, '/Stats'), 'heroStats', 'money');
  const moved = Math.hypot(hero1[0] - hero0[0], hero1[1] - hero0[1]);
  check('the stick moves the hero', moved > 1, `moved ${moved.toFixed(2)} units, from y ${hero0[1].toFixed(2)} to ${hero1[1].toFixed(2)}`);
  const clicks1 = field(await probe(page, '/Canvas/PrimaryWeapon'), 'Button', 'clicks');
  check('the fire button fires while the stick is held', clicks1 > clicks0 && bulletSeen, `${clicks1 - clicks0} shots`);
  check('a coin is gathered', money > money0, `money ${money0} -> ${money}`);
  if (!shotTaken) shots.push(await shoot(page, 'phone-level.png'));
  const s = await state(page);
  return { money, medianFrameMs: s.medianFrameMs };
}

// Every button a finger could press, as the game reports its box in CSS pixels, at 640x360 and
// 780x360: at least 44 pixels each way (the fire and jump buttons 60) and none overlapping another.
const thumbPhones = [{ width: 640, height: 360 }, { width: 780, height: 360 }];
const playButtons = ['/Canvas/PrimaryWeapon', '/Canvas/SecondaryWeapon', '/Canvas/FireButton', '/Canvas/JumpButton'];
async function measureThumbSizes(page, where) {
  for (const size of thumbPhones) {
    await page.setViewport({ ...phone, ...size });
    await until(`${where} drawn at ${size.width}x${size.height}`, async () => {
      const c = await page.evaluate(() => document.getElementById('canvas').clientWidth);
      return c === size.width;
    });
    await sleep(300);
    const buttons = (await state(page)).buttons;
    const faults = [];
    for (const [i, b] of buttons.entries()) {
      const least = playButtons.includes(b.path) ? 60 : 44;
      if (b.w < least - 0.01 || b.h < least - 0.01) faults.push(`${b.path} ${b.w.toFixed(1)}x${b.h.toFixed(1)}`);
      for (const o of buttons.slice(i + 1)) {
        const across = Math.min(b.x + b.w / 2, o.x + o.w / 2) - Math.max(b.x - b.w / 2, o.x - o.w / 2);
        const down = Math.min(b.y + b.h / 2, o.y + o.h / 2) - Math.max(b.y - b.h / 2, o.y - o.h / 2);
        if (across > 0.01 && down > 0.01) faults.push(`${b.path} overlaps ${o.path}`);
      }
    }
    check(`${where}: ${buttons.length} buttons a thumb's size at ${size.width}x${size.height}`,
      buttons.length > 0 && faults.length === 0, faults.slice(0, 4).join(', '));
  }
  await page.setViewport(phone);
  await sleep(300);
}

// Back up hands the page a file to download; a file given back to the game as the file picker does
// that is not a backup is refused with a note, and the backup chosen in the picker restores the hub.
async function backupAndRestore(page, fingers) {
  await page.evaluate(() => {
    const download = window.Module.arcwoodDownload;
    window.Module.arcwoodDownload = (name, bytes) => {
      window.arcwoodLastDownload = { name, bytes: Array.from(bytes) };
      return download(name, bytes);
    };
  });
  const note = async () => field(await probe(page, '/Canvas/Extras/Backup/Note'), 'TextLabel', 'text');
  await tap(page, fingers, '/Canvas/Extras/BackUp');
  const download = await page.evaluate(() => window.arcwoodLastDownload);
  let backup = null;
  try { backup = JSON.parse(Buffer.from(download.bytes).toString()); } catch { /* checked below */ }
  check('Back up downloads the backup', download?.name === 'arcwood-backup.json' && backup?.arcwood === 'backup' &&
    typeof backup?.save === 'string', download ? download.name : 'no download');
  const money = field(await probe(page, '/Stats'), 'heroStats', 'money');
  await page.evaluate(() => window.Module.arcwoodGiveFile(new TextEncoder().encode('{"arcwood": "backup", "version": 7}')));
  const refused = await until('the refusal', async () => /^Not restored/.test(await note()) && await note(), 10000);
  check('a bad backup is refused with a note', /Nothing was changed/.test(refused), refused);
  // Restore opens the page's file picker; the backup chosen there is read and restored.
  const chosen = path.join(out, 'arcwood-backup.json');
  fs.writeFileSync(chosen, Buffer.from(download.bytes));
  const [picker] = await Promise.all([page.waitForFileChooser({ timeout: 10000 }), tap(page, fingers, '/Canvas/Extras/Restore')]);
  await picker.accept([chosen]);
  const restored = await until('the restore', async () => (await note()) === 'Restored from the backup.', 10000);
  const after = field(await probe(page, '/Stats'), 'heroStats', 'money');
  check('the backup restores the hub', restored && after === money, `money ${money} -> ${after}`);
}

// The page goes to the background and comes back, as when a phone call comes in: another tab in
// front hides it.
async function hideAndShow(browser, page) {
  const other = await browser.newPage();
  await other.bringToFront();
  await until('the page hidden', () => page.evaluate(() => document.visibilityState === 'hidden'), 5000);
  await sleep(300);
  await page.bringToFront();
  await other.close();
  await until('the page shown', () => page.evaluate(() => document.visibilityState === 'visible'), 5000);
  await sleep(300);
}

async function pauseOnHiding(browser, page, fingers) {
  await tap(page, fingers, '/PauseMenu/Resume');
  await until('the level running', async () => !(await state(page)).buttons.some((b) => b.path.endsWith('/Resume')), 5000);
  await hideAndShow(browser, page);
  const resume = await until('the pause menu', async () => (await state(page)).buttons.find((b) => b.path.endsWith('/PauseMenu/Resume')), 5000)
    .catch(() => null);
  check('hiding the page opens the pause menu', resume !== null);
}

const focusedEntry = (page) => page.evaluate(() => document.activeElement && document.activeElement.id === 'entry');
const codeText = async (page, p) => field(await probe(page, p), 'InputField', 'text');

// A phone's keyboard: the tap on the field focuses the page's text element; text is inserted as a
// keyboard's suggestions and pastes are (Input.insertText), deleted with its backspace.
async function typeGiftCode(page, fingers, cdp) {
  await tap(page, fingers, '/Canvas/Extras/GiftCode');
  const box = await until('the gift-code field', async () => (await state(page)).fields.find((f) => f.path.endsWith('/Code')), 5000);
  await fingers.start(9, box.x, box.y);
  await sleep(80);
  await fingers.end(9);
  await sleep(150);
  check('a tap on the field focuses the page\'s text element', await focusedEntry(page));
  await cdp.send('Input.insertText', { text: 'X'.repeat(30) });
  await sleep(200);
  const full = await codeText(page, box.path);
  const limit = field(await probe(page, box.path), 'InputField', 'characterLimit');
  check('pasted text reaches the field within its limit', full === 'X'.repeat(limit), `${full.length} of ${limit} characters`);
  for (let i = 0; i < limit; ++i) await page.keyboard.press('Backspace');
  await sleep(200);
  const emptied = await codeText(page, box.path);
  await cdp.send('Input.insertText', { text: 'FORESTFRIEN' });
  await page.keyboard.type('D');
  await sleep(200);
  const typed = await codeText(page, box.path);
  check('deleted and typed text reaches the field', emptied === '' && typed === 'FORESTFRIEND', `"${emptied}", then "${typed}"`);
  const before = await probe(page, '/Stats');
  await page.keyboard.press('Enter');
  await sleep(300);
  const after = await probe(page, '/Stats');
  const granted = ['money', 'jems'].some((f) => field(after, 'heroStats', f) !== field(before, 'heroStats', f));
  check('Enter redeems the code and closes the keyboard', granted && !(await focusedEntry(page)),
    `money ${field(before, 'heroStats', 'money')} -> ${field(after, 'heroStats', 'money')}`);
  // Focused again, the field hidden by its button closes the keyboard.
  await fingers.start(9, box.x, box.y);
  await sleep(80);
  await fingers.end(9);
  await sleep(150);
  const refocused = await focusedEntry(page);
  await tap(page, fingers, '/Canvas/Extras/GiftCode');
  check('hiding the field closes the keyboard', refocused && !(await focusedEntry(page)));
}

// A phone held upright, at 360x780 CSS pixels.
async function uprightStart(browser, url, shots) {
  const page = await browser.newPage();
  watch(page);
  await page.setViewport({ width: 360, height: 780, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: false });
  await page.goto(url, { waitUntil: 'load' });
  await until('the first upright frame', async () => (await state(page))?.framesDrawn > 0, 60000);
  const fingers = new Fingers(await page.createCDPSession());
  const notice = await page.evaluate(() => getComputedStyle(document.getElementById('turn')).display !== 'none');
  const box = await page.evaluate(() => document.getElementById('turn').getBoundingClientRect().toJSON());
  await fingers.start(3, box.x + box.width / 2, box.y + box.height / 2);
  await fingers.end(3);
  await sleep(200);
  const gone = await page.evaluate(() => getComputedStyle(document.getElementById('turn')).display === 'none');
  check('upright, the turn notice is a suggestion one tap dismisses', notice && gone);
  await tap(page, fingers, '/Canvas/StartCard');
  const arena = await button(page, '/Canvas/Arena');
  const inside = (b) => b.x - b.w / 2 >= 0 && b.x + b.w / 2 <= 360 && b.y - b.h / 2 >= 0 && b.y + b.h / 2 <= 780;
  await sleep(300);
  shots.push(await shoot(page, 'phone-upright.png'));
  check('upright, the hub is played in its upright layout', inside(arena), `the arena button at ${arena.x.toFixed(0)},${arena.y.toFixed(0)}`);
  await page.setViewport({ width: 640, height: 360, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true });
  await sleep(500);
  shots.push(await shoot(page, 'phone-640.png'));
  await page.close();
}

// A first visit (nothing kept yet) over a phone network of 9 Mbit/s with 170 ms of latency.
async function throttledFirstFrame(url) {
  const { browser, userDataDir } = await launch();
  try {
    const page = await browser.newPage();
    const cdp = await page.createCDPSession();
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', {
      offline: false, latency: 170, downloadThroughput: 9e6 / 8, uploadThroughput: 9e6 / 8,
    });
    await page.goto(url, { waitUntil: 'load', timeout: 120000 });
    const s = await until('the throttled first frame', async () => {
      const v = await state(page);
      return v && v.framesDrawn > 0 && v;
    }, 120000);
    return s.firstFrameMs;
  } finally {
    await browser.close();
    fs.rmSync(userDataDir, { recursive: true, force: true });
  }
}

function nativeFrameMs(exe) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'arcwood-native-'));
  const run = spawnSync(exe, ['--screenshot', path.join(dir, 'level.png'), '--scene', '1', '--frames', '240',
    '--script', path.join(repo, 'content/scripts/level-screenshot.json'), '--size', `${phone.width * 3}x${phone.height * 3}`,
    '--data-dir', dir], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'], env: { ...process.env, SDL_AUDIODRIVER: 'dummy' } });
  fs.rmSync(dir, { recursive: true, force: true });
  return `${run.stdout}${run.stderr}`;
}

async function main() {
  const sizes = downloadSizes();
  const server = await serve();
  const url = `http://127.0.0.1:${server.address().port}/index.html`;
  const { browser, userDataDir } = await launch();
  const shots = [];
  let figures = {};
  try {
    const page = await browser.newPage();
    fs.mkdirSync(out, { recursive: true });
    const log = fs.createWriteStream(path.join(out, 'console.log'));
    watch(page, log);
    await page.goto(url, { waitUntil: 'load' });
    const first = await until('the first frame', async () => {
      const s = await state(page);
      return s && s.framesDrawn > 0 && s;
    }, 60000);
    const cdp = await page.createCDPSession();
    const fingers = new Fingers(cdp);
    const view = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      return { css: [c.clientWidth, c.clientHeight], pixels: [c.width, c.height] };
    });
    check('the canvas fills the screen at the pixel ratio', view.css[0] === phone.width && view.css[1] === phone.height &&
      view.pixels[0] === phone.width * 3 && view.pixels[1] === phone.height * 3, `${view.css} CSS, ${view.pixels} pixels`);
    // A touch screen is known before its first touch: the hints and the thumb-size boxes are the
    // touch ones from the first frame.
    const firstHints = (await state(page)).hints;
    check('before any touch, the hints are those of a touch screen', firstHints === 'touch', firstHints);
    await shoot(page, 'phone-start.png');
    await tap(page, fingers, '/Canvas/StartCard');
    await button(page, '/Canvas/Arena');
    await sleep(300);
    await shoot(page, 'phone-hub.png');
    await measureThumbSizes(page, 'the hub');
    await backupAndRestore(page, fingers);
    const level = await playLevel(page, fingers, shots);
    await measureThumbSizes(page, 'the paused arena');
    figures = { firstFrameMs: first.firstFrameMs, levelMedianFrameMs: level.medianFrameMs };
    await pauseOnHiding(browser, page, fingers);

    // Played more than a second ago, so the page has copied it to storage; a reload must keep it.
    await sleep(1500);
    await page.reload({ waitUntil: 'load' });
    await until('the game after the reload', async () => (await state(page))?.framesDrawn > 0, 60000);
    await sleep(300);
    const after = field(await probe(page, '/Stats'), 'heroStats', 'money');
    check('the money survives a reload', after === level.money, `${level.money} before, ${after} after`);
    const problem = await page.evaluate(() => !document.getElementById('problem').classList.contains('hidden'));
    check('no storage problem is shown', !problem);
    const licenses = await page.evaluate(async () => {
      const r = await fetch(document.querySelector('#about a').href);
      return { status: r.status, text: await r.text() };
    });
    check('the page links to the licenses of the game and what it carries', licenses.status === 200 &&
      licenses.text.includes('2026 the Arcwood authors') && licenses.text.includes('Files: FreeType/*') &&
      licenses.text.includes('Files: DejaVu/*'), `status ${licenses.status}`);
    await tap(page, fingers, '/Canvas/StartCard');
    await typeGiftCode(page, fingers, cdp);

    await uprightStart(browser, url, shots);

    // The service worker has kept the build: with the server gone, a reload starts the game.
    const kept = await page.evaluate(() => navigator.serviceWorker.ready.then(() => !!navigator.serviceWorker.controller));
    const money = field(await probe(page, '/Stats'), 'heroStats', 'money');
    await sleep(1500);
    server.closeAllConnections();
    await new Promise((r) => server.close(r));
    await page.reload({ waitUntil: 'load' });
    const offline = await until('the game started offline', async () => {
      const v = await state(page);
      return v && v.framesDrawn > 0 && v;
    }, 60000).catch(() => null);
    const offlineMoney = offline ? field(await probe(page, '/Stats'), 'heroStats', 'money') : undefined;
    check('with the network cut, a reload starts the game', kept && offline !== null && offlineMoney === money,
      offline ? `first frame after ${offline.firstFrameMs.toFixed(0)} ms, money ${offlineMoney}` : 'no frame');
    figures.offlineFirstFrameMs = offline ? offline.firstFrameMs : undefined;
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(userDataDir, { recursive: true, force: true });
  }
  const again = await serve();
  const againUrl = `http://127.0.0.1:${again.address().port}/index.html`;
  try {
    figures.throttledFirstFrameMs = await throttledFirstFrame(againUrl);
    // The other engines (each in a browser profile of its own).
    for (const [name, run] of [['firefox', firefox], ['webkit', webkit]]) {
      const t0 = Date.now();
      await run(againUrl, check).catch((e) => check(`${name}: the game runs`, false, e.message));
      figures[`${name}Seconds`] = (Date.now() - t0) / 1000;
    }
  } finally {
    again.close();
  }
  check('the console shows no error', errors.length === 0, errors.slice(0, 5).join(' | '));

  const kb = (n) => `${(n / 1024).toFixed(0)} KiB`;
  console.log(`web: arcwood.wasm ${kb(sizes.wasmRaw)} (${kb(sizes.wasm)} gzip); whole download ${kb(sizes.raw)} (${kb(sizes.compressed)} gzip, ${kb(sizes.brotli)} brotli)`);
  if (figures.firstFrameMs !== undefined) {
    console.log(`web: first frame ${figures.firstFrameMs.toFixed(0)} ms after the page was opened; ` +
      `level median frame ${figures.levelMedianFrameMs.toFixed(2)} ms in headless chromium at ${phone.width * 3}x${phone.height * 3}`);
  }
  if (figures.offlineFirstFrameMs !== undefined) console.log(`web: first frame ${figures.offlineFirstFrameMs.toFixed(0)} ms from the kept files, offline`);
  if (figures.firefoxSeconds !== undefined) {
    console.log(`web: firefox took ${figures.firefoxSeconds.toFixed(1)} s, webkit ${figures.webkitSeconds.toFixed(1)} s`);
  }
  if (figures.throttledFirstFrameMs !== undefined) {
    console.log(`web: first frame ${figures.throttledFirstFrameMs.toFixed(0)} ms on a first visit over 9 Mbit/s with 170 ms latency`);
  }
  const native = option('--native');
  if (native) {
    const line = nativeFrameMs(native).split('\n').find((l) => l.includes('median frame'));
    console.log(`web: native (offscreen) ${line ? line.replace(/^arcwood: /, '') : 'gave no figure'}`);
  }
  const docs = option('--docs');
  if (docs) for (const f of shots) fs.copyFileSync(f, path.join(docs, path.basename(f)));
  const failed = checks.filter((c) => !c.ok).length;
  console.log(`browser: ${checks.length - failed} passed, ${failed} failed`);
  process.exitCode = failed ? 1 : 0;
}

main().catch((e) => {
  console.error(`browser test: ${e.stack || e}`);
  process.exitCode = 1;
});
