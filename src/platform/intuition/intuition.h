// Intuition: public screens, screens of our own, windows, screen buffers and
// the input messages of a window.
//
// The real backend puts each window in a host window (the reader's own
// screen is a borderless desktop-sized window whose 640x480 picture is scaled
// with its aspect kept); the headless backend keeps everything in memory and
// takes its input from a script (platform/host/headless.h).
//
// Input reaches the program as IntuiMessages on the window's UserPort, in the
// classes the window asked for: raw keys with Amiga raw key codes (a release
// is the code plus 0x80), mouse buttons, window-relative mouse moves, the wheel
// as IntuiWheelData, and IntuiTicks about ten times a second while the window
// is active. A close request (the window's close, SIGINT, SIGTERM) arrives as
// IDCMP_CLOSEWINDOW whether asked for or not, and CloseRequested() turns true.
#pragma once

#include <initializer_list>

#include "platform/exec/exec.h"
#include "platform/graphics/graphics.h"
#include "platform/host/host.h"

struct Gadget;
struct Screen;

// --- input message classes and codes ----------------------------------------

constexpr ULONG IDCMP_MOUSEBUTTONS = 0x00000008;
constexpr ULONG IDCMP_MOUSEMOVE = 0x00000010;
constexpr ULONG IDCMP_GADGETDOWN = 0x00000020;
constexpr ULONG IDCMP_GADGETUP = 0x00000040;
constexpr ULONG IDCMP_CLOSEWINDOW = 0x00000200;
constexpr ULONG IDCMP_RAWKEY = 0x00000400;
constexpr ULONG IDCMP_VANILLAKEY = 0x00200000;
constexpr ULONG IDCMP_INTUITICKS = 0x00400000;
constexpr ULONG IDCMP_EXTENDEDMOUSE = 0x08000000;

constexpr UWORD SELECTDOWN = 0x68;
constexpr UWORD SELECTUP = 0xE8;
constexpr UWORD MENUDOWN = 0x69;
constexpr UWORD MENUUP = 0xE9;
constexpr UWORD IECODE_UP_PREFIX = 0x80;
constexpr UWORD IECODE_NOBUTTON = 0xFF;

constexpr UWORD NM_WHEEL_UP = 0x7A;
constexpr UWORD NM_WHEEL_DOWN = 0x7B;
constexpr UWORD IMSGCODE_INTUIWHEELDATA = 0x8000;

constexpr UWORD IEQUALIFIER_LSHIFT = 0x0001;
constexpr UWORD IEQUALIFIER_RSHIFT = 0x0002;
constexpr UWORD IEQUALIFIER_CONTROL = 0x0008;
constexpr UWORD IEQUALIFIER_LALT = 0x0010;
constexpr UWORD IEQUALIFIER_CAPSLOCK = 0x0004;
constexpr UWORD IEQUALIFIER_RALT = 0x0020;
constexpr UWORD IEQUALIFIER_REPEAT = 0x0200;
constexpr UWORD IEQUALIFIER_MIDBUTTON = 0x1000;
constexpr UWORD IEQUALIFIER_RBUTTON = 0x2000;
constexpr UWORD IEQUALIFIER_LEFTBUTTON = 0x4000;

