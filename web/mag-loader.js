// Brings the program and its data folder into the page, each file fetched
// once, and shows a progress bar while the visitor waits.
//
// What the options window needs comes first: the program (mag.js, its
// workers' script, mag.wasm) and the "options" pack of the data folder.
// Once the options window is on the canvas the rest streams in behind it:
// the "start" pack (what the start-up reads), the music library and the
// "more" pack (the other articles and tracks). A file the program opens
// before its pack has come makes the program wait (fileHere) and the bar
// show that pack. data.json, written with the packs, says where each file
// lies and how big everything is.
'use strict';

const magLoader = (() => {
  const DATA = '/data/';
  let index = null;
  const files = new Map();   // path under /data/ -> its entry in data.json
  const packs = new Map();   // pack name -> { size, got, here, promise }
  let library = null;        // promise of the music library's address (a blob URL)
  let waitingFor = null;     // the pack the program waits for, shown by the bar
  let behind = false;        // the rest has been asked for
  let bar = null, fill = null, text = null;
  let onScreen = { got: 0, size: 0, what: '' };
  // Files that came before the program's file system was made: written
  // in the runtime's first step (preRun).
  let pending = [];

  function write(path, bytes) {
    if (pending) pending.push([path, bytes]);
    else Module.magWrite(path, bytes);
  }

  function megabytes(n) { return (n / 1048576).toFixed(n < 10485760 ? 2 : 1); }

  function show(what, got, size) {
    onScreen = { got, size, what };
    if (!bar) return;
    bar.hidden = false;
    fill.style.width = (size ? Math.min(100, (100 * got) / size) : 0).toFixed(1) + '%';
    text.textContent = `${what}: ${megabytes(got)} of ${megabytes(size)} MB`;
    bar.setAttribute('aria-valuenow', String(Math.round(size ? (100 * got) / size : 0)));
  }

  function hide() {
    if (bar) bar.hidden = true;
  }

  // The body of `url`, its bytes counted as they come (after any transfer
  // compression the browser undid). A failed fetch is tried twice more.
  async function fetchBytes(url, counted) {
    let last = null;
    for (let attempt = 0; attempt < 3; attempt++) {
      try {
        const response = await fetch(url);
        if (!response.ok) throw new Error(`${url}: ${response.status} ${response.statusText}`);
        const reader = response.body.getReader();
        const chunks = [];
        let length = 0;
        for (;;) {
          const { done, value } = await reader.read();
          if (done) break;
          chunks.push(value);
          length += value.length;
          counted(value.length);
        }
        const bytes = new Uint8Array(length);
        let at = 0;
        for (const c of chunks) { bytes.set(c, at); at += c.length; }
        return bytes;
      } catch (e) {
        last = e;
      }
    }
    throw last;
  }

  function packOf(name) {
    let pack = packs.get(name);
    if (!pack) {
      const entry = index.packs.find((p) => p.name === `data-${name}.pack`);
      pack = { name, size: entry ? entry.size : 0, got: 0, here: false, failed: false, promise: null };
      packs.set(name, pack);
    }
    return pack;
  }

  // Fetches a pack once and writes its files into the program's file system.
  function bring(name, counted) {
    const pack = packOf(name);
    if (!pack.promise) {
      pack.promise = fetchBytes(`data-${name}.pack`, (n) => {
        pack.got += n;
        if (counted) counted(n);
        if (waitingFor === pack) show('Loading the magazine', pack.got, pack.size);
      }).then((bytes) => {
        for (const f of index.files)
          if (f.pack === name) write(DATA + f.path, bytes.subarray(f.offset, f.offset + f.size));
        pack.here = true;
        if (waitingFor === pack) { waitingFor = null; hide(); }
      }, (e) => {
        // The program is let go: it finds the files missing and says so
        // in its own words, as with a damaged data folder.
        pack.failed = true;
        console.error(`data-${name}.pack could not be fetched: ${e.message}`);
        if (waitingFor === pack) { waitingFor = null; hide(); }
        throw e;
      });
    }
    return pack.promise;
  }

  function fetchLibrary() {
    if (!library)
      library = fetchBytes('libopenmpt.worklet.js', () => {})
        .then((bytes) => URL.createObjectURL(new Blob([bytes], { type: 'text/javascript' })));
    return library;
  }

  // The rest, in the background, one after another.
  async function streamBehind() {
    if (behind || !index) return;
    behind = true;
    try {
      await bring('start');
      await fetchLibrary().catch((e) => console.error('music library: ' + e));
      await bring('more');
    } catch (e) {
      console.error('data: ' + e);
    }
  }

  // Fetches what the options window needs, then starts the program.
  // `module` is the Module object of Emscripten's runtime, to be completed.
  async function start(module) {
    bar = document.getElementById('progress');
    fill = document.getElementById('progress-fill');
    text = document.getElementById('progress-text');
    show('Loading', 0, 0);
    index = await (await fetch('data.json')).json();
    for (const f of index.files) files.set(DATA + f.path, f);
    const sizes = index.program;
    const total = sizes['mag.js'] + sizes['mag.worker.js'] + sizes['mag.wasm'] + packOf('options').size;
    let got = 0;
    const counted = (n) => { got += n; show('Loading', got, total); };
    const [script, workerScript, wasm] = await Promise.all([
      fetchBytes('mag.js', counted), fetchBytes('mag.worker.js', counted), fetchBytes('mag.wasm', counted),
      bring('options', counted)]);
    // The program's workers load the same script: they get it from this
    // copy, not from the host again. The page's query goes with it (the
    // workers' own address is the copy's).
    const query = `self.magQuery = ${JSON.stringify(location.search)};\n`;
    const main = new Blob([query, script], { type: 'text/javascript' });
    const worker = URL.createObjectURL(new Blob([workerScript], { type: 'text/javascript' }));
    module.mainScriptUrlOrBlob = main;
    module.locateFile = (file, prefix) => (file.endsWith('.worker.js') ? worker : prefix + file);
    module.instantiateWasm = (imports, received) => {
      WebAssembly.instantiate(wasm, imports).then((r) => received(r.instance, r.module))
        .catch((e) => failed('the program cannot start here: ' + e));
      return {};
    };
    module.preRun = [() => {
      for (const [path, bytes] of pending) Module.magWrite(path, bytes);
      pending = null;
    }];
    hide();
    const tag = document.createElement('script');
    tag.src = URL.createObjectURL(main);
    document.body.appendChild(tag);
  }

  function failed(why) {
    console.error(why);
    if (typeof magPage !== 'undefined') magPage.explain(why);
  }

  return {
    start: (module) => start(module).catch((e) => failed('The magazine could not be loaded (' + e.message + ').')),
    // The options window is on the canvas: the rest may come now.
    optionsShown: streamBehind,
    // Called by the program (through WebWaitForFile) before it opens a
    // file: 1 when the file can be opened, 0 while its pack is on its way.
    fileHere(path) {
      // The program names its files from its folder, the file system's
      // root ("./data/..."): the same file as "/data/...".
      const f = files.get(('/' + path).replace(/\/(\.\/)+/g, '/').replace(/\/{2,}/g, '/'));
      if (!f) return 1;
      const pack = packOf(f.pack);
      if (pack.here || pack.failed) return 1;
      if (waitingFor !== pack) {
        waitingFor = pack;
        show('Loading the magazine', pack.got, pack.size);
        bring(f.pack).catch(() => {});
      }
      return 0;
    },
    library: fetchLibrary,
    progress: () => ({ ...onScreen, visible: !!bar && !bar.hidden }),
  };
})();
