// The headless audio output, for tests and benchmarks.
//
// There is no sound card and no thread of its own: the mixer runs in
// whichever thread moves the virtual clock (Delay, WaitTOF...), for exactly
// the frames that the clock moved over, or when a test pulls frames. Since
// the clock can jump ahead of the processes that refill their buffers, a
// chain of linked requests that runs dry waits a little (wall time) for the
// request that continues it before it counts as ended; playback then has no
// gaps whatever the threads' timing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

// Back to the start state: output available and open (as after a start-up
// that opened it), clock-driven at 48000 Hz, link wait 2000 ms, no
// recording. Requests still playing go on playing.
void AhiHeadlessReset();
// Whether an output can be had and is open; false plays the missing sound
// card, for the opening at start-up and for every OpenDevice after it, with
// `why` as the host's reason.
void AhiHeadlessSetAvailable(bool available, const std::string& why = "no sound card in this headless run");
// How many times the host's output was opened in this program, and the
// thread that did it (a default id before the first time).
int AhiHeadlessOutputOpenings();
std::thread::id AhiHeadlessOutputOpener();
// Whether moving the virtual clock mixes sound (default yes).
void AhiHeadlessSetClockDriven(bool driven);
// Output frames per second.
void AhiHeadlessSetRate(std::uint32_t rate);
// See AhiMixerSetLinkWaitMs.
void AhiHeadlessSetLinkWaitMs(int milliseconds);
// Mixes the next frames now, in the calling thread.
void AhiHeadlessPull(std::size_t frames);
// Starts (clearing what was kept) or stops keeping the mixed output.
void AhiHeadlessRecord(bool on);
// The output kept since recording started: interleaved left/right.
std::vector<std::int16_t> AhiHeadlessRecorded();
// Openings not yet closed and requests not yet replied.
int AhiHeadlessOpenVoices();
int AhiHeadlessQueuedRequests();
