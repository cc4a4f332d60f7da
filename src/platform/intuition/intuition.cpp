// Screens, windows, screen buffers and input messages, shared by every
// backend; the host side of each is in intuition_<backend>.cpp
// (platform/host/host.h). The one pump of host events and the one
// presentation of a frame are here too.
#include "platform/intuition/intuition.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

#include "platform/dos/dos_host.h"
#include "platform/exec/exec.h"
#include "platform/intuition/intuition_host.h"

namespace {

// Atomic so it can be set and read from any thread. Once set, it stays set until
// clear_close_requested.
std::atomic<bool> g_close_requested{false};
// PumpHostEvents compares against this id, so host events are read on this thread only.
std::thread::id g_host_thread;  // the main task's: the one that reads host events
// Windows opened and not yet closed, in opening order; request_close_everywhere and window_of_port
// walk this list.
std::vector<Window*> g_windows;
Screen g_public_screen{};
// Counts locks only; the screen is static, so nothing is freed when the count reaches 0.
int g_public_locks = 0;
// Created with the first window and never deleted. Every queued message names it as reply port, so
// replied messages gather here until free_replied_messages frees them.
MsgPort* g_reply_port = nullptr;  // input messages come back here to be freed

// The wheel data shares the message's allocation, so IAddress can point at it for as long as the
// message lives.
struct HostIntuiMessage {
    IntuiMessage message;
    IntuiWheelData wheel;
};

}  // namespace

void OpenHost() {
    static std::once_flag once;
    // call_once makes the first caller's thread the host thread; later calls from any thread do
    // nothing. PumpHostEvents is installed as the DOS layer's delay hook before the host starts.
    std::call_once(once, [] {
        g_host_thread = std::this_thread::get_id();
        g_dos_delay_hook = PumpHostEvents;
        host_start();
    });
}

void PumpHostEvents() {
    // Calls from any other thread return at once without touching host events.
    if (std::this_thread::get_id() != g_host_thread) return;
    host_read_events();
    // Each pump also frees the messages readers have replied to.
    free_replied_messages();
}

void PresentFrame(Window* window, Screen* screen, BitMap* bitmap) {
    // A window shows its own bitmap, and a screen shows the bitmap given, which double buffering
    // switches. Pumping after every frame keeps input flowing in loops that only draw.
    if (window)
        host_present_window(window);
    else if (screen && bitmap)
        host_present_screen(screen, bitmap);
    PumpHostEvents();
}

void set_close_requested() { g_close_requested.store(true); }
void clear_close_requested() { g_close_requested.store(false); }

bool CloseRequested() {
    // Pumping first lets a close that arrived since the last frame be seen by this call.
    PumpHostEvents();
    return g_close_requested.load();
}

// --- public screen -----------------------------------------------------------

Screen* LockPubScreen(const char* name) {
    OpenHost();
    // Both null and "Workbench" mean the desktop; any other name has no screen.
    if (name && std::strcmp(name, "Workbench") != 0) return nullptr;
    int width = 0, height = 0;
    host_desktop_size(&width, &height);
    // The desktop size is re-read on each lock and clamped to WORD range; a zero size gives no
    // screen.
    if (width <= 0 || height <= 0) return nullptr;
    g_public_screen.Width = static_cast<WORD>(std::min(width, 32767));
    g_public_screen.Height = static_cast<WORD>(std::min(height, 32767));
    g_public_screen.host_name = "Workbench";
    g_public_screen.host_public = true;
    ++g_public_locks;
    return &g_public_screen;
}

void UnlockPubScreen(const char*, Screen* screen) {
    // Only a lock on the public screen is released, and the count never goes below zero.
    if (screen == &g_public_screen && g_public_locks > 0) --g_public_locks;
}

// --- own screens -------------------------------------------------------------

