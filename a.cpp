// Reads n points in space (n <= 20) and a count m, and prints the largest sum
// of squared distances over all pairs of m chosen points, or 0 when no m
// points can be chosen.
//
// The answer is defined by a dynamic programme over subsets (bit p-1 for
// point p): f[S] is the largest of 0 and the candidates f[S-j] + gain, over
// every point j of S, where the gain of j is the sum of its squared
// distances to the points of S-j, added in ascending point order. Rounding
// makes the last bits of the answer depend on the order of those additions,
// so this program computes the same candidates, each with the same additions
// in the same order, only fewer of them and faster:
// - The masks come in blocks of 32: the low points 1..5 vary inside a block,
//   the high points 6..n choose it. Blocks are visited depth first, each
//   after its parent, the block without its largest high point, so that the
//   gains of a block are its parent's plus one addition each (fill()).
// - Inside a block, two masks that differ in point 1 only share their sums
//   as the two lanes of one vector, and a block's candidates from each of
//   its sources come in one branch-free sweep.
// - Subsets of more than m points are never needed, nor is f when m < 2 or
//   m > n.
// - When no sum of squared distances can round (whole-number entries of d
//   below 2^53 in all, as integer coordinates give), every order gives the
//   same exact totals: then f is not used, and the subsets of m points are
//   searched directly (search()).
//
// Why the bits stay the same, and what that takes:
// - Each candidate is the same sequence of additions of the same doubles,
//   each rounded to a double: no wider intermediate precision (checked by a
//   static_assert on FLT_EVAL_METHOD), no fused multiply-add (the build uses
//   -ffp-contract=off, and -ffast-math stops the compile), the default
//   rounding mode.
// - Every maximum is taken by larger(), whose result does not depend on the
//   order of its candidates as long as no sum is -0: none is, since every
//   squared distance is +0, positive, inf or NaN, and so is every sum of them.
// - f is all zero when the fill starts, as in the plain algorithm: a process
//   solves one instance, and its static storage starts zero (clear()).
// - Every source of a candidate is final before it is read: a block comes
//   after all the blocks that lack one of its high points, and inside a
//   block a mask after those that lack one of its low points.

#include <sys/mman.h>

#include <algorithm>
#include <cassert>
#include <cctype>
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

int n, m, a[21];
double x[21][3], d[21][21], ans;

double sqr(double v) { return v * v; }

// The number of points in the mask v, or 0 for v <= 0: one step per point,
// since the walk over the blocks counts each block's. constexpr for the
// table of ranks.
constexpr int cal(int v) {
  int count = 0;
  for (; v > 0; v &= v - 1) count++;
  return count;
}

