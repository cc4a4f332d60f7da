// The staggered horizontal wipes of the article lists: caption rows slide in
// from the right edge one after another when a list comes on screen, and out
// to the right, top row first, when it is left. Every frame is presented
// with SwitchDisplay; nothing else happens meanwhile.
#pragma once

namespace mag {

void horisont_scene_effect_up();     // 88 frames, ends with the list at rest
void horisont_coding_effect_up();    // 83 frames
void horisont_scene_effect_down();   // 87 frames, ends with the bare picture
void horisont_coding_effect_down();  // 82 frames

}  // namespace mag
