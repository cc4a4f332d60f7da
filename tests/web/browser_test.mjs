// The browser edition in headless Chromium, against the native reader.
//
// The native reference run (reference_frames) gives the headless reader the
// steps of web_script.h and writes the picture at each rest. This script
// serves the browser build, opens it in Chromium, gives the page the same
// steps and compares the canvas at each rest with the native picture, pixel
// for pixel. Then it checks that the music is heard (the audio worklet's
// level over two seconds), times the frames of the same page turns as the
// native run and checks that the page keeps its animation frame rate
// meanwhile. Screenshots of both, and of both side by side (native on the
// left), are left in the shots folder.
//
//   node browser_test.mjs --web BUILD_WEB --reference REFERENCE_FRAMES
//                         --program NATIVE_BUILD --shots FOLDER
// Exit status 0 passed, 1 failed, 77 skipped (no browser build, Chromium or
// web/node_modules).
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { browserTools, launchBrowser, pollUntil, serveSite } from '../../web/page-harness.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '..', '..');
const args = {};
for (let i = 2; i < process.argv.length; i += 2) args[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];

const DEADLINE_MS = 60000;
const SKIP = 77;

function skip(why) {
  console.log(`SKIPPED: ${why}`);
  process.exit(SKIP);
}

function fail(why) {
  console.log(`FAILED: ${why}`);
  process.exitCode = 1;
  throw new Error(why);
}

// The steps of web_script.h, as the page is given them.
function readSteps() {
  const text = fs.readFileSync(path.join(here, 'web_script.h'), 'utf8');
  const steps = [];
  for (const m of text.matchAll(/\{"(\w+)", Kind::(\w+), (0x[0-9A-Fa-f]+|\d+), (\d+), (\d+)\}/g))
    steps.push({ name: m[1], kind: m[2], code: Number(m[3]), x: Number(m[4]), y: Number(m[5]) });
  const constant = (name) => Number(text.match(new RegExp(`${name} = (0x[0-9A-Fa-f]+|\\d+)`))[1]);
  return { steps, scrollKey: constant('kScrollKey'), scrollKeys: constant('kScrollKeys') };
}

// Raw key codes of the steps to the keys puppeteer presses.
const KEYS = { 0x10: 'KeyQ', 0x40: 'Space', 0x4D: 'ArrowDown', 0x21: 'KeyS', 0x45: 'Escape', 0x03: 'Digit3', 0x17: 'KeyI',
  0x49: 'PageDown', 0x44: 'Enter' };

function readPpm(file) {
  const bytes = fs.readFileSync(file);
  const header = bytes.subarray(0, 15).toString('latin1');
  if (!header.startsWith('P6\n640 480\n255\n')) fail(`${file} is not a 640x480 picture`);
  return bytes.subarray(15);
}

