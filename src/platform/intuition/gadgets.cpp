// Gadget lists and what the mouse does to them: selecting, releasing and
// dragging the window. The windowing service hands it each button press,
// release and move before the window's port sees it (gadget_input).
#include "platform/intuition/gadget.h"

#include "platform/intuition/intuition_host.h"

namespace {

// The gadget under a held button. Only one pointer exists, so one record.
struct Held {
    Window* window = nullptr;
    Gadget* gadget = nullptr;
    bool dragging = false;
    bool dragged_by_host = false;  // the host followed the pointer itself
    WORD grab_x = 0, grab_y = 0;   // where in the window the drag began
};
Held g_held;

bool window_is_open(const Window* window) {
    for (int i = 0; i < open_window_count(); ++i)
        if (open_window_at(i) == window) return true;
    return false;
}

bool contains(const Gadget* gadget, WORD x, WORD y) {
    return x >= gadget->LeftEdge && y >= gadget->TopEdge && x < gadget->LeftEdge + gadget->Width &&
           y < gadget->TopEdge + gadget->Height;
}

bool is_drag_gadget(const Gadget* gadget) { return (gadget->GadgetType & 0x00F0) == GTYP_WDRAGGING; }

Gadget* gadget_at(Window* window, WORD x, WORD y) {
    for (Gadget* gadget = window->FirstGadget; gadget; gadget = gadget->NextGadget) {
        if (gadget->Width <= 0 || gadget->Height <= 0) continue;  // a list head, for example
        if (gadget->Flags & GFLG_DISABLED) continue;
        if (contains(gadget, x, y)) return gadget;
    }
    return nullptr;
}

void redraw(Gadget* gadget, Window* window) {
    if (gadget->host_class && gadget->host_class->render) {
        gadget->host_class->render(gadget, window);
        RefreshWindowPicture(window);
    }
}

bool press(Window* window, UWORD qualifier, WORD x, WORD y) {
    g_held = Held{};
    Gadget* gadget = gadget_at(window, x, y);
    if (!gadget) return false;
    g_held.window = window;
    g_held.gadget = gadget;
    if (is_drag_gadget(gadget)) {
        g_held.dragging = true;
        g_held.grab_x = x;
        g_held.grab_y = y;
        // Moves read by the host while it follows the pointer are not steps
        // of their own. The drag may be over when this returns; its release
        // still comes.
        g_held.dragged_by_host = true;
        const bool by_host = host_drag_window(window, x, y);
        if (g_held.window == window) g_held.dragged_by_host = by_host;
        return true;
    }
    gadget->Flags |= GFLG_SELECTED;
    redraw(gadget, window);
    if (gadget->Activation & GACT_IMMEDIATE)
        post_intui_message(window, IDCMP_GADGETDOWN, 0, qualifier, x, y, nullptr, gadget);
    return true;
}

bool release(Window* window, UWORD qualifier, WORD x, WORD y) {
    Held held = g_held;
    g_held = Held{};
    if (held.dragging) return true;
    Gadget* gadget = held.gadget;
    gadget->Flags &= static_cast<UWORD>(~GFLG_SELECTED);
    if (!contains(gadget, x, y)) {  // let go elsewhere: nothing happens
        redraw(gadget, window);
        return true;
    }
    UWORD code = 0;
    if (gadget->host_class && gadget->host_class->release)
        code = gadget->host_class->release(gadget, window, qualifier);
    redraw(gadget, window);
    if (gadget->Activation & GACT_RELVERIFY)
        post_intui_message(window, IDCMP_GADGETUP, code, qualifier, x, y, nullptr, gadget);
    return true;
}

bool move(Window* window, WORD x, WORD y) {
    if (g_held.dragging) {
        // The pointer is where the window was plus the reported position;
        // the window goes where keeps it at the point grabbed.
        const int dx = x - g_held.grab_x, dy = y - g_held.grab_y;
        if (!g_held.dragged_by_host && (dx || dy)) MoveWindow(window, static_cast<WORD>(dx), static_cast<WORD>(dy));
        return true;
    }
    // A held gadget shows whether letting go now would act.
    Gadget* gadget = g_held.gadget;
    bool inside = contains(gadget, x, y);
    if (inside != ((gadget->Flags & GFLG_SELECTED) != 0)) {
        gadget->Flags ^= GFLG_SELECTED;
        redraw(gadget, window);
    }
    return false;
}

}  // namespace

bool gadget_input(Window* window, ULONG cls, UWORD code, UWORD qualifier, WORD x, WORD y) {
    if (g_held.window && !window_is_open(g_held.window)) g_held = Held{};
    if (cls == IDCMP_MOUSEBUTTONS) {
        if (code == SELECTDOWN) return press(window, qualifier, x, y);
        if (code == SELECTUP && g_held.window == window) return release(window, qualifier, x, y);
        return false;
    }
    if (cls == IDCMP_MOUSEMOVE && g_held.window == window) return move(window, x, y);
    return false;
}

UWORD AddGadget(Window* window, Gadget* gadget, UWORD position) {
    if (!window || !gadget) return 0;
    Gadget** link = &window->FirstGadget;
    UWORD at = 0;
    while (*link && at < position) {
        link = &(*link)->NextGadget;
        ++at;
    }
    gadget->NextGadget = *link;
    *link = gadget;
    return at;
}

void RefreshGList(Gadget* gadget, Window* window, APTR, LONG count) {
    if (!window) return;
    for (; gadget && count != 0; gadget = gadget->NextGadget, --count)
        if (gadget->host_class && gadget->host_class->render) gadget->host_class->render(gadget, window);
    RefreshWindowPicture(window);
}
