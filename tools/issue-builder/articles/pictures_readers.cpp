// Writes the pictures of the scene articles for readers into
// data/articles/pictures/, before the articles are converted and checked.
#include "articles/convert.h"
#include "producers.h"
#include "articles/diagram.h"
#include "articles/pictures_readers.h"

namespace issue::articles {

namespace {

struct ReaderPicture {
    const char* name;
    Image (*make)();
};

constexpr ReaderPicture kPictures[] = {
    {"frame_steps", picture_frame_steps},         {"vote_tally", picture_vote_tally},
    {"party_weekend", picture_party_weekend},     {"cracktro_anatomy", picture_cracktro_anatomy},
    {"trainer_menu", picture_trainer_menu},       {"sid_voice", picture_sid_voice},
    {"paula_channels", picture_paula_channels},   {"ay_envelope", picture_ay_envelope},
    {"iff_chunks", picture_iff_chunks},           {"disk_geometry", picture_disk_geometry},
};

}  // namespace

void produce_reader_pictures(const BuildContext& context) {
    for (const ReaderPicture& picture : kPictures) write_article_picture(context, picture.name, picture.make());
}

}  // namespace issue::articles
