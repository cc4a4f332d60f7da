// Test switches of the headless graphics backend: bitmap allocations refused on demand,
// so that tests reach the paths of a host that is out of display memory. The
// reader never sets them.
#pragma once

// True: every AllocBitMap call fails until it is set back to false.
extern bool g_graphics_refuse_bitmaps;
// When 0 or more: that many AllocBitMap calls still succeed, every later
// one fails, until it is set back to -1 (the default). Windows, screens and
// screen buffers allocate their bitmaps through AllocBitMap too.
extern int g_graphics_bitmaps_before_refusal;
