#!/usr/bin/env bash
# Builds a small source tree with includes pointing down (text -> display,
# platform/intuition -> platform/timer) and two pointing up (display ->
# reader on line 3; platform/timer -> platform/intuition on line 2), runs
# the order check on it and passes only if the check fails and names
# exactly the upward includes.
set -uo pipefail
check=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/display" "$tree/text" "$tree/reader" "$tree/platform/intuition" "$tree/platform/timer"
printf 'folder reader\nfolder text\nfolder display\nfolder platform/intuition\nfolder platform/timer\nbackend sdl\n' \
  > "$tree/layers.txt"
printf '#include "display/quad.h"\n' > "$tree/text/draw.cpp"
printf '// a display helper\n#include "display/quad.h"\n#include "reader/scroll.h"\n' > "$tree/display/quad.cpp"
printf '#pragma once\n' > "$tree/display/quad.h"
printf '#pragma once\n#include "display/quad.h"\n' > "$tree/reader/scroll.h"
printf '#pragma once\n#include "platform/timer/timer.h"\n' > "$tree/platform/intuition/intuition.h"
printf '#pragma once\n#include "platform/intuition/intuition.h"\n' > "$tree/platform/timer/timer.h"
out=$(bash "$check" "$tree")
status=$?
echo "$out"
[ "$status" -eq 1 ] || { echo "expected status 1, got $status"; exit 1; }
grep -qx "display/quad.cpp:3: includes reader/scroll.h, but reader lies above display" <<<"$out" ||
  { echo "the upward include was not named"; exit 1; }
grep -qx "platform/timer/timer.h:2: includes platform/intuition/intuition.h, but platform/intuition lies above platform/timer" \
  <<<"$out" || { echo "the upward include between platform services was not named"; exit 1; }
[ "$(grep -c ': includes ' <<<"$out")" -eq 2 ] || { echo "an include that points down was reported"; exit 1; }
