// Plays the browser build in Debian's chromium, headless, as a phone would: a landscape
// viewport with touch, taps through the terms and Play to the first stage, checks the picture,
// that the console stays clean and that the accepted terms survive a reload; then a built-in
// player's fast run must win. Prints the page's weight, the first stage's time to interactive and
// the frame time; those figures are never judged here.
//   node tests/web/web_test.js <page folder> [native game, to compare the state hash with]
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');
const { execFileSync } = require('child_process');
const { chromium } = require('playwright-core');

const pageDir = path.resolve(process.argv[2] || 'build/web/page');
const nativeGame = process.argv[3];
const chromiumPath = process.env.VG_CHROMIUM || '/usr/bin/chromium';
const phone = { width: 844, height: 390 };
const kRunLimitMs = 240000;

let passed = 0, failed = 0;
function check(name, ok, detail) {
  if (ok) passed++; else failed++;
  console.log(`${ok ? 'ok' : 'FAILED'}: ${name}${detail ? ' (' + detail + ')' : ''}`);
}

// A static server on loopback; a request for anything missing counts as a console error would.
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream', '.png': 'image/png' };
const missing = [];
function serve() {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
    const file = path.join(pageDir, path.normalize(name));
    if (!file.startsWith(pageDir) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      missing.push(name);
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise(resolve => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// 8-bit RGB or RGBA, not interlaced: what the browser's screenshots are.
function decodePng(buffer) {
  let at = 8, width = 0, height = 0, channels = 0;
  const chunks = [];
  while (at < buffer.length) {
    const length = buffer.readUInt32BE(at), type = buffer.toString('ascii', at + 4, at + 8);
    const body = buffer.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0); height = body.readUInt32BE(4);
      channels = body[9] === 6 ? 4 : 3;
    } else if (type === 'IDAT') chunks.push(body);
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(chunks));
  const stride = width * channels, pixels = Buffer.alloc(width * height * 3);
  let previous = Buffer.alloc(stride);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)], line = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let i = 0; i < stride; i++) {
      const a = i >= channels ? line[i - channels] : 0, b = previous[i], c = i >= channels ? previous[i - channels] : 0;
      let p = 0;
      if (filter === 1) p = a; else if (filter === 2) p = b; else if (filter === 3) p = (a + b) >> 1;
      else if (filter === 4) { const q = a + b - c, pa = Math.abs(q - a), pb = Math.abs(q - b), pc = Math.abs(q - c); p = pa <= pb && pa <= pc ? a : pb <= pc ? b : c; }
      line[i] = (line[i] + p) & 255;
    }
    for (let x = 0; x < width; x++) line.copy(pixels, (y * width + x) * 3, x * channels, x * channels + 3);
    previous = line;
  }
  return { width, height, at: (x, y) => pixels.subarray((y * width + x) * 3, (y * width + x) * 3 + 3) };
}

// What a picture of the game holds: how much is grass, how tall the light figure standing in
// the middle is (the hero's white armour), as a fraction of the height, whether a dialog darkens
// the middle and whether the menu's Play button shows.
function look(png) {
  const img = decodePng(png);
  let grass = 0, top = img.height, bottom = -1;
  for (let y = 0; y < img.height; y++) for (let x = 0; x < img.width; x++) {
    const [r, g, b] = img.at(x, y);
    if (g > r + 25 && g > b + 40) grass++;
    if (x > img.width * 0.35 && x < img.width * 0.65 && r > 200 && g > 200 && b > 200) {
      top = Math.min(top, y); bottom = Math.max(bottom, y);
    }
  }
  // A dialog: the middle of the screen dark, where the game shows grass and the hero.
  let dark = 0, middle = 0;
  for (let y = Math.round(img.height * 0.3); y < img.height * 0.6; y++)
    for (let x = Math.round(img.width * 0.3); x < img.width * 0.7; x++, middle++) {
      const [r, g, b] = img.at(x, y);
      if (r < 60 && g < 60 && b < 70) dark++;
    }
  // The menu's green Play button, bottom right, lit (not under a guide's dimming).
  const [pr, pg, pb] = img.at(Math.round(img.width * 0.83), Math.round(img.height * 0.92));
  return { grass: grass / (img.width * img.height), figure: bottom < 0 ? 0 : (bottom - top + 1) / img.height,
           dark: dark / middle > 0.8, play: pr < 75 && pg > 130 && pb > 55 && pb < 110 };
}

// The fraction of pixels that differ clearly between two pictures of one size.
function changed(a, b) {
  const x = decodePng(a), y = decodePng(b);
  let count = 0;
  for (let j = 0; j < x.height; j++) for (let i = 0; i < x.width; i++) {
    const p = x.at(i, j), q = y.at(i, j);
    if (Math.abs(p[0] - q[0]) + Math.abs(p[1] - q[1]) + Math.abs(p[2] - q[2]) > 60) count++;
  }
  return count / (x.width * x.height);
}

