// The page's audio output: plays the 16-bit stereo frames that the program
// writes into a ring in its shared memory (AudioRing in
// src/platform/ahi/ahi_web.cpp), and reports the level it played.
'use strict';

class MagOutput extends AudioWorkletProcessor {
  constructor(options) {
    super();
    const { buffer, ring } = options.processorOptions;
    this.words = new Int32Array(buffer, ring, 4);  // written, read, capacity, ahead
    this.capacity = this.words[2];
    this.ahead = this.words[3];
    this.samples = new Int16Array(buffer, ring + 16, this.capacity * 2);
    this.sum = 0;
    this.frames = 0;
    this.underruns = 0;
  }

  process(inputs, outputs) {
    const left = outputs[0][0], right = outputs[0][1] || outputs[0][0];
    const n = left.length;
    const written = Atomics.load(this.words, 0);
    let read = Atomics.load(this.words, 1);
    // Too far behind (the context was stopped): skip to the newest frames.
    if (written - read > this.capacity) read = written - this.ahead;
    const take = Math.max(0, Math.min(n, written - read));
    const mask = this.capacity - 1;
    for (let i = 0; i < take; i++) {
      const at = ((read + i) & mask) * 2;
      const l = this.samples[at] / 32768, r = this.samples[at + 1] / 32768;
      left[i] = l;
      right[i] = r;
      this.sum += l * l + r * r;
    }
    for (let i = take; i < n; i++) left[i] = right[i] = 0;
    if (take < n) this.underruns++;
    Atomics.store(this.words, 1, read + take);
    // The feeder sleeps until the ring is half empty: fewer wake-ups.
    if (written - read - take < this.ahead / 2) Atomics.notify(this.words, 1);
    this.frames += n;
    if (this.frames >= sampleRate / 10) {
      this.port.postMessage({ rms: Math.sqrt(this.sum / (2 * this.frames)), underruns: this.underruns });
      this.sum = 0;
      this.frames = 0;
    }
    return true;
  }
}

registerProcessor('mag-output', MagOutput);
