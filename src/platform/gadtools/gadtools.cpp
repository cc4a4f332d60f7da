// The gadget kit: making, changing and freeing cycle gadgets and buttons, and
// what a click does to them. Drawing is in gadtools_draw.cpp.
#include "platform/gadtools/gadtools.h"

#include <new>
#include <string>

#include "platform/gadtools/font8.h"
#include "platform/gadtools/gadtools_draw.h"
#include "platform/gadtools/gadtools_testing.h"

namespace {

// Pixels between an outside label's cell and the gadget's box, on whichever side the label is
// placed.
constexpr int kLabelGap = 6;  // between a label and its box

// The record behind the opaque pointer GetVisualInfo hands out; it keeps only the screen, and
// FreeVisualInfo deletes it.
struct VisualInfoRecord {
    Screen* screen;
};

// One kit gadget: its Gadget's SpecialInfo points back to this record, which is how kit_of gets
// from a Gadget in a chain to the kit's own state. choices is the caller's array, kept as given;
// for a cycle gadget, active stays within 0 to count - 1 through every change made in this file.
struct KitGadget {
    Gadget gadget{};
    ULONG kind = 0;
    std::string label;
    ULONG place = 0;
    const char* const* choices = nullptr;
    LONG count = 0;
    LONG active = 0;
};

// Failure switches set by the test functions at the end of the file; all off by default.
bool g_fail_visual_info = false;
bool g_fail_context = false;
// -1 never fails; a positive value counts down with each gadget made, and at 0 every CreateGadget
// call returns null.
int g_gadgets_before_failure = -1;
// Raised on each successful allocation and lowered on each free, chain heads included, so tests
// can see leaks.
long g_live_gadgets = 0;
long g_live_visual_infos = 0;

// Walks the inline list itself, stops at the first TAG_DONE, and lets the first matching tag win.
std::uintptr_t tag_value(Tag tag, std::uintptr_t fallback, std::initializer_list<TagItem> tags) {
    for (const TagItem& item : tags) {
        if (item.ti_Tag == TAG_DONE) break;
        if (item.ti_Tag == tag) return item.ti_Data;
    }
    return fallback;
}

// Needed beside tag_value because a tag whose data is 0 must still count as given, as GA_Disabled
// with 0 does to enable a gadget again.
bool has_tag(Tag tag, std::initializer_list<TagItem> tags) {
    for (const TagItem& item : tags) {
        if (item.ti_Tag == TAG_DONE) break;
        if (item.ti_Tag == tag) return true;
    }
    return false;
}

// Only gadgets marked GTYP_GADTOOLS count as the kit's; any other gadget in the chain gives null,
// so every function here passes over it.
KitGadget* kit_of(Gadget* gadget) {
    return gadget && (gadget->GadgetType & GTYP_GADTOOLS) ? static_cast<KitGadget*>(gadget->SpecialInfo) : nullptr;
}

// A label goes outside the box unless it is empty or PLACETEXT_IN is set.
bool label_outside(const KitGadget* kit) { return !kit->label.empty() && !(kit->place & PLACETEXT_IN); }

// Top-left corner of an outside label's cell.
void label_position(const KitGadget* kit, int* x, int* y) {
    const Gadget& g = kit->gadget;
    // The default is left of the box and centred down its height: a 40-pixel-wide label on a
    // gadget at x 100, y 20, height 14 gets x = 100 - 6 - 40 = 54 and y = 20 + (14 - 8) / 2 = 23.
    const int width = font8_width(kit->label.c_str());
    *x = g.LeftEdge - kLabelGap - width;
    *y = g.TopEdge + (g.Height - FONT8_SIZE) / 2;
    // RIGHT is tested first, so it wins over ABOVE or BELOW; ABOVE wins over BELOW. Both centre
    // the label across the box and keep it 3 pixels clear of it.
    if (kit->place & PLACETEXT_RIGHT) {
        *x = g.LeftEdge + g.Width + kLabelGap;
    } else if (kit->place & (PLACETEXT_ABOVE | PLACETEXT_BELOW)) {
        *x = g.LeftEdge + (g.Width - width) / 2;
        *y = (kit->place & PLACETEXT_ABOVE) ? g.TopEdge - FONT8_SIZE - 3 : g.TopEdge + g.Height + 3;
    }
}

// Draws one kit gadget into the window's bitmap; it is the first entry of kKitClass, and
// GT_SetGadgetAttrs calls it directly. A non-kit gadget or a window without a bitmap draws
// nothing.
void render(Gadget* gadget, Window* window) {
    KitGadget* kit = kit_of(gadget);
    if (!kit || !window || !window->RPort || !window->RPort->BitMap) return;
    BitMap* bitmap = window->RPort->BitMap;
    const bool disabled = (gadget->Flags & GFLG_DISABLED) != 0;
    if (label_outside(kit)) {
        int x = 0, y = 0;
        label_position(kit, &x, &y);
        // Drawn in the same place each time, so a state's colour covers the
        // last one's pixel for pixel.
        draw_gadget_label(bitmap, x, y, kit->label.c_str(), disabled);
    }
    GadgetLook look{gadget->LeftEdge,     gadget->TopEdge, gadget->Width, gadget->Height, kit->kind == CYCLE_KIND,
                    (gadget->Flags & GFLG_SELECTED) != 0, disabled, nullptr};
    // A cycle gadget shows its active choice; a button shows its label inside only when the label
    // is placed inside, and is otherwise an empty box.
    if (kit->kind == CYCLE_KIND)
        look.text = kit->choices[kit->active];
    else if (!kit->label.empty() && (kit->place & PLACETEXT_IN))
        look.text = kit->label.c_str();
    draw_gadget_box(bitmap, look);
}

// The second entry of kKitClass: steps a cycle gadget on release and returns the new choice;
// buttons and non-kit gadgets give 0.
UWORD release(Gadget* gadget, Window*, UWORD qualifier) {
    KitGadget* kit = kit_of(gadget);
    if (!kit || kit->kind != CYCLE_KIND) return 0;
    const bool back = (qualifier & (IEQUALIFIER_LSHIFT | IEQUALIFIER_RSHIFT)) != 0;
    // Stepping back adds count - 1 instead of subtracting 1, so the sum is never negative before
    // the modulo: with 3 choices and active 0, Shift gives (0 + 2) % 3 = 2, and no Shift gives 1.
    kit->active = (kit->active + (back ? kit->count - 1 : 1)) % kit->count;
    return static_cast<UWORD>(kit->active);
}

constexpr GadgetClass kKitClass{render, release};

// Counts entries up to the null one; a null array counts as 0.
LONG count_choices(const char* const* choices) {
    LONG n = 0;
    while (choices && choices[n]) ++n;
    return n;
}

// Used both at creation and by GT_SetGadgetAttrs; a tag missing from the list leaves its setting
// as it was.
void set_attrs(KitGadget* kit, std::initializer_list<TagItem> tags) {
    Gadget& g = kit->gadget;
    if (has_tag(GA_Disabled, tags)) {
        if (tag_value(GA_Disabled, 0, tags))
            g.Flags |= GFLG_DISABLED;
        else
            g.Flags &= static_cast<UWORD>(~GFLG_DISABLED);
    }
    if (kit->kind != CYCLE_KIND) return;
    // An array with no entries is ignored and the old one stays. A shorter array sends an
    // out-of-range choice back to 0, and since labels are applied first, a GTCY_Active in the same
    // list is clamped against the new count.
    if (has_tag(GTCY_Labels, tags)) {
        auto* choices = reinterpret_cast<const char* const*>(tag_value(GTCY_Labels, 0, tags));
        if (count_choices(choices) > 0) {
            kit->choices = choices;
            kit->count = count_choices(choices);
            if (kit->active >= kit->count) kit->active = 0;
        }
    }
    if (has_tag(GTCY_Active, tags)) {
        const auto active = static_cast<LONG>(tag_value(GTCY_Active, 0, tags));
        // Out-of-range values are clamped, not refused: with 4 choices, -2 becomes 0 and 9 becomes
        // 3.
        kit->active = active < 0 ? 0 : active >= kit->count ? kit->count - 1 : active;
    }
}

}  // namespace

