// The page around the reader in headless Chromium: the picture's size on
// screens of several sizes, a link into an article and the back button, a
// swipe, the page's idleness, the desktop's host keys, the browser keys it
// leaves alone, the end of the reader, and a host without the isolation
// headers.
//
//   node page_test.mjs --web BUILD_WEB
// Exit status 0 passed, 1 failed, 77 skipped (no site, Chromium or
// web/node_modules).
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

function skip(why) {
  console.log(`SKIPPED: ${why}`);
  process.exit(77);
}

const failures = [];
function check(ok, what) {
  console.log(`${ok ? 'ok' : 'FAILED'}: ${what}`);
  if (!ok) failures.push(what);
}

const site = path.join(path.resolve(args.web || path.join(root, 'build-web')), 'site');
if (!fs.existsSync(path.join(site, 'mag.js'))) skip(`no browser site in ${site}`);
const { chromium, puppeteer, missing } = browserTools();
if (missing) skip(missing);

const { server, url } = await serveSite(site);
const browser = await launchBrowser({ chromium, puppeteer });

// Opens the page at `query` in a window of `width` x `height` and waits for
// the options window.
async function open(query, width, height, options = {}) {
  const page = await browser.newPage();
  await page.setViewport({ width, height, ...options });
  const lines = [];
  page.on('console', (m) => lines.push(m.text()));
  page.on('pageerror', (e) => lines.push(`page error: ${e.message}`));
  await page.goto(url + query, { waitUntil: 'load' });
  const state = () => page.evaluate(() => magHost.state());
  const until = async (what, test) => {
    const value = await pollUntil(test, DEADLINE_MS);
    if (value) return value;
    throw new Error(`timed out waiting for ${what}; state ${JSON.stringify(await state())}; ` +
                    `console:\n  ${lines.slice(-15).join('\n  ')}`);
  };
  // At rest: the picture shown is the last presented and no input waits.
  // The rest counts only after the reader has taken the input: the reader
  // rests every 10 ms while idle, so by the time it takes input given after
  // `since` was read it may have rested twice already, and an action that
  // has not yet shown its first picture would look like a rest.
  const rest = async (since) => {
    const taken = await until('the reader to take its input', async () => {
      const s = await state();
      return s && s.rests >= since && s.eventsTaken === s.eventsQueued ? s : null;
    });
    return until('the reader to rest', async () => {
      const s = await state();
      return s && s.rests >= taken.rests + 2 && s.shown === s.restPresented && s.eventsTaken === s.eventsQueued;
    });
  };
  await until('the options window', async () => (await page.title()) === 'Talmora #2 options window' &&
                                                (await state()).shown >= 1);
  return { page, state, until, rest, lines };
}

// Starts the reader from the options window (window mode) and skips the logo.
async function startReader(t) {
  await t.page.keyboard.press('Enter');
  await t.until('the reader window', async () => (await t.page.title()) === 'Talmora #2');
  await t.page.keyboard.press('Space');
  await t.page.evaluate(() => window.dispatchEvent(new Event('blur')));  // no ticks: rests are exact
  await t.rest((await t.state()).rests);
}

const box = (t) => t.page.evaluate(() => {
  const r = document.getElementById('screen').getBoundingClientRect();
  return { width: r.width, height: r.height, left: r.left, top: r.top };
});

