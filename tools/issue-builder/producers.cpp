// The one table of producers, in the order they run: everything the checks
// read comes before them, and the article pictures before the articles that
// name them.
#include "producers.h"

namespace issue {

const std::vector<ProducerEntry>& producers() {
    using S = Source;
    static const std::vector<ProducerEntry> table = {
        {"font", S::Both, produce_font},
        {"pictures", S::Both, produce_pictures},
        {"music", S::Repository, produce_music},
        {"music-files", S::Kit, kit::produce_music_files},
        {"article-pictures-scene", S::Repository, articles::produce_scene_pictures},
        {"article-pictures-readers", S::Repository, articles::produce_reader_pictures},
        {"article-pictures-coding", S::Repository, articles::produce_coding_pictures},
        {"article-picture-files", S::Kit, kit::produce_article_picture_files},
        {"articles", S::Both, articles::produce_articles},
        {"articles-check", S::Both, articles::check_articles},
    };
    return table;
}

}  // namespace issue
