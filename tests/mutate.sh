#!/usr/bin/env bash
# Mutation testing: one-line mutants of the solver, each built and put through
# the whole test suite; a mutant that no test kills is a fault the suite would
# let through, unless it is equivalent (the same output on every input).
#
#   tests/mutate.sh [-j JOBS] [-s SECTION | -l FROM[-TO]] [-p REGEX] [-o OPS]
#                   [-t SECONDS] [-f FILE] [-a] [-c CMAKE-ARG] [-n] [-k]
#
#   -j JOBS     mutants side by side, each running the suite on one core (1)
#   -s SECTION  only the section under the banner "// ---- TITLE ----" that
#               SECTION names, up to the next banner: its title, ignoring case
#               and a leading "The" (-s fill, -s 'The fill'), or else words of
#               the one title that holds them (-s 'exact')
#   -l FROM-TO  only lines FROM..TO of the file (or the one line FROM)
#   -p REGEX    only lines that match this Perl regular expression
#   -o OPS      only these mutation kinds, comma-separated (all): cmp, logic,
#               arith, const, drop, loop, max, ternary, minmax
#   -t SECONDS  a test that runs this long, or a process that spends this
#               much CPU time, kills the mutant (default: 3 times the slowest
#               test of the unmutated suite, at least 10)
#   -f FILE     the file to mutate, relative to the repository (a.cpp)
#   -a          also mutate array bounds in declarations, left alone by
#               default: a larger bound changes nothing, and a smaller one is
#               an overflow for the sanitizers to catch (with -c -DSANITIZE=ON)
#   -c ARG      an extra argument for the scratch builds' cmake configuration,
#               for example -c -DSANITIZE=ON (repeatable)
#   -n          list the mutants and stop
#   -k          keep the scratch folder (builds, mutants, results)
#
# Each mutant changes one thing on one line: a comparison flipped, && and ||
# swapped, + and - swapped, an integer constant off by one, a statement
# dropped, a counting loop run backwards, the operands of a maximum written as
# a conditional swapped (so that a NaN wins instead of losing), the branches of
# a conditional swapped, std::min and std::max swapped. Comments, string
# literals and preprocessor lines are left alone, and so is all that the
# Release build leaves out, which the suite cannot see: asserts (all their
# lines) and the lines under #ifndef NDEBUG up to its #else or #endif.
#
# The repository's files (tracked and untracked, as git lists them) are
# copied into one scratch tree per job, outside the source tree, each built
# once in Release; then each mutant replaces the file there, the build
# catches up, and ctest runs with --stop-on-failure. Results: killed (a test
# failed or timed out), survived (every test passed), or uncompilable.
set -euo pipefail

jobs=1 section= range= pattern= ops= limit= file=a.cpp bounds=0 config=() list=0 keep=0
while getopts j:s:l:p:o:t:f:ac:nk opt; do
  case $opt in
    j) jobs=$OPTARG ;;
    s) section=$OPTARG ;;
    l) range=$OPTARG ;;
    p) pattern=$OPTARG ;;
    o) ops=$OPTARG ;;
    t) limit=$OPTARG ;;
    f) file=$OPTARG ;;
    a) bounds=1 ;;
    c) config+=("$OPTARG") ;;
    n) list=1 ;;
    k) keep=1 ;;
    *) sed -n '2,/^set -euo/p' "$0" | sed '$d'; exit 2 ;;
  esac
done
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
[ -f "$file" ] || { echo "mutate.sh: no $file in $root" >&2; exit 2; }

