// a: reads n points in space (n <= mostpoints) and a count m, and prints the
// largest sum of squared distances over all pairs of m chosen points, or 0
// when no m points can be chosen. On request (options()) it also prints
// which points (the first such set in mask order), and says how it found
// the answer. Past 20 points, see 'Past 20 points' below, and past the
// tables' maxn, 'Past maxn points'; what follows here is for n <= 20.
//
// The answer is defined by a dynamic programme over subsets, a mask with bit
// p - 1 for point p: f[S] is the largest of 0 and the candidates
// f[S - j] + gain(j, S - j) over the points j of S, where gain(j, T) is the
// sum of d[j][q] over the points q of T, added in ascending order of q.
// Rounding makes the last bits of the answer depend on the order of those
// additions, so this program makes every candidate with the same additions in
// the same order; it only makes fewer of them, and faster:
// - The masks are filled block by block, each block after its parent, so that
//   the gains of a block are its parent's plus one addition each (fill()).
// - Inside a block, the masks of a group, two, or four where the processor
//   has AVX2, or eight where it has AVX-512F, share their sums as the lanes
//   of one vector, and the candidates from each source come in one
//   branch-free sweep (visit()).
// - Masks of more than m points are never needed, nor is f when m < 2 or
//   m > n.
// - When no sum of squared distances can round (whole-number entries of d
//   below 2^53 in all, as integer coordinates give), every order gives the
//   same exact totals: then f is not filled, and the sets of m points are
//   searched directly (search()), skipping the subtrees whose bound on the
//   totals is below the best so far (childbound()).
// - Otherwise, for 3 <= m <= n - 2, the same search, whose regrouped sums
//   now round, picks the few sets of m points that can hold the answer,
//   within a bound on that rounding, and the fill runs over the points of
//   each alone (pruned()).
//
// Terms of the fill, each with this meaning only:
// - low points 1..low, high points low + 1..n (low is the knob below).
// - block: the 1 << low masks with the same high points. Its depth k is the
//   number of its high points, its top the largest of them.
// - width: the lanes of the vectors of the fill, 2, or 4 where the processor
//   has AVX2, or 8 where it has AVX-512F, chosen once at start; a run uses
//   one width throughout, and with it one order of the masks in f and in
//   the gains.
// - group i, for 0 <= i < (1 << low) / width: the masks width * i + lane of
//   a block, lane 0..width - 1, which differ in the points of the lanes
//   only, 1..lanebits(width) (point 1 for two lanes, 1 to 3 for eight); bit
//   b of i is the next point, b + lanebits(width) + 1, and the size of the
//   group is the number of those points, at most largest(width). Its masks
//   are the lanes of one vector.
// - rank: the place of a group when a block's groups are ordered by size,
//   so that every group comes after the groups that it takes candidates
//   from. A block stores its groups in rank order: the lanes of the group of
//   rank r of the block at 'at' in f are f[at + width * r] up to f[at +
//   width * r + width - 1], and the rows of gains likewise.
// - source: a candidate of the mask S, f[S - j] + gain(j, S - j), comes
//   from the mask S - j, its source. A high source lacks a high point j and
//   sits in the block without j, at the same place; a low source lacks a
//   low point and sits in the same block, in a group of lower rank
//   (inside()) or in another lane of the same group (within()).
// - final: a mask that holds the plain programme's f, bit for bit.
//   used: a mask whose f the answer reads, directly or through candidates:
//   every mask of at most m points, since a source has a point fewer than
//   its mask. unfinished: a mask that may hold any value. A block at depth
//   k uses only its masks of at most m - k low points, but it fills all its
//   groups alike, one code for every depth, so its other masks may be left
//   unfinished; and at depth m, where no candidate adds a low point, so may
//   the masks of m + 1 points.
// - walk: the order of the blocks. A block's walk number is its set of high
//   points written backwards, bit b for point n - b, and blocks come in
//   increasing walk number: each after its parent, the block without its top
//   (the walk number without its lowest bit), and after its sources, the
//   blocks without one of its high points (smaller walk numbers). The blocks
//   that the walk reaches from a block, its descendants, add points above
//   its top. The block of walk number w is stored in f from w << low, so
//   that the walk writes f in sequence and the source without the high
//   point j sits a fixed 1 << (n - j) blocks behind: the sources of the
//   blocks just visited are then spread over the cache, where in mask order
//   they fell into a few of its sets. A fill whose masks nobody reads after
//   it keeps only the last half of the blocks, a ring (see Instance).
// - path: points[k] is the high point that depth k + 1 adds on the way to
//   the current block; so points[k - 1] is the top of the block at depth k.
// - gains(k)[j][width * r + lane]: for the block at depth k on the path, the
//   sum of d[j][q] over the points q of that lane of the group of rank r and
//   the block's high points, in ascending order of q. For j outside the
//   block it is the gain of j over those masks; for a high point j of the
//   block, the gain that j brings to them without j (B3). Past depth 0 the
//   row of a low point holds only the places that inside() reads
//   (gainof()). The rows 0..lanebits(width) are slots: the gains of the
//   points of the lanes, each lane of a group at the lane that takes it
//   (plan), or -inf.
// - leaf: a block without children, whose top is n or whose depth is m.
//
// Why every used mask is final after the walk, on every width; the code
// cites the steps as B1 to B7:
// B1. Same additions: each candidate is the same sequence of additions of
//     the same doubles as in the plain programme, each rounded to a double:
//     no wider intermediate precision (FLT_EVAL_METHOD 0), no fused
//     multiply-add (-ffp-contract=off), the default rounding mode. A lane of
//     a vector is one such addition, so every width makes the same sums.
//     The build requirements below check what can be checked.
// B2. Same gains: a gain's terms come in ascending point order, the low
//     points first (lowgains()), then the high points, each added as the
//     path reaches it. A block's parent lacks its top, the largest of its
//     high points, so a child's gains are its parent's with the new term
//     added last, where the plain programme adds it too (visit(), gainof()).
// B3. No -0: every entry of d is +0, positive, inf or NaN, a sum of
//     squares, and so is every sum of them. So adding d[j][j] = +0 to a gain
//     changes no bit, and the row of a high point j of the block is its gain
//     over the block's masks without j, those that take j from a high source.
// B4. Maxima in any order: every maximum is raise(), which keeps the stored
//     value unless the candidate is strictly greater, as the plain programme
//     does. A NaN candidate never wins, so the stored value is never NaN,
//     nor does a sum with the -inf of a slot, -inf or NaN, and a tie is
//     between equal bits by B3: the result does not depend on the order of
//     the candidates, which the fill takes source by source.
// B5. Same start: every maximum starts from 0, as in the plain programme,
//     where f starts all zero: the fill starts each mask's from 0 (visit()
//     step 1, and depth0()).
// B6. Sources first: every source that a used mask reads is final by then:
//     a block comes after its sources (the walk), inside a block a group
//     after the groups it takes from (rank), and inside a group a lane after
//     the lanes it takes from (the levels of within()).
// B7. Used from used: a source has a point fewer than its mask, so a used
//     mask reads only used masks, never an unfinished one. With B1 to B6 and
//     induction in the order of B6, every used mask is final, whatever the
//     unfinished masks hold. Nothing beyond is promised.

#include <getopt.h>
#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <cassert>
#include <cctype>
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#if defined(__x86_64__) && __has_include(<sys/platform/x86.h>)
#define X86FEATURES  // CPU_FEATURE_ACTIVE(), for the widths of the fill
// The header returns C's _Bool. GCC's <stdbool.h> makes it bool in C++, and
// Clang's does too, but not in strict ISO mode, which this build uses.
#ifndef _Bool
#define _Bool bool
#endif
#include <sys/platform/x86.h>
#endif

// ---- Knobs and build requirements ----

// Points 1..low vary inside a block. 6 is the fastest here with groups of
// four (5 and 7 take some 5% longer); any value from 2 to 7 gives the same
// answers.
const int low = 6;
// From 2, so that a block holds a whole group of four masks; up to 7, the
// values that the tests have been run with.
static_assert(low >= 2 && low <= 7, "low from 2 to 7");

// Past 20 points: the search's budget in nodes, over all of a run's
// searches, and the most sets that the fill route keeps near the best:
// beyond either, the instance is refused. A count, never a clock, so that
// an input has the same outcome everywhere. The tests build a second solver
// with small ones.
#ifndef A_BUDGET
#define A_BUDGET 2000000
#endif
#ifndef A_NEARCAP
#define A_NEARCAP 256
#endif
const long long budget = A_BUDGET;
const int nearcap = A_NEARCAP;
// The nodes that the exact route's search for the first set in mask order
// may take before the descent takes over (exactwide()): 'firsttimes' times
// those of the search for the largest total, and at least 'firstleast'.
// Where few sets tie it ends in about as many; where it runs far past them,
// the descent does better (a circle of 64 lattice points: past 2,000,000
// nodes in mask order, 92,000 in the descent). Chosen by measurement on
// points of spheres and circles and on every kind past 20 points. The
// tests build a solver that descends at once (both 0).
#ifndef A_FIRSTTIMES
#define A_FIRSTTIMES 8
#endif
#ifndef A_FIRSTLEAST
#define A_FIRSTLEAST 131072
#endif
const long long firsttimes = A_FIRSTTIMES, firstleast = A_FIRSTLEAST;
// The most points of one fill, past 20 points: its table is a ring of
// 2^27 doubles, 1 GiB. And the most totals that the fills of one instance
// may make in all, kept sets times 2^m: beyond, it is refused, a count as
// the budget is. Two fills of 28 points, or 256 of 21: at most 20 points,
// the room for near sets (nearcap <= 256 sets of 2^20) never reaches it.
#ifndef A_FILLMOST
#define A_FILLMOST 28
#endif
const int fillmost = A_FILLMOST;
const long long fillwork = 1LL << 29;
static_assert(fillmost >= 20 && fillmost <= 30, "a fill's walk numbers fit in an int");
// Past maxn points: the most points of an instance, and the budget of the
// search there in weighings of a point (Large::weigh()), over the run: a
// count, as the nodes' budget is, of the work that a node's cost follows.
#ifndef A_MOSTPOINTS
#define A_MOSTPOINTS 100000
#endif
#ifndef A_WEIGHINGS
#define A_WEIGHINGS 100000000
#endif
const int mostpoints = A_MOSTPOINTS;
const long long weighings = A_WEIGHINGS;
// What a node costs beside its weighings (its frame, its fixes), as that
// many of them: measured, about 0.3 us against 10 ns.
const int nodecost = 8;
// With --points past maxn points, the most sets with the largest total that
// the search for it lists, the first in mask order taken from them, while
// what only the listing visits costs no more than the rest (Large::node()).
// Where more tie, or it costs more, the first set is found by descent
// (Large::descend()). By measurement: uniform points, whose sets seldom
// tie, list them in about the nodes of the search without them; clusters,
// whose do, pass 256 in a few hundred nodes; many copies of a few places
// (cube corners), whose bounds meet the total in most nodes, cost the
// listing far more than the search. The tests build a solver that
// descends at once (0).
#ifndef A_TIEDCAP
#define A_TIEDCAP 256
#endif
const int tiedcap = A_TIEDCAP;

static_assert(std::numeric_limits<double>::is_iec559, "doubles must be IEEE binary64");
static_assert(FLT_EVAL_METHOD == 0, "every sum must be rounded to a double");
#ifdef __FAST_MATH__
#error "-ffast-math reorders and contracts the sums"
#endif

// 'width' doubles added lane by lane, each rounded as a double: the same
// sums, several at a time (a GCC and Clang vector extension; B1).
template <int width>
struct Vector {
  typedef double type __attribute__((vector_size(width * sizeof(double))));
};
// Two lanes, on every processor: the exact path's vector.
typedef Vector<2>::type lanes;
const int twolanes = sizeof(lanes) / sizeof(double);

// The points of the lanes of a group of 'width' masks, a power of 2:
// 1..lanebits(width).
constexpr int lanebits(int width) { return width > 1 ? 1 + lanebits(width / 2) : 0; }
// The largest size of a group of 'width' masks: its other low points.
constexpr int largest(int width) { return low - lanebits(width); }
// Enough to unroll every loop over the groups of a block.
const int unrollall = 1 << low;

const int unsignedbits = std::numeric_limits<unsigned>::digits;

// Exit statuses: an answer, an instance refused, a stream that failed.
enum : int { answered = 0, refused = 1, failed = 2 };

// ---- The instance and the plain programme's tables ----

// The most points of the tables, from which every table's size follows;
// the ranges that depend on it are asserted where they are argued. d holds
// that many, and x points to a table of them, or past them to the heap
// (readcounts()); the fill and the routes of up to 20 points use rows and
// columns 0..20 of d only, and a[] the bits of points 1..20.
#ifndef A_POINTS
#define A_POINTS 64
#endif
const int maxn = A_POINTS;
static_assert(maxn >= 20, "the plain programme's tables hold 20 points");
int n, m, a[21];
static double xtable[maxn + 1][3];
double (*x)[3] = xtable, d[maxn + 1][maxn + 1], ans;

// What the options ask for beyond the answer (options()).
static bool showpoints, verbose;
// A set of points, bit p - 1 for point p: one word, as long as it holds
// every point. Sets are compared in mask order only through before().
typedef unsigned long long Set;
static_assert(maxn <= std::numeric_limits<Set>::digits, "a set is one word");
// The chosen set when showpoints: the points of the first mask of m points,
// ascending, whose total is the answer; none when m is outside 1..n. Set
// once, by solve().
static std::vector<int> chosen;

static Set firstpoints(int k) {
  return k >= std::numeric_limits<Set>::digits ? ~Set(0) : (Set(1) << k) - 1;
}
static Set bitof(int p) { return Set(1) << (p - 1); }
// Whether the set s comes before t in mask order.
static bool before(Set s, Set t) { return s < t; }
// The points of s, ascending.
static std::vector<int> pointsof(Set s) {
  std::vector<int> points;
  for (int p = 1; p <= std::numeric_limits<Set>::digits; p++)
    if (s & bitof(p)) points.push_back(p);
  return points;
}

// The answer of a route: the largest total, and the first set of m points
// in mask order with it. Every route offers its sets through offer(), the
// one place of that rule; 'set' is kept only where showpoints asks for it.
template <class T>
struct Best {
  T total;
  Set set;
  // Takes a set of total t where t is larger, or equal and s comes first.
  void offer(T t, Set s) {
    if (t > total || (t == total && before(s, set))) total = t, set = s;
  }
};

double sqr(double v) { return v * v; }

// The number of points in the mask v, or 0 for v <= 0. constexpr for the
// table of ranks.
constexpr int cal(int v) {
  int count = 0;
  for (; v > 0; v &= v - 1) count++;
  return count;
}

// ---- The command line and reading ----

// Exits with status 'failed' after a read or write that failed for a reason
// other than the end of the input or a token that is not a number: no answer
// comes from part of an instance.
[[noreturn]] static void fail(const char *what) {
  fprintf(stderr, "a: cannot %s: %s\n", what, strerror(errno));
  exit(failed);
}

#define A_TEXT(v) #v
#define A_TEXTOF(v) A_TEXT(v)  // the value of the macro v, as a string
static const char usage[] =
    "Usage: a [OPTION]... < INSTANCE\n"
    "Reads n points in space and a count m from standard input, and prints the\n"
    "largest sum of the squared distances over the pairs of m chosen points.\n"
    "\n"
    "  -p, --points   print the chosen points on a second line: their numbers in\n"
    "                 the input, from 1, the first such set in mask order\n"
    "  -v, --verbose  say on standard error how the answer was found\n"
    "  -h, --help     print this help and exit\n"
    "\n"
    "The instance: n and m, then three coordinates for each of the n points\n"
    "(0 <= n <= " A_TEXTOF(A_MOSTPOINTS) "), separated by any white space.\n"
    "Exit status: 0 answered, 1 refused (an n out of range, an instance past 20\n"
    "points that cannot be answered exactly, or a bad option), 2 standard input or\n"
    "output failed, or the memory for the points past 64 or for a fill past 20\n"
    "points could not be had.\n";

// A line for a person on standard error, with --verbose.
__attribute__((format(printf, 1, 2))) static void say(const char *format, ...) {
  if (!verbose) return;
  va_list args;
  va_start(args, format);
  fputs("a: ", stderr);
  vfprintf(stderr, format, args);
  fputc('\n', stderr);
  va_end(args);
}

// What a run did, kept apart from the lines for people: the one line of
// --verbose meant for programs (report()), whose form stays as documented.
// route: none, exact, pruned, fill, wide-exact, wide-fill, large or
// large-fill; fallback: why the pruned route gave way to the full fill;
// refused: why the instance was refused; nodes: of every search of the
// run; near: the sets that the search kept near the best; filled: those
// filled over their own points; weighed: the work of the searches past
// maxn points, against their budget.
static struct Stats {
  const char *route = "none", *fallback = "-", *refused = "-";
  long long nodes = 0, weighed = 0;
  int near = 0, filled = 0;
} stats;

static int lanes_chosen();

// The line of 'stats', with --verbose.
static void report() {
  if (!verbose) return;
  fprintf(
      stderr,
      "a: stats route=%s fallback=%s refused=%s nodes=%lld near=%d filled=%d lanes=%d "
      "weighed=%lld\n",
      stats.route, stats.fallback, stats.refused, stats.nodes, stats.near, stats.filled,
      lanes_chosen(), stats.weighed);
}

// Refuses the command line with one line on standard error, before anything
// is read: the instance comes from standard input only.
[[noreturn]] static void misused(const char *what, const char *word) {
  fprintf(stderr, "a: %s '%s': the instance is read from standard input (a --help)\n",
          what, word);
  exit(refused);
}

static void options(int argc, char **argv) {
  static const option longs[] = {{"points", no_argument, nullptr, 'p'},
                                 {"verbose", no_argument, nullptr, 'v'},
                                 {"help", no_argument, nullptr, 'h'},
                                 {nullptr, 0, nullptr, 0}};
  opterr = 0;  // getopt's own messages would not say where the instance comes from
  for (int opt; (opt = getopt_long(argc, argv, "pvh", longs, nullptr)) != -1;) {
    if (opt == 'p') showpoints = true;
    if (opt == 'v') verbose = true;
    if (opt == 'h') {
      if (fputs(usage, stdout) == EOF || fflush(stdout) == EOF)
        fail("write standard output");
      exit(answered);
    }
    if (opt == '?') {
      // optopt is the letter of a short option that is not ours, or ours for
      // a long option given a value; 0 for a long option that is not ours.
      // getopt has passed a long option's word, so it is the one before optind.
      char letter[] = {'-', char(optopt), '\0'};
      if (optopt && strchr("pvh", optopt))
        misused("option takes no value", argv[optind - 1]);
      misused("unknown option", optopt ? letter : argv[optind - 1]);
    }
  }
  if (optind < argc) misused("unexpected operand", argv[optind]);
}

// Reads a decimal integer into 'out' the way "%d" does after its white space:
// takes one sign and the digits after it, and leaves the first other character
// unread (a sign without digits is consumed). Unlike "%d" it never wraps: a
// value outside the int range sets 'big' and leaves 'out' as it was. 'text'
// keeps the token without leading zeros, cut short with "..." if it is long,
// for messages. Returns false, with 'out' and 'big' unset, when there is no
// digit. The caller holds the lock of stdin.
static bool readint(int &out, bool &big, char (&text)[32]) {
  const size_t room = sizeof text - 4;
  size_t len = 0;
  int ch = getc_unlocked(stdin);
  bool neg = ch == '-';
  if (ch == '-' || ch == '+') {
    text[len++] = char(ch);
    ch = getc_unlocked(stdin);
  }
  if (!isdigit(ch)) {
    ungetc(ch, stdin);
    return false;
  }
  // Stops growing once past 10^12, far outside the int range, so that it
  // never overflows: at most 10^13 + 9.
  const long long cap = 1000000000000;
  long long value = 0;
  size_t start = len;
  for (; isdigit(ch); ch = getc_unlocked(stdin)) {
    if (value < cap) value = value * 10 + (ch - '0');
    if (len == start + 1 && text[start] == '0') len = start;  // leading zero
    if (len < room) text[len] = char(ch);
    len++;
  }
  ungetc(ch, stdin);
  strcpy(text + (len < room ? len : room), len <= room ? "" : "...");
  if (neg) value = -value;
  big = value < INT_MIN || value > INT_MAX;
  if (!big) out = int(value);
  return true;
}

// readint after the white space that scanf skips, so that a long run of it
// goes as fast and stops at the same characters, with one lock for all the
// token's bytes. Returns whether there were digits. Exits through fail() when
// either read fails: that sets the error flag, which stays set, and errno
// says why.
static bool readlocked(int &out, bool &big, char (&text)[32]) {
  scanf(" ");
  flockfile(stdin);
  bool got = readint(out, big, text);
  funlockfile(stdin);
  if (ferror(stdin)) fail("read standard input");
  return got;
}

// n and m, as one "%d%d" read takes them: a failed n leaves m unread. An n
// outside 0..mostpoints is refused; past the table of x, its points go to
// the heap, zero as the table starts. An m outside the int range is left 0,
// since it can never be a subset size either.
static void readcounts() {
  char text[32];
  bool big;
  if (!readlocked(n, big, text)) return;
  if (big || n < 0 || n > mostpoints) {
    fprintf(stderr, "a: n must be between 0 and %d, read %s\n", mostpoints, text);
    exit(refused);
  }
  if (n > maxn && !(x = static_cast<double(*)[3]>(calloc(size_t(n) + 1, sizeof *x))))
    fail("allocate the points");
  readlocked(m, big, text);
}

// scanf returns EOF at the end of the input, on a read error and when a long
// token does not fit in memory (errno ENOMEM, neither flag set). A read error
// inside a token still converts what came before it, and later reads go on
// after the lost bytes, so the error flag is checked after every read.
static void readpoints() {
  for (int p = 1; p <= n; p++)
    for (int c = 0; c < 3; c++) {
      int got = scanf("%lf", &x[p][c]);
      if (ferror(stdin) || (got == EOF && !feof(stdin))) fail("read standard input");
    }
}

// ---- The table of distances ----

// Clears the rows of d that the instance uses, 0..n, which build() adds
// into; the rest stays as the process started it, zero, like all of f (a
// process solves one instance): the fill reads those zeros as the start of
// its maximums, and clearing all of d and f would cost more than solving a
// small instance.
static void cleardistances() { memset(d, 0, sizeof d[0] * size_t(n + 1)); }

// The entry of points p and q, from 0 as d starts: past maxn points, where
// no d is built, a set's entries come from here with the same bits.
static double distance(int p, int q) {
  double sum = 0;
  for (int c = 0; c < 3; c++) sum += sqr(x[p][c] - x[q][c]);
  return sum;
}

static void build() {
  for (int p = 1; p <= n; p++)
    for (int q = p + 1; q <= n; q++) d[p][q] = d[q][p] = distance(p, q);
}

// ---- The fill ----

// Always inlined. Every width of the fill is one template, and a target
// attribute cannot depend on a template parameter: so every function that
// handles vectors wider than two lanes is INLINED into the one function that
// is compiled for its width (fill4() for AVX2, fill8() for AVX-512F), and
// takes its target there. None of them passes such a vector by value either,
// which GCC and Clang warn about without AVX even where the call is inlined:
// they take references.
#define INLINED [[gnu::always_inline]] inline static

// The one maximum of the program, for one total or for lanes, taken the way
// the plain algorithm takes it: a candidate wins only when it is strictly
// greater. The result is the same whatever the order of the candidates
// (B4), from a start of 0 or -inf.
template <class T>
INLINED void raise(T &stored, const T &candidate) {
  stored = candidate > stored ? candidate : stored;
}

// raise() as a value, for one total or two lanes, its operands in the same
// order.
template <class T>
static T larger(T stored, T candidate) {
  raise(stored, candidate);
  return stored;
}

// Two lanes at any double of a row: the exact path reads and writes its
// rows of gains from every point, so a vector may start at an odd one,
// unlike get() and put() below.
static lanes load(const double *at) {
  lanes v;
  memcpy(&v, at, sizeof v);
  return v;
}

static void store(double *at, lanes v) { memcpy(at, &v, sizeof v); }

// The vector v at 'at' of f or of a gain row, read or written: it starts on a
// boundary of its size, since f, every block and every row do (aligned()),
// and so does each group in them. Checked there, not here: an assert at
// each of the hundreds of unrolled accesses took an eighth of the compile
// time.
template <class V>
INLINED void get(V &v, const double *at) {
  memcpy(&v, __builtin_assume_aligned(at, sizeof v), sizeof v);
}
template <class V>
INLINED void put(double *at, const V &v) {
  memcpy(__builtin_assume_aligned(at, sizeof v), &v, sizeof v);
}

// f starts on a 2 MB boundary inside its storage, for hugepages(). Aligning
// the array itself would align the whole zero-filled section, and put the
// small tables on pages and page tables of their own.
const size_t hugepage = 1 << 21;
static double fstorage[1050000 + hugepage / sizeof(double)];
double *const f = fstorage + (hugepage - reinterpret_cast<size_t>(fstorage) % hugepage) %
                                 hugepage / sizeof(double);
static_assert(sizeof fstorage / sizeof(double) - hugepage / sizeof(double) >= 1 << 20,
              "f must hold every mask of 20 points");

// The groups of 'width' masks of a block by rank: the group of rank r is
// byrank[r] and the rank of group i is rank[i]; the groups of at most 'size'
// points are the first upto[size].
template <int width>
struct Ranks {
  static const int groups = (1 << low) / width;
  int byrank[groups], rank[groups], upto[largest(width) + 1];
};
template <int width>
constexpr Ranks<width> ranks = [] {
  Ranks<width> table{};
  int ranked = 0;
  for (int size = 0; size <= largest(width); size++) {
    for (int i = 0; i < table.groups; i++)
      if (cal(i) == size) table.rank[i] = ranked, table.byrank[ranked++] = i;
    table.upto[size] = ranked;
  }
  return table;
}();

// The place in a block of the mask 'inblock' of its low points: the groups
// in rank order, each group's masks in lane order.
template <int width>
constexpr int placein(int inblock) {
  return width * ranks<width>.rank[inblock / width] + inblock % width;
}

// What a fill works on: the points 1..n, the size m of the sets whose best
// total it finds, 2 <= m <= n <= fillmost, and the entries of d between the
// points, each +0 on the diagonal and past n. The instance read, or a part
// of it. And the table that it fills, of 'ring' blocks, a power of 2: the
// block of walk number w at w mod ring (blockat()).
//
// A ring of half the blocks is enough where no mask is read after the fill:
// every source of the block w lies 1 << (n - j) blocks behind it for a high
// point j >= low + 1, so at most half of the 1 << (n - low) blocks behind.
// The blocks between a source and w have other places in the ring, so the
// source is as its visit left it; the one exactly half the ring behind
// shares w's place, and visit() reads all its high sources (step 1) before
// it writes the block. A block past m high points is never visited, and
// what its place holds is never read (B7).
typedef double Row[maxn + 1];  // a row of d
struct Instance {
  int n, m;
  const Row *d;
  double *table;
  int ring;
};
static_assert(fillmost + 1 <= maxn + 1, "a row of d holds a fill's points");

// The blocks of the table of a fill of 'count' points: all of them where
// 'whole', else a ring of half of them (see Instance).
static int blocksof(int count, bool whole) {
  int all = 1 << std::max(count - low, 0);
  return whole || all == 1 ? all : all / 2;
}

// The block of walk number w in the table.
static double *blockat(const Instance &in, int w) {
  return in.table + (size_t(w & (in.ring - 1)) << low);
}

// gains(k)[j] is a row of the blocks' order: the mask 'inblock' of the low
// points in its place placein(inblock).
const int pathrows = (fillmost + 1) * (fillmost + 1);
alignas(64) static double pathgains[pathrows][1 << low];
static int points[fillmost + 1];  // points[k]: the high point that depth k + 1 adds

// The rows of depth k, one for each point 0..n. Every row fits, since
// k <= m <= n <= fillmost and so k * (n + 1) + n < (fillmost + 1)^2.
static double (*gains(const Instance &in, int k))[1 << low] {
  assert(k >= 0 && k <= in.m && in.m <= in.n && in.n <= fillmost);
  return &pathgains[k * (in.n + 1)];
}

// Whether the table and the rows of gains start on a boundary of 'bytes',
// and so every block and row in them: each is 1 << low doubles, a whole
// number of the widest vector.
[[maybe_unused]] static bool aligned(const Instance &in, size_t bytes) {
  static_assert((sizeof(double) << low) % sizeof(Vector<8>::type) == 0,
                "a block must be whole vectors of eight");
  return reinterpret_cast<size_t>(in.table) % bytes == 0 &&
         reinterpret_cast<size_t>(pathgains) % bytes == 0 &&
         (sizeof(double) << low) % bytes == 0;
}

// 2 MB pages for the part of the table that the instance fills, before its
// first touch: a fault for each 4 kB page costs more than the fill. Only
// where a whole 2 MB page is filled, since a page is cleared in full. A
// hint: where the kernel does not take it, nothing changes. The table
// starts on a 2 MB boundary.
//
// Only for f. The table of a fill past 20 points (bigtable()) takes the
// pages that the system gives unasked: asked for 2 MB pages, a kernel that
// compacts memory for such a request (transparent_hugepage/defrag set to
// madvise, as here) spent 1.9 to 2.4 s of system time on the 1 GiB table of
// 28 points, against 0.4 to 0.5 s for 4 kB pages.
static void hugepages(const Instance &in) {
  if (in.table != f) return;
  const size_t bytes = (sizeof(double) << low) * size_t(in.ring);
  if (bytes >= hugepage) madvise(in.table, bytes / hugepage * hugepage, MADV_HUGEPAGE);
}

// The top of a set of low points that is not empty: its largest point.
static int topof(int s) {
  assert(s > 0 && s < 1 << low);
  return unsignedbits - __builtin_clz(unsigned(s));
}

// The top of the block with the walk number w > 0 among 'count' points:
// the point of its lowest bit.
static int topofwalk(int w, int count) {
  assert(w > 0);
  return count - __builtin_ctz(unsigned(w));
}

// The first walk number past the descendants of the block w: they add points
// above its top, the bits under its lowest one, so they are the numbers from
// w up to w plus its lowest bit.
static int pastdescendants(int w) { return w + (w & -w); }