// Raw key codes (a key's place on the Amiga keyboard) that the reader
// decodes. RAWKEY_1 to RAWKEY_0 are the digit row, in order.
constexpr UWORD RAWKEY_1 = 0x01;
constexpr UWORD RAWKEY_0 = 0x0A;
constexpr UWORD RAWKEY_Q = 0x10;
constexpr UWORD RAWKEY_I = 0x17;
constexpr UWORD RAWKEY_O = 0x18;
constexpr UWORD RAWKEY_KP_1 = 0x1D;
constexpr UWORD RAWKEY_KP_2 = 0x1E;
constexpr UWORD RAWKEY_KP_3 = 0x1F;
constexpr UWORD RAWKEY_S = 0x21;
constexpr UWORD RAWKEY_KP_4 = 0x2D;
constexpr UWORD RAWKEY_KP_6 = 0x2F;
constexpr UWORD RAWKEY_C = 0x33;
constexpr UWORD RAWKEY_KP_7 = 0x3D;
constexpr UWORD RAWKEY_KP_8 = 0x3E;
constexpr UWORD RAWKEY_KP_9 = 0x3F;
constexpr UWORD RAWKEY_KP_ENTER = 0x43;
constexpr UWORD RAWKEY_RETURN = 0x44;
constexpr UWORD RAWKEY_ESC = 0x45;
constexpr UWORD RAWKEY_PAGEUP = 0x48;
constexpr UWORD RAWKEY_PAGEDOWN = 0x49;
constexpr UWORD RAWKEY_CRSRUP = 0x4C;
constexpr UWORD RAWKEY_CRSRDOWN = 0x4D;
constexpr UWORD RAWKEY_CRSRRIGHT = 0x4E;
constexpr UWORD RAWKEY_CRSRLEFT = 0x4F;
constexpr UWORD RAWKEY_HOME = 0x70;
constexpr UWORD RAWKEY_END = 0x71;

struct IntuiMessage {
    Message ExecMessage;
    ULONG Class;
    UWORD Code;
    UWORD Qualifier;
    APTR IAddress;
    WORD MouseX;
    WORD MouseY;
    ULONG Seconds;
    ULONG Micros;
    Window* IDCMPWindow;
};

struct IntuiWheelData {
    UWORD Version;
    UWORD Reserved;
    WORD WheelX;
    WORD WheelY;
};

// --- screens -----------------------------------------------------------------

struct Screen {
    WORD LeftEdge;
    WORD TopEdge;
    WORD Width;
    WORD Height;
    ::ViewPort ViewPort;
    ::RastPort RastPort;  // its BitMap is the screen's own bitmap (own screens)
    const char* host_name;
    bool host_public;   // the desktop ("Workbench")
};

// Locks the public screen of that name ("Workbench", or null for the default
// one): the desktop, with the host display's size. Null when there is none.
Screen* LockPubScreen(const char* name);
void UnlockPubScreen(const char* name, Screen* screen);

constexpr Tag SA_Left = TAG_USER + 33;
constexpr Tag SA_Top = TAG_USER + 34;
constexpr Tag SA_Width = TAG_USER + 35;
constexpr Tag SA_Height = TAG_USER + 36;
constexpr Tag SA_Depth = TAG_USER + 37;
constexpr Tag SA_Title = TAG_USER + 40;
constexpr Tag SA_ErrorCode = TAG_USER + 42;
constexpr Tag SA_DisplayID = TAG_USER + 50;
constexpr Tag SA_ShowTitle = TAG_USER + 54;
constexpr Tag SA_Draggable = TAG_USER + 77;

constexpr ULONG OSERR_NOMONITOR = 1;
constexpr ULONG OSERR_NOMEM = 4;
constexpr ULONG INVALID_ID = 0xFFFFFFFFu;

// A screen of our own (SA_Width x SA_Height, SA_DisplayID). Its pixels are
// shown, scaled, in a borderless desktop-sized host window once a window is
// opened on it. SA_ErrorCode receives an OSERR_ code on failure.
Screen* OpenScreenTags(std::initializer_list<TagItem> tags);
BOOL CloseScreen(Screen* screen);

// --- screen buffers (page flipping on our own screen) ------------------------

struct DBufInfo {
    Message dbi_SafeMessage;
    Message dbi_DispMessage;
};

struct ScreenBuffer {
    BitMap* sb_BitMap;
    DBufInfo* sb_DBufInfo;
};

constexpr ULONG SB_SCREEN_BITMAP = 1;
constexpr ULONG SB_COPY_BITMAP = 2;

