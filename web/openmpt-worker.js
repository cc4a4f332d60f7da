// The module renderer's worker: libopenmpt compiled to WebAssembly (from
// npm's chiptune3), serving the calls of the program's module renderer
// (OpenmptCall in src/platform/ptplay/openmpt_web.cpp) one at a time. The
// program waits for each answer; this worker does nothing else. The page
// hands over the library's address: its own copy, fetched while the options
// window was up.

const READY = 0, STATE = 1, OP = 2, ARGS = 3, RESULT = 8;
const CREATE = 1, REPEAT = 2, READ_STEREO = 3, READ_MONO = 4, DESTROY = 5;

let lib = null, memory = null, words = null, base = 0;
let scratch = 0, scratchBytes = 0;

function cString(text) {
  const p = lib._malloc(text.length + 1);
  for (let i = 0; i < text.length; i++) lib.HEAPU8[p + i] = text.charCodeAt(i);
  lib.HEAPU8[p + text.length] = 0;
  return p;
}

function room(bytes) {
  if (bytes <= scratchBytes) return scratch;
  if (scratch) lib._free(scratch);
  scratch = lib._malloc(bytes);
  scratchBytes = bytes;
  return scratch;
}

function run(op, a) {
  switch (op) {
    case CREATE: {
      const [data, size, dither] = a;
      const copy = lib._malloc(size);
      lib.HEAPU8.set(new Uint8Array(memory, data, size), copy);
      const mod = lib._openmpt_module_create_from_memory2(copy, size, 0, 0, 0, 0, 0, 0, 0);
      lib._free(copy);  // libopenmpt keeps what it loaded, not the file
      if (mod) {
        const key = cString('dither'), value = cString(String(dither));
        lib._openmpt_module_ctl_set(mod, key, value);
        lib._free(key);
        lib._free(value);
      }
      return mod;
    }
    case REPEAT: return lib._openmpt_module_set_repeat_count(a[0], a[1]);
    case READ_STEREO:
    case READ_MONO: {
      const [mod, rate, count, to] = a;
      const channels = op === READ_STEREO ? 2 : 1;
      const at = room(count * channels * 2);
      const got = op === READ_STEREO ? lib._openmpt_module_read_interleaved_stereo(mod, rate, count, at)
        : lib._openmpt_module_read_mono(mod, rate, count, at);
      new Int16Array(memory, to, got * channels).set(lib.HEAP16.subarray(at >> 1, (at >> 1) + got * channels));
      return got;
    }
    case DESTROY: lib._openmpt_module_destroy(a[0]); return 0;
    default: return 0;
  }
}

function serve() {
  for (;;) {
    const state = Atomics.load(words, base + STATE);
    if (state !== 1) {
      Atomics.wait(words, base + STATE, state);
      continue;
    }
    let result = 0;
    try {
      result = run(words[base + OP], Array.from(words.subarray(base + ARGS, base + ARGS + 5)));
    } catch (e) {
      console.error('libopenmpt: ' + e);
    }
    words[base + RESULT] = result;
    Atomics.store(words, base + STATE, 2);
    Atomics.notify(words, base + STATE);
  }
}

onmessage = async (e) => {
  memory = e.data.buffer;
  words = new Int32Array(memory);
  base = e.data.address >> 2;
  try {
    const { default: libopenmpt } = await import(e.data.library);
    lib = await libopenmpt();
    Atomics.store(words, base + READY, 1);
  } catch (error) {
    console.error('libopenmpt could not be loaded: ' + error);
    Atomics.store(words, base + READY, -1);
  }
  Atomics.notify(words, base + READY);
  if (lib) serve();
};
