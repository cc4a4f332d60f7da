// The clip rectangles the presenters leave in force.
#pragma once

#include "platform/w3d/w3d.h"

namespace mag {

struct Clips {
    W3D_Scissor SwiDisp = {0, 0, 640, 480};            // the whole target
    W3D_Scissor s = {0, 36, 640, 380};                 // the text area, rows 36-415
    W3D_Scissor menuclip_s = {16, 36, 152, 300};       // the menu clip, columns 16-167, rows 36-335
    W3D_Scissor options_s = {0, 51, 639, 146};         // the options picture band, rows 51-196
    W3D_Scissor DownPanel = {0, 432, 639, 480};        // the lower button panel, rows 432-479
    W3D_Scissor for_exit_button = {0, 340, 180, 430};  // the exit item of the main menu
};
extern Clips clips;  // the clip rectangles the presenters leave in force

}  // namespace mag