// How the masks of a group of 'width' take the candidates from the group's
// own masks: by levels, level l (1..lanebits(width)) giving each lane of l
// points of the lanes its candidates from its lanes of l - 1, final after
// level l - 1 (B6). A candidate is the source lane's total plus the gain of
// the point there (B1). The gains of the points of the lanes sit in slots,
// vectors stored as the rows 0..lanebits(width) of the gains: lane t of slot
// s holds the gain of point[s][t] at the lane from[s][t] of the group, or
// -inf where point[s][t] is 0, and a sum with -inf is -inf or NaN, which
// never wins (B4). Slot 0 is level 1's: lane 0's total in every lane plus
// slot 0 is each lane's candidate. A later level adds each of its slots to
// the totals, a gain at each source lane (so a slot holds gains of several
// points), and its round r moves the sums of slot[r] to the lanes that take
// them: lane t takes lane take[r][t], or a lane of -inf where it takes
// nothing. Four lanes: lanes 1 and 2 from lane 0 at once, then one slot of
// the gains at lanes 1 and 2 and two rounds for lane 3, in place of three
// steps, each of an addition, a shuffle and a maximum in a chain, with the
// gains in half the lanes of a row for each point. A level has as few slots
// as the most targets of a source lane, and as few rounds as the most
// sources of a target.
template <int width>
struct Plan {
  static const int bits = lanebits(width);
  static const int most = bits + 1;           // slots: the rows 0..bits
  static const int edges = width * bits / 2;  // candidates: a round takes one at least
  int slots, rounds, point[most][width], from[most][width], slot[edges],
      take[edges][width];
  int firstslot[bits + 2], firstround[bits + 2];  // the first of level l, for l >= 1
};
template <int width>
constexpr Plan<width> plan = [] {
  Plan<width> table{};
  const int bits = Plan<width>::bits;
  for (int b = 0; b < bits; b++) table.point[0][1 << b] = b + 1;
  for (int t = 0; t < width; t++) table.take[0][t] = t;
  table.slots = table.rounds = 1;
  // Whether lane t of round r takes a sum yet.
  bool taker[Plan<width>::edges][width] = {};
  for (int l = 2; l <= bits; l++) {
    table.firstslot[l] = table.slots, table.firstround[l] = table.rounds;
    // The candidates of the level, coloured so that no two of a colour
    // share a source or a target: as many colours as the most candidates at
    // one lane, as a bipartite graph allows (Konig), found by search.
    int source[Plan<width>::edges] = {}, target[Plan<width>::edges] = {};
    int bit[Plan<width>::edges] = {}, colour[Plan<width>::edges] = {};
    int count = 0, colours = 0;
    for (int t = 0; t < width; t++)
      for (int b = 0; b < bits; b++)
        if (cal(t) == l && (t >> b & 1))
          source[count] = t - (1 << b), target[count] = t, bit[count++] = b;
    for (int lane = 0; lane < width; lane++) {
      int at = 0;
      for (int e = 0; e < count; e++) at += source[e] == lane || target[e] == lane;
      colours = std::max(colours, at);
    }
    for (int e = 0; e < count; e++) colour[e] = -1;
    for (int e = 0; e < count;) {
      if (++colour[e] == colours) {  // none left: another for the one before
        colour[e--] = -1;
        continue;
      }
      bool clash = false;
      for (int o = 0; o < e; o++)
        clash |=
            colour[o] == colour[e] && (source[o] == source[e] || target[o] == target[e]);
      e += !clash;
    }
    // A colour is a round, in the first slot of the level that has none of
    // its sources.
    for (int c = 0; c < colours; c++) {
      auto clashes = [&](int s) {
        for (int e = 0; e < count; e++)
          if (colour[e] == c && s < table.slots && table.point[s][source[e]]) return true;
        return false;
      };
      int s = table.firstslot[l];
      while (clashes(s)) s++;
      table.slots = std::max(table.slots, s + 1);
      int r = table.rounds++;
      table.slot[r] = s;
      for (int e = 0; e < count; e++)
        if (colour[e] == c) {
          table.point[s][source[e]] = bit[e] + 1, table.from[s][source[e]] = source[e];
          table.take[r][target[e]] = source[e], taker[r][target[e]] = true;
        }
    }
    // A lane that takes nothing takes a lane of -inf, the nearest: in its
    // own pair of lanes where there is one, so that a round that moves sums
    // within pairs is a shuffle that crosses no pair, as fast as an addition.
    for (int r = table.firstround[l]; r < table.rounds; r++)
      for (int t = 0; t < width; t++)
        for (int near = 0; !taker[r][t]; near++)
          if (table.point[table.slot[r]][t ^ near] == 0)
            table.take[r][t] = t ^ near, taker[r][t] = true;
  }
  table.firstslot[bits + 1] = table.slots, table.firstround[bits + 1] = table.rounds;
  return table;
}();

// Whether plan<width> gives every candidate of a group's own masks once,
// from a source of the level before, and nothing else: each lane t of each
// round takes a sum of a slot of its level that holds the gain of a point
// of t at t without it, or one that is -inf; and the slots fit their rows.
template <int width>
constexpr bool planned() {
  const Plan<width> &order = plan<width>;
  const int bits = Plan<width>::bits;
  if (order.slots > Plan<width>::most) return false;
  int taken[width] = {};  // the points of each lane whose candidate was taken
  for (int l = 1; l <= bits; l++)
    for (int r = order.firstround[l]; r < order.firstround[l + 1]; r++) {
      int s = order.slot[r];
      if (s < order.firstslot[l] || s >= order.firstslot[l + 1]) return false;
      for (int t = 0; t < width; t++) {
        int from = l == 1 ? 0 : order.take[r][t], p = order.point[s][l == 1 ? t : from];
        if (p == 0) continue;  // -inf
        if (cal(t) != l || !(t >> (p - 1) & 1) || from != t - (1 << (p - 1)) ||
            order.from[s][l == 1 ? t : from] != from || (taken[t] >> (p - 1) & 1))
          return false;
        taken[t] |= 1 << (p - 1);
      }
    }
  for (int t = 0; t < width; t++)
    if (taken[t] != t) return false;
  return true;
}
static_assert(planned<2>() && planned<4>() && planned<8>(),
              "a plan takes each candidate once");
static_assert(plan<4>.slots == 2 && plan<4>.rounds == 3 && plan<8>.slots == 4 &&
                  plan<8>.rounds == 6,
              "as few slots and rounds as the candidates allow");

// lowsums[j][s]: the gain of the low point j over the mask s of the low
// points, for depth 0.
typedef double Lowsums[low + 1][1 << low];

// Depth 0, the block of no high points: the gains over the low points alone,
// one addition each (B2), for every point of the instance, the points of the
// lanes' in their slots; and in 'lowsums' those of the low points, by mask.
template <int width>
INLINED void lowgains(const Instance &in, Lowsums &lowsums) {
  constexpr const Plan<width> &order = plan<width>;
  for (int j = 1; j <= in.n; j++) {
    double sum[1 << low] = {};
    for (int s = 1; s < 1 << low; s++) sum[s] = sum[s - a[topof(s)]] + in.d[j][topof(s)];
    if (j <= low) memcpy(lowsums[j], sum, sizeof sum);
    if (j > Plan<width>::bits)
      for (int s = 0; s < 1 << low; s++) gains(in, 0)[j][placein<width>(s)] = sum[s];
  }
  for (int slot = 0; slot < order.slots; slot++)
    for (int s = 0; s < 1 << low; s++) {
      int lane = s % width, point = order.point[slot][lane];
      gains(in, 0)[slot][placein<width>(s)] =
          point ? lowsums[point][s - lane + order.from[slot][lane]]
                : -std::numeric_limits<double>::infinity();
    }
}

// Fills the block of depth 0, after lowgains(), from its 'gain', mask by
// mask in increasing order, so that every source comes first (B6), each
// maximum from 0 (B5) over the plain programme's candidates (B1, B2).
// Without vectors: a fill has one such block, and inside() for it took a
// tenth of the compile time.
template <int width>
static void depth0(const Instance &in, const Lowsums &gain) {
  for (int s = 0; s < 1 << low; s++) {
    double best = 0;
    for (int rest = s; rest; rest &= rest - 1) {
      int j = __builtin_ctz(unsigned(rest)) + 1;
      raise(best, in.table[placein<width>(s - a[j])] + gain[j][s - a[j]]);
    }
    in.table[placein<width>(s)] = best;
  }
}

// How inside() comes by the gains of the low points: made from the
// parent's, with or without storing them for the children (a leaf has none).
enum Making : int { made, madeandstored };

// The rows of gains of the low points for inside(): the parent's 'from'
// plus entry[j] = d[j][top] for the points past the lanes', and for the
// slots plus slotentry[s], d[point][top] at each lane of a gain and 0 at
// the others (-inf stays -inf), stored in 'to'.
template <int width>
struct Lowrows {
  const double (*from)[1 << low];
  double (*to)[1 << low];
  double entry[low + 1];
  typename Vector<width>::type slotentry[Plan<width>::most];
};

// slotentry[s] of 'rows' from entries, d[p][top] at lane p for the points p
// of the lanes and 0 at lane 0: lane t takes point[s][t].
template <int width, int s, size_t... lane>
INLINED void spreadslot(Lowrows<width> &rows, const typename Vector<width>::type &entries,
                        std::index_sequence<lane...>) {
  rows.slotentry[s] =
      __builtin_shufflevector(entries, entries, plan<width>.point[s][lane]...);
}
template <int width, size_t... s>
INLINED void spread(Lowrows<width> &rows, const typename Vector<width>::type &entries,
                    std::index_sequence<s...>) {
  (spreadslot<width, s>(rows, entries, std::make_index_sequence<width>()), ...);
}

// The gains of the low point j, or of the slot j, for the group at 'at', as
// 'how' makes them. inside() reads each slot at each of its groups, and the
// row of a point j past the lanes' at each source without j, once each: so
// a gain is made where it is read, once, and a child, whose groups take
// from the same sources, reads only gains made there (B2).
template <Making how, bool slot, int width, class V>
INLINED void gainof(V &gain, const Lowrows<width> &rows, int j, int at) {
  get(gain, rows.from[j] + at);
  if constexpr (slot)
    gain += rows.slotentry[j];
  else
    gain += rows.entry[j];
  if constexpr (how == madeandstored) put(rows.to[j] + at, gain);
}

// The round r of within(): the sums of its slot moved to the lanes that
// take them.
template <int width, int r, size_t... lane>
INLINED void takeround(typename Vector<width>::type &best,
                       const typename Vector<width>::type (&sums)[Plan<width>::most],
                       std::index_sequence<lane...>) {
  const typename Vector<width>::type &from = sums[plan<width>.slot[r]];
  raise(best, __builtin_shufflevector(from, from, plan<width>.take[r][lane]...));
}
template <int width, int r, int end>
INLINED void rounds(typename Vector<width>::type &best,
                    const typename Vector<width>::type (&sums)[Plan<width>::most]) {
  if constexpr (r < end) {
    takeround<width, r>(best, sums, std::make_index_sequence<width>());
    rounds<width, r + 1, end>(best, sums);
  }
}

// Lane 0 of v in every lane.
template <class V, size_t... lane>
INLINED void broadcast(V &to, const V &v, std::index_sequence<lane...>) {
  to = __builtin_shufflevector(v, v, (lane * 0)...);
}

// The candidates that each mask of the group of rank r takes from the
// group's own masks, by plan<width>, level l on: first the sums of each
// slot of the level, from the totals as the level before left them (lane 0
// in every lane for level 1), then its rounds.
template <int width, Making how, int l = 1>
INLINED void within(typename Vector<width>::type &best, const Lowrows<width> &rows,
                    int r) {
  constexpr const Plan<width> &order = plan<width>;
  if constexpr (l <= Plan<width>::bits) {
    typename Vector<width>::type sums[Plan<width>::most], gain, from = best;
    if constexpr (l == 1) broadcast(from, best, std::make_index_sequence<width>());
#pragma GCC unroll 4
    for (int s = order.firstslot[l]; s < order.firstslot[l + 1]; s++) {
      gainof<how, true>(gain, rows, s, width * r);
      sums[s] = from + gain;
    }
    rounds<width, order.firstround[l], order.firstround[l + 1]>(best, sums);
    within<width, how, l + 1>(best, rows, r);
  }
}

// The candidates that add a low point, for the group of rank r of 'block',
// with the gains of the low points that 'rows' and 'how' give. Needs in
// start[r] the best of the group's other candidates so far: those from its
// high sources, and in done[] the groups of lower rank as stored. Stores
// the group final in the block and in done[r]. The group takes the
// candidates from its sources, the groups without one of its points past
// the lanes' (the same lanes, gains at the same places), of lower rank and
// so final (B6), read from done[] rather than from the block that they
// were just stored in; then within() gives the candidates among its own
// masks. One instance for each rank, so that the sources are constants; a
// group is one vector, stored once.
template <int width, int r, Making how>
INLINED void ingroup(double *block, const Lowrows<width> &rows,
                     const typename Vector<width>::type *start,
                     typename Vector<width>::type *done) {
  constexpr const Ranks<width> &order = ranks<width>;
  constexpr int i = order.byrank[r];
  typename Vector<width>::type best, gain;
  best = start[r];
#pragma GCC unroll low
  for (int rest = i; rest; rest &= rest - 1) {
    int source = order.rank[i - (rest & -rest)];
    int j = __builtin_ctz(unsigned(rest)) + lanebits(width) + 1;
    assert(source < r);
    gainof<how, false>(gain, rows, j, width * source);
    raise(best, done[source] + gain);
  }
  within<width, how>(best, rows, r);
  put(block + width * r, best);
  done[r] = best;
}

// ingroup() for every group of 'block', in rank order. The groups side by
// side in one function, not each calling the next: the compiler then goes
// over each group's code once, where a chain of inlined calls costs it time
// that grows with the square of their number. Each group stays in a
// register, or where the compiler keeps it, for the groups that take from
// it: a load of the block just stored would wait for the store.
template <int width, Making how, size_t... r>
INLINED void inside(double *block, const Lowrows<width> &rows,
                    const typename Vector<width>::type *start,
                    std::index_sequence<r...>) {
  typename Vector<width>::type done[sizeof...(r)];
  (ingroup<width, r, how>(block, rows, start, done), ...);
}
template <int width, Making how>
INLINED void inside(double *block, const Lowrows<width> &rows,
                    const typename Vector<width>::type *start) {
  inside<width, how>(block, rows, start, std::make_index_sequence<ranks<width>.groups>());
}

// The largest of 'best' and the final totals of m points in a block whose
// masks of m points have 'wanted' low points, of which the first 'masks'
// hold only points of the instance: in each lane, those of the groups of
// 'wanted' points less the lane's.
template <int width>
INLINED double keep(const double *block, int wanted, int masks, double best) {
  constexpr const Ranks<width> &order = ranks<width>;
  if (wanted > low) return best;  // no mask of m points: most blocks when m is large
#pragma GCC unroll 4
  for (int lane = 0; lane < width; lane++) {
    int size = wanted - cal(lane);
    if (size < 0 || size > largest(width)) continue;
    for (int r = size ? order.upto[size - 1] : 0; r < order.upto[size]; r++)
      if (width * order.byrank[r] + lane < masks) raise(best, block[width * r + lane]);
  }
  return best;
}

// to = from + entry, for a row.
template <int width>
INLINED void step(double *to, const double *from, double entry) {
  typename Vector<width>::type sum;
#pragma GCC unroll unrollall
  for (int v = 0; v < ranks<width>.groups; v++) {
    get(sum, from + v * width);
    put(to + v * width, sum + entry);
  }
}

// Step 1 of visit() for one high point j: the candidates from 'source', the
// block without j, plus the gain of j, the parent's 'parentrow' plus
// 'entry' = d[j][top] where 'plus', else the parent's row itself; stored
// as the child's 'row' unless a leaf.
template <int width, bool leaf, bool plus>
INLINED void highsource(typename Vector<width>::type *candidates, const double *parentrow,
                        double *row, const double *source, double entry) {
  typename Vector<width>::type sum, groups;
#pragma GCC unroll unrollall
  for (int v = 0; v < ranks<width>.groups; v++) {
    get(sum, parentrow + v * width);
    if constexpr (plus) sum += entry;
    if (!leaf) put(row + v * width, sum);
    get(groups, source + v * width);
    raise(candidates[v], groups + sum);
  }
}

// Fills the block of walk number w at depth k >= 1, whose top is 'top'.
// Needs its sources final, points up to depth k set, and gains(k - 1) of
// its parent. Leaves its masks of at most m points final and, unless it is
// a leaf, gains(k) for its children. Returns the largest of 'best' and its
// totals of m points.
template <int width, bool leaf>
INLINED double visit(const Instance &in, int w, int k, int top, double best) {
  typedef typename Vector<width>::type vector;
  const int vectors = ranks<width>.groups;  // a group each
  assert(k >= 1 && k <= in.m);
  assert(cal(w) == k && topofwalk(w, in.n) == top && points[k - 1] == top);
  assert(leaf == (top == in.n || k == in.m));
  double *block = blockat(in, w);
  // 1. The candidates from the high sources: for each high point j, the
  // block without j, plus the gain of j, its parent's plus d[j][top] (B2,
  // B3). That gain is also the child's gain row of j.
  vector candidates[vectors] = {};  // no candidate: 0, as f starts (B5)
  double(*to)[1 << low] = gains(in, k), (*from)[1 << low] = gains(in, k - 1);
  for (int h = 0; h < k; h++) {
    int j = points[h];
    double entry = in.d[j][top];
    // The walk number without the bit of j, 1 << (n - j) blocks behind.
    const double *source = blockat(in, w - (1 << (in.n - j)));
    const double *parentrow = from[j];
    double *row = to[j];
    __asm__("" : "+r"(parentrow), "+r"(row), "+r"(source));  // each one register
    if (h < k - 1)
      highsource<width, leaf, true>(candidates, parentrow, row, source, entry);
    else  // j = top adds d[top][top] = +0, which changes no bit (B3)
      highsource<width, leaf, false>(candidates, parentrow, row, source, entry);
  }
  if (k == in.m) {  // 2. No low point is added: store them.
#pragma GCC unroll unrollall
    for (int v = 0; v < vectors; v++) put(block + v * width, candidates[v]);
  } else {
    // 3. The children's gains of the points above top.
    for (int j = top + 1; j <= in.n; j++) step<width>(to[j], from[j], in.d[j][top]);
    // 4. The candidates that add a low point, starting from those of step 1,
    // with the gains of the low points made on the way.
    Lowrows<width> rows{from, to, {}, {}};
    for (int j = 1; j <= low; j++) rows.entry[j] = in.d[j][top];
    vector entries{};  // d[p][top] at lane p for the points of the lanes
    for (int p = 1; p <= lanebits(width); p++) entries[p] = in.d[p][top];
    spread<width>(rows, entries, std::make_index_sequence<plan<width>.slots>());
    inside<width, leaf ? made : madeandstored>(block, rows, candidates);
  }
  // 5. The best total of m points.
  return keep<width>(block, in.m - k, 1 << low, best);
}

// The place in f of a mask of the points 1..count, for groups of 'width'
// masks: blocks in walk order, each block's masks at their placein().
template <int width>
static int place(int mask, int count) {
  int walk = 0;
  for (int p = low + 1; p <= count; p++)
    if (mask & a[p]) walk += 1 << (count - p);
  return (walk << low) + placein<width>(mask % (1 << low));
}

#ifndef NDEBUG

// The fill checked against the plain programme, for an instance small enough:
// every mask of at most m points must hold the plain programme's bits at its
// place, and 'best' must be their largest total of m points. Aborts with a
// message that names the first mask that differs.
static int placeof(int mask);
static void checkfill(const Instance &in, double best) {
  const int checked = 12;
  if (in.n > checked) return;
  static double plain[1 << checked];
  memset(plain, 0, sizeof plain);
  for (int mask = 0; mask < 1 << in.n; mask++)
    for (int j = 1; j <= in.n; j++) {
      if (mask & a[j]) continue;
      double gain = 0;
      for (int q = 1; q <= in.n; q++)
        if (q != j && (mask & a[q])) gain += in.d[j][q];
      double candidate = plain[mask] + gain;
      if (candidate > plain[mask + a[j]]) plain[mask + a[j]] = candidate;
    }
  // A ring holds the last blocks of the walk, as the blocks before them
  // left them; the blocks past m high points are not there.
  const int blocks = blocksof(in.n, true);
  double want = 0;
  for (int mask = 0; mask < 1 << in.n; mask++) {
    if (cal(mask) == in.m && plain[mask] > want) want = plain[mask];
    int at = placeof(mask), walk = at >> low;
    if (cal(mask) > in.m || walk < blocks - in.ring || cal(walk) > in.m) continue;
    const double &got = blockat(in, walk)[at % (1 << low)];
    if (memcmp(&got, &plain[mask], sizeof plain[0]) != 0) {
      fprintf(stderr,
              "a: the fill left %a for the mask %#x where the plain programme has %a\n",
              got, unsigned(mask), plain[mask]);
      abort();
    }
  }
  if (memcmp(&best, &want, sizeof want) != 0) {
    fprintf(stderr, "a: the fill found %a as the best total of %d points, not %a\n", best,
            in.m, want);
    abort();
  }
}
#endif

// visit() of a leaf or not, as a function of its own for each width.
typedef double (*Visit)(const Instance &in, int w, int k, int top, double best);

// Depth 0, then the blocks past it in walk order, of at most m high points,
// in groups of 'width' masks, each visited by leafvisit or innervisit; the
// blocks past m high points are skipped with all their descendants. Returns
// the largest of 0 and the totals of m points.
template <int width, Visit leafvisit, Visit innervisit>
INLINED double fillwith(const Instance &in) {
  static_assert((1 << low) % width == 0, "a block must be whole groups");
  Lowsums lowsums = {};  // 0 past n: for masks that are not used
  lowgains<width>(in, lowsums);
  depth0<width>(in, lowsums);
  // When n < low, the masks past 1 << n have points that the instance lacks.
  double best = keep<width>(in.table, in.m, 1 << std::min(in.n, low), 0);
  for (int w = 1; w < 1 << std::max(in.n - low, 0);) {
    int k = cal(w);
    if (k > in.m) {
      w = pastdescendants(w);
      continue;
    }
    int top = topofwalk(w, in.n);
    assert(k == 1 || points[k - 2] == topofwalk(w & (w - 1), in.n));
    points[k - 1] = top;
    best = (top == in.n || k == in.m ? leafvisit : innervisit)(in, w, k, top, best);
    w++;
  }
  return best;
}

// The widths of the fill, each as the functions that fill with it, compiled
// for the instructions that it needs. The visits are calls, not inlined
// into the walk: one call a block costs nothing that shows, and the
// compiler takes a third less time over three functions than over one.
#ifdef X86FEATURES
// AVX2 does not imply FMA, and nothing contracts with -ffp-contract=off.
#define AVX2 [[gnu::noinline]] __attribute__((target("avx2"))) static
AVX2 double leaf4(const Instance &in, int w, int k, int top, double best) {
  return visit<4, true>(in, w, k, top, best);
}
AVX2 double inner4(const Instance &in, int w, int k, int top, double best) {
  return visit<4, false>(in, w, k, top, best);
}
AVX2 double fill4(const Instance &in) { return fillwith<4, leaf4, inner4>(in); }
// Eight lanes where the processor has AVX-512F: twice the sums of an
// instruction where its units are as wide (two vectors of eight a clock for
// additions and maxima on this project's AMD EPYC), as many where they are
// half as wide. AVX-512F does not imply FMA either.
#define AVX512 [[gnu::noinline]] __attribute__((target("avx512f"))) static
AVX512 double leaf8(const Instance &in, int w, int k, int top, double best) {
  return visit<8, true>(in, w, k, top, best);
}
AVX512 double inner8(const Instance &in, int w, int k, int top, double best) {
  return visit<8, false>(in, w, k, top, best);
}
AVX512 double fill8(const Instance &in) { return fillwith<8, leaf8, inner8>(in); }
#endif
[[gnu::noinline]] static double leaf2(const Instance &in, int w, int k, int top,
                                      double best) {
  return visit<2, true>(in, w, k, top, best);
}
[[gnu::noinline]] static double inner2(const Instance &in, int w, int k, int top,
                                       double best) {
  return visit<2, false>(in, w, k, top, best);
}
static double fill2(const Instance &in) { return fillwith<2, leaf2, inner2>(in); }

// A width that the fill can run with: its lanes, whether the processor has
// the instructions, the fill, and where it leaves the masks in f.
struct Width {
  int lanes;
  bool usable;
  double (*fill)(const Instance &in);
  int (*place)(int mask, int n);
};
// The widest first. Whether the processor has the instructions is what
// glibc's loader found, read once at start: GLIBC_TUNABLES=glibc.cpu.hwcaps=
// -AVX512F hides AVX-512F, -AVX2,-AVX512F both, and the fill takes the next
// width.
static const Width widths[] = {
#ifdef X86FEATURES
    {8, CPU_FEATURE_ACTIVE(AVX512F), fill8, place<8>},
    {4, CPU_FEATURE_ACTIVE(AVX2), fill4, place<4>},
#endif
    {2, true, fill2, place<2>},
};
// The width of the run: the first usable one.
static const Width &chosenwidth =
    *std::find_if(widths, widths + sizeof widths / sizeof *widths,
                  [](const Width &w) { return w.usable; });

// The lanes of the width that the fill runs with in this process.
static int lanes_chosen() { return chosenwidth.lanes; }

// The points of the instance that a table was filled for last.
static int filledpoints;

// Fills the table for the instance 'in', and returns the largest of 0 and
// its totals of m points, the answer. Leaves every used mask, those of at
// most m points, final (B7), at its placeof() in a table of every block,
// or of the last blocks of the walk in a ring.
static double fill(const Instance &in) {
  assert(in.m >= 2 && in.m <= in.n && in.n <= fillmost);
  assert(in.ring == blocksof(in.n, true) || in.ring == blocksof(in.n, false));
  assert(aligned(in, sizeof(Vector<8>::type)));
  hugepages(in);
  filledpoints = in.n;
  double best = chosenwidth.fill(in);
#ifndef NDEBUG
  checkfill(in, best);
#endif
  return best;
}

// The place in a table of every block at which fill() left the total of
// 'mask', for the width of the run, valid after fill() returns, for the
// points of its instance.
static int placeof(int mask) { return chosenwidth.place(mask, filledpoints); }

// ---- The exact path ----

// True when no sum of entries of d can round: every entry is a whole number
// and all of them together are below 2^53, so that every partial sum, in any
// order, is a whole number below 2^53, which a double holds exactly. Entries
// with fractions take the fill, even where their sums would not round.
static bool exact() {
  const unsigned long long limit = 1ULL << DBL_MANT_DIG;
  unsigned long long total = 0;
  for (int p = 1; p <= n; p++)
    for (int q = p + 1; q <= n; q++) {
      double v = d[p][q];                      // +0 or more: d holds sums of squares
      if (!(v < double(limit))) return false;  // NaN, infinite or too large
      unsigned long long whole = static_cast<unsigned long long>(v);
      if (double(whole) != v) return false;  // a fraction
      total += whole;
      if (total >= limit) return false;
    }
  return true;
}

// Every sum is exact, so the best total of m points is the same whichever
// order its entries of d are added in, and sums may be regrouped, and the
// points taken in any order. The search takes them in order of spread
// (regroup()): position i holds the point at[i], whose bit is bit[i]; row
// is d in that order, padded to whole lanes: a row's last lane starts at n
// <= 20 and ends at n + 1 <= 21. Gains hold -inf past n, which never wins.
const int padded = 22;  // points 0..21
static_assert(padded >= 20 + twolanes, "a row must hold the lane that starts at n");
const double never = -std::numeric_limits<double>::infinity();
// The search's tables, side by side: a run's first touch of a page costs a
// fault, which takes as long as thousands of instructions, and these span
// three or four pages. (Aligned to a page, they would align the whole
// zero-filled section, and leave the page before it nearly empty.)
struct Tables {
  double row[21][padded];
  // pairtop[p][k]: the sum of the k (k - 1) / 2 largest entries of row among
  // the positions p..n, k < m and k <= n - p + 1 (regroup()): no k of those
  // positions hold more among themselves.
  double pairtop[22][21];
  // rowtop[q][k]: the sum of the k largest entries of row q among the
  // positions q + 1..n, k <= n - q (regroup()).
  double rowtop[21][21];
  int at[21], bit[21];
};
static Tables tables;
static double (&row)[21][padded] = tables.row;
static double (&pairtop)[22][21] = tables.pairtop;
static double (&rowtop)[21][21] = tables.rowtop;
static int (&at)[21] = tables.at, (&bit)[21] = tables.bit;

// The total of the triple q < u < j over the points taken, given each
// point's gain over them: grouped as (gain[q] + gain[u] + d[q][u]) +
// gain[j] + (d[q][j] + d[u][j]), it needs no gains over q first. One
// grouping for every caller, a double or the lanes of several j: the pruned
// route's margin counts the roundings of this one (see there). 'base' is
// pairbase(q, u).
static double pairbase(int q, int u, const double *gain) {
  return gain[q] + gain[u] + row[q][u];
}
template <class V>
INLINED V tripleof(const V &base, const V &gainj, const V &rowqj, const V &rowuj) {
  return base + gainj + (rowqj + rowuj);
}

// The best total of the triples q < u < j among p..n, side by side: q is
// the first (twomore()), or any (threemore()).
static lanes twomore(int q, const double *gain, lanes best) {
  for (int u = q + 1; u < n; u++) {
    double base = pairbase(q, u, gain);
    lanes bases = {base, base};
    for (int j = u + 1; j <= n; j += twolanes)
      best = larger(best,
                    tripleof(bases, load(gain + j), load(row[q] + j), load(row[u] + j)));
  }
  return best;
}
static lanes threemore(int p, const double *gain, lanes best) {
  for (int q = p; q + 2 <= n; q++) best = twomore(q, gain, best);
  return best;
}

// The gains over one more point q, for the points after it, and -inf past n.
static void over(double *next, const double *gain, int q) {
  for (int j = q + 1; j <= n; j += twolanes)
    store(next + j, load(gain + j) + load(row[q] + j));
  next[n + 1] = never;
}

// after[q], for p < q <= n - count + 1: the sum of the 'count' largest of
// gain[q..n], for the children of a node, all in one pass.
static void largestafter(const double *gain, int p, int count, double *after) {
  double top[20];  // the 'size' largest so far, largest first
  int size = 0;
  for (int q = n; q > p; q--) {
    double v = gain[q];
    if (size < count || v > top[count - 1]) {
      int i = size < count ? size++ : count - 1;
      for (; i > 0 && top[i - 1] < v; i--) top[i] = top[i - 1];
      top[i] = v;
    }
    if (size < count) continue;
    double sum = 0;
    for (int i = 0; i < count; i++) sum += top[i];
    after[q] = sum;
  }
}

// largestafter() for the exact route: the sum of the 'count' largest is
// kept as they change, sum - evicted + v, in place of summing them again for
// each q. Every step is exact: each partial result is a sum of distinct
// entries of d (the gains of distinct points over the points taken), a
// whole number below 2^53 as exact() found their sum of all to be. They are
// kept smallest first, in top[least..end): the points go by spread, so
// gain[q] tends to grow as q falls, and a new one mostly goes in near the
// end. Below top[least] lies -inf or an evicted gain, smaller than any that
// goes in after it, so the insertion needs no test for the start.
static void largestafterexact(const double *gain, int p, int count, double *after) {
  assert(count <= n - p);
  double top[21];  // top[0] and the n - p < 20 that go in
  top[0] = never;
  int least = 1, end = 1, q = n;
  auto insert = [&](double v) {
    int i = end++;
    for (; top[i - 1] > v; i--) top[i] = top[i - 1];
    top[i] = v;
  };
  double sum = 0;
  for (int i = 0; i < count; i++, q--) sum += gain[q], insert(gain[q]);
  after[q + 1] = sum;
  for (; q > p; q--) {
    double v = gain[q];
    if (v > top[least]) sum = sum - top[least++] + v, insert(v);
    after[q] = sum;
  }
}

// The bound on the child of a node that takes q and then r more points
// after it: a set's total is the total of the points taken, plus the gain
// of each point taken after them, plus the entries among those. The child
// adds gain[q]; its points' gains are the node's plus their entries with q,
// which sum to at most after[q + 1] and the r largest of row q after q; and
// r points after q hold at most pairtop[q + 1][r] among themselves. Each
// is a sum of distinct entries of d, and so is the bound.
static double childbound(int q, int r, double total, const double *gain,
                         const double *after) {
  return total + gain[q] + after[q + 1] + rowtop[q][r] + pairtop[q + 1][r];
}

