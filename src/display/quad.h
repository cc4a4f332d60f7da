// The textured quad every picture of the reader is drawn with: a strip of
// four corners (top-left, top-right, bottom-left, bottom-right). Corners
// x0,y0 .. x1,y1 cover columns x0..x1-1 and rows y0..y1-1; texels u0,v0 ..
// u1,v1 are spread over them.
#pragma once

#include "platform/w3d/w3d.h"

namespace mag {

// The full value of a colour field that a drawing level leaves alone.
constexpr float FULL_LEVEL = 0.99f;

// Vertex colours: tint puts the level into red, green and blue; fade into
// alpha.
inline W3D_Color tint(float level) { return {level, level, level, FULL_LEVEL}; }
inline W3D_Color fade(float level) { return {FULL_LEVEL, FULL_LEVEL, FULL_LEVEL, level}; }

// A quad's storage: its corners and its strip descriptor. Operations keep
// theirs for the whole run, so drawing allocates nothing.
struct Quad {
    W3D_Vertex v[4];
    W3D_Triangles strip;
};

// Fills the quad's corners and descriptor.
void set_quad(Quad& quad, W3D_Texture* texture, float x0, float y0, float x1, float y1, float u0, float v0,
              float u1, float v1, W3D_Color colour);

// Draws one quad; the caller holds the hardware lock.
inline void draw_quad(W3D_Context* context, Quad& quad) { W3D_DrawTriStrip(context, &quad.strip); }

}  // namespace mag
