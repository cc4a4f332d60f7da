// How the browser edition opens for a visitor on a modest link, and what it
// costs once it rests, against the native reader measured in the same run.
//
//   node bench/web_load.mjs [--site build-web/site] [--mag build/mag] [--runs 3] [--windows 3]
//
// The page is loaded in headless Chromium through a link throttled to
// 10 Mbit/s each way with 40 ms of latency (the browser's own network
// emulation), from an empty cache, served by web/serve.py as a host serving
// the site's compressed copies would. For each run it prints the times from
// the start of the navigation to the first progress figure, to the options
// window on the canvas and (Return at once, the logo skipped with Space) to
// the introduction at rest, and the bytes fetched before the options window.
// Then it measures the CPU time of the whole browser (every process) over
// three windows of ten seconds in the introduction, playing and then with the page's sound
// switched off (the browser's audio output costs on its own), and that of
// the native reader, idle in its introduction under Xvfb (SDL's dummy audio
// driver), over the same time. A third peer is the browser's own cost of
// sound: a bare page that plays a tone through an audio worklet, with the
// page's latency hint, and nothing else.
import { spawn, execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { browserTools, launchBrowser, pollUntil, serveSite } from '../web/page-harness.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '..');
const args = { site: path.join(root, 'build-web', 'site'), mag: path.join(root, 'build', 'mag'), runs: '3', windows: '3' };
for (let i = 2; i < process.argv.length; i += 2) args[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
const IDLE_SECONDS = 10;
const WINDOWS = Number(args.windows);
const TICKS = Number(execFileSync('getconf', ['CLK_TCK']).toString());

const { chromium, puppeteer, missing } = browserTools();
if (missing) { console.error(`web_load: ${missing}`); process.exit(1); }

// What a thread's name says it does in Chromium: the program's own threads
// (its pthreads and the module renderer's worker), the audio worklet's
// thread, or the browser's audio path (output device and audio service).
function partOf(thread) {
  if (thread.startsWith('DedicatedWorker')) return 'program';
  if (thread.startsWith('Realtime AudioW')) return 'worklet';
  if (thread.startsWith('AudioOutputDevi') || thread.startsWith('AudioWorkerThre')) return 'audio';
  return 'rest';
}

function ticksOf(statPath) {
  const stat = fs.readFileSync(statPath, 'utf8');
  const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
  return { name: stat.slice(stat.indexOf('(') + 1, stat.lastIndexOf(')')), parent: Number(fields[1]),
           ticks: Number(fields[11]) + Number(fields[12]) };
}

// CPU seconds used so far by a process and all its descendants: in all, and
// by part (partOf) from each live thread.
function cpuOfTree(pid) {
  const children = new Map();
  for (const name of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const { parent } = ticksOf(`/proc/${name}/stat`);
      if (!children.has(parent)) children.set(parent, []);
      children.get(parent).push(Number(name));
    } catch { /* ended meanwhile */ }
  }
  let total = 0;
  const parts = { program: 0, worklet: 0, audio: 0, rest: 0 };
  const walk = (p) => {
    try {
      total += ticksOf(`/proc/${p}/stat`).ticks;
      for (const t of fs.readdirSync(`/proc/${p}/task`)) {
        const thread = ticksOf(`/proc/${p}/task/${t}/stat`);
        parts[partOf(thread.name)] += thread.ticks;
      }
    } catch { /* ended meanwhile */ }
    for (const c of children.get(p) || []) walk(c);
  };
  walk(pid);
  for (const k of Object.keys(parts)) parts[k] /= TICKS;
  return { total: total / TICKS, parts };
}

// The share of a core over WINDOWS windows of IDLE_SECONDS, in all and by
// part, from the window whose total is the median: the browser's audio
// threads cost several times as much in one run as in the next.
async function idleShare(pid) {
  const windows = [];
  for (let i = 0; i < WINDOWS; i++) {
    const a = cpuOfTree(pid);
    await new Promise((r) => setTimeout(r, IDLE_SECONDS * 1000));
    const b = cpuOfTree(pid);
    const share = (x, y) => (100 * (y - x)) / IDLE_SECONDS;
    const parts = {};
    for (const k of Object.keys(b.parts)) parts[k] = share(a.parts[k], b.parts[k]);
    windows.push({ total: share(a.total, b.total), parts });
  }
  windows.sort((x, y) => x.total - y.total);
  return windows[Math.floor(WINDOWS / 2)];
}

async function waitFor(what, test, ms = 120000) {
  const value = await pollUntil(test, ms, 10);
  if (!value) throw new Error(`timed out waiting for ${what}`);
  return value;
}

async function pageRun(url, measureIdle) {
  const browser = await launchBrowser({ chromium, puppeteer });
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 1280, height: 800 });
    const cdp = await page.target().createCDPSession();
    await cdp.send('Network.enable');
    await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
    await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 40,
      downloadThroughput: 10e6 / 8, uploadThroughput: 10e6 / 8 });
    let bytes = 0;
    cdp.on('Network.dataReceived', (e) => { bytes += e.encodedDataLength; });
    const start = Date.now();
    const since = () => (Date.now() - start) / 1000;
    const going = page.goto(url, { waitUntil: 'domcontentloaded' });
    await going;
    const progress = await waitFor('the progress figure', () => page.evaluate(() =>
      !document.getElementById('progress').hidden && /MB/.test(document.getElementById('progress-text').textContent))
      .catch(() => false)).then(since);
    const options = await waitFor('the options window', () => page.evaluate(() =>
      document.title === 'Talmora #2 options window' && magHost.state() && magHost.state().shown >= 1)).then(since);
    const optionsBytes = bytes;
    await page.keyboard.press('Enter');
    await waitFor('the reader window', () => page.evaluate(() => document.title === 'Talmora #2'));
    await page.keyboard.press('Space');
    const rests = await page.evaluate(() => magHost.state().rests);
    const intro = await waitFor('the introduction', () => page.evaluate((r) => {
      const s = magHost.state();
      return s.rests >= r + 1 && s.shown === s.restPresented;
    }, rests)).then(since);
    const idle = measureIdle ? await idleShare(browser.process().pid) : null;
    let silent = null;
    if (measureIdle) {
      await page.evaluate(() => magHost.setMuted(true));
      silent = await idleShare(browser.process().pid);
    }
    return { progress, options, optionsBytes, intro, idle, silent };
  } finally {
    await browser.close();
  }
}

