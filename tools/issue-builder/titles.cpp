/*
 * Copies the constant title tables once, on the first call, into a static Titles that every later
 * call shares; the track moods are not copied.
 */
#include "titles.h"

namespace issue {

const Titles& repository_titles() {
    static const Titles titles = [] {
        Titles t;
        auto copy = [](const ArticleTitle& from) { return Titles::Article{from.file, from.caption, from.name}; };
        t.intro = copy(kIntro);
        for (std::size_t k = 0; k < t.scene.size(); ++k) t.scene[k] = copy(kScene[k]);
        for (std::size_t k = 0; k < t.coding.size(); ++k) t.coding[k] = copy(kCoding[k]);
        for (std::size_t k = 0; k < t.tracks.size(); ++k) t.tracks[k] = {kTracks[k].file, kTracks[k].title};
        return t;
    }();
    return titles;
}

}  // namespace issue
