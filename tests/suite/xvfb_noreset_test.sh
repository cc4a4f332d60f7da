#!/usr/bin/env bash
# Every X server the tests, the soak and the benchmarks start runs with
# -noreset: by default Xvfb resets when its last client leaves and refuses
# a client that connects meanwhile, so a readiness check that connects and
# leaves makes the reader's own connection fail now and then.
# Usage: xvfb_noreset_test.sh SOURCE_ROOT
set -uo pipefail
root="$1"
starts=$(grep -rnE '(^|[;&|(]|then|do)[[:space:]]*(exec[[:space:]]+)?Xvfb[[:space:]]' \
  "$root/tests" "$root/bench" "$root/scripts" --include='*.sh' | grep -v ':[[:space:]]*#')
[ -n "$starts" ] || { echo "FAIL: no Xvfb start found at all (is the pattern still right?)"; exit 1; }
missing=$(grep -v -- '-noreset' <<<"$starts")
if [ -n "$missing" ]; then
  echo "FAIL: Xvfb started without -noreset:"
  echo "$missing"
  exit 1
fi
echo "every Xvfb start has -noreset:"
echo "$starts"
