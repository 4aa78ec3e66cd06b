#!/usr/bin/env bash
# tests/mutate.sh mutates the lines of fixture.cpp marked live, the code that
# the Release build compiles, and no others.
set -euo pipefail
cd "$(dirname "$0")/../.."
fixture=tests/mutate/fixture.cpp
want=$(grep -n '// live$' "$fixture" | cut -d: -f1 | paste -sd' ')
got=$(tests/mutate.sh -n -f "$fixture" | sed -n 's/^[^:]*:\([0-9]*\) .*/\1/p' | uniq | paste -sd' ')
[ "$got" = "$want" ] || { echo "mutated: $got"; echo "live:    $want"; exit 1; }
