// The rasteriser library and its contexts: driver list, display mode, context
// state, draw region, scissor and clearing. Drawing is in w3d_raster.cpp,
// textures in w3d_texture.cpp.
#include <algorithm>
#include <cstdint>
#include <new>
#include <string>
#include <vector>

#include "platform/w3d/w3d.h"
#include "platform/w3d/w3d_internal.h"
#include "platform/w3d/w3d_testing.h"

// The only name the driver list starts with; W3DTestResetDrivers restores a list holding just this
// one.
const char* const W3D_HOST_DRIVER_NAME = "Talmora software rasteriser";

namespace w3d {
// When false, W3D_DrawTriStrip never tries draw_rectangle, so every four-vertex strip is drawn by
// the triangle path; tests draw the same quad both ways and compare the pixels.
bool fast_path_enabled = true;
// W3DTestReset zeroes this, strips_drawn and texels_converted, but leaves the live counts alone:
// those follow creation and destruction of objects that may outlast a test.
long fast_path_draws = 0;
long strips_drawn = 0;
long live_textures = 0;
long live_contexts = 0;
long texels_converted = 0;
}  // namespace w3d

namespace {

// Returned by W3D_RequestModeTags when the one mode does not fit the request, or when a test
// forces failure.
constexpr ULONG kInvalidModeId = 0xFFFFFFFFu;

// Three layers that must stay in step: drivers hold c_str() pointers into names, and pointers
// holds the addresses of drivers plus a closing null. Changing names or the drivers vector leaves
// both layers dangling, so every change to names must be followed by rebuild().
struct DriverList {
    std::vector<std::string> names{W3D_HOST_DRIVER_NAME};
    std::vector<W3D_Driver> drivers;
    std::vector<W3D_Driver*> pointers;

    void rebuild() {
        drivers.clear();
        for (const std::string& name : names) {
            drivers.push_back(W3D_Driver{name.c_str(), 0, 0, 1});
        }
        pointers.clear();
        for (W3D_Driver& driver : drivers) pointers.push_back(&driver);
        // The closing null marks the end of the array that W3D_GetDrivers hands out.
        pointers.push_back(nullptr);
    }
};

DriverList& driver_list() {
    // A function-local static, built on the first call, so any caller, tests included, sees a list
    // that has already been rebuilt.
    static DriverList list = [] {
        DriverList made;
        made.rebuild();
        return made;
    }();
    return list;
}

// Test switches, set through the W3DTest functions below and put back to their defaults by
// W3DTestReset.
bool request_mode_fails = false;
ULONG create_context_error = W3D_SUCCESS;

bool usable_bitmap(const BitMap* bitmap) {
    return bitmap && bitmap->pixels && bitmap->width > 0 && bitmap->height > 0;
}

void set_error(ULONG* error, ULONG code) {
    if (error) *error = code;
}

// Accepts any value from W3D_ZERO up to W3D_ONE_MINUS_DST_ALPHA inclusive; W3D_SetBlendMode stores
// nothing outside that range.
bool valid_factor(ULONG factor) { return factor >= W3D_ZERO && factor <= W3D_ONE_MINUS_DST_ALPHA; }

}  // namespace

// --- library -------------------------------------------------------------------

W3D_Driver** W3D_GetDrivers() { return driver_list().pointers.data(); }

// The only mode on offer is 640 x 480 at depth 32. It is granted when each of these values lies
// within the request's bounds. A missing tag defaults to 0 or 0xFFFFFFFF and so sets no bound. For
// example, W3D_SMR_MINWIDTH 800 makes fits(640, 800, ...) false, and the call returns
// kInvalidModeId.
ULONG W3D_RequestModeTags(std::initializer_list<TagItem> tags) {
    if (request_mode_fails) return kInvalidModeId;
    const TagItem* list = tags.begin();
    const std::size_t count = tags.size();
    auto limit = [&](Tag tag, std::uintptr_t fallback) {
        return static_cast<ULONG>(GetTagData(tag, fallback, list, count));
    };
    auto fits = [](ULONG value, ULONG low, ULONG high) { return low <= value && value <= high; };
    if (fits(640, limit(W3D_SMR_MINWIDTH, 0), limit(W3D_SMR_MAXWIDTH, 0xFFFFFFFFu)) &&
        fits(480, limit(W3D_SMR_MINHEIGHT, 0), limit(W3D_SMR_MAXHEIGHT, 0xFFFFFFFFu)) &&
        fits(32, limit(W3D_SMR_MINDEPTH, 0), limit(W3D_SMR_MAXDEPTH, 0xFFFFFFFFu))) {
        return W3D_HOST_MODE_ID;
    }
    return kInvalidModeId;
}

