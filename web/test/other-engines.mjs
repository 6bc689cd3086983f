// The web build in the phone browsers' other two engines, as a desktop player with a mouse and a
// keyboard would use it: Debian's Firefox ESR (puppeteer-core over WebDriver BiDi) and WebKitGTK
// (its WebKitWebDriver over W3C WebDriver, in a virtual display). In each: the first frame, a
// gift code typed and redeemed, a click into the arena, the money kept across a reload, and no
// error from the game or the page.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function until(what, test, timeoutMs = 60000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const v = await test();
    if (v) return v;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await sleep(150);
  }
}

// What each engine's driver is asked: run a script in the page, click a page point, press keys, reload.
const readState = 'return window.arcwood && window.Module.calledRun ? JSON.stringify(window.arcwood.state()) : null';
const readMoney = `var s = window.arcwood.probe('/Stats');
  return s ? s.components.find(function (c) { return c.type === 'heroStats'; }).fields.money : null`;
const readErrors = 'return window.arcwood ? JSON.stringify(window.arcwood.errors()) : "[]"';

// The same play in every engine, through a driver of {run(script), click(x, y), type(text), reload()}.
async function play(driver, check, engine) {
  const state = async () => JSON.parse((await driver.run(readState)) || 'null');
  const button = (end) => until(`${engine}: the button ${end}`, async () => {
    const s = await state();
    return s && s.buttons.find((b) => b.path.endsWith(end));
  }, 20000);
  const click = async (end) => {
    const b = await button(end);
    await driver.click(b.x, b.y);
    await sleep(250);
  };
  const first = await until(`${engine}: the first frame`, async () => {
    const s = await state();
    return s && s.framesDrawn > 0 && s;
  });
  check(`${engine}: the first frame`, true, `after ${first.firstFrameMs.toFixed(0)} ms`);
  await click('/Canvas/StartCard');
  await click('/Canvas/Extras/GiftCode');
  const code = await until(`${engine}: the gift-code field`, async () => (await state()).fields.find((f) => f.path.endsWith('/Code')), 10000);
  await driver.click(code.x, code.y);
  await sleep(200);
  const money0 = await driver.run(readMoney);
  await driver.type('FORESTFRIEND\n');
  await sleep(400);
  const money1 = await driver.run(readMoney);
  check(`${engine}: a gift code typed on the keyboard is redeemed`, money1 > money0, `money ${money0} -> ${money1}`);
  await click('/Canvas/Extras/GiftCode');
  await click('/Canvas/Arena');
  const inArena = await until(`${engine}: the arena`, async () => (await state())?.scene === 1, 20000).catch(() => false);
  check(`${engine}: a click enters the arena`, inArena);
  await sleep(1500);
  const errorsBefore = JSON.parse(await driver.run(readErrors));
  await driver.reload();
  await until(`${engine}: the game after the reload`, async () => (await state())?.framesDrawn > 0);
  await sleep(300);
  const money2 = await driver.run(readMoney);
  check(`${engine}: the money survives a reload`, money2 === money1, `${money1} before, ${money2} after`);
  const errors = errorsBefore.concat(JSON.parse(await driver.run(readErrors)));
  check(`${engine}: no error`, errors.length === 0, errors.slice(0, 3).join(' | '));
}

export async function firefox(url, check) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'arcwood-firefox-'));
  const browser = await puppeteer.launch({
    browser: 'firefox',
    executablePath: process.env.FIREFOX || '/usr/bin/firefox-esr',
    headless: true,
    userDataDir: profile,
    defaultViewport: { width: 780, height: 360 },
    protocolTimeout: 60000,
  });
  const consoleErrors = [];
  try {
    const page = await browser.newPage();
    page.on('console', (m) => { if (m.type() === 'error') consoleErrors.push(m.text()); });
    page.on('pageerror', (e) => consoleErrors.push(String(e)));
    await page.goto(url, { waitUntil: 'load' });
    await play({
      run: (script) => page.evaluate(new Function(script)),
      click: (x, y) => page.mouse.click(x, y),
      type: async (text) => {
        for (const c of text) {
          if (c === '\n') await page.keyboard.press('Enter');
          else await page.keyboard.type(c, { delay: 20 });
        }
      },
      reload: () => page.reload({ waitUntil: 'load' }),
    }, check, 'firefox');
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  check('firefox: the console shows no error', consoleErrors.length === 0, consoleErrors.slice(0, 3).join(' | '));
}

