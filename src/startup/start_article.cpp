// Opening an article named on the command line, as the lists would open it.
#include "startup/start_article.h"

#include <cstdio>
#include <cstring>

#include "input/actions.h"
#include "sections/list_rows.h"
#include "startup/command_line.h"

namespace mag {

// A null name fails before found is touched. Any name other than "intro" must be a list prefix
// followed by the row number exactly as %d prints it, from 1 to the list's count: "coding3" gives
// CODING, row 2, while "scene01" or a bare "scene" fails.
bool find_start_article(const char* name, StartArticle* found) {
    StartArticle article{StartArticle::INTRO, 0};
    if (!name) return false;
    if (std::strcmp(name, "intro") != 0) {
        const struct {
            const char* prefix;
            StartArticle::Section section;
            int count;
        } lists[] = {{"scene", StartArticle::SCENE, SCENE_ROWS}, {"coding", StartArticle::CODING, CODING_ROWS}};
        bool matched = false;
        for (const auto& list : lists) {
            const std::size_t length = std::strlen(list.prefix);
            if (std::strncmp(name, list.prefix, length) != 0) continue;
            for (int n = 1; n <= list.count; ++n) {
                char number[12];
                std::snprintf(number, sizeof number, "%d", n);
                if (std::strcmp(name + length, number) != 0) continue;
                article = {list.section, n - 1};
                matched = true;
            }
        }
        if (!matched) return false;
    }
    if (found) *found = article;
    return true;
}

int open_start_article() {
    StartArticle article;
    // An empty or unknown name leaves the introduction on screen and returns 1, the same value as
    // success.
    if (command_line.article.empty() || !find_start_article(command_line.article.c_str(), &article)) return 1;
    switch (article.section) {
        case StartArticle::INTRO: return 1;  // on screen already
        case StartArticle::SCENE:
            // The list is entered before its article opens; if entering it fails, 0 is returned
            // and no article is opened.
            if (!menu_scene()) return 0;
            return open_scene_article(article.row);
        case StartArticle::CODING:
            if (!menu_coding()) return 0;
            return open_coding_article(article.row);
    }
    return 1;
}

}  // namespace mag
