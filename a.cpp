// a: reads n points in space (n <= 20) and a count m, and prints the largest
// sum of squared distances over all pairs of m chosen points, or 0 when no m
// points can be chosen. On request (options()) it also prints which points
// (the first such set in mask order), and says how it found the answer.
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
// - Inside a block, the masks of a group, two or, where the processor has
//   AVX2, four, share their sums as the lanes of one vector, and the
//   candidates from each source come in one branch-free sweep (visit()).
// - Masks of more than m points are never needed, nor is f when m < 2 or
//   m > n.
// - When no sum of squared distances can round (whole-number entries of d
//   below 2^53 in all, as integer coordinates give), every order gives the
//   same exact totals: then f is not filled, and the sets of m points are
//   searched directly (search()).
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
//   has AVX2, chosen once at start; a run uses one width throughout, and
//   with it one order of the masks in f and in the gains.
// - group i, for 0 <= i < (1 << low) / width: the masks width * i + lane of
//   a block, lane 0..width - 1, which differ in the points of the lanes
//   only, 1..lanebits(width) (point 1 for two lanes, 1 and 2 for four); bit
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
//   they fell into a few of its sets.
// - path: points[k] is the high point that depth k + 1 adds on the way to
//   the current block; so points[k - 1] is the top of the block at depth k.
// - gains(k)[j][width * r + lane]: for the block at depth k on the path, the
//   sum of d[j][q] over the points q of that lane of the group of rank r and
//   the block's high points, in ascending order of q. For j outside the
//   block it is the gain of j over those masks; for a high point j of the
//   block, the gain that j brings to them without j (B3). Past depth 0 the
//   row of a low point holds only the places that inside() reads
//   (gainof()).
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
//     and a tie is between equal bits by B3: the result does not depend on
//     the order of the candidates, which the fill takes source by source.
// B5. Same start: every maximum starts from 0, as in the plain programme,
//     where f starts all zero: the fill starts each mask's from 0 (visit()
//     step 1, and the zeros at depth 0).
// B6. Sources first: every source that a used mask reads is final by then:
//     a block comes after its sources (the walk), inside a block a group
//     after the groups it takes from (rank), and inside a group a lane after
//     the lanes it takes from (the steps of within()).
// B7. Used from used: a source has a point fewer than its mask, so a used
//     mask reads only used masks, never an unfinished one. With B1 to B6 and
//     induction in the order of B6, every used mask is final, whatever the
//     unfinished masks hold. Nothing beyond is promised.

#include <getopt.h>
#include <sys/mman.h>

#include <algorithm>
#include <cassert>
#include <cctype>
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <utility>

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

int n, m, a[21];
double x[21][3], d[21][21], ans;

