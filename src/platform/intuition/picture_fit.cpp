// The scaling arithmetic of the real backend, kept apart so it can be tested.
#include "platform/intuition/picture_fit.h"

#include <algorithm>
#include <cmath>

PictureFit FitPicture(int out_width, int out_height, int picture_width, int picture_height) {
    // The default is the whole output unscaled at 0,0, and it is returned as-is when any size is
    // zero or negative.
    PictureFit fit{0, 0, out_width, out_height, false, 0};
    if (out_width <= 0 || out_height <= 0 || picture_width <= 0 || picture_height <= 0) return fit;
    const int factor = std::min(out_width / picture_width, out_height / picture_height);
    const double fits = std::min(static_cast<double>(out_width) / picture_width,
                                 static_cast<double>(out_height) / picture_height);
    // Example: a 640x480 picture in 1366x768 gives factor min(2,1)=1 and fits 1.6; 1 < 0.75*1.6 =
    // 1.2, so it is scaled smoothly instead.
    if (factor >= 1 && factor >= 0.75 * fits) {
        fit.whole = true;
        fit.factor = factor;
        fit.width = picture_width * factor;
        fit.height = picture_height * factor;
    } else if (static_cast<double>(out_width) / out_height > static_cast<double>(picture_width) / picture_height) {
        // Wider than the picture: the height decides.
        fit.height = out_height;
        // Continuing: height 768, width floor(640*1.6) = 1024; floor keeps the width inside the
        // output.
        fit.width = static_cast<int>(std::floor(picture_width * fits));
    } else {
        fit.width = out_width;
        fit.height = static_cast<int>(std::floor(picture_height * fits));
    }
    // Integer halving centres it, e.g. x = (1366-1024)/2 = 171; an odd leftover pixel falls to the
    // right or bottom.
    fit.x = (out_width - fit.width) / 2;
    fit.y = (out_height - fit.height) / 2;
    return fit;
}
