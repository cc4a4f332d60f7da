// What the other platform services need of DOS's inside.
#pragma once

#include <atomic>

// Called during Delay so that the windowing service can read host events.
// Set by the windowing service when it starts (OpenHost), while processes
// may already be waiting: hence atomic.
extern std::atomic<void (*)()> g_dos_delay_hook;
