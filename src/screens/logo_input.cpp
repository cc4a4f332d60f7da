// The logo screen's key check.
#include "screens/logo_input.h"

#include "display/present.h"
#include "state/logo.h"

namespace mag {

namespace {

constexpr UWORD RAW_SPACE = 0x40;
constexpr UWORD RAW_RETURN = 0x44;
constexpr UWORD RAW_ESC = 0x45;

bool skips_logo(ULONG message_class, UWORD code) {
    // A close request from the desktop cuts the logo short too; the start-up
    // then goes to the shutdown.
    if (message_class == IDCMP_CLOSEWINDOW) return true;
    if (message_class == IDCMP_RAWKEY && (code == RAW_SPACE || code == RAW_RETURN || code == RAW_ESC)) return true;
    // Button codes count in either class: some hosts report them as raw keys.
    return (message_class == IDCMP_RAWKEY || message_class == IDCMP_MOUSEBUTTONS) &&
           (code == SELECTDOWN || code == MENUDOWN);
}

}  // namespace

void GetInputLogo(Window* window) {
    while (auto* message = reinterpret_cast<IntuiMessage*>(GetMsg(window->UserPort))) {
        const ULONG message_class = message->Class;
        const UWORD code = message->Code;
        ReplyMsg(&message->ExecMessage);
        if (skips_logo(message_class, code)) {
            logo.esc_logo = 1;
            disable_idcmp_cashing();
        }
    }
}

}  // namespace mag