// Raises 'best' by the sets of 'left' more points among p..n (left >= 3),
// given the total of the points taken ('taken') and each point's gain over
// them. The last three levels run without calls, the first of them cut as
// every child is. A child whose childbound() is below the best cannot raise
// it: every sum here is exact, so the bound is too, and it needs no margin.
// With showpoints, a leaf whose best reaches the best offers its sets one
// by one, as threemore() groups them (a set's total is the same in any
// grouping), so that the first in mask order among the largest is kept;
// and a child is cut only below the best, never at it, since a tied set may
// come first.
static void grow(int p, int left, double total, const double *gain, Best<double> &best,
                 int taken) {
  assert(left >= 3 && p + left - 1 <= n);
  double after[22];
  largestafterexact(gain, p, left - 1, after);
  if (left == 3) {  // the first point's childbound() cuts here too
    lanes top = {never, never};
    for (int q = p; q + 2 <= n; q++)
      if (!(childbound(q, 2, total, gain, after) < best.total))
        top = twomore(q, gain, top);
    double leaf = total + larger(top[0], top[1]);
    if (!showpoints || leaf < best.total) {
      raise(best.total, leaf);
      return;
    }
    for (int q = p; q + 2 <= n; q++)
      for (int u = q + 1; u < n; u++) {
        double base = pairbase(q, u, gain);
        for (int j = u + 1; j <= n; j++)
          best.offer(total + tripleof(base, gain[j], row[q][j], row[u][j]),
                     Set(taken + bit[q] + bit[u] + bit[j]));
      }
    return;
  }
  for (int q = p; q + left - 1 <= n; q++) {
    if (childbound(q, left - 1, total, gain, after) < best.total) continue;
    double next[padded];
    over(next, gain, q);
    grow(q + 1, left - 1, total + gain[q], next, best, taken + bit[q]);
  }
}

// at, bit, row, rowtop and pairtop from d, for the search. The points go
// by the sum of their row of d, largest first (then by number): the points
// far from the rest come first, so the best sets are met early and the
// bounds cut more. The order changes no total, only which nodes are cut.
static void regroup() {
  // Only a node with more than three points left has children to cut, and
  // with m > n - 2 there are at most n sets: then neither order nor bounds.
  const bool cuts = m >= 4 && m <= n - 2;
  double spread[21] = {};
  for (int p = 1; p <= n; p++) {
    at[p] = p;
    for (int q = 1; cuts && q <= n; q++) spread[p] += d[p][q];
  }
  std::sort(at + 1, at + n + 1, [&](int p, int q) {
    return spread[p] > spread[q] || (spread[p] == spread[q] && p < q);
  });
  for (int i = 1; i <= n; i++) {
    bit[i] = a[at[i]];
    std::fill(row[i], row[i] + padded, 0.0);  // the lanes past n, and column 0
    for (int j = 1; j <= n; j++) row[i][j] = d[at[i]][at[j]];
  }
  if (!cuts) {  // no bound is below a total
    for (auto &sums : pairtop) std::fill(sums, sums + 21, -never);
    return;
  }
  // Each row's entries after its position, largest first, and their sums;
  // then, from p = n down, the entries among p..n, largest first, as row
  // p's merged into those among p + 1..n: no bound needs more than the
  // (m - 1) (m - 2) / 2 largest. Each sum adds in that order. Each list ends
  // in -inf, below every entry, so that the merge needs no test for its
  // ends.
  double sorted[21][20];
  for (int q = 1; q <= n; q++) {
    double *own = sorted[q];
    std::copy(row[q] + q + 1, row[q] + n + 1, own);
    std::sort(own, own + n - q, [](double u, double v) { return u > v; });
    own[n - q] = never;
    rowtop[q][0] = 0;
    for (int k = 1; k <= n - q; k++) rowtop[q][k] = rowtop[q][k - 1] + own[k - 1];
  }
  const int cap = (m - 1) * (m - 2) / 2;
  double lists[2][20 * 19 / 2 + 1];
  double *was = lists[0], *now = lists[1];
  int had = 0;
  was[0] = never;
  for (int p = n; p >= 1; p--) {
    const double *own = sorted[p];
    int size = std::min(cap, n - p + had), i = 0, j = 0, k = 1, due = 1;
    double sum = 0;
    pairtop[p][0] = pairtop[p][1] = 0;
    for (int got = 0; got < size; got++) {
      bool fromown = own[i] >= was[j];
      double v = fromown ? own[i] : was[j];
      i += fromown, j += !fromown;
      now[got] = v;
      sum += v;
      if (got + 1 == due) pairtop[p][++k] = sum, due += k;
    }
    now[size] = never;
    std::swap(was, now);
    had = size;
  }
}

// The best total of m points, 2 <= m <= n, when every sum is exact, from
// 'best', every set's lower bound.
static Best<double> search(Best<double> best) {
  assert(m >= 2 && m <= n);
  if (m == 2) {  // the largest entry of d
    for (int q = 2; q <= n; q++)
      for (int p = 1; p < q; p++) best.offer(d[p][q], Set(a[p] + a[q]));
    return best;
  }
  regroup();
  double gain[padded] = {};
  gain[n + 1] = never;
  grow(1, m, 0, gain, best, 0);
  return best;
}

// ---- The pruned route ----
//
// The fill over only the sets of m points that can hold the answer.
//
// f[S] depends on the subsets of S alone, so the fill over the points of S,
// renumbered 1..m in ascending order, gives f[S]'s bits: the same additions
// of the same entries in the same order. For 3 <= m <= n - 2 the regrouped
// search of the exact path gives each set of m points an approximate total
// A(S) at a fraction of the fill's cost; only the sets whose A(S) is close
// to the best A can hold the largest f[S], and only those are filled.
//
// Why a set that is dropped cannot hold the answer. Let T(S) be the exact
// sum of the m(m-1)/2 entries of d within S, with every entry finite:
// - With finite entries no candidate is NaN, and the 0 that a maximum starts
//   from stays only where every entry is 0, whose sum is 0 too. So f[S] is
//   T(S)'s entries added in some tree, and so is A(S).
// - Each addition rounds to nearest (the default mode, as everywhere here)
//   with a relative error of at most u = 2^-53: a sum in the subnormal
//   range is exact, so there is no absolute term for underflow, and none
//   overflows (the total of all entries is checked). The terms are
//   non-negative, so a tree in which no entry goes through more than h
//   roundings lies within T(S) (1 -+ u)^h, that is within gamma_h T(S) of
//   T(S), gamma_h = h u / (1 - h u).
// - The depth of f[S]: a chain f[S] = f[S - j] + gain, the gain a sequence
//   of |S| - 1 entries from 0, whose first addition is exact. An entry that
//   comes in with the gain of a set of s points takes s - 2 roundings in the
//   gain, 1 for f[S - j] and m - s up the chain: m - 1 in all.
// - The depth of A(S), after grow() has taken t = m - 3 points: each gain is
//   a sequence of t entries from 0 (t - 1 roundings), and total + gain
//   takes one each; the last three q < u < j come as total +
//   ((((gain[q] + gain[u]) + d[q][u]) + gain[j]) + (d[q][j] + d[u][j])), so
//   gain[q]'s entries take t - 1 + 5 = m + 1 roundings, the most of any.
// With g = gamma_{m+1} for both, B the largest A, Sb its set and S* a set
// whose f is the answer: T(S*) (1 + g) >= f[S*] >= f[Sb] >= T(Sb) (1 - g) >=
// B (1 - g) / (1 + g), so A(S*) >= T(S*) (1 - g) >= B (1 - g)^2 / (1 + g)^2
// >= B (1 - 4 g). A set is kept when B - A(S) <= B w, w = 9 g: a margin of 2
// on the 4 g needed, and one g more for the roundings of the test itself
// (those of g, w and B w, each at most u; B - A(S) is exact where A(S) >=
// B / 2, by Sterbenz's lemma: for doubles x and y with y / 2 <= x <= 2 y,
// y - x is a double, so its subtraction does not round, and here B / 2 <=
// A(S) <= B; and fl(B - A(S)) >= B / 2 > B w elsewhere).

const int roomfor = 256;  // the most sets kept: beyond that, the full fill
// Room for one set at least; and kept << m, kept <= roomfor and m <= 20,
// fits in a long long.
static_assert(roomfor >= 1 && roomfor <= 1 << 20, "roomfor from 1 to 2^20");

// gamma_k above: the bound on k roundings.
static double gammaof(int k) {
  const double u = DBL_EPSILON / 2;
  return k * u / (1 - k * u);
}

// Whether A(S) = total is within best * w of best.
static bool near(double total, double best, double w) { return best - total <= best * w; }