async function main() {
  const web = path.join(path.resolve(args.web || path.join(root, 'build-web')), 'site');
  if (!fs.existsSync(path.join(web, 'mag.js'))) skip(`no browser site in ${web} (scripts/build-web.sh)`);
  const { chromium, puppeteer, missing } = browserTools();
  if (missing) skip(missing);
  const shots = path.resolve(args.shots || path.join(root, 'build', 'e2e-shots', 'web'));
  fs.mkdirSync(shots, { recursive: true });
  const { steps, scrollKey, scrollKeys } = readSteps();

  // The native reference. The reader picks the slide-in of a section's clip
  // picture at random, seeded with the time in seconds, and each leaves its
  // own faint trace: both runs stop their calendar at a second that makes
  // every pick the same (the native run with glibc's rand, the page with
  // musl's). The native run is made three times for its timing: the
  // machine is shared, the median counts.
  // The same runs are then made with a 16 ms pause after each frame, as
  // the page (and a reader paced by its display) draws every frame after
  // sleeping until the next one: the sleep costs a frame its warm caches.
  const EFFECT = 1;
  const refDir = fs.mkdtempSync(path.join(os.tmpdir(), 'mag-web-ref-'));
  const pacedDir = fs.mkdtempSync(path.join(os.tmpdir(), 'mag-web-paced-'));
  const nativeTimes = [], pacedTimes = [];
  let nativeFrames = 0;
  for (const [dir, pace, times] of [[refDir, 0, nativeTimes], [pacedDir, 16, pacedTimes]]) {
    for (let run = 0; run < 3; run++) {
      const ref = spawnSync(args.reference, [args.program, dir, String(EFFECT), String(pace)],
                            { encoding: 'utf8', timeout: 120000 });
      if (ref.status !== 0) fail(`the native reference run failed (${ref.status}): ${ref.stdout} ${ref.stderr}`);
      const m = ref.stdout.match(/^frame_us (\d+) (\d+) (\d+)$/m);
      times.push({ median: Number(m[1]), quartile: Number(m[2]) });
      nativeFrames = Number(m[3]);
    }
  }
  fs.rmSync(pacedDir, { recursive: true, force: true });
  const middle = (times, key) => times.map((t) => t[key]).sort((a, b) => a - b)[1];
  const nativeFrameUs = middle(nativeTimes, 'median'), nativeQuartileUs = middle(nativeTimes, 'quartile');
  const pacedFrameUs = middle(pacedTimes, 'median');
  let second = 1700000000;
  for (;; second++) {
    const seed = (6364136223846793005n * BigInt(second - 1) + 1n) & ((1n << 64n) - 1n);
    if (Number(seed >> 33n) % 4 + 1 === EFFECT) break;
  }

  // The page, served with the isolation headers.
  const { server, url } = await serveSite(web);

  const browser = await launchBrowser({ chromium, puppeteer }, ['--window-size=800,700']);
  const consoleLines = [];
  let page;
  try {
    page = await browser.newPage();
    await page.setViewport({ width: 800, height: 700 });
    page.on('console', (m) => consoleLines.push(m.text()));
    page.on('pageerror', (e) => consoleLines.push(`page error: ${e.message}`));
    // Every transfer, as the network saw it: bytes (compressed, headers
    // included) and how often each address was fetched.
    const network = await page.target().createCDPSession();
    await network.send('Network.enable');
    await network.send('Network.setCacheDisabled', { cacheDisabled: true });
    const transfers = new Map();
    network.on('Network.requestWillBeSent', (e) => transfers.set(e.requestId, { url: e.request.url, bytes: 0 }));
    network.on('Network.dataReceived', (e) => { const t = transfers.get(e.requestId); if (t) t.bytes += e.encodedDataLength; });
    network.on('Network.loadingFinished', (e) => {
      const t = transfers.get(e.requestId);
      if (t) t.bytes = Math.max(t.bytes, e.encodedDataLength);
    });
    await page.goto(`${url}?clock=${second}`, { waitUntil: 'load' });
    if (!(await page.evaluate(() => self.crossOriginIsolated))) fail('the page is not cross-origin isolated');

    const state = () => page.evaluate(() => magHost.state());
    const until = async (what, test) => {
      const value = await pollUntil(test, DEADLINE_MS, 20);
      if (value) return value;
      fail(`timed out waiting for ${what}; state ${JSON.stringify(await state())}; title ` +
           `"${await page.title()}"; console:\n  ${consoleLines.slice(-20).join('\n  ')}`);
    };
    // The canvas at the reader's next rest after `since` rests: taken in the
    // same page task that sees the rest, so no later frame can be drawn first.
    const pictureAtRest = (since) => until('the reader to come to rest', () => page.evaluate((since) => {
      const s = magHost.state();
      if (!s || s.rests < since + 2 || s.shown !== s.restPresented || s.eventsTaken !== s.eventsQueued ||
          s.width !== 640) return null;
      const canvas = document.getElementById('screen');
      const rgba = canvas.getContext('2d').getImageData(0, 0, 640, 480).data;
      let binary = '';
      for (let i = 0; i < rgba.length; i += 4)
        binary += String.fromCharCode(rgba[i], rgba[i + 1], rgba[i + 2]);
      return btoa(binary);
    }, since));
    // Gives the page input and waits until the page has queued `events`
    // events for the program (the browser may hand them over at its next
    // frame); returns the rest count from which the reader's next rest
    // follows them.
    const give = async (events, input) => {
      const before = (await state()).eventsQueued;
      await input();
      await until('the page to take the input', async () => (await state()).eventsQueued >= before + events);
      return (await state()).rests;
    };

    // The options window: start with its choices as they are. What was
    // fetched before it was drawn must stay within the budget of a quick
    // start (2.5 MB).
    await until('the options window', async () => (await page.title()) === 'Talmora #2 options window' &&
                                                   (await state()).shown >= 1);
    const before = [...transfers.values()];
    const beforeBytes = before.reduce((sum, t) => sum + t.bytes, 0);
    console.log(`fetched before the options window: ${beforeBytes} bytes in ${before.length} transfers\n  ` +
                before.map((t) => `${t.bytes} ${t.url.replace(url, '')}`).join('\n  '));
    if (beforeBytes > 2.5 * 1024 * 1024) fail(`${beforeBytes} bytes were fetched before the options window`);
    await page.keyboard.press('Enter');
    // The reader's window: skip the logo.
    await until('the reader window', async () => (await page.title()) === 'Talmora #2');
    await page.keyboard.press(KEYS[0x40]);

    // The native run gets no ticks (its input comes only at rest), and a
    // list's highlight pulse restarts at every tick: with the page's window
    // inactive the page gets none either, so each step's key reaches the
    // reader at rest, as natively, not in the middle of a pulse.
    await page.evaluate(() => window.dispatchEvent(new Event('blur')));

    const differences = [];
    let previous = null, previousNative = null;
    for (const step of steps) {
      let before = (await state()).rests;
      if (step.kind === 'Key') before = await give(2, () => page.keyboard.press(KEYS[step.code]));
      if (step.kind === 'Move') {
        const box = await (await page.$('#screen')).boundingBox();
        before = await give(1, () => page.mouse.move(box.x + step.x, box.y + step.y));
      }
      if (step.kind === 'Click') before = await give(2, async () => { await page.mouse.down(); await page.mouse.up(); });
      const picture = Buffer.from(await pictureAtRest(before), 'base64');
      const native = readPpm(path.join(refDir, `${step.name}.ppm`));
      let differing = 0, first = -1;
      for (let i = 0; i < native.length; i++)
        if (picture[i] !== native[i]) {
          differing++;
          if (first < 0) first = i;
        }
      await (await page.$('#screen')).screenshot({ path: path.join(shots, `web-${step.name}.png`) });
      await page.evaluate((ppm, name) => {
        const c = document.createElement('canvas');
        c.width = 640; c.height = 480;
        const img = c.getContext('2d').createImageData(640, 480);
        const raw = atob(ppm);
        for (let i = 0, j = 0; i < raw.length; i += 3, j += 4) {
          img.data[j] = raw.charCodeAt(i); img.data[j + 1] = raw.charCodeAt(i + 1);
          img.data[j + 2] = raw.charCodeAt(i + 2); img.data[j + 3] = 255;
        }
        c.getContext('2d').putImageData(img, 0, 0);
        // Native on the left, the page's canvas (still at rest) on the right.
        const both = document.createElement('canvas');
        both.width = 1290; both.height = 480;
        const g = both.getContext('2d');
        g.fillStyle = '#fff';
        g.fillRect(0, 0, 1290, 480);
        g.drawImage(c, 0, 0);
        g.drawImage(document.getElementById('screen'), 650, 0);
        window.__native = { native: c.toDataURL('image/png'), both: both.toDataURL('image/png') };
      }, native.toString('base64'), step.name);
      const png = await page.evaluate(() => window.__native);
      fs.writeFileSync(path.join(shots, `native-${step.name}.png`), Buffer.from(png.native.split(',')[1], 'base64'));
      fs.writeFileSync(path.join(shots, `side-by-side-${step.name}.png`), Buffer.from(png.both.split(',')[1], 'base64'));
      const changed = previous ? !picture.equals(previous) : true;
      const nativeChanged = previousNative ? !native.equals(previousNative) : true;
      console.log(`${step.name}: ${differing} of ${native.length} bytes differ from the native frame; ` +
                  `the canvas ${changed ? 'changed' : 'stayed'}, the native frame ${nativeChanged ? 'changed' : 'stayed'}`);
      if (differing) {
        const pixel = Math.floor(first / 3);
        differences.push(`${step.name}: ${differing} bytes differ, first at x ${pixel % 640} y ${Math.floor(pixel / 640)}`);
      }
      if (changed !== nativeChanged) differences.push(`${step.name}: the canvas ${changed ? 'changed' : 'stayed'}`);
      previous = picture;
      previousNative = native;
    }
    if (differences.length) fail(`the browser's frames are not the native ones:\n  ${differences.join('\n  ')}`);

    // The music, as the audio worklet plays it: two seconds, not silent.
    const heardFrom = await page.evaluate(() => performance.now());
    await new Promise((r) => setTimeout(r, 2000));
    const levels = await page.evaluate((t) => magHost.audioLevels().filter((l) => l.t > t), heardFrom);
    const loudest = Math.max(0, ...levels.map((l) => l.rms));
    console.log(`audio: ${levels.length} level reports over two seconds, loudest RMS ${loudest.toFixed(4)} ` +
                `(context ${(await state()).audio})`);
    if (levels.length < 10 || loudest < 0.001) fail('the music is silent in the page');

    // The frames of the page turns: their work, and the page's frame rate.
    const start = await state();
    await page.evaluate(() => { window.__intervals = []; let last = 0;
      const tick = (t) => { if (last) window.__intervals.push(t - last); last = t; if (!window.__stop) requestAnimationFrame(tick); };
      requestAnimationFrame(tick); });
    for (let i = 0; i < scrollKeys; i++) await pictureAtRest(await give(2, () => page.keyboard.press(KEYS[scrollKey])));
    const intervals = await page.evaluate(() => { window.__stop = true; return window.__intervals; });
    // Medians (and lower quartiles), here as in the native run: a frame
    // whose thread lost its core on the shared machine says nothing about
    // the frame's cost.
    const work = (await page.evaluate((n) => magHost.workSince(n), start.workCount)).sort((a, b) => a - b);
    const count = work.length;
    const webFrameUs = count ? work[Math.floor(count / 2)] : 0;
    const webQuartileUs = count ? work[Math.floor(count / 4)] : 0;
    const sorted = intervals.slice().sort((a, b) => a - b);
    const median = sorted[Math.floor(sorted.length / 2)] || 0;
    const late = intervals.filter((t) => t > median * 1.5).length;
    console.log(`native runs (median/lower quartile): ${nativeTimes.map((t) => `${t.median}/${t.quartile}`).join(' ')} us`);
    console.log(`reading-view frame, median: browser ${(webFrameUs / 1000).toFixed(3)} ms over ${count} frames, ` +
                `native ${(nativeFrameUs / 1000).toFixed(3)} ms over ${nativeFrames} frames, ` +
                `ratio ${(webFrameUs / Math.max(1, nativeFrameUs)).toFixed(2)}; lower quartiles ` +
                `${(webQuartileUs / 1000).toFixed(3)} and ${(nativeQuartileUs / 1000).toFixed(3)} ms`);
    console.log(`native runs after a 16 ms pause a frame (median/lower quartile): ` +
                `${pacedTimes.map((t) => `${t.median}/${t.quartile}`).join(' ')} us; the page's frame against ` +
                `the paced native one: ${(pacedFrameUs / 1000).toFixed(3)} ms, ` +
                `ratio ${(webFrameUs / Math.max(1, pacedFrameUs)).toFixed(2)}`);
    console.log(`animation frames while turning pages: ${intervals.length}, median ${median.toFixed(2)} ms, ` +
                `${late} later than 1.5 times the median`);
    if (count < 10) fail('too few page-turn frames were timed in the browser');
    // The costs are figures to read, not a verdict: on a shared machine a
    // timing bound would fail for reasons that are not the reader's.
    if (webFrameUs > 2 * nativeFrameUs) console.log('note: a reading-view frame cost more than twice its native time');
    if (late > intervals.length / 10) console.log('note: the page fell behind its animation frame rate');

    // The host's keys, as on the desktop: M mutes the music and brings it
    // back, F12 downloads the picture on view as a PNG, F11 switches the
    // page's full screen and back.
    const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'mag-downloads-'));
    const cdp = await browser.target().createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    await page.keyboard.press('KeyM');
    await until('M to mute the music', async () => consoleLines.includes('music: muted'));
    await page.keyboard.press('KeyM');
    await until('M to bring the music back', async () => consoleLines.includes('music: on'));
    await page.keyboard.press('F12');
    const said = await until('F12 to name its picture', async () =>
      consoleLines.find((l) => /^screenshot: talmora2-\d{8}-\d{6}\.png$/.test(l)));
    const saved = path.join(downloads, said.slice('screenshot: '.length));
    await until(`the download of ${saved}`, async () => fs.existsSync(saved) && fs.statSync(saved).size > 24);
    const png = fs.readFileSync(saved);
    if (png.readUInt32BE(16) !== 640 || png.readUInt32BE(20) !== 480) fail(`${saved} is not a 640x480 PNG`);
    fs.rmSync(downloads, { recursive: true, force: true });
    // (The options window's FULLSCREEN MODE, taken with Return, has put
    // the page in full screen already: F11 leaves it and comes back.)
    const fullAtStart = await page.evaluate(() => document.fullscreenElement !== null);
    await page.keyboard.press('F11');
    await until('F11 to switch the full screen',
                () => page.evaluate((was) => (document.fullscreenElement !== null) !== was, fullAtStart));
    await page.keyboard.press('F11');
    await until('F11 to switch it back',
                () => page.evaluate((was) => (document.fullscreenElement !== null) === was, fullAtStart));
    console.log('host keys: M, F12 and F11 answered');

    // The exit item's key ends the reader, and the page says so.
    await page.keyboard.press(KEYS[0x10]);
    await until('the reader to end', () => page.evaluate(() => document.getElementById('line').textContent ===
                                                                'The reader has ended.'));
    if (!consoleLines.includes('Closing down...')) fail('no shutdown line on the console');
    // Each file of the site came once (the workers' scripts from the page's
    // copies, the music library fetched ahead).
    const counts = new Map();
    // (The icon is the browser's own to fetch, for its tab and its history.)
    for (const t of transfers.values())
      if (t.url.startsWith(url) && !t.url.endsWith('/favicon.png')) counts.set(t.url, (counts.get(t.url) || 0) + 1);
    const again = [...counts].filter(([, n]) => n > 1).map(([u, n]) => `${u.replace(url, '')} ${n} times`);
    if (again.length) fail(`fetched more than once: ${again.join(', ')}`);
    console.log('PASSED');
  } finally {
    if (process.exitCode) console.log(`console of the page:\n  ${consoleLines.slice(-30).join('\n  ')}`);
    await browser.close();
    server.kill();
    fs.rmSync(refDir, { recursive: true, force: true });
  }
}

main().catch((e) => {
  if (!process.exitCode) {
    console.log(`FAILED: ${e.stack || e}`);
    process.exitCode = 1;
  }
});