// SB_SCREEN_BITMAP: a buffer on the screen's own bitmap; 0: with a new bitmap
// of the screen's size. Null on failure.
ScreenBuffer* AllocScreenBuffer(Screen* screen, BitMap* bitmap, ULONG flags);
void FreeScreenBuffer(Screen* screen, ScreenBuffer* buffer);
// Shows the buffer's bitmap on the screen (one presentation); nonzero on
// success.
ULONG ChangeScreenBuffer(Screen* screen, ScreenBuffer* buffer);

// --- windows -----------------------------------------------------------------

struct Window {
    WORD LeftEdge;
    WORD TopEdge;
    WORD Width;
    WORD Height;
    WORD MouseX;
    WORD MouseY;
    ULONG Flags;
    ULONG IDCMPFlags;
    RastPort* RPort;     // drawing into its bitmap shows in the window
    MsgPort* UserPort;   // the window's input messages
    Screen* WScreen;
    Gadget* FirstGadget;
    const char* Title;
    void* host;          // the backend's own data
};

constexpr Tag WA_Left = TAG_USER + 100;
constexpr Tag WA_Top = TAG_USER + 101;
constexpr Tag WA_Width = TAG_USER + 102;
constexpr Tag WA_Height = TAG_USER + 103;
constexpr Tag WA_IDCMP = TAG_USER + 106;
constexpr Tag WA_Flags = TAG_USER + 107;
constexpr Tag WA_Gadgets = TAG_USER + 108;
constexpr Tag WA_Title = TAG_USER + 110;
constexpr Tag WA_CustomScreen = TAG_USER + 112;
constexpr Tag WA_MinWidth = TAG_USER + 115;
constexpr Tag WA_MinHeight = TAG_USER + 116;
constexpr Tag WA_MaxWidth = TAG_USER + 117;
constexpr Tag WA_MaxHeight = TAG_USER + 118;
constexpr Tag WA_DepthGadget = TAG_USER + 131;
constexpr Tag WA_Backdrop = TAG_USER + 134;
constexpr Tag WA_RMBTrap = TAG_USER + 137;
constexpr Tag WA_PubScreen = TAG_USER + 146;
constexpr Tag WA_RptQueue = TAG_USER + 145;

constexpr ULONG WFLG_DEPTHGADGET = 0x00000004;
constexpr ULONG WFLG_REPORTMOUSE = 0x00000200;
constexpr ULONG WFLG_BORDERLESS = 0x00000800;
constexpr ULONG WFLG_ACTIVATE = 0x00002000;
constexpr ULONG WFLG_RMBTRAP = 0x00010000;

// Opens a window on WA_CustomScreen or WA_PubScreen (the desktop by default).
// Null on failure. The real backend titles the host window WA_Title; a window
// on the desktop may be resized or maximised, and its picture scales with the
// aspect kept while mouse positions stay in the window's own coordinates.
Window* OpenWindowTags(std::initializer_list<TagItem> tags);
// Closes the window; messages still queued on its port are released.
void CloseWindow(Window* window);
// Shows what was drawn into the window's bitmap (used after drawing into a
// window other than by BltBitMapRastPort, e.g. gadgets or pixel arrays).
void RefreshWindowPicture(Window* window);
// Moves a window on the desktop (used to drag borderless windows).
void MoveWindow(Window* window, WORD dx, WORD dy);

// --- host additions ----------------------------------------------------------

// Installs the host's side of the platform: from here on WaitPort on a
// window's port and Delay read host events, and (real build) SIGINT and
// SIGTERM are a close request. The program calls it first (entry.cpp);
// locking the public screen and opening a screen or a window call it too,
// for programs that did not (tests, tools). Later calls change nothing.
void OpenHost();
// True once the user asked to close the program (window close, SIGINT,
// SIGTERM). Also reads pending host events.
bool CloseRequested();
// PumpHostEvents, HostRefreshRate, HostRefreshRateExact and NoDisplayReason
// are the host's: platform/host/host.h.
