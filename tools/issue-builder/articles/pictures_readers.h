// The pictures of the scene articles for readers of the scene (watching
// demos, compos and voting, sound chips, file formats, cracktros) and the
// party weekend of the parties article; the "article-pictures-readers"
// producer writes them as data/articles/pictures/NAME.raw. Heights are in
// lines of 16 rows and must match the tags in content/articles/.
#pragma once

#include "image.h"

namespace issue::articles {

// Watching, voting, parties and cracktros (pictures_viewing.cpp).
Image picture_frame_steps();       // full, 10 lines
Image picture_vote_tally();        // full, 12 lines
Image picture_party_weekend();     // full, 9 lines
Image picture_cracktro_anatomy();  // full, 14 lines
Image picture_trainer_menu();      // full, 6 lines

// Sound chips and file formats (pictures_chips.cpp).
Image picture_sid_voice();         // full, 12 lines
Image picture_paula_channels();    // full, 9 lines
Image picture_ay_envelope();       // full, 7 lines
Image picture_iff_chunks();        // full, 11 lines
Image picture_disk_geometry();     // full, 10 lines

}  // namespace issue::articles
