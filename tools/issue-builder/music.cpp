// The music and sound effects of the data folder, made by the composer
// library from its own composition rules (nothing is read from the
// repository, so the producer needs no sources).
#include <stdexcept>

#include "builder.h"
#include "composer/files.h"
#include "producers.h"

namespace issue {

void produce_music(const BuildContext& context) {
    try {
        for (const composer::DataFile& file : composer::music_files()) context.write_file(file.path, file.bytes);
    } catch (const std::logic_error& error) {
        // A composition that breaks the module format is a build failure.
        throw BuildError{std::string("music: ") + error.what()};
    }
}

}  // namespace issue
