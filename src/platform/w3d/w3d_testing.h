// Switches and counters of the rasteriser for tests only: faults on demand,
// a fake driver list, and what tests need to see of a context. The reader
// never calls these. W3DTestReset() puts everything back to normal; a test
// fixture calls it in its set-up.
#pragma once

#include <string>
#include <vector>

#include "platform/w3d/w3d.h"

// Restores every switch below and zeroes the counters (live counts stay).
void W3DTestReset();

// After `successful_allocs_first` more successful W3D_AllocTexObj calls,
// every call fails with error_code until this is called again with -1.
// Calls refused for bad input are not counted.
void W3DTestFailAllocAfter(int successful_allocs_first, ULONG error_code);

// W3D_CreateContextTags fails with error_code (W3D_SUCCESS switches it off).
void W3DTestFailCreateContext(ULONG error_code);

// W3D_GetDrivers answers these names (an empty list: no driver at all, and
// context creation fails with W3D_NODRIVER) until W3DTestResetDrivers().
void W3DTestSetDriverNames(std::vector<std::string> names);
void W3DTestResetDrivers();

// W3D_RequestModeTags answers INVALID_ID whatever the limits.
void W3DTestSetRequestModeFails(bool fails);

// Textures and contexts made and not yet freed.
long W3DTestLiveTextures();
long W3DTestLiveContexts();

// Texels read from images and converted since the last reset: a texture
// converts a texel row the first time a draw samples it, and never again.
long W3DTestTexelsConverted();

// W3D_DrawTriStrip calls that drew (since the last reset), and how many of
// them took the axis-aligned rectangle path.
long W3DTestStripsDrawn();
long W3DTestFastPathDraws();

// Off: every strip goes through the general triangle path (to compare them).
void W3DTestSetFastPath(bool enabled);

// The context's current target, draw-region offset and scissor.
BitMap* W3DTestDrawRegion(const W3D_Context* context);
LONG W3DTestYOffset(const W3D_Context* context);
W3D_Scissor W3DTestScissor(const W3D_Context* context);
// Lock depth: W3D_LockHardware calls not yet matched by W3D_UnLockHardware.
int W3DTestLockDepth(const W3D_Context* context);