// A read or write that failed for a reason other than the end of the input
// or a token that is not a number. No answer comes from part of an instance,
// and the status tells such a failure from a refused instance.
[[noreturn]] static void fail(const char *what) {
  fprintf(stderr, "a: cannot %s: %s\n", what, strerror(errno));
  exit(2);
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
  long long value = 0;  // stops growing far outside the int range
  size_t start = len;
  for (; isdigit(ch); ch = getc_unlocked(stdin)) {
    if (value < 1000000000000) value = value * 10 + (ch - '0');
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

// readint after white space that scanf skips, so that a long run of it goes
// as fast and stops at the same characters, and with one lock for all the
// token's bytes. A read that fails, in either, sets the error flag, which
// stays set, and errno says why.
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
    exit(1);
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

// d only: f is still all zero, as the process started it and as the plain
// algorithm clears it, since a process solves one instance. The fill reads
// those zeros as the start of its maximums, and clearing the whole table
// would cost more than solving a small instance.
static void clear() { memset(d, 0, sizeof d); }

static void build() {
  for (int p = 1; p <= n; p++)
    for (int q = p + 1; q <= n; q++) {
      for (int c = 0; c < 3; c++) d[p][q] += sqr(x[p][c] - x[q][c]);
      d[q][p] = d[p][q];
    }
}

// ---- The fill, the exact path and the selection ----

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
static_assert(std::numeric_limits<double>::is_iec559, "doubles must be IEEE binary64");

// Two doubles added lane by lane, each rounded as a double: the same sums,
// two at a time.
typedef double lanes __attribute__((vector_size(16)));
static_assert(FLT_EVAL_METHOD == 0, "every sum must be rounded to a double");
#ifdef __FAST_MATH__
#error "-ffast-math reorders and contracts the sums"
#endif

// The one maximum of the program, for one total or for two lanes, taken the
// way the plain algorithm takes it: a candidate wins only when it is strictly
// greater. So a NaN candidate never wins, and the stored value, which starts
// as 0 or -inf, is never NaN; and a tie keeps the stored value, which is the
// same double as the candidate because no sum is -0. The result is then the
// same whatever the order of the candidates.
template <class T>
static T larger(T candidate, T stored) {
  return candidate > stored ? candidate : stored;
}

static lanes load(const double *at) {
  lanes v;
  memcpy(&v, at, sizeof v);
  return v;
}

static void store(double *at, lanes v) { memcpy(at, &v, sizeof v); }

// A pair of masks of f: every pair starts on a 16-byte boundary.
static lanes pairat(const double *at) {
  assert(reinterpret_cast<size_t>(at) % sizeof(lanes) == 0);
  return load(static_cast<const double *>(__builtin_assume_aligned(at, sizeof(lanes))));
}

// Points 1..low vary inside a block of 1 << low masks, the high points
// low+1..n choose the block. A block is taken as pairs of masks, 2i and
// 2i + 1, which differ in point 1 only.
const int low = 5, pairs = 1 << (low - 1);
static_assert(low >= 1 && (1 << low) % (sizeof(lanes) / sizeof(double)) == 0,
              "a block must be whole pairs");

// The pairs of a block by size (their points among 2..low), the pair of
// rank r being pair[r] and the rank of pair i rank[i]: the pairs of at most
// 'size' points are the first upto[size], and each comes after every pair
// that it takes candidates from.
struct Ranks {
  int pair[pairs], rank[pairs], upto[low];
};
constexpr Ranks ranks = [] {
  Ranks table{};
  int ranked = 0;
  for (int size = 0; size < low; size++) {
    for (int i = 0; i < pairs; i++)
      if (cal(i) == size) table.rank[i] = ranked, table.pair[ranked++] = i;
    table.upto[size] = ranked;
  }
  return table;
}();

// f starts on a 2 MB boundary inside its storage, for hugepages(). Aligning
// the array itself would align the whole zero-filled section, and put the
// small tables on pages and page tables of their own.
const size_t hugepage = 1 << 21;
double fstorage[1050000 + hugepage / sizeof(double)];
double *const f = fstorage + (hugepage - reinterpret_cast<size_t>(fstorage) % hugepage) %
                                 hugepage / sizeof(double);
static_assert(sizeof fstorage / sizeof(double) - hugepage / sizeof(double) >= 1 << 20,
              "f must hold every mask of 20 points");

// The blocks are visited depth first, each block after its parent, the block
// without its largest point: a block's gains are then one addition from its
// parent's, and the parent's are still at hand. gains(k)[j][r] holds, for the
// block at depth k (with k high points) on the current path, the sum of d
// from point j over the points of the pair of rank r and of the block's high
// points other than j, in ascending order: the gain of j where j is not in
// the block, and the gain that j brings to the block without it where j is.
lanes pathgains[21 * 21][pairs];
int path[21];    // path[k]: the mask of the high points at depth k
int points[21];  // points[k]: the high point that depth k + 1 adds
double chosen;   // the largest total of m points that the fill has written
bool exactsums;  // set by the fill when it leaves f unused for the exact path

static lanes (*gains(int k))[pairs] {
  assert(k >= 0 && k <= m && m <= n);
  return &pathgains[k * (n + 1)];
}

// 2 MB pages for the part of f that the instance fills, before its first
// touch: a fault for each 4 kB page costs more than the fill. Only where a
// whole 2 MB page is used, since a page is cleared in full. A hint: where
// the kernel does not take it, nothing changes.
static void hugepages() {
  const size_t bytes = sizeof f[0] << n;
  if (bytes >= hugepage) madvise(f, bytes / hugepage * hugepage, MADV_HUGEPAGE);
}

// The top of a set of low points that is not empty: its largest point.
static int topof(int s) {
  assert(s > 0 && s < 1 << low);
  return 32 - __builtin_clz(unsigned(s));
}

// The point of the lowest bit of a mask of high points written backwards,
// with bit b for point n - b.
static int point(int reversed) {
  assert(reversed > 0);
  return n - __builtin_ctz(unsigned(reversed));
}

// The first block after 'reversed' in the walk that is not below it: those
// below it add points larger than its top, the bits under its lowest one,
// so they are the numbers from reversed up to reversed + its lowest bit.
static int pastbelow(int reversed) { return reversed + (reversed & -reversed); }

// The mask of the high points written backwards in 'reversed'.
static int highmask(int reversed) {
  int mask = 0;
  for (int rest = reversed; rest; rest &= rest - 1) mask += a[point(rest)];
  return mask;
}

// The sources of the block 'reversed' ahead of its turn: the blocks without
// one of its points, some of which were written long before.
static void prefetch(int reversed) {
  int mask = highmask(reversed);
  for (int rest = reversed; rest; rest &= rest - 1) {
    const char *source = reinterpret_cast<const char *>(&f[mask - a[point(rest)]]);
    for (size_t line = 0; line < sizeof f[0] << low; line += 64)
      __builtin_prefetch(source + line);
  }
}

// Depth 0, the block of no high points: the sums over the low points alone,
// one addition each.
static void lowgains() {
  for (int j = 1; j <= n; j++) {
    double sum[1 << low] = {};
    for (int s = 1; s < 1 << low; s++) sum[s] = sum[s - a[topof(s)]] + d[j][topof(s)];
    for (int r = 0; r < pairs; r++)
      gains(0)[j][r] = lanes{sum[2 * ranks.pair[r]], sum[2 * ranks.pair[r] + 1]};
  }
}

// The candidates that add a low point, for the pairs of ranks r to used - 1:
// each pair takes them from its sources, the pairs without one of its points
// among 2..low, and then lane 1 from lane 0, which is final by then, with
// point 1. One instance for each rank, so that the sources are constants.
template <int r>
static void inside(double *block, const lanes (*g)[pairs], int used) {
  if constexpr (r < pairs) {
    if (r == used) return;
    constexpr int i = ranks.pair[r];
    lanes best = pairat(block + 2 * i);
    for (int rest = i; rest; rest &= rest - 1) {
      int source = i - (rest & -rest), j = __builtin_ctz(unsigned(rest)) + 2;
      assert(ranks.rank[source] < r);
      best = larger(pairat(block + 2 * source) + g[j][ranks.rank[source]], best);
    }
    lanes one = best + g[1][r];
    best[1] = larger(one[0], best[1]);
    store(block + 2 * i, best);
    inside<r + 1>(block, g, used);
  }
}

// Raises chosen to the totals of m points in the block at depth k, written
// just now: those of m - k low points, in lane 0 of the pairs of m - k
// points and in lane 1 of those of one fewer, or the block's last mask.
template <int most>
static void keep(const double *block, int k) {
  double best = chosen;
  if (m - k == most) {
    for (int r = most ? ranks.upto[most - 1] : 0; r < ranks.upto[most]; r++)
      best = larger(block[2 * ranks.pair[r]], best);
    for (int r = most > 1 ? ranks.upto[most - 2] : 0; most && r < ranks.upto[most - 1];
         r++)
      best = larger(block[2 * ranks.pair[r] + 1], best);
  } else if (m - k == low) {
    best = larger(block[(1 << low) - 1], best);
  }
  chosen = best;
}

// to = from + entry, for the pairs below 'used'.
template <int used>
static void step(lanes *to, const lanes *from, double entry) {
  lanes entries = {entry, entry};
#pragma GCC unroll 16
  for (int r = 0; r < used; r++) to[r] = from[r] + entries;
}

// The block of the high points 'mask' at depth k, whose largest point is
// 'top', for its pairs of at most 'most' points. Its gains are its parent's
// plus the entries of d to top (+0 for top itself, which changes nothing).
// A leaf, whose top is n or whose k is m, has no child to keep its gains for.
template <int most, bool leaf>
static void visit(int mask, int k, int top) {
  const int used = ranks.upto[most];
  assert(k >= 1 && k <= m && most == std::min(m - k, low - 1));
  assert(mask == path[k] && mask % (1 << low) == 0 && points[k - 1] == top);
  assert(leaf == (top == n || k == m));
  double *block = &f[mask];
  lanes best[used] = {};  // no candidate: 0, as f starts
  for (int h = 0; h < k; h++) {
    int j = points[h];
    lanes entries = {d[j][top], d[j][top]};
    const lanes *from = gains(k - 1)[j];
    lanes *to = gains(k)[j];
    const double *source = block - a[j];
    __asm__("" : "+r"(from), "+r"(to), "+r"(source));  // each one register
#pragma GCC unroll 16
    for (int r = 0; r < used; r++) {
      lanes sum = from[r] + entries;
      if (!leaf) to[r] = sum;
      best[r] = larger(pairat(source + 2 * ranks.pair[r]) + sum, best[r]);
    }
  }
#pragma GCC unroll 16
  for (int r = 0; r < used; r++) store(block + 2 * ranks.pair[r], best[r]);
  if (k < m) {
    lanes(*to)[pairs] = gains(k), (*from)[pairs] = gains(k - 1);
    for (int j = 1; j <= low; j++) step<used>(to[j], from[j], d[j][top]);
    for (int j = top + 1; j <= n; j++) step<used>(to[j], from[j], d[j][top]);
    inside<0>(block, gains(k), used);
  }
  keep<most>(block, k);
}

// visit() for most = needed, 0..low - 1, with whether the block is a leaf.
template <int most>
static void dispatch(int needed, int mask, int k, int top) {
  if constexpr (most < low - 1)
    if (needed != most) return dispatch<most + 1>(needed, mask, k, top);
  if (top == n || k == m) return visit<most, true>(mask, k, top);
  visit<most, false>(mask, k, top);
}

// Every block after its parent and after every block it takes candidates
// from, the blocks without one of its high points: in increasing order of
// their high points written backwards, 'reversed', with bit b for point
// n - b. A block's parent then lacks the lowest bit, and its sources are
// smaller. Blocks of more than m high points are not needed, nor are those
// below them; of a block, only the pairs of at most m - k points.
static void fill() {
  if (m < 2 || m > n) return;
  exactsums = exact();
  if (exactsums) return;
  hugepages();
  lowgains();
  int highs = std::max(n - low, 0);
  inside<0>(f, gains(0), ranks.upto[std::min(m, low - 1)]);
  // keep() for depth 0, but only over the masks of points 1..n: when n < low,
  // the others have points that the instance lacks.
  for (int mask = 0; mask < 1 << std::min(n, low); mask++)
    if (cal(mask) == m) chosen = larger(f[mask], chosen);
  for (int reversed = 1; reversed < 1 << highs;) {
    int k = cal(reversed);
    if (k > m) {
      reversed = pastbelow(reversed);
      continue;
    }
    int top = point(reversed);
    assert(k == 1 || points[k - 2] < top);
    assert(path[k - 1] == highmask(reversed & (reversed - 1)));
    path[k] = path[k - 1] + a[top];
    points[k - 1] = top;
    prefetch(reversed + 1);
    dispatch<0>(std::min(m - k, low - 1), path[k], k, top);
    reversed++;
  }
}

// The exact path: every sum is exact, so the best total of m points is the
// same whichever order its entries of d are added in, and sums may be
// regrouped. Rows of d padded to whole lanes, and gains with -inf for the
// points past n, which never win.
const int padded = 22;  // points 0..21 as lanes
static_assert(padded >= 20 + 2, "a row must hold the lane past n");
const double never = -std::numeric_limits<double>::infinity();
double row[21][padded];
// bothrows[twofrom[q] + u - q - 1][j] = d[q][j] + d[u][j], for the points
// q < u < j: the two rows of q and u added, one row for each such couple.
double bothrows[20 * 19 / 2][padded];
int twofrom[21];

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
      for (int j = u + 1; j <= n; j += 2)
        best = larger(bases + load(gain + j) + load(both + j), best);
    }
  return best;
}