# The lines "FROM-TO<tab>TITLE" of the section of $file that $1 names, from
# its banner to the line before the next one or the end of the file. Banners
# name the parts of a file; line numbers change with every edit.
sectionlines() {
  perl - "$file" "$1" <<'PERL'
use strict;
use warnings;
my ($file, $name) = @ARGV;
open my $fh, '<', $file or die "$file: $!\n";
my (@titles, @starts);
my $lines = 0;
while (<$fh>) {
  $lines++;
  next unless m{^\s*//\s*-{3,}\s*(.*?)\s*-{3,}\s*$};
  push @titles, $1;
  push @starts, $lines;
}
my $bare = sub { (my $t = lc shift) =~ s/^the\s+//; $t };
my @hit = grep { $bare->($titles[$_]) eq $bare->($name) } 0 .. $#titles;
@hit = grep { $titles[$_] =~ /(?<!\w)\Q$name\E(?!\w)/i } 0 .. $#titles unless @hit;
if (@hit != 1) {
  print STDERR "mutate.sh: ", (@hit ? "more than one" : "no"), " section of $file is '$name'";
  print STDERR "; its sections:\n", map { "  $_\n" } @titles if @titles;
  print STDERR "; it has no banners like '// ---- The fill ----'\n" unless @titles;
  exit 2;
}
my $i = $hit[0];
print "$starts[$i]-", ($i < $#starts ? $starts[$i + 1] - 1 : $lines), "\t$titles[$i]\n";
PERL
}

where=
if [ -n "$section" ]; then
  [ -z "$range" ] || { echo "mutate.sh: -s and -l together" >&2; exit 2; }
  found=$(sectionlines "$section") || exit 2
  range=${found%%$'\t'*}
  where=" in '${found#*$'\t'}' (lines $range)"
fi
from=1 to=1000000000
if [ -n "$range" ]; then
  from=${range%-*} to=${range#*-}
  [ -n "$to" ] || to=1000000000
fi

scratch=$(mktemp -d "${TMPDIR:-/tmp}/mutate.XXXXXX")
cleanup() { [ "$keep" = 1 ] && echo "scratch kept in $scratch" || rm -rf "$scratch"; }
trap cleanup EXIT
mkdir "$scratch/mutants"

# Writes mutants/ID.cpp for every mutant and one line "ID LINE KIND NEWTEXT"
# for each in the index. The mutations are found in a masked copy of each
# line, where string and character literals hold only '_' and comments are
# blank, and applied at the same columns of the real line.
perl - "$file" "$from" "$to" "$pattern" "$ops" "$bounds" "$scratch/mutants" >"$scratch/index" <<'PERL'
use strict;
use warnings;
my ($file, $from, $to, $pattern, $ops, $bounds, $out) = @ARGV;
open my $fh, '<', $file or die "$file: $!";
my @lines = <$fh>;
close $fh;
my %want = map { $_ => 1 } split /,/, $ops;
my $id = 0;
my $block = 0;    # inside a /* */ comment
my @ifs;          # per open #if: [kind, whether its branch is out of Release]
my $inassert = 0; # parentheses of an assert still open
my $directive = 0;  # a preprocessor line continues onto the next

sub mask {
  my ($s) = @_;
  my @c = split //, $s;
  my $quote = '';
  for (my $i = 0; $i < @c; $i++) {
    if ($block) {
      $block = 0 if $c[$i] eq '*' && $i + 1 < @c && $c[$i + 1] eq '/' && ($c[$i + 1] = ' ');
      $c[$i] = ' ';
    } elsif ($quote) {
      if ($c[$i] eq '\\') { $c[$i] = '_'; $c[$i + 1] = '_' if $i + 1 < @c; $i++; }
      elsif ($c[$i] eq $quote) { $quote = ''; }
      else { $c[$i] = '_'; }
    } elsif ($c[$i] eq '"' || $c[$i] eq "'") {
      $quote = $c[$i];
    } elsif ($c[$i] eq '/' && $i + 1 < @c && $c[$i + 1] eq '/') {
      $c[$_] = ' ' for $i .. $#c;
      last;
    } elsif ($c[$i] eq '/' && $i + 1 < @c && $c[$i + 1] eq '*') {
      $block = 1;
      $c[$i] = $c[$i + 1] = ' ';
      $i++;
    }
  }
  return join '', @c;
}

sub emit {
  my ($ln, $kind, $new) = @_;
  return if %want && !$want{$kind};
  return if "$new\n" eq $lines[$ln - 1];
  my @m = @lines;
  $m[$ln - 1] = "$new\n";
  $id++;
  open my $o, '>', "$out/$id.cpp" or die "$out/$id.cpp: $!";
  print $o @m;
  close $o;
  (my $shown = $new) =~ s/^\s+//;
  print "$id\t$ln\t$kind\t$shown\n";
}

# The balanced operand of a comparison or a conditional: a name or number
# with any subscripts, or a string literal.
my $sub = qr/\[(?:[^\[\]]|\[[^\[\]]*\])*\]/;
my $operand = qr/(?:"_*"|[\w.]+(?:$sub)*)/;
my %flip = ('<' => ['<=', '>', '>='], '<=' => ['<', '>=', '>'], '>' => ['>=', '<', '<='],
            '>=' => ['>', '<=', '<'], '==' => ['!='], '!=' => ['==']);
# A declaration: a type, then a name (dropping one would not compile).
my $decl = qr/(?:(?:static|const|constexpr|typedef|struct|enum|using|template)\b|(?!return\b|delete\b|throw\b|goto\b)(?:[\w:]+(?:\s*[*&]+\s*|\s+))+\w+\s*(?:[\[=;,({]|$))/;

# The kind of an #if or #elif condition on NDEBUG: 'debug' for a branch that
# only builds without it, 'release' for one that only builds with it.
sub ndebug {
  my ($dir, $cond) = @_;
  $cond =~ s/\s+//g;
  return 'debug' if ($dir eq 'ifndef' && $cond eq 'NDEBUG') || $cond =~ /^!defined(?:\(NDEBUG\)|NDEBUG)$/;
  return 'release' if ($dir eq 'ifdef' && $cond eq 'NDEBUG') || $cond =~ /^defined(?:\(NDEBUG\)|NDEBUG)$/;
  return '';
}

# Whether the line, masked as 'code', is code that the Release build leaves
# out, or a preprocessor line; keeps track of the open #if branches and of
# the assert being read.
sub skipped {
  my ($code) = @_;
  if ($directive || $code =~ /^\s*#\s*(\w*)(.*)/) {
    my ($dir, $cond) = $directive ? ('', '') : ($1, $2);
    $directive = $code =~ /\\\s*$/;
    if ($dir =~ /^if/) {
      my $kind = ndebug($dir, $cond);
      push @ifs, [$kind, $kind eq 'debug'];
    } elsif ($dir eq 'elif' && @ifs) {
      # Reached in Release after an #ifdef NDEBUG branch only if NDEBUG is off.
      $ifs[-1][1] = $ifs[-1][0] eq 'release' || ndebug('if', $cond) eq 'debug';
    } elsif ($dir eq 'else' && @ifs) {
      $ifs[-1][1] = $ifs[-1][0] eq 'release';
    } elsif ($dir eq 'endif') {
      pop @ifs;
    }
    return 1;
  }
  my $out = grep { $_->[1] } @ifs;
  # Asserts are off in Release; a static_assert either holds or does not
  # compile.
  if ($inassert || $code =~ /^\s*(?:static_)?assert\s*\(/) {
    $inassert += ($code =~ tr/(//) - ($code =~ tr/)//);
    $inassert = 0 if $inassert < 0;
    return 1;
  }
  return $out;
}

for my $i (0 .. $#lines) {
  my $ln = $i + 1;
  (my $line = $lines[$i]) =~ s/\n$//;
  my $code = mask($line);
  next if skipped($code);
  next if $ln < $from || $ln > $to;
  next if $code !~ /\S/;
  next if $pattern ne '' && $line !~ /$pattern/;
  my $at = sub {    # the line with columns [p, p+len) replaced
    my ($p, $len, $with) = @_;
    my $s = $line;
    substr($s, $p, $len) = $with;
    return $s;
  };

  while ($code =~ /(?<![<>=!\-])(<=|>=|==|!=|<|>)(?![<>=])/g) {
    my ($op, $p) = ($1, $-[1]);
    emit($ln, 'cmp', $at->($p, length $op, $_)) for @{ $flip{$op} };
  }
  while ($code =~ /(&&|\|\|)/g) {
    emit($ln, 'logic', $at->($-[1], 2, $1 eq '&&' ? '||' : '&&'));
  }
  while ($code =~ /(?<=[\w\)\]])\s*\K([+-])(?![+\-=>])/g) {
    emit($ln, 'arith', $at->($-[1], 1, $1 eq '+' ? '-' : '+'));
  }
  while ($code =~ /(?<![+\-])([+-])=/g) {
    emit($ln, 'arith', $at->($-[1], 1, $1 eq '+' ? '-' : '+'));
  }
  my $declared = $code =~ /^\s*$decl/;
  while ($code =~ /(?<![\w.])(\d+)(?=[uUlL]*(?![\w.]))/g) {
    my ($v, $p, $len) = ($1, $-[1], length $1);
    my $before = substr($code, 0, $p);
    next if $declared && !$bounds && ($before =~ tr/[//) > ($before =~ tr/]//);
    emit($ln, 'const', $at->($p, $len, $v + 1));
    emit($ln, 'const', $at->($p, $len, $v - 1)) if $v > 0;
  }
  while ($code =~ /\bstd::(min|max)\b/g) {
    emit($ln, 'minmax', $at->($-[1], 3, $1 eq 'min' ? 'max' : 'min'));
  }

  # A maximum or minimum as "A op B ? A : B": both operands swapped, which
  # changes the answer only when a NaN is among them.
  while ($code =~ /($operand)\s*(<=|>=|<|>)\s*($operand)\s*\?\s*($operand)\s*:\s*($operand)/g) {
    my ($x, $y) = ($1, $3);
    next unless ($4 eq $x && $5 eq $y) || ($4 eq $y && $5 eq $x);
    my ($p, $len) = ($-[0], $+[0] - $-[0]);
    my $t = substr($line, $p, $len);
    my $swapped = "$y $2 $x ? " . ($4 eq $x ? "$y : $x" : "$x : $y");
    emit($ln, 'max', $at->($p, $len, $swapped));
  }
  while ($code =~ /\?\s*($operand)\s*:\s*($operand)/g) {
    my ($p1, $l1, $p2, $l2) = ($-[1], $+[1] - $-[1], $-[2], $+[2] - $-[2]);
    my $s = $line;
    my ($a1, $a2) = (substr($s, $p1, $l1), substr($s, $p2, $l2));
    substr($s, $p2, $l2) = $a1;
    substr($s, $p1, $l1) = $a2;
    emit($ln, 'ternary', $s);
  }

  # Counting loops backwards: "for (int i = A; i < B; i++)" visits B-1..A,
  # and a loop down runs up.
  my $e = qr/(?:[^;()]|\((?:[^;()]|\([^;()]*\))*\))+?/;
  while ($code =~ /\bfor\s*\(\s*(int\s+)?(\w+)\s*=\s*($e)\s*;\s*\2\s*(<=|<|>=|>)\s*($e)\s*;\s*(\2\s*(?:\+\+|--)|(?:\+\+|--)\s*\2)\s*\)/g) {
    my ($decl, $v, $lo, $op, $hi, $step) = ($1 // '', $2, $3, $4, $5, $6);
    my ($p, $len) = ($-[0], $+[0] - $-[0]);
    my $up = $step =~ /\+\+/;
    next if $up != ($op =~ /</);
    my $paren = sub { $_[0] =~ /^\w+$/ ? $_[0] : "($_[0])" };
    my $end = $op eq '<' ? $paren->($hi) . ' - 1' : $op eq '>' ? $paren->($hi) . ' + 1' : $hi;
    my $back = $up ? "for ($decl$v = $end; $v >= " . $paren->($lo) . "; $v--)"
                   : "for ($decl$v = $end; $v <= " . $paren->($lo) . "; $v++)";
    emit($ln, 'loop', $at->($p, $len, $back));
  }

  # A whole statement dropped: the body after a one-line if, for, while or
  # else becomes {}, and a plain statement becomes ;. Declarations stay.
  (my $trim = $code) =~ s/\s+$//;
  if ($trim =~ /;$/ && ($trim =~ tr/(//) == ($trim =~ tr/)//) && $trim !~ /[{}]/) {
    my ($indent) = $trim =~ /^(\s*)/;
    my $body = length $indent;
    if ($trim =~ /^\s*(?:if|for|while)\s*\(/g) {
      my $depth = 1;
      pos($trim) = $+[0];
      while ($depth && $trim =~ /([()])/g) { $depth += $1 eq '(' ? 1 : -1 }
      $body = pos($trim);
    } elsif ($trim =~ /^\s*else\b/) {
      $body = $+[0];
    }
    my $rest = substr($trim, $body);
    if ($rest =~ /\S/ && ($body > length $indent || $rest !~ /^\s*$decl/)) {
      emit($ln, 'drop', $at->($body, length($trim) - $body, $body > length $indent ? ' {}' : ';'));
    }
  }
}
PERL

total=$(wc -l <"$scratch/index")
echo "$total mutants of $file$where"
if [ "$list" = 1 ]; then
  cut -f2- "$scratch/index" | awk -F'\t' -v f="$file" '{ printf "%s:%s [%s] %s\n", f, $1, $2, $3 }'
  exit 0
fi
[ "$total" -gt 0 ] || exit 0

# One copy of the tree and one Release build per job, built side by side, each
# on one core.
git ls-files -z --cached --others --exclude-standard | sort -zu >"$scratch/files"
for w in $(seq 1 "$jobs"); do
  mkdir -p "$scratch/w$w/src"
  (
    cd "$root" && xargs -0 -a "$scratch/files" cp --parents -t "$scratch/w$w/src" 2>/dev/null || true
    cmake -S "$scratch/w$w/src" -B "$scratch/w$w/build" -G Ninja -DCMAKE_BUILD_TYPE=Release "${config[@]}" >"$scratch/w$w/setup.log" 2>&1 &&
      cmake --build "$scratch/w$w/build" -j 1 >>"$scratch/w$w/setup.log" 2>&1
  ) &
done
for w in $(seq 1 "$jobs"); do
  wait -n || { echo "mutate.sh: the unmutated tree does not build; see the logs in $scratch/w*/setup.log" >&2; keep=1; exit 1; }
done

# The unmutated suite, once, for the time of each test: every mutant then
# runs the quick tests first, so that most of them die in a fraction of the
# suite, and a test that takes three times its usual time (at least 10 s)
# counts as hung.
if ! ctest --test-dir "$scratch/w1/build" -j1 >"$scratch/baseline.log" 2>&1; then
  echo "mutate.sh: the suite fails without a mutant; see $scratch/baseline.log" >&2
  keep=1
  exit 1
fi
sed -n 's/.* Test *#\([0-9]*\): .* Passed *\([0-9.]*\) sec$/\1 \2/p' "$scratch/baseline.log" |
  sort -k2,2g >"$scratch/times"
read -r tests base slowest < <(awk '{ t += $2 } END { printf "%d %.0f %.0f\n", NR, t, $2 }' "$scratch/times")
[ -n "$limit" ] || limit=$((slowest * 3 > 10 ? slowest * 3 : 10))
stages=("$(awk '$2 < 1 { print $1 }' "$scratch/times" | paste -sd,)"
        "$(awk '$2 >= 1 { print $1 }' "$scratch/times" | paste -sd,)")
echo "unmutated suite: $tests tests, ${base} s on one core; limit per test: ${limit} s"

# Runs the suite on the build in $1, quick tests first, until a test fails.
suite() {
  local numbers
  for numbers in "${stages[@]}"; do
    [ -n "$numbers" ] || continue
    (
      ulimit -t "$limit"
      timeout -k 5 $((limit * tests)) ctest --test-dir "$1" -j1 --stop-on-failure \
        --timeout "$limit" -I "0,0,0,$numbers" -Q
    ) </dev/null >/dev/null 2>&1 || return 1
  done
}

worker() {
  local w=$1 src=$scratch/w$1/src build=$scratch/w$1/build id ln kind new status
  while IFS=$'\t' read -r id ln kind new; do
    cp "$scratch/mutants/$id.cpp" "$src/$file"
    if ! cmake --build "$build" -j 1 </dev/null >"$scratch/w$w/build.log" 2>&1; then
      status=uncompilable
    elif suite "$build"; then
      status=survived
    else
      status=killed
    fi
    printf '%s\t%s\t%s\t%s\t%s\n' "$status" "$id" "$ln" "$kind" "$new" >>"$scratch/results.$w"
    printf '%-12s %s:%s [%s] %s\n' "$status" "$file" "$ln" "$kind" "$new"
  done < <(awk -v j="$jobs" -v w="$w" 'NR % j == w % j' "$scratch/index")
}
start=$(date +%s)
for w in $(seq 1 "$jobs"); do worker "$w" & done
wait
took=$(($(date +%s) - start))

cat "$scratch"/results.* | sort -t$'\t' -k2,2n >"$scratch/results"
count() { awk -F'\t' -v s="$1" '$1 == s' "$scratch/results" | wc -l; }
echo
echo "$total mutants in ${took} s: $(count killed) killed, $(count survived) survived, $(count uncompilable) uncompilable"
awk -F'\t' '$1 == "survived"' "$scratch/results" | while IFS=$'\t' read -r status id ln kind new; do
  echo
  echo "survived: $file:$ln [$kind]"
  echo "  - $(sed -n "${ln}p" "$file" | sed 's/^ *//')"
  echo "  + $new"
done
[ "$(count survived)" = 0 ]
