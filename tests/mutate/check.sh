#!/usr/bin/env bash
# tests/mutate.sh mutates the lines of fixture.cpp marked live, the code that
# the Release build compiles, and no others; and with -s, the lines of
# sections.cpp marked with that section's key, and no others.
set -euo pipefail
cd "$(dirname "$0")/../.."
fails=0

# The numbers of the lines that 'tests/mutate.sh -n ARGS...' mutates.
mutated() {
  tests/mutate.sh -n "$@" | sed -n 's/^[^:]*:\([0-9]*\) .*/\1/p' | uniq | paste -sd' '
}
# Checks that the lines of 'fixture' that end with 'mark' are the ones mutated.
expect() {
  local fixture=$1 mark=$2 want got
  shift 2
  want=$(grep -n -- "$mark\$" "$fixture" | cut -d: -f1 | paste -sd' ')
  got=$(mutated -f "$fixture" "$@") || got="status $?"
  if [ -z "$want" ] || [ "$got" != "$want" ]; then
    echo "$*: mutated [$got], marked '$mark' [$want]"
    fails=1
  fi
}

expect tests/mutate/fixture.cpp '// live'

# A title, ignoring case and a leading "The", wins over titles that hold it
# as a word ("The fill's lanes"); else the one title with those words; the
# last section runs to the end of the file.
sections=tests/mutate/sections.cpp
while IFS='|' read -r key name; do
  expect "$sections" "// in $key" -s "$name"
done <<'TABLE'
fill|fill
fill|The fill
fill|THE FILL
lanes|lanes
lanes|The fill's lanes
reading|reading the input
reading|input
end|end
TABLE

# No section, or more than one: refused with status 2, naming the sections.
for name in nothing the read; do
  status=0
  err=$(tests/mutate.sh -n -f "$sections" -s "$name" 2>&1 >/dev/null) || status=$?
  if [ "$status" != 2 ] || [[ $err != *"The fill's lanes"* ]]; then
    echo "-s $name: status $status, [$err]"
    fails=1
  fi
done
exit "$fails"
