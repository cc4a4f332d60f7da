// The real backend's frame clock, shared by the presentation of a frame
// (intuition_sdl.cpp) and the frame wait, host_wait_frame (graphics_sdl.cpp).
//
// A frame's wait happens where the picture is put on view: a renderer that
// follows the display's vertical sync waits inside its presentation; without
// one, the presentation waits for the next tick of our own clock, which runs
// at the display's exact rate (HostRefreshRateExact, 60 Hz when unknown).
// host_wait_frame (WaitTOF's) then waits only when nothing was presented
// since the previous WaitTOF, so that no frame waits twice.
#pragma once

// Called right before a frame is presented; `vsync` tells whether that
// presentation itself will wait for the display.
void PacingBeforePresent(bool vsync);
// Called right after the frame is on view.
void PacingAfterPresent(bool vsync);
