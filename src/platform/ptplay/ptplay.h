// The module renderer: tells ProTracker-family modules apart from other
// files and renders them block by block into sample buffers.
//
// The reader opens "libs:ptplay.library" before it uses these calls. One
// handle is used by one thread at a time: the player renders from it while
// the main task leaves it alone until the player has ended.
#pragma once

#include "platform/exec/types.h"

// Module types PtTest answers.
constexpr LONG PT_MOD_NONE = 0;      // not a module these calls play
constexpr LONG PT_MOD_31 = 1;        // 31 samples, 4 channels (M.K., M!K!, FLT4, 4CHN...)
constexpr LONG PT_MOD_MULTI = 2;     // 31 samples, more channels (6CHN, 8CHN, FLT8, xxCH...)
constexpr LONG PT_MOD_15 = 3;        // the older 15-sample format, recognised by its header's values

// The type of the module whose first `size` bytes are at data (the first
// 1200 bytes are enough), or PT_MOD_NONE. `path` is only a name for the data.
LONG PtTest(const char* path, const void* data, LONG size);

// A handle rendering the module at `freq` frames per second, looping at its
// end for ever; null when the data cannot be played. The data is copied: the
// caller may keep or free its buffer.
APTR PtInit(const void* data, LONG size, LONG freq, LONG type);

// Renders the next `frames` frames of the song, continuing where the last
// call ended. Frame i's left sample goes to left + i * stride, its right
// sample (channels == 2 only) to right + i * stride. depth 8 writes signed
// bytes; depth 16 writes signed 16-bit samples in the host's byte order, at
// any alignment. Samples are multiplied by scale (1 leaves them as they are)
// and clipped.
void PtRender(APTR module, BYTE* left, BYTE* right, LONG stride, LONG frames, LONG scale, LONG depth, LONG channels);

// Releases a handle of PtInit (null is ignored).
void PtCleanup(APTR module);

// Host addition: while muted, PtRender goes on through the song exactly as
// before but writes silence, so the music comes back at the point the song
// has reached. Applies to every handle; may be called from any thread.
void PtSetMuted(bool muted);
bool PtMuted();
