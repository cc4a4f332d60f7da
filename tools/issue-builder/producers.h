// The producers of the data folder, one function each, defined beside what
// they make. producers.cpp puts them into the one table `build` runs; each
// is called with the context of one build and writes only through it.
#pragma once

#include "builder.h"

namespace issue {

void produce_font(const BuildContext& context);      // 16bit-tex_font.raw (pictures/font.cpp)
void produce_pictures(const BuildContext& context);  // every other fixed picture (pictures/produce.cpp)
void produce_music(const BuildContext& context);     // the composed modules and sounds (music.cpp)

namespace kit {
// The maker's modules and sounds, checked and copied (kit/kit_music.cpp).
void produce_music_files(const BuildContext& context);
// The maker's article pictures, PNG to raw (kit/kit_pictures.cpp).
void produce_article_picture_files(const BuildContext& context);
}  // namespace kit

namespace articles {
// The article pictures drawn by code: the introduction and scene articles
// (pictures_scene.cpp), the scene articles for readers (pictures_readers.cpp)
// and the coding articles (pictures_coding.cpp). Their names start with
// "article-pictures" in the table; tests make the pictures by running them.
void produce_scene_pictures(const BuildContext& context);
void produce_reader_pictures(const BuildContext& context);
void produce_coding_pictures(const BuildContext& context);
// The articles converted from their sources (articles_producer.cpp); needs
// nothing else.
void produce_articles(const BuildContext& context);
// The lint and the length check of every article: needs everything else,
// the article pictures above all, and so runs last.
void check_articles(const BuildContext& context);
}  // namespace articles

}  // namespace issue