Screen* OpenScreenTags(std::initializer_list<TagItem> tags) {
    OpenHost();
    // SA_ErrorCode carries a pointer to where the reason for a failure is written.
    auto* error = reinterpret_cast<ULONG*>(GetTagData(SA_ErrorCode, 0, tags));
    ULONG width = static_cast<ULONG>(GetTagData(SA_Width, 640, tags));
    ULONG height = static_cast<ULONG>(GetTagData(SA_Height, 480, tags));
    // The defaults are 640x480 at 32 bits.
    ULONG depth = static_cast<ULONG>(GetTagData(SA_Depth, 32, tags));
    ULONG mode = static_cast<ULONG>(GetTagData(SA_DisplayID, 0, tags));
    // INVALID_ID fails with OSERR_NOMONITOR before anything is allocated.
    if (mode == INVALID_ID) {
        if (error) *error = OSERR_NOMONITOR;
        return nullptr;
    }
    auto* screen = new (std::nothrow) Screen{};
    // The bitmap is allocated only if the screen was. Either failing reports OSERR_NOMEM, and
    // deleting a null screen does nothing.
    BitMap* bitmap = screen ? AllocBitMap(width, height, depth, BMF_CLEAR | BMF_DISPLAYABLE, nullptr) : nullptr;
    if (!bitmap) {
        delete screen;
        if (error) *error = OSERR_NOMEM;
        return nullptr;
    }
    screen->Width = static_cast<WORD>(width);
    screen->Height = static_cast<WORD>(height);
    screen->ViewPort.host_mode_id = mode;
    InitRastPort(&screen->RastPort);
    screen->RastPort.BitMap = bitmap;
    // The title pointer itself is stored, so its text must outlive the screen.
    screen->host_name = reinterpret_cast<const char*>(GetTagData(SA_Title, 0, tags));
    // If the host cannot show the screen, everything allocated is undone and OSERR_NOMONITOR is
    // reported.
    if (!host_open_screen(screen)) {
        FreeBitMap(bitmap);
        delete screen;
        if (error) *error = OSERR_NOMONITOR;
        return nullptr;
    }
    return screen;
}

BOOL CloseScreen(Screen* screen) {
    // The public screen is static and owned here, so closing it returns 0.
    if (!screen || screen == &g_public_screen) return 0;
    host_close_screen(screen);
    FreeBitMap(screen->RastPort.BitMap);
    delete screen;
    return 1;
}

// --- screen buffers ----------------------------------------------------------

ScreenBuffer* AllocScreenBuffer(Screen* screen, BitMap*, ULONG flags) {
    if (!screen || !screen->RastPort.BitMap) return nullptr;
    auto* buffer = new (std::nothrow) ScreenBuffer{};
    auto* info = new (std::nothrow) DBufInfo{};
    if (!buffer || !info) {
        delete buffer;
        delete info;
        return nullptr;
    }
    buffer->sb_DBufInfo = info;
    // SB_SCREEN_BITMAP wraps the screen's own bitmap. Otherwise a screen-sized 32-bit bitmap is
    // allocated with the screen's bitmap as its friend.
    if (flags & SB_SCREEN_BITMAP) {
        buffer->sb_BitMap = screen->RastPort.BitMap;
    } else {
        buffer->sb_BitMap = AllocBitMap(static_cast<ULONG>(screen->Width), static_cast<ULONG>(screen->Height), 32,
                                        BMF_CLEAR | BMF_DISPLAYABLE, screen->RastPort.BitMap);
        if (!buffer->sb_BitMap) {
            delete info;
            delete buffer;
            return nullptr;
        }
    }
    return buffer;
}

void FreeScreenBuffer(Screen* screen, ScreenBuffer* buffer) {
    if (!buffer) return;
    // Only a bitmap of the buffer's own is freed here; the screen's bitmap is freed by
    // CloseScreen.
    if (!screen || buffer->sb_BitMap != screen->RastPort.BitMap) FreeBitMap(buffer->sb_BitMap);
    delete buffer->sb_DBufInfo;
    delete buffer;
}

ULONG ChangeScreenBuffer(Screen* screen, ScreenBuffer* buffer) {
    if (!screen || !buffer) return 0;
    // The flip is immediate: the buffer's bitmap is presented now and 1 is returned.
    PresentFrame(nullptr, screen, buffer->sb_BitMap);
    return 1;
}

