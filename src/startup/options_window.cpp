// The options window: screen lock, gadgets, background picture and input.
#include "startup/options_window.h"

#include <cstdio>
#include <cstdlib>

#include "display/display.h"
#include "platform/cybergraphics/cybergraphics.h"
#include "platform/dos/dos.h"
#include "platform/exec/exec.h"
#include "platform/gadtools/gadtools.h"
#include "startup/options.h"
#include "state/display.h"
#include "state/options_window.h"
#include "state/scroll.h"
#include "state/startup.h"

namespace mag {

// The public screen that SetupScreen locks; check_options also locks and releases it briefly to
// probe for a display when the command line skips the window.
const char* PubScreenName = "Workbench";

// Each list ends in a null pointer, as a cycle gadget's labels must. The order matters:
// options.cpp indexes these arrays with the command line's numbers and with a gadget's active
// choice, then apply_choices matches the labels by substring.
const char* const system_choices[3] = {"FULLSCREEN MODE", "WINDOW MODE", nullptr};
const char* const sound_choices[5] = {"AHI:MUSIC+FX", "AHI:MUSIC ONLY", "AHI:FX ONLY", "NOSOUND", nullptr};
const char* const ahi_setup_choices[4] = {"48000/16/S", "22050/16/M", "11025/8/M", nullptr};

namespace {

// The background is raw RGB at three bytes a pixel, so a row is 870 bytes and a whole picture is
// 870 * 220 = 191400 bytes.
constexpr int kWindowWidth = 290;
constexpr int kWindowHeight = 220;
constexpr int kPictureRowBytes = kWindowWidth * 3;

// The gadget IDs, which is how a released gadget is told apart.
constexpr UWORD ID_SYSTEM = 0;
constexpr UWORD ID_SOUND = 1;
constexpr UWORD ID_RUN = 2;
constexpr UWORD ID_NO_WAY = 3;
// These IDs do not follow the table order (Ahi Setup is third in the table but has ID 4).
// gadget_released matches IDs, while Project0Gadgets is filled in table order.
constexpr UWORD ID_AHI_SETUP = 4;

// The text font given to every gadget in OpenProject0Window.
const TextAttr topaz8 = {"topaz.font", 8, 0, 0};

// One gadget of the window. choices is null for the two buttons, which take no labels.
struct GadgetRow {
    ULONG kind;
    NewGadget layout;  // as stored; moved into the window's inner area when made
    const char* const* choices;
};

const GadgetRow kGadgetTable[5] = {
    {CYCLE_KIND, {105, 10, 145, 22, "System:", nullptr, ID_SYSTEM, PLACETEXT_LEFT, nullptr, nullptr}, system_choices},
    {CYCLE_KIND, {105, 40, 145, 22, "Sound:", nullptr, ID_SOUND, PLACETEXT_LEFT, nullptr, nullptr}, sound_choices},
    {CYCLE_KIND,
     {105, 70, 145, 22, "Ahi Setup:", nullptr, ID_AHI_SETUP, PLACETEXT_LEFT, nullptr, nullptr},
     ahi_setup_choices},
    {BUTTON_KIND, {105, 108, 62, 26, "RUN!", nullptr, ID_RUN, PLACETEXT_IN, nullptr, nullptr}, nullptr},
    {BUTTON_KIND, {185, 108, 62, 26, "NO WAY!", nullptr, ID_NO_WAY, PLACETEXT_IN, nullptr, nullptr}, nullptr},
};
// The offset is added to every stored position. For example, "System:" at 105,10 is made at
// 107,25.
constexpr WORD kLayoutLeft = 2;  // where the stored layout's origin lies in the window
constexpr WORD kLayoutTop = 15;

// Set by read_background, read by draw_background and zeroed by free_background. It counts the
// bytes actually read, which may be fewer than were asked for.
std::size_t g_picture_bytes = 0;  // what of the file buffer_for_screen holds

// Reads the whole background file into buffer_for_screen. A file that
// cannot be opened ends the program; an empty one, or memory that cannot be
// had, leaves the buffer null and the window is shown without a picture.
void read_background() {
    // The gadget list already exists at this point, so it is freed along with the screen lock and
    // the library before the program ends.
    std::FILE* file = OpenFile("PROGDIR:data/background.rgb", "rb");
    if (!file) {
        PutStr("can't open file");
        CloseProject0Window();
        CloseDownScreen();
        if (startup.Warp3DBase) CloseLibrary(startup.Warp3DBase);
        startup.Warp3DBase = nullptr;
        Exit(0);
    }
    long size = 0;
    // If seeking fails, size stays 0; if ftell fails it returns -1. Either way no memory is asked
    // for.
    if (std::fseek(file, 0, SEEK_END) == 0) size = std::ftell(file);
    std::rewind(file);
    g_picture_bytes = 0;
    // Only the rows the window shows are read, whatever the file's length.
    if (size > kPictureRowBytes * kWindowHeight) size = kPictureRowBytes * kWindowHeight;
    if (size > 0) options_window.buffer_for_screen = static_cast<UBYTE*>(std::malloc(static_cast<std::size_t>(size)));
    // fread may stop short, so g_picture_bytes records what it actually returned.
    if (options_window.buffer_for_screen)
        g_picture_bytes = std::fread(options_window.buffer_for_screen, 1, static_cast<std::size_t>(size), file);
    std::fclose(file);
}

void free_background() {
    std::free(options_window.buffer_for_screen);
    options_window.buffer_for_screen = nullptr;
    g_picture_bytes = 0;
}

// The picture covers the window; a short file gives only its whole rows.
void draw_background(RastPort* port) {
    if (!options_window.buffer_for_screen) return;
    // Only whole rows are drawn. For example, 100000 bytes give 114 rows, and the last 820 bytes
    // are ignored.
    std::size_t rows = g_picture_bytes / kPictureRowBytes;
    if (rows > static_cast<std::size_t>(kWindowHeight)) rows = kWindowHeight;
    if (rows == 0) return;
    // The picture is drawn at the window's top-left corner, with 870 bytes from one source row to
    // the next.
    WritePixelArray(options_window.buffer_for_screen, 0, 0, kPictureRowBytes, port, 0, 0, kWindowWidth,
                    static_cast<UWORD>(rows), RECTFMT_RGB);
}

// Ending the program from the window: nothing of it is left behind.
[[noreturn]] void leave() {
    // The window is closed before the screen is unlocked and the library closed, the reverse of
    // the order they were taken in.
    CloseProject0Window();
    CloseDownScreen();
    if (startup.Warp3DBase) CloseLibrary(startup.Warp3DBase);
    startup.Warp3DBase = nullptr;
    Exit(0);
}

// Setting esc_options ends run_window's wait loop, which then reads every gadget's final choice.
void start_reader() {
    PutStr("load engine");
    options_window.esc_options = 1;
}

void gadget_released(Window* window, Gadget* gadget) {
    if (!gadget) return;
    switch (gadget->GadgetID) {
        // sel only holds the latest choice for now; read_choices reads each gadget again once the
        // window is done.
        case ID_SYSTEM:
            GT_GetGadgetAttrs(gadget, window, nullptr, {{GTCY_Active, &options_window.sel}});
            break;
        case ID_SOUND:
            GT_GetGadgetAttrs(gadget, window, nullptr, {{GTCY_Active, &options_window.sel}});
            // The audio quality means nothing without sound.
            GT_SetGadgetAttrs(options_window.Project0Gadgets[GADGET_AHI_SETUP], window, nullptr,
                              {{GA_Disabled, options_window.sel > 2 ? 1 : 0}});
            break;
        case ID_RUN: start_reader(); break;
        case ID_NO_WAY:
            PutStr("no way? ok, quit");
            // leave never returns, so no break is needed.
            leave();
        default: break;
    }
}

void key_pressed(UWORD key) {
    switch (key) {
        // Return (13) acts as RUN!, while Escape (27), Q and q quit like NO WAY!.
        case 13: start_reader(); break;
        case 27:
        case 'Q':
        case 'q': leave();
        default: break;
    }
}

}  // namespace

// Returns 0 on success, 1 when the screen cannot be locked and 2 when its visual info cannot be
// had. The screen's size is kept in display.x and display.y to centre the window.
int SetupScreen() {
    options_window.Scr = LockPubScreen(PubScreenName);
    if (!options_window.Scr) return 1;
    display.x = options_window.Scr->Width;
    display.y = options_window.Scr->Height;
    options_window.VisualInfo = GetVisualInfo(options_window.Scr, {TAG_DONE});
    if (!options_window.VisualInfo) return 2;
    return 0;
}

// Each resource is released only if held, and its pointer is then nulled, so a partial SetupScreen
// or a second call releases nothing twice.
void CloseDownScreen() {
    if (options_window.VisualInfo) {
        FreeVisualInfo(options_window.VisualInfo);
        options_window.VisualInfo = nullptr;
    }
    if (options_window.Scr) {
        UnlockPubScreen(nullptr, options_window.Scr);
        options_window.Scr = nullptr;
    }
}

// Returns 0 on success, or 1, 2 or 3 for the context, gadget and window failures. Each new gadget
// is chained after the one before, starting from the context.
int OpenProject0Window() {
    Gadget* gadget = CreateContext(&options_window.Project0GList);
    if (!gadget) return 1;
    for (int i = 0; i < 5; ++i) {
        NewGadget ng = kGadgetTable[i].layout;
        ng.ng_TextAttr = &topaz8;
        ng.ng_VisualInfo = options_window.VisualInfo;
        ng.ng_LeftEdge = static_cast<WORD>(ng.ng_LeftEdge + kLayoutLeft);
        ng.ng_TopEdge = static_cast<WORD>(ng.ng_TopEdge + kLayoutTop);
        if (kGadgetTable[i].kind == CYCLE_KIND)
            gadget = CreateGadget(CYCLE_KIND, gadget, &ng, {{GTCY_Labels, kGadgetTable[i].choices}});
        else
            gadget = CreateGadget(BUTTON_KIND, gadget, &ng, {TAG_DONE});
        // Filled in table order, so the index of each gadget is its row in kGadgetTable.
        options_window.Project0Gadgets[i] = gadget;
        if (!gadget) return 2;
    }

    read_background();

    // The window is centred by its screen size less 150. On a 640 by 480 screen, for example, it
    // opens at 170,90.
    options_window.Project0Wnd =
        OpenWindowTags({{WA_Left, display.x / 2 - 150},
                        {WA_Top, display.y / 2 - 150},
                        {WA_Width, kWindowWidth},
                        {WA_Height, kWindowHeight},
                        {WA_MinWidth, 0},
                        {WA_MinHeight, 0},
                        {WA_MaxWidth, 300},
                        {WA_MaxHeight, 300},
                        {WA_Title, "Talmora #2 options window"},
                        {WA_Gadgets, options_window.Project0GList},
                        {WA_RMBTrap, 1},
                        {WA_RptQueue, 1},
                        {WA_Flags, WFLG_BORDERLESS | WFLG_ACTIVATE},
                        {WA_IDCMP, IDCMP_VANILLAKEY | IDCMP_RAWKEY | IDCMP_GADGETUP | IDCMP_GADGETDOWN |
                                       IDCMP_MOUSEMOVE | IDCMP_MOUSEBUTTONS},
                        {WA_PubScreen, options_window.Scr},
                        {TAG_DONE}});
    if (!options_window.Project0Wnd) {
        free_background();
        return 3;
    }

    // A clear gadget as large as the window makes the whole borderless window a drag area. Adding
    // it at position ~0 puts it after the GadTools gadgets; without memory for it, the window
    // simply cannot be dragged.
    options_window.dragbar = static_cast<Gadget*>(AllocMem(sizeof(Gadget), MEMF_CLEAR));
    if (options_window.dragbar) {
        options_window.dragbar->Width = options_window.Project0Wnd->Width;
        options_window.dragbar->Height = options_window.Project0Wnd->Height;
        options_window.dragbar->Flags = GFLG_GADGHNONE;
        options_window.dragbar->Activation = GACT_IMMEDIATE;
        options_window.dragbar->GadgetType = GTYP_WDRAGGING;
        AddGadget(options_window.Project0Wnd, options_window.dragbar, static_cast<UWORD>(~0));
    }

    RastPort* port = options_window.Project0Wnd->RPort;
    SetAPen(port, 2);
    SetDrMd(port, JAM1);
    draw_background(port);
    // The picture is drawn only once, so its buffer is freed at once. The gadgets are then redrawn
    // over it.
    free_background();

    RefreshGList(options_window.Project0GList, options_window.Project0Wnd, nullptr, -1);
    return 0;
}

void CloseProject0Window() {
    if (options_window.Project0Wnd) {
        CloseWindow(options_window.Project0Wnd);
        options_window.Project0Wnd = nullptr;
    }
    if (options_window.Project0GList) {
        FreeGadgets(options_window.Project0GList);  // reads the drag gadget's link, so it goes after
        options_window.Project0GList = nullptr;
    }
    // These pointed into the list just freed.
    for (Gadget*& gadget : options_window.Project0Gadgets) gadget = nullptr;
    if (options_window.dragbar) {
        FreeMem(options_window.dragbar, sizeof(Gadget));
        options_window.dragbar = nullptr;
    }
}

void GetInputOptions(Window* window) {
    // All pending messages are drained in one call. Class, code and address are copied first,
    // because a message must not be used after it has been replied to.
    while (IntuiMessage* message = GT_GetIMsg(window->UserPort)) {
        const ULONG cls = message->Class;
        const UWORD code = message->Code;
        auto* gadget = static_cast<Gadget*>(message->IAddress);
        GT_ReplyIMsg(message);
        switch (cls) {
            case IDCMP_GADGETUP: gadget_released(window, gadget); break;
            case IDCMP_VANILLAKEY: key_pressed(code); break;
            case IDCMP_CLOSEWINDOW: leave();  // the desktop or a signal asked the program to end
            default: break;
        }
    }
}

}  // namespace mag
