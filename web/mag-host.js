// The page's side of the reader: the canvas, the input, the animation
// frames, the audio context and the console line. The program runs in
// workers and shares one block of memory with this script (the layout is
// WebPage in src/platform/page/page_web.h).
'use strict';

const magHost = (() => {
  // Word indices of WebPage.
  const ANIMATION_FRAMES = 0, REFRESH_HZ = 1, EVENT_WRITE = 2, SHOWN = 3, EVENT_READ = 4, MIDDLE = 5, PRESENTED = 6,
    RESTS = 7, REST_PRESENTED = 8, WORK_US_LAST = 9, WORK_US_TOTAL = 10, WORK_COUNT = 11, SLOT_SEQ = 14,
    SLOT_WIDTH = 17, SLOT_HEIGHT = 20, SLOT_PIXELS = 23, EVENT_RING = 26, WORK_RING = 27, WAKE = 28;
  const FRESH = 0x10, RING_SIZE = 256, EVENT_WORDS = 5, WORK_RING_SIZE = 1024;
  const KEY_DOWN = 1, KEY_UP = 2, MOUSE_MOVE = 3, BUTTON_DOWN = 4, BUTTON_UP = 5, WHEEL = 6, FOCUS = 7, CLOSE = 8;
  const MOD_SHIFT = 1, MOD_CTRL = 2, MOD_ALT = 4, MOD_CAPS = 8;

  // Keys by their place on the keyboard (KeyboardEvent.code) as USB usage
  // numbers, which are the host scancodes the program's key table speaks.
  const SCANCODES = {
    Backquote: 53, Minus: 45, Equal: 46, Backslash: 49, BracketLeft: 47, BracketRight: 48, Semicolon: 51,
    Quote: 52, Comma: 54, Period: 55, Slash: 56, IntlBackslash: 100, Space: 44, Backspace: 42, Tab: 43,
    Enter: 40, Escape: 41, Delete: 76, Insert: 73, PageUp: 75, PageDown: 78, Home: 74, End: 77,
    ArrowRight: 79, ArrowLeft: 80, ArrowDown: 81, ArrowUp: 82, CapsLock: 57,
    NumpadDivide: 84, NumpadMultiply: 85, NumpadSubtract: 86, NumpadAdd: 87, NumpadEnter: 88, NumpadDecimal: 99,
    Numpad0: 98, ShiftLeft: 225, ShiftRight: 229, ControlLeft: 224, ControlRight: 228, AltLeft: 226,
    AltRight: 230, MetaLeft: 227, MetaRight: 231,
  };
  for (let i = 0; i < 26; i++) SCANCODES['Key' + String.fromCharCode(65 + i)] = 4 + i;
  for (let i = 1; i <= 9; i++) SCANCODES['Digit' + i] = 29 + i;
  SCANCODES.Digit0 = 39;
  for (let i = 1; i <= 9; i++) SCANCODES['Numpad' + i] = 88 + i;
  for (let i = 1; i <= 12; i++) SCANCODES['F' + i] = 57 + i;
  const CHARACTERS = { Enter: 13, Escape: 27, Backspace: 8, Tab: 9, Delete: 127 };
  // The keys the reader answers (its own, the logo's and the options
  // window's, and the host's F11, F12 and M): the page takes them from the
  // browser. Every other key reaches the program too (the reader stops a
  // scroll at any key) but is left to the browser as well: F5 reloads, Tab
  // moves the focus, Ctrl and the logo key combinations are the browser's.
  const ANSWERED = new Set(['KeyQ', 'KeyI', 'KeyO', 'KeyS', 'KeyC', 'KeyM', 'Escape', 'Enter', 'NumpadEnter', 'Space',
    'ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight', 'PageUp', 'PageDown', 'Home', 'End', 'F11', 'F12']);
  for (let i = 0; i <= 9; i++) ANSWERED.add('Digit' + i).add('Numpad' + i);

  let memory = null, words = null, base = 0;
  let canvas = null, context = null, image = null, readSlot = 2;
  let audio = null, line = null;
  let lastFrame = 0;
  let frameAsked = false;   // an animation frame has been requested
  let wakeSeen = 0;         // WAKE as the last animation frame saw it
  let ended = false;
  let openmpt = null;       // the module renderer's worker
  let muted = false;        // the page's own sound switch (not the reader's M)
  let musicMuted = false;   // the reader's M has muted its music
  let quietTimer = 0;
  const frameTimes = [];  // recent animation frame intervals, ms
  const audioLevels = [];  // {t, rms, underruns} from the worklet, newest last

  const at = (i) => base + i;

  function setup() {
    canvas = document.getElementById('screen');
    line = document.getElementById('line');
    context = canvas.getContext('2d', { alpha: false });
    const box = canvas.getBoundingClientRect.bind(canvas);
    // The picture keeps its aspect inside the canvas's box (object-fit:
    // contain, as in full screen): positions are taken from the picture.
    const position = (e) => {
      const r = box();
      const scale = Math.min(r.width / canvas.width, r.height / canvas.height);
      const left = r.left + (r.width - canvas.width * scale) / 2, top = r.top + (r.height - canvas.height * scale) / 2;
      return [Math.floor((e.clientX - left) / scale), Math.floor((e.clientY - top) / scale)];
    };
    const mods = (e) => (e.shiftKey ? MOD_SHIFT : 0) | (e.ctrlKey ? MOD_CTRL : 0) | (e.altKey ? MOD_ALT : 0) |
      (e.getModifierState && e.getModifierState('CapsLock') ? MOD_CAPS : 0);
    document.addEventListener('keydown', (e) => {
      gesture();
      const code = SCANCODES[e.code];
      if (code === undefined || e.ctrlKey || e.metaKey || ended) return;
      // A control of the page with the focus keeps its Return and Space.
      if (e.target instanceof HTMLButtonElement && (e.code === 'Enter' || e.code === 'Space')) return;
      if (ANSWERED.has(e.code)) e.preventDefault();
      const character = e.key.length === 1 ? e.key.charCodeAt(0) : (CHARACTERS[e.key] || 0);
      post(KEY_DOWN, code, character, e.repeat ? 1 : 0, mods(e));
    });
    document.addEventListener('keyup', (e) => {
      const code = SCANCODES[e.code];
      if (code === undefined || ended) return;
      if (ANSWERED.has(e.code)) e.preventDefault();
      post(KEY_UP, code, 0, 0, mods(e));
    });
    canvas.addEventListener('mousemove', (e) => post(MOUSE_MOVE, ...position(e), 0, mods(e)));
    canvas.addEventListener('mousedown', (e) => {
      gesture();
      e.preventDefault();
      canvas.focus();
      post(BUTTON_DOWN, ...position(e), e.button, mods(e));
    });
    window.addEventListener('mouseup', (e) => post(BUTTON_UP, ...position(e), e.button, mods(e)));
    canvas.addEventListener('contextmenu', (e) => e.preventDefault());
    canvas.addEventListener('wheel', (e) => {
      e.preventDefault();
      gesture();
      const lines = e.deltaMode === 0 ? e.deltaY / 100 : e.deltaMode === 1 ? e.deltaY / 3 : e.deltaY * 10;
      const steps = Math.sign(lines) * Math.max(1, Math.round(Math.abs(lines)));
      post(WHEEL, 0, 0, steps, mods(e));
    }, { passive: false });
    window.addEventListener('focus', () => post(FOCUS, 0, 0, 1, 0));
    window.addEventListener('blur', () => post(FOCUS, 0, 0, 0, 0));
    window.addEventListener('pagehide', () => post(CLOSE, 0, 0, 0, 0));
    // A swipe scrolls as the wheel does; a tap stays a click (the browser
    // makes one of it).
    let touchY = null, swept = 0;
    canvas.addEventListener('touchstart', (e) => {
      gesture();
      if (e.touches.length === 1) { touchY = e.touches[0].clientY; swept = 0; }
    }, { passive: true });
    canvas.addEventListener('touchmove', (e) => {
      if (touchY === null || e.touches.length !== 1) return;
      e.preventDefault();
      const step = Math.max(16, canvas.getBoundingClientRect().height / 24);
      swept += touchY - e.touches[0].clientY;
      touchY = e.touches[0].clientY;
      const steps = Math.trunc(swept / step);
      if (steps) {
        swept -= steps * step;
        post(WHEEL, 0, 0, steps, 0);
      }
    }, { passive: false });
    canvas.addEventListener('touchend', () => { touchY = null; });
  }

  // Presses and releases a key for the reader, as the page's controls do.
  function press(codeName) {
    gesture();
    const code = SCANCODES[codeName];
    const character = codeName.startsWith('Digit') ? codeName.charCodeAt(5) : CHARACTERS[codeName] || 0;
    post(KEY_DOWN, code, character, 0, 0);
    post(KEY_UP, code, 0, 0, 0);
  }

  function post(type, a, b, c, d) {
    if (!words) return;
    const write = Atomics.load(words, at(EVENT_WRITE));
    if (write - Atomics.load(words, at(EVENT_READ)) >= RING_SIZE) return;  // the program is not reading
    const e = (words[at(EVENT_RING)] >> 2) + (write % RING_SIZE) * EVENT_WORDS;
    words[e] = type; words[e + 1] = a; words[e + 2] = b; words[e + 3] = c; words[e + 4] = d;
    Atomics.store(words, at(EVENT_WRITE), write + 1);
    Atomics.notify(words, at(EVENT_WRITE));
  }

  // Browsers start audio only from a user's key or click.
  function gesture() {
    if (audio && !muted && !ended && audio.context.state === 'suspended') audio.context.resume();
    if (musicMuted) quieten();
  }

  // With its music muted (M) the reader sounds only in answer to the
  // visitor's input (clicks, page turns): the audio context runs from each
  // input until two seconds after it, and rests otherwise. The music goes
  // on by the program's own clock meanwhile.
  function quieten() {
    clearTimeout(quietTimer);
    quietTimer = setTimeout(() => {
      if (musicMuted && audio && !ended) audio.context.suspend();
    }, 2000);
  }

  // Animation frames are asked for only while the program waits for one or
  // has a picture to show (it bumps WAKE for both): an idle page costs
  // nothing. Where Atomics.waitAsync is missing the page looks at WAKE
  // every 50 ms instead.
  function askFrame() {
    if (frameAsked || ended) return;
    frameAsked = true;
    requestAnimationFrame(animationFrame);
  }

  function sleepUntilWoken() {
    if (ended) return;
    const seen = Atomics.load(words, at(WAKE));
    if (seen !== wakeSeen || (Atomics.load(words, at(MIDDLE)) & FRESH)) { askFrame(); return; }
    lastFrame = 0;
    if (Atomics.waitAsync) {
      const result = Atomics.waitAsync(words, at(WAKE), seen);
      if (result.async) result.value.then(askFrame);
      else askFrame();
    } else {
      setTimeout(sleepUntilWoken, 50);
    }
  }

  function animationFrame(time) {
    frameAsked = false;
    if (ended) return;
    wakeSeen = Atomics.load(words, at(WAKE));
    if (lastFrame) {
      frameTimes.push(time - lastFrame);
      if (frameTimes.length > 240) frameTimes.shift();
      if (frameTimes.length >= 30) {
        const sorted = frameTimes.slice(-30).sort((x, y) => x - y);
        words[at(REFRESH_HZ)] = Math.round(1000 / sorted[15]);
      }
    }
    lastFrame = time;
    Atomics.add(words, at(ANIMATION_FRAMES), 1);
    Atomics.notify(words, at(ANIMATION_FRAMES));
    draw();
    sleepUntilWoken();
  }

  // Shows the picture presented last, if it is new (triple buffer: the
  // program hands over a slot in MIDDLE, we hand back the one we showed).
  function draw() {
    if (!(Atomics.load(words, at(MIDDLE)) & FRESH)) return;
    readSlot = Atomics.exchange(words, at(MIDDLE), readSlot) & 3;
    const width = words[at(SLOT_WIDTH + readSlot)], height = words[at(SLOT_HEIGHT + readSlot)];
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
      image = null;
      if (typeof magPage !== 'undefined') magPage.layout();
    }
    if (!image) image = context.createImageData(width, height);
    // The slot holds the canvas's R, G, B, A bytes already.
    image.data.set(new Uint8Array(memory, words[at(SLOT_PIXELS + readSlot)], width * height * 4));
    context.putImageData(image, 0, 0);
    Atomics.store(words, at(SHOWN), words[at(SLOT_SEQ + readSlot)]);
    if (firstPicture) {
      firstPicture = false;
      if (typeof magLoader !== 'undefined') magLoader.optionsShown();
    }
  }
  let firstPicture = true;

  function say(text) {
    if (line) line.textContent = text;
  }

  // The reader has ended: nothing more is drawn or played.
  function end(status) {
    ended = true;
    if (audio) audio.context.close().catch(() => {});
    if (openmpt) openmpt.terminate();
    if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
    say('The reader has ended' + (status ? ' (status ' + status + ').' : '.'));
    if (typeof magPage !== 'undefined') magPage.ended();
  }

  return {
    setup,
    // Called by the program once: the shared memory and the block's address.
    attach(buffer, address) {
      memory = buffer;
      words = new Int32Array(buffer);
      base = address >> 2;
      askFrame();
    },
    title(text) { document.title = text || 'Talmora #2'; },
    // Called by the program when a window opens; `ownScreen` is 1 for the
    // full-screen mode's window, which asks for the browser's full screen.
    windowOpened(text, ownScreen) {
      document.title = text || 'Talmora #2';
      if (typeof magPage === 'undefined') return;
      magPage.windowOpened(document.title);
      if (ownScreen) magPage.fullScreen(true);
    },
    // Called by the program when what it shows changes (WebView codes).
    view(code) { if (typeof magPage !== 'undefined') magPage.view(code); },
    // The reader's output lines go to the browser's console.
    print(text) {
      console.log(text);
      if (text === 'music: muted') { musicMuted = true; quieten(); }
      if (text === 'music: on') { musicMuted = false; clearTimeout(quietTimer); gesture(); }
    },
    printErr(text) { console.warn(text); },
    exited: end,
    press,
    // The page's sound switch: the audio context stops while it is off;
    // the program's music goes on by its own clock meanwhile.
    setMuted(off) {
      muted = off;
      if (!audio || ended) return;
      if (off) audio.context.suspend();
      else audio.context.resume();
    },
    muted: () => muted,
    fileHere: (path) => (typeof magLoader === 'undefined' ? 1 : magLoader.fileHere(path)),
    // The host's keys (F11, F12), asked for by the program just after the
    // key press, whose user activation the full-screen request needs: F11
    // switches the browser's full screen, F12 offers the picture on the
    // canvas as a PNG download.
    fullScreen() { if (typeof magPage !== 'undefined') magPage.fullScreen(!document.fullscreenElement); },
    screenshot(name) {
      canvas.toBlob((blob) => {
        if (!blob) return;
        const link = document.createElement('a');
        link.href = URL.createObjectURL(blob);
        link.download = name || 'talmora.png';
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(link.href), 10000);
      }, 'image/png');
    },
    // Called by the program when it opens its audio output: the sample rate,
    // or 0 when the browser has no audio worklets.
    openAudio(ring) {
      if (typeof AudioContext === 'undefined' || typeof AudioWorkletNode === 'undefined') return 0;
      // 'playback' lets the browser hand over 1024 frames at a time in place
      // of 480: its audio threads wake half as often, for about 30 ms more
      // delay before a sound effect is heard.
      const context = new AudioContext({ sampleRate: 48000, latencyHint: 'playback' });
      audio = { context, node: null };
      if (muted) context.suspend();
      context.audioWorklet.addModule('mag-audio.worklet.js').then(() => {
        const node = new AudioWorkletNode(context, 'mag-output', {
          numberOfInputs: 0, numberOfOutputs: 1, outputChannelCount: [2],
          processorOptions: { buffer: memory, ring },
        });
        node.port.onmessage = (e) => {
          audioLevels.push({ t: performance.now(), rms: e.data.rms, underruns: e.data.underruns });
          if (audioLevels.length > 600) audioLevels.shift();
        };
        node.connect(context.destination);
        audio.node = node;
      }).catch((e) => console.error('audio output: ' + e));
      return context.sampleRate;
    },
    // Called by the program the first time it renders a module.
    startOpenmpt(buffer, address) {
      const worker = new Worker('openmpt-worker.js', { type: 'module' });
      openmpt = worker;
      worker.onerror = (e) => {
        console.error('openmpt worker: ' + e.message);
        const call = new Int32Array(buffer, address, 1);
        Atomics.store(call, 0, -1);
        Atomics.notify(call, 0);
      };
      // The library has been fetched while the options window was up.
      const library = typeof magLoader !== 'undefined' ? magLoader.library() : Promise.resolve('./libopenmpt.worklet.js');
      library.then((url) => worker.postMessage({ buffer, address, library: url }),
        () => worker.postMessage({ buffer, address, library: './libopenmpt.worklet.js' }));
    },
    // For tests and measurements: the state of the program as the page sees it.
    state() {
      if (!words) return null;
      return {
        presented: Atomics.load(words, at(PRESENTED)), shown: Atomics.load(words, at(SHOWN)),
        eventsQueued: Atomics.load(words, at(EVENT_WRITE)), eventsTaken: Atomics.load(words, at(EVENT_READ)),
        rests: Atomics.load(words, at(RESTS)), restPresented: Atomics.load(words, at(REST_PRESENTED)),
        workUsLast: words[at(WORK_US_LAST)], workUsTotal: words[at(WORK_US_TOTAL)], workCount: words[at(WORK_COUNT)],
        refreshHz: words[at(REFRESH_HZ)], width: canvas.width, height: canvas.height,
        animationFrames: Atomics.load(words, at(ANIMATION_FRAMES)), ended,
        audio: audio ? audio.context.state : 'none',
      };
    },
    frameTimes: () => frameTimes.slice(),
    // The work times (microseconds) of the frames presented since `count`
    // frames had been timed (state().workCount), at most the last 1024.
    workSince(count) {
      const end = words[at(WORK_COUNT)], ring = words[at(WORK_RING)] >> 2, list = [];
      for (let i = Math.max(count, end - WORK_RING_SIZE); i < end; i++) list.push(words[ring + (i % WORK_RING_SIZE)]);
      return list;
    },
    audioLevels: () => audioLevels.slice(),
  };
})();
