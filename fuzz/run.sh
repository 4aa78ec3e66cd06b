#!/usr/bin/env bash
# Fuzzes the solver's standard input with AFL++, on a build with
# AddressSanitizer and UndefinedBehaviorSanitizer, for SECONDS seconds, with
# JOBS fuzzers side by side:
#
#   fuzz/run.sh SECONDS [JOBS]
#
# Seeds: fuzz/corpus (written by hand) and fuzz/found (what earlier runs found
# that reaches new code, minimised with afl-cmin). Findings land in
# fuzz/out/*/crashes and fuzz/out/*/hangs. Needs Debian's afl++ and clang.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: fuzz/run.sh SECONDS [JOBS]}
jobs=${2:-1}

mkdir -p build-fuzz
rm -rf build-fuzz/seeds && mkdir build-fuzz/seeds
for f in fuzz/corpus/* fuzz/found/*; do cp "$f" "build-fuzz/seeds/$(basename "$(dirname "$f")")-$(basename "$f")"; done
AFL_QUIET=1 afl-clang-fast++ -std=c++17 -O1 -g -ffp-contract=off \
  -fsanitize=address,undefined -fno-sanitize-recover=all a.cpp -o build-fuzz/a

# An earlier run's findings move aside rather than block this one.
if [ -d fuzz/out ]; then rm -rf fuzz/out.previous && mv fuzz/out fuzz/out.previous; fi
export AFL_SKIP_CPUFREQ=1 AFL_NO_UI=1 AFL_I_DONT_CARE_ABOUT_MISSING_CRASHES=1
# A run at n = 20 is long under the sanitizers: anything past 5 s is a hang.
fuzz=(afl-fuzz -V "$seconds" -t 5000 -m none -i build-fuzz/seeds -o fuzz/out)
for i in $(seq 2 "$jobs"); do
  "${fuzz[@]}" -S "worker$i" -- build-fuzz/a >"fuzz/out-worker$i.log" 2>&1 &
done
"${fuzz[@]}" -M main -- build-fuzz/a
wait
for dir in fuzz/out/*/; do
  printf '%s: ' "$(basename "$dir")"
  grep -E '^(execs_done|corpus_count|saved_crashes|saved_hangs) ' "$dir/fuzzer_stats" |
    tr -s ' ' | tr '\n' ' '
  echo
done
