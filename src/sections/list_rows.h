// Where the rows of the article lists are drawn and where the mouse finds
// them: the list frames of the interaction loop and the wipes draw from this
// table, the input decoding hit-tests with it.
#pragma once

#include "display/pixel_area.h"

namespace mag {

constexpr int LIST_X = 280;  // left edge of every caption row at rest
constexpr int LIST_ROW_WIDTH = 256;
constexpr int LIST_ROW_HEIGHT = 20;  // on screen and in the caption pictures
// One row per article. The caption pictures hold the rows and after them
// the highlight bar: row SCENE_ROWS of the scene picture, row CODING_ROWS of
// the coding one.
constexpr int SCENE_ROWS = 11;
constexpr int CODING_ROWS = 10;

// Caption rows are drawn 20 pixels high, 20 apart from 170. The mouse finds a
// row on a band inside it, not on the whole strip: from 3 rows below its top
// (2 for row 0, so the first band starts at 172) to 17 below. A pointer on
// the rows between two bands keeps the highlight where it is. Hover and
// click alike.
constexpr hit::Row kListRows[SCENE_ROWS] = {
    {170, {172, 187}}, {190, {193, 207}}, {210, {213, 227}}, {230, {233, 247}},
    {250, {253, 267}}, {270, {273, 287}}, {290, {293, 307}}, {310, {313, 327}},
    {330, {333, 347}}, {350, {353, 367}}, {370, {373, 387}},
};
// The coding list's row 8 opens on a click only on a narrower band.
constexpr hit::Span kCodingClickRow8 = {334, 346};

// The areas in which hovering moves the highlight, inside the caption strips
// (280..535); they end above the last row's band, so scene row 10 hovers only
// down to 385 and coding row 9 down to 365.
constexpr hit::Rect kSceneHover = {{287, 525}, {172, 385}};
constexpr hit::Rect kCodingHover = {{287, 525}, {172, 365}};
// The columns in which a click opens the row's article.
constexpr hit::Span kSceneClickX = {280, 518};
constexpr hit::Span kCodingClickX = {281, 517};

}  // namespace mag
