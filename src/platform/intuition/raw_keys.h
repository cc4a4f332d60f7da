// The one table from host keys to the Amiga raw key codes the reader speaks.
#pragma once

#include <SDL_scancode.h>

// The raw key code of a host key (0x00..0x7F), or -1 for keys the reader's
// keyboard does not have.
int AmigaRawKeyOf(SDL_Scancode scancode);
