#!/usr/bin/env bash
# The source folders form one order, from the program's entry down to the
# host, written in SRC_DIR/layers.txt ("folder" lines, platform services
# included); an include may name a header of its own folder or of a folder
# below it, never one above. Prints each include that points up, as
# file:line, and exits 1 if there is any.
# Usage: include_order.sh SRC_DIR
set -uo pipefail
cd "$1" || exit 2
[ -f layers.txt ] || { echo "no layers.txt in $1"; exit 2; }
order=()
while read -r kind name _; do
  [ "$kind" = folder ] && order+=("$name")
done < layers.txt
[ "${#order[@]}" -gt 0 ] || { echo "layers.txt lists no folder"; exit 2; }
declare -A rank
for i in "${!order[@]}"; do rank[${order[$i]}]=$i; done

# The listed folder a path lies in (the longest that holds it), or nothing.
layer_of() {
  local path=$1 best="" folder
  for folder in "${order[@]}"; do
    if [[ "$path" == "$folder/"* && ${#folder} -gt ${#best} ]]; then best=$folder; fi
  done
  echo "$best"
}

failures=0
while IFS= read -r -d '' file; do
  file=${file#./}
  from=$(layer_of "$file")
  if [ -z "$from" ]; then
    echo "$file: its folder has no place in the order (${order[*]})"
    failures=$((failures + 1))
    continue
  fi
  while IFS=: read -r line text; do
    header=${text#*\"}
    header=${header%%\"*}
    [[ "$header" == */* ]] || continue  # a header beside the file
    to=$(layer_of "$header")
    if [ -z "$to" ]; then
      echo "$file:$line: includes $header, from a folder outside the order"
      failures=$((failures + 1))
    elif [ "${rank[$to]}" -lt "${rank[$from]}" ]; then
      echo "$file:$line: includes $header, but $to lies above $from"
      failures=$((failures + 1))
    fi
  done < <(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file")
done < <(find . -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)

if [ "$failures" -gt 0 ]; then
  echo "$failures include(s) against the order ${order[*]}"
  exit 1
fi
echo "every include points down: ${order[*]}"