// Looks at the page until the picture passes, or the limit: the last look either way.
async function lookUntil(page, passes, limitMs = 20000) {
  let last;
  for (const end = Date.now() + limitMs; Date.now() < end; await page.waitForTimeout(250)) {
    last = { png: await page.screenshot(), seen: null };
    last.seen = look(last.png);
    if (passes(last.seen)) break;
  }
  return last;
}
// A new player's menu first walks them through, dimmed: a tap anywhere, then the difficulty
// button it leaves lit; then the menu is theirs.
async function throughGuide(page, press) {
  await page.waitForTimeout(2000);
  await press(0.5, 0.5);
  await page.waitForTimeout(1000);
  await press(0.653, 0.865);  // Difficulty
  await page.waitForTimeout(1000);
}
const isMenu = seen => !seen.dark && seen.grass > 0.4 && seen.play;
const isStage = seen => seen.grass > 0.4 && seen.figure > 0.3 && !seen.play;

async function scenes(page) {
  return page.evaluate(() => (typeof Module !== 'undefined' && Module.vgScenesShown) || []);
}
async function waitForScene(page, name, limitMs) {
  const end = Date.now() + limitMs;
  while (Date.now() < end) {
    if ((await scenes(page)).some(s => s.name === name)) return true;
    await page.waitForTimeout(100);
  }
  return false;
}
function tap(page, fx, fy) {
  return page.touchscreen.tap(Math.round(phone.width * fx), Math.round(phone.height * fy));
}

