// Where a picture goes in a host window or screen of another size: enlarged
// by whole pixels where that fills most of the room (every picture pixel
// becomes a square of equal pixels: sharp), else scaled smoothly to fit with
// its aspect kept. Centred either way.
#pragma once

struct PictureFit {
    int x, y, width, height;  // the picture's rectangle in the output
    bool whole;               // enlarged by a whole factor
    int factor;               // that factor (when whole)
};

// A whole factor k is taken when k >= 1 and the picture at k is at least
// three quarters as wide as the largest picture that fits (1920x1080 gives
// 2x, 1280x1024 2x, 1366x768 a smooth 1.6x, a 700x500 window 1x).
PictureFit FitPicture(int out_width, int out_height, int picture_width, int picture_height);