// The browser playing a tone through an audio worklet, as the page plays
// its music, from a bare page of the same server.
async function soundFloor(url) {
  const browser = await launchBrowser({ chromium, puppeteer });
  try {
    const page = await browser.newPage();
    await page.goto(url + 'LICENSE.txt');
    await page.evaluate(async () => {
      const code = `registerProcessor('tone', class extends AudioWorkletProcessor {
        constructor() { super(); this.phase = 0; }
        process(inputs, outputs) {
          const [left, right] = outputs[0];
          for (let i = 0; i < left.length; i++) left[i] = right[i] = 0.1 * Math.sin(this.phase += 0.05);
          return true;
        } });`;
      const context = new AudioContext({ sampleRate: 48000, latencyHint: 'playback' });
      await context.audioWorklet.addModule(URL.createObjectURL(new Blob([code], { type: 'text/javascript' })));
      new AudioWorkletNode(context, 'tone', { numberOfInputs: 0, outputChannelCount: [2] }).connect(context.destination);
    });
    await new Promise((r) => setTimeout(r, 2000));
    return await idleShare(browser.process().pid);
  } finally {
    await browser.close();
  }
}

async function nativeIdle() {
  if (!fs.existsSync(args.mag)) return null;
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-noreset', '-screen', '0', '1280x1024x24'],
    { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
  const display = await new Promise((resolve) => {
    let out = '';
    xvfb.stdio[3].on('data', (d) => { out += d; if (out.includes('\n')) resolve(out.trim()); });
  });
  const env = { ...process.env, DISPLAY: `:${display}`, SDL_AUDIODRIVER: 'dummy' };
  const mag = spawn(args.mag, ['--window'], { env, stdio: ['ignore', 'pipe', 'pipe'] });
  let out = '';
  mag.stdout.on('data', (d) => { out += d; });
  try {
    // The window's picture is up once the start-up's last line is out; the
    // logo is then skipped as in the page.
    await waitFor('the native reader to start', () => /ok!/.test(out) && out.split('\n').length > 8, 60000);
    await waitFor('the native window', () => {
      try { return execFileSync('xdotool', ['search', '--name', '^Talmora #2$'], { env }).toString().trim(); } catch { return ''; }
    }, 60000);
    execFileSync('xdotool', ['key', 'space'], { env });
    await new Promise((r) => setTimeout(r, 3000));  // the navigation picture and the introduction fade in
    return await idleShare(mag.pid);
  } finally {
    mag.kill('SIGTERM');
    xvfb.kill();
  }
}

const { server, url } = await serveSite(args.site);
try {
  const runs = Number(args.runs);
  const results = [];
  for (let i = 0; i < runs; i++) {
    const r = await pageRun(url, i === runs - 1);
    results.push(r);
    console.log(`run ${i + 1}: progress ${r.progress.toFixed(2)} s, options window ${r.options.toFixed(2)} s ` +
                `(${(r.optionsBytes / 1048576).toFixed(2)} MB fetched), introduction ${r.intro.toFixed(2)} s`);
  }
  const median = (k) => results.map((r) => r[k]).sort((a, b) => a - b)[Math.floor(results.length / 2)];
  console.log(`median of ${runs}: progress ${median('progress').toFixed(2)} s, options window ` +
              `${median('options').toFixed(2)} s, introduction ${median('intro').toFixed(2)} s`);
  const { idle: page, silent } = results[results.length - 1];
  const floor = await soundFloor(url);
  const native = await nativeIdle();
  const ratio = (x) => (native ? `, ratio ${(x / Math.max(native.total, 0.1)).toFixed(1)}` : '');
  const split = (x) => `(the program's threads ${x.parts.program.toFixed(1)} %, its audio worklet ` +
    `${x.parts.worklet.toFixed(1)} %, the browser's audio output ${x.parts.audio.toFixed(1)} %)`;
  console.log(`idle in the introduction, median of ${WINDOWS} windows of ${IDLE_SECONDS} s: native reader (SDL's dummy audio driver) ` +
              `${native === null ? 'not built' : native.total.toFixed(1) + ' %'} of a core; page (all of Chromium) ` +
              `${page.total.toFixed(1)} %${ratio(page.total)} ${split(page)}; page with its sound switched off ` +
              `${silent.total.toFixed(1)} %${ratio(silent.total)} ${split(silent)}`);
  console.log(`the browser's own cost of sound: a bare page playing a tone through an audio worklet ` +
              `${floor.total.toFixed(1)} %${ratio(floor.total)} ${split(floor)}`);
} finally {
  server.kill();
}
