// Warp3D: the rasteriser the reader draws every picture with.
//
// Our own software implementation. A context draws textured quads (two
// triangles of a strip) into a 32-bit bitmap (graphics.h). Textures keep
// using the program's 16-bit big-endian image buffers: a texel is one word,
// most significant byte first, in W3D_R5G6B5 or W3D_A1R5G5B5. The image is
// read when drawing first needs it, so the buffer must stay allocated and
// unchanged until the texture is freed.
//
// Drawing rules:
// - A quad with corners x0,y0 .. x1,y1 covers columns x0..x1-1 and rows
//   y0..y1-1: a pixel is covered when its centre lies inside.
// - Texels are sampled nearest, at the pixel centre, with repeat wrapping.
// - Fragment colour = texel colour x vertex colour (Gouraud-interpolated);
//   fragment alpha = texel alpha x vertex alpha. A1R5G5B5 texels with the
//   alpha bit 0 leave the target unchanged.
// - With blending on: target = src * a + target * (1 - a).
// - Drawing is clipped to the target, and to the scissor when the scissor
//   test is on.
#pragma once

#include <initializer_list>

#include "platform/exec/types.h"
#include "platform/graphics/graphics.h"

struct W3D_Texture;
struct W3D_Context;

struct W3D_Color {
    float r, g, b, a;
};

struct W3D_Vertex {
    float x, y;
    double z;
    float w;
    float u, v, tex3d;
    W3D_Color color;
    W3D_Color specular;
    UWORD l;
};

struct W3D_Triangles {
    int vertexcount;
    W3D_Vertex* v;
    W3D_Texture* tex;
    UBYTE* st_pattern;
};

struct W3D_Scissor {
    LONG left, top, width, height;
};

struct W3D_Driver {
    const char* name;
    ULONG ChipID;
    ULONG formats;
    BOOL swdriver;
};

// Results and error codes.
constexpr ULONG W3D_SUCCESS = 0;
constexpr ULONG W3D_ILLEGALINPUT = static_cast<ULONG>(-2);
constexpr ULONG W3D_NOMEMORY = static_cast<ULONG>(-3);
constexpr ULONG W3D_NODRIVER = static_cast<ULONG>(-4);
constexpr ULONG W3D_UNSUPPORTEDFMT = static_cast<ULONG>(-18);
constexpr ULONG W3D_UNSUPPORTEDTEXSIZE = static_cast<ULONG>(-19);
constexpr ULONG W3D_ILLEGALBITMAP = static_cast<ULONG>(-22);
constexpr ULONG W3D_NOPALETTE = static_cast<ULONG>(-24);
constexpr ULONG W3D_UNSUPPORTEDTEXFMT = static_cast<ULONG>(-28);
constexpr ULONG W3D_NOTVISIBLE = static_cast<ULONG>(-34);

// Context tags.
constexpr Tag W3D_CC_BITMAP = TAG_USER + 0x100 + 1;
constexpr Tag W3D_CC_YOFFSET = TAG_USER + 0x100 + 2;
constexpr Tag W3D_CC_DRIVERTYPE = TAG_USER + 0x100 + 3;
constexpr Tag W3D_CC_W3DBM = TAG_USER + 0x100 + 4;
constexpr Tag W3D_CC_INDIRECT = TAG_USER + 0x100 + 5;
constexpr Tag W3D_CC_GLOBALTEXENV = TAG_USER + 0x100 + 6;
constexpr Tag W3D_CC_DOUBLEHEIGHT = TAG_USER + 0x100 + 7;
constexpr Tag W3D_CC_FAST = TAG_USER + 0x100 + 8;
constexpr Tag W3D_CC_MODEID = TAG_USER + 0x100 + 9;

constexpr ULONG W3D_DRIVER_UNAVAILABLE = 0;
constexpr ULONG W3D_DRIVER_BEST = 1;
constexpr ULONG W3D_DRIVER_3DHW = 2;
constexpr ULONG W3D_DRIVER_CPU = 3;

// Texture tags and formats.
constexpr Tag W3D_ATO_IMAGE = TAG_USER + 0x200 + 1;
constexpr Tag W3D_ATO_FORMAT = TAG_USER + 0x200 + 2;
constexpr Tag W3D_ATO_WIDTH = TAG_USER + 0x200 + 3;
constexpr Tag W3D_ATO_HEIGHT = TAG_USER + 0x200 + 4;
constexpr Tag W3D_ATO_MIPMAP = TAG_USER + 0x200 + 5;
constexpr Tag W3D_ATO_PALETTE = TAG_USER + 0x200 + 6;

constexpr ULONG W3D_CHUNKY = 1;
constexpr ULONG W3D_A1R5G5B5 = 2;
constexpr ULONG W3D_R5G6B5 = 3;
constexpr ULONG W3D_R8G8B8 = 4;
constexpr ULONG W3D_A4R4G4B4 = 5;

