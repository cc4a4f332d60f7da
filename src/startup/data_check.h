// The data folder looked over before the reader starts.
#pragma once

namespace mag {

// Whether every file that any start-up reads is there and can be opened for
// reading: the options window's background, every picture, the font, the
// scroll bar and the introduction (sounds and music depend on the choices
// and report themselves). The first that cannot be is reported once, on the
// error output, naming the data folder, the file and the system's reason.
// Called by the program's entry before the options window; the start-up
// stages keep their own reports for files damaged in other ways.
bool data_folder_complete();

}  // namespace mag