// What the options ask for beyond the answer (options()).
static bool showpoints, verbose;
// The chosen set when showpoints: the first mask of m points, in increasing
// order, whose total is the answer; -1 when m is outside 1..n.
static int chosen = -1;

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
    "(0 <= n <= 20), separated by any white space.\n"
    "Exit status: 0 answered, 1 refused (an n out of range, or a bad option),\n"
    "2 standard input or output failed.\n";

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
// outside the tables is refused; an m outside the int range is left 0, since
// it can never be a subset size either.
static void readcounts() {
  char text[32];
  bool big;
  if (!readlocked(n, big, text)) return;
  if (big || n < 0 || n > 20) {
    fprintf(stderr, "a: n must be between 0 and 20, read %s\n", text);
    exit(refused);
  }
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

// Clears d alone. f is still all zero, as the process started it and as the
// plain algorithm clears it, since a process solves one instance; the fill
// reads those zeros as the start of its maximums, and clearing all of f would
// cost more than solving a small instance.
static void cleardistances() { memset(d, 0, sizeof d); }

static void build() {
  for (int p = 1; p <= n; p++)
    for (int q = p + 1; q <= n; q++) {
      for (int c = 0; c < 3; c++) d[p][q] += sqr(x[p][c] - x[q][c]);
      d[q][p] = d[p][q];
    }
}

// ---- The fill ----

// Always inlined. Every width of the fill is one template, and a target
// attribute cannot depend on a template parameter: so every function that
// handles vectors wider than two lanes is INLINED into the one function that
// is compiled for its width (fill4() for AVX2), and takes its target there. None of them
// passes such a vector by value either, which GCC and Clang warn about
// without AVX even where the call is inlined: they take references.
#define INLINED [[gnu::always_inline]] inline static

// The one maximum of the program, for one total or for lanes, taken the way
// the plain algorithm takes it: a candidate wins only when it is strictly
// greater. The result is the same whatever the order of the candidates
// (B4), from a start of 0 or -inf.
template <class T>
INLINED void raise(T &stored, const T &candidate) {
  stored = candidate > stored ? candidate : stored;
}

// raise() as a value, for one total or two lanes.
template <class T>
static T larger(T candidate, T stored) {
  raise(stored, candidate);
  return stored;
}

static lanes load(const double *at) {
  lanes v;
  memcpy(&v, at, sizeof v);
  return v;
}

static void store(double *at, lanes v) { memcpy(at, &v, sizeof v); }

// The vector v at 'at' of f or of a gain row, read or written: it starts on a
// boundary of its size, since f, every block and every row do, and so does
// each group in them.
template <class V>
INLINED void get(V &v, const double *at) {
  assert(reinterpret_cast<size_t>(at) % sizeof v == 0);
  memcpy(&v, __builtin_assume_aligned(at, sizeof v), sizeof v);
}
template <class V>
INLINED void put(double *at, const V &v) {
  assert(reinterpret_cast<size_t>(at) % sizeof v == 0);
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
// total it finds, 2 <= m <= n, and the entries of d between the points,
// each +0 on the diagonal and past n. The instance read, or a part of it.
struct Instance {
  int n, m;
  const double (*d)[21];
};

// gains(k)[j] is a row of the blocks' order: the mask 'inblock' of the low
// points in its place placein(inblock).
alignas(64) static double pathgains[21 * 21][1 << low];
static int points[21];  // points[k]: the high point that depth k + 1 adds

// The rows of depth k, one for each point 0..n. Every row fits, since
// k <= m <= n <= 20 and so k * (n + 1) + n <= 20 * 21 + 20 < 21 * 21.
static double (*gains(const Instance &in, int k))[1 << low] {
  assert(k >= 0 && k <= in.m && in.m <= in.n && in.n <= 20);
  return &pathgains[k * (in.n + 1)];
}

// 2 MB pages for the part of f that the instance fills, before its first
// touch: a fault for each 4 kB page costs more than the fill. Only where a
// whole 2 MB page is filled, since a page is cleared in full. A hint: where
// the kernel does not take it, nothing changes.
static void hugepages(const Instance &in) {
  const size_t bytes = sizeof f[0] << in.n;
  if (bytes >= hugepage) madvise(f, bytes / hugepage * hugepage, MADV_HUGEPAGE);
}

// The top of a set of low points that is not empty: its largest point.
static int topof(int s) {
  assert(s > 0 && s < 1 << low);
  return unsignedbits - __builtin_clz(unsigned(s));
}

// The top of the block with the walk number w > 0 among n points: the point
// of its lowest bit.
static int topofwalk(int w, int n) {
  assert(w > 0);
  return n - __builtin_ctz(unsigned(w));
}

// The first walk number past the descendants of the block w: they add points
// above its top, the bits under its lowest one, so they are the numbers from
// w up to w plus its lowest bit.
static int pastdescendants(int w) { return w + (w & -w); }

// Depth 0, the block of no high points: the gains over the low points alone,
// one addition each, for every point of the instance.
template <int width>
INLINED void lowgains(const Instance &in) {
  for (int j = 1; j <= in.n; j++) {
    double sum[1 << low] = {};
    for (int s = 1; s < 1 << low; s++) sum[s] = sum[s - a[topof(s)]] + in.d[j][topof(s)];
    for (int s = 0; s < 1 << low; s++) gains(in, 0)[j][placein<width>(s)] = sum[s];
  }
}

// How inside() comes by the gains of the low points: as lowgains() left
// them (depth 0), or made from the parent's, with or without storing them
// for the children (a leaf has none).
enum Making : int { given, made, madeandstored };

// The rows of gains of the low points for inside(): 'from' as they are, or
// the parent's 'from' plus entry[j] = d[j][top], stored in 'to'.
struct Lowrows {
  const double (*from)[1 << low];
  double (*to)[1 << low];
  double entry[low + 1];
};

// The gains of the low point j for the group at 'at', as 'how' makes them.
// inside() reads the row of a point of the lanes at each of its groups, and
// the row of another point j at each source without j, once each: so a
// gain is made where it is read, once, and a child, whose groups take from
// the same sources, reads only gains made there (B2).
template <Making how, class V>
INLINED void gainof(V &gain, const Lowrows &rows, int j, int at) {
  get(gain, rows.from[j] + at);
  if constexpr (how != given) {
    gain += rows.entry[j];
    if constexpr (how == madeandstored) put(rows.to[j] + at, gain);
  }
}

// The steps in which the masks of a group of 'width' take their candidates
// from the group's own masks. In step s, each lane that has the point
// bit[s] + 1 of the lanes either takes the candidate from the lane without
// it, with the gain of that point at that lane, or keeps its value:
// take[s][lane] is the index of the one or the other in a shuffle of (best,
// best + gain). A lane is read only once it is final (B6), when it has taken
// the candidates from all its lanes without one of its points; the steps
// go round the points in order, each with every candidate whose source is
// final by then (for four lanes: lane 1 from lane 0 with point 1, lanes 2
// and 3 from lanes 0 and 1 with point 2, lane 3 from lane 2 with point 1).
template <int width>
struct Steps {
  static const int most = width * lanebits(width);  // a step takes one candidate at least
  int steps, bit[most + 1], take[most + 1][width];
};
template <int width>
constexpr Steps<width> steps = [] {
  Steps<width> plan{};
  bool taken[width][lanebits(width) + 1] = {};
  auto final = [&](int lane) {
    for (int b = 0; b < lanebits(width); b++)
      if ((lane >> b & 1) && !taken[lane][b]) return false;
    return true;
  };
  for (int left = width * lanebits(width) / 2; left > 0;)
    for (int b = 0; b < lanebits(width); b++) {
      int *take = plan.take[plan.steps], any = 0;
      for (int lane = 0; lane < width; lane++) {
        take[lane] = lane;
        // The source lacks the point, so it takes nothing in this step.
        if ((lane >> b & 1) && !taken[lane][b] && final(lane - (1 << b)))
          take[lane] = width + lane - (1 << b), any++;
      }
      for (int lane = 0; lane < width; lane++)
        if (take[lane] >= width) taken[lane][b] = true;
      if (any) plan.bit[plan.steps++] = b, left -= any;
    }
  return plan;
}();

// The step s of within() as one shuffle, lane by lane.
template <int width, int s, size_t... lane>
INLINED void takestep(typename Vector<width>::type &best,
                      const typename Vector<width>::type &gain,
                      std::index_sequence<lane...>) {
  raise(best, __builtin_shufflevector(best, best + gain, steps<width>.take[s][lane]...));
}

// The candidates that each mask of the group of rank r takes from the
// group's own masks, by steps<width>; 'gain' holds the gains of the points
// of the lanes at the group, once made.
template <int width, Making how, int s = 0>
INLINED void within(typename Vector<width>::type &best, const Lowrows &rows, int r,
                    typename Vector<width>::type (&gain)[lanebits(width)]) {
  if constexpr (s == 0)
    for (int b = 0; b < lanebits(width); b++)
      gainof<how>(gain[b], rows, b + 1, width * r);
  if constexpr (s < steps<width>.steps) {
    takestep<width, s>(best, gain[steps<width>.bit[s]],
                       std::make_index_sequence<width>());
    within<width, how, s + 1>(best, rows, r, gain);
  }
}

// The candidates that add a low point, for the group of rank r of 'block',
// with the gains of the low points that 'rows' and 'how' give. Needs in
// start[r] the best of the group's other candidates so far: those from its
// high sources, or at depth 0 zeros, as f starts. Stores the group final in
// the block. The group takes the candidates from its sources, the groups
// without one of its points past the lanes' (the same lanes, gains at the
// same places), of lower rank and so final (B6); then within() gives the
// candidates among its own masks. One instance for each rank, so that the
// sources are constants; a group is one vector, stored once.
template <int width, int r, Making how>
INLINED void ingroup(double *block, const Lowrows &rows,
                     const typename Vector<width>::type *start) {
  constexpr const Ranks<width> &order = ranks<width>;
  constexpr int i = order.byrank[r];
  typename Vector<width>::type best, from, gain;
  best = start[r];
#pragma GCC unroll low
  for (int rest = i; rest; rest &= rest - 1) {
    int source = width * order.rank[i - (rest & -rest)];
    int j = __builtin_ctz(unsigned(rest)) + lanebits(width) + 1;
    assert(source < width * r);
    get(from, block + source);
    gainof<how>(gain, rows, j, source);
    raise(best, from + gain);
  }
  typename Vector<width>::type lanegains[lanebits(width)];
  within<width, how>(best, rows, r, lanegains);
  put(block + width * r, best);
}

// ingroup() for every group of 'block', in rank order. The groups side by
// side in one function, not each calling the next: the compiler then goes
// over each group's code once, where a chain of inlined calls costs it time
// that grows with the square of their number.
template <int width, Making how, size_t... r>
INLINED void inside(double *block, const Lowrows &rows,
                    const typename Vector<width>::type *start,
                    std::index_sequence<r...>) {
  (ingroup<width, r, how>(block, rows, start), ...);
}
template <int width, Making how>
INLINED void inside(double *block, const Lowrows &rows,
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

// Fills the block of walk number w at depth k >= 1, whose top is 'top'.
// Needs its sources final, points up to depth k set, and gains(k - 1) of
// its parent. Leaves its masks of at most m points final and, unless it is
// a leaf, gains(k) for its children. Returns the largest of 'best' and its
// totals of m points.
template <int width, bool leaf>
INLINED double visit(const Instance &in, int w, int k, int top, double best) {
  typedef typename Vector<width>::type vector;
  const int n = in.n, m = in.m;
  const double(*d)[21] = in.d;
  const int vectors = ranks<width>.groups;  // a group each
  assert(k >= 1 && k <= m);
  assert(cal(w) == k && topofwalk(w, n) == top && points[k - 1] == top);
  assert(leaf == (top == n || k == m));
  double *block = &f[w << low];
  // 1. The candidates from the high sources: for each high point j, the
  // block without j, plus the gain of j, its parent's plus d[j][top] (B2,
  // B3). That gain is also the child's gain row of j.
  vector candidates[vectors] = {};  // no candidate: 0, as f starts (B5)
  double(*to)[1 << low] = gains(in, k), (*from)[1 << low] = gains(in, k - 1);
  for (int h = 0; h < k; h++) {
    int j = points[h];
    double entry = d[j][top];
    // The walk number without the bit of j, 1 << (n - j) blocks behind.
    const double *source = block - (1 << (n - j + low));
    const double *parentrow = from[j];
    double *row = to[j];
    __asm__("" : "+r"(parentrow), "+r"(row), "+r"(source));  // each one register
#pragma GCC unroll unrollall
    for (int v = 0; v < vectors; v++) {
      vector sum, groups;
      get(sum, parentrow + v * width);
      sum += entry;
      if (!leaf) put(row + v * width, sum);
      get(groups, source + v * width);
      raise(candidates[v], groups + sum);
    }
  }
  if (k == m) {  // 2. No low point is added: store them.
#pragma GCC unroll unrollall
    for (int v = 0; v < vectors; v++) put(block + v * width, candidates[v]);
  } else {
    // 3. The children's gains of the points above top.
    for (int j = top + 1; j <= n; j++) step<width>(to[j], from[j], d[j][top]);
    // 4. The candidates that add a low point, starting from those of step 1,
    // with the gains of the low points made on the way.
    Lowrows rows{from, to, {}};
    for (int j = 1; j <= low; j++) rows.entry[j] = d[j][top];
    inside<width, leaf ? made : madeandstored>(block, rows, candidates);
  }
  // 5. The best total of m points.
  return keep<width>(block, m - k, 1 << low, best);
}

// The place in f of a mask of the points 1..n, for groups of 'width' masks:
// blocks in walk order, each block's masks at their placein().
template <int width>
static int place(int mask, int n) {
  int walk = 0;
  for (int p = low + 1; p <= n; p++)
    if (mask & a[p]) walk += 1 << (n - p);
  return (walk << low) + placein<width>(mask % (1 << low));
}

#ifndef NDEBUG

// The fill checked against the plain programme, for an instance small enough:
// every mask of at most m points must hold the plain programme's bits at its
// place, and 'best' must be their largest total of m points. Aborts with a
// message that names the first mask that differs.
static int placeof(int mask);
static void checkfill(const Instance &in, double best) {
  const int n = in.n, m = in.m;
  const double(*d)[21] = in.d;
  const int checked = 12;
  if (n > checked) return;
  static double plain[1 << checked];
  memset(plain, 0, sizeof plain);
  for (int mask = 0; mask < 1 << n; mask++)
    for (int j = 1; j <= n; j++) {
      if (mask & a[j]) continue;
      double gain = 0;
      for (int q = 1; q <= n; q++)
        if (q != j && (mask & a[q])) gain += d[j][q];
      double candidate = plain[mask] + gain;
      if (candidate > plain[mask + a[j]]) plain[mask + a[j]] = candidate;
    }
  double want = 0;
  for (int mask = 0; mask < 1 << n; mask++) {
    if (cal(mask) > m) continue;
    const double &got = f[placeof(mask)];
    if (memcmp(&got, &plain[mask], sizeof plain[0]) != 0) {
      fprintf(stderr,
              "a: the fill left %a for the mask %#x where the plain programme has %a\n",
              got, unsigned(mask), plain[mask]);
      abort();
    }
    if (cal(mask) == m && plain[mask] > want) want = plain[mask];
  }
  if (memcmp(&best, &want, sizeof want) != 0) {
    fprintf(stderr, "a: the fill found %a as the best total of %d points, not %a\n", best,
            m, want);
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
  const int n = in.n, m = in.m;
  lowgains<width>(in);
  Lowrows rows{gains(in, 0), gains(in, 0), {}};
  const typename Vector<width>::type zeros[ranks<width>.groups] = {};
  inside<width, given>(f, rows, zeros);
  // When n < low, the masks past 1 << n have points that the instance lacks.
  double best = keep<width>(f, m, 1 << std::min(n, low), 0);
  for (int w = 1; w < 1 << std::max(n - low, 0);) {
    int k = cal(w);
    if (k > m) {
      w = pastdescendants(w);
      continue;
    }
    int top = topofwalk(w, n);
    assert(k == 1 || points[k - 2] == topofwalk(w & (w - 1), n));
    points[k - 1] = top;
    best = (top == n || k == m ? leafvisit : innervisit)(in, w, k, top, best);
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
// -AVX2,-AVX512F hides them, and the fill takes the next width.
static const Width widths[] = {
#ifdef X86FEATURES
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

// The points of the instance that f was filled for last.
static int filledpoints;

// Fills f for the instance 'in', and returns the largest of 0 and its
// totals of m points, the answer. Leaves every used mask, those of at most
// m points, final (B7), at its placeof().
static double fill(const Instance &in) {
  assert(in.m >= 2 && in.m <= in.n && in.n <= 20);
  hugepages(in);
  filledpoints = in.n;
  double best = chosenwidth.fill(in);
#ifndef NDEBUG
  checkfill(in, best);
#endif
  return best;
}

// The place in f at which fill() left the total of 'mask', for the width of
// the run, valid after fill() returns, for the points of its instance.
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
// order its entries of d are added in, and sums may be regrouped. Rows of d
// are padded to whole lanes: a row's last lane starts at n <= 20 and ends at
// n + 1 <= 21. Gains hold -inf past n, which never wins.
const int padded = 22;  // points 0..21
static_assert(padded >= 20 + twolanes, "a row must hold the lane that starts at n");
const double never = -std::numeric_limits<double>::infinity();
static double row[21][padded];
// bothrows[twofrom[q] + u - q - 1][j] = d[q][j] + d[u][j], for the points
// q < u < j: the two rows of q and u added, one row for each such couple.
static double bothrows[20 * 19 / 2][padded];
static int twofrom[21];

// The best total of three more points among p..n, given each one's gain
// over the points taken, every triple side by side. The total of q < u < j,
// grouped as (gain[q] + gain[u] + d[q][u]) + gain[j] + (d[q][j] + d[u][j]),
// needs no gains over q first.
static lanes threemore(int p, const double *gain, lanes best) {
  for (int q = p; q + 2 <= n; q++)
    for (int u = q + 1; u < n; u++) {
      double base = gain[q] + gain[u] + row[q][u];
      const double *both = bothrows[twofrom[q] + u - q - 1];
      lanes bases = {base, base};
      for (int j = u + 1; j <= n; j += twolanes)
        best = larger(bases + load(gain + j) + load(both + j), best);
    }
  return best;
}

// The gains over one more point q, for the points after it, and -inf past n.
static void over(double *next, const double *gain, int q) {
  for (int j = q + 1; j <= n; j += twolanes)
    store(next + j, load(gain + j) + load(row[q] + j));
  next[n + 1] = never;
}

// The best total of 'left' more points among p..n (left >= 3), given the
// total of the points taken and each point's gain over them. The last three
// levels run without calls.
static double grow(int p, int left, double total, const double *gain) {
  assert(left >= 3 && p + left - 1 <= n);
  if (left == 3) {
    lanes best = threemore(p, gain, lanes{never, never});
    return total + larger(best[1], best[0]);
  }
  double best = never;
  for (int q = p; q + left - 1 <= n; q++) {
    double next[padded];
    over(next, gain, q);
    best = larger(grow(q + 1, left - 1, total + gain[q], next), best);
  }
  return best;
}

// row and bothrows from d, for grow() and threemore().
static void regroup() {
  for (int p = 1; p <= n; p++) memcpy(row[p], d[p], sizeof d[p]);
  int couple = 0;
  for (int q = 1; q < n; q++) {
    twofrom[q] = couple;
    for (int u = q + 1; u <= n; u++, couple++)
      for (int j = u + 1; j <= n; j++) bothrows[couple][j] = d[q][j] + d[u][j];
  }
}

// grow() for --points: also keeps in 'first' the first set in mask order
// whose total is 'best', the best so far (from -inf). Every sum is exact, so
// a set's total is the same in any grouping: a leaf's sets are gone through
// one by one, as threemore() groups them, only when its best reaches 'best'.
static void growfirst(int p, int left, double total, const double *gain, int taken,
                      double &best, int &first) {
  if (left == 3) {
    lanes top = threemore(p, gain, lanes{never, never});
    double leaf = total + larger(top[1], top[0]);
    if (leaf < best) return;
    if (leaf > best) best = leaf, first = INT_MAX;
    for (int q = p; q + 2 <= n; q++)
      for (int u = q + 1; u < n; u++) {
        double base = gain[q] + gain[u] + row[q][u];
        const double *both = bothrows[twofrom[q] + u - q - 1];
        for (int j = u + 1; j <= n; j++)
          if (total + (base + gain[j] + both[j]) == best)
            first = std::min(first, taken + a[q] + a[u] + a[j]);
      }
    return;
  }
  for (int q = p; q + left - 1 <= n; q++) {
    double next[padded];
    over(next, gain, q);
    growfirst(q + 1, left - 1, total + gain[q], next, taken + a[q], best, first);
  }
}

// The best total of m points, 2 <= m <= n, when every sum is exact. Sets
// 'chosen' when showpoints, unless that is 0.
static double search() {
  assert(m >= 2 && m <= n);
  double best = 0;
  if (m == 2) {  // the largest entry of d; the first pair in mask order with it
    for (int q = 2; q <= n; q++)
      for (int p = 1; p < q; p++) {
        if (d[p][q] > best) chosen = a[p] + a[q];
        best = larger(d[p][q], best);
      }
    return best;
  }
  regroup();
  double gain[padded] = {};
  gain[n + 1] = never;
  if (!showpoints) return larger(grow(1, m, 0, gain), best);
  double top = never;
  int first = -1;
  growfirst(1, m, 0, gain, 0, top, first);
  if (top > best) chosen = first;
  return larger(top, best);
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
struct Near {
  int mask;
  double total;  // A(S)
};
static Near nearsets[roomfor];
static int nears;
static double bestnear;   // the largest A(S) so far
static double keepwidth;  // w above
static bool crowded;      // more sets near bestnear than nearsets holds

// Whether A(S) = total is within best * w of best.
static bool near(double total, double best, double w) { return best - total <= best * w; }

// While the search runs, sets are kept against the best A so far, b <= B,
// with twice the width: a set that passes the final test against B passes
// this one against every such b, so none that counts is lost when a larger
// best drops the others. (Where A(S) <= b, b - A(S) <= B - A(S) <= B w
// (1 + u), and b >= A(S) >= B (1 - 2 w), so 2 b w (1 - u) is larger.)
static void keepnear(int mask, double total) {
  if (crowded || !near(total, bestnear, 2 * keepwidth)) return;
  if (nears == roomfor) {
    int count = 0;
    for (int i = 0; i < nears; i++)
      if (near(nearsets[i].total, bestnear, 2 * keepwidth))
        nearsets[count++] = nearsets[i];
    nears = count;
    if (nears == roomfor) {
      crowded = true;
      return;
    }
  }
  nearsets[nears++] = Near{mask, total};
}

// The sets of the last three points of a leaf of the search one by one,
// each summed as threemore() sums it.
static void triples(int p, double total, const double *gain, int taken) {
  for (int q = p; q + 2 <= n; q++)
    for (int u = q + 1; u < n; u++) {
      double base = gain[q] + gain[u] + row[q][u];
      const double *both = bothrows[twofrom[q] + u - q - 1];
      for (int j = u + 1; j <= n; j++)
        keepnear(taken + a[q] + a[u] + a[j], total + (base + gain[j] + both[j]));
    }
}

// grow(), keeping the sets of m points near the best: a leaf's sets are
// gone through one by one only when its best is near the best so far.
static void gather(int p, int left, double total, const double *gain, int taken) {
  if (crowded) return;
  if (left == 3) {
    lanes best = threemore(p, gain, lanes{never, never});
    double top = total + larger(best[1], best[0]);
    bestnear = larger(top, bestnear);
    if (near(top, bestnear, 2 * keepwidth)) triples(p, total, gain, taken);
    return;
  }
  for (int q = p; q + left - 1 <= n; q++) {
    double next[padded];
    over(next, gain, q);
    gather(q + 1, left - 1, total + gain[q], next, taken + a[q]);
  }
}

// The fill over the points of 'set' alone, numbered 1..m in ascending order:
// returns f[set], the largest total of m points among them. What the fills
// before left in f is never read: the fill writes every used mask before
// it reads it (B7).
static double subfill(int set, const double (&whole)[21][21]) {
  int member[21], count = 0;
  for (int p = 1; p <= n; p++)
    if (set & a[p]) member[++count] = p;
  assert(count == m);
  double part[21][21] = {};
  for (int i = 1; i <= m; i++)
    for (int k = 1; k <= m; k++)
      if (i != k) part[i][k] = whole[member[i]][member[k]];
  return fill(Instance{m, m, part});
}

// Why the pruned route gave way to the full fill, each for its own reason.
enum Fallback : int {
  notfallen,
  outofrange,  // m outside 3..n - 2: a set of m points leaves fewer than two out
  unbounded,   // a NaN or infinite entry, or a sum that may pass DBL_MAX
  toomany,     // more sets near the best than nearsets holds
  costly,      // the near sets' fills would cost more than half the full fill
};
static const char *const fallbacks[] = {
    "none",
    "outofrange: m is outside 3..n - 2",
    "unbounded: an entry is NaN or infinite, or the sum of all may pass DBL_MAX / 4",
    "toomany: more than 256 sets near the best",
    "costly: the near sets' fills would cost more than half the full fill",
};
static_assert(sizeof fallbacks / sizeof *fallbacks == costly + 1, "a reason for each");
static_assert(roomfor == 256, "the reason for 'toomany' names the room");

// The pruned route, where it pays, for 2 <= m <= n and an instance that is
// not exact(): sets 'answer' to the
// largest total of m points, and 'chosen' when showpoints, and returns
// notfallen; or returns why not, with f untouched, for the full fill.
static Fallback pruned(double &answer) {
  if (m < 3 || m > n - 2) return outofrange;
  double all = 0;
  for (int p = 1; p <= n; p++)
    for (int q = p + 1; q <= n; q++) all += d[p][q];
  // NaN or infinite entries, or sums that might round up past DBL_MAX: any
  // tree's sum is within a few units of roundoff of the exact sum of all.
  if (!(all <= DBL_MAX / 4)) return unbounded;
  const double u = DBL_EPSILON / 2, h = m + 1;
  keepwidth = 9 * (h * u / (1 - h * u));
  regroup();
  double gain[padded] = {};
  gain[n + 1] = never;
  gather(1, m, 0, gain, 0);
  if (crowded) return toomany;
  // Not every entry is 0, or the exact path would have run: some entry has a
  // fraction, or they pass 2^53 in all. A regrouped total of sets with that
  // entry is at least that entry, since sums of terms >= 0 round to nearest.
  assert(bestnear > 0);
  int kept = 0;
  for (int i = 0; i < nears; i++)
    if (near(nearsets[i].total, bestnear, keepwidth)) nearsets[kept++] = nearsets[i];
  // The full fill's masks, of at most m points, against m-point fills.
  long long masks = 0, ways = 1;
  for (int k = 0; k <= m; k++) masks += ways, ways = ways * (n - k) / (k + 1);
  if ((long long)kept << m > masks / 2) return costly;
  say("route: pruned (%d sets near the best while searching, %d filled)", nears, kept);
  static double whole[21][21];
  memcpy(whole, d, sizeof d);
  answer = 0;
  // Every set whose f is the answer is kept (see above), so the first of
  // them in mask order is among the kept ones.
  for (int i = 0; i < kept; i++) {
    double total = subfill(nearsets[i].mask, whole);
    if (total > answer || (total == answer && nearsets[i].mask < chosen))
      chosen = nearsets[i].mask;
    answer = larger(total, answer);
  }
  memcpy(d, whole, sizeof d);
  return notfallen;
}

// ---- The answer ----

// The first set of m points in mask order whose total is 'best' in f, as the
// fill left it: the masks of m points in increasing order (the next one is
// the smallest larger mask with as many bits).
static int firstfilled(double best) {
  for (int s = (1 << m) - 1; s < 1 << n;) {
    if (f[placeof(s)] == best) return s;
    int lowest = s & -s, ripple = s + lowest;
    s = ripple | (((s ^ ripple) >> 2) / lowest);
  }
  assert(!"the answer is the total of a set of m points");
  return -1;
}

// The largest total of m points, or 0 when no two points can be chosen: the
// direct search when no sum can round, else the fill, over the few sets
// that can hold the answer where the pruned route pays, else over all.
// Sets 'chosen' when showpoints, unless the answer is 0.
static double solve() {
  say("width: %d lanes", lanes_chosen());
  if (m < 2 || m > n) {
    say("route: none (m is outside 2..n, so no pair is chosen)");
    return 0;
  }
  if (exact()) {
    say("route: exact (every entry whole and their sum below 2^53: no sum rounds)");
    return search();
  }
  double answer;
  Fallback why = pruned(answer);
  if (why == notfallen) return answer;
  say("route: fill (fall-back %s)", fallbacks[why]);
  answer = fill(Instance{n, m, d});
  if (showpoints && answer > 0) chosen = firstfilled(answer);
  return answer;
}

// A failed write shows in printf's result, or only when stdout is flushed or
// closed. Under SIGPIPE's default action a reader that has gone ends the
// process first, as it does any filter.
static void print() {
  bool written = printf("%.9lf\n", ans) >= 0;
  if (showpoints) {
    const char *space = "";
    for (int p = 1; p <= n && chosen > 0; p++)
      if (chosen & a[p]) written = written && printf("%s%d", space, p) >= 0, space = " ";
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
  cleardistances();
  build();
  ans = solve();  // fills f and selects from it, or searches without it
  if (ans == 0 && m >= 1 && m <= n) chosen = (1 << m) - 1;  // every set ties at 0
  print();
  return answered;
}
