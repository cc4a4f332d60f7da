// Opening and releasing the screen, window, drawing target and context.
#include "display/display.h"

#include "display/present.h"
#include "platform/dos/dos.h"
#include "reader/scroll.h"
#include "startup/settings.h"

namespace mag {

Screen* screen = nullptr;
LONG x = 0;
UWORD dragbar_value = 0;
Window* window = nullptr;
RastPort bufferrastport = {};
BitMap* bm = nullptr;
ULONG ScreenBits = 0;
ULONG flags = 0;
W3D_Context* context = nullptr;
ULONG CError = 0;
ULONG ModeID = 0;
ULONG OpenErr = 0;
ScreenBuffer* buffer[2] = {nullptr, nullptr};
ULONG drawBuffer = 0;

namespace {

bool public_screen_locked = false;

int obtain_screen_window_mode() {
    screen = LockPubScreen("Workbench");
    if (!screen) {
        // The desktop could not be had: there is nothing to open a window on.
        PutStr("can't lock the Workbench screen");
        return 0;
    }
    public_screen_locked = true;
    x = screen->Width;
    y = screen->Height;
    dragbar_value = 1;
    return 1;
}

int obtain_screen_full_screen() {
    dragbar_value = 0;
    ModeID = W3D_RequestModeTags({{W3D_SMR_SIZEFILTER, 1},
                                  {W3D_SMR_MINWIDTH, 640},
                                  {W3D_SMR_MAXWIDTH, 640},
                                  {W3D_SMR_MINHEIGHT, 480},
                                  {W3D_SMR_MAXHEIGHT, 480},
                                  {W3D_SMR_MINDEPTH, 15},
                                  {W3D_SMR_MAXDEPTH, 32},
                                  {0x80202002u, 4},
                                  {0x80202003u, 1},
                                  {TAG_DONE}});
    if (ModeID == INVALID_ID) {
        Printf("Unable to found any mode 640x480 of size, and 15<->32 bit depth\n"
               "make sure that you have correctly installed warp3d by warptest binary from w3d distrib\n"
               "or just 'chancel' was ?:)\n");
        return 0;
    }
    screen = OpenScreenTags({{SA_Depth, 32},
                             {SA_DisplayID, ModeID},
                             {SA_ErrorCode, &OpenErr},
                             {SA_ShowTitle, 0},
                             {SA_Draggable, 0},
                             {SA_Title, "Talmora #2"},
                             {TAG_DONE}});
    if (!screen) {
        ErrPrintf("Unable to open screen. Reason: Error code %d\n", static_cast<int>(OpenErr));
        return 0;
    }
    x = screen->Width;
    y = screen->Height;
    return 1;
}

int open_reader_window() {
    const TagItem where = fullscreen_mode ? TagItem(WA_CustomScreen, screen) : TagItem(WA_PubScreen, screen);
    window = OpenWindowTags({{WA_Left, x / 2 - 320},
                             {WA_Top, y / 2 - 240},
                             {WA_Width, 640},
                             {WA_Height, 480},
                             {WA_Title, "Talmora #2"},
                             {WA_Backdrop, 0},
                             {WA_DepthGadget, dragbar_value},
                             {WA_RMBTrap, 1},
                             {WA_IDCMP, IDCMP_MOUSEBUTTONS | IDCMP_MOUSEMOVE | IDCMP_RAWKEY | IDCMP_INTUITICKS |
                                            IDCMP_EXTENDEDMOUSE},
                             {WA_Flags, WFLG_BORDERLESS | WFLG_REPORTMOUSE | WFLG_RMBTRAP},
                             where,
                             {TAG_DONE}});
    if (!window) {
        PutStr("Unable to open window");
        return 0;
    }
    return 1;
}

int make_drawing_target() {
    if (fullscreen_mode) {
        buffer[0] = AllocScreenBuffer(screen, nullptr, SB_SCREEN_BITMAP);
        buffer[1] = AllocScreenBuffer(screen, nullptr, 0);
        if (!buffer[0] || !buffer[1]) {
            // Page flipping needs both buffers; without them there is no display.
            PutStr("can't allocate the screen buffers");
            return 0;
        }
        drawBuffer = 0;
        bm = screen->RastPort.BitMap;
        return 1;
    }
    InitRastPort(&bufferrastport);
    ScreenBits = GetBitMapAttr(window->WScreen->RastPort.BitMap, BMA_DEPTH);
    if (ScreenBits == 0) ScreenBits = 32;  // the desktop's depth as the host reports it
    flags = BMF_DISPLAYABLE | BMF_MINPLANES;
    bufferrastport.BitMap = AllocBitMap(640, 480, ScreenBits, flags, window->WScreen->RastPort.BitMap);
    if (!bufferrastport.BitMap) {
        PutStr("No Bitmap");
        return 0;
    }
    bm = bufferrastport.BitMap;
    return 1;
}

int create_context() {
    if (fullscreen_mode)
        context = W3D_CreateContextTags(&CError, {{W3D_CC_MODEID, ModeID},
                                                  {W3D_CC_BITMAP, bm},
                                                  {W3D_CC_YOFFSET, 0},
                                                  {W3D_CC_DRIVERTYPE, W3D_DRIVER_3DHW},
                                                  {W3D_CC_FAST, 1},
                                                  {TAG_DONE}});
    else
        context = W3D_CreateContextTags(&CError, {{W3D_CC_BITMAP, bm},
                                                  {W3D_CC_YOFFSET, 0},
                                                  {W3D_CC_DRIVERTYPE, W3D_DRIVER_3DHW},
                                                  {W3D_CC_FAST, 1},
                                                  {TAG_DONE}});
    if (CError == W3D_SUCCESS) PutStr("create Warp3D context success!");
    switch (static_cast<LONG>(CError)) {
        case -2: PutStr("Illigal input!"); break;
        case -3: PutStr("no memory"); break;
        case -4: PutStr("no driver"); break;
        case -18: PutStr("usupportedfmt"); break;
        case -22: PutStr("illegal bitmap"); break;
        default:
            // A code we do not know still leaves us without a context.
            if (!context && CError != W3D_SUCCESS)
                Printf("can't create Warp3D context (error %d)\n", static_cast<int>(static_cast<LONG>(CError)));
            break;
    }
    if (CError != W3D_SUCCESS || !context) {
        if (context) {
            W3D_DestroyContext(context);
            context = nullptr;
        }
        return 0;
    }
    return 1;
}

void set_starting_state() {
    W3D_SetState(context, W3D_SCISSOR, W3D_DISABLE);
    W3D_LockHardware(context);
    W3D_ClearDrawRegion(context, 0);
    W3D_UnLockHardware(context);
    W3D_SetState(context, W3D_AUTOTEXMANAGEMENT, W3D_ENABLE);
}

}  // namespace

int open_display() {
    if (!(fullscreen_mode ? obtain_screen_full_screen() : obtain_screen_window_mode())) return 0;
    if (!open_reader_window()) return 0;
    if (!make_drawing_target()) return 0;
    if (!create_context()) return 0;
    set_starting_state();
    return 1;
}

void set_drawing_state() {
    W3D_SetState(context, W3D_TEXMAPPING, W3D_ENABLE);
    W3D_SetState(context, W3D_GOURAUD, W3D_ENABLE);
    W3D_SetState(context, W3D_SCISSOR, W3D_ENABLE);
    W3D_SetScissor(context, &SwiDisp);
    W3D_SetState(context, W3D_BLENDING, W3D_ENABLE);
    W3D_SetBlendMode(context, W3D_SRC_ALPHA, W3D_ONE_MINUS_SRC_ALPHA);
}

void release_display() {
    if (context) {
        W3D_DestroyContext(context);
        context = nullptr;
    }
    if (bufferrastport.BitMap) {
        Delay(10);
        WaitBlit();
        FreeBitMap(bufferrastport.BitMap);
        bufferrastport.BitMap = nullptr;
    }
    if (window) {
        CloseWindow(window);
        window = nullptr;
    }
    if (buffer[0] || buffer[1]) {
        Delay(10);
        FreeScreenBuffer(screen, buffer[1]);
        FreeScreenBuffer(screen, buffer[0]);
        buffer[0] = buffer[1] = nullptr;
    }
    if (screen) {
        if (public_screen_locked)
            UnlockPubScreen(nullptr, screen);
        else
            CloseScreen(screen);
        screen = nullptr;
        public_screen_locked = false;
    }
    bm = nullptr;
}

}  // namespace mag