// --- windows -----------------------------------------------------------------

Window* OpenWindowTags(std::initializer_list<TagItem> tags) {
    OpenHost();
    auto* custom = reinterpret_cast<Screen*>(GetTagData(WA_CustomScreen, 0, tags));
    auto* pub = reinterpret_cast<Screen*>(GetTagData(WA_PubScreen, 0, tags));
    // A custom screen wins over a public one. With neither, the desktop is locked only to check
    // that it exists, then unlocked at once.
    Screen* on = custom ? custom : pub;
    if (!on) {
        on = LockPubScreen(nullptr);
        if (on) UnlockPubScreen(nullptr, on);
    }
    if (!on) return nullptr;
    LONG width = static_cast<LONG>(GetTagData(WA_Width, 640, tags));
    LONG height = static_cast<LONG>(GetTagData(WA_Height, 480, tags));
    if (width <= 0 || height <= 0) return nullptr;
    // The shared reply port is created once, on the first window.
    if (!g_reply_port) g_reply_port = CreateMsgPort();

    auto* window = new (std::nothrow) Window{};
    auto* port = new (std::nothrow) RastPort{};
    BitMap* bitmap = AllocBitMap(static_cast<ULONG>(width), static_cast<ULONG>(height), 32, BMF_CLEAR, nullptr);
    MsgPort* user_port = CreateMsgPort();
    // If any of the four allocations failed, the rest are freed; the other pointers may be null
    // here.
    if (!window || !port || !bitmap || !user_port) {
        delete window;
        delete port;
        FreeBitMap(bitmap);
        DeleteMsgPort(user_port);
        return nullptr;
    }
    InitRastPort(port);
    port->BitMap = bitmap;
    port->host_window = window;
    // Tag data goes through LONG first, so negative positions keep their sign in WORD.
    window->LeftEdge = static_cast<WORD>(static_cast<LONG>(GetTagData(WA_Left, 0, tags)));
    window->TopEdge = static_cast<WORD>(static_cast<LONG>(GetTagData(WA_Top, 0, tags)));
    window->Width = static_cast<WORD>(width);
    window->Height = static_cast<WORD>(height);
    window->Flags = static_cast<ULONG>(GetTagData(WA_Flags, 0, tags));
    // WA_DepthGadget and WA_RMBTrap are booleans that add their flags to whatever WA_Flags gave.
    if (GetTagData(WA_DepthGadget, 0, tags)) window->Flags |= WFLG_DEPTHGADGET;
    if (GetTagData(WA_RMBTrap, 0, tags)) window->Flags |= WFLG_RMBTRAP;
    window->IDCMPFlags = static_cast<ULONG>(GetTagData(WA_IDCMP, 0, tags));
    window->RPort = port;
    window->UserPort = user_port;
    window->WScreen = on;
    // The gadget chain is taken as given; gadget_input walks it from here.
    window->FirstGadget = reinterpret_cast<Gadget*>(GetTagData(WA_Gadgets, 0, tags));
    window->Title = reinterpret_cast<const char*>(GetTagData(WA_Title, 0, tags));
    if (!host_open_window(window)) {
        FreeBitMap(bitmap);
        delete port;
        DeleteMsgPort(user_port);
        delete window;
        return nullptr;
    }
    // Only a window the host opened joins the list that input, ticks and close requests use.
    g_windows.push_back(window);
    return window;
}

void CloseWindow(Window* window) {
    if (!window) return;
    // The window leaves the host and the list first, so nothing new is posted to it. Its queued
    // messages are then replied to and freed before its port is deleted.
    host_close_window(window);
    g_windows.erase(std::remove(g_windows.begin(), g_windows.end(), window), g_windows.end());
    while (Message* message = GetMsg(window->UserPort)) ReplyMsg(message);
    // Replied messages land on the reply port; freeing them now leaves none pointing at this
    // window.
    free_replied_messages();
    DeleteMsgPort(window->UserPort);
    FreeBitMap(window->RPort->BitMap);
    delete window->RPort;
    delete window;
}