// The table of a fill of 21 to fillmost points, a ring (see Instance),
// allocated at its first use, on a 2 MB boundary, where the system may
// give it 2 MB pages (see hugepages()); or an exit with status 'failed'
// that says how much was asked for, since the memory of the machine, not
// the instance, is wanting.
// Every fill of a run is of m points, so the table is made once.
static double *bigtable(int count) {
  static double *table;
  assert(count == m);
  if (table) return table;
  const size_t bytes = (sizeof(double) << low) * size_t(blocksof(count, false));
  void *got = mmap(nullptr, bytes + hugepage, PROT_READ | PROT_WRITE,
                   MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (got == MAP_FAILED) {
    fprintf(stderr, "a: cannot allocate %zu bytes for the fill of %d points: %s\n",
            bytes + hugepage, count, strerror(errno));
    exit(failed);
  }
  size_t start = reinterpret_cast<size_t>(got),
         skip = (hugepage - start % hugepage) % hugepage;
  table = reinterpret_cast<double *>(start + skip);
  return table;
}

// The fill over the m <= fillmost points of 'set' (bit p - 1 for point p)
// alone, numbered 1..m in ascending order: returns f[set], the largest
// total of m points among them, in a ring, as no mask is read after it.
// What the fills before left in the table is never read: the fill writes
// every used mask before it reads it (B7).
static double fillof(const int *member) {
  assert(m <= fillmost);
  static Row part[fillmost + 1];  // zero past m, as the fill needs
  for (int i = 1; i <= m; i++)
    for (int k = 1; k <= m; k++)
      part[i][k] = i == k      ? 0
                   : n <= maxn ? d[member[i]][member[k]]
                               : distance(member[i], member[k]);
  return fill(Instance{m, m, part, m <= 20 ? f : bigtable(m), blocksof(m, false)});
}
static double subfill(Set set) {
  int member[fillmost + 1], count = 0;
  for (int p = 1; p <= n; p++)
    if (set & bitof(p)) member[++count] = p;
  assert(count == m);
  return fillof(member);
}

// The sets near the best A so far, for a route that fills only those (this
// one, and the fill route past 20 points): each such route owns one, with
// its room. While a search runs, sets are kept against the best A so far,
// b <= B, with twice the width: a set that passes the final test against B
// passes this one against every such b, so none that counts is lost when a
// larger best drops the others. (Where A(S) <= b, b - A(S) <= B - A(S) <=
// B w (1 + u), and b >= A(S) >= B (1 - 2 w), so 2 b w (1 - u) is larger.)
// A search that starts from B itself (final) keeps against B with w.
template <class Mask>
class NearStore {
 public:
  enum Kept { kept, passed, full };
  struct Near {
    Mask mask;
    double total;  // A(S)
  };

  // An empty store of 'room' sets at most, for the width w, whose best
  // starts at an A that some set has; 'final' when that is the largest A.
  void start(int room, double w, double incumbent, bool final) {
    size = 0, capacity = room, width = w, top = incumbent;
    crowded = false, atfinal = final;
  }
  // Raises the best to 'total', the largest A of the sets about to be
  // offered, and says whether a set of that A would be kept.
  bool reach(double total) {
    raise(top, total);
    return near(total, top, keepwidth());
  }
  // Offers a set of A(S) = total: raises the best and keeps the set where
  // it is near. A store with no room, even after its sets farther than the
  // best allows are dropped, is full: it keeps no more, and says so for
  // every near set offered after.
  Kept keep(const Mask &mask, double total) {
    raise(top, total);
    if (!near(total, top, keepwidth())) return passed;
    if (!crowded && size == capacity) thin(keepwidth()), crowded = size == capacity;
    if (crowded) return full;
    sets[size++] = Near{mask, total};
    return kept;
  }
  // After the search: keeps only the sets that pass the final test, against
  // B, and returns how many the search had kept.
  int finish() {
    int searched = size;
    thin(width);
    return searched;
  }
  double best() const { return top; }
  // The best times 1 - k w, the limit below which a route cuts (argued there).
  double below(double k) const { return top * (1 - k * width); }
  double margin() const { return width; }
  bool isfull() const { return crowded; }
  bool againstfinal() const { return atfinal; }
  int count() const { return size; }
  const Near &operator[](int i) const { return sets[i]; }

 private:
  Near sets[std::max(roomfor, nearcap)];
  int size, capacity;
  double top;    // the largest A(S) so far
  double width;  // w
  bool crowded;
  bool atfinal;  // the best is the final one from the start

  // The width of the test while searching.
  double keepwidth() const { return atfinal ? width : 2 * width; }
  // Drops the sets farther than best * w from best.
  void thin(double w) {
    int left = 0;
    for (int i = 0; i < size; i++)
      if (near(sets[i].total, top, w)) sets[left++] = sets[i];
    size = left;
  }
};
typedef NearStore<Set> Nearsets;

// The largest of 0 and the kept sets' f, each filled over its points, and
// the first of them in mask order with it (from the first m points, when
// it is 0). Every set whose f is the answer is kept, so the first in mask
// order among them too.
static Best<double> fillnear(const Nearsets &store) {
  Best<double> best = {0, firstpoints(m)};
  for (int i = 0; i < store.count(); i++)
    best.offer(subfill(store[i].mask), store[i].mask);
  return best;
}

// The sets of the last three points of a leaf of the search one by one,
// each summed as threemore() sums it; false once the store is full.
static bool triples(Nearsets &store, int p, double total, const double *gain, int taken) {
  for (int q = p; q + 2 <= n; q++)
    for (int u = q + 1; u < n; u++) {
      double base = pairbase(q, u, gain);
      for (int j = u + 1; j <= n; j++)
        if (store.keep(Set(taken + bit[q] + bit[u] + bit[j]),
                       total + tripleof(base, gain[j], row[q][j], row[u][j])) ==
            Nearsets::full)
          return false;
    }
  return true;
}

// Whether no set of a node whose childbound() is 'bound' can be kept:
// store.keep() would refuse each, now and against every larger best, and
// none raises its best, so a cut leaves the store as it was. Let b be the
// store's best and S a set of the node, T(S) the exact sum of its
// entries: A(S) <= T(S) (1 + g), g = gamma_{m+1} <= 22 u (see above).
// childbound() adds sums of entries >= 0, each at least the part of T(S)
// that it stands for where computed exactly (see there). Computed, an entry
// goes through at most 200 roundings on its way into 'bound' (the 189 of
// pairtop's 190 entries at most, then the four adds; the others at most
// 2 m + 4), so bound >= T(S) (1 - gamma_200), and A(S) <= bound (1 + 22 u)
// (1 + 202 u) <= bound (1 + 2^-44). The test: fl(bound (1 + 2^-43)) >=
// that, as the product rounds by at most u = 2^-53; and fl(b (1 - 5 w)) <=
// b (1 - 5 w (1 - u)) (1 + 3 u) <= b (1 - 4 w), as w >= 9 * 4 u. So a cut
// set has A(S) <= b' (1 - 4 w) for every best b' >= b: b' - A(S) >= 4 w b',
// which rounds to more than fl(2 w b') <= 2 w b' (1 + u), and near() says
// no; and A(S) < b. With b >= 2^-900 the right side is a normal double, and
// so is the left wherever it is below it; under that, nothing is cut.
static bool beyond(const Nearsets &store, double bound) {
  return store.best() >= 0x1p-900 && bound * (1 + 0x1p-43) < store.below(5);
}

// grow(), keeping the sets of m points near the best: a leaf's sets are
// gone through one by one only when its best is near the best so far, and a
// node only when beyond() does not cut it. False once the store is full: a
// fill of all masks then costs less than going on.
static bool gather(Nearsets &store, int p, int left, double total, const double *gain,
                   int taken) {
  stats.nodes++;
  if (left == 3) {
    lanes best = threemore(p, gain, lanes{never, never});
    return !store.reach(total + larger(best[0], best[1])) ||
           triples(store, p, total, gain, taken);
  }
  double after[22];
  largestafter(gain, p, left - 1, after);
  for (int q = p; q + left - 1 <= n; q++) {
    if (beyond(store, childbound(q, left - 1, total, gain, after))) continue;
    double next[padded];
    over(next, gain, q);
    if (!gather(store, q + 1, left - 1, total + gain[q], next, taken + bit[q]))
      return false;
  }
  return true;
}

// Why the pruned route gave way to the full fill, each for its own reason.
enum Fallback : int {
  notfallen,
  outofrange,  // m outside 3..n - 2: a set of m points leaves fewer than two out
  unbounded,   // a NaN or infinite entry, or a sum that may pass DBL_MAX
  toomany,     // more sets near the best than roomfor
  costly,      // the near sets' fills would cost more than half the full fill
};
// Each reason: its name in the line of stats, then its words for people.
static const char *const fallbacks[][2] = {
    {"-", "none"},
    {"outofrange", "m is outside 3..n - 2"},
    {"unbounded", "an entry is NaN or infinite, or the sum of all may pass DBL_MAX / 4"},
    {"toomany", "more than 256 sets near the best"},
    {"costly", "the near sets' fills would cost more than half the full fill"},
};
static_assert(sizeof fallbacks / sizeof *fallbacks == costly + 1, "a reason for each");
static_assert(roomfor == 256, "the reason for 'toomany' names the room");

// The pruned route, where it pays, for 2 <= m <= n and an instance that is
// not exact(): sets 'answer' to the largest total of m points and its
// first set, and returns notfallen; or returns why not, with f untouched,
// for the full fill.
static Fallback pruned(Best<double> &answer) {
  if (m < 3 || m > n - 2) return outofrange;
  double all = 0;
  for (int p = 1; p <= n; p++)
    for (int q = p + 1; q <= n; q++) all += d[p][q];
  // NaN or infinite entries, or sums that might round up past DBL_MAX: any
  // tree's sum is within a few units of roundoff of the exact sum of all.
  if (!(all <= DBL_MAX / 4)) return unbounded;
  static Nearsets store;
  store.start(roomfor, 9 * gammaof(m + 1), 0, false);
  regroup();
  double gain[padded] = {};
  gain[n + 1] = never;
  if (!gather(store, 1, m, 0, gain, 0)) return toomany;
  // Not every entry is 0, or the exact path would have run: some entry has a
  // fraction, or they pass 2^53 in all. A regrouped total of sets with that
  // entry is at least that entry, since sums of terms >= 0 round to nearest.
  assert(store.best() > 0);
  int searched = store.finish(), kept = store.count();
  stats.near = kept;
  // The full fill's masks, of at most m points, against m-point fills.
  long long masks = 0, ways = 1;
  for (int k = 0; k <= m; k++) masks += ways, ways = ways * (n - k) / (k + 1);
  if ((long long)kept << m > masks / 2) return costly;
  say("route: pruned (%d sets near the best after %lld nodes, %d filled)", searched,
      stats.nodes, kept);
  stats.route = "pruned", stats.filled = kept;
  answer = fillnear(store);
  return notfallen;
}

// ---- Past 20 points ----
//
// For 21 <= n <= maxn no table holds every mask, but f[S] depends on the
// subsets of S alone: the answer is the largest of 0 and f[S] over the sets
// S of m points, f[S] being the fill over the points of S in ascending
// order. A branch and bound over the sets of m points finds it, on one of
// two routes:
// - exact: the coordinates are whole numbers apart and every sum of entries
//   is exact (wholeapart()), so f[S] is the exact total T(S) of the pairs
//   of S, for any m; the largest T, then the first set in mask order with it.
// - fill, for m <= fillmost: the sets whose total can be the answer, found within
//   a proven rounding margin, each filled by subfill(); the largest f.
// What neither route can answer exactly is refused (cannot()).
//
// Points with a NaN coordinate take no part. Every entry d[p][q] of such a
// point p is NaN: the difference of that coordinate, its square and the sum
// are NaN. In a set S of two or more points that holds p, every candidate
// f[S - j] + gain(j, S - j) adds an entry of p: for j = p its gain is a sum
// of p's entries; for j != p the gain of j over S - j holds d[j][p]. So
// every candidate is NaN, none beats the 0 that f[S] starts from, and f[S]
// is 0: such a set never beats a set of the other points ('clean' ones),
// whose totals are >= 0, and ties with one only where the answer is 0 and
// the chosen set is 1..m anyway.
//
// The bound. Shift the points by any vector to y; for a set S of m points,
// T(S) = m sum |y_i|^2 - |sum y_i|^2 over i in S, exactly (expand both). For
// any vector c, |sum y_i - c|^2 >= 0 gives
//   T(S) <= sum over i in S of W_i + |c|^2,  W_i = m |y_i|^2 - 2 c . y_i,
// with equality at c = sum y_i. A node of the search has taken the points I
// and may take r more of the free ones: no completion totals more than the
// sum of W over I, plus the r largest W of the free points, plus |c|^2. c
// starts from the parent's, then goes to the sum of the points that the
// bound picked, then at step t a (t + 1)th of the way there (bound()); at
// the root, from the optimum of the bound's relaxation (relaxedc()). Whole
// coordinates also try a few c chosen for ties, and subtract the least
// |sum y_i - c|^2 that whole sums allow (wholeof()).

__extension__ typedef __int128 Exact;  // the exact route's bounds (see exactcloud())
// The exact route's cloud is doubled (exactcloud()): its totals and bounds
// are 4 times those of the entries.
const Exact twice = 4;
// The fill route's bound at c (see there).
static double fillupper(double bound, double cc, double topq);

// The fill route's overflow guard on the sum of all clean entries: every
// bound below stays far from DBL_MAX (m |y|^2, |c|^2 <= maxn^2 * 2^900).
constexpr double guard = 0x1p900;
static_assert(double(maxn) * maxn * guard <= 0x1p1000,
              "the bounds stay far from DBL_MAX");

static int cleans, clean[maxn];  // the points without a NaN coordinate, ascending

// What a search that ran out knows of the answer: it is at least 'best',
// the f of the set 'set' of m points (past m = 20 where the sums round, a
// lower bound of it), and at most 'most'.
struct Gap {
  double best, most;
  std::vector<int> points;
};

// Refuses an instance past 20 points: one line on standard error that says
// why and what the answer would have been, with what the search knew of it
// where given, nothing on standard output. 'key' names the reason in the
// line of stats.
[[noreturn]] static void refuse(const char *key, const Gap *gap, const char *why,
                                va_list args) {
  fputs("a: cannot answer exactly: ", stderr);
  vfprintf(stderr, why, args);
  fprintf(stderr, "; the answer would be the largest total of %d of the %d points", m, n);
  if (gap) {
    fprintf(stderr, ", at least %.9f (points", gap->best);
    for (int p : gap->points) fprintf(stderr, " %d", p);
    fprintf(stderr, ") and at most %.9f", gap->most);
  }
  fputc('\n', stderr);
  stats.refused = key;
  report();
  exit(refused);
}
[[noreturn]] __attribute__((format(printf, 2, 3))) static void cannot(const char *key,
                                                                      const char *why,
                                                                      ...) {
  va_list args;
  va_start(args, why);
  refuse(key, nullptr, why, args);
}
[[noreturn]] __attribute__((format(printf, 3, 4))) static void cannot(const char *key,
                                                                      const Gap &gap,
                                                                      const char *why,
                                                                      ...) {
  va_list args;
  va_start(args, why);
  refuse(key, &gap, why, args);
}

// The lattice spanned by integer vectors, in echelon form: rows b[0..rank-1],
// row t with its first nonzero entry, positive, in column col[t], the
// columns increasing, so that the entries of a vector of it before col[t]
// are set by its coefficients of rows 0..t-1 alone. 'fine' while every entry
// stays within 2^60; a lattice that is not is never used.
struct Lattice {
  int rank = 0, col[3] = {};
  long long b[3][3] = {};
  bool fine = true;

  // Adds v to the vectors that span it: Euclid's steps on each pivot column
  // (rows t and v keep the lattice that they span), then v, if anything of
  // it is left, as a new row.
  void add(const long long (&v)[3]) {
    Exact w[3] = {v[0], v[1], v[2]};
    for (int t = 0; t <= rank && fine; t++) {
      int first = 0;
      while (first < 3 && w[first] == 0) first++;
      if (first == 3) return;
      if (t == rank || first < col[t]) {  // a new pivot: a row of its own
        for (int u = rank; u > t; u--)
          col[u] = col[u - 1], std::copy(b[u - 1], b[u - 1] + 3, b[u]);
        Exact sign = w[first] < 0 ? -1 : 1;
        for (int e = 0; e < 3; e++) fine = fine && put(b[t][e], sign * w[e]);
        col[t] = first, rank++;
        return reduce();
      }
      if (first > col[t]) continue;
      // g = s b + u v, from Euclid's steps on the two pivots.
      Exact g = b[t][first], h = w[first], s = 1, u = 0, s1 = 0, u1 = 1;
      while (h != 0) {  // s b + u v = g, s1 b + u1 v = h
        Exact q = g / h, rest = g - q * h;
        g = h, h = rest;
        Exact ns = s - q * s1, nu = u - q * u1;
        s = s1, u = u1, s1 = ns, u1 = nu;
      }
      if (g < 0) g = -g, s = -s, u = -u;
      Exact bg = b[t][first] / g, vg = w[first] / g;
      for (int e = 0; e < 3 && fine; e++) {
        Exact kept = s * b[t][e] + u * w[e];
        w[e] = vg * b[t][e] - bg * w[e];
        fine = put(b[t][e], kept) && w[e] >= -(Exact(1) << 60) && w[e] <= Exact(1) << 60;
      }
    }
  }
  // Whether it is the lattice of 'step' on each axis (0: none), which holds
  // it: the same rank, and the product of the pivots the same.
  bool box(const long long (&step)[3]) const {
    Exact volume = 1, pivots = 1;
    int axes = 0;
    for (int e = 0; e < 3; e++)
      if (step[e] != 0) axes++, volume *= step[e];
    for (int t = 0; t < rank; t++) pivots *= b[t][col[t]];
    return axes == rank && volume == pivots;
  }

 private:
  static bool put(long long &to, Exact v) {
    if (v < -(Exact(1) << 60) || v > Exact(1) << 60) return false;
    to = (long long)v;
    return true;
  }
  // Keeps the entries small: each row less the multiple of every later row
  // that brings its entry in that row's pivot column into 0..pivot - 1.
  void reduce() {
    for (int t = rank - 2; t >= 0; t--)
      for (int u = t + 1; u < rank && fine; u++) {
        long long p = b[u][col[u]], e = b[t][col[u]], q = e / p - (e % p < 0);
        for (int k = 0; k < 3 && fine; k++)
          fine = put(b[t][k], Exact(b[t][k]) - Exact(q) * b[u][k]);
      }
  }
};

// The least |v - target|^2 over the vectors v of a lattice, exactly: a
// branch and bound over the coefficients z_0, z_1, ... in turn, each from
// the one nearest its pivot column outwards (so that the error there only
// grows), the columns that they settle counted as they go; or -1 after
// more than 'most' steps, or where a difference would pass 2^62.
class Nearest {
 public:
  Nearest(const Lattice &lattice, const Exact (&to)[3], int most)
      : l(lattice), target(to), left(most) {}
  Exact run() {
    const Exact zero[3] = {0, 0, 0};
    Exact cost = 0;
    if (add(zero, 0, l.rank ? l.col[0] : 3, cost)) down(0, zero, cost);
    return lost ? -1 : best;
  }

 private:
  const Lattice &l;
  const Exact (&target)[3];
  int left;
  Exact best = -1;
  bool lost = false;
  static constexpr Exact far = Exact(1) << 62;

  // Adds the squared differences of columns from..to-1 to cost.
  bool add(const Exact (&sum)[3], int from, int to, Exact &cost) {
    for (int e = from; e < to; e++) {
      Exact off = sum[e] - target[e];
      if (off < -far || off > far) return !(lost = true);
      cost += off * off;
    }
    return true;
  }
  // 'sum': of the rows chosen before row t; 'cost': the columns
  // before col[t], which the rows from t on leave as they are.
  void down(int t, const Exact (&sum)[3], Exact cost) {
    if (t >= l.rank || t >= 3) {  // rank <= 3: the second says so to the compiler
      if (best < 0 || cost < best) best = cost;
      return;
    }
    const int p = l.col[t], to = t + 1 < l.rank && t + 1 < 3 ? l.col[t + 1] : 3;
    const Exact pivot = l.b[t][p], want = target[p] - sum[p];
    Exact under = want / pivot - (want % pivot < 0),
          over = under + 1;  // around want / pivot
    while (!lost) {
      if (--left < 0) return void(lost = true);
      Exact below = want - under * pivot, above = over * pivot - want;
      bool lower = below <= above;
      Exact z = lower ? under : over, error = lower ? below : above;
      if (error > far) return void(lost = true);
      if (best >= 0 && cost + error * error >= best) return;  // and every z beyond
      Exact next[3], more = cost;
      for (int e = 0; e < 3; e++) next[e] = sum[e] + z * l.b[t][e];
      if (!add(next, p, to, more)) return;
      if (best < 0 || more < best) down(t + 1, next, more);
      if (lower)
        under--;
      else
        over++;
    }
  }
};

// The points of a search, each at a position 0..k-1 in the order it is
// branched on, point pt[i] at position i: coordinates y shifted, q = |y|^2.
// Near points form groups (grouping()), group[i] >= 0, or -1 for a point of
// no group; a search first fixes how many points of each group a set takes,
// quota[g], -1 while not fixed.
template <class Num>
struct Cloud {
  int k, pt[maxn], groups, group[maxn];
  Num y[maxn][3], q[maxn];
  // Whole coordinates only, set by settle() for the order as it is: of the
  // positions i..k-1 on each axis, the greatest common divisor of their
  // differences and their least and largest y (for wholeof()); y and q in
  // 64 bits, and whether every |y| is at most 2^22 (for boundin64()).
  long long step[maxn][3], low[maxn][3], high[maxn][3], ny[maxn][3], nq[maxn];
  // And the lattice of the differences of positions i..k-1, where it is
  // finer than that of their divisors on each axis (strict).
  Lattice lattice[maxn];
  bool strict[maxn];
  bool in64;
};

// The free points of a node, positions from..k-1, by bucket: bucket g for
// the points of a group g whose count is fixed, which must give need[g] =
// quota[g] of them, and bucket 'groups' for the others, which give the rest
// of r; each bucket's positions in increasing order, from spare + start[b].
// feasible: each bucket holds as many as it must give. And the taken
// points' sums of y and q.
template <class Num>
struct Buckets {
  int spare[maxn], start[maxn + 2], need[maxn + 1];
  bool feasible;
  Num takeny[3], takenq;
};

template <class Num>
static void bucketsof(const Cloud<Num> &cl, const int *taken, int nt, int from, int r,
                      const int *quota, Buckets<Num> &bs) {
  const int others = cl.groups;
  auto bucket = [&](int i) {
    int g = cl.group[i];
    return g >= 0 && quota[g] >= 0 ? g : others;
  };
  std::fill(bs.start, bs.start + others + 2, 0);
  bs.need[others] = r;
  for (int g = 0; g < others; g++)
    bs.need[g] = quota[g] >= 0 ? quota[g] : 0, bs.need[others] -= bs.need[g];
  for (int i = from; i < cl.k; i++) bs.start[bucket(i) + 1]++;
  bs.feasible = bs.need[others] >= 0;
  for (int b = 0; b <= others; b++) {
    bs.feasible = bs.feasible && bs.start[b + 1] >= bs.need[b];
    bs.start[b + 1] += bs.start[b];
  }
  int next[maxn + 1];
  std::copy(bs.start, bs.start + others + 1, next);
  for (int i = from; i < cl.k; i++) bs.spare[next[bucket(i)]++] = i;
  bs.takenq = bs.takeny[0] = bs.takeny[1] = bs.takeny[2] = 0;
  for (int t = 0; t < nt; t++) {
    bs.takenq += cl.q[taken[t]];
    for (int e = 0; e < 3; e++) bs.takeny[e] += cl.y[taken[t]][e];
  }
}

// c . y, in Num's arithmetic. Whole coordinates: every c and y is below
// 2^63, so each product is one of 64 by 64 bits, exact in 128.
static double dot(const double (&c)[3], const double (&y)[3]) {
  return c[0] * y[0] + c[1] * y[1] + c[2] * y[2];
}
static Exact dot(const Exact (&c)[3], const Exact (&y)[3]) {
  auto times = [](Exact u, Exact v) { return Exact((long long)u) * (long long)v; };
  return times(c[0], y[0]) + times(c[1], y[1]) + times(c[2], y[2]);
}

// W_i = m |y_i|^2 - 2 c . y_i, the weight of the point at position i at c.
template <class Num>
static Num weightof(const Cloud<Num> &cl, int i, const Num (&c)[3]) {
  return Num(m) * cl.q[i] - 2 * dot(c, cl.y[i]);
}

// The sum of W over the taken points: for doubles one by one, in order, as
// the fill route's margin counts them; exact, from their sums of y and q.
static double takenweight(const Cloud<double> &cl, const int *taken, int nt,
                          const Buckets<double> &, const double (&c)[3]) {
  double total = 0;
  for (int t = 0; t < nt; t++) total += weightof(cl, taken[t], c);
  return total;
}
static Exact takenweight(const Cloud<Exact> &, const int *, int, const Buckets<Exact> &bs,
                         const Exact (&c)[3]) {
  return Exact(m) * bs.takenq - 2 * dot(c, bs.takeny);
}

// boundat() in 64 bits where that is exact, for whole coordinates: returns
// false, having done nothing, where it is not. Let every |y_e| <= 2^s, s =
// smallbits = 22 (cl.in64), and maxn <= 2^b, b = keybits = 6. Every c that
// bound() tries lies within m times that range on each axis: a sum of y
// over m points (a pick, the hint), the taken sum plus r times a centre of
// a box of points (nt + r = m), the relaxation's c (clamped there), or a
// step from one such c towards another, which truncates to a point between
// them; so |c_e| <= 2^(b + s) = 2^28.
// Then |m q| <= 2^b * 3 * 2^2s < 2^(b + 2 s + 2) = 2^52 and |2 c . y| <= 2 *
// 3 * 2^(b + 2 s) < 2^(b + 2 s + 3) = 2^53, so |W| < 2^(b + 2 s + 4) =
// 2^54: each W and its position fit in one key, 2^b W + maxn - 1 - i, below
// 2^(2 b + 2 s + 4) = 2^60 in magnitude, whose order (the largest first) is
// the order of W, then of position, that boundat() takes. The sum of maxn
// W is below 2^60 too. So the pick and the sums are boundat()'s.
const int smallbits = 22, keybits = 6;
static_assert(maxn <= 1 << keybits, "a position fits in the low bits of a key");
static_assert(2 * keybits + 2 * smallbits + 4 <= 62,
              "a key and a sum of W fit in 63 bits");
template <class Num>
static bool boundin64(const Cloud<Num> &, const int *, int, const Buckets<Num> &,
                      const Num (&)[3], Num (&)[3], Num &, Num &) {
  return false;
}

static bool boundin64(const Cloud<Exact> &cl, const int *taken, int nt,
                      const Buckets<Exact> &bs, const Exact (&c)[3], Exact (&pick)[3],
                      Exact &cc, Exact &result) {
  if (!cl.in64) return false;
  [[maybe_unused]] const long long crange = 1LL << (keybits + smallbits);
  for (int e = 0; e < 3; e++) assert(c[e] >= -crange && c[e] <= crange);
  const long long c0 = (long long)c[0], c1 = (long long)c[1], c2 = (long long)c[2];
  long long key[maxn], sum = 0, picked[3] = {0, 0, 0};
  const int others = cl.groups, free = bs.start[others + 1];
  for (int t = 0; t < free; t++) {
    int i = bs.spare[t];
    const long long(&y)[3] = cl.ny[i];
    long long w = m * cl.nq[i] - 2 * (c0 * y[0] + c1 * y[1] + c2 * y[2]);
    key[t] = w * (1 << keybits) + (maxn - 1 - i);
  }
  for (int b = 0; b <= others; b++) {
    long long *first = key + bs.start[b];
    int size = bs.start[b + 1] - bs.start[b], need = bs.need[b];
    if (need == 0) continue;
    if (need < size)
      std::nth_element(first, first + need, first + size,
                       [](long long u, long long v) { return u > v; });
    for (int t = 0; t < need; t++) {
      int i = maxn - 1 - int(first[t] & ((1 << keybits) - 1));
      sum += (first[t] - (maxn - 1 - i)) / (1 << keybits);
      for (int e = 0; e < 3; e++) picked[e] += cl.ny[i][e];
    }
  }
  for (int e = 0; e < 3; e++) pick[e] = bs.takeny[e] + picked[e];
  cc = c[0] * c[0] + c[1] * c[1] + c[2] * c[2];
  result = takenweight(cl, taken, nt, bs, c) + sum + cc;
  return true;
}

// One bound at c, for the points 'taken' (positions) and r more of the free
// ones as 'bs' says: sets 'result' to sum W over taken + the largest free W
// that the quotas allow (the need[b] largest of each bucket) + |c|^2, each
// sum in Num's arithmetic, 'pick' to the sum of y over the points it counts
// and cc to |c|^2. Returns false when the quotas cannot be met. The
// largest: the first in the order of W, largest first, then by position,
// so that the pick is the same on every machine.
template <class Num>
static bool boundat(const Cloud<Num> &cl, const int *taken, int nt,
                    const Buckets<Num> &bs, const Num (&c)[3], Num (&pick)[3], Num &cc,
                    Num &result) {
  if (!bs.feasible) return false;
  if (boundin64(cl, taken, nt, bs, c, pick, cc, result)) return true;
  static Num w[maxn];
  int spare[maxn];
  const int others = cl.groups, free = bs.start[others + 1];
  std::copy(bs.spare, bs.spare + free, spare);
  for (int t = 0; t < free; t++) {
    int i = spare[t];
    w[i] = weightof(cl, i, c);
  }
  Num total = takenweight(cl, taken, nt, bs, c);
  std::copy(bs.takeny, bs.takeny + 3, pick);
  for (int b = 0; b <= others; b++) {
    int *first = spare + bs.start[b], size = bs.start[b + 1] - bs.start[b],
        need = bs.need[b];
    if (need == 0) continue;
    if (need < size)
      std::nth_element(first, first + need, first + size, [&](int i, int j) {
        return w[i] > w[j] || (w[i] == w[j] && i < j);
      });
    for (int t = 0; t < need; t++) {
      total += w[first[t]];
      for (int e = 0; e < 3; e++) pick[e] += cl.y[first[t]][e];
    }
  }
  cc = c[0] * c[0] + c[1] * c[1] + c[2] * c[2];
  result = total + cc;
  return true;
}

// What whole coordinates add to a node's bound (none for doubles). On each
// axis e, a set below the node sums its taken points' y_e and r free ones;
// each free y_e is the first free one's plus a multiple of step_e, the
// greatest common divisor of their differences, so the set's sum lies on
// base_e + step_e Z (base_e: the taken sum + r times the first free y_e),
// and |sum - c|^2 is at least the squared distance from c to that lattice,
// which the bound may subtract (T(S) = sum W + |c|^2 - |sum - c|^2). In
// three dimensions at once, the sum lies on base + L, L the lattice of the
// differences of the free points, inside the lattice of the axes and often
// finer (points of a sphere of odd radius^2 have odd x + y + z, so their
// differences even ones, and an odd m cannot sum to 0): where it is finer
// (Cloud::strict), the exact distance to base + L (Nearest), if it comes in
// a few steps. And a c worth trying: the taken sum plus r times the centre
// of the free points' box, where the bound is exact for sets of symmetric
// points, such as the corners of a box, that tie.
static long long gcd(long long u, long long v) {
  while (v != 0) u %= v, std::swap(u, v);
  return u < 0 ? -u : u;
}

template <class Num>
struct Whole {
  long long base[3] = {}, step[3] = {};
  Num centre[3] = {};
  bool on = false;
  const Lattice *lattice = nullptr;
};

// Sets the cloud's suffixes and 'in64' (see Cloud), for its order as it is:
// the divisor (and the lattice) of positions i..k-1 is that of i + 1..k-1
// and y_{i+1} - y_i, since those differences give every y_j - y_i, j > i,
// as sums.
static void settle(Cloud<Exact> &cl) {
  const long long range = 1LL << smallbits;
  cl.in64 = true;
  for (int i = cl.k - 1; i >= 0; i--) {
    cl.nq[i] = (long long)cl.q[i];  // < 2^60 (exactcloud())
    for (int e = 0; e < 3; e++) {
      long long v = (long long)cl.y[i][e];
      bool last = i == cl.k - 1;
      cl.step[i][e] = last ? 0 : gcd(cl.step[i + 1][e], cl.ny[i + 1][e] - v);
      cl.low[i][e] = last ? v : std::min(v, cl.low[i + 1][e]);
      cl.high[i][e] = last ? v : std::max(v, cl.high[i + 1][e]);
      cl.ny[i][e] = v;
      cl.in64 = cl.in64 && v >= -range && v <= range;
    }
    Lattice &l = cl.lattice[i];
    l = Lattice();
    if (i < cl.k - 1) {
      l = cl.lattice[i + 1];
      long long apart[3];
      for (int e = 0; e < 3; e++) apart[e] = cl.ny[i + 1][e] - cl.ny[i][e];
      l.add(apart);
    }
    cl.strict[i] = l.fine && !l.box(cl.step[i]);
  }
}

// Whether settle()'s suffix at 'from' is that of the cloud as it is now.
[[maybe_unused]] static bool settled(const Cloud<Exact> &cl, int from) {
  for (int e = 0; e < 3; e++) {
    long long step = 0, lo = cl.ny[from][e], hi = lo;
    for (int i = from; i < cl.k; i++) {
      long long v = (long long)cl.y[i][e];
      if (v != cl.ny[i][e]) return false;
      step = gcd(step, v - cl.ny[from][e]), lo = std::min(lo, v), hi = std::max(hi, v);
    }
    if (step != cl.step[from][e] || lo != cl.low[from][e] || hi != cl.high[from][e])
      return false;
  }
  return true;
}

// For a node whose taken points sum to 'taken' (in y) and that takes r more
// of the positions from..k-1.
template <class Num>
static Whole<Num> wholeof(const Cloud<Num> &, const Num (&)[3], int, int) {
  return {};
}

static Whole<Exact> wholeof(const Cloud<Exact> &cl, const Exact (&taken)[3], int from,
                            int r) {
  assert(from < cl.k);  // a node holds a free point: its search checked k - from >= r > 0
  assert(settled(cl, from));
  Whole<Exact> w;
  w.on = true;
  for (int e = 0; e < 3; e++) {
    long long sum = (long long)taken[e], first = (long long)cl.y[from][e];
    w.base[e] = sum + r * first, w.step[e] = cl.step[from][e];
    w.centre[e] = Exact(sum) + Exact(r) * ((cl.low[from][e] + cl.high[from][e]) / 2);
  }
  if (cl.strict[from]) w.lattice = &cl.lattice[from];
  return w;
}

// The least |sum - c|^2 by the axes' lattices; and by the finer one, where
// there is one and Nearest comes in its steps (else 0): the larger holds.
template <class Num>
static Num offaxes(const Whole<Num> &, const Num (&)[3]) {
  return 0;
}
template <class Num>
static Num offlattice(const Whole<Num> &, const Num (&)[3]) {
  return 0;
}

static Exact offaxes(const Whole<Exact> &w, const Exact (&c)[3]) {
  Exact gap = 0;
  for (int e = 0; e < 3 && w.on; e++) {
    // |c_e| and |base_e| are at most maxn * 2^29 <= 2^35 (exactcloud()), so
    // off fits in 64 bits, where % takes a fraction of the time.
    long long off = (long long)(c[e] - w.base[e]);
    if (w.step[e] != 0) {
      off %= w.step[e];
      if (off < 0) off += w.step[e];
      off = std::min(off, w.step[e] - off);
    }
    gap += Exact(off) * off;
  }
  return gap;
}

const int nearsteps = 64;  // the most steps of one Nearest
static Exact offlattice(const Whole<Exact> &w, const Exact (&c)[3]) {
  if (!w.on || !w.lattice) return 0;
  Exact to[3] = {c[0] - w.base[0], c[1] - w.base[1], c[2] - w.base[2]};
  return std::max(Exact(0), Nearest(*w.lattice, to, nearsteps).run());
}

const int tries = 6;  // the most values of c that one node tries

// Whether the bound proves that no completion of 'taken' with r of the
// positions from..k-1, as the quotas allow, reaches 'limit': none meets the
// quotas, or upper(bound, |c|^2) < limit at one of the c tried: 'hint' and
// 'also' first where given, then for whole coordinates the centre of the
// free points' box (wholeof()), then c and the steps from it. Leaves in c
// the one of the smallest bound among the steps, for the children, and in
// 'atmost', where nothing is cut, the smallest bound of all that it tried.
template <class Num, class Upper>
static bool bound(const Cloud<Num> &cl, const int *taken, int nt, int from, int r,
                  const int *quota, Num (&c)[3], Num limit, Num &atmost, Upper upper,
                  const Num *hint = nullptr, const Num *also = nullptr) {
  Num cur[3] = {c[0], c[1], c[2]}, least = 0;
  bool tried = false;
  auto lower = [&](Num u) {
    if (!tried || u < atmost) atmost = u;
    tried = true;
  };
  Buckets<Num> bs;
  bucketsof(cl, taken, nt, from, r, quota, bs);
  Whole<Num> whole = wholeof(cl, bs.takeny, from, r);
  // The bound at one c; false where no completion meets the quotas. The
  // finer lattice only where the axes' leave the bound at the limit.
  auto boundof = [&](const Num(&there)[3], Num(&pick)[3], Num &u) {
    Num cc, raw;
    if (!boundat(cl, taken, nt, bs, there, pick, cc, raw)) return false;
    Num axes = offaxes(whole, there);
    u = upper(raw - axes, cc);
    if (!(u < limit)) {
      Num finer = offlattice(whole, there);
      if (finer > axes) u = upper(raw - finer, cc);
    }
    return true;
  };
  const Num *centre = whole.on ? whole.centre : nullptr;
  for (const Num *other : {hint, also, centre}) {
    Num pick[3], u, there[3];
    if (!other) continue;
    std::copy(other, other + 3, there);
    if (!boundof(there, pick, u) || u < limit) return true;
    lower(u);
  }
  for (int step = 0; step < tries; step++) {
    Num pick[3], u;
    if (!boundof(cur, pick, u)) return true;
    if (step == 0 || u < least) {
      least = u;
      for (int e = 0; e < 3; e++) c[e] = cur[e];
    }
    if (u < limit) return true;
    lower(u);
    if (pick[0] == cur[0] && pick[1] == cur[1] && pick[2] == cur[2]) break;  // fixed
    // Shrinking steps, which home in where the picks alternate between sets
    // (as they do near ties) rather than swing between them.
    for (int e = 0; e < 3; e++) cur[e] += (pick[e] - cur[e]) / (step + 1);
  }
  return false;
}

// A c for the root from the relaxation of its sets: over the fractions 0 <=
// x_i <= 1 of the points with sum x = m, F(x) = m sum x_i q_i - |Y(x)|^2,
// Y(x) = sum x_i y_i, is concave, and T(S) = F at S's 0/1 vector. At c =
// Y(x) the root's bound (the m largest W, plus |c|^2) is F(x) plus the gain
// that the step to those m points promises, which vanishes at the optimum
// U; so c at a near-optimal x gives a bound near U, the least of all c.
// Pairwise steps of Frank-Wolfe: move weight from the point of least
// gradient that has some to the point of largest gradient that has room,
// with the exact line search of a quadratic. Each costs O(k), and they stop
// at the optimum, where an easy cloud arrives in a few. Only a heuristic in
// doubles: whatever c it returns (rounded to whole numbers for the exact
// cloud), the bound at it is computed as at any other.
const int relaxsteps = 10000;
template <class Num>
static void relaxedc(const Cloud<Num> &cl, Num (&c)[3]) {
  const int k = cl.k;
  double y[maxn][3], q[maxn], part[maxn], sum[3] = {0, 0, 0};
  for (int i = 0; i < k; i++) {
    q[i] = 0, part[i] = double(m) / k;
    for (int e = 0; e < 3; e++)
      y[i][e] = double(cl.y[i][e]), q[i] += y[i][e] * y[i][e],
      sum[e] += part[i] * y[i][e];
  }
  for (int step = 0; step < relaxsteps; step++) {
    int up = -1, down = -1;
    double gup = 0, gdown = 0;
    for (int i = 0; i < k; i++) {
      double g = m * q[i] - 2 * (sum[0] * y[i][0] + sum[1] * y[i][1] + sum[2] * y[i][2]);
      if (part[i] < 1 && (up < 0 || g > gup)) up = i, gup = g;
      if (part[i] > 0 && (down < 0 || g < gdown)) down = i, gdown = g;
    }
    if (up < 0 || down < 0) break;  // k = m: one set
    double gain = gup - gdown, dy[3], dd = 0;
    for (int e = 0; e < 3; e++) dy[e] = y[up][e] - y[down][e], dd += dy[e] * dy[e];
    if (!(gain > 0) || !(dd > 0)) break;  // at the optimum
    double t = std::min({gain / (2 * dd), 1 - part[up], part[down]});
    part[up] += t, part[down] -= t;
    for (int e = 0; e < 3; e++) sum[e] += t * dy[e];
  }
  // Within m times the range of the points on each axis, where every sum of
  // m of them lies, as bound() requires of the c it tries.
  for (int e = 0; e < 3; e++) {
    double least = y[0][e], most = y[0][e];
    for (int i = 1; i < k; i++)
      least = std::min(least, y[i][e]), most = std::max(most, y[i][e]);
    double v = std::min(std::max(sum[e], m * least), m * most);
    if constexpr (std::is_same<Num, double>::value)
      c[e] = v;
    else
      c[e] = Num((long long)(v + (v < 0 ? -0.5 : 0.5)));
  }
}

// Sorts first..last so that no element is 'before' the one ahead of it, by
// insertion: for the few sorts of at most maxn elements that a search makes
// once, in a fraction of the code and the compile time of std::sort. Where
// 'before' leaves no two different elements unordered, every sort gives
// the same result.
template <class T, class Before>
static void sortby(T *first, T *last, Before before) {
  for (T *i = first + 1; i < last; i++)
    for (T *j = i; j > first && before(j[0], j[-1]); j--) std::swap(j[0], j[-1]);
}

// The order to branch on: by weight at the root's c, largest first, then
// by weight at 'then' (where all the points of a sphere tie at its centre),
// points with the same coordinates side by side (then by number). Reorders
// cl.
template <class Num>
static void order(Cloud<Num> &cl, const Num (&c)[3], const Num (&then)[3]) {
  int idx[maxn];
  Num w[maxn], v[maxn];
  for (int i = 0; i < cl.k; i++) {
    idx[i] = i;
    w[i] = weightof(cl, i, c), v[i] = weightof(cl, i, then);
  }
  sortby(idx, idx + cl.k, [&](int i, int j) {
    if (w[i] != w[j]) return w[i] > w[j];
    if (v[i] != v[j]) return v[i] > v[j];
    for (int e = 0; e < 3; e++)
      if (cl.y[i][e] != cl.y[j][e]) return cl.y[i][e] < cl.y[j][e];
    return cl.pt[i] < cl.pt[j];
  });
  Cloud<Num> old = cl;
  for (int i = 0; i < cl.k; i++) {
    cl.pt[i] = old.pt[idx[i]], cl.q[i] = old.q[idx[i]];
    for (int e = 0; e < 3; e++) cl.y[i][e] = old.y[idx[i]][e];
  }
}

// Groups of near points: those linked by steps of at most 1/100 of the
// diagonal of their bounding box, and with at least one other point, so
// that copies are always in one group. Only the order of the search
// depends on it.
template <class Num>
static void grouping(Cloud<Num> &cl) {
  Num lowest[3], highest[3];
  for (int e = 0; e < 3; e++) {
    lowest[e] = highest[e] = cl.y[0][e];
    for (int i = 1; i < cl.k; i++)
      lowest[e] = std::min(lowest[e], cl.y[i][e]),
      highest[e] = std::max(highest[e], cl.y[i][e]);
  }
  Num diagonal = 0;
  for (int e = 0; e < 3; e++)
    diagonal += (highest[e] - lowest[e]) * (highest[e] - lowest[e]);
  int root[maxn];
  for (int i = 0; i < cl.k; i++) root[i] = i;
  auto find = [&](int i) {
    while (root[i] != i) i = root[i];
    return i;
  };
  for (int i = 0; i < cl.k; i++)
    for (int j = i + 1; j < cl.k; j++) {
      Num apart = 0;
      for (int e = 0; e < 3; e++)
        apart += (cl.y[i][e] - cl.y[j][e]) * (cl.y[i][e] - cl.y[j][e]);
      if (10000 * apart <= diagonal) root[find(j)] = find(i);
    }
  int number[maxn], size[maxn] = {};
  for (int i = 0; i < cl.k; i++) size[find(i)]++;
  cl.groups = 0;
  for (int i = 0; i < cl.k; i++) number[i] = -1;
  for (int i = 0; i < cl.k; i++) {
    int top = find(i);
    if (size[top] < 2) {
      cl.group[i] = -1;
      continue;
    }
    if (number[top] < 0) number[top] = cl.groups++;
    cl.group[i] = number[top];
  }
}

// The counts of the groups of a search: quota[g] as in Cloud, size[g] its
// points, owed the sum of the quotas not yet met.
// copies[g]: every point of group g has the same coordinates, so that only
// their count matters to a total. later[i]: the points of i's group at
// positions after i.
struct Quotas {
  int quota[maxn], size[maxn], first[maxn], later[maxn], owed;
  bool copies[maxn];
  template <class Num>
  void start(const Cloud<Num> &cl) {
    std::fill(quota, quota + maxn, -1);
    std::fill(size, size + maxn, 0);
    std::fill(copies, copies + maxn, true);
    for (int i = cl.k - 1; i >= 0; i--) {
      int g = cl.group[i];
      if (g < 0) continue;
      later[i] = size[g]++;
      first[g] = i;
    }
    for (int i = 0; i < cl.k; i++) {
      int g = cl.group[i];
      for (int e = 0; e < 3 && g >= 0; e++)
        copies[g] = copies[g] && cl.y[i][e] == cl.y[first[g]][e];
    }
    owed = 0;
  }
  // Whether the point of group g (or -1) may be taken with r left to take:
  // a group whose count is not fixed counts as no group.
  bool takes(int g, int r) const {
    return g >= 0 && quota[g] >= 0 ? quota[g] > 0 : r - 1 >= owed;
  }
  void take(int g, int by) {
    if (g >= 0 && quota[g] >= 0) quota[g] -= by, owed -= by;
  }
};

// A set of m positions to start from: the m largest W at c, then single
// swaps while one raises 'total' (at most 4 n passes: a count, not a clock).
// Returns a mask of positions in 'in'.
template <class Total, class Entry>
static void swaps(int k, bool (&in)[maxn], Entry entry) {
  Total gain[maxn];
  for (int pass = 0; pass < 4 * k; pass++) {
    for (int i = 0; i < k; i++) {
      gain[i] = 0;
      for (int t = 0; t < k; t++)
        if (in[t] && t != i) gain[i] += entry(i, t);
    }
    int out = -1, into = -1;
    Total gainbest = 0;
    for (int i = 0; i < k; i++)
      for (int j = 0; j < k && in[i]; j++)
        if (!in[j] && gain[j] - entry(i, j) - gain[i] > gainbest)
          gainbest = gain[j] - entry(i, j) - gain[i], out = i, into = j;
    if (out < 0) return;
    in[out] = false, in[into] = true;
  }
}

// ---- Past 20 points: the search ----
//
// One branch and bound over the sets of m points of a cloud, written once
// for three rules, which differ in what a leaf does, what is cut beside
// the bound, and the bound's limit and margin:
// - most: the largest exact total, whole coordinates (the exact route);
// - first: the first set in mask order whose exact total is the largest,
//   found by 'most' before it (the exact route, for --points), or nothing
//   once the run's nodes pass 'stop'; 'most' also seeks a set of a given
//   total for the descent (seek());
// - nearby: the sets whose A(S) is near the best (the fill route).
// A node has taken the points 'taken' (positions, nt of them) and may take
// r more from the positions pos..k-1. It first fixes the counts of the
// groups, g the next, the most first; then branches on the point at pos,
// taken and not. Each child starts from the node's c. Among copies (the
// same y) swapping copies keeps every total, so 'most' and 'first' look
// only at the sets that take copies in a fixed way: 'most' takes a group of
// copies as one run, the first t of it, when its count is fixed; 'first'
// takes the lowest numbers, which come last in its order and make the
// smallest mask with the same total.
enum class Rule { most, first, nearby };

// Nodes of 'most' by what decides the totals of the sets below them: the
// position, how many points are left to take, the taken points' sum of y
// and the quotas (which also say which counts are fixed). Two nodes with
// the same key have the same completions, and a completion's total is
// k sum q - |s|^2 for the whole set: it differs between them by the
// difference of the taken totals. So a node whose total is at most that of
// a node with its key seen before can raise the best no more than that one
// could: it is cut. The table forgets a key when another takes its slot;
// only a key found in it cuts.
class Dominance {
 public:
  // Forgets every key, for a search of another cloud.
  void clear() { memset(used, 0, sizeof used); }
  // Whether a node with this key and a total at least 'total' was seen;
  // remembers this one otherwise.
  bool dominated(const long long (&sum)[3], int pos, int r, long long total,
                 const Quotas &qs, int groups) {
    Key key;
    memset(&key, 0, sizeof key);  // the padding too, for the comparison
    std::copy(sum, sum + 3, key.s);
    key.pos = (signed char)pos, key.r = (signed char)r;
    for (int i = 0; i < groups && i < maxn / 2; i++)
      key.quota[i] = (signed char)qs.quota[i];
    unsigned long long h = 14695981039346656037ULL;  // FNV-1a over the key's bytes
    const unsigned char *b = reinterpret_cast<const unsigned char *>(&key);
    for (size_t i = 0; i < sizeof key; i++) h = (h ^ b[i]) * 1099511628211ULL;
    size_t slot = size_t(h % room);
    if (used[slot] && keys[slot] == key && totals[slot] >= total) return true;
    used[slot] = true, keys[slot] = key, totals[slot] = total;
    return false;
  }

 private:
  struct Key {
    long long s[3];
    signed char pos, r, quota[maxn / 2];  // at most maxn / 2 groups of 2 or more
    bool operator==(const Key &o) const { return memcmp(this, &o, sizeof o) == 0; }
  };
  static_assert(maxn <= std::numeric_limits<signed char>::max(),
                "a position, a count and a quota fit in a signed char");
  static const int room = 1 << 15;
  Key keys[room];
  long long totals[room];
  bool used[room];
};
struct Nothing {};

template <class Num, Rule rule>
struct Search {
  // The totals of 'most' and 'first', exact; 'nearby' sums A(S) at a leaf.
  typedef typename std::conditional<rule == Rule::nearby, double, long long>::type Entry;
  Cloud<Num> cl;
  Entry dist[maxn][maxn];  // entries by position in cl
  int taken[maxn], nt = 0;
  Quotas qs;
  // most: the largest total so far, and the sum of y over a set with it.
  // first: the total wanted, that sum from 'most', and the first set found
  // with the total (every point until one is: no set comes after it).
  long long top = -1;
  Num topsum[3] = {};
  Set found = ~Set(0);
  // For a refusal: the best set so far ('first': one with the total
  // wanted) and, 'nearby', its A; 'ceiling', a bound on every set known
  // before the search (the root's, or the best of a search that ran to its
  // end); and the frames of the path from the root, each with the least of
  // its bound and those above it, and whether it has children still to
  // visit.
  Set topset = 0;
  double topwide = -1;
  // The root's c from the steps of bound(), whichever c the root took
  // (rootc()): the order's second key, and a start of the incumbent.
  Num stepped[3] = {};
  // most, seeking: any set whose total is 'top' will do; the first one
  // found is 'found', and the search stops there.
  bool seeking = false;
  // first: the count of the run's nodes past which it gives up.
  long long stop = budget;
  Num ceiling = 0;
  struct Frame {
    Num bound;
    bool pending;
  } path[2 * maxn];  // a frame fixes a group or passes a position
  int depth = 0;
  // most and first: the root's centre (wholeof()), tried at every node:
  // once the best is found, a c that bounds all the sets bounds those of
  // every node.
  Num centre[3] = {};
  typename std::conditional<rule == Rule::most, Dominance, Nothing>::type seen;
  // nearby: the near sets, and Q, the sum of the m largest q (fillupper()).
  typename std::conditional<rule == Rule::nearby, Nearsets, Nothing>::type store;
  double topq = 0;

  // The entries of d by position, for the cloud as it is.
  void entries() {
    for (int i = 0; i < cl.k; i++)
      for (int j = 0; j < cl.k; j++)
        dist[i][j] = i == j ? 0 : Entry(d[cl.pt[i]][cl.pt[j]]);  // exact: whole, < 2^53
  }
  // The bound's value at c for a raw bound and |c|^2: itself where every sum
  // is exact, with the fill route's margin otherwise.
  Num upper(Num raw, Num cc) const {
    if constexpr (rule == Rule::nearby)
      return fillupper(raw, cc, topq);
    else
      return raw;
  }
  // The root's c: from 0, the steps of bound() for the whole cloud, no
  // limit ('stepped'), or the relaxation's c where its bound is less; and
  // the least bound there, the ceiling.
  void rootc(Num (&c)[3]) {
    c[0] = c[1] = c[2] = 0;
    int unfixed[maxn];
    std::fill(unfixed, unfixed + maxn, -1);
    Num none;
    if constexpr (rule == Rule::nearby)
      none = -DBL_MAX;
    else
      none = -(Num(1) << 120);
    auto rootbound = [&](Num(&there)[3], Num &u) {
      bound(cl, nullptr, 0, 0, m, unfixed, there, none, u,
            [this](Num raw, Num cc) { return upper(raw, cc); });
    };
    rootbound(c, ceiling);
    std::copy(c, c + 3, stepped);
    Num relaxed[3], u;
    relaxedc(cl, relaxed);
    rootbound(relaxed, u);
    if (u < ceiling) ceiling = u, std::copy(relaxed, relaxed + 3, c);
  }
  // Counts a node against the budget of the run's searches.
  void count() {
    if (++stats.nodes <= budget) return;
    if (rule == Rule::first || seeking)  // the largest total is known
      cannot("budget", gap(),
             "the search for the first set in mask order with the largest total needs "
             "more than %lld nodes",
             budget);
    cannot("budget", gap(), "the search needs more than %lld nodes", budget);
  }
  // The best set found and a bound on every set. The sets not yet visited
  // are those below the frames with children still to visit and below the
  // deepest frame, each within its frame's bound: the least of them is
  // highest at the shallowest such frame. The others total at most the
  // best: visited, or cut by a bound below the limit (which is above the
  // best), or by a node whose sets were all visited before.
  Gap gap() const {
    int s = 0;
    while (s + 1 < depth && !path[s].pending) s++;
    Num most = depth ? path[s].bound : ceiling;
    if constexpr (rule == Rule::nearby) {
      // A bound b on A(S) gives f[S] <= b (1 + g) / (1 - g) <= b (1 + 3 g)
      // (see the fill route), w = 9 g, and fl(b (1 + w)) is above it by far
      // more than its two roundings. Then 1e-9 and 2^-40 more, so that the
      // nine decimals of the line, which round to nearest, are not below it.
      double atmost =
          std::max(most, topwide) * (1 + store.margin()) * (1 + 0x1p-40) + 1e-9;
      // Past 20 points in a set, its fill would take a table of its own,
      // which a refusal does not allocate: f[S] >= A(S) (1 - g) / (1 + g)
      // >= A(S) (1 - w), less as above, so that the nine decimals are not
      // above it.
      double least =
          m <= 20 ? subfill(topset)
                  : std::max(0.0, topwide * (1 - store.margin()) * (1 - 0x1p-40) - 1e-9);
      return {least, atmost, pointsof(topset)};
    } else {
      // Totals are whole numbers and bounds 'twice' them; no total exceeds
      // the sum of all entries, which is below 2^53.
      Exact whole = std::max(Exact(top), std::min(most / twice, Exact(entrysum())));
      return {double(top), double(whole), pointsof(topset)};
    }
  }
  // The sum of y_e over the points taken.
  long long takensum(int e) const {
    long long sum = 0;
    for (int t = 0; t < nt; t++) sum += (long long)cl.y[taken[t]][e];
    return sum;
  }
  // The sum of all entries.
  Entry entrysum() const {
    Entry sum = 0;
    for (int i = 0; i < cl.k; i++)
      for (int j = i + 1; j < cl.k; j++) sum += dist[i][j];
    return sum;
  }
  // A(S) for the points taken (ascending, the order of the search): the
  // gain of each over those before it, each gain from 0 in that order, added
  // to the total in turn, as the fill route's margin counts it.
  double widetotal() const {
    double total = 0;
    for (int t = 1; t < nt; t++) {
      double gain = 0;
      for (int s = 0; s < t; s++) gain += dist[taken[t]][taken[s]];
      total += gain;
    }
    return total;
  }

  // A set of m points, 'set', with the exact total 'total' ('nearby': none).
  void leaf(long long total, Set set) {
    if constexpr (rule == Rule::most) {
      if (seeking && total == top) found = set;
      if (total > top) {
        top = total, topset = set;
        for (int e = 0; e < 3; e++) topsum[e] = takensum(e);
      }
    } else if constexpr (rule == Rule::first) {
      Best<long long> best = {top, found};
      best.offer(total, set);  // only a set of the total wanted can be taken
      found = best.set;
    } else {
      // Past the room, the search goes on for the final best (fillwide()).
      double wide = widetotal();
      if (wide > topwide) topwide = wide, topset = set;
      if (store.keep(set, wide) == Nearsets::full && store.againstfinal())
        cannot("nearcap", "more than %d sets of points lie near the best", nearcap);
    }
  }
  // Whether the node is cut beside its bound. 'most': by a node that
  // dominates it. 'first': where the points decided so far (those above
  // pt[pos]) already make every set below it come after the one found.
  bool cut(int pos, int r, long long total, Set set) {
    if constexpr (rule == Rule::most) {
      long long sum[3] = {takensum(0), takensum(1), takensum(2)};
      return seen.dominated(sum, pos, r, total, qs, cl.groups);
    } else if constexpr (rule == Rule::first) {
      return before(found & ~firstpoints(cl.pt[pos]), set);
    } else {
      return false;
    }
  }
  // The least bound that a node's sets must reach. 'most' looks only for a
  // larger total, an integer; 'first' for the one wanted; the totals and
  // bounds of the exact cloud are 'twice' those of the entries. 'nearby':
  // the store's cut, argued with fillupper().
  Num limit() const {
    if constexpr (rule == Rule::most)
      return twice * (Exact(top) + !seeking);
    else if constexpr (rule == Rule::first)
      return twice * Exact(top);
    else
      return store.below(3);
  }

  void dive(int pos, int g, int r, const Num (&parent)[3], long long total,
            const long long *gain, Set set);
  void branch(int pos, int g, int r, const Num (&c)[3], long long total,
              const long long *gain, Set set);
  void take(int pos, int g, int r, const Num (&c)[3], long long total,
            const long long *gain, Set set);
};

template <class Num, Rule rule>
void Search<Num, rule>::dive(int pos, int g, int r, const Num (&parent)[3],
                             long long total, const long long *gain, Set set) {
  if (rule == Rule::most && seeking && found != ~Set(0)) return;
  if (rule == Rule::first && stats.nodes > stop) return;
  count();
  if (r == 0) return leaf(total, set);
  Num c[3] = {parent[0], parent[1], parent[2]}, atmost;
  const bool exact = rule != Rule::nearby;
  if (cl.k - pos < r || cut(pos, r, total, set) ||
      bound(
          cl, taken, nt, pos, r, qs.quota, c, limit(), atmost,
          [this](Num raw, Num cc) { return upper(raw, cc); }, exact ? topsum : nullptr,
          exact ? centre : nullptr))
    return;
  assert(depth < 2 * maxn);
  path[depth] = {std::min(atmost, depth ? path[depth - 1].bound : ceiling), true};
  depth++;
  branch(pos, g, r, c, total, gain, set);
  depth--;
}

// The children of a node that its bound did not cut, each starting from
// its c; last() before the last of them.
template <class Num, Rule rule>
void Search<Num, rule>::branch(int pos, int g, int r, const Num (&c)[3], long long total,
                               const long long *gain, Set set) {
  auto last = [this] { path[depth - 1].pending = false; };
  if constexpr (rule == Rule::first)  // copies taken as points, the lowest numbers last
    while (g < cl.groups && qs.copies[g]) g++;
  if (g < cl.groups && rule == Rule::most && qs.copies[g]) {
    // The first t of the run, the most first.
    for (int t = std::min(qs.size[g], r - qs.owed); t >= 0; t--) {
      long long next[maxn], sum = total;
      std::copy(gain + pos, gain + cl.k, next + pos);
      Set with = set;
      for (int i = 0; i < t; i++) {
        int p = qs.first[g] + i;
        assert(cl.group[p] == g);  // copies sit side by side (order())
        sum += next[p];
        for (int j = pos; j < cl.k; j++) next[j] += dist[p][j];
        taken[nt++] = p, with |= bitof(cl.pt[p]);
      }
      qs.quota[g] = 0;
      if (t == 0) last();
      dive(pos, g + 1, r - t, c, sum, next, with);
      qs.quota[g] = -1;
      nt -= t;
    }
    return;
  }
  if (g < cl.groups) {  // how many of group g, the most first
    for (int t = std::min(qs.size[g], r - qs.owed); t >= 0; t--) {
      qs.quota[g] = t, qs.owed += t;
      if (t == 0) last();
      dive(pos, g + 1, r, c, total, gain, set);
      qs.owed -= t;
    }
    qs.quota[g] = -1;
    return;
  }
  int mine = cl.group[pos];
  bool copies = mine >= 0 && qs.copies[mine];
  if constexpr (rule == Rule::first) {
    // Without the point first, so that for each choice of counts the sets
    // come in increasing mask order. The first copy taken owes the rest of
    // its group, as a quota that the bound sees.
    bool starts = copies && qs.quota[mine] < 0;
    if (!copies || starts) dive(pos + 1, g, r, c, total, gain, set);
    if (starts) qs.quota[mine] = qs.later[pos] + 1, qs.owed += qs.quota[mine];
    last();
    take(pos, g, r, c, total, gain, set);
    if (starts) qs.owed -= qs.quota[mine], qs.quota[mine] = -1;
  } else {
    take(pos, g, r, c, total, gain, set);
    // Past pos, or for 'most' past the run of copies that the counts took from.
    bool run = rule == Rule::most && copies;
    last();
    dive(run ? qs.first[mine] + qs.size[mine] : pos + 1, g, r, c, total, gain, set);
  }
}

// The child that takes the point at pos, where the quotas allow it.
template <class Num, Rule rule>
void Search<Num, rule>::take(int pos, int g, int r, const Num (&c)[3], long long total,
                             const long long *gain, Set set) {
  int mine = cl.group[pos];
  if (!qs.takes(mine, r)) return;
  long long next[maxn];
  if constexpr (rule != Rule::nearby)
    for (int j = pos + 1; j < cl.k; j++) next[j] = gain[j] + dist[pos][j];
  taken[nt++] = pos;
  qs.take(mine, 1);
  dive(pos + 1, g, r - 1, c, rule != Rule::nearby ? total + gain[pos] : 0, next,
       set | bitof(cl.pt[pos]));
  qs.take(mine, -1);
  nt--;
}

// ---- Past 20 points: the exact route ----

// Whether v - z is computed without rounding (its error, by the exact
// two-sum, is 0) and is a whole number below 2^53 in magnitude: then sets
// 'whole' to it.
static bool wholefrom(double v, double z, long long &whole) {
  const double top = 0x1p53;
  double diff = v - z, back = diff - v;
  double error = (v - (diff - back)) + (-z - back);  // (v - z) - diff, exactly
  if (error != 0 || !(diff > -top && diff < top) || diff != double((long long)diff))
    return false;
  whole = (long long)diff;
  return true;
}

// Whether the clean points' coordinates are whole numbers apart and every
// sum of their entries is exact: each coordinate minus the first clean
// point's is a whole number Y (wholefrom()), and each entry is exactly the
// integer sum of the squares of the differences of Y, which all together
// stay below 2^53.
// Then every partial sum of entries, in any order, is a whole number below
// 2^53, which a double holds: f[S] is T(S), the same integer as the
// identity of the bound gives from Y. Sets Y (with |Y| < 2^53).
static bool wholeapart(long long (&whole)[maxn][3]) {
  for (int i = 0; i < cleans; i++)
    for (int c = 0; c < 3; c++)
      if (!wholefrom(x[clean[i]][c], x[clean[0]][c], whole[i][c])) return false;
  long long total = 0;
  for (int i = 0; i < cleans; i++)
    for (int j = i + 1; j < cleans; j++) {
      long long sum = 0;
      for (int c = 0; c < 3; c++) {
        long long delta = whole[i][c] - whole[j][c];
        if (delta <= -(1LL << 27) || delta >= 1LL << 27) return false;  // entry >= 2^54
        sum += delta * delta;
      }
      total += sum;
      if (total >= 1LL << 53 || double(sum) != d[clean[i]][clean[j]]) return false;
    }
  return true;
}

// A cloud of the clean points from Y, shifted by its rounded mean so that
// the bound's c starts near the optimum, and doubled, so that the centre of
// any box of them (a multiple of 1/2 in Y) is whole in y: the totals and
// bounds of the cloud are 'twice' those of the entries. |y| < 2^29 per axis
// (the points are under 2^27 apart), q < 2^60, |c| <= maxn * 2^29 <= 2^35:
// every W and bound is below 2^74 in magnitude, far inside 128 bits, and
// exact.
static_assert(maxn <= 1 << 6, "|c| <= maxn * 2^29 stays within 2^35 (offlattice())");
static void exactcloud(const long long (&whole)[maxn][3], Cloud<Exact> &cl) {
  long long mean[3];
  for (int c = 0; c < 3; c++) {
    long long sum = 0;
    for (int i = 0; i < cleans; i++) sum += whole[i][c];  // < maxn * 2^53
    mean[c] = sum / cleans;
  }
  cl.k = cleans, cl.groups = 0;
  for (int i = 0; i < cleans; i++) {
    cl.pt[i] = clean[i];
    cl.q[i] = 0;
    for (int c = 0; c < 3; c++) {
      cl.y[i][c] = 2 * (whole[i][c] - mean[c]);
      cl.q[i] += cl.y[i][c] * cl.y[i][c];
    }
  }
}

// The incumbent of 'most': the best of three starts, each improved by
// swaps: the first m in branching order, the m farthest from the centre of
// the points' box (where the corners of a box, which tie, come first), and
// the m of largest weight at the stepped c (on a sphere, where every weight
// ties at the relaxation's c). Sets its top, topset and topsum.
static void incumbent(Search<Exact, Rule::most> &s) {
  const Cloud<Exact> &cl = s.cl;
  Exact mid[3] = {s.centre[0] / m, s.centre[1] / m, s.centre[2] / m}, far[maxn];
  int byfar[maxn];
  for (int i = 0; i < cl.k; i++) {
    byfar[i] = i, far[i] = 0;
    for (int e = 0; e < 3; e++) far[i] += (cl.y[i][e] - mid[e]) * (cl.y[i][e] - mid[e]);
  }
  sortby(byfar, byfar + cl.k,
         [&](int i, int j) { return far[i] > far[j] || (far[i] == far[j] && i < j); });
  Exact w[maxn];
  int byw[maxn];
  for (int i = 0; i < cl.k; i++) byw[i] = i, w[i] = weightof(cl, i, s.stepped);
  sortby(byw, byw + cl.k,
         [&](int i, int j) { return w[i] > w[j] || (w[i] == w[j] && i < j); });
  for (int start = 0; start < 3; start++) {
    bool in[maxn] = {};
    for (int i = 0; i < m; i++) in[start == 2 ? byw[i] : start ? byfar[i] : i] = true;
    swaps<long long>(cl.k, in, [&](int i, int j) { return s.dist[i][j]; });
    long long total = 0;
    for (int i = 0; i < cl.k; i++)
      for (int j = i + 1; j < cl.k; j++)
        if (in[i] && in[j]) total += s.dist[i][j];
    if (total <= s.top) continue;
    s.top = total, s.topset = 0;
    for (int i = 0; i < cl.k; i++)
      if (in[i]) s.topset |= bitof(cl.pt[i]);
    for (int e = 0; e < 3; e++) {
      s.topsum[e] = 0;
      for (int i = 0; i < cl.k; i++)
        if (in[i]) s.topsum[e] += cl.y[i][e];
    }
  }
}

// The root's centre of a search's cloud (wholeof()): m times the box's.
template <Rule rule>
static void centreof(Search<Exact, rule> &s) {
  const Exact nothing[3] = {0, 0, 0};
  Whole<Exact> root = wholeof(s.cl, nothing, 0, m);
  std::copy(root.centre, root.centre + 3, s.centre);
}

// ---- Past 20 points: the points of a sphere ----
//
// Where the clean points lie on one sphere (or circle) about z, no two in
// one place, each |y_i - z|^2 is the same R^2 and a set's total is
// m^2 R^2 - |sum y - m z|^2 (expand T(S) = m sum |y_i - z|^2 -
// |sum (y_i - z)|^2, which holds for any shift): the sets with the largest
// total are those whose sum lies nearest c = m z, a 3-D subset sum, and
// the bound's weights W_i all tie at c, so that the search bounds them no
// better than by the lattice of the sums. Two steps use that, each a meet
// in the middle (Meet): before the search, the best set so far is brought
// nearer c, by swaps and then over all sets, until the lattice or the meet
// proves it the nearest (nearerc()); and the descent's questions, whether
// a set with the answer takes given points and no others above some point,
// are answered by swaps from the last set found or by listing (seek()).

// The centre z of the cloud's sphere, as the c = m z at which every W_i is
// the same w; 'on' where there is one whole z (the doubled cloud makes the
// centre of a sphere of whole points whole). Solved from the differences
// of the first point to three others that span space (or two that span a
// plane, z in it), then checked on every point. Only where every |y| is at
// most 2^20, so that each product below stays within 2^110.
struct Sphere {
  bool on = false;
  Exact c[3] = {}, w = 0;
  long long spread = 0;  // the points' largest extent on an axis
  // Whether a meet in the middle for sums within sqrt(within) of c is
  // worth a try: a radius under an eighth of the spread. Past it every
  // cell holds many sums, few branches are cut, and the search, whose other
  // c see the sets far from this one, does better.
  bool close(Exact within) const {
    return within < 0 || within * 64 <= Exact(spread) * spread;
  }
  // |sum y - c|^2 for the sets whose total (in the entries' units) is
  // 'total': m w + |c|^2 less twice it.
  Exact off(long long total) const { return m * w + dot(c, c) - twice * Exact(total); }
};

static Sphere sphereof(const Cloud<Exact> &cl) {
  Sphere s;
  const Exact most = Exact(1) << 20;
  for (int i = 0; i < cl.k; i++)
    for (int e = 0; e < 3; e++)
      if (cl.y[i][e] > most || cl.y[i][e] < -most) return s;
  auto cross = [](const Exact(&u)[3], const Exact(&v)[3], Exact(&to)[3]) {
    to[0] = u[1] * v[2] - u[2] * v[1], to[1] = u[2] * v[0] - u[0] * v[2],
    to[2] = u[0] * v[1] - u[1] * v[0];
  };
  // 2 z . d_t = b_t for the differences d_t = y_t - y_0, b_t = q_t - q_0.
  // Every factor of a dot product below is under 2^63, as dot() needs.
  Exact diff[3][3], b[3], normal[3] = {};
  int rank = 0;
  for (int i = 1; i < cl.k && rank < 3; i++) {
    Exact v[3], u[3];
    for (int e = 0; e < 3; e++) v[e] = cl.y[i][e] - cl.y[0][e];
    if (rank == 1) cross(diff[0], v, u);
    bool independent = rank == 0   ? dot(v, v) != 0
                       : rank == 1 ? dot(u, u) != 0
                                   : dot(normal, v) != 0;
    if (!independent) continue;
    std::copy(v, v + 3, diff[rank]), b[rank] = cl.q[i] - cl.q[0];
    if (rank == 1) std::copy(u, u + 3, normal);
    rank++;
  }
  if (rank < 2) return s;
  Exact num[3] = {}, den;  // 2 z = num / den
  if (rank == 3) {
    Exact e0[3], e1[3], e2[3];
    cross(diff[1], diff[2], e0), cross(diff[2], diff[0], e1), cross(diff[0], diff[1], e2);
    den = dot(diff[0], e0);  // |d| <= 2^21, |e| <= 2^43, |b| < 2^42: within 2^87
    for (int e = 0; e < 3; e++) num[e] = b[0] * e0[e] + b[1] * e1[e] + b[2] * e2[e];
  } else {
    // In the plane of d_0, d_1 with normal n = d_0 x d_1: d_0 . (d_1 x n) =
    // d_1 . (n x d_0) = |n|^2 and d_1 . (d_1 x n) = d_0 . (n x d_0) = 0, so
    // 2 z = (b_0 (d_1 x n) + b_1 (n x d_0)) / |n|^2 in the plane. |n| <=
    // 2^43, |d x n| <= 2^65, |b| < 2^42: within 2^108.
    Exact e0[3], e1[3];
    cross(diff[1], normal, e0), cross(normal, diff[0], e1);
    den = dot(normal, normal);
    for (int e = 0; e < 3; e++) num[e] = b[0] * e0[e] + b[1] * e1[e];
  }
  // A centre within 2^40 (else the points are nearly flat on a sphere far
  // larger than they are: left to the search), so that |y - z|^2 < 2^84
  // and |c|, |m z| <= 2^46.
  Exact z[3];
  for (int e = 0; e < 3; e++) {
    if (num[e] % (2 * den) != 0) return s;
    z[e] = num[e] / (2 * den);
    if (z[e] > Exact(1) << 40 || z[e] < -(Exact(1) << 40)) return s;
  }
  Exact r2 = -1;
  for (int i = 0; i < cl.k; i++) {
    Exact far = 0;
    for (int e = 0; e < 3; e++) far += (cl.y[i][e] - z[e]) * (cl.y[i][e] - z[e]);
    if (r2 >= 0 && far != r2) return s;
    r2 = far;
  }
  // Copies of points make many sets with one sum, which the meet lists
  // one by one and the search takes as runs: left to the search.
  for (int i = 0; i < cl.k; i++)
    for (int j = i + 1; j < cl.k; j++)
      if (std::equal(cl.y[i], cl.y[i] + 3, cl.y[j])) return s;
  s.on = true;
  for (int e = 0; e < 3; e++) {
    s.c[e] = m * z[e];
    long long lo = (long long)cl.y[0][e], hi = lo;
    for (int i = 0; i < cl.k; i++)
      lo = std::min(lo, (long long)cl.y[i][e]), hi = std::max(hi, (long long)cl.y[i][e]);
    s.spread = std::max(s.spread, hi - lo);
  }
  s.w = weightof(cl, 0, s.c);
  return s;
}

// A set's total in the cloud's units, 'twice' the entries': m sum q - |sum y|^2.
[[maybe_unused]] static Exact totalof(const Cloud<Exact> &cl, Set set) {
  Exact q = 0, sum[3] = {0, 0, 0};
  for (int i = 0; i < cl.k; i++)
    if (set & bitof(cl.pt[i])) {
      q += cl.q[i];
      for (int e = 0; e < 3; e++) sum[e] += cl.y[i][e];
    }
  return m * q - dot(sum, sum);
}

// The work of a meet in the middle counted as one node of the budget: sums
// listed or cells asked, each some 20 ns here against some 2 us a node.
const long long meetpernode = 64;
// The most points of a set that a swap on a sphere exchanges besides those
// it must (seek(), nearerc()).
const int swapmost = 4;

// Sets of points whose sum of y lies within sqrt(within) of a target, by a
// meet in the middle over two halves of points (positions of a cloud, y in
// 64 bits), each with a sign: for given counts from each half, the sets of
// the half with fewer stored by cells of side 2 rho + 1, rho =
// floor(sqrt(within)), those of the other streamed, each of its sums
// asking the at most 8 cells that its ball meets. Its work (sums listed,
// cells asked and sums met there) is counted; where it would store more
// than 'room' sums it does not start, and past 'most' it gives up.
class Meet {
 public:
  enum Outcome { none, found, declined };
  static const long long room = 1 << 21;
  static constexpr double crowd = 64;

  // Counts the work so far against the run's budget, a node for each
  // meetpernode; and the work that a 1/share of the nodes left allows.
  long long charge(long long share) {
    stats.nodes += work / meetpernode, work = 0;
    return (budget - stats.nodes) / share * meetpernode;
  }

  // Some 'count' of the points 'pool' within reach of 'to'. With k =
  // min(count, p - count) for p points (the complement's sum is the pool's
  // less the set's), for each j, j points of the pool's first half and
  // k - j of its second.
  Outcome run(const long long (*ys)[3], const std::vector<int> &pool, int count,
              const long long (&to)[3], Exact within, long long most,
              std::vector<int> &set) {
    const int p = int(pool.size());
    const bool complement = count > p - count;
    const int k = complement ? p - count : count;
    long long aim[3];
    for (int e = 0; e < 3; e++) {
      aim[e] = to[e];
      if (complement) {
        aim[e] = -to[e];
        for (int i : pool) aim[e] += ys[i][e];
      }
    }
    start(ys, {pool.begin(), pool.begin() + p / 2}, {pool.begin() + p / 2, pool.end()}, 1,
          aim, within, most);
    for (int j = 0; j <= k; j++)
      if (!affordable(j, k - j)) return declined;
    for (int j = 0; j <= k; j++) {
      if (within < 0 || !pair(j, k - j)) continue;
      if (over) return declined;
      set = chosen();
      if (complement) {
        std::vector<int> rest;
        for (int i : pool)
          if (std::find(set.begin(), set.end(), i) == set.end()) rest.push_back(i);
        set = rest;
      }
      return found;
    }
    return none;
  }
  // A swap of 'out' of the points 'inside' (of a set whose sum is 'sum')
  // for 'in' of 'outside' that brings the sum within reach of 'to': the
  // points swapped, those of 'inside' first.
  Outcome swap(const long long (*ys)[3], const std::vector<int> &inside,
               const std::vector<int> &outside, int out, int in,
               const long long (&sum)[3], const long long (&to)[3], Exact within,
               long long most, std::vector<int> &swapped) {
    const long long aim[3] = {to[0] - sum[0], to[1] - sum[1], to[2] - sum[2]};
    start(ys, inside, outside, -1, aim, within, most);
    if (!affordable(out, in)) return declined;
    if (within < 0 || !pair(out, in)) return none;
    if (over) return declined;
    swapped = chosen();
    return found;
  }

 private:
  const long long (*y)[3] = nullptr;
  long long work = 0, stop = 0;  // the work past which it gives up, 'over'
  bool over = false;
  std::vector<int> half[2];
  int sign[2] = {1, 1};
  long long target[3] = {}, rho = 0, side = 1;
  Exact limit = 0;
  struct Stored {
    long long s[3];
    unsigned long long mask;
    int next;
  };
  std::vector<Stored> stored;
  std::vector<int> head;
  unsigned long long hit[2] = {};

  void start(const long long (*ys)[3], std::vector<int> first, std::vector<int> second,
             int firstsign, const long long (&to)[3], Exact within, long long most) {
    y = ys, half[0] = std::move(first), half[1] = std::move(second), sign[0] = firstsign;
    stop = work + most, over = false;
    std::copy(to, to + 3, target);
    limit = within, rho = within < 0 ? 0 : isqrt(within), side = 2 * rho + 1;
    span(0), span(1);
  }
  // Whether the sets of c0 points of half 0 or those of c1 of half 1 fit
  // in the room.
  bool affordable(int c0, int c1) const {
    return std::min(choose(int(half[0].size()), c0), choose(int(half[1].size()), c1)) <=
           room;
  }
  // The points of the sets that pair() found, half 0 first.
  std::vector<int> chosen() const {
    std::vector<int> set;
    for (int t = 0; t < 2; t++)
      for (size_t i = 0; i < half[t].size(); i++)
        if (hit[t] >> i & 1) set.push_back(half[t][i]);
    return set;
  }
  // C(size, of), for sizes and counts up to 64: in doubles, which round
  // past 2^53, as counts that only decide which half to store and whether
  // to start.
  static double choose(int size, int of) {
    if (of < 0 || of > size) return 0;
    double c = 1;
    for (int i = 1; i <= of; i++) c = c * (size - of + i) / i;
    return c;
  }
  static long long isqrt(Exact v) {
    long long r = (long long)std::sqrt(double(v));
    while (Exact(r) * r > v) r--;
    while (Exact(r + 1) * (r + 1) <= v) r++;
    return r;
  }
  long long cellof(long long v) const { return v / side - (v % side < 0); }
  size_t slot(long long cx, long long cy, long long cz) const {
    unsigned long long h = (unsigned long long)cx * 0x9E3779B97F4A7C15ULL ^
                           (unsigned long long)cy * 0xC2B2AE3D27D4EB4FULL ^
                           (unsigned long long)cz * 0x165667B19E3779F9ULL;
    return size_t((h ^ h >> 29) & (head.size() - 1));
  }
  // spread[t][i][c]: the least and the largest sum on each axis of c of
  // half t's signed y from index i on (span()).
  struct Range {
    long long lo[3], hi[3];
  };
  std::vector<Range> spread[2];
  size_t width[2] = {};
  const Range &range(int t, size_t i, int c) const {
    return spread[t][i * (width[t] + 1) + size_t(c)];
  }
  void span(int t) {
    const size_t h = half[t].size();
    width[t] = h, spread[t].assign((h + 1) * (h + 1), Range{});
    for (size_t i = 0; i <= h; i++)
      for (int e = 0; e < 3; e++) {
        std::vector<long long> v;
        for (size_t j = i; j < h; j++) v.push_back(sign[t] * y[half[t][j]][e]);
        std::sort(v.begin(), v.end());
        long long lo = 0, hi = 0;
        for (size_t c = 0; c <= v.size(); c++) {
          Range &r = spread[t][i * (h + 1) + c];
          r.lo[e] = lo, r.hi[e] = hi;
          if (c < v.size()) lo += v[c], hi += v[v.size() - 1 - c];
        }
      }
  }
  // Calls visit(sum, mask) for each set of 'left' points of half t from
  // index i on whose sum lies in 'within' (per axis), 'sum' and 'mask'
  // those of the points chosen before; stops, and returns true, where visit
  // does. A branch whose sums cannot reach the box is passed over.
  template <class Visit>
  bool sets(int t, size_t i, int left, const long long (&sum)[3], unsigned long long mask,
            const Range &box, Visit &visit) {
    if (++work > stop) return over = true;
    const Range &can = range(t, i, left);
    for (int e = 0; e < 3; e++)
      if (sum[e] + can.hi[e] < box.lo[e] || sum[e] + can.lo[e] > box.hi[e]) return false;
    if (left == 0) return visit(sum, mask);
    for (; i + size_t(left) <= half[t].size(); i++) {
      const long long *v = y[half[t][i]], s = sign[t];
      const long long next[3] = {sum[0] + s * v[0], sum[1] + s * v[1], sum[2] + s * v[2]};
      if (sets(t, i + 1, left - 1, next, mask | 1ULL << i, box, visit)) return true;
    }
    return false;
  }
  // Whether a set of c0 points of half 0 and c1 of half 1 sums within
  // reach of the target; 'hit' their masks. The half with fewer such sets
  // is stored.
  bool pair(int c0, int c1) {
    if (c0 > int(half[0].size()) || c1 > int(half[1].size())) return false;
    const int t =
        choose(int(half[0].size()), c0) <= choose(int(half[1].size()), c1) ? 0 : 1;
    const int own = t == 0 ? c0 : c1, other = t == 0 ? c1 : c0;
    const long long zero[3] = {0, 0, 0};
    // A stored sum s pairs with a streamed u only where |s + u - target|
    // <= rho on each axis: each within the target less the other's range.
    // Where a cell would hold more than 'crowd' of them on average (a
    // radius large against the spread of the sums), every sum streamed
    // meets that many: it gives up, as the search does better there.
    double cells = 1;
    for (int e = 0; e < 3; e++)
      cells *= std::max(1.0, double(range(t, 0, own).hi[e] - range(t, 0, own).lo[e] + 1) /
                                 double(side));
    if (choose(int(half[t].size()), own) > crowd * cells) return over = true;
    Range mine, theirs = range(1 - t, 0, other), got;
    for (int e = 0; e < 3; e++)
      mine.lo[e] = target[e] - theirs.hi[e] - rho,
      mine.hi[e] = target[e] - theirs.lo[e] + rho;
    stored.clear();
    for (int e = 0; e < 3; e++) got.lo[e] = LLONG_MAX, got.hi[e] = LLONG_MIN;
    auto keep = [&](const long long(&sum)[3], unsigned long long mask) {
      stored.push_back({{sum[0], sum[1], sum[2]}, mask, -1});
      for (int e = 0; e < 3; e++)
        got.lo[e] = std::min(got.lo[e], sum[e]), got.hi[e] = std::max(got.hi[e], sum[e]);
      return false;
    };
    if (sets(t, 0, own, zero, 0, mine, keep) || stored.empty()) return over;
    for (int e = 0; e < 3; e++)
      theirs.lo[e] = target[e] - got.hi[e] - rho,
      theirs.hi[e] = target[e] - got.lo[e] + rho;
    size_t size = 1;
    while (size < 2 * stored.size()) size *= 2;
    head.assign(size, -1);
    // One of each sum: copies of points make many sets with the same one.
    for (size_t i = 0; i < stored.size(); i++) {
      Stored &s = stored[i];
      size_t h = slot(cellof(s.s[0]), cellof(s.s[1]), cellof(s.s[2]));
      int same = head[h];
      while (same >= 0 && !std::equal(s.s, s.s + 3, stored[size_t(same)].s)) {
        if (++work > stop) return over = true;
        same = stored[size_t(same)].next;
      }
      if (same < 0) s.next = head[h], head[h] = int(i);
    }
    auto ask = [&](const long long(&sum)[3], unsigned long long mask) {
      long long want[3], lo[3], hi[3];
      for (int e = 0; e < 3; e++)
        want[e] = target[e] - sum[e], lo[e] = cellof(want[e] - rho),
        hi[e] = cellof(want[e] + rho);
      for (long long cx = lo[0]; cx <= hi[0]; cx++)
        for (long long cy = lo[1]; cy <= hi[1]; cy++)
          for (long long cz = lo[2]; cz <= hi[2]; cz++) {
            work++;
            for (int i = head[slot(cx, cy, cz)]; i >= 0; i = stored[size_t(i)].next) {
              if (++work > stop) return over = true;
              const Stored &s = stored[size_t(i)];
              Exact far = 0;
              for (int e = 0; e < 3; e++)
                far += Exact(s.s[e] - want[e]) * (s.s[e] - want[e]);
              if (far <= limit) {
                hit[t] = s.mask, hit[1 - t] = mask;
                return true;
              }
            }
          }
      return false;
    };
    return sets(1 - t, 0, other, zero, 0, theirs, ask);
  }
};

// A set of m points of the cloud 'from' whose total is 'want', with every
// point of 'in' and none of 'out'; or ~0 where there is none. A search of
// 'most' seeking that total over the points not left out, those of 'in'
// taken before it starts, from the root's c, c at the sum of 'hint' (a set
// with the total) and the centre.
static Set seek(const Cloud<Exact> &from, long long want, Set in, Set out, Set hint,
                const Exact (&c)[3], const Sphere &sphere) {
  if (sphere.on) {
    // On the sphere the total is want exactly where |sum y - c|^2 is
    // m w + |c|^2 - twice want, which no set passes below (want is the
    // largest): the points of 'in' and r more within that of c.
    // The pool, and for the hint (which takes 'in') its points of 'out'
    // ('gone'), its others not of 'in', the points of neither, and its sum
    // without those gone.
    std::vector<int> pool, inside, outside, gone, flip;
    long long to[3], centre[3], sum[3] = {0, 0, 0};
    int r = m;
    for (int e = 0; e < 3; e++) to[e] = centre[e] = (long long)sphere.c[e];
    for (int i = 0; i < from.k; i++) {
      Set p = bitof(from.pt[i]);
      if (in & p) {
        r--;
        for (int e = 0; e < 3; e++) to[e] -= from.ny[i][e];
      } else if (!(out & p)) {
        pool.push_back(i);
      }
      if (hint & out & p)
        gone.push_back(i);
      else if (hint & ~in & p)
        inside.push_back(i);
      else if (!(hint & p) && !(out & p))
        outside.push_back(i);
      for (int e = 0; e < 3 && (hint & ~out & p); e++) sum[e] += from.ny[i][e];
    }
    static Meet meet;
    const Exact within = sphere.off(want);
    auto with = [&](Set set, const std::vector<int> &swapped) {
      for (int i : swapped) set ^= bitof(from.pt[i]);
      assert(totalof(from, set) == twice * Exact(want));
      return set;
    };
    // First the hint with the points gone swapped for as many of the pool,
    // and up to swapmost more; then the listing. Each meet within a share
    // of the nodes left, so that the search has the rest where it gives up.
    int owed = int(gone.size());
    for (int t = 0; t <= swapmost; t++) {
      Meet::Outcome o = meet.swap(from.ny, inside, outside, t, owed + t, sum, centre,
                                  within, meet.charge(8), flip);
      if (o == Meet::found) {
        flip.insert(flip.end(), gone.begin(), gone.end());
        meet.charge(1);
        return with(hint, flip);
      }
    }
    std::vector<int> set;
    Meet::Outcome o = sphere.close(within)
                          ? meet.run(from.ny, pool, r, to, within, meet.charge(4), set)
                          : Meet::declined;
    meet.charge(1);
    if (o == Meet::none) return ~Set(0);
    if (o == Meet::found) return with(in, set);
  }
  static Search<Exact, Rule::most> ask;
  static Cloud<Exact> rest;
  Cloud<Exact> &cl = ask.cl;
  cl.k = rest.k = 0;
  for (int i = 0; i < from.k; i++) {
    Set p = bitof(from.pt[i]);
    if (out & p) continue;
    Cloud<Exact> &to = in & p ? cl : rest;
    to.pt[to.k] = from.pt[i], to.q[to.k] = from.q[i];
    std::copy(from.y[i], from.y[i] + 3, to.y[to.k++]);
  }
  order(rest, c, c);
  grouping(rest);
  const int forced = cl.k;
  for (int i = 0; i < forced; i++) cl.group[i] = -1;
  for (int j = 0; j < rest.k; j++, cl.k++) {
    cl.pt[cl.k] = rest.pt[j], cl.q[cl.k] = rest.q[j], cl.group[cl.k] = rest.group[j];
    std::copy(rest.y[j], rest.y[j] + 3, cl.y[cl.k]);
  }
  cl.groups = rest.groups;
  settle(cl);
  ask.qs.start(cl);
  ask.entries();
  centreof(ask);
  ask.seen.clear();
  ask.top = want, ask.topset = hint, ask.ceiling = twice * Exact(want);
  ask.seeking = true, ask.found = ~Set(0), ask.nt = 0, ask.depth = 0;
  for (int e = 0; e < 3; e++) {
    ask.topsum[e] = 0;
    for (int i = 0; i < from.k; i++)
      if (hint & bitof(from.pt[i])) ask.topsum[e] += from.y[i][e];
  }
  long long gain[maxn] = {}, total = 0;
  Set set = 0;
  for (int i = 0; i < forced; i++) {
    total += gain[i];
    for (int j = i + 1; j < cl.k; j++) gain[j] += ask.dist[i][j];
    ask.taken[ask.nt++] = i, set |= bitof(cl.pt[i]);
  }
  ask.dive(forced, 0, m - forced, c, total, gain, set);
  return ask.found;
}

// The first set in mask order whose total is 'top', from a set 'witness'
// with it. Mask order decides at the largest point first, so the first set
// F takes, after the points 'in' already known to be in it, the least h
// such that some set with the total takes 'in' and otherwise only points
// up to h (below the last point found): found by halving, each question a
// search that leaves out the points above h, each set found the new
// witness (its largest point may be below h). The witness always takes
// 'in' and is a set with the total, so its largest other point bounds h.
static Set firstwith(const Cloud<Exact> &from, long long top, Set witness,
                     const Exact (&c)[3], const Sphere &sphere) {
  Set in = 0;
  auto largest = [](Set s) {  // its largest point, for s != 0
    return std::numeric_limits<Set>::digits - __builtin_clzll(s);
  };
  while (__builtin_popcountll(in) < m) {
    int none = 0, one = largest(witness & ~in);  // no set up to none; one up to one
    while (one - none > 1) {
      int h = (none + one) / 2;
      Set other = seek(from, top, in, ~firstpoints(h) & ~in, witness, c, sphere);
      if (other == ~Set(0)) {
        none = h;
      } else {
        witness = other, one = largest(witness & ~in);
      }
    }
    in |= bitof(one);
  }
  return witness;
}

// The first set in mask order whose total is that of 'most' ('largest'),
// by the rule 'first' over the cloud in decreasing order of point, from
// the root's c of 'most'; or ~0 where that search has not ended after
// 'stop' nodes of the run.
static Set firstinmask(const Search<Exact, Rule::most> &largest, const Exact (&c)[3],
                       long long stop) {
  static Search<Exact, Rule::first> firstset;
  const Cloud<Exact> &from = largest.cl;
  Cloud<Exact> &cl = firstset.cl;
  cl.k = from.k, cl.groups = 0;
  int byp[maxn];
  for (int i = 0; i < cl.k; i++) byp[i] = i;
  sortby(byp, byp + cl.k, [&](int i, int j) { return from.pt[i] > from.pt[j]; });
  for (int i = 0; i < cl.k; i++) {
    cl.pt[i] = from.pt[byp[i]], cl.q[i] = from.q[byp[i]];
    std::copy(from.y[byp[i]], from.y[byp[i]] + 3, cl.y[i]);
  }
  firstset.entries();
  settle(cl);
  centreof(firstset);
  grouping(cl);
  firstset.qs.start(cl);
  firstset.top = largest.top, firstset.topset = largest.topset;
  firstset.ceiling = twice * Exact(largest.top);
  std::copy(largest.topsum, largest.topsum + 3, firstset.topsum);
  firstset.stop = stop;
  long long gain[maxn] = {};
  firstset.dive(0, 0, m, c, 0, gain, 0);
  return stats.nodes > stop ? ~Set(0) : firstset.found;
}

// On a sphere (sphereof()), the best set of 'most' so far brought nearer
// the sphere's c: by swaps of up to 'swapmost' of its points, each the
// first found that brings its sum nearer (the sets nearest c lie a few
// swaps away where sets are many, as at m and n - m large, and the lattice
// may allow sums at c itself where the search cannot find one); then by a
// set of any m points nearer, found by a meet in the middle within an
// eighth of the nodes left. Whether the best is the answer: its sum as
// near c as the lattice allows, or the meet found none nearer.
static bool nearerc(Search<Exact, Rule::most> &s, const Sphere &sphere) {
  const Cloud<Exact> &cl = s.cl;
  static Meet meet;
  const Exact nothing[3] = {0, 0, 0};
  const Whole<Exact> w = wholeof(cl, nothing, 0, m);
  const Exact least = std::max(offaxes(w, sphere.c), offlattice(w, sphere.c));
  std::vector<int> all;
  long long to[3];
  for (int i = 0; i < cl.k; i++) all.push_back(i);
  for (int e = 0; e < 3; e++) to[e] = (long long)sphere.c[e];
  while (s.top >= 0) {
    std::vector<int> inside, outside, swapped;
    long long sum[3] = {0, 0, 0};
    for (int i = 0; i < cl.k; i++) {
      bool in = s.topset & bitof(cl.pt[i]);
      (in ? inside : outside).push_back(i);
      for (int e = 0; in && e < 3; e++) sum[e] += cl.ny[i][e];
    }
    Exact off = 0;
    for (int e = 0; e < 3; e++) off += Exact(sum[e] - to[e]) * (sum[e] - to[e]);
    if (off <= least) return true;
    Meet::Outcome o = Meet::none;
    for (int t = 1; t <= swapmost && o != Meet::found; t++)
      o = meet.swap(cl.ny, inside, outside, t, t, sum, to, off - 1, meet.charge(1),
                    swapped);
    if (o == Meet::found) {
      for (int i : swapped) s.topset ^= bitof(cl.pt[i]);
    } else {
      if (!sphere.close(off - 1)) return false;
      o = meet.run(cl.ny, all, m, to, off - 1, meet.charge(8), swapped);
      meet.charge(1);
      if (o != Meet::found) return o == Meet::none;
      s.topset = 0;
      for (int i : swapped) s.topset |= bitof(cl.pt[i]);
    }
    meet.charge(1);
    Exact total = totalof(cl, s.topset);
    assert(total % twice == 0 && total / twice > s.top);
    s.top = (long long)(total / twice);
    for (int e = 0; e < 3; e++) {
      s.topsum[e] = 0;
      for (int i = 0; i < cl.k; i++)
        if (s.topset & bitof(cl.pt[i])) s.topsum[e] += cl.y[i][e];
    }
  }
  return false;
}

// The largest exact total of m clean points, 2 <= m <= cleans, and the
// first set with it when showpoints: 'most' in the branching order, then
// 'first' in mask order, the largest point first, and where that runs
// long, the descent (firstwith()).
static Best<double> exactwide(const long long (&whole)[maxn][3]) {
  stats.route = "wide-exact";
  static Search<Exact, Rule::most> largest;
  exactcloud(whole, largest.cl);
  settle(largest.cl);
  Exact c[3];
  largest.rootc(c);
  order(largest.cl, c, largest.stepped);
  grouping(largest.cl);
  settle(largest.cl);
  largest.qs.start(largest.cl);
  largest.entries();
  centreof(largest);
  incumbent(largest);
  const Sphere sphere = sphereof(largest.cl);
  long long gain[maxn] = {};
  if (!sphere.on || !nearerc(largest, sphere)) largest.dive(0, 0, m, c, 0, gain, 0);
  say("route: wide-exact (whole coordinates, every sum exact: the largest total after "
      "%lld nodes)",
      stats.nodes);
  Best<double> best = {double(largest.top), firstpoints(m)};
  if (largest.top == 0 || !showpoints) return best;
  // The search in mask order first, which settles ties at once where the
  // sets with the total are few; then the descent, whose searches branch in
  // the order of the bound.
  // On a sphere whose best sets sum near its c, where they are many and
  // the descent's questions cheap, the descent starts at once.
  long long used = stats.nodes;
  const bool tied = sphere.on && sphere.close(sphere.off(largest.top));
  best.set = tied ? ~Set(0)
                  : firstinmask(
                        largest, c,
                        std::min(budget, used + std::max(firstleast, firsttimes * used)));
  if (best.set == ~Set(0)) {
    say("points: no set after %lld nodes in mask order; descending from point %d",
        stats.nodes, n);
    best.set = firstwith(largest.cl, largest.top, largest.topset, c, sphere);
  }
  assert(__builtin_popcountll(best.set) == m);
  say("points: the first set in mask order after %lld nodes in all", stats.nodes);
  return best;
}

// ---- Past 20 points: the fill route ----
//
// For m <= fillmost and finite entries that are not all whole: the sets of
// m clean points whose f can be the answer, each filled over its m points.
// A(S), the search's total of a set, adds its entries in the order of
// widetotal(); with T_d(S) the exact sum of S's entries (as rounded from the
// coordinates) and every entry finite and >= 0, both A(S) and f[S] are
// trees of additions of those entries in which no entry takes more than 2m
// roundings (widetotal(): at most m - 2 in a gain and m in the chain of
// totals; f[S]: m - 1, see pruned()). So both lie within g T_d(S) of
// T_d(S), g = gamma_{2m}, and the pruned route's argument holds as it is:
// with B the largest A, every set whose f is the answer has B - A(S) <= B w,
// w = 9 g, and sets are kept against the best so far with 2 w (Nearsets).
//
// The bound is made from coordinates, in doubles, and must be above A(S)
// for every set S below the node:
// - y = fl(x - centre) differs from x - centre by at most u |y| in each
//   coordinate (u = 2^-53; a difference in the subnormal range is exact).
//   So the exact squared distance of x_i, x_j is at most that of y_i, y_j
//   plus (4 u + 2 u^2)(|y_i|^2 + |y_j|^2) (|sqrt D_x - sqrt D_y| <= u (|y_i| +
//   |y_j|), and (a + b)^2 <= 2 (a^2 + b^2)), and T_x(S) <= T_y(S) + 4.01 u m Q,
//   where Q, the sum of the m largest |y|^2, is at least the sum of q over S.
// - Each entry is computed from x with 5 roundings of terms >= 0 (the
//   difference, the square, two additions): T_d(S) <= (1 + gamma_5) T_x(S).
// - T_y(S) <= the exact bound at c (as exact reals, from the doubles y and
//   c). Computed in doubles, each W_i is off by at most gamma_8 mu_i, mu_i =
//   m q_i + 2 sum |c_k y_ik| <= 2 m q_i + |c|^2 / m (Cauchy-Schwarz, then
//   2 a b <= a^2 / m + m b^2); picking the r largest computed W loses no
//   more than the errors of the r largest; the sum of at most m + 1 terms
//   adds gamma_{m+1} of their magnitudes. Over the m points of a bound, all
//   of it is at most gamma_{m+10} (2 m Q + 2 |c|^2): E = 2 gamma_{m+10}
//   (2 m Q + 2 |c|^2), the 2 for the roundings of Q, |c|^2 and E itself.
// - Products in the subnormal range lose up to 2^-1075 each, a few thousand
//   in all: 2^-1000 covers them.
// So A(S) <= (1 + g)(1 + gamma_5)(B + E + 4.01 u m Q) + 2^-1000, and the
// bound computed as (B + E + 8.2 u m Q + 2^-1000)(1 + gamma_{2m+16}) is above
// it: the factor also covers the few roundings down of that expression,
// each of its terms >= 0 but B, and B + E >= the exact bound >= 0.
// A node is cut when that bound is below b (1 - 3 w), b the best A so far:
// every set below it has B - A(S) > 3 B w - (roundings of the limit, a few
// u) > 2 B w, so it fails every test of Nearsets::keep() and the last one.
// Nothing in this depends on m <= 20: for m up to fillmost = 28, g =
// gamma_56 < 2^-47, the test's own roundings stay a few u against w >= 36
// u, and the products in the subnormal range are counted per bound, not
// per point of a set. What m bounds is the fill: its table (fillmost) and
// the cost of the fills of the near sets (fillwork).

// The fill route's bound at c, as argued above, for Q = topq.
static double fillupper(double bound, double cc, double topq) {
  const double u = DBL_EPSILON / 2, tiny = 0x1p-1000;
  double margin = 2 * gammaof(m + 10) * (2 * m * topq + 2 * cc);
  return (bound + margin + 8.2 * u * m * topq + tiny) * (1 + gammaof(2 * m + 16));
}

// The kept sets' fills, each of 2^m totals, held against the cost guard
// (fillwork): refused beyond, counted in the stats otherwise.
static void fillable(int kept) {
  stats.near = kept;
  if ((long long)kept << m > fillwork)
    cannot("fillcost",
           "the %d sets near the best would need %d fills of 2^%d totals each", kept,
           kept, m);
  stats.filled = kept;
}

// The largest f of m clean points, 2 <= m <= min(fillmost, cleans), every clean
// entry finite and their sum at most the guard; and the first set with it.
// Where more sets than the room lie near a best found on the way, the
// search goes on for the final best B, and then searches again from B
// itself, so that the room is held against the sets near B alone.
static Best<double> fillwide() {
  static Search<double, Rule::nearby> near;
  Cloud<double> &cl = near.cl;
  double centre[3];
  for (int c = 0; c < 3; c++) {
    double z = x[clean[0]][c], sum = 0;  // around a point: no overflow
    for (int i = 0; i < cleans; i++) sum += x[clean[i]][c] - z;
    centre[c] = z + sum / cleans;
  }
  cl.k = cleans, cl.groups = 0;
  for (int i = 0; i < cleans; i++) {
    cl.pt[i] = clean[i];
    cl.q[i] = 0;
    for (int c = 0; c < 3; c++) {
      cl.y[i][c] = x[clean[i]][c] - centre[c];
      cl.q[i] += cl.y[i][c] * cl.y[i][c];
    }
  }
  double qs[maxn];
  std::copy(cl.q, cl.q + cleans, qs);
  sortby(qs, qs + cleans, [](double p, double q) { return p > q; });
  for (int i = 0; i < m; i++) near.topq += qs[i];
  double c[3];
  near.rootc(c);
  order(cl, c, near.stepped);
  grouping(cl);
  near.qs.start(cl);
  near.entries();
  // The incumbent's A, as its leaf will have it.
  bool in[maxn] = {};
  for (int i = 0; i < m; i++) in[i] = true;
  swaps<double>(cl.k, in, [&](int i, int j) { return near.dist[i][j]; });
  for (int i = 0; i < cl.k; i++)
    if (in[i]) near.taken[near.nt++] = i, near.topset |= bitof(cl.pt[i]);
  near.topwide = near.widetotal();
  const double w = 9 * gammaof(2 * m);
  near.store.start(nearcap, w, near.topwide, false);
  near.nt = 0;
  const double root[3] = {c[0], c[1], c[2]};
  near.dive(0, 0, m, root, 0, nullptr, 0);
  if (near.store.isfull()) {
    say("route: wide-fill (more than %d sets near a best on the way after %lld nodes: "
        "again from the final best)",
        nearcap, stats.nodes);
    near.store.start(nearcap, w, near.store.best(), true);
    near.ceiling = near.store.best();  // the first search visited every set
    near.dive(0, 0, m, root, 0, nullptr, 0);
  }
  int searched = near.store.finish();
  say("route: wide-fill (%d sets near the best after %lld nodes, %d filled)", searched,
      stats.nodes, near.store.count());
  int kept = near.store.count();
  fillable(kept);
  return fillnear(near.store);
}

// The answer for 21 <= n <= maxn and 2 <= m <= n, with the first set of m
// points in mask order whose total it is; or a refusal.
static Best<double> solvewide() {
  const Best<double> zero = {0, firstpoints(m)};  // every set totals 0
  cleans = 0;
  for (int p = 1; p <= n; p++)
    if (x[p][0] == x[p][0] && x[p][1] == x[p][1] && x[p][2] == x[p][2])
      clean[cleans++] = p;
  if (cleans < m) {
    say("route: none (fewer than m points without a NaN coordinate: every set totals 0)");
    return zero;
  }
  double all = 0;
  for (int i = 0; i < cleans; i++)
    for (int j = i + 1; j < cleans; j++) {
      double v = d[clean[i]][clean[j]];
      if (!(v - v == 0))
        cannot("infinite",
               "a squared distance is infinite, or NaN from infinite coordinates");
      all += v;
    }
  if (all == 0) {
    say("route: none (the points without a NaN coordinate all coincide: every set totals "
        "0)");
    return zero;
  }
  static long long whole[maxn][3];
  if (wholeapart(whole)) return exactwide(whole);
  stats.route = "wide-fill";  // whose limits follow
  if (m > fillmost)
    cannot(
        "fillsize",
        "m = %d is above %d and the sums round (the coordinates are not whole numbers "
        "apart, or their squared distances reach 2^53 in all), so one set's fill would "
        "need 2^%d totals",
        m, fillmost, m);
  if (!(all <= guard)) cannot("guard", "the squared distances sum past 2^900");
  return fillwide();
}

// ---- Past maxn points ----
//
// For maxn < n <= mostpoints no table of entries is built: a set's entries
// come from the coordinates when it needs them (distance(), the bits of
// d's). The answer is defined as past 20 points, on the same two routes:
// - exact: where the coordinates are whole numbers apart, f[S] is T(S) as
//   soon as every partial sum of S's entries is exact, and each is at most
//   T(S): so where the largest T of a set of m points is below 2^53, the
//   answer is that T; where a set reaches it (raise()), the fill route's;
// - fill, for m <= fillmost: the sets near the best within the fill route's
//   margin, each filled over its points.
//
// The search is that of past 20 points, over items: whole points with the
// same coordinates form one item with a count, of which a set takes a
// number (the lowest numbers of them for the first set in mask order, which
// every total leaves the same), branched on by halves; real ones are an
// item each (see load()). The bound at c is the same, T(S) <= sum
// over S of W_i + |c|^2, counting the r free units of largest W; and a
// node fixes items from the bound's slack. With lambda_in the least W that
// the bound counts and lambda_out the largest that it leaves (the W of the
// r-th and the (r+1)-th unit in order), a set below the node that takes a
// unit of an item i that the bound leaves out has, at the same c, a bound
// lambda_in - W_i lower (that unit for the r-th), and one that leaves a unit
// of an item that the bound counts whole, a bound W_i - lambda_out lower
// (the (r+1)-th for it). Where that is below the limit, every set below
// the node leaves i out, or takes all of its free units: so the node does
// (fix(), which argues the reals' margin). The items' states (free units,
// units taken) live in one array, whose trail undoes a node's changes when
// it ends; a node's free items are a segment of one pool; and its frame
// sits on a stack of its own, since a path may be as long as the points.
// Before it, items that no set of the largest total holds (whole), or
// none near it (reals), are dropped (enclosed(), trim()): at 100,000
// uniform points all but a few thousand for a small m. With --points, the
// search for the largest total lists the sets with it where few tie
// ('listing'), and where many do, the points of the first are asked for
// from the largest down ('ask', descend()), each question a search for a
// set with the total within the points that it allows.

// A set of at most fillmost points, ascending, the rest 0: the fill route's
// sets past maxn points.
typedef std::array<int, fillmost> Points;

// Whether the set of points s (ascending) comes before t in mask order:
// the first to lack a point that the other has, from the largest down.
static bool before(const std::vector<int> &s, const std::vector<int> &t) {
  return std::lexicographical_compare(s.rbegin(), s.rend(), t.rbegin(), t.rend());
}

template <class Num>
class Large {
 public:
  static constexpr bool exact = std::is_same<Num, Exact>::value;
  enum Rule { most, nearby, ask };
  // Takes the clean points as items; false where the route cannot: exact,
  // where they are not whole numbers apart (wholefrom()) or more than 2^27
  // apart on an axis, where an entry passes 2^54 and the largest T reaches
  // 2^53; reals, where their entries may pass the guard.
  bool load(const std::vector<int> &cleanpoints);
  // 'most': the largest total, in 'top', and a set with it, in 'topset',
  // where 'listing' the first in mask order of those that it lists.
  // 'nearby': the sets near the best A, in 'store'. 'ask' (descend()):
  // whether a set with top takes 'fixed' units of the items where that is
  // above 0, and of the others no point above 'roof'.
  void run(Rule rule);
  // Whole, after 'most' where it did not list them all: the first set in
  // mask order with top, in 'topset', asking for its points from the
  // largest down.
  void descend();
  // Whether there is more than one item.
  bool apart() const { return items.size() > 1; }
  bool rounds = false;  // 'most' found a T from 2^53: the sums round
  Num top = -1;
  std::vector<int> topset;
  // 'most', listing: the sets with top that it found, all of them where
  // 'listed()' at its end.
  bool listing = false;
  int tiedsets = 0;
  bool listed() const { return listing && tiedsets <= tiedcap && !pastlist; }
  typename std::conditional<exact, Nothing, NearStore<Points>>::type store;
  double topq = 0;  // reals: Q, the sum of the m largest q (fillupper())

 private:
  struct Item {
    Num y[3], q;      // y around the points' mean; q = |y|^2
    int count, from;  // its points: number[from .. from + count), ascending
  };
  struct Frame {
    int from, size;       // its free items: pool[from .. from + size)
    size_t mark, listed;  // the trail and the units taken where it began
    int r, item, stage;   // units still to take; the item branched on; children begun
    int owed, stages;     // the units that fixed counts still owe; children in all
    bool counts;          // whether it branches on the count of group 'item'
    Num sum[3], q;        // of the units taken
    Num c[3];
    Num bound;  // the least bound of it and of the frames above it
  };
  struct Change {
    int item, left, got;
  };
  std::vector<Item> items;
  std::vector<int> number, left, got;  // left, got: an item's free units, units taken
  struct Taken {
    int item, count;
  };
  std::vector<Taken> units, toptaken;  // the units taken, in turn; 'most': the best's
  std::vector<Change> trail;
  std::vector<int> pool;
  struct Weighed {
    Num w;
    int item;
    bool operator<(const Weighed &o) const {  // ahead: W first, then item
      return w > o.w || (w == o.w && item < o.item);
    }
  };
  std::vector<Weighed> ranked;  // the free items at the c weighed last
  std::vector<Frame> stack;
  Rule rule = most;
  bool done = false;
  // 'most' listing: what the nodes below a bound of top cost, which only
  // the listing visits; past the rest's cost and 2^22 more, it stops.
  long long listcost = 0;
  bool pastlist = false;
  // 'ask': whether a set with top was found; the units that every set
  // asked for takes of each item, or 0 where free; the largest point that
  // the free items may give.
  bool found = false;
  std::vector<int> fixed;
  int roof = 0;
  Num ceiling = 0;    // above the bound of every set
  Num rootc[3] = {};  // the root's c in the first search, where 'rooted'
  bool rooted = false;
  bool in64 = false;
  // Groups of near items (grouping()), whose counts every rule fixes
  // first, as the search past 20 points does: group[i], or -1; quota[g]
  // the units that the sets below take from group g, or -1 while its count
  // is free.
  std::vector<int> group, quota;
  int groups = 0;
  // What bound() leaves for fix(), for each bucket of the free items (a
  // group whose count is fixed, or the others), ranked[from .. to): of
  // them ranked[from .. cut) the items that it counts, 'part' units of the
  // last; the W of the last unit counted and of the first left, where there
  // is one; and whether the rest are unordered.
  struct Bucket {
    int from, to, need, cut, part;
    Num lin, lout;
    bool haslout, few;
  };
  std::vector<Bucket> buckets;
  bool infeasible = false;  // a bucket holds fewer units than it must give
  struct {
    std::vector<int> start, next;
    std::vector<Weighed> sorted;
  } scratch;  // bound()'s counting sort, kept from one node to the next

  // The least bound that a node's sets must reach: 'most' looks only for a
  // larger total (or, listing, for the sets with it), 'ask' for the one
  // wanted, 'nearby' the store's cut, as the fill route past 20 points
  // argues it.
  Num limit() const {
    if constexpr (exact)
      return rule == most && !listed() ? top + 1 : top;
    else
      return store.below(3);
  }
  // The value of a raw bound at c that the limit is held against.
  Num upper(Num raw, const Num (&c)[3]) const {
    if constexpr (exact)
      return raw;
    else
      return fillupper(raw, dot(c, c), topq);
  }
  // W_i at c: whole, in 64 bits where that is exact ('in64', see load());
  // reals as the fill route's margin counts it.
  Num weight(int i, const Num (&c)[3]) const {
    const Item &it = items[i];
    if constexpr (exact)
      if (in64)
        return m * (long long)it.q - 2 * ((long long)c[0] * (long long)it.y[0] +
                                          (long long)c[1] * (long long)it.y[1] +
                                          (long long)c[2] * (long long)it.y[2]);
    return Num(m) * it.q - 2 * dot(c, it.y);
  }
  void set(int i, int l, int g) {
    trail.push_back({i, left[i], got[i]});
    left[i] = l, got[i] = g;
  }
  void undo(size_t mark, size_t listed) {
    for (; trail.size() > mark; trail.pop_back()) {
      const Change &was = trail.back();
      if (was.item < 0)
        quota[size_t(-1 - was.item)] = was.left;
      else
        left[was.item] = was.left, got[was.item] = was.got;
    }
    units.resize(listed);
  }
  void setquota(int g, int t) {
    trail.push_back({-1 - g, quota[g], 0});
    quota[g] = t;
  }
  // Takes k free units of item i into the frame.
  void take(Frame &here, int i, int k) {
    set(i, left[i] - k, got[i] + k);
    if (group[i] >= 0 && quota[group[i]] >= 0)
      setquota(group[i], quota[group[i]] - k), here.owed -= k;
    here.r -= k, here.q += Num(k) * items[i].q;
    for (int e = 0; e < 3; e++) here.sum[e] += Num(k) * items[i].y[e];
    units.push_back({i, k});
  }
  void weigh(const Frame &here, const Num (&c)[3]);
  Num bound(const Frame &here, const Num (&c)[3], Num (&pick)[3]);
  void fix(Frame &here, Num raw);
  void leaf(const std::vector<Taken> &in, const Num (&sum)[3], Num q);
  bool node(int depth);
  bool evaluate(int depth);
  void choose(Frame &here) const;
  void startfrom(const Frame &root);
  void grouping();
  void trim();
  void lastunit(const Frame &here);
  void relax(Num (&c)[3]);
  void raise(Num total, const std::vector<Taken> &in);
  void offer(const std::vector<Taken> &in);
  std::vector<int> takenpoints(const std::vector<Taken> &list) const;
  [[noreturn]] void outofbudget() const;
};

// A(S) of the points of a set, ascending: the gain of each over those
// before it, each from 0, added to the total in turn, as the fill route's
// margin counts it.
static double setwide(const std::vector<int> &set) {
  double total = 0;
  for (size_t t = 1; t < set.size(); t++) {
    double gain = 0;
    for (size_t s = 0; s < t; s++) gain += distance(set[t], set[s]);
    total += gain;
  }
  return total;
}

template <class Num>
bool Large<Num>::load(const std::vector<int> &cleanpoints) {
  const int k = int(cleanpoints.size());
  std::vector<std::array<Num, 3>> ys(k);
  if constexpr (exact) {
    long long lowest[3] = {}, highest[3] = {};
    for (int i = 0; i < k; i++)
      for (int e = 0; e < 3; e++) {
        long long whole;
        if (!wholefrom(x[cleanpoints[i]][e], x[cleanpoints[0]][e], whole)) return false;
        lowest[e] = i ? std::min(lowest[e], whole) : whole;
        highest[e] = i ? std::max(highest[e], whole) : whole;
        ys[i][e] = whole;
      }
    for (int e = 0; e < 3; e++) {
      if (highest[e] - lowest[e] > 1LL << 27) return false;
      long long sum = 0;  // each |whole| <= 2^27: below 2^44 in all
      for (int i = 0; i < k; i++) sum += (long long)ys[i][e];
      for (int i = 0; i < k; i++) ys[i][e] -= sum / k;
    }
  } else {
    for (int e = 0; e < 3; e++) {
      double z = x[cleanpoints[0]][e], sum = 0;  // around a point: no overflow
      for (int i = 0; i < k; i++) sum += x[cleanpoints[i]][e] - z;
      double centre = z + sum / k;
      for (int i = 0; i < k; i++) ys[i][e] = x[cleanpoints[i]][e] - centre;
    }
  }
  // Whole copies, the same coordinates, form one item: every set that takes
  // as many of them has the same exact T, which is its f. Reals keep every
  // point an item of its own, since f adds a set's entries in the order of
  // its points, which copies with other numbers change, and with it the
  // roundings.
  std::vector<int> byx(k);
  for (int i = 0; i < k; i++) byx[i] = i;
  auto coords = [&](int i) {
    const double *v = x[cleanpoints[i]];
    return std::array<double, 3>{v[0], v[1], v[2]};
  };
  std::sort(byx.begin(), byx.end(), [&](int i, int j) {
    return coords(i) < coords(j) || (coords(i) == coords(j) && i < j);
  });
  for (int t = 0; t < k; t++) {
    int i = byx[t];
    if (t == 0 || !exact || coords(i) != coords(byx[t - 1])) {
      Item item = {{0, 0, 0}, 0, 0, int(number.size())};
      for (int e = 0; e < 3; e++) item.y[e] = ys[i][e], item.q += ys[i][e] * ys[i][e];
      items.push_back(item);
    }
    items.back().count++;
    number.push_back(cleanpoints[i]);
  }
  if constexpr (exact)
    if (m >= 2) trim();
  std::vector<Num> qs;
  for (const Item &item : items) qs.insert(qs.end(), size_t(item.count), item.q);
  std::nth_element(qs.begin(), qs.begin() + (m - 1), qs.end(), std::greater<Num>());
  if constexpr (exact) {
    // |y| <= 2^27 on each axis and every c within m of them, m <= 2^17:
    // each c . y and m q below 2^76, every sum of them below 2^94. Every c
    // that the search tries is a sum of m units' y, or a step from one
    // towards another (which truncates to a point between them), or 0: so
    // with |y_e| <= b, |m q| <= 3 m b^2 and |2 c . y| <= 6 m b^2, and W
    // fits in 64 bits where 9 m b^2 < 2^62.
    static_assert(mostpoints <= 1 << 17, "the bounds stay far inside 128 bits");
    Exact b = 0;
    for (const Item &item : items)
      for (int e = 0; e < 3; e++) b = std::max(b, item.y[e] < 0 ? -item.y[e] : item.y[e]);
    in64 = 9 * Exact(m) * b * b < Exact(1) << 62;
    for (int t = 0; t < m; t++) ceiling += Exact(m) * qs[t];
  } else {
    for (int t = 0; t < m; t++) topq += qs[t];
    ceiling = fillupper(m * topq, 0, topq);
    // The fill route's guard on the sum of all entries. As exact reals it
    // is k sum q - |sum y|^2 <= k sum q (y around any point); the roundings
    // of y and of these sums are far inside the factor 2^20 below the
    // guard, and a y that overflows makes the sum inf, which fails. Then
    // the points inside, whose Q and guard count every point.
    double spread = 0;
    for (const Item &item : items) spread += item.count * item.q;
    if (!(double(k) * spread <= guard / 0x1p20)) return false;
    if (m >= 2) trim();
  }
  left.resize(items.size()), got.assign(items.size(), 0);
  for (size_t i = 0; i < items.size(); i++) left[i] = items[i].count;
  grouping();
  return true;
}

// Groups of near items, as the search past 20 points makes them: linked
// by steps of at most 1/100 of the diagonal of their box, a group of two
// items at least; found on a grid of cells of that size. Kept only where
// there are 2 to 64 of them and none holds three quarters of the units (a
// cloud that the steps link into one gains nothing from its count; two
// clusters, one of them the larger, gain as much as four alike). Only the
// order of the search depends on them.
template <class Num>
void Large<Num>::grouping() {
  const int k = int(items.size());
  group.assign(size_t(k), -1), quota.clear(), groups = 0;
  double lowest[3], highest[3];
  for (int i = 0; i < k; i++)
    for (int e = 0; e < 3; e++) {
      double v = double(items[i].y[e]);
      lowest[e] = i ? std::min(lowest[e], v) : v,
      highest[e] = i ? std::max(highest[e], v) : v;
    }
  double diagonal = 0;
  for (int e = 0; e < 3; e++) diagonal += sqr(highest[e] - lowest[e]);
  const double step = std::sqrt(diagonal) / 100, side = step / 2;
  if (!(side > 0) || !std::isfinite(side)) return;
  // Cells of half a step: two items of one cell are less than a step apart
  // (sqrt(3) / 2 of it), so a cell is one component at once, and two items
  // a step apart are at most two cells apart on each axis.
  auto cellof = [&](int i, int e) {
    return (long long)((double(items[i].y[e]) - lowest[e]) / side);
  };
  auto keyof = [](long long u, long long v, long long w) {
    return (u * 1000003 + v) * 1000003 + w;  // cells 0..200 on each axis
  };
  std::vector<std::pair<long long, int>> cells(static_cast<size_t>(k));
  for (int i = 0; i < k; i++)
    cells[size_t(i)] = {keyof(cellof(i, 0), cellof(i, 1), cellof(i, 2)), i};
  std::sort(cells.begin(), cells.end());
  std::vector<int> root(static_cast<size_t>(k));
  for (int i = 0; i < k; i++) root[size_t(i)] = i;
  auto find = [&](int i) {
    while (root[size_t(i)] != i) i = root[size_t(i)] = root[size_t(root[size_t(i)])];
    return i;
  };
  for (int t = 1; t < k; t++)
    if (cells[size_t(t)].first == cells[size_t(t) - 1].first)
      root[size_t(find(cells[size_t(t)].second))] = find(cells[size_t(t) - 1].second);
  // Each pair of cells once, the later one in key order among the 124
  // around a cell (rows of five keys, one search a row), until one pair of
  // their items links them or 256 pairs have not: a link missed changes
  // only the groups, which change only the order of the search.
  for (int c0 = 0; c0 < k;) {
    int c1 = c0;
    while (c1 < k && cells[size_t(c1)].first == cells[size_t(c0)].first) c1++;  // its run
    const int i0 = cells[size_t(c0)].second;
    const long long cu = cellof(i0, 0), cv = cellof(i0, 1), cw = cellof(i0, 2);
    for (long long u = -2; u <= 2; u++)
      for (long long v = -2; v <= 2; v++) {
        const long long from = keyof(cu + u, cv + v, cw - 2), to = from + 4;
        auto near =
            std::lower_bound(cells.begin(), cells.end(), std::make_pair(from, -1));
        while (near != cells.end() && near->first <= to) {
          auto end = near;
          while (end != cells.end() && end->first == near->first) ++end;
          if (near->first > cells[size_t(c0)].first && find(near->second) != find(i0)) {
            int tries_ = 0;
            for (int s_ = c0; s_ < c1 && tries_ < 256; s_++)
              for (auto o = near; o != end && tries_ < 256; ++o, tries_++) {
                const int i = cells[size_t(s_)].second, j = o->second;
                double apart = 0;
                for (int e = 0; e < 3; e++)
                  apart += sqr(double(items[i].y[e]) - double(items[j].y[e]));
                if (10000 * apart <= diagonal) {
                  root[size_t(find(j))] = find(i), tries_ = 256;
                }
              }
          }
          near = end;
        }
      }
    c0 = c1;
  }
  std::vector<long long> size(static_cast<size_t>(k), 0),
      members(static_cast<size_t>(k), 0);
  for (int i = 0; i < k; i++)
    size[size_t(find(i))] += items[i].count, members[size_t(find(i))]++;
  std::vector<int> numbered(static_cast<size_t>(k), -1);
  long long widest = 0;
  for (int i = 0; i < k; i++) {
    int r = find(i);
    if (members[size_t(r)] < 2) continue;
    if (numbered[size_t(r)] < 0) numbered[size_t(r)] = groups++;
    group[size_t(i)] = numbered[size_t(r)], widest = std::max(widest, size[size_t(r)]);
  }
  if (groups < 2 || groups > 64 || 4 * widest > 3 * (long long)this->number.size()) {
    group.assign(size_t(k), -1), groups = 0;
    return;
  }
  quota.assign(size_t(groups), -1);
  say("groups: %d of near points, whose counts the search fixes first", groups);
}

// A frame of the octants: each position's coordinates along three
// directions that span space, and how far those, as computed, may stand
// from the exact ones. Any basis serves (below), so a position is counted
// in several: a ball's surface between the axes of one frame, whose octant
// outwards holds few points, lies near an axis of another.
struct Octants {
  std::vector<std::array<double, 3>> at;  // every position's, in this frame
  // On an axis, the exact difference of two positions is at least the
  // computed one less 'slack'; and the squared distance of the points is at
  // least the sum of the exact differences' squares over 'spread'.
  double slack, spread;

  // The squared distance of two points whose differences on the axes are
  // at least 'apart', computed (each rounded down).
  double atleast(const double (&apart)[3]) const {
    double near2 = 0;
    for (double side : apart) near2 += sqr(std::max(0.0, side * (1 - 0x1p-40) - slack));
    return near2 * (1 - 0x1p-40) / spread;
  }
};

// The boxes that the trees of enclosed() may look at in all (Boxes): a
// count, as the budget is, that bounds the cost where few positions are
// inside (points on a sphere), some 10 to 50 ns a box.
const long long boxwork = 1LL << 24;

// The positions of a frame in a tree of boxes, each box the bounds of its
// positions and their count, halved at the median of its longest side down
// to boxes of 8, for counting the points of an octant around one position
// exactly: a box inside the octant counts whole, one beside it not at all,
// and only the positions of the boxes that its sides cut are looked at.
class Boxes {
 public:
  Boxes(const Octants &positions, const std::vector<int> &counts,
        const std::vector<int> &among)
      : frame(positions), count(counts), order(among) {
    make(0, int(order.size()));
  }
  // Whether m points lie strictly inside each octant around the position
  // s; if so, 'near2' is a lower bound on the squared distance from it to
  // those counted. Each box looked at adds one to 'work'.
  bool around(int s, double &near2, long long &work) const {
    near2 = INFINITY;
    for (int octant = 0; octant < 8; octant++) {
      int held = 0;
      if (!boxes.empty()) tally(0, s, octant, held, near2, work);
      if (held < m) return false;
    }
    return true;
  }

 private:
  struct Box {
    std::array<double, 3> lo, hi;
    int begin, end, held;  // order[begin .. end), and their count
    int lower, upper;      // its halves, or -1
  };
  const Octants &frame;
  const std::vector<int> &count;
  std::vector<int> order;
  std::vector<Box> boxes;

  // The box of order[begin .. end) and those below it; returns its index.
  int make(int begin, int end) {
    if (begin == end) return -1;
    Box box{frame.at[size_t(order[size_t(begin)])],
            frame.at[size_t(order[size_t(begin)])],
            begin,
            end,
            0,
            -1,
            -1};
    for (int t = begin; t < end; t++) {
      const std::array<double, 3> &p = frame.at[size_t(order[size_t(t)])];
      for (int e = 0; e < 3; e++)
        box.lo[size_t(e)] = std::min(box.lo[size_t(e)], p[size_t(e)]),
        box.hi[size_t(e)] = std::max(box.hi[size_t(e)], p[size_t(e)]);
      box.held += count[size_t(order[size_t(t)])];
    }
    const int index = int(boxes.size());
    boxes.push_back(box);
    if (end - begin > 8) {
      int e = 0;
      for (int o = 1; o < 3; o++)
        if (box.hi[size_t(o)] - box.lo[size_t(o)] > box.hi[size_t(e)] - box.lo[size_t(e)])
          e = o;
      const int half = begin + (end - begin) / 2;
      std::nth_element(order.begin() + begin, order.begin() + half, order.begin() + end,
                       [&](int i, int j) {
                         return frame.at[size_t(i)][size_t(e)] <
                                frame.at[size_t(j)][size_t(e)];
                       });
      const int lower = make(begin, half), upper = make(half, end);
      boxes[size_t(index)].lower = lower, boxes[size_t(index)].upper = upper;
    }
    return index;
  }
  // Adds to 'held', up to m, the points of box b strictly inside the
  // octant around s (bit e of 'octant': below it on axis e).
  void tally(int b, int s, int octant, int &held, double &near2, long long &work) const {
    const Box &box = boxes[size_t(b)];
    const std::array<double, 3> &p = frame.at[size_t(s)];
    work++;
    bool whole = true;
    double apart[3];
    for (int e = 0; e < 3; e++) {
      const bool below = octant >> e & 1;
      const double lo = box.lo[size_t(e)], hi = box.hi[size_t(e)], v = p[size_t(e)];
      if (below ? lo >= v : hi <= v) return;  // none of it inside
      whole &= below ? hi < v : lo > v;
      apart[e] = below ? v - hi : lo - v;
    }
    if (whole) {
      held += box.held, near2 = std::min(near2, frame.atleast(apart));
      return;
    }
    if (box.lower < 0) {
      for (int t = box.begin; t < box.end && held < m; t++) {
        const std::array<double, 3> &o = frame.at[size_t(order[size_t(t)])];
        bool in = true;
        for (int e = 0; e < 3; e++) {
          const bool below = octant >> e & 1;
          in &= below ? o[size_t(e)] < p[size_t(e)] : o[size_t(e)] > p[size_t(e)];
          apart[e] = std::fabs(o[size_t(e)] - p[size_t(e)]);
        }
        if (in)
          held += count[size_t(order[size_t(t)])],
              near2 = std::min(near2, frame.atleast(apart));
      }
      return;
    }
    tally(box.lower, s, octant, held, near2, work);
    if (held < m) tally(box.upper, s, octant, held, near2, work);
  }
};

// Counts the positions of 'doubt' in one frame, on grids where 'grids',
// then one by one, and takes from it those found inside (see enclosed()),
// setting their bound in 'inside'. 'work' counts the boxes looked at.
static void countin(const Octants &frame, const std::vector<int> &count, bool grids,
                    std::vector<int> &doubt, std::vector<double> &inside,
                    long long &work) {
  const std::vector<std::array<double, 3>> &where = frame.at;
  const int k = int(where.size());
  for (int round = 0; round < (grids ? 8 : 0) && !doubt.empty(); round++) {
    std::vector<double> cuts[3];
    int side[3];
    const size_t samples = std::min<size_t>(doubt.size(), 4096);
    const int wide = round
                         ? std::max(2, std::min(48, int(std::sqrt(double(doubt.size())))))
                         : std::max(2, std::min(48, int(std::cbrt(double(k)))));
    for (int e = 0; e < 3; e++) {
      std::vector<double> sample(samples);
      for (size_t t = 0; t < samples; t++)
        sample[t] = where[size_t(doubt[t * doubt.size() / samples])][size_t(e)];
      std::sort(sample.begin(), sample.end());
      for (int g = 1; g < wide; g++)
        cuts[e].push_back(sample[size_t(g) * samples / size_t(wide)]);
      cuts[e].erase(std::unique(cuts[e].begin(), cuts[e].end()), cuts[e].end());
      side[e] = int(cuts[e].size()) + 1;
    }
    // A position's cell: on each axis, the cuts at or below it.
    auto cellof = [&](int i) {
      int index[3];
      for (int e = 0; e < 3; e++)
        index[e] = int(std::upper_bound(cuts[e].begin(), cuts[e].end(),
                                        where[size_t(i)][size_t(e)]) -
                       cuts[e].begin());
      return (index[0] * side[1] + index[1]) * side[2] + index[2];
    };
    const int cells = side[0] * side[1] * side[2];
    std::vector<int> held(static_cast<size_t>(cells), 0),
        least(static_cast<size_t>(cells), INT_MAX);
    std::vector<int> cell(static_cast<size_t>(k));
    for (int i = 0; i < k; i++)
      cell[size_t(i)] = cellof(i), held[size_t(cell[size_t(i)])] += count[size_t(i)];
    // Each octant's suffix sums in its own order of the cells, P(u, v, w)
    // over u' >= u, v' >= v, w' >= w: the cells strictly beyond (u, v, w)
    // hold P(u + 1, v + 1, w + 1).
    const int s1 = side[1] + 1, s2 = side[2] + 1;
    std::vector<int> sums(size_t((side[0] + 1) * s1 * s2));
    auto beyond = [&](int u, int v, int w) -> int & {
      return sums[size_t((u * s1 + v) * s2 + w)];
    };
    for (int octant = 0; octant < 8; octant++) {
      auto flip = [&](int t, int e) { return octant >> e & 1 ? side[e] - 1 - t : t; };
      auto cellat = [&](int u, int v, int w) {
        return size_t((flip(u, 0) * side[1] + flip(v, 1)) * side[2] + flip(w, 2));
      };
      std::fill(sums.begin(), sums.end(), 0);
      for (int u = side[0] - 1; u >= 0; u--)
        for (int v = side[1] - 1; v >= 0; v--)
          for (int w = side[2] - 1; w >= 0; w--)
            beyond(u, v, w) = held[cellat(u, v, w)] + beyond(u + 1, v, w) +
                              beyond(u, v + 1, w) + beyond(u, v, w + 1) -
                              beyond(u + 1, v + 1, w) - beyond(u + 1, v, w + 1) -
                              beyond(u, v + 1, w + 1) + beyond(u + 1, v + 1, w + 1);
      for (int u = 0; u < side[0]; u++)
        for (int v = 0; v < side[1]; v++)
          for (int w = 0; w < side[2]; w++)
            least[cellat(u, v, w)] =
                std::min(least[cellat(u, v, w)], beyond(u + 1, v + 1, w + 1));
    }
    // Beyond its cell on an axis, a point lies at least the gap to the
    // cell's side away: the smaller of the two, each axis.
    auto gap = [&](int i) {
      double apart[3];
      for (int e = 0; e < 3; e++) {
        const double v = where[size_t(i)][size_t(e)];
        auto up = std::upper_bound(cuts[e].begin(), cuts[e].end(), v);
        apart[e] = up == cuts[e].end() ? INFINITY : *up - v;
        if (up != cuts[e].begin()) apart[e] = std::min(apart[e], v - *(up - 1));
      }
      return frame.atleast(apart);
    };
    std::vector<int> still;
    for (int i : doubt)
      if (least[size_t(cell[size_t(i)])] >= m)
        inside[size_t(i)] = gap(i);
      else
        still.push_back(i);
    const bool little = 10 * (doubt.size() - still.size()) < doubt.size();
    doubt.swap(still);
    if (little) break;
  }
  // The rest one by one against each other, exactly, while the work stays
  // within its bound: on the grids they are the points near the hull, and
  // the others lie beyond them along the octants' directions inwards. Not
  // where m is large: a query adds boxes up to m, and at m = 10,000 on
  // 100,000 points it cost 1,300 boxes a position, seldom with a point
  // inside (64 is past what the molecules here need, 28). Nor past the
  // first thousand where under 1 in 32 of them is inside (points near a
  // sphere: all on the hull).
  long long units = 0;
  for (int s : doubt) units += count[size_t(s)];
  if (m > 64 || units <= 8LL * m || work >= boxwork) return;
  const Boxes boxes(frame, count, doubt);
  std::vector<int> still;
  size_t tried = 0, found = 0;  // where few of the first thousand are inside, no more
  for (int s : doubt) {
    double near2;
    const bool asked = work < boxwork && (tried < 1024 || 32 * found >= tried);
    if (asked && boxes.around(s, near2, work))
      inside[size_t(s)] = near2, found++;
    else
      still.push_back(s);
    tried += asked;
  }
  doubt.swap(still);
}

#ifndef NDEBUG
// Whether m points lie strictly inside each octant around the position s
// of 'frame', counted one by one: the check of countin()'s grids and boxes.
static bool surrounded(const Octants &frame, const std::vector<int> &count, int s) {
  int held[8] = {};
  const std::array<double, 3> &p = frame.at[size_t(s)];
  for (size_t t = 0; t < frame.at.size(); t++) {
    const std::array<double, 3> &o = frame.at[t];
    if (o[0] != p[0] && o[1] != p[1] && o[2] != p[2])
      held[(o[0] < p[0]) | (o[1] < p[1]) << 1 | (o[2] < p[2]) << 2] += count[t];
  }
  return *std::min_element(held, held + 8) >= m;
}
#endif

// The positions that no set of m points with the largest exact T holds
// (m >= 2), given each position's count of points, in one frame or more.
// With the other m - 1 points of a set fixed, T is g(y) = sum over them of
// |y - y_j|^2 in the m-th point y, a strictly convex function. Where m
// points lie strictly inside each of the 8 open octants of a frame around a
// position (the points p + B s, B the frame's directions as columns and s
// of the octant's signs), they form m disjoint sets of 8, one in each
// octant, and the position lies inside the hull of each (with B the
// identity: for every direction u, the point of the octant with u's signs
// lies ahead of it along u; any other B maps that picture onto this one,
// and a linear map keeps hulls). A set that holds a point there leaves one
// of those sets out, and g is larger at one of its points than at their
// convex combination: so the swap makes a larger T. In each frame in turn
// the octants are counted: in the first, on grids of cells cut at quantiles
// of the positions still in doubt, in rounds (a cell's octant is the cells
// beyond it on every axis, whose points lie strictly beyond each of its
// own); then, in each, the positions still in doubt against each other in
// a tree of boxes, exactly. A frame that finds few ends the frames: the
// rest lie near the hull along every direction.
// For each position, -1 where it is not found so, else a lower bound on the
// squared distance from it to the points around it that were counted: the
// swap then raises T by at least m - 1 times that (the gap in Jensen's
// inequality for g, whose Hessian is 2 (m - 1) I: the largest g of a set
// of 8 around y is above their mean, and that is g(y) + (m - 1) times the
// mean squared distance to y, at least the least one).
static std::vector<double> enclosed(const std::vector<Octants> &frames,
                                    const std::vector<int> &count) {
  const int k = int(count.size());
  std::vector<double> inside(static_cast<size_t>(k), -1);
  long long units = 0;
  for (int c : count) units += c;
  if (m < 2 || 8LL * m >= units) return inside;
  std::vector<int> doubt(static_cast<size_t>(k));
  for (int i = 0; i < k; i++) doubt[size_t(i)] = i;
  long long work = 0;
  for (const Octants &frame : frames) {
    const size_t was = doubt.size();
#ifndef NDEBUG
    const std::vector<int> before(k <= 4096 ? doubt : std::vector<int>());
#endif
    countin(frame, count, &frame == &frames[0], doubt, inside, work);
#ifndef NDEBUG
    for (int s : before) assert(inside[size_t(s)] < 0 || surrounded(frame, count, s));
#endif
    if (&frame != &frames[0] && 64 * (was - doubt.size()) < was) break;
  }
  return inside;
}

// Drops the items that enclosed() finds. Whole: each, since T is a set's
// total. Reals: where the swap raises T by more than the fill route can
// take back. With the route's g = gamma_2m and w = 9 g, A(S) <= (1 + g)
// (1 + gamma_5) T_x(S) and the best A, B >= (1 - g)(1 - gamma_5) T_x(S*)
// for the set S* of points kept that the swaps come to (each raises T_x,
// the exact total of the coordinates). So where T_x(S*) - T_x(S) = G >
// 16 g T_x(S), A(S) < (1 - w) B (the ratio of the factors is below 1 + 14
// g: gamma_5 <= 1.25 g for m >= 2), and S is no near set: neither its
// total nor its points can be the answer, and the search over the others
// finds the same B and the same near sets. T_x(S) <= m sum over S of
// |x - centre|^2 <= 2 m topq (the roundings of y and of topq far inside
// the 2); G >= (m - 1) times enclosed()'s bound, which it rounded down,
// less what y's roundings may take from a distance (for a bound of a frame
// on x, which needs no such allowance, this only lowers it).
template <class Num>
void Large<Num>::trim() {
  std::vector<Octants> frames(1, Octants{{}, 0, 1});
  std::vector<int> count;
  for (const Item &item : items) {
    frames[0].at.push_back({double(item.y[0]), double(item.y[1]), double(item.y[2])});
    count.push_back(item.count);
  }
  // enclosed() sees y = fl(x - centre) in the first frame, which keeps the
  // order of x (strictly beyond in y is so in x) but moves each coordinate
  // by at most u |y|: a distance in x is at most 2 u (|y_i| + |y_j|) sqrt(3)
  // < 8 eps R below its y, R the largest |y| on an axis.
  double far = 0, farx = 0;
  for (const std::array<double, 3> &y : frames[0].at)
    for (double v : y) far = std::max(far, std::fabs(v));
  // Three more frames, each turning two axes by 45 degrees: (a + b, a - b)
  // for the axes a, b, the other as it is. Whole: on y, whole numbers
  // within 2^28, exact. Reals: on x itself, since fl(x_a + x_b) keeps the
  // order of x_a + x_b (rounding is monotone) where fl(y_a + y_b) need not;
  // each such coordinate is within u 2 X of its exact value, X the largest
  // |x| on an axis, so a difference within 2 eps X; and the frame's
  // directions stretch a difference by sqrt 2 at most, so |x_o - x_p|^2 is
  // at least half the sum of the squares. Not where X is so large that a
  // sum might overflow.
  for (const Item &item : items)
    for (int e = 0; e < 3; e++)
      farx = std::max(farx, std::fabs(x[number[size_t(item.from)]][e]));
  if (exact || farx <= 0x1p1000)
    for (int turned = 0; turned < 3; turned++) {
      const int one = turned, two = (turned + 1) % 3, same = (turned + 2) % 3;
      Octants frame{{}, exact ? 0 : 2 * DBL_EPSILON * farx, 2};
      for (size_t i = 0; i < items.size(); i++) {
        const std::array<double, 3> &y = frames[0].at[i];
        const double *v = x[number[size_t(items[i].from)]];
        auto along = [&](int e) { return exact ? y[size_t(e)] : v[e]; };
        frame.at.push_back(
            {along(one) + along(two), along(one) - along(two), along(same)});
      }
      frames.push_back(frame);
    }
  const std::vector<double> inside = enclosed(frames, count);
  const double least = exact ? 0 : 17 * gammaof(2 * m) * 2 * m * double(topq),
               shrink = 8 * DBL_EPSILON * far;
  auto gain = [&](double near2) {  // at least, in x
    const double apart = std::max(0.0, std::sqrt(near2) * (1 - 0x1p-40) - shrink);
    return (m - 1) * apart * apart;
  };
  std::vector<Item> kept;
  std::vector<int> numbers;
  for (size_t i = 0; i < items.size(); i++) {
    if (inside[i] >= 0 && (exact || gain(inside[i]) > least)) continue;
    Item item = items[i];
    item.from = int(numbers.size());
    numbers.insert(numbers.end(), number.begin() + items[i].from,
                   number.begin() + items[i].from + item.count);
    kept.push_back(item);
  }
  say("points: %zu of the %zu items may be in a set of the largest total (the others "
      "lie inside the hulls of m disjoint sets of others)",
      kept.size(), items.size());
  items.swap(kept), number.swap(numbers);
}

// The points of the units 'list', the lowest numbers of each item,
// ascending.
template <class Num>
std::vector<int> Large<Num>::takenpoints(const std::vector<Taken> &list) const {
  std::vector<Taken> byitem(list);
  std::sort(byitem.begin(), byitem.end(),
            [](const Taken &s, const Taken &t) { return s.item < t.item; });
  std::vector<int> set;
  for (size_t t = 0, k = 0; t < byitem.size(); t++) {
    k = t && byitem[t].item == byitem[t - 1].item ? k : 0;  // its copies so far
    const int *start = &number[size_t(items[byitem[t].item].from) + k];
    set.insert(set.end(), start, start + byitem[t].count), k += size_t(byitem[t].count);
    assert(k <= size_t(items[byitem[t].item].count));
  }
  std::sort(set.begin(), set.end());
  assert(std::adjacent_find(set.begin(), set.end()) == set.end());  // each point once
  return set;
}

// 'most': a set of points with the exact T 'total', the best where it is
// larger. From 2^53 the sums of its entries may round: the search stops,
// and the sets are the fill route's ('rounds').
template <class Num>
void Large<Num>::raise(Num total, const std::vector<Taken> &in) {
  if (total <= top) return;
  if (total >= Num(1LL << 53)) rounds = done = true;
  top = total, toptaken = in;  // its points when they are asked for
  if (listing) topset = takenpoints(in), tiedsets = 1;
}

// A set with the largest total so far, 'most' listing: kept where it comes
// before the first so far.
template <class Num>
void Large<Num>::offer(const std::vector<Taken> &in) {
  if (++tiedsets <= tiedcap) {
    std::vector<int> set = takenpoints(in);
    if (before(set, topset)) topset = set;
  }
}

// Each free item's W at c, in 'ranked', counted against the budget.
template <class Num>
void Large<Num>::weigh(const Frame &here, const Num (&c)[3]) {
  if ((stats.weighed += here.size) > weighings) outofbudget();
  ranked.resize(size_t(here.size));
  for (int t = 0; t < here.size; t++) {
    int i = pool[here.from + t];
    ranked[t] = {weight(i, c), i};
  }
}

// The node's raw bound at c, and in 'pick' the sum of y over the units
// that it counts: those taken and the r free ones of largest W, first by
// W, then by item. For reals every W is summed unit by unit, the taken
// ones first, as the fill route's margin counts them. Leaves ranked, cut,
// part, lin and lout for fix().
template <class Num>
Num Large<Num>::bound(const Frame &here, const Num (&c)[3], Num (&pick)[3]) {
  weigh(here, c);
  // The buckets, each a run of ranked: by a counting sort on the bucket.
  auto bucketof = [&](int i) {
    int g = group[i];
    return g >= 0 && quota[g] >= 0 ? g : groups;
  };
  // One bucket where no count is fixed (every item's is the others'), found
  // from the quotas without a pass over the items.
  buckets.clear();
  const bool free =
      std::none_of(quota.begin(), quota.end(), [](int t) { return t >= 0; });
  if (free || (here.owed == 0 &&
               std::none_of(ranked.begin(), ranked.end(), [&](const Weighed &v) {
                 return bucketof(v.item) != groups;
               }))) {
    buckets.push_back({0, here.size, here.r, 0, 0, 0, 0, false, false});
  } else {
    stats.weighed += here.size;  // the sort's work, as a weighing's
    std::vector<int> &start = scratch.start, &next = scratch.next;
    start.assign(size_t(groups) + 2, 0);
    for (const Weighed &v : ranked) start[size_t(bucketof(v.item)) + 1]++;
    for (int b = 0; b <= groups; b++) start[size_t(b) + 1] += start[size_t(b)];
    scratch.sorted.resize(ranked.size());
    next.assign(start.begin(), start.end() - 1);
    for (const Weighed &v : ranked)
      scratch.sorted[size_t(next[size_t(bucketof(v.item))]++)] = v;
    ranked.swap(scratch.sorted);
    for (int b = 0; b <= groups; b++)
      if (start[size_t(b)] < start[size_t(b) + 1] || b == groups)
        buckets.push_back({start[size_t(b)], start[size_t(b) + 1],
                           b == groups ? here.r - here.owed : quota[b], 0, 0, 0, 0, false,
                           false});
    for (int g = 0; g < groups; g++)  // a fixed count with no free unit left
      if (quota[g] > 0 && start[size_t(g)] == start[size_t(g) + 1])
        return infeasible = true, 0;
  }
  Num total = 0;
  if constexpr (exact)
    total = Exact(m) * here.q - 2 * dot(c, here.sum);
  else  // m - r more weighings
    for (const Taken &t : units)
      for (int u = 0; u < t.count; u++) total += weight(t.item, c), stats.weighed++;
  std::copy(here.sum, here.sum + 3, pick);
  infeasible = false;
  for (Bucket &b : buckets) {
    long long units_ = 0;
    for (int t = b.from; t < b.to; t++) units_ += left[ranked[t].item];
    if (units_ < b.need) return infeasible = true, 0;
    if (b.need == 0) {
      b.cut = b.from;
      continue;
    }
    // Few to count (need + 1 items hold need + 1 units at least): those
    // first, in order, by a heap that most items pass with one comparison.
    // Else a selection by units: the unit of rank need lies in ranked[lo ..
    // hi), and those before lo, all ahead of it, hold need - rest units;
    // each round halves the range, so that all of it takes O(size) on
    // average.
    const int size = b.to - b.from;
    b.few = b.need < 32 && b.need + 1 < size;
    if (b.few) {
      std::partial_sort(ranked.begin() + b.from, ranked.begin() + b.from + (b.need + 1),
                        ranked.begin() + b.to);
      b.part = b.need;
      for (b.cut = b.from + 1; b.part > left[ranked[b.cut - 1].item]; b.cut++)
        b.part -= left[ranked[b.cut - 1].item];
    }
    for (int lo = b.from, hi = b.to, rest = b.need; !b.few;) {
      int mid = lo + (hi - lo) / 2;
      stats.weighed += hi - lo;  // each round's work, as a weighing's
      std::nth_element(ranked.begin() + lo, ranked.begin() + mid, ranked.begin() + hi);
      long long before = 0;
      for (int t = lo; t < mid; t++) before += left[ranked[t].item];
      if (before >= rest) {
        hi = mid;
      } else if (before + left[ranked[mid].item] >= rest) {
        b.cut = mid + 1, b.part = int(rest - before);
        break;
      } else {
        rest -= int(before) + left[ranked[mid].item], lo = mid + 1;
      }
    }
    for (int t = b.from; t < b.cut; t++) {
      int i = ranked[t].item, k = t + 1 < b.cut ? left[i] : b.part;
      if constexpr (exact)
        total += Exact(k) * ranked[t].w;
      else
        for (int u = 0; u < k; u++) total += ranked[t].w;
      for (int e = 0; e < 3; e++) pick[e] += Num(k) * items[i].y[e];
    }
    const int last = ranked[b.cut - 1].item;
    b.lin = ranked[b.cut - 1].w;
    b.haslout = b.part < left[last] || b.cut < b.to;
    b.lout = b.lin;  // where part < left[last]; else the largest after it
    if (b.part == left[last] && b.cut < b.to) {
      b.lout = ranked[b.cut].w;
      for (int t = b.cut + 1; t < b.to && !b.few; t++)
        b.lout = std::max(b.lout, ranked[t].w);
    }
  }
  return total + dot(c, c);
}

// Fixes the items that the slack of the raw bound at the node's c (the
// last bound()) decides (see above). For reals the test is on the
// computed values, with fillupper()'s margin E = 2 gamma_{m+10} (2 m Q +
// 2 |c|^2) added twice: the bound with the swap, as exact reals, is the
// exact bound less the exact lambda_in - W_i (or W_i - lambda_out); the
// computed raw is above the exact bound less E / 2 (fillupper()), each
// computed W is within gamma_8 mu <= gamma_8 (2 m Q + |c|^2) of its own,
// and the two subtractions round by at most u of magnitudes below 3 (2 m
// Q + 2 |c|^2) (the sum of mu over m units is at most 2 m Q + |c|^2,
// Cauchy-Schwarz, see there): below E / 2 + 2 gamma_8 (2 m Q + |c|^2) + 6
// u (2 m Q + 2 |c|^2) < 2 E in all, for m >= 2 (E >= 24 u (2 m Q + 2
// |c|^2)). So fillupper() of the computed value plus 2 E is above every
// A(S) of the sets with the swap, as it is for the node's own.
template <class Num>
void Large<Num>::fix(Frame &here, Num raw) {
  const Num below = limit();
  Num cc = dot(here.c, here.c), slack = 0;
  if constexpr (!exact) slack = 4 * gammaof(m + 10) * (2 * m * topq + 2 * cc);
  auto under = [&](Num less) {
    if constexpr (exact)
      return raw - less < below;
    else
      return fillupper(raw - less + slack, cc, topq) < below;
  };
  for (const Bucket &b : buckets)
    for (int t = b.from; t < b.to; t++) {
      int i = ranked[t].item;
      const Num wi = ranked[t].w;
      bool whole = t < b.cut - 1 || (t == b.cut - 1 && b.part == left[i]);
      if (b.need == 0 || (t >= b.cut && under(b.lin - wi)))
        set(i, 0, got[i]);
      else if (whole && (!b.haslout || under(wi - b.lout)))
        take(here, i, left[i]);
    }
}

// A set of m units, 'in' their items, whose sums of y and q are 'sum' and
// 'q' (whole: its T from them).
template <class Num>
void Large<Num>::leaf(const std::vector<Taken> &in, const Num (&sum)[3], Num q) {
  if constexpr (exact) {
    Num total = Exact(m) * q - dot(sum, sum);
    if (rule == most && total > top) raise(total, in);
    if (total == top && rule == most && listed()) offer(in);
    if (total == top && rule == ask) found = done = true;
  } else {
    std::vector<int> set = takenpoints(in);
    double wide = setwide(set);
    if (wide > top) top = wide, topset = set;
    Points kept = {};
    std::copy(set.begin(), set.end(), kept.begin());
    if (store.keep(kept, wide) == NearStore<Points>::full && store.againstfinal())
      cannot("nearcap", "more than %d sets of points lie near the best", nearcap);
  }
}

// The frame at 'depth', which its parent (depth - 1) has begun: evaluated,
// and its cost charged to the listing where only that visits it. Whether it
// has children to visit.
template <class Num>
bool Large<Num>::node(int depth) {
  const bool only =
      listed() && rule == most && depth > 0 && stack[depth - 1].bound <= top;
  const long long from = stats.weighed;
  const bool more = evaluate(depth);
  if (only) listcost += stats.weighed - from;
  pastlist = pastlist || listcost > stats.weighed - listcost + (1 << 22);
  return more;
}

// Evaluates the frame at 'depth': its free items, its bound from its c with
// the steps of the search past 20 points, its items fixed.
template <class Num>
bool Large<Num>::evaluate(int depth) {
  Frame &here = stack[depth];
  const Frame *parent = depth ? &stack[depth - 1] : nullptr;
  here.from = int(pool.size());
  if (parent) {  // the parent's items, and a node's own work, as weighings
    if ((stats.weighed += parent->size + nodecost) > weighings) outofbudget();
    for (int t = 0; t < parent->size; t++)
      if (left[pool[parent->from + t]] > 0) pool.push_back(pool[parent->from + t]);
  } else {
    for (size_t i = 0; i < items.size(); i++)
      if (left[i] > 0) pool.push_back(int(i));  // all but where 'ask' caps
  }
  here.size = int(pool.size()) - here.from;
  stats.nodes++;
  if (here.r == 0) return leaf(units, here.sum, here.q), false;
  long long free = 0;
  for (int t = 0; t < here.size; t++) free += left[pool[here.from + t]];
  if (free < here.r) return false;
  if (here.r == 1) return lastunit(here), false;
  // The root once for every node, in the first search: the later ones
  // start from its c.
  const int steps = parent ? tries : rooted ? 1 : 64;
  Num cur[3] = {here.c[0], here.c[1], here.c[2]}, least = 0;
  if (!parent && rooted) {
    Num pick[3];
    std::copy(rootc, rootc + 3, cur);
    bound(here, cur, pick);
  } else if (!parent) {  // from 0 or the relaxation's c, whichever bounds less
    Num relaxed[3], pick[3];
    bound(here, cur, pick);  // relax()'s start
    relax(relaxed);
    if (upper(bound(here, relaxed, pick), relaxed) < upper(bound(here, cur, pick), cur))
      std::copy(relaxed, relaxed + 3, cur);
    bound(here, cur, pick);
  }
  if (!parent) {
    startfrom(here);  // before the steps, so that a gap has a set
    tiedsets = 0;     // the search visits its set again, with the others
    if (found) return false;
  }
  for (int step = 0; step < steps; step++) {
    Num pick[3], u = upper(bound(here, cur, pick), cur);
    if (infeasible) return false;
    if (step == 0 || u < least) least = u, std::copy(cur, cur + 3, here.c);
    if (u < limit()) return false;
    if (std::equal(pick, pick + 3, cur)) break;
    for (int e = 0; e < 3; e++) cur[e] += (pick[e] - cur[e]) / (step + 1);
  }
  if (!parent) std::copy(here.c, here.c + 3, rootc), rooted = true;
  Num pick[3], raw = bound(here, here.c, pick);
  if (infeasible || least < limit()) return false;
  fix(here, raw);
  int size = 0;
  for (int t = 0; t < here.size; t++)
    if (left[pool[here.from + t]] > 0) pool[here.from + size++] = pool[here.from + t];
  pool.resize(size_t(here.from + size)), here.size = size;
  if (here.r == 0) return leaf(units, here.sum, here.q), false;
  here.bound = parent ? std::min(least, parent->bound) : least;
  choose(here);
  return here.item >= 0;
}

// A node with one unit left: its sets, one for each free item, each its own
// leaf, rather than a bound that a single c makes loose (for m = 2 it
// would be linear in the last point where the total is quadratic). Whole:
// T from the sums. Reals: a leaf for
// each set whose bound at c = its own sum of y, as bound() makes it (the
// node's units and then the item's), reaches the limit.
template <class Num>
void Large<Num>::lastunit(const Frame &here) {
  stats.weighed += here.size * (exact ? 1 : m);
  for (int t = 0; t < here.size; t++) {
    const int i = pool[here.from + t], g = group[i];
    if (g >= 0 && quota[g] >= 0 ? quota[g] == 0 : here.owed > 0) continue;  // the counts
    const Item &it = items[i];
    Num sum[3] = {here.sum[0] + it.y[0], here.sum[1] + it.y[1], here.sum[2] + it.y[2]};
    if constexpr (exact) {
      Num total = Exact(m) * (here.q + it.q) - dot(sum, sum);
      if (rule == most && (total > top || (total == top && listed()))) {
        units.push_back({i, 1});
        total > top ? raise(total, units) : offer(units);
        units.pop_back();
      }
      if (rule == ask && total == top) found = done = true;
    } else {
      Num raw = 0;
      for (const Taken &u : units)
        for (int k = 0; k < u.count; k++) raw += weight(u.item, sum);
      raw += weight(i, sum);
      if (!(upper(raw + dot(sum, sum), sum) < limit())) {
        units.push_back({i, 1});
        leaf(units, sum, here.q + it.q);
        units.pop_back();
      }
    }
  }
}

// The item to branch on, once every group's count is fixed (until then
// the count of the group with the most free units): the free one of
// largest W at the node's c (weighed last), taken first.
template <class Num>
void Large<Num>::choose(Frame &here) const {
  here.item = -1, here.counts = false, here.stage = 0, here.stages = 2;
  if (groups > 0) {  // the free count of the most free units first
    std::vector<long long> free(size_t(groups), 0);
    for (const Weighed &v : ranked)
      if (group[v.item] >= 0 && quota[group[v.item]] < 0)
        free[size_t(group[v.item])] += left[v.item];
    int widest = -1;
    for (int g = 0; g < groups; g++)
      if (free[size_t(g)] > 0 && (widest < 0 || free[size_t(g)] > free[size_t(widest)]))
        widest = g;
    if (widest >= 0) {
      here.item = widest, here.counts = true;
      here.stages =
          int(std::min<long long>(free[size_t(widest)], here.r - here.owed)) + 1;
      return;
    }
  }
  const Weighed *best = nullptr;
  for (const Weighed &v : ranked) {  // the node's items before fix()
    int i = v.item;
    if (left[i] == 0) continue;  // fixed out, or taken whole
    if (!best || v < *best) best = &v;
  }
  if (best) here.item = best->item;
}

// A c for the root from the relaxation of its sets, by the steps of
// relaxedc() for the search past 20 points, over items: 0 <= x_i <=
// count_i, sum x = m; from the units of the last bound() (the m of largest
// W at a c), not from m / n of each, since each step moves one pair: on
// 100,000 points the few steps that the budget allows then come to the
// optimum's few fractional points, not to a far spread of them. Its steps
// at most 2^23 weighings in all, and a quarter of the budget.
template <class Num>
void Large<Num>::relax(Num (&c)[3]) {
  const int k = int(items.size());
  const int steps =
      int(std::min<long long>({relaxsteps, (1 << 23) / k, weighings / 4 / k}));
  std::vector<double> y(3 * size_t(k)), q(k), share(k);
  double sum[3] = {0, 0, 0}, lowest[3], highest[3];
  const Bucket &all = buckets[0];  // the root's, whose counts are all free
  for (int t = 0; t < all.cut; t++)
    share[ranked[t].item] = t + 1 < all.cut ? left[ranked[t].item] : all.part;
  for (int i = 0; i < k; i++) {
    q[i] = 0;
    for (int e = 0; e < 3; e++) {
      double v = double(items[i].y[e]);
      y[3 * i + e] = v, q[i] += v * v, sum[e] += share[i] * v;
      lowest[e] = i ? std::min(lowest[e], v) : v,
      highest[e] = i ? std::max(highest[e], v) : v;
    }
  }
  stats.weighed += (long long)steps * k;
  for (int step = 0; step < steps; step++) {
    int up = -1, down = -1;
    double gup = 0, gdown = 0;
    for (int i = 0; i < k; i++) {
      const double *v = &y[3 * i];
      double g = m * q[i] - 2 * (sum[0] * v[0] + sum[1] * v[1] + sum[2] * v[2]);
      if (share[i] < items[i].count && (up < 0 || g > gup)) up = i, gup = g;
      if (share[i] > 0 && (down < 0 || g < gdown)) down = i, gdown = g;
    }
    if (up < 0 || down < 0) break;
    double gain = gup - gdown, dy[3], dd = 0;
    for (int e = 0; e < 3; e++)
      dy[e] = y[3 * up + e] - y[3 * down + e], dd += dy[e] * dy[e];
    if (!(gain > 0) || !(dd > 0)) break;  // at the optimum
    double t = std::min({gain / (2 * dd), items[up].count - share[up], share[down]});
    share[up] += t, share[down] -= t;
    for (int e = 0; e < 3; e++) sum[e] += t * dy[e];
  }
  // Within m times the points' range on each axis, as the bound's c are.
  for (int e = 0; e < 3; e++) {
    double v = std::min(std::max(sum[e], m * lowest[e]), m * highest[e]);
    if constexpr (exact)
      c[e] = Num((long long)(v + (v < 0 ? -0.5 : 0.5)));
    else
      c[e] = v;
  }
}

// The incumbent, from the root's units at its c (the last bound()): then
// swaps while one raises T, among the 16 items in of least W and the 16
// out of largest W at c = the set's sum of y, each of as many units as
// raise T most (copies move together: many copies of a few places come to
// their balance in a few passes); at most 32 passes. The units that the
// root has taken ('ask') stay, and the free ones move within the root's
// free units. For reals only a start: its A raises the best.
template <class Num>
void Large<Num>::startfrom(const Frame &root) {
  const int k = int(items.size()), few = 16;
  std::vector<int> in(k, 0), outs, ins;
  std::vector<Num> wat(k);
  const Bucket &all = buckets[0];  // the root's, whose counts are all free
  for (int t = 0; t < all.cut; t++)
    in[ranked[t].item] = t + 1 < all.cut ? left[ranked[t].item] : all.part;
  Num sum[3], q;
  auto sums = [&] {
    std::copy(root.sum, root.sum + 3, sum), q = root.q;
    for (int i = 0; i < k; i++) {
      q += Num(in[i]) * items[i].q;
      for (int e = 0; e < 3; e++) sum[e] += Num(in[i]) * items[i].y[e];
    }
  };
  auto ahead = [&](int i, int j) {
    return wat[i] > wat[j] || (wat[i] == wat[j] && i < j);
  };
  for (int pass = 0; pass < 32; pass++) {
    sums();
    if ((stats.weighed += k) > weighings) outofbudget();
    for (int i = 0; i < k; i++) wat[i] = weight(i, sum);
    outs.clear(), ins.clear();
    for (int i = 0; i < k; i++) {
      if (in[i] > 0) outs.push_back(i);
      if (in[i] < left[i]) ins.push_back(i);
    }
    if (int(ins.size()) > few)
      std::nth_element(ins.begin(), ins.begin() + few, ins.end(), ahead);
    if (int(outs.size()) > few)
      std::nth_element(outs.begin(), outs.begin() + few, outs.end(),
                       [&](int i, int j) { return ahead(j, i); });
    // t units of i for t of j change T by t (W_j - W_i) - t^2 |y_j - y_i|^2
    // (W at c = the set's sum): the most near t = (W_j - W_i) / 2 |d|^2.
    Num gain = 0;
    int out = -1, into = -1, moved = 0;
    for (int o = 0; o < std::min(few, int(outs.size())); o++)
      for (int b = 0; b < std::min(few, int(ins.size())); b++) {
        int i = outs[o], j = ins[b];
        Num apart[3] = {items[j].y[0] - items[i].y[0], items[j].y[1] - items[i].y[1],
                        items[j].y[2] - items[i].y[2]};
        Num d2 = dot(apart, apart), rise = wat[j] - wat[i];
        if (i == j || !(rise > d2)) continue;  // not even one unit gains
        const int room = std::min(in[i], left[j] - in[j]);
        const double t = std::floor(double(rise) / double(2 * d2));
        const int count = t < 1 ? 1 : t > room ? room : int(t);
        Num g = Num(count) * rise - Num(count) * Num(count) * d2;
        if (g > gain) gain = g, out = i, into = j, moved = count;
      }
    if (out < 0) break;
    in[out] -= moved, in[into] += moved;
  }
  sums();
  std::vector<Taken> list(units);
  for (int i = 0; i < k; i++)
    if (in[i] > 0) list.push_back({i, in[i]});
  if constexpr (exact) {
    leaf(list, sum, q);
  } else {  // the best so far, not kept: the search comes to the set itself
    std::vector<int> set = takenpoints(list);
    double wide = setwide(set);
    if (wide > top) top = wide, topset = set, store.reach(wide);
  }
}

// The search by 'rule' from the root: each frame's children in turn, the
// first with the branch's change to the item, the second with the other.
template <class Num>
void Large<Num>::run(Rule r) {
  rule = r, done = found = false;
  pool.clear(), trail.clear(), units.clear();
  Frame root = {};
  root.r = m;
  stack.assign(1, root);
  std::vector<int> had(left);
  if (rule == ask)  // the counts fixed taken, the others' points above 'roof' left
    for (size_t i = 0; i < items.size(); i++) {
      const int *from = &number[size_t(items[i].from)];
      left[i] = fixed[i] > 0
                    ? fixed[i]
                    : int(std::upper_bound(from, from + items[i].count, roof) - from);
      if (fixed[i] > 0) take(stack[0], int(i), fixed[i]);
    }
  if (!node(0)) stack.clear();
  while (!stack.empty() && !done) {
    const int depth = int(stack.size()) - 1;
    Frame &here = stack[depth];
    if (here.stage >= here.stages) {
      undo(here.mark, here.listed), pool.resize(size_t(here.from)), stack.pop_back();
      continue;
    }
    Frame child = here;
    child.mark = trail.size(), child.listed = units.size(), child.stage = 0,
    child.stages = 0, child.item = -1, child.counts = false;
    if (here.counts) {  // group 'item' gives t units, the most first
      const int t = here.stages - 1 - here.stage++;
      setquota(here.item, t), child.owed += t;
      stack.push_back(child);
      if (!node(depth + 1)) stack.back().stage = stack.back().stages = 0;
      continue;
    }
    // At least h more units of the item, then at most h - 1, h half of its
    // free ones (one, for a point without copies).
    const int i = here.item, stage = here.stage++,
              h = std::min((left[i] + 1) / 2, child.r);
    if (stage == 0)
      take(child, i, h);
    else
      set(i, h - 1, got[i]);
    stack.push_back(child);
    if (!node(depth + 1)) stack.back().stage = stack.back().stages = 0;
  }
  undo(0, 0), stack.clear(), pool.clear();
  left.swap(had);
  if (rule == most && !listing) topset = takenpoints(toptaken);
}

// Points of the first set come from the largest down, each the least
// 'roof' that some set with top fits under, halving: the largest point P
// in which two sets with top differ decides, so the first one's largest
// point is the least that bounds a set with top; it is copy k of its
// item, and every such set takes exactly k of it (the lowest k, and none
// above P), so that the item's count is fixed, and none of its points
// tells those sets apart after. The same for the next largest point among
// the other items, under P, until m units are fixed.
template <class Num>
void Large<Num>::descend() {
  fixed.assign(items.size(), 0);
  std::vector<std::pair<int, int>> whose(size_t(n) + 1, {-1, 0});  // a point's item, copy
  for (size_t i = 0; i < items.size(); i++)
    for (int k = 0; k < items[i].count; k++)
      whose[size_t(number[size_t(items[i].from + k)])] = {int(i), k};
  int rest = m, under = n;  // a set with top fits under 'under'
  while (rest > 0) {
    int lo = 0, hi = under;  // none fits under lo, one under hi
    while (hi - lo > 1) {
      roof = lo + (hi - lo) / 2;
      run(ask);
      (found ? hi : lo) = roof;
    }
    const auto [i, k] = whose[size_t(hi)];
    assert(i >= 0 && fixed[size_t(i)] == 0);
    fixed[size_t(i)] = k + 1, rest -= k + 1, under = hi - 1;
  }
  topset.clear();
  for (size_t i = 0; i < items.size(); i++)
    for (int k = 0; k < fixed[i]; k++)
      topset.push_back(number[size_t(items[i].from + k)]);
  std::sort(topset.begin(), topset.end());
}

// The refusal where the budget runs out, with the gap as the search past
// 20 points has it (Search::gap()): the frames with a child still to
// visit are those of stage < 2; the frame being weighed has no bound yet.
// Whole: its bound is on T; should T reach 2^53, where the sums of a set
// round, its f is at most T (1 + gamma_{2m + 5}) (5 roundings in an entry,
// at most 2m more in a sum, see the fill route) < T (1 + 2^-30) for m <=
// 2^17. Reals: as the fill route's gap.
template <class Num>
void Large<Num>::outofbudget() const {
  const int deep = int(stack.size()) - 1;
  int s = 0;
  while (s + 1 < deep && stack[s].stage >= stack[s].stages) s++;
  Num bounded = std::max(top, deep ? stack[s].bound : ceiling);
  const char *why = "the search needs more than %lld weighings of a point";
  if constexpr (exact) {
    double atmost = double(bounded);
    if (Exact(atmost) < bounded) atmost = nextafter(atmost, INFINITY);
    if (bounded >= Exact(1) << 53) atmost = nextafter(atmost * (1 + 0x1p-30), INFINITY);
    if (rule == ask)
      cannot("budget", Gap{double(top), double(top), topset},
             "the search for the first set in mask order with the largest total needs "
             "more than %lld weighings of a point",
             weighings);
    cannot("budget", Gap{double(top), atmost, takenpoints(toptaken)}, why, weighings);
  } else {
    const double w = store.margin();
    double atmost = bounded * (1 + w) * (1 + 0x1p-40) + 1e-9,
           least = std::max(0.0, top * (1 - w) * (1 - 0x1p-40) - 1e-9);
    if (m <= 20) {
      int member[fillmost + 1];
      std::copy(topset.begin(), topset.end(), member + 1);
      least = fillof(member);
    }
    cannot("budget", Gap{least, atmost, topset}, why, weighings);
  }
}

// The answer past maxn points, 2 <= m <= n, and the chosen set when
// showpoints; or a refusal.
static double solvelarge() {
  std::vector<int> cleanpoints;
  for (int p = 1; p <= n; p++)
    if (x[p][0] == x[p][0] && x[p][1] == x[p][1] && x[p][2] == x[p][2])
      cleanpoints.push_back(p);
  auto zero = [] {  // every set totals 0, the first of them 1..m
    for (int p = 1; p <= m && showpoints; p++) chosen.push_back(p);
    return 0.0;
  };
  stats.route = "large";
  if (int(cleanpoints.size()) < m) {
    say("route: none (fewer than m points without a NaN coordinate: every set totals 0)");
    return zero();
  }
  for (int p : cleanpoints)
    for (int e = 0; e < 3; e++)
      if (std::isinf(x[p][e]))  // an entry with another clean point is inf or NaN
        cannot("infinite",
               "a squared distance is infinite, or NaN from infinite coordinates");
  static Large<Exact> whole;
  bool exactly = whole.load(cleanpoints);
  if (exactly && !whole.apart()) {
    say("route: none (the points without a NaN coordinate all coincide: every set totals "
        "0)");
    return zero();
  }
  whole.listing = showpoints;
  if (exactly) whole.run(whole.most);
  if (exactly && !whole.rounds) {
    say("route: large (whole coordinates, every sum exact: the largest total after %lld "
        "nodes)",
        stats.nodes);
    if (showpoints) {
      if (whole.listed()) {
        say("points: %d sets with the largest total listed, the first in mask order "
            "taken",
            whole.tiedsets);
      } else {
        whole.descend();
        say("points: the first set in mask order by descent, after %lld nodes in all",
            stats.nodes);
      }
      chosen = whole.topset;
    }
    return double(whole.top);
  }
  stats.route = "large-fill";
  if (m > fillmost)
    cannot(
        "fillsize",
        "m = %d is above %d and the sums round (the coordinates are not whole numbers "
        "apart, or a set's squared distances reach 2^53), so one set's fill would need "
        "2^%d totals",
        m, fillmost, m);
  static Large<double> reals;
  if (!reals.load(cleanpoints))
    cannot("guard", "the squared distances may sum past 2^900");
  const double w = 9 * gammaof(2 * m);
  reals.store.start(nearcap, w, 0, false);
  reals.run(reals.nearby);
  if (reals.store.isfull()) {
    say("route: large-fill (more than %d sets near a best on the way after %lld nodes: "
        "again from the final best)",
        nearcap, stats.nodes);
    reals.store.start(nearcap, w, reals.store.best(), true);
    reals.run(reals.nearby);
  }
  int searched = reals.store.finish(), kept = reals.store.count();
  say("route: large-fill (%d sets near the best after %lld nodes, %d filled)", searched,
      stats.nodes, kept);
  fillable(kept);
  double best = 0;
  std::vector<int> set;
  for (int i = 0; i < kept; i++) {
    const Points &near = reals.store[i].mask;
    int member[fillmost + 1];
    std::copy(near.begin(), near.begin() + m, member + 1);
    double total = fillof(member);
    std::vector<int> list(near.begin(), near.begin() + m);
    if (total > best || (total == best && before(list, set))) best = total, set = list;
  }
  if (best == 0) return zero();
  if (showpoints) chosen = set;
  return best;
}

// ---- The answer ----

// The first set of m points in mask order whose total in f, as the fill
// left it, is the largest, 'answer': the sets of m points are offered in
// increasing mask order (the next one is the smallest larger mask with as
// many bits), and none after the first with the answer can be taken.
static Best<double> firstfilled(double answer) {
  Best<double> best = {0, firstpoints(m)};
  for (int s = (1 << m) - 1; s < 1 << n && best.total < answer;) {
    best.offer(f[placeof(s)], Set(s));
    int lowest = s & -s, ripple = s + lowest;
    s = ripple | (((s ^ ripple) >> 2) / lowest);
  }
  assert(best.total == answer);  // the answer is the total of a set of m points
  return best;
}

// The largest total of m points and its first set, or 0 when no two points
// can be chosen: past 20 points solvewide(); else the direct search when no
// sum can round, else the fill, over the few sets that can hold the answer
// where the pruned route pays, else over all.
static Best<double> route() {
  const Best<double> zero = {0, m >= 1 && m <= n ? firstpoints(m) : 0};  // every set ties
  if (m < 2 || m > n) {
    say("route: none (m is outside 2..n, so no pair is chosen)");
    return zero;
  }
  if (n > 20) return solvewide();
  if (exact()) {
    say("route: exact (every entry whole and their sum below 2^53: no sum rounds)");
    stats.route = "exact";
    return search(zero);
  }
  Best<double> answer;
  Fallback why = pruned(answer);
  if (why == notfallen) return answer;
  say("route: fill (fall-back %s: %s)", fallbacks[why][0], fallbacks[why][1]);
  stats.route = "fill", stats.fallback = fallbacks[why][0];
  // --points reads the table after the fill (firstfilled()).
  double total = fill(Instance{n, m, d, f, blocksof(n, showpoints)});
  return showpoints && total > 0 ? firstfilled(total) : Best<double>{total, zero.set};
}

// The answer, and the chosen set when showpoints.
static double solve() {
  say("width: %d lanes", lanes_chosen());
  if (n > maxn && m >= 2 && m <= n) return solvelarge();
  Best<double> best = route();
  if (showpoints) chosen = pointsof(best.set);
  return best.total;
}

// A failed write shows in printf's result, or only when stdout is flushed or
// closed. Under SIGPIPE's default action a reader that has gone ends the
// process first, as it does any filter.
static void print() {
  bool written = printf("%.9lf\n", ans) >= 0;
  if (showpoints) {
    const char *space = "";
    for (int p : chosen) written = written && printf("%s%d", space, p) >= 0, space = " ";
    written = written && putchar('\n') != EOF;
  }
  if (!written || fflush(stdout) == EOF || fclose(stdout) == EOF)
    fail("write standard output");
}

int main(int argc, char **argv) {
  options(argc, argv);
  for (int p = 1; p <= 20; p++) a[p] = 1 << (p - 1);
  readcounts();
  readpoints();
  if (n <= maxn) cleardistances(), build();  // past maxn points no entry is built
  try {
    ans = solve();
  } catch (const std::bad_alloc
               &) {  // the searches past maxn points keep their state in vectors
    errno = ENOMEM;
    fail("allocate the memory of the search");
  }
  report();
  print();
  return answered;
}
