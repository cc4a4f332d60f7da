// Where things are on the screen for the mouse: window pixels, inclusive.
// Each table lives with the code that draws what it hits, beside the draw
// positions it belongs to: the lists' rows in sections/list_rows.h, the menu
// in screens/menu.h, the track lines in screens/options_page.h, the lower
// panel in screens/panel.h, the bar's area in reader/view_geometry.h. This
// header gathers them for the input decoding.
#pragma once

#include "display/pixel_area.h"
#include "reader/view_geometry.h"
#include "screens/menu.h"
#include "screens/options_page.h"
#include "screens/panel.h"
#include "sections/list_rows.h"
