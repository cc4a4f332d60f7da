// The five presenters and the input discard.
#include "display/present.h"

#include "display/display.h"
#include "startup/settings.h"

namespace mag {

W3D_Scissor SwiDisp = {0, 0, 640, 480};
W3D_Scissor s = {0, 36, 640, 380};
W3D_Scissor menuclip_s = {16, 36, 152, 300};
W3D_Scissor options_s = {0, 51, 639, 146};
W3D_Scissor DownPanel = {0, 432, 639, 480};
W3D_Scissor for_exit_button = {0, 340, 180, 430};

void (*present_observer)(const W3D_Scissor* rectangle) = nullptr;

namespace {

// Window mode: wait for the frame, finish drawing, copy the whole target into
// the window, then select the rectangle for what follows.
void present_by_copy(W3D_Context* context, const W3D_Scissor* rectangle) {
    WaitTOF();
    W3D_FlushFrame(context);
    W3D_WaitIdle(context);
    BltBitMapRastPort(bufferrastport.BitMap, 0, 0, window->RPort, 0, 0, 640, 480, 0xC0);
    W3D_SetScissor(context, rectangle);
    W3D_SetDrawRegion(context, bufferrastport.BitMap, 0, rectangle);
}

// Full-screen mode: show the buffer drawn into, draw into the other one next.
void present_by_flip(W3D_Context* context, Screen* screen, const W3D_Scissor* rectangle) {
    ScreenBuffer* shown = buffer[drawBuffer];
    shown->sb_DBufInfo->dbi_SafeMessage.mn_ReplyPort = nullptr;
    while (!ChangeScreenBuffer(screen, shown)) {
    }
    drawBuffer ^= 1;
    bm = buffer[drawBuffer]->sb_BitMap;
    W3D_SetDrawRegion(context, bm, 0, rectangle);
    WaitTOF();
}

void present(W3D_Context* context, Screen* screen, const W3D_Scissor* rectangle) {
    if (fullscreen_mode)
        present_by_flip(context, screen, rectangle);
    else
        present_by_copy(context, rectangle);
    if (present_observer) present_observer(rectangle);
}

}  // namespace

void SwitchDisplay(W3D_Context* context, Screen* screen) { present(context, screen, &SwiDisp); }
void SwitchDisplayText(W3D_Context* context, Screen* screen) { present(context, screen, &s); }
void SwitchDisplayMenu(W3D_Context* context, Screen* screen) { present(context, screen, &menuclip_s); }
void SwitchDisplayOptions(W3D_Context* context, Screen* screen) { present(context, screen, &options_s); }
void SwitchDisplayDownPanel(W3D_Context* context, Screen* screen) { present(context, screen, &DownPanel); }

void disable_idcmp_cashing() {
    if (!window) return;
    while (Message* message = GetMsg(window->UserPort)) ReplyMsg(message);
}

}  // namespace mag
