// A screenshot's name: apart from the PNG writer, so that the browser's page,
// which saves its canvas itself, names its downloads as the desktop does.
#include <ctime>

#include "platform/graphics/screenshot.h"

std::string ScreenshotName() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return std::string("talmora2-") + stamp;
}
