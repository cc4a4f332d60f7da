// The folder to publish, build-web/site/, holds the page and nothing else:
// every entry a plain file (no link a host would follow off the site, no
// folder), every name one of the page's. A build file, a header or a stray
// copy left there fails the test with its name.
//
//   node site_test.mjs SITE
// Exit status 0 passed, 1 failed, 77 skipped (no site folder).
import fs from 'node:fs';
import path from 'node:path';

const site = path.resolve(process.argv[2] || 'build-web/site');
if (!fs.existsSync(path.join(site, 'index.html'))) {
  console.log(`SKIPPED: no site folder in ${site} (scripts/build-web.sh)`);
  process.exit(77);
}

// The page, its scripts, the program, the data packs and their index.
const PAGE = ['index.html', 'mag-host.js', 'mag-loader.js', 'mag-page.js', 'mag-sw.js', 'mag-audio.worklet.js',
  'openmpt-worker.js', 'mag.js', 'mag.wasm', 'mag.worker.js', 'data.json', 'data-options.pack', 'data-start.pack',
  'data-more.pack', 'LICENSE.txt', 'copyright.txt'];
// The music library, present when npm's chiptune3 was installed.
const LIBRARY = ['libopenmpt.worklet.js', 'libopenmpt.LICENSE'];
const ICON = 'favicon.png';

const expected = new Set([...PAGE, ICON]);
const allowed = new Set([...expected, ...LIBRARY]);
for (const name of [...PAGE, ...LIBRARY]) {
  allowed.add(`${name}.gz`);
  allowed.add(`${name}.br`);
}

const faults = [];
for (const entry of fs.readdirSync(site, { withFileTypes: true })) {
  if (entry.isSymbolicLink()) faults.push(`${entry.name} is a link`);
  else if (!entry.isFile()) faults.push(`${entry.name} is not a plain file`);
  else if (!allowed.has(entry.name)) faults.push(`${entry.name} does not belong to the page`);
}
for (const name of expected)
  if (!fs.existsSync(path.join(site, name))) faults.push(`${name} is missing`);
// Each file the page fetches has its gzip copy, which must unpack to it.
const zlib = await import('node:zlib');
for (const name of PAGE) {
  const copy = path.join(site, `${name}.gz`);
  if (!fs.existsSync(copy)) { faults.push(`${name}.gz is missing`); continue; }
  if (!zlib.gunzipSync(fs.readFileSync(copy)).equals(fs.readFileSync(path.join(site, name))))
    faults.push(`${name}.gz does not unpack to ${name}`);
}

const names = fs.readdirSync(site).sort();
console.log(`${site}: ${names.length} files`);
if (faults.length) {
  console.log(`FAILED:\n  ${faults.join('\n  ')}`);
  process.exit(1);
}
console.log('PASSED');
