// Gadgets: the clickable parts of a window.
//
// A window's gadgets form a list from Window::FirstGadget. Intuition watches
// the window's mouse buttons and moves: a press on an enabled gadget selects
// it (reported as IDCMP_GADGETDOWN when the gadget has GACT_IMMEDIATE), a
// release over it acts (IDCMP_GADGETUP when it has GACT_RELVERIFY), each
// message with IAddress = the gadget. Those presses and releases do not reach
// the window as IDCMP_MOUSEBUTTONS. A press on a window-dragging gadget
// (GTYP_WDRAGGING) moves the window with the pointer until the button is let
// go; no message is sent for it.
//
// The first gadget of the list that holds the pointer wins, so a dragging
// gadget covering the whole window goes at the end of the list.
#pragma once

#include "platform/intuition/intuition.h"

struct GadgetClass;

struct Gadget {
    Gadget* NextGadget;
    WORD LeftEdge;
    WORD TopEdge;
    WORD Width;
    WORD Height;
    UWORD Flags;       // GFLG_
    UWORD Activation;  // GACT_
    UWORD GadgetType;  // GTYP_
    APTR GadgetRender;
    APTR SelectRender;
    APTR GadgetText;
    LONG MutualExclude;
    APTR SpecialInfo;  // the kit's own record of the gadget
    UWORD GadgetID;
    APTR UserData;
    const GadgetClass* host_class;  // how a kit draws it and what a release does; null for plain gadgets
};

constexpr UWORD GFLG_GADGHCOMP = 0x0000;
constexpr UWORD GFLG_GADGHBOX = 0x0001;
constexpr UWORD GFLG_GADGHIMAGE = 0x0002;
constexpr UWORD GFLG_GADGHNONE = 0x0003;
constexpr UWORD GFLG_SELECTED = 0x0080;  // held down under the pointer
constexpr UWORD GFLG_DISABLED = 0x0100;  // ghosted; takes no input

constexpr UWORD GACT_RELVERIFY = 0x0001;
constexpr UWORD GACT_IMMEDIATE = 0x0002;

constexpr UWORD GTYP_BOOLGADGET = 0x0001;
constexpr UWORD GTYP_CUSTOMGADGET = 0x0005;
constexpr UWORD GTYP_WDRAGGING = 0x0020;
constexpr UWORD GTYP_GADTOOLS = 0x0100;  // made by the gadget kit (gadtools.h)

// The behaviour a gadget kit gives its gadgets.
struct GadgetClass {
    // Draws the gadget as its flags say (selected, disabled) into the
    // window's bitmap; the caller shows the picture afterwards.
    void (*render)(Gadget* gadget, Window* window);
    // The button was let go over the gadget: the gadget acts (a cycle gadget
    // steps on) and gives the Code of its IDCMP_GADGETUP message.
    UWORD (*release)(Gadget* gadget, Window* window, UWORD qualifier);
};

// Puts the gadget into the window's list before the gadget at `position`
// (0 = first; past the end, e.g. 0xFFFF, appends). Returns the position.
UWORD AddGadget(Window* window, Gadget* gadget, UWORD position);
// Draws `count` gadgets of the list from `gadget` on (-1: all of them) and
// shows the window's picture.
void RefreshGList(Gadget* gadget, Window* window, APTR requester, LONG count);
