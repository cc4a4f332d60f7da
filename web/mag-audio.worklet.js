// The page's audio output: plays the frames that the program writes into a
// ring in its shared memory (AudioRing in src/platform/ahi/ahi_web.cpp), two
// planes of floats, and reports the level it played.
'use strict';

const REPORT_FRAMES = sampleRate / 10;

class MagOutput extends AudioWorkletProcessor {
  constructor(options) {
    super();
    const { buffer, ring } = options.processorOptions;
    this.words = new Int32Array(buffer, ring, 4);  // written, read, capacity, ahead
    this.capacity = this.words[2];
    this.ahead = this.words[3];
    this.left = new Float32Array(buffer, ring + 16, this.capacity);
    this.right = new Float32Array(buffer, ring + 16 + this.capacity * 4, this.capacity);
    this.frames = 0;
    this.underruns = 0;
  }

  // Copies `count` frames from the ring at `from` into both outputs at `to`,
  // in at most two blocks (the ring wraps).
  copy(left, right, to, from, count) {
    const at = from & (this.capacity - 1);
    const first = Math.min(count, this.capacity - at);
    left.set(this.left.subarray(at, at + first), to);
    right.set(this.right.subarray(at, at + first), to);
    if (first < count) {
      left.set(this.left.subarray(0, count - first), to + first);
      right.set(this.right.subarray(0, count - first), to + first);
    }
  }

  process(inputs, outputs) {
    const left = outputs[0][0], right = outputs[0][1] || outputs[0][0];
    const n = left.length;
    const written = Atomics.load(this.words, 0);
    let read = Atomics.load(this.words, 1);
    // Too far behind (the context was stopped): skip to the newest frames.
    if (written - read > this.capacity) read = written - this.ahead;
    const take = Math.max(0, Math.min(n, written - read));
    this.copy(left, right, 0, read, take);
    if (take < n) {
      left.fill(0, take);
      right.fill(0, take);
      this.underruns++;
    }
    Atomics.store(this.words, 1, read + take);
    // The feeder sleeps until the ring is half empty: fewer wake-ups.
    if (written - read - take < this.ahead / 2) Atomics.notify(this.words, 1);
    // The level, ten times a second, of the block played at that moment:
    // enough to tell music from silence without a loop over every frame.
    this.frames += n;
    if (this.frames >= REPORT_FRAMES) {
      this.frames = 0;
      let sum = 0;
      for (let i = 0; i < n; i++) sum += left[i] * left[i] + right[i] * right[i];
      this.port.postMessage({ rms: Math.sqrt(sum / (2 * n)), underruns: this.underruns });
    }
    return true;
  }
}

registerProcessor('mag-output', MagOutput);