// Request-mode tags.
constexpr Tag W3D_SMR_SIZEFILTER = TAG_USER + 0x300 + 1;
constexpr Tag W3D_SMR_TYPE = TAG_USER + 0x300 + 2;
constexpr Tag W3D_SMR_DESTFMT = TAG_USER + 0x300 + 3;
constexpr Tag W3D_SMR_MINWIDTH = TAG_USER + 0x300 + 4;
constexpr Tag W3D_SMR_MAXWIDTH = TAG_USER + 0x300 + 5;
constexpr Tag W3D_SMR_MINHEIGHT = TAG_USER + 0x300 + 6;
constexpr Tag W3D_SMR_MAXHEIGHT = TAG_USER + 0x300 + 7;
constexpr Tag W3D_SMR_MINDEPTH = TAG_USER + 0x300 + 8;
constexpr Tag W3D_SMR_MAXDEPTH = TAG_USER + 0x300 + 9;

// States for W3D_SetState.
constexpr ULONG W3D_AUTOTEXMANAGEMENT = 1u << 0;
constexpr ULONG W3D_SYNCHRON = 1u << 1;
constexpr ULONG W3D_INDIRECT = 1u << 2;
constexpr ULONG W3D_GLOBALTEXENV = 1u << 3;
constexpr ULONG W3D_DOUBLEHEIGHT = 1u << 4;
constexpr ULONG W3D_FAST = 1u << 5;
constexpr ULONG W3D_AUTOCLIP = 1u << 6;
constexpr ULONG W3D_TEXMAPPING = 1u << 7;
constexpr ULONG W3D_PERSPECTIVE = 1u << 8;
constexpr ULONG W3D_GOURAUD = 1u << 9;
constexpr ULONG W3D_ZBUFFER = 1u << 10;
constexpr ULONG W3D_ZBUFFERUPDATE = 1u << 11;
constexpr ULONG W3D_BLENDING = 1u << 12;
constexpr ULONG W3D_FOGGING = 1u << 13;
constexpr ULONG W3D_ANTI_POINT = 1u << 14;
constexpr ULONG W3D_ANTI_LINE = 1u << 15;
constexpr ULONG W3D_ANTI_POLYGON = 1u << 16;
constexpr ULONG W3D_ANTI_FULLSCREEN = 1u << 17;
constexpr ULONG W3D_DITHERING = 1u << 18;
constexpr ULONG W3D_LOGICOP = 1u << 19;
constexpr ULONG W3D_STENCILBUFFER = 1u << 20;
constexpr ULONG W3D_ALPHATEST = 1u << 21;
constexpr ULONG W3D_SPECULAR = 1u << 22;
constexpr ULONG W3D_TEXMAPPING3D = 1u << 23;
constexpr ULONG W3D_SCISSOR = 1u << 24;
constexpr ULONG W3D_CHROMATEST = 1u << 25;
constexpr ULONG W3D_CULLFACE = 1u << 26;

constexpr ULONG W3D_ENABLE = 1;
constexpr ULONG W3D_DISABLE = 2;

// Blend factors.
constexpr ULONG W3D_ZERO = 1;
constexpr ULONG W3D_ONE = 2;
constexpr ULONG W3D_SRC_COLOR = 3;
constexpr ULONG W3D_DST_COLOR = 4;
constexpr ULONG W3D_ONE_MINUS_SRC_COLOR = 5;
constexpr ULONG W3D_ONE_MINUS_DST_COLOR = 6;
constexpr ULONG W3D_SRC_ALPHA = 7;
constexpr ULONG W3D_ONE_MINUS_SRC_ALPHA = 8;
constexpr ULONG W3D_DST_ALPHA = 9;
constexpr ULONG W3D_ONE_MINUS_DST_ALPHA = 10;

// --- library -----------------------------------------------------------------

// The null-ended list of drivers. Ours has one software driver whose name is
// W3D_HOST_DRIVER_NAME.
W3D_Driver** W3D_GetDrivers();
extern const char* const W3D_HOST_DRIVER_NAME;

// Offers a display mode within the limits (W3D_SMR_MIN/MAXWIDTH, HEIGHT,
// DEPTH; an absent limit does not restrict); INVALID_ID (all bits set) when
// none fits. The host offers one 640x480 mode of depth 32, W3D_HOST_MODE_ID.
// Other tags are ignored.
ULONG W3D_RequestModeTags(std::initializer_list<TagItem> tags);
constexpr ULONG W3D_HOST_MODE_ID = 0x50021000u;

// --- contexts ----------------------------------------------------------------

