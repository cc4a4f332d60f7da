// Opening and releasing the screen, window, drawing target and context.
#include "display/display.h"

#include "display/present.h"
#include "platform/dos/dos.h"
#include "state/clips.h"
#include "state/display.h"
#include "state/scroll.h"
#include "state/settings.h"

namespace mag {

namespace {

// Set only when the Workbench screen was locked, so release_display unlocks that screen rather
// than closing it.
bool public_screen_locked = false;

// Window mode: borrows the Workbench screen and records its size for centring the window; 1 on
// success, 0 with a message when it cannot be locked.
int obtain_screen_window_mode() {
    display.screen = LockPubScreen("Workbench");
    if (!display.screen) {
        // The desktop could not be had: there is nothing to open a window on.
        PutStr("can't lock the Workbench screen");
        return 0;
    }
    public_screen_locked = true;
    display.x = display.screen->Width;
    display.y = display.screen->Height;
    display.dragbar_value = 1;
    return 1;
}

// Full-screen mode: asks for a 640x480 mode of 15 to 32 bits, then opens a screen of it; its size
// is recorded the same way, so the window there sits at 0,0.
int obtain_screen_full_screen() {
    display.dragbar_value = 0;
    display.ModeID = W3D_RequestModeTags({{W3D_SMR_SIZEFILTER, 1},
                                          {W3D_SMR_MINWIDTH, 640},
                                          {W3D_SMR_MAXWIDTH, 640},
                                          {W3D_SMR_MINHEIGHT, 480},
                                          {W3D_SMR_MAXHEIGHT, 480},
                                          {W3D_SMR_MINDEPTH, 15},
                                          {W3D_SMR_MAXDEPTH, 32},
                                          {0x80202002u, 4},
                                          {0x80202003u, 1},
                                          {TAG_DONE}});
    if (display.ModeID == INVALID_ID) {
        Printf("Unable to found any mode 640x480 of size, and 15<->32 bit depth\n"
               "make sure that you have correctly installed warp3d by warptest binary from w3d distrib\n"
               "or just 'chancel' was ?:)\n");
        return 0;
    }
    display.screen = OpenScreenTags({{SA_Depth, 32},
                                     {SA_DisplayID, display.ModeID},
                                     {SA_ErrorCode, &display.OpenErr},
                                     {SA_ShowTitle, 0},
                                     {SA_Draggable, 0},
                                     {SA_Title, "Talmora #2"},
                                     {TAG_DONE}});
    if (!display.screen) {
        ErrPrintf("Unable to open screen. Reason: Error code %d\n", static_cast<int>(display.OpenErr));
        return 0;
    }
    display.x = display.screen->Width;
    display.y = display.screen->Height;
    return 1;
}

// Opens a borderless 640x480 window centred on the screen; e.g. a 1280x1024 desktop gives left
// 320, top 272.
int open_reader_window() {
    // A screen opened by the program is named as a custom screen, the locked Workbench as a public
    // one.
    const TagItem where =
        settings.fullscreen_mode ? TagItem(WA_CustomScreen, display.screen) : TagItem(WA_PubScreen, display.screen);
    display.window = OpenWindowTags(
        {{WA_Left, display.x / 2 - 320},
         {WA_Top, display.y / 2 - 240},
         {WA_Width, 640},
         {WA_Height, 480},
         {WA_Title, "Talmora #2"},
         {WA_Backdrop, 0},
         {WA_DepthGadget, display.dragbar_value},
         {WA_RMBTrap, 1},
         {WA_IDCMP, IDCMP_MOUSEBUTTONS | IDCMP_MOUSEMOVE | IDCMP_RAWKEY | IDCMP_INTUITICKS | IDCMP_EXTENDEDMOUSE},
         {WA_Flags, WFLG_BORDERLESS | WFLG_REPORTMOUSE | WFLG_RMBTRAP},
         where,
         {TAG_DONE}});
    if (!display.window) {
        PutStr("Unable to open window");
        return 0;
    }
    return 1;
}

// Chooses where frames are drawn: in full-screen mode two screen buffers for page flipping, in
// window mode one off-screen 640x480 bitmap that present_by_copy blits into the window.
int make_drawing_target() {
    if (settings.fullscreen_mode) {
        // Buffer 0 wraps the bitmap already on view and buffer 1 gets a new one; drawing starts in
        // 0, and the first flip shows it and moves drawing to 1.
        display.buffer[0] = AllocScreenBuffer(display.screen, nullptr, SB_SCREEN_BITMAP);
        display.buffer[1] = AllocScreenBuffer(display.screen, nullptr, 0);
        if (!display.buffer[0] || !display.buffer[1]) {
            // Page flipping needs both buffers; without them there is no display.
            PutStr("can't allocate the screen buffers");
            return 0;
        }
        display.drawBuffer = 0;
        display.bm = display.screen->RastPort.BitMap;
        return 1;
    }
    // The bitmap is displayable, has the desktop's depth and takes the desktop's bitmap as friend,
    // the form present_by_copy blits from.
    InitRastPort(&display.bufferrastport);
    display.ScreenBits = GetBitMapAttr(display.window->WScreen->RastPort.BitMap, BMA_DEPTH);
    if (display.ScreenBits == 0) display.ScreenBits = 32;  // the desktop's depth as the host reports it
    display.flags = BMF_DISPLAYABLE | BMF_MINPLANES;
    display.bufferrastport.BitMap =
        AllocBitMap(640, 480, display.ScreenBits, display.flags, display.window->WScreen->RastPort.BitMap);
    if (!display.bufferrastport.BitMap) {
        PutStr("No Bitmap");
        return 0;
    }
    display.bm = display.bufferrastport.BitMap;
    return 1;
}

// Creates the rasteriser context on display.bm, naming the mode only in full-screen mode; returns
// 1 only when the error code is W3D_SUCCESS and a context exists.
int create_context() {
    if (settings.fullscreen_mode)
        display.context = W3D_CreateContextTags(&display.CError, {{W3D_CC_MODEID, display.ModeID},
                                                                  {W3D_CC_BITMAP, display.bm},
                                                                  {W3D_CC_YOFFSET, 0},
                                                                  {W3D_CC_DRIVERTYPE, W3D_DRIVER_3DHW},
                                                                  {W3D_CC_FAST, 1},
                                                                  {TAG_DONE}});
    else
        display.context = W3D_CreateContextTags(&display.CError, {{W3D_CC_BITMAP, display.bm},
                                                                  {W3D_CC_YOFFSET, 0},
                                                                  {W3D_CC_DRIVERTYPE, W3D_DRIVER_3DHW},
                                                                  {W3D_CC_FAST, 1},
                                                                  {TAG_DONE}});
    if (display.CError == W3D_SUCCESS) PutStr("create Warp3D context success!");
    // Known codes get their own message; the default case also covers W3D_SUCCESS, where nothing
    // more is printed.
    switch (static_cast<LONG>(display.CError)) {
        case -2: PutStr("Illigal input!"); break;
        case -3: PutStr("no memory"); break;
        case -4: PutStr("no driver"); break;
        case -18: PutStr("usupportedfmt"); break;
        case -22: PutStr("illegal bitmap"); break;
        default:
            // A code we do not know still leaves us without a context.
            if (!display.context && display.CError != W3D_SUCCESS)
                Printf("can't create Warp3D context (error %d)\n", static_cast<int>(static_cast<LONG>(display.CError)));
            break;
    }
    // A context that came with an error code is destroyed here, so display.context is null
    // whenever 0 is returned.
    if (display.CError != W3D_SUCCESS || !display.context) {
        if (display.context) {
            W3D_DestroyContext(display.context);
            display.context = nullptr;
        }
        return 0;
    }
    return 1;
}

// Clears the draw region once with the scissor off, so no rectangle limits the clear, and turns
// automatic texture management on before any texture is made.
void set_starting_state() {
    W3D_SetState(display.context, W3D_SCISSOR, W3D_DISABLE);
    W3D_LockHardware(display.context);
    W3D_ClearDrawRegion(display.context, 0);
    W3D_UnLockHardware(display.context);
    W3D_SetState(display.context, W3D_AUTOTEXMANAGEMENT, W3D_ENABLE);
}

}  // namespace

// Each step needs the one before: the window opens on the screen, the window-mode bitmap takes the
// window screen's depth, and the context draws into display.bm. A failed step returns 0 without
// undoing the earlier ones.
int open_display() {
    if (!(settings.fullscreen_mode ? obtain_screen_full_screen() : obtain_screen_window_mode())) return 0;
    if (!open_reader_window()) return 0;
    if (!make_drawing_target()) return 0;
    if (!create_context()) return 0;
    set_starting_state();
    return 1;
}

// Blending is source alpha over one minus source alpha, so the alpha that fade() puts into every
// vertex sets how much of the picture shows.
void set_drawing_state() {
    W3D_SetState(display.context, W3D_TEXMAPPING, W3D_ENABLE);
    W3D_SetState(display.context, W3D_GOURAUD, W3D_ENABLE);
    W3D_SetState(display.context, W3D_SCISSOR, W3D_ENABLE);
    W3D_SetScissor(display.context, &clips.SwiDisp);
    W3D_SetState(display.context, W3D_BLENDING, W3D_ENABLE);
    W3D_SetBlendMode(display.context, W3D_SRC_ALPHA, W3D_ONE_MINUS_SRC_ALPHA);
}

// Goes in reverse order of opening: the context before the bitmap it draws into, the window and
// screen buffers before their screen. Each pointer is reset, so a later call releases nothing
// twice.
void release_display() {
    if (display.context) {
        W3D_DestroyContext(display.context);
        display.context = nullptr;
    }
    if (display.bufferrastport.BitMap) {
        // Waits 10 ticks and for the blitter before freeing a bitmap a blit may still read.
        Delay(10);
        WaitBlit();
        FreeBitMap(display.bufferrastport.BitMap);
        display.bufferrastport.BitMap = nullptr;
    }
    if (display.window) {
        CloseWindow(display.window);
        display.window = nullptr;
    }
    if (display.buffer[0] || display.buffer[1]) {
        Delay(10);
        FreeScreenBuffer(display.screen, display.buffer[1]);
        FreeScreenBuffer(display.screen, display.buffer[0]);
        display.buffer[0] = display.buffer[1] = nullptr;
    }
    if (display.screen) {
        // A borrowed Workbench screen is only unlocked; a screen opened by open_display is closed.
        if (public_screen_locked)
            UnlockPubScreen(nullptr, display.screen);
        else
            CloseScreen(display.screen);
        display.screen = nullptr;
        public_screen_locked = false;
    }
    display.bm = nullptr;
}

}  // namespace mag
