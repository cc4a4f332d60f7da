// What the other platform services need of DOS's inside.
#pragma once

// Called during Delay so that the windowing service can read host events.
extern void (*g_dos_delay_hook)();