// --- contexts ------------------------------------------------------------------

W3D_Context* W3D_CreateContextTags(ULONG* error, std::initializer_list<TagItem> tags) {
    const TagItem* list = tags.begin();
    const std::size_t count = tags.size();
    auto* bitmap = reinterpret_cast<BitMap*>(GetTagData(W3D_CC_BITMAP, 0, list, count));
    const auto yoffset = static_cast<LONG>(GetTagData(W3D_CC_YOFFSET, 0, list, count));
    const auto driver_type = static_cast<ULONG>(GetTagData(W3D_CC_DRIVERTYPE, W3D_DRIVER_BEST, list, count));
    const auto mode_id = static_cast<ULONG>(GetTagData(W3D_CC_MODEID, W3D_HOST_MODE_ID, list, count));

    if (!usable_bitmap(bitmap)) {
        set_error(error, W3D_ILLEGALBITMAP);
        return nullptr;
    }
    // The checks run in a fixed order: bitmap, then driver type and mode, then an empty driver
    // list, then a forced test error. Each failure reports its own code, and the first failing
    // check decides which code the caller sees.
    if (driver_type < W3D_DRIVER_BEST || driver_type > W3D_DRIVER_CPU || mode_id != W3D_HOST_MODE_ID) {
        set_error(error, W3D_ILLEGALINPUT);
        return nullptr;
    }
    if (driver_list().drivers.empty()) {
        set_error(error, W3D_NODRIVER);
        return nullptr;
    }
    if (create_context_error != W3D_SUCCESS) {
        set_error(error, create_context_error);
        return nullptr;
    }
    auto* context = new (std::nothrow) W3D_Context;
    if (!context) {
        set_error(error, W3D_NOMEMORY);
        return nullptr;
    }
    context->bitmap = bitmap;
    context->yoffset = yoffset;
    // A new context starts with the scissor covering the whole bitmap and with
    // W3D_AUTOTEXMANAGEMENT as its only enabled state.
    context->scissor = W3D_Scissor{0, 0, bitmap->width, bitmap->height};
    context->states = W3D_AUTOTEXMANAGEMENT;
    ++w3d::live_contexts;
    set_error(error, W3D_SUCCESS);
    return context;
}

void W3D_DestroyContext(W3D_Context* context) {
    if (!context) return;
    --w3d::live_contexts;
    delete context;
}

ULONG W3D_SetState(W3D_Context* context, ULONG state, ULONG action) {
    if (!context) return W3D_ILLEGALINPUT;
    if (action == W3D_ENABLE) {
        context->states |= state;
    } else if (action == W3D_DISABLE) {
        context->states &= ~state;
    } else {
        return W3D_ILLEGALINPUT;
    }
    return W3D_SUCCESS;
}

ULONG W3D_GetState(W3D_Context* context, ULONG state) {
    // A query of several bits reports W3D_ENABLE only when all of them are set. For example,
    // states 0b0101 queried with 0b0011 gives W3D_DISABLE. A query of 0 is always W3D_DISABLE.
    if (!context || state == 0) return W3D_DISABLE;
    return (context->states & state) == state ? W3D_ENABLE : W3D_DISABLE;
}

ULONG W3D_SetBlendMode(W3D_Context* context, ULONG src, ULONG dst) {
    if (!context || !valid_factor(src) || !valid_factor(dst)) return W3D_ILLEGALINPUT;
    context->blend_src = src;
    context->blend_dst = dst;
    return W3D_SUCCESS;
}