void RefreshWindowPicture(Window* window) {
    if (window) PresentFrame(window, nullptr, nullptr);
}

void MoveWindow(Window* window, WORD dx, WORD dy) {
    if (!window) return;
    // The position is kept here and the host is told only the offset. For example, (100, 50) moved
    // by (10, -5) becomes (110, 45).
    window->LeftEdge = static_cast<WORD>(window->LeftEdge + dx);
    window->TopEdge = static_cast<WORD>(window->TopEdge + dy);
    host_move_window(window, dx, dy);
}

int open_window_count() { return static_cast<int>(g_windows.size()); }
Window* open_window_at(int index) {
    // An out-of-range index returns null.
    return index >= 0 && index < open_window_count() ? g_windows[static_cast<std::size_t>(index)] : nullptr;
}

// --- input messages ----------------------------------------------------------

void post_intui_message(Window* window, ULONG cls, UWORD code, UWORD qualifier, WORD mouse_x, WORD mouse_y,
                        const IntuiWheelData* wheel, APTR address) {
    if (!window) return;
    window->MouseX = mouse_x;
    // The pointer position is updated even when the event is then filtered or taken by a gadget,
    // so keys and ticks carry the latest position.
    window->MouseY = mouse_y;
    // Gadgets come first: a press or release a gadget takes, or a move while dragging, is never
    // queued.
    if (gadget_input(window, cls, code, qualifier, mouse_x, mouse_y)) return;
    // IDCMP_CLOSEWINDOW always passes, so request_close_everywhere reaches windows that never
    // asked for it. Every other class needs its bit in IDCMPFlags.
    if (cls != IDCMP_CLOSEWINDOW && !(window->IDCMPFlags & cls)) return;
    // Replied messages are freed before each new allocation, keeping memory bounded when readers
    // reply promptly.
    free_replied_messages();
    // calloc zeroes the block, so fields not set below read as 0. A failed allocation drops the
    // event without a message.
    auto* host = static_cast<HostIntuiMessage*>(std::calloc(1, sizeof(HostIntuiMessage)));
    if (!host) return;
    IntuiMessage* message = &host->message;
    message->ExecMessage.mn_ReplyPort = g_reply_port;
    message->ExecMessage.mn_Length = sizeof(IntuiMessage);
    message->Class = cls;
    message->Code = code;
    message->Qualifier = qualifier;
    message->MouseX = mouse_x;
    message->MouseY = mouse_y;
    message->IDCMPWindow = window;
    if (wheel) {
        // The wheel data is copied into the message's own block, so the caller's copy may be a
        // temporary.
        host->wheel = *wheel;
        message->IAddress = &host->wheel;
    } else {
        message->IAddress = address;  // a gadget kit's gadget, for example
    }
    PutMsg(window->UserPort, &message->ExecMessage);
}

void request_close_everywhere() {
    // The flag is set before the messages are sent, so CloseRequested is true even for a reader
    // that polls instead of reading its port.
    set_close_requested();
    for (Window* window : g_windows)
        post_intui_message(window, IDCMP_CLOSEWINDOW, 0, 0, window->MouseX, window->MouseY);
}

// Null when the port belongs to no open window.
Window* window_of_port(MsgPort* port) {
    for (Window* window : g_windows)
        if (window->UserPort == port) return window;
    return nullptr;
}

void post_tick_when_due(Window* window, std::uint64_t& last_tick_ns, std::uint64_t now_ns) {
    // At most one tick per 100 ms. With last at 0 and now at 150000000 ns, a tick is posted and
    // last becomes 150000000; a call at 200000000 posts nothing.
    if (now_ns - last_tick_ns < 100000000ull) return;
    last_tick_ns = now_ns;
    post_intui_message(window, IDCMP_INTUITICKS, 0, 0, window->MouseX, window->MouseY);
}

void free_replied_messages() {
    // Nothing happens before the first window creates the port. Every message on it came from
    // post_intui_message's calloc, so std::free releases it.
    if (!g_reply_port) return;
    while (Message* message = GetMsg(g_reply_port)) std::free(message);
}