// The gains over one more point q, for the points after it.
static void over(double *next, const double *gain, int q) {
  for (int j = q + 1; j <= n; j += 2) store(next + j, load(gain + j) + load(row[q] + j));
  next[n + 1] = never;
}

// Raises ans to the best total of 'left' more points among p..n (left >= 3),
// given the total of the points taken and each point's gain over them. The
// last three levels run without calls.
static void grow(int p, int left, double total, const double *gain) {
  assert(left >= 3 && p + left - 1 <= n);
  if (left == 3) {
    lanes best = threemore(p, gain, lanes{never, never});
    ans = larger(total + larger(best[1], best[0]), ans);
    return;
  }
  for (int q = p; q + left - 1 <= n; q++) {
    double next[padded + 1];
    over(next, gain, q);
    grow(q + 1, left - 1, total + gain[q], next);
  }
}

// Raises ans to the best total of m points, 2 <= m <= n, on the exact path.
static void search() {
  assert(m >= 2 && m <= n);
  if (m == 2) {  // the largest entry of d
    for (int p = 1; p <= n; p++)
      for (int q = p + 1; q <= n; q++) ans = larger(d[p][q], ans);
    return;
  }
  double gain[padded + 1] = {};
  for (int p = 1; p <= n; p++) memcpy(row[p], d[p], sizeof d[p]);
  int couple = 0;
  for (int q = 1; q < n; q++) {
    twofrom[q] = couple;
    for (int u = q + 1; u <= n; u++, couple++)
      for (int j = u + 1; j <= n; j++) bothrows[couple][j] = d[q][j] + d[u][j];
  }
  gain[n + 1] = never;
  grow(1, m, 0, gain);
}

// The fill has kept the best total of m points, or the exact path finds it.
static void pick() {
  ans = 0;
  if (m < 2 || m > n) return;
  if (exactsums) return search();
  ans = chosen;
}

// A failed write shows in printf's result, or only when stdout is flushed or
// closed. Under SIGPIPE's default action a reader that has gone ends the
// process first, as it does any filter.
static void print() {
  if (printf("%.9lf\n", ans) < 0 || fflush(stdout) == EOF || fclose(stdout) == EOF)
    fail("write standard output");
}

int main() {
  for (int p = 1; p <= 20; p++) a[p] = 1 << (p - 1);
  readcounts();
  readpoints();
  clear();
  build();
  fill();
  pick();
  print();
  return 0;
}
