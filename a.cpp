// Reads n points in space (n <= 20) and a count m, and prints the largest sum
// of squared distances over all pairs of m chosen points, or 0 when no m
// points can be chosen.
//
// The answer is defined by a dynamic programme over subsets, and rounding
// makes its exact bits depend on the order of its additions: f[S], for the
// subset S (bit p-1 for point p), is the largest candidate f[S-j] + gain, over
// every point j of S, where the gain of j is its squared distances to the
// points of S-j added in ascending point order. This program makes the same
// additions in the same order within each candidate, so every candidate and
// every f[S] keeps its bits; it only makes fewer of them, and faster:
// - A gain's prefix over the lower points of a subset is the same for every
//   subset with those points, so it is summed once (g) and then continued.
// - A maximum does not depend on the order of its candidates (a NaN never
//   wins, and ties keep the same value), so masks are taken in blocks that
//   share their high points, each after every block it takes candidates
//   from, and the candidates from one block come in one branch-free sweep.
// - Subsets of more than m points are never needed, and m < 2 or m > n has
//   no candidate at all.
// - When every squared distance is a multiple of one power of two and their
//   total is small enough, no addition rounds: every order gives the exact
//   pair totals, f is not needed, and only the subsets of m points are seen.
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int n, m, a[21];
double x[21][3], d[21][21], f[1050000], ans;

double sqr(double v) { return v * v; }

int cal(int v) {
  int count = 0;
  for (; v > 0; v >>= 1)
    if (v & 1) count++;
  return count;
}

// A read or write that failed for a reason other than the end of the input
// or a token that is not a number. No answer comes from part of an instance,
// and the status tells such a failure from a refused instance.
[[noreturn]] static void fail(const char *what) {
  fprintf(stderr, "a: cannot %s: %s\n", what, strerror(errno));
  exit(2);
}

// Reads a decimal integer the way "%d" does after its white space: takes one
// sign and the digits after it, and leaves the first other character unread
// (a sign without digits is consumed). Unlike "%d" it never wraps: a value
// outside the int range sets 'big'. 'text' keeps the token without leading
// zeros, cut short with "..." if it is long, for messages. Returns false, storing
// nothing, when there is no digit. The caller holds the lock of stdin.
static bool readint(int &v, bool &big, char (&text)[32]) {
  const size_t keep = sizeof text - 4;
  size_t len = 0;
  int c = getc_unlocked(stdin);
  bool neg = c == '-';
  if (c == '-' || c == '+') {
    text[len++] = char(c);
    c = getc_unlocked(stdin);
  }
  if (!isdigit(c)) {
    ungetc(c, stdin);
    return false;
  }
  long long value = 0;  // stops growing far outside the int range
  size_t start = len;
  for (; isdigit(c); c = getc_unlocked(stdin)) {
    if (value < 1000000000000) value = value * 10 + (c - '0');
    if (len == start + 1 && text[start] == '0') len = start;  // leading zero
    if (len < keep) text[len] = char(c);
    len++;
  }
  ungetc(c, stdin);
  strcpy(text + (len < keep ? len : keep), len <= keep ? "" : "...");
  if (neg) value = -value;
  big = value < INT_MIN || value > INT_MAX;
  if (!big) v = int(value);
  return true;
}

// readint after white space that scanf skips, so that a long run of it goes
// as fast and stops at the same characters, and with one lock for all the
// token's bytes. A failed read sets the error flag, and errno says why.
static bool readlocked(int &v, bool &big, char (&text)[32]) {
  if (scanf(" ") == EOF && ferror(stdin)) fail("read standard input");
  flockfile(stdin);
  bool got = readint(v, big, text);
  funlockfile(stdin);
  if (ferror(stdin)) fail("read standard input");
  return got;
}

