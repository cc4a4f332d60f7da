// GadTools: ready-made cycle gadgets and buttons for a window.
//
// Gadgets are made in a chain that starts with CreateContext and handed to
// the window with WA_Gadgets; RefreshGList (gadget.h) then draws them over
// whatever the window shows. They are drawn into the window's bitmap in our
// own 8x8 font, whatever font is asked for: a bevelled box, a cycle gadget
// with its cycle mark and active choice, a button with its text inside; a
// label left of the box or inside it as the NewGadget's flags say; disabled
// gadgets ghosted.
//
// Input arrives as IDCMP_GADGETUP with IAddress = the gadget: a click on a
// cycle gadget steps to the next choice (with Shift held, the previous one)
// and its Code is the new active choice; a button's Code is 0.
#pragma once

#include <initializer_list>

#include "platform/exec/types.h"
#include "platform/intuition/gadget.h"
#include "platform/intuition/intuition.h"

// A font request. Every gadget is drawn in the kit's own 8-pixel font; the
// request is kept only to size the text as 8 pixels high.
struct TextAttr {
    const char* ta_Name;
    UWORD ta_YSize;
    UBYTE ta_Style;
    UBYTE ta_Flags;
};

// Layout of one gadget.
struct NewGadget {
    WORD ng_LeftEdge;
    WORD ng_TopEdge;
    WORD ng_Width;
    WORD ng_Height;
    const char* ng_GadgetText;  // the label, or null
    const TextAttr* ng_TextAttr;
    UWORD ng_GadgetID;
    ULONG ng_Flags;  // PLACETEXT_
    APTR ng_VisualInfo;
    APTR ng_UserData;
};

// Where the label goes.
constexpr ULONG PLACETEXT_LEFT = 0x0001;
constexpr ULONG PLACETEXT_RIGHT = 0x0002;
constexpr ULONG PLACETEXT_ABOVE = 0x0004;
constexpr ULONG PLACETEXT_BELOW = 0x0008;
constexpr ULONG PLACETEXT_IN = 0x0010;

// Kinds of gadget.
constexpr ULONG BUTTON_KIND = 1;
constexpr ULONG CYCLE_KIND = 7;

constexpr Tag GT_TagBase = TAG_USER + 0x80000;
constexpr Tag GTCY_Labels = GT_TagBase + 14;  // null-ended array of choice texts (kept, not copied)
constexpr Tag GTCY_Active = GT_TagBase + 15;  // index of the active choice (0 by default)
constexpr Tag GA_Disabled = TAG_USER + 0x30000 + 14;

// Layout information of a screen; null when there is no screen.
APTR GetVisualInfo(Screen* screen, std::initializer_list<TagItem> tags);
void FreeVisualInfo(APTR visual_info);

// Starts a chain: *glist receives its head, which is also returned (the
// `previous` of the first CreateGadget). Null when memory is short.
Gadget* CreateContext(Gadget** glist);
// Makes a gadget of that kind after `previous` (tags: GTCY_Labels,
// GTCY_Active, GA_Disabled). Null when `previous` is null, so a chain can be
// made without testing each step, or when the gadget cannot be made.
Gadget* CreateGadget(ULONG kind, Gadget* previous, const NewGadget* ng, std::initializer_list<TagItem> tags);
// Frees the kit's gadgets of the chain (gadgets of others appended to it are
// left alone). The window showing them must be closed first.
void FreeGadgets(Gadget* glist);

// Changes GA_Disabled, GTCY_Active or GTCY_Labels and, when a window is given,
// redraws the gadget there.
void GT_SetGadgetAttrs(Gadget* gadget, Window* window, APTR requester, std::initializer_list<TagItem> tags);
// Reads GTCY_Active or GA_Disabled into the ULONG each tag's data points to;
// returns how many were read.
LONG GT_GetGadgetAttrs(Gadget* gadget, Window* window, APTR requester, std::initializer_list<TagItem> tags);
// Redraws every gadget of the window.
void GT_RefreshWindow(Window* window, APTR requester);

// The window's next input message, or null; answer it with GT_ReplyIMsg.
IntuiMessage* GT_GetIMsg(MsgPort* port);
void GT_ReplyIMsg(IntuiMessage* message);