// The tags are not read; the answer is null for a null screen or while the test switch is on.
APTR GetVisualInfo(Screen* screen, std::initializer_list<TagItem>) {
    if (!screen || g_fail_visual_info) return nullptr;
    auto* info = new (std::nothrow) VisualInfoRecord{screen};
    if (info) ++g_live_visual_infos;
    return info;
}

void FreeVisualInfo(APTR visual_info) {
    if (!visual_info) return;
    delete static_cast<VisualInfoRecord*>(visual_info);
    --g_live_visual_infos;
}

// *glist is cleared first, so even a failed call leaves the caller a value FreeGadgets accepts.
// The head is a kit record with GFLG_GADGHNONE and no host_class; it only anchors the chain, and
// it is counted and freed like any other kit gadget.
Gadget* CreateContext(Gadget** glist) {
    if (glist) *glist = nullptr;
    if (!glist || g_fail_context) return nullptr;
    auto* kit = new (std::nothrow) KitGadget;
    if (!kit) return nullptr;
    ++g_live_gadgets;
    kit->gadget.Flags = GFLG_GADGHNONE;
    kit->gadget.GadgetType = GTYP_GADTOOLS;
    kit->gadget.SpecialInfo = kit;
    *glist = &kit->gadget;
    return &kit->gadget;
}

