// The fixed pictures of the issue: raw picture files cut into tiles and
// uploaded as textures.
//
// Cutting runs before the display opens (no rasteriser needed); uploading runs
// once the context exists. Each texture uses its tile buffer as its image, so a
// buffer is freed only after its texture. Tile buffers hold big-endian 16-bit
// pixels exactly as read from the files.
#pragma once

#include "platform/w3d/w3d.h"

namespace mag {

// Cutting functions, called by start-up in this order; each returns 1, or 0
// after printing why.
int DecompresLogo();
int DecompresNavigation();
int Decompres_Clips();
int Decompres_Menu();
int DecompresOptions();
int DecompressOptionsSprites();
int DecompresArticleNames();
int DecompresPictScene();
int DecompresPictCoding();
int DecompresMouseCursor();
int DecompresPressedButtons();

// Upload functions, called by start-up in this order once the context exists.
int Load_Logo(W3D_Context* context);
int Load_Navigation(W3D_Context* context);
int MyLoad_Clips(W3D_Context* context);
int MyLoad_Menu(W3D_Context* context);
int LoadOptions(W3D_Context* context);
int LoadOptionsText();
int LoadOptionsSprites(W3D_Context* context);
int LoadArticleNames(W3D_Context* context);
int LoadPictScene(W3D_Context* context);
int LoadSceneText();
int LoadPictCoding(W3D_Context* context);
int LoadCodingText();
int LoadMouseCursor(W3D_Context* context);
int LoadPressedButtons(W3D_Context* context);

// Frees the logo's six textures and tile buffers (end of the logo sequence).
void free_logo_pictures();
// Shutdown: frees the textures and tile buffers that exist, each texture
// before its buffer, in the shutdown order: the logo (if still there) through
// the mouse cursor, then (after the scroll bar, which the reading view owns)
// the pressed buttons. Safe with anything missing.
void free_pictures_up_to_cursor();
void free_pressed_buttons();

}  // namespace mag
