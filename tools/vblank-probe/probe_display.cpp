#include "probe_display.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <mutex>

namespace probeos {

namespace {

constexpr ULONG kDesktopModeID = 0x50011000;  // the desktop's one display mode

std::mutex display_lock;
HostDisplay host{false, false, 0, 0};
int locks = 0;
Screen desktop{"Workbench", {kDesktopModeID}};

// The period in whole microseconds that the probe reads out of the totals:
// frame time truncated to whole microseconds, rate in thousandths of a hertz
// plus 5, period rounded from that rate.
ULONG ReadBack(std::uint64_t clocks, std::uint64_t rows) {
    std::uint64_t frame = clocks * rows * 280 / 1000;
    if (frame == 0) return 0;
    auto rate = static_cast<ULONG>(1000000000 / frame + 5);
    return static_cast<ULONG>(1000000.0 / rate * 1000 + 0.5);
}

}  // namespace

Screen* LockPubScreen(CONST_STRPTR name) {
    if (name && std::strcmp(name, "Workbench") != 0) return nullptr;
    std::lock_guard<std::mutex> guard(display_lock);
    if (!host.present) return nullptr;
    ++locks;
    return &desktop;
}

void UnlockPubScreen(CONST_STRPTR /*name*/, Screen* screen) {
    if (!screen) return;
    std::lock_guard<std::mutex> guard(display_lock);
    if (screen != &desktop || locks == 0) {
        NoteFault();
        return;
    }
    --locks;
}

ULONG GetVPModeID(const ViewPort* vp) { return vp ? vp->ModeID : INVALID_ID; }

ULONG GetDisplayInfoData(APTR handle, APTR buf, ULONG size, ULONG tagID, ULONG displayID) {
    if (handle || !buf || tagID != DTAG_MNTR || displayID != kDesktopModeID) return 0;
    MonitorInfo record{};
    {
        std::lock_guard<std::mutex> guard(display_lock);
        if (!host.present || !host.listed) return 0;
        record.TotalRows = host.rows;
        record.TotalColorClocks = host.clocks;
    }
    record.Header.StructID = DTAG_MNTR;
    record.Header.DisplayID = displayID;
    record.Header.SkipID = 0;
    record.Header.Length = (sizeof(MonitorInfo) + 7) / 8;  // in units of 8 bytes
    ULONG copied = std::min<ULONG>(size, sizeof(MonitorInfo));
    std::memcpy(buf, &record, copied);
    return copied;
}

void SetHostDisplay(const HostDisplay& display) {
    std::lock_guard<std::mutex> guard(display_lock);
    host = display;
}

HostDisplay DisplayForRate(double hz) {
    HostDisplay best{true, true, 0, 0};
    if (!(hz > 0) || !std::isfinite(hz)) return best;
    const double period = 1000000.0 / hz;
    const auto target = static_cast<ULONG>(std::llround(period));
    // For every width, the row counts nearest the period. Best is the exact
    // read-back (which may take an odd width: the read-back truncates twice),
    // then the width closest to a classic 227 clocks, then the frame closest
    // to the true period.
    double best_error = 0, best_drift = 0;
    int best_width_gap = 0;
    for (std::uint64_t clocks = 1; clocks <= 0xffff; ++clocks) {
        double ideal_rows = period / (clocks * 0.28);
        for (double r = std::floor(ideal_rows) - 2; r <= std::ceil(ideal_rows) + 2; ++r) {
            if (r < 1 || r > 0xffff) continue;
            auto rows = static_cast<std::uint64_t>(r);
            ULONG got = ReadBack(clocks, rows);
            double error = std::fabs(static_cast<double>(got) - target);
            double drift = std::fabs(clocks * rows * 0.28 - period);
            int width_gap = std::abs(static_cast<int>(clocks) - 227);
            bool better = best.rows == 0 || error < best_error ||
                          (error == best_error && (width_gap < best_width_gap ||
                                                   (width_gap == best_width_gap && drift < best_drift)));
            if (better) {
                best.rows = static_cast<UWORD>(rows);
                best.clocks = static_cast<UWORD>(clocks);
                best_error = error;
                best_drift = drift;
                best_width_gap = width_gap;
            }
        }
    }
    return best;
}

int ScreenLocksHeld() {
    std::lock_guard<std::mutex> guard(display_lock);
    return locks;
}

}  // namespace probeos
