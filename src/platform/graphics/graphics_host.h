// The seam between the shared graphics code and its backends.
#pragma once

// Backend: whether the host gives the next bitmap of a valid size. The real
// backends always do (running out of memory shows in the allocation
// itself); the headless one refuses when a test tells it to
// (graphics_headless.h).
bool host_grant_bitmap();