try {
  // The picture fills a 1920x1080 window at twice its size (whole pixels),
  // and a phone's 360x640 (two device pixels to one) at one device pixel per
  // picture pixel; the options window's
  // smaller picture is drawn at the same scale.
  {
    const t = await open('', 1920, 1080);
    const named = await t.page.evaluate(() => document.getElementById('view').textContent);
    check(named.startsWith('Options:'), `screen readers are told "${named}" at the options window`);
    const options = await box(t);
    check(options.width === 290 * 2 && options.height === 220 * 2,
      `options window at 1920x1080 drawn ${options.width}x${options.height}, want 580x440`);
    await startReader(t);
    const reader = await box(t);
    check(reader.width === 1280 && reader.height === 960 && reader.left === 320 && reader.top === 60,
      `reader at 1920x1080 drawn ${reader.width}x${reader.height} at ${reader.left},${reader.top}, want 1280x960 at 320,60`);
    // Idle in the introduction: no animation frame is asked for.
    const a = await t.state();
    await new Promise((r) => setTimeout(r, 1000));
    const b = await t.state();
    check(b.animationFrames === a.animationFrames,
      `idle introduction: ${b.animationFrames - a.animationFrames} animation frames in a second, want 0`);
    // The desktop's host keys: M mutes the music and brings it back, F11
    // switches the browser's full screen, F12 saves the picture as a PNG
    // download of 640x480.
    // With the music muted the audio context comes to rest.
    await t.page.keyboard.press('KeyM');
    await t.until('the music muted', () => t.lines.includes('music: muted'));
    await t.until('the audio at rest', async () => (await t.state()).audio === 'suspended');
    await t.page.keyboard.press('KeyM');
    await t.until('the music back', () => t.lines.includes('music: on'));
    await t.until('the audio running', async () => (await t.state()).audio === 'running');
    check(true, 'M muted the music (the audio context resting) and brought it back');
    // The options window's FULLSCREEN MODE (its first choice, taken with
    // Return) put the page in the browser's full screen.
    const fullAtStart = await t.page.evaluate(() => document.fullscreenElement !== null);
    check(fullAtStart, `FULLSCREEN MODE ${fullAtStart ? 'took' : 'did not take'} the browser's full screen`);
    await t.page.keyboard.press('F11');
    const left = await t.until('the window', () => t.page.evaluate(() => document.fullscreenElement === null));
    await t.page.keyboard.press('F11');
    const back = await t.until('full screen again', () => t.page.evaluate(() => document.fullscreenElement !== null));
    check(left && back, 'F11 left the full screen and went back to it');
    const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'mag-page-'));
    const cdp = await t.page.target().createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    await t.page.keyboard.press('F12');
    const png = await t.until('the picture download', () => fs.readdirSync(downloads).find((n) => n.endsWith('.png')));
    const bytes = await t.until('the whole picture', () => {
      const b = fs.readFileSync(path.join(downloads, png));
      return b.length > 24 ? b : null;
    });
    const size = `${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}`;
    check(bytes.subarray(1, 4).toString() === 'PNG' && size === '640x480', `F12 downloaded ${png}, ${size}`);
    fs.rmSync(downloads, { recursive: true, force: true });
    // F5 and Tab stay the browser's; the reader's keys are taken.
    const beforeKeys = (await t.state()).rests;
    const taken = await t.page.evaluate(() => ['F5', 'Tab', 'KeyI', 'ArrowDown', 'F12'].map((code) => {
      const down = new KeyboardEvent('keydown', { code, key: code, cancelable: true, bubbles: true });
      document.getElementById('screen').dispatchEvent(down);
      document.getElementById('screen').dispatchEvent(new KeyboardEvent('keyup', { code, key: code, bubbles: true }));
      return `${code} ${down.defaultPrevented ? 'taken' : 'left'}`;
    }).join(', '));
    check(taken === 'F5 left, Tab left, KeyI taken, ArrowDown taken, F12 taken', `browser keys: ${taken}`);
    await t.rest(beforeKeys);  // the introduction's menu action has run (input meanwhile is dropped)
    // Q ends the reader: frames and sound stop, and the page offers to read again.
    await t.page.keyboard.press('KeyQ');
    await t.until('the end', async () => (await t.state()).ended);
    const end = await t.state();
    await new Promise((r) => setTimeout(r, 500));
    const after = await t.state();
    const again = await t.page.evaluate(() => !document.getElementById('again').hidden);
    check(after.animationFrames === end.animationFrames && after.audio === 'closed' && again,
      `after Q: ${after.animationFrames - end.animationFrames} frames in half a second, audio ${after.audio}, ` +
      `read-again ${again ? 'offered' : 'missing'}`);
    await t.page.close();
  }
  {
    const t = await open('', 360, 640, { isMobile: true, hasTouch: true, deviceScaleFactor: 2 });
    await startReader(t);
    const phone = await box(t);
    check(phone.width === 320 && phone.height === 240, `reader on a 360x640 phone drawn ${phone.width}x${phone.height}, want 320x240 (640x480 device pixels)`);
    // A short swipe up is one wheel step down, scrolling the text; the same
    // swipe down scrolls it back, and so on. (Each step waits for the
    // reader's rest: input that comes during an action is dropped, as
    // natively.)
    const picture = () => t.page.evaluate(() => document.getElementById('screen').toDataURL());
    const step = async (input) => {
      const s = await t.state();
      await input();
      await t.until('the input', async () => (await t.state()).eventsQueued > s.eventsQueued);
      await t.rest(s.rests);
      return picture();
    };
    const cdp = await t.page.target().createCDPSession();
    const touch = (type, y) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' ? [] : [{ x: 250, y }] });
    const here = await box(t);
    await step(() => t.page.mouse.move(here.left + 200, here.top + 100));
    const first = await picture();
    const swipe = (from, to) => step(async () => {
      await touch('touchStart', from);
      for (let y = from; y !== to;) {
        y += Math.sign(to - from) * 8;
        await touch('touchMove', y);
      }
      await touch('touchEnd', to);
    });
    const queued = (await t.state()).eventsQueued;
    const up1 = await swipe(300, 276);
    const steps = (await t.state()).eventsQueued - queued;
    const down1 = await swipe(276, 300);
    const up2 = await swipe(300, 276);
    const down2 = await swipe(276, 300);
    check(steps === 1 && up1 !== first && up1 !== down1 && up2 === up1 && down2 === down1,
      `a 24-pixel swipe up made ${steps} wheel event(s) and ${up1 !== first ? 'scrolled' : 'did not scroll'} ` +
      `the text; swipes down and up again ${up2 === up1 && down2 === down1 ? 'went' : 'did not go'} ` +
      'between the same two pictures');
    await t.page.close();
  }
  // A link to scene 3 opens it; the back button goes back to the scene list
  // as Esc does, and the address follows.
  {
    const t = await open('?article=scene3', 800, 700);
    await startReader(t);
    await t.until('scene 3', async () => (await t.page.evaluate(() => location.search)) === '?article=scene3');
    const named = await t.page.evaluate(() => document.getElementById('view').textContent);
    const text = await t.page.evaluate(() => document.getElementById('article-text').textContent.length);
    check(named === 'Scene article 3' && text > 100, `deep link: view "${named}", ${text} characters of text`);
    await t.page.goBack();
    await t.until('the scene list', async () => (await t.page.evaluate(() => document.getElementById('view').textContent))
      .startsWith('Scene articles'));
    const address = await t.page.evaluate(() => location.search);
    check(address === '', `after the back button the address is "${address}", want no article`);
    await t.page.close();
  }
  // A host that sends no isolation headers: the page's service worker adds
  // them, the page reloads once under it and the reader starts.
  {
    const { server: plain, url: plainUrl } = await serveSite(site, ['--no-isolation']);
    try {
      const page = await browser.newPage();
      await page.goto(plainUrl, { waitUntil: 'load' });
      const end = Date.now() + DEADLINE_MS;
      let title = '';
      while (Date.now() < end && title !== 'Talmora #2 options window') {
        await new Promise((r) => setTimeout(r, 50));
        title = await page.title().catch(() => '');
      }
      const isolated = await page.evaluate(() => self.crossOriginIsolated).catch(() => false);
      check(isolated && title === 'Talmora #2 options window',
        `without the host's headers: isolated ${isolated}, title "${title}"`);
      await page.close();
    } finally {
      plain.kill();
    }
  }
} catch (e) {
  failures.push(e.message);
  console.log(`FAILED: ${e.stack || e}`);
} finally {
  await browser.close();
  server.kill();
}
if (failures.length) {
  console.log(`FAILED: ${failures.length} checks`);
  process.exit(1);
}
console.log('PASSED');