Gadget* CreateGadget(ULONG kind, Gadget* previous, const NewGadget* ng, std::initializer_list<TagItem> tags) {
    if (!previous || !ng || (kind != BUTTON_KIND && kind != CYCLE_KIND)) return nullptr;
    // Test switch: at 0, creation fails until the switch is set to -1 or reset.
    if (g_gadgets_before_failure == 0) return nullptr;
    auto* kit = new (std::nothrow) KitGadget;
    if (!kit) return nullptr;
    kit->kind = kind;
    kit->label = ng->ng_GadgetText ? ng->ng_GadgetText : "";
    // ng_Flags of 0 picks a placement by kind: inside for a button, left for a cycle gadget.
    kit->place = ng->ng_Flags ? ng->ng_Flags : kind == BUTTON_KIND ? PLACETEXT_IN : PLACETEXT_LEFT;
    Gadget& g = kit->gadget;
    g.LeftEdge = ng->ng_LeftEdge;
    g.TopEdge = ng->ng_TopEdge;
    g.Width = ng->ng_Width;
    g.Height = ng->ng_Height;
    g.Flags = GFLG_GADGHCOMP;
    g.Activation = GACT_RELVERIFY;
    g.GadgetType = GTYP_GADTOOLS | GTYP_BOOLGADGET;
    g.GadgetID = ng->ng_GadgetID;
    g.UserData = ng->ng_UserData;
    g.SpecialInfo = kit;
    g.host_class = &kKitClass;
    if (kind == CYCLE_KIND) {
        // The labels are read here, before the gadget is linked or counted, so that an empty or
        // missing array can be refused by deleting the record alone.
        kit->choices = reinterpret_cast<const char* const*>(tag_value(GTCY_Labels, 0, tags));
        kit->count = count_choices(kit->choices);
        if (kit->count == 0) {  // a cycle gadget needs something to cycle through
            delete kit;
            return nullptr;
        }
    }
    // Runs after count is known, so GTCY_Active is clamped against the real number of choices.
    set_attrs(kit, tags);
    ++g_live_gadgets;
    if (g_gadgets_before_failure > 0) --g_gadgets_before_failure;
    // Inserted right after previous and before its old successor, so passing each new gadget as
    // the next previous builds the chain in the order the gadgets were made.
    g.NextGadget = previous->NextGadget;
    previous->NextGadget = &g;
    return &g;
}

void FreeGadgets(Gadget* glist) {
    while (glist) {
        // Read before the delete, because the Gadget lives inside the record being freed; non-kit
        // gadgets are stepped over and left alive.
        Gadget* next = glist->NextGadget;
        if (KitGadget* kit = kit_of(glist)) {
            delete kit;
            --g_live_gadgets;
        }
        glist = next;
    }
}

// Without a window only the state changes; with one, the gadget is redrawn at once and
// RefreshWindowPicture is called so the change shows.
void GT_SetGadgetAttrs(Gadget* gadget, Window* window, APTR, std::initializer_list<TagItem> tags) {
    KitGadget* kit = kit_of(gadget);
    if (!kit) return;
    set_attrs(kit, tags);
    if (window) {
        render(gadget, window);
        RefreshWindowPicture(window);
    }
}

// Each tag's data is an out pointer: null pointers are skipped, GTCY_Active is answered only by
// cycle gadgets, and other tags are passed over, so the count says how many were filled.
LONG GT_GetGadgetAttrs(Gadget* gadget, Window*, APTR, std::initializer_list<TagItem> tags) {
    KitGadget* kit = kit_of(gadget);
    if (!kit) return 0;
    LONG read = 0;
    for (const TagItem& item : tags) {
        if (item.ti_Tag == TAG_DONE) break;
        auto* out = reinterpret_cast<ULONG*>(item.ti_Data);
        if (!out) continue;
        if (item.ti_Tag == GTCY_Active && kit->kind == CYCLE_KIND) {
            *out = static_cast<ULONG>(kit->active);
            ++read;
        } else if (item.ti_Tag == GA_Disabled) {
            *out = (gadget->Flags & GFLG_DISABLED) ? 1 : 0;
            ++read;
        }
    }
    return read;
}

void GT_RefreshWindow(Window* window, APTR requester) {
    if (window) RefreshGList(window->FirstGadget, window, requester, -1);
}

// The port's next exec message is taken as an IntuiMessage; GT_ReplyIMsg hands back its
// ExecMessage and does nothing for null.
IntuiMessage* GT_GetIMsg(MsgPort* port) { return reinterpret_cast<IntuiMessage*>(GetMsg(port)); }
void GT_ReplyIMsg(IntuiMessage* message) {
    if (message) ReplyMsg(&message->ExecMessage);
}

// --- test switches -------------------------------------------------------------

void GadToolsTestReset() {
    g_fail_visual_info = false;
    g_fail_context = false;
    g_gadgets_before_failure = -1;
}
void GadToolsTestFailVisualInfo(bool fail) { g_fail_visual_info = fail; }
void GadToolsTestFailContext(bool fail) { g_fail_context = fail; }
void GadToolsTestFailGadgetAfter(int made_first) { g_gadgets_before_failure = made_first; }
long GadToolsTestLiveGadgets() { return g_live_gadgets; }
long GadToolsTestLiveVisualInfos() { return g_live_visual_infos; }
