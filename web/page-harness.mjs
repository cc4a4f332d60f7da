// What the page's tests and benchmarks need around the page: the browser
// that drives it, and web/serve.py on a free port.
//
// browserTools() finds Debian's Chromium and npm's puppeteer-core (from
// web/node_modules); it answers { chromium, puppeteer } or { missing }, the
// reason a test skips itself for.
//
// launchBrowser() starts that Chromium headless, allowed to play sound
// without a gesture, with any further switches.
//
// pollUntil() asks `test` every `interval` ms until it answers something
// true, and answers that, or null once `ms` have passed; the caller says
// what it waited for and what it saw.
//
// serveSite() starts the server and answers with it and its address once it
// accepts requests.
// A server that ends before it says where it listens rejects the promise,
// so a test fails with the reason instead of waiting for ever. The caller
// kills the server when done.
//
//   const { server, url } = await serveSite(folder, ['--no-isolation']);
import { spawn, execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));

export function browserTools() {
  const chromium = ['chromium', 'chromium-browser'].map((c) => {
    try { return execFileSync('sh', ['-c', `command -v ${c}`]).toString().trim(); } catch { return ''; }
  }).find((c) => c);
  if (!chromium) return { missing: 'no chromium' };
  try {
    return { chromium, puppeteer: createRequire(path.join(here, 'package.json'))('puppeteer-core') };
  } catch {
    return { missing: 'puppeteer-core is not installed (npm ci in web/)' };
  }
}

export function launchBrowser({ chromium, puppeteer }, extraArgs = []) {
  return puppeteer.launch({
    executablePath: chromium, headless: true,
    args: ['--no-sandbox', '--autoplay-policy=no-user-gesture-required', ...extraArgs],
  });
}

export async function pollUntil(test, ms, interval = 25) {
  const end = Date.now() + ms;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() > end) return null;
    await new Promise((r) => setTimeout(r, interval));
  }
}

export function serveSite(folder, extra = []) {
  const server = spawn('python3', [path.join(here, 'serve.py'), folder, '0', ...extra],
    { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    let out = '';
    server.stdout.on('data', (d) => {
      out += d;
      const m = out.match(/serving (http:\S+)/);
      if (m) resolve({ server, url: m[1] });
    });
    server.on('exit', (code) => reject(new Error(`the server ended (${code})`)));
  });
}
