#!/usr/bin/env bash
# Fuzzes the solver's standard input with AFL++ for SECONDS seconds, with JOBS
# fuzzers side by side (at least 2 for both targets to run):
#
#   fuzz/run.sh SECONDS [JOBS]
#
# Two targets, built with afl-clang-fast++ in build-fuzz/ (Debian's afl++ and
# clang; its GCC plugin does not match Debian's GCC):
# - build-fuzz/a, the solver alone with AddressSanitizer and UBSan: a crash
#   is a sanitizer's report or a signal, a hang a run past 5 s (n = 20 under
#   the sanitizers takes a fraction of that).
# - build-fuzz/differ (fuzz/differ.cpp), the solver and tests/reference.cpp
#   on the same input, with UBSan: a crash is a difference in their output,
#   messages or status, or a signal in either.
# The main fuzzer and every odd-numbered one run the differential target, the
# others the solver alone; all of them share one queue in fuzz/out/ (an
# earlier run's moves to fuzz/out.previous/). Seeds: fuzz/corpus/ (written by
# hand) and fuzz/found/; tokens: fuzz/dict.
#
# Afterwards:
# - Each crash, difference and hang is minimised with afl-tmin on the target
#   that found it and copied to fuzz/regressions/ as crash-HASH, differ-HASH
#   or hang-HASH (HASH: the start of the minimised input's SHA-1), so the
#   same fault found twice is one file.
# - The seeds and every fuzzer's queue are minimised with afl-cmin on the
#   solver's build; the inputs of that set that are new go into fuzz/found/
#   under the next free numbers.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: fuzz/run.sh SECONDS [JOBS]}
jobs=${2:-1}

mkdir -p build-fuzz fuzz/regressions fuzz/found
rm -rf build-fuzz/seeds && mkdir build-fuzz/seeds
for f in fuzz/corpus/* fuzz/found/*; do cp "$f" "build-fuzz/seeds/$(basename "$(dirname "$f")")-$(basename "$f")"; done
flags=(-std=c++17 -O1 -g -ffp-contract=off -fno-sanitize-recover=all)
# The classic edge coverage: with Debian's AFL++ 4.04c default (PCGUARD), some
# of the solver's selects count into a slot indexed by a guard read from the
# wrong place, and the instrumented solver dies of SIGSEGV on input as plain
# as "9 4".
export AFL_LLVM_INSTRUMENT=CLASSIC
AFL_QUIET=1 afl-clang-fast++ "${flags[@]}" -fsanitize=address,undefined a.cpp -o build-fuzz/a
AFL_QUIET=1 afl-clang-fast++ "${flags[@]}" -fsanitize=undefined fuzz/differ.cpp -o build-fuzz/differ

if [ -d fuzz/out ]; then rm -rf fuzz/out.previous && mv fuzz/out fuzz/out.previous; fi
# The machine is shared: no fuzzer claims a core of its own.
export AFL_SKIP_CPUFREQ=1 AFL_NO_UI=1 AFL_I_DONT_CARE_ABOUT_MISSING_CRASHES=1 AFL_NO_AFFINITY=1
fuzz=(afl-fuzz -V "$seconds" -t 5000 -m none -x fuzz/dict -i build-fuzz/seeds -o fuzz/out)
target() { case $1 in differ*) echo build-fuzz/differ ;; *) echo build-fuzz/a ;; esac; }
for i in $(seq 2 "$jobs"); do
  name=$( ((i % 2)) && echo "differ$i" || echo "solver$i")
  "${fuzz[@]}" -S "$name" -- "$(target "$name")" >"fuzz/out-$name.log" 2>&1 &
done
"${fuzz[@]}" -M differ1 -- build-fuzz/differ >fuzz/out-differ1.log 2>&1
wait

# Fault name of the minimised input $2 that the job $1 found in $3 (crashes
# or hangs): the differential target says whether it saw a difference.
fault() {
  if [ "$3" = hangs ]; then
    echo hang
  elif [[ $1 == differ* ]]; then
    # The target aborts, so the pipeline fails whatever it printed.
    local said
    said=$(UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1 build-fuzz/differ <"$2" 2>&1 >/dev/null |
      sed -n '1s/^fault: //p') || true
    echo "${said:-crash}"
  else
    echo crash
  fi
}
new=0
for dir in fuzz/out/*/; do
  job=$(basename "$dir")
  for kind in crashes hangs; do
    for f in "$dir$kind"/id:*; do
      [ -e "$f" ] || continue
      mode=()
      [ "$kind" = hangs ] && mode=(-H)
      min=build-fuzz/minimised
      if ! afl-tmin "${mode[@]}" -t 5000 -m none -i "$f" -o "$min" -- "$(target "$job")" >/dev/null 2>&1; then
        cp "$f" "$min"  # afl-tmin gives up on a fault it cannot repeat
      fi
      name=fuzz/regressions/$(fault "$job" "$min" "$kind")-$(sha1sum <"$min" | cut -c1-12)
      if [ ! -e "$name" ]; then cp "$min" "$name" && echo "new: $name (from $f)" && new=$((new + 1)); fi
    done
  done
done

rm -rf build-fuzz/cmin-in build-fuzz/cmin-out && mkdir build-fuzz/cmin-in
cp build-fuzz/seeds/* build-fuzz/cmin-in/
for q in fuzz/out/*/queue; do
  for f in "$q"/id:*; do cp "$f" "build-fuzz/cmin-in/$(basename "$(dirname "$q")")-$(basename "$f" | cut -d, -f1 | tr : _)"; done
done
# afl-cmin refuses a tree under /tmp for fear of shared temporary files; its
# files here are in build-fuzz/, which is this tree's own.
AFL_ALLOW_TMP=1 AFL_QUIET=1 afl-cmin -t 5000 -m none -i build-fuzz/cmin-in -o build-fuzz/cmin-out -- build-fuzz/a >/dev/null
added=0
known=$(for f in fuzz/corpus/* fuzz/found/*; do sha1sum <"$f"; done)
next=$(find fuzz/found -type f -printf '%f\n' | sed -n 's/^0*\([0-9][0-9]*\)$/\1/p' | sort -n | tail -1)
next=$((${next:-0} + 1))
for f in build-fuzz/cmin-out/*; do
  sum=$(sha1sum <"$f")
  grep -qxF "$sum" <<<"$known" && continue
  known+=$'\n'$sum
  cp "$f" "fuzz/found/$(printf %03d "$next")" && next=$((next + 1)) && added=$((added + 1))
done

for dir in fuzz/out/*/; do
  printf '%s: ' "$(basename "$dir")"
  grep -E '^(execs_done|corpus_count|saved_crashes|saved_hangs) ' "$dir/fuzzer_stats" |
    tr -s ' ' | tr '\n' ' '
  echo
done
echo "new regressions: $new; new seeds in fuzz/found: $added"