// Phase 2, as one "%d%d" read: a failed n leaves m unread. An n outside the
// tables is refused; an m outside the int range can never be a subset size,
// so it becomes -1, which selects nothing.
static void readcounts() {
  char text[32];
  bool big;
  if (!readlocked(n, big, text)) return;
  if (big || n < 0 || n > 20) {
    fprintf(stderr, "a: n must be between 0 and 20, read %s\n", text);
    exit(1);
  }
  if (readlocked(m, big, text) && big) m = -1;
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

// f is cleared by the fill, block by block as it reaches them: blocks it
// never needs stay untouched, and clearing the whole table would cost more
// than solving a small instance.
static void clear() { memset(d, 0, sizeof d); }

static void build() {
  for (int p = 1; p <= n; p++)
    for (int q = p + 1; q <= n; q++) {
      for (int c = 0; c < 3; c++) d[p][q] += sqr(x[p][c] - x[q][c]);
      d[q][p] = d[p][q];
    }
}

// The entry v of d as units << shift, where units is odd, or 0 << 0.
static void split(double v, unsigned long long &units, int &shift) {
  unsigned long long bits;
  memcpy(&bits, &v, sizeof bits);
  int biased = int(bits >> 52);  // entries are never negative
  units = bits & ((1ULL << 52) - 1);
  if (biased)
    units |= 1ULL << 52;
  else
    biased = 1;  // subnormal
  shift = biased - 1075;
  if (units == 0) return void(shift = 0);
  int zeros = __builtin_ctzll(units);
  units >>= zeros;
  shift += zeros;
}

// True when no sum of entries of d can round: every entry is finite and a
// multiple of one power of two 2^e, and all of them together are below
// 2^(53+e), so every partial sum is an integer multiple of 2^e below 2^53.
static bool exact() {
  int e = INT_MAX;
  for (int p = 1; p <= n; p++)
    for (int q = p + 1; q <= n; q++) {
      if (!(d[p][q] <= DBL_MAX)) return false;  // NaN or infinite
      unsigned long long units;
      int shift;
      split(d[p][q], units, shift);
      if (units) e = std::min(e, shift);
    }
  const unsigned long long limit = 1ULL << 53;
  unsigned long long total = 0;
  for (int p = 1; p <= n; p++)
    for (int q = p + 1; q <= n; q++) {
      unsigned long long units;
      int shift;
      split(d[p][q], units, shift);
      if (!units) continue;
      shift -= e;  // now the entry is units << shift multiples of 2^e
      if (shift > 53 || units >= limit >> shift) return false;
      total += units << shift;
      if (total >= limit) return false;
    }
  return true;
}

bool exactsums;  // set by the fill: the exact path, which leaves f unused

// Two doubles added lane by lane, each rounded as a double: the same sums,
// two at a time.
typedef double lanes __attribute__((vector_size(16)));

// Points are split in three ranges. The low points 1..b vary inside a block
// of 1 << b masks. The top points (the last few) vary from block to block in
// the inner loop, and the middle points in the outer loop: within a pass of
// the inner loop the middle points are fixed, so every gain's prefix over the
// low and middle points is shared by all its blocks.
const int low = 5, upper = 4;  // low points, and at most this many top points
double g[21][1 << low];        // g[j][s]: gain of j over s and the middle, without j
int bysize[1 << low];          // the masks of a block, fewest points first
int upto[low + 2];             // upto[r]: how many of them have fewer than r points

static int last(int s) { return 32 - __builtin_clz(unsigned(s)); }

const int sums = 8;          // enough independent sums to hide the adder latency
const int chunk = 2 * sums;  // masks whose gains are summed side by side

// e = the entries of d from point j to the points of h other than j, in
// order, each in both lanes; returns how many.
static int entries(lanes *e, int j, const int *h, int k) {
  int count = 0;
  for (int t = 0; t < k; t++)
    if (h[t] != j) e[count++] = lanes{d[j][h[t]], d[j][h[t]]};
  return count;
}

// v = the gains of point j over the masks c + i (i below chunk) of a block:
// the prefixes in g continued over e.
static void gains(lanes *v, int j, int c, const lanes *e, int count) {
  memcpy(v, &g[j][c], sizeof(lanes) * sums);
  for (int t = 0; t < count; t++)
    for (int i = 0; i < sums; i++) v[i] += e[t];
}

// w = the gains in g of point j continued over the k points of h (but j),
// for every mask of a block; w may be g[j] itself.
static void extend(double *w, int j, const int *h, int k) {
  lanes e[20], v[sums];
  int count = entries(e, j, h, k);
  for (int c = 0; c < 1 << low; c += chunk) {
    gains(v, j, c, e, count);
    memcpy(&w[c], v, sizeof v);
  }
}

// bysize and upto for blocks of 1 << b masks. In that order each mask comes
// after the masks it takes candidates from, and the masks of one size are
// independent of each other.
static void sizes(int b) {
  int count = 0;
  for (int r = 0; r <= b; r++) {
    upto[r] = count;
    for (int s = 0; s < 1 << b; s++)
      if (cal(s) == r) bysize[count++] = s;
  }
  upto[b + 1] = count;
}

// g for the k middle points in mid: over the low points of s, each gain one
// addition from a smaller s, then over the middle points side by side. All
// 1 << low entries are filled; with fewer low points the extra ones are unused.
static void prefixes(int b, const int *mid, int k) {
  for (int j = 1; j <= n; j++) g[j][0] = 0;
  for (int s = 1; s < 1 << b; s++) {
    for (int j = 1; j <= n; j++) g[j][s] = g[j][s - a[last(s)]] + d[j][last(s)];
  }
  for (int j = 1; j <= n; j++) extend(g[j], j, mid, k);
}

// The candidates of the block hi that add its high point j: one branch-free
// sweep from the block without j, which is complete. tops lists the block's
// t top points.
static void across(int hi, int j, const int *tops, int t) {
  lanes e[20], v[sums], from[sums], to[sums];
  int count = entries(e, j, tops, t);
  for (int c = 0; c < 1 << low; c += chunk) {
    gains(v, j, c, e, count);
    memcpy(from, &f[hi - a[j] + c], sizeof from);
    memcpy(to, &f[hi + c], sizeof to);
    for (int i = 0; i < sums; i++) {
      lanes candidate = from[i] + v[i];
      to[i] = candidate > to[i] ? candidate : to[i];
    }
    memcpy(&f[hi + c], to, sizeof to);
  }
}

// The candidates that add a low point, for the masks of at most m points. The
// block has k high points.
static void inside(int hi, int k, const int *tops, int t, int b) {
  double w[low + 1][1 << low];  // w[j][s]: the gain of j over hi + s
  for (int j = 1; j <= b; j++) extend(w[j], j, tops, t);
  for (int r = 1; r < upto[std::min(m - k, b) + 1]; r++) {
    int s = bysize[r];
    double best = f[hi + s];
    for (int in = s; in; in &= in - 1) {
      int j = __builtin_ctz(unsigned(in)) + 1;
      double candidate = f[hi + s - a[j]] + w[j][s - a[j]];
      best = candidate > best ? candidate : best;
    }
    f[hi + s] = best;
  }
}

// The block hi when only a few of its masks have at most m points: each of
// those takes its candidates from every mask that lacks one of its points,
// the gains side by side. A top point's gain also adds its own entry of d,
// which is +0 and leaves every sum here (never -0) unchanged. high lists the
// block's k high points.
static void sparse(int hi, const int *high, int k, const int *tops, int t, int b) {
  for (int r = 0; r < upto[std::min(m - k, b) + 1]; r++) {
    int s = bysize[r], j[20], from[20], c = 0;
    double sum[20];
    for (int i = 0; i < k; i++, c++) {
      j[c] = high[i], from[c] = hi + s - a[high[i]];
      sum[c] = g[high[i]][s];
    }
    for (int in = s; in; in &= in - 1, c++) {
      j[c] = __builtin_ctz(unsigned(in)) + 1, from[c] = hi + s - a[j[c]];
      sum[c] = g[j[c]][s - a[j[c]]];
    }
    for (int u = 0; u < t; u++)
      for (int i = 0; i < c; i++) sum[i] += d[j[i]][tops[u]];
    double best = f[hi + s];
    for (int i = 0; i < c; i++) {
      double candidate = f[from[i]] + sum[i];
      best = candidate > best ? candidate : best;
    }
    f[hi + s] = best;
  }
}

// The points of mask among p..q, in ascending order, after the k in h.
static int points(int mask, int p, int q, int *h, int k) {
  for (; p <= q; p++)
    if (mask & a[p]) h[k++] = p;
  return k;
}

// Blocks in an order where each comes after every block it takes candidates
// from (one point fewer: in the middle, an earlier pass; at the top, earlier
// in the pass), and each writes only itself. Masks of more than m points are
// never needed, so neither are blocks of more than m high points, and where
// at most two more points fit, only a few masks of a block are.
static void fill() {
  if (m < 2 || m > n) return;
  exactsums = exact();
  if (exactsums) return;
  int b = std::min(n, low), t = std::min(n - b, upper), middle = n - b - t;
  sizes(b);
  for (int mid = 0; mid < 1 << (b + middle); mid += 1 << b) {
    int high[20], tops[20];
    int kmid = points(mid, b + 1, b + middle, high, 0);
    if (kmid > m) continue;
    prefixes(b, high, kmid);
    for (int top = 0; top < 1 << n; top += 1 << (b + middle)) {
      int hi = mid + top, k = points(top, b + middle + 1, n, high, kmid);
      if (k > m) continue;
      int kt = k - kmid;
      memcpy(tops, high + kmid, sizeof(int) * kt);
      memset(&f[hi], 0, sizeof f[0] << b);
      if (m - k <= 2) {
        sparse(hi, high, k, tops, kt, b);
        continue;
      }
      for (int i = 0; i < k; i++) across(hi, high[i], tops, kt);
      inside(hi, k, tops, kt, b);
    }
  }
}

// Largest exact total over the subsets of 'left' more points among p..n,
// given the total of the points taken and each point's gain over them.
static void grow(int p, int left, double total, const double *gain) {
  for (int q = p; q + left - 1 <= n; q++) {
    if (left == 1) {
      if (total + gain[q] > ans) ans = total + gain[q];
      continue;
    }
    double next[21];
    for (int j = q + 1; j <= n; j++) next[j] = gain[j] + d[q][j];
    grow(q + 1, left - 1, total + gain[q], next);
  }
}

static void pick() {
  ans = 0;
  if (m < 2 || m > n) return;
  if (exactsums) {
    double gain[21] = {};
    grow(1, m, 0, gain);
    return;
  }
  // the masks of m points in increasing order
  for (int s = (1 << m) - 1; s < 1 << n;) {
    if (f[s] > ans) ans = f[s];
    int bit = s & -s, r = s + bit;
    s = (((r ^ s) >> 2) / bit) | r;
  }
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