ULONG W3D_ClearDrawRegion(W3D_Context* context, ULONG color) {
    if (!context) return W3D_ILLEGALINPUT;
    BitMap* bitmap = context->bitmap;
    // Clears from row yoffset down to the bottom, with a negative yoffset clamped to 0. The top
    // byte of the colour is dropped, so cleared pixels have the same zero top byte that
    // shade_pixel writes.
    const int first = std::max(0, static_cast<int>(context->yoffset));
    for (int row = first; row < bitmap->height; ++row) {
        std::uint32_t* line = bitmap->pixels + static_cast<std::size_t>(row) * bitmap->width;
        std::fill(line, line + bitmap->width, color & 0x00FFFFFFu);
    }
    return W3D_SUCCESS;
}

ULONG W3D_SetScissor(W3D_Context* context, const W3D_Scissor* scissor) {
    if (!context || !scissor) return W3D_ILLEGALINPUT;
    // Stored as given, without clamping; clip_of intersects it with the bitmap at each draw.
    context->scissor = *scissor;
    return W3D_SUCCESS;
}

ULONG W3D_SetDrawRegion(W3D_Context* context, BitMap* bitmap, int yoffset, const W3D_Scissor* scissor) {
    if (!context) return W3D_ILLEGALINPUT;
    if (!usable_bitmap(bitmap)) return W3D_ILLEGALBITMAP;
    context->bitmap = bitmap;
    context->yoffset = yoffset;
    // Without a scissor, the clip goes back to the whole new bitmap.
    context->scissor = scissor ? *scissor : W3D_Scissor{0, 0, bitmap->width, bitmap->height};
    return W3D_SUCCESS;
}

ULONG W3D_LockHardware(W3D_Context* context) {
    if (!context) return W3D_ILLEGALINPUT;
    // Locks nest as a count; W3D_UnLockHardware never takes it below zero.
    ++context->locks;
    return W3D_SUCCESS;
}

void W3D_UnLockHardware(W3D_Context* context) {
    if (context && context->locks > 0) --context->locks;
}

// Drawing is finished when W3D_DrawTriStrip returns; nothing is queued.
ULONG W3D_FlushFrame(W3D_Context* context) { return context ? W3D_SUCCESS : W3D_ILLEGALINPUT; }
// Returns at once, as W3D_FlushFrame does, because no work is ever pending.
ULONG W3D_WaitIdle(W3D_Context* context) { return context ? W3D_SUCCESS : W3D_ILLEGALINPUT; }

// --- test switches -------------------------------------------------------------

void W3DTestReset() {
    // Puts every test switch back to its default and zeroes the draw counters.
    W3DTestFailAllocAfter(-1, W3D_NOMEMORY);
    create_context_error = W3D_SUCCESS;
    request_mode_fails = false;
    W3DTestResetDrivers();
    w3d::fast_path_enabled = true;
    w3d::fast_path_draws = 0;
    w3d::strips_drawn = 0;
    w3d::texels_converted = 0;
}

void W3DTestFailCreateContext(ULONG error_code) { create_context_error = error_code; }

void W3DTestSetDriverNames(std::vector<std::string> names) {
    DriverList& list = driver_list();
    // names is replaced first, so rebuild() is needed for the drivers and pointers to point at the
    // new strings.
    list.names = std::move(names);
    list.rebuild();
}

void W3DTestResetDrivers() { W3DTestSetDriverNames({W3D_HOST_DRIVER_NAME}); }

void W3DTestSetRequestModeFails(bool fails) { request_mode_fails = fails; }
long W3DTestLiveContexts() { return w3d::live_contexts; }
long W3DTestStripsDrawn() { return w3d::strips_drawn; }
long W3DTestFastPathDraws() { return w3d::fast_path_draws; }
void W3DTestSetFastPath(bool enabled) { w3d::fast_path_enabled = enabled; }
// These accessors dereference the context without checking for null.
BitMap* W3DTestDrawRegion(const W3D_Context* context) { return context->bitmap; }
LONG W3DTestYOffset(const W3D_Context* context) { return context->yoffset; }
W3D_Scissor W3DTestScissor(const W3D_Context* context) { return context->scissor; }
int W3DTestLockDepth(const W3D_Context* context) { return context->locks; }
