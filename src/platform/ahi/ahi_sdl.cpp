// The real audio output: one SDL audio device whose callback pulls the
// mixer. The main task opens it at start-up and it stays open for the rest
// of the run, so that a sound effect does not wait for the sound card and no
// process touches SDL's audio set-up.
#include <SDL.h>

#include "platform/ahi/ahi.h"
#include "platform/ahi/ahi_mixer.h"

namespace {

// 512 frames at 48000 Hz: about 11 ms between a request and its first
// frame in the output buffer at worst.
constexpr int kOutputRate = 48000;
constexpr int kCallbackFrames = 512;

SDL_AudioDeviceID g_output = 0;

void SDLCALL pull(void*, Uint8* stream, int bytes) {
    AhiMixerMix(reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(bytes) / 4);
}

}  // namespace

bool AhiBackendOpenOutput(std::string& why) {
    if (g_output) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = kOutputRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = kCallbackFrames;
    want.callback = pull;
    SDL_AudioSpec have{};
    // SDL converts the format and channels if the card needs others; the
    // mixer resamples to whatever rate the card runs at.
    g_output = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                   SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (!g_output) {
        why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    AhiMixerSetOutputRate(static_cast<std::uint32_t>(have.freq));
    SDL_PauseAudioDevice(g_output, 0);
    return true;
}

// The sound card plays on whatever the processes do: a chain that runs dry
// is not waited for.
void AhiBackendPrepareDevice() { AhiMixerSetLinkWaitMs(0); }
