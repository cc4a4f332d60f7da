// The five presenters and the input discard.
#include "display/present.h"

#include "display/display.h"
#include "state/clips.h"
#include "state/display.h"
#include "state/settings.h"

namespace mag {

void (*present_observer)(const W3D_Scissor* rectangle) = nullptr;

namespace {

// Window mode: wait for the frame, finish drawing, copy the whole target into
// the window, then select the rectangle for what follows.
void present_by_copy(W3D_Context* context, const W3D_Scissor* rectangle) {
    WaitTOF();
    W3D_FlushFrame(context);
    W3D_WaitIdle(context);
    BltBitMapRastPort(display.bufferrastport.BitMap, 0, 0, display.window->RPort, 0, 0, 640, 480, 0xC0);
    W3D_SetScissor(context, rectangle);
    W3D_SetDrawRegion(context, display.bufferrastport.BitMap, 0, rectangle);
}

// Full-screen mode: show the buffer drawn into, draw into the other one next.
void present_by_flip(W3D_Context* context, Screen* screen, const W3D_Scissor* rectangle) {
    ScreenBuffer* shown = display.buffer[display.drawBuffer];
    shown->sb_DBufInfo->dbi_SafeMessage.mn_ReplyPort = nullptr;
    while (!ChangeScreenBuffer(screen, shown)) {
    }
    display.drawBuffer ^= 1;
    display.bm = display.buffer[display.drawBuffer]->sb_BitMap;
    W3D_SetDrawRegion(context, display.bm, 0, rectangle);
    WaitTOF();
}

void present(W3D_Context* context, Screen* screen, const W3D_Scissor* rectangle) {
    // Once the user asked to close, no frame is worth a wait for the display:
    // the animation in progress stops at its next frame check, and whatever
    // its action still presents on the way out goes by at once.
    if (CloseRequested()) return;
    if (settings.fullscreen_mode)
        present_by_flip(context, screen, rectangle);
    else
        present_by_copy(context, rectangle);
    if (present_observer) present_observer(rectangle);
}

}  // namespace

void SwitchDisplay(W3D_Context* context, Screen* screen) { present(context, screen, &clips.SwiDisp); }
void SwitchDisplayText(W3D_Context* context, Screen* screen) { present(context, screen, &clips.s); }
void SwitchDisplayMenu(W3D_Context* context, Screen* screen) { present(context, screen, &clips.menuclip_s); }
void SwitchDisplayOptions(W3D_Context* context, Screen* screen) { present(context, screen, &clips.options_s); }
void SwitchDisplayDownPanel(W3D_Context* context, Screen* screen) { present(context, screen, &clips.DownPanel); }

void disable_idcmp_cashing() {
    if (!display.window) return;
    while (Message* message = GetMsg(display.window->UserPort)) ReplyMsg(message);
}

}  // namespace mag
