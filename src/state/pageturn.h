// The fade in progress of a page turn.
#pragma once

namespace mag {

struct PageTurn {
    float alpha = 0.0f;  // the level of the fade frame being drawn
    float step = 0.0f;   // the fade increment, 0.05 from the start of every fade
};
extern PageTurn pageturn;  // the page turn's running fade

}  // namespace mag
