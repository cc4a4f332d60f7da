// Stand-in for the sound-effect player until it exists: loads nothing and
// plays nothing, but takes the 10 ticks a started effect costs its caller.
#include "audio/sound.h"

#include "platform/dos/dos.h"

namespace mag {

void load_sound(const char*, int) {}

void play_sound(int) { Delay(10); }

void free_sounds() {}

}  // namespace mag
