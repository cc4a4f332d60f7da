// What the other platform services need of DOS's inside.
#pragma once

#include <atomic>

// Called during Delay so that the windowing service can read host events.
// Set by the windowing service when it starts (OpenHost), while processes
// may already be waiting: hence atomic.
extern std::atomic<void (*)()> g_dos_delay_hook;

// Called with the host path of every file opened for reading, before it is
// opened. The browser build streams its data folder in behind the start and
// waits here until the file has arrived. Set once at start-up, before the
// first file is opened; null elsewhere.
extern void (*g_dos_open_hook)(const char* host_path);
