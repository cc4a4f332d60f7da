// The article a maker asked to see at start (mag --article NAME).
#pragma once

namespace mag {

// Where an article is found: its section's list and its row there.
struct StartArticle {
    enum Section { INTRO, SCENE, CODING } section;
    int row;  // 0-based row of the list (0 for the introduction)
};

// Looks up "intro", "scene1" ... "scene11", "coding1" ... "coding10" (the
// names of the article files); false for any other name. `found` may be null.
bool find_start_article(const char* name, StartArticle* found);

// Called once the introduction is on screen, before the interaction loop:
// opens the article of command_line.article the way a reader would, through
// the main menu and its list, so the section's state is the list's. Returns
// 1, or 0 when the article cannot be laid out (render_text has printed why).
int open_start_article();

}  // namespace mag
