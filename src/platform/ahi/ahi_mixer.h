// The inside of the audio device shared by every backend: voices, request
// chains, resampling and mixing into 16-bit stereo at the output rate.
//
// The backend decides who pulls the output: the sound card's callback in
// the real build, the virtual clock (or a test) in the headless one.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/exec/exec.h"
#include "platform/host/host.h"

// The device functions AhiDeviceRegister hands to AddDevice.
const DeviceOps* AhiMixerOps();

// AhiBackendOpenOutput and AhiBackendPrepareDevice are the backend's
// (platform/host/host.h).

// Whether OpenDevice finds an output: set by AhiOpenOutput (and by the
// headless backend's test controls).
void AhiMixerSetOutputOpen(bool open);

// The output's frames per second (48000 until a backend says otherwise).
void AhiMixerSetOutputRate(std::uint32_t rate);
std::uint32_t AhiMixerOutputRate();

// How long (wall time, milliseconds) a mix call waits, when a chain of
// linked requests runs dry while its voice is still open, for the request
// that continues it (a new request, an abort or the close of that voice
// ends the wait early). 0 (the real build) plays on at once: the sound card
// does not wait. The headless build waits, since its clock can jump ahead
// of the threads that refill the buffers.
void AhiMixerSetLinkWaitMs(int milliseconds);

// Mixes the next `frames` frames of every playing request into `out`
// (interleaved left/right, overwritten), replying to the requests that end
// within them. Called by one puller at a time.
void AhiMixerMix(std::int16_t* out, std::size_t frames);

// Whether any request is queued or playing.
bool AhiMixerBusy();

struct AhiMixerStats {
    int open_voices;       // openings not yet closed
    int queued_requests;   // requests sent and not yet replied
    std::uint64_t frames;  // frames mixed since the program started
};
AhiMixerStats AhiMixerGetStats();