function freePort() {
  return new Promise((resolve) => {
    const s = net.createServer();
    s.listen(0, '127.0.0.1', () => {
      const { port } = s.address();
      s.close(() => resolve(port));
    });
  });
}

// A small W3C WebDriver client: one session, the few commands the play needs.
class WebDriver {
  constructor(base) { this.base = base; }
  async send(method, route, body) {
    const r = await fetch(`${this.base}${route}`, {
      method, headers: { 'Content-Type': 'application/json' }, body: body ? JSON.stringify(body) : undefined,
    });
    const j = await r.json();
    if (!r.ok) throw new Error(`WebDriver ${method} ${route}: ${j.value?.error} ${j.value?.message}`);
    return j.value;
  }
  async start(capabilities) {
    const v = await this.send('POST', '/session', { capabilities: { alwaysMatch: capabilities } });
    this.session = `/session/${v.sessionId}`;
  }
  run(script) { return this.send('POST', `${this.session}/execute/sync`, { script, args: [] }); }
  actions(actions) { return this.send('POST', `${this.session}/actions`, { actions }); }
  click(x, y) {
    return this.actions([{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions: [
      { type: 'pointerMove', duration: 0, origin: 'viewport', x: Math.round(x), y: Math.round(y) },
      { type: 'pointerDown', button: 0 }, { type: 'pause', duration: 60 }, { type: 'pointerUp', button: 0 }] }]);
  }
  type(text) {
    const keys = [];
    for (const c of text) {
      const value = c === '\n' ? '\uE007' : c;
      keys.push({ type: 'keyDown', value }, { type: 'keyUp', value });
    }
    return this.actions([{ type: 'key', id: 'keyboard', actions: keys }]);
  }
  go(url) { return this.send('POST', `${this.session}/url`, { url }); }
  reload() { return this.send('POST', `${this.session}/refresh`, {}); }
  stop() { return this.session ? this.send('DELETE', this.session).catch(() => {}) : Promise.resolve(); }
}

export async function webkit(url, check) {
  const port = await freePort();
  const driverExe = process.env.WEBKIT_WEBDRIVER || '/usr/bin/WebKitWebDriver';
  const browserExe = process.env.WEBKIT_BROWSER || '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
  // The driver and the browser it starts share one virtual display.
  const proc = spawn('xvfb-run', ['-a', '-s', '-screen 0 1280x800x24', driverExe, `--port=${port}`],
    { stdio: ['ignore', 'ignore', 'pipe'], detached: true });
  let stderr = '';
  proc.stderr.on('data', (d) => { stderr += d; });
  const driver = new WebDriver(`http://127.0.0.1:${port}`);
  try {
    await until('WebKitWebDriver', () => fetch(`${driver.base}/status`).then((r) => r.ok).catch(() => false), 20000);
    await driver.start({ 'webkitgtk:browserOptions': { binary: browserExe, args: ['--automation'] } });
    await driver.send('POST', `${driver.session}/window/rect`, { width: 780, height: 460 }).catch(() => {});
    await driver.go(url);
    await play(driver, check, 'webkit');
  } catch (e) {
    check('webkit: the game runs', false, `${e.message}${stderr ? `; ${stderr.trim().split('\n').slice(-2).join(' ')}` : ''}`);
  } finally {
    await driver.stop();
    try { process.kill(-proc.pid, 'SIGTERM'); } catch { /* already gone */ }
  }
}