async function main() {
  const server = await serve();
  const base = `http://127.0.0.1:${server.address().port}/`;
  // Nothing leaves the machine: no name is looked up but loopback's, and any request elsewhere
  // is stopped and counted.
  const browser = await chromium.launch({
    executablePath: chromiumPath,
    // As a phone's browser: sound waits for a gesture.
    ignoreDefaultArgs: ['--autoplay-policy=no-user-gesture-required'],
    args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1'],
  });
  const outside = [];
  const keepHome = async context => context.route(url => url.hostname !== '127.0.0.1', route => {
    outside.push(route.request().url());
    return route.abort();
  });
  const errors = [];
  const watch = (page, log) => {
    page.on('console', m => { if (m.type() === 'error') errors.push(m.text()); if (log) log.push(m.text()); });
    page.on('pageerror', e => errors.push(String(e)));
    page.on('crash', () => errors.push('the page crashed'));
  };

  // Page weight, as a server compressing its answers sends it.
  let weight = 0;
  for (const f of ['index.wasm', 'index.js', 'index.data'])
    weight += zlib.gzipSync(fs.readFileSync(path.join(pageDir, f)), { level: 9 }).length;
  check('the page weighs at most 15 MB compressed', weight <= 15e6, (weight / 1e6).toFixed(2) + ' MB');

  // By touch, on a phone.
  const phoneContext = await browser.newContext({ viewport: phone, hasTouch: true, isMobile: true, deviceScaleFactor: 1 });
  await keepHome(phoneContext);
  const page = await phoneContext.newPage();
  watch(page);
  await page.goto(base);
  check('the game starts', await waitForScene(page, 'S_Game', 30000),
        JSON.stringify((await scenes(page)).map(s => s.name)));
  let terms = false;
  for (const end = Date.now() + 20000; !terms && Date.now() < end; await page.waitForTimeout(250))
    terms = look(await page.screenshot()).dark;
  check('a first start asks for the terms', terms);
  const silent = await page.evaluate(() => Module.vgAudioState());
  await tap(page, 0.5, 0.72);  // "I accept"
  await page.waitForTimeout(1500);
  const sound = await page.evaluate(() => Module.vgAudioState());
  // (Headless chromium may let the sound start before any gesture; a phone's browser does not.)
  check('sound plays once the page is touched', sound === 'running', `${silent}, then ${sound}`);
  await throughGuide(page, (fx, fy) => tap(page, fx, fy));
  const menu = (await lookUntil(page, isMenu)).seen;
  check('accepted, the menu shows', isMenu(menu), `grass ${menu.grass.toFixed(2)}`);
  await tap(page, 0.865, 0.865);  // Play
  const reached = await lookUntil(page, isStage);
  const shot = reached.png;
  fs.writeFileSync(path.join(pageDir, '..', 'web-test-stage.png'), shot);
  const stage = reached.seen;
  // The hero's idle pose settles over the first second.
  await page.waitForTimeout(1000);
  check('the first stage shows its ground and the hero', isStage(stage),
        `grass ${stage.grass.toFixed(2)}, hero ${(stage.figure * 100).toFixed(0)}% of the height`);
  // A thumb dragged up on the left half walks the hero forward, and the camera with it; left
  // alone, the picture stays (only the hero's idle sway moves).
  const settled = await page.screenshot();
  const still = changed(settled, await page.screenshot());
  const cdp = await phoneContext.newCDPSession(page);
  const thumb = { x: Math.round(phone.width * 0.25), y: Math.round(phone.height * 0.72) };
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ ...thumb, id: 1 }] });
  for (let i = 1; i <= 40; i++) {
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{ x: thumb.x, y: thumb.y - Math.min(i, 10) * 8, id: 1 }] });
    await page.waitForTimeout(50);
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await page.waitForTimeout(300);
  const walked = changed(settled, await page.screenshot());
  check('a drag of the thumb walks the hero', still < 0.05 && walked > 0.15,
        `left alone ${(still * 100).toFixed(1)}% of the picture changed, dragged ${(walked * 100).toFixed(1)}%`);
  const frames = await page.evaluate(() => new Promise(done => {
    const times = [];
    const next = now => { times.push(now); if (times.length < 121) requestAnimationFrame(next); else done(times); };
    requestAnimationFrame(next);
  }));
  const gaps = frames.slice(1).map((t, i) => t - frames[i]).sort((a, b) => a - b);
  console.log(`frame time at ${phone.width}x${phone.height}: median ${gaps[gaps.length >> 1].toFixed(1)} ms, ` +
              `90th percentile ${gaps[Math.floor(gaps.length * 0.9)].toFixed(1)} ms`);
  await page.evaluate(() => Module.vgPersisted());
  await page.reload();
  await waitForScene(page, 'S_Forest1', 30000);
  check('after a reload the terms are not asked again', isMenu((await lookUntil(page, isMenu)).seen));

  // Held upright, the page asks to be turned; sideways again, the game shows.
  const turnShown = () => page.evaluate(() => getComputedStyle(document.getElementById('turn')).display !== 'none');
  await page.setViewportSize({ width: phone.height, height: phone.width });
  const upright = await turnShown();
  await page.setViewportSize(phone);
  check('upright, the page asks to turn the phone; sideways, it does not', upright && !(await turnShown()));

  // Straight into a run: the first stage's first frame, by the page's clock from navigation.
  await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
  await page.goto(base + '?new-run');
  await waitForScene(page, 'S_Forest1', 30000);
  await page.waitForTimeout(2000);
  const shown = (await scenes(page)).filter(s => s.name === 'S_Forest1');
  const interactive = shown.length ? shown[shown.length - 1].time : NaN;
  console.log(`first stage interactive after ${(interactive / 1000).toFixed(2)} s`);
  await phoneContext.close();

  // On a desktop browser the mouse does what a finger does.
  const desk = await browser.newContext({ viewport: { width: 1280, height: 720 }, deviceScaleFactor: 1 });
  await keepHome(desk);
  const deskPage = await desk.newPage();
  watch(deskPage);
  await deskPage.goto(base);
  await waitForScene(deskPage, 'S_Game', 30000);
  let asked = false;
  for (const end = Date.now() + 20000; !asked && Date.now() < end; await deskPage.waitForTimeout(250))
    asked = look(await deskPage.screenshot()).dark;
  await deskPage.mouse.click(640, 518);  // "I accept", where the phone's finger tapped it
  await throughGuide(deskPage, (fx, fy) => deskPage.mouse.click(Math.round(1280 * fx), Math.round(720 * fy)));
  const clicked = (await lookUntil(deskPage, isMenu)).seen;
  check('on a desktop browser a click accepts the terms', asked && isMenu(clicked));
  await desk.close();

  // The built-in player's fast run, on the desktop's default screen size, where the native run
  // plays the same touches.
  const runContext = await browser.newContext({ viewport: { width: 1280, height: 720 }, deviceScaleFactor: 1 });
  await keepHome(runContext);
  const run = await runContext.newPage();
  const log = [];
  watch(run, log);
  const started = Date.now();
  await run.goto(base + '?new-run&autoplay&seed=1&fast&state-hash');
  let code;
  while (Date.now() - started < kRunLimitMs && code === undefined && !errors.length) {
    await run.waitForTimeout(250);
    code = await run.evaluate(() => window.vgRunEnded).catch(() => undefined);
  }
  const summary = log.find(l => l.startsWith('autoplay summary:')) || '';
  check('the built-in player wins the run in the browser', code === 0 && summary.includes('victory'),
        `exit ${code}, ${((Date.now() - started) / 1000).toFixed(1)} s: ${summary}`);
  const hash = (log.find(l => l.startsWith('state hash ')) || '').slice(11);
  if (nativeGame) {
    const data = fs.mkdtempSync(path.join(require('os').tmpdir(), 'vg-web-native-'));
    let out = '';
    try {
      out = execFileSync(nativeGame, ['--headless', '--new-run', '--autoplay', '--seed', '1', '--state-hash', '--data-dir', data],
                         { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
    } catch (e) { out = String(e.stdout || ''); }
    fs.rmSync(data, { recursive: true, force: true });
    const native = ((out.match(/^state hash (\w+)$/m) || [])[1]) || 'none';
    console.log(`state hash: browser ${hash || 'none'}, native ${native}: ${hash === native ? 'equal' : 'different'}`);
  } else {
    console.log(`state hash: browser ${hash || 'none'}`);
  }
  await runContext.close();

  check('the console holds no error, no request missed and none went elsewhere',
        !errors.length && !missing.length && !outside.length,
        [...errors, ...missing.map(m => 'missing ' + m), ...outside.map(u => 'outside ' + u)].slice(0, 5).join('; '));
  await browser.close();
  server.close();
  console.log(`web: ${passed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
}

main().catch(e => { console.log(`FAILED: ${e.stack || e}`); console.log(`web: ${passed} passed, ${failed + 1} failed`); process.exit(1); });
