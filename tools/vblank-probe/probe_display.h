// The default public screen and the display database, standing for the host's
// desktop display.
//
// The host sets what the database knows once, before the probe starts: either
// no display at all, or the current mode's row and colour-clock totals. A frame
// of a mode lasts TotalRows x TotalColorClocks colour clocks of 280 ns.
#pragma once

#include "probe_exec.h"

namespace probeos {

constexpr ULONG DTAG_MNTR = 0x80003000;
constexpr ULONG INVALID_ID = ~0u;

struct ViewPort {
    ULONG ModeID;  // read through GetVPModeID
};

struct Screen {
    CONST_STRPTR Title;
    ::probeos::ViewPort ViewPort;
};

struct QueryHeader {
    ULONG StructID;
    ULONG DisplayID;
    ULONG SkipID;
    ULONG Length;
};

struct MonitorInfo {
    QueryHeader Header;
    UWORD TotalRows;
    UWORD TotalColorClocks;
    UWORD MinRow;
    UWORD Compatibility;
};

// NULL (the default public screen) is the only name known. NULL when the host
// has no display. Every lock must be given back with UnlockPubScreen.
Screen* LockPubScreen(CONST_STRPTR name);
void UnlockPubScreen(CONST_STRPTR name, Screen* screen);
ULONG GetVPModeID(const ViewPort* vp);
// Copies at most `size` bytes of the record `tagID` of mode `displayID`;
// returns the bytes copied, 0 when the database has no such record.
ULONG GetDisplayInfoData(APTR handle, APTR buf, ULONG size, ULONG tagID, ULONG displayID);

// --- set by the host before the probe runs ------------------------------------
struct HostDisplay {
    bool present;     // false: no screen can be locked
    bool listed;      // false: the database has no record for the screen's mode
    UWORD rows;       // TotalRows
    UWORD clocks;     // TotalColorClocks
};
void SetHostDisplay(const HostDisplay& display);
// Totals for a display refreshing `hz` times a second, chosen so that reading
// them back in the probe's whole-microsecond arithmetic gives the nearest
// whole microsecond of 1/hz.
HostDisplay DisplayForRate(double hz);
int ScreenLocksHeld();

}  // namespace probeos
