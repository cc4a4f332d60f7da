#!/usr/bin/env bash
# Builds a small source tree with one include pointing down (text -> display)
# and one pointing up (display -> reader, on line 3), runs the order check on
# it and passes only if the check fails and names exactly the upward include.
set -uo pipefail
check=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/display" "$tree/text" "$tree/reader"
printf '#include "display/quad.h"\n' > "$tree/text/draw.cpp"
printf '// a display helper\n#include "display/quad.h"\n#include "reader/scroll.h"\n' > "$tree/display/quad.cpp"
printf '#pragma once\n' > "$tree/display/quad.h"
printf '#pragma once\n#include "display/quad.h"\n' > "$tree/reader/scroll.h"
out=$(bash "$check" "$tree")
status=$?
echo "$out"
[ "$status" -eq 1 ] || { echo "expected status 1, got $status"; exit 1; }
grep -qx "display/quad.cpp:3: includes reader/scroll.h, but reader lies above display" <<<"$out" ||
  { echo "the upward include was not named"; exit 1; }
[ "$(grep -c ': includes ' <<<"$out")" -eq 1 ] || { echo "an include that points down was reported"; exit 1; }