// A context drawing into W3D_CC_BITMAP; *error (error may be null) gets
// W3D_SUCCESS or a code: W3D_ILLEGALBITMAP for a missing or empty bitmap,
// W3D_ILLEGALINPUT for a bad tag value (W3D_CC_DRIVERTYPE outside 1..3,
// W3D_CC_MODEID other than W3D_HOST_MODE_ID), W3D_NODRIVER when there is no
// driver, W3D_NOMEMORY. Starts with every state off except
// W3D_AUTOTEXMANAGEMENT, blend mode W3D_ONE / W3D_ZERO, and the scissor and
// draw region covering the whole bitmap. W3D_CC_YOFFSET moves the draw region
// down the bitmap by that many rows.
W3D_Context* W3D_CreateContextTags(ULONG* error, std::initializer_list<TagItem> tags);
void W3D_DestroyContext(W3D_Context* context);

// action W3D_ENABLE or W3D_DISABLE (else W3D_ILLEGALINPUT). Every state is
// kept; drawing obeys W3D_TEXMAPPING, W3D_GOURAUD (off: each triangle takes
// the colour of its last vertex), W3D_BLENDING and W3D_SCISSOR.
ULONG W3D_SetState(W3D_Context* context, ULONG state, ULONG action);
// W3D_ENABLE when every bit of state is on, else W3D_DISABLE.
ULONG W3D_GetState(W3D_Context* context, ULONG state);
// Factors W3D_ZERO .. W3D_ONE_MINUS_DST_ALPHA (else W3D_ILLEGALINPUT, mode
// unchanged). The target has no alpha channel: its alpha counts as 1.
ULONG W3D_SetBlendMode(W3D_Context* context, ULONG src, ULONG dst);
// Fills the whole draw region with colour color (0x00RRGGBB), ignoring the
// scissor.
ULONG W3D_ClearDrawRegion(W3D_Context* context, ULONG color);
ULONG W3D_SetScissor(W3D_Context* context, const W3D_Scissor* scissor);
// Makes bitmap the target (W3D_ILLEGALBITMAP, nothing changed, for a null or
// empty bitmap); the scissor becomes *scissor (the whole bitmap when null).
ULONG W3D_SetDrawRegion(W3D_Context* context, BitMap* bitmap, int yoffset,
                        const W3D_Scissor* scissor);
ULONG W3D_LockHardware(W3D_Context* context);
void W3D_UnLockHardware(W3D_Context* context);
ULONG W3D_FlushFrame(W3D_Context* context);
ULONG W3D_WaitIdle(W3D_Context* context);

// Draws a strip of vertexcount vertices (4 = one quad) textured with tex when
// texture mapping is on. W3D_SUCCESS, or W3D_ILLEGALINPUT for a null texture
// (texture mapping on), null vertices or fewer than 3 of them, or
// W3D_NOMEMORY, nothing drawn, when the texture's first draw finds no memory
// for its converted texels.
//
// Precision: vertex positions are snapped to 1/256 pixel and texel
// coordinates to 1/65536 texel; from there coverage and sampling are exact.
// Colours and alphas are clamped to 0..1 and taken in 1/256 steps
// (q = round(c * 256)). Per channel, with texel t and target d in 0..255:
//   s = (t * q + 128) >> 8        (so q = 256, colour 1.0, keeps t)
//   a = (texel alpha * q_alpha + 128) >> 8
//   blended = round((s * a + d * (255 - a)) / 255), halves rounded up.
// Texture mapping off draws the vertex colour as if over a white texel.
ULONG W3D_DrawTriStrip(W3D_Context* context, W3D_Triangles* triangles);

// --- textures ----------------------------------------------------------------

// A texture over the image: W3D_ATO_IMAGE, W3D_ATO_FORMAT (W3D_A1R5G5B5 or
// W3D_R5G6B5), W3D_ATO_WIDTH and W3D_ATO_HEIGHT (16..256, powers of two).
// Making a texture checks the request and reads none of the image: each texel
// row is converted (5 and 6-bit channels widened by repeating their top bits:
// 31 -> 255, 16 -> 132) the first time a W3D_DrawTriStrip samples it, and
// kept; rows never shown are never read, and the memory for converted texels
// is taken by the first draw. So the image must stay allocated and unchanged
// from here until W3D_FreeTexObj. A null context is W3D_ILLEGALINPUT.
// Null on failure with *error = W3D_ILLEGALINPUT (no image), W3D_UNSUPPORTEDTEXSIZE,
// W3D_UNSUPPORTEDTEXFMT (W3D_CHUNKY: W3D_NOPALETTE without a palette), or
// W3D_NOMEMORY. error may be null.
W3D_Texture* W3D_AllocTexObj(W3D_Context* context, ULONG* error, std::initializer_list<TagItem> tags);
void W3D_FreeTexObj(W3D_Context* context, W3D_Texture* texture);
