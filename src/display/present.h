// Frame presentation and the clip rectangles.
//
// Every frame is drawn into a target that is not on view and shown by one of
// the five presenters, each of which leaves its rectangle in force for the
// drawing that follows. Window mode copies the target into the window at the
// vertical blank; full-screen mode flips the two screen buffers.
#pragma once

#include "platform/intuition/intuition.h"
#include "platform/w3d/w3d.h"

namespace mag {

// After a close request (CloseRequested()) they show nothing and return at
// once; every animation also stops drawing at its next frame.
void SwitchDisplay(W3D_Context* context, Screen* screen);
void SwitchDisplayText(W3D_Context* context, Screen* screen);
void SwitchDisplayMenu(W3D_Context* context, Screen* screen);
void SwitchDisplayOptions(W3D_Context* context, Screen* screen);
void SwitchDisplayDownPanel(W3D_Context* context, Screen* screen);

// Takes and answers every message waiting on the window's port. Called after
// actions that must not react to input queued while they ran.
void disable_idcmp_cashing();

// Test hook: called after every presentation with the rectangle the
// presenter left in force (&SwiDisp, &s, ...). Null in the program.
extern void (*present_observer)(const W3D_Scissor* rectangle);

}  // namespace mag
