#!/usr/bin/env bash
# The reader's folders form one order, from the program's entry down to the
# platform layer; an include may name a header of its own folder or of a
# folder below it, never one above. Prints each include that points up, as
# file:line, and exits 1 if there is any.
# Usage: include_order.sh SRC_DIR
set -uo pipefail
order=(startup watch input reader sections screens text audio assets display state platform)
declare -A rank
for i in "${!order[@]}"; do rank[${order[$i]}]=$i; done

cd "$1" || exit 2
failures=0
while IFS= read -r -d '' file; do
  file=${file#./}
  from=${file%%/*}
  if [ -z "${rank[$from]+set}" ]; then
    echo "$file: the folder $from has no place in the order (${order[*]})"
    failures=$((failures + 1))
    continue
  fi
  while IFS=: read -r line text; do
    header=${text#*\"}
    header=${header%%\"*}
    to=${header%%/*}
    [ "$to" = "$header" ] && continue  # a header beside the file
    if [ -z "${rank[$to]+set}" ]; then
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
