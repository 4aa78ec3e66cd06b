// Reads n points in space (n <= 20) and a count m, and prints the largest sum
// of squared distances over all pairs of m chosen points, or 0 when no m
// points can be chosen.
//
// The answer is defined by a dynamic programme over subsets, and rounding
// makes its exact bits depend on the order of its additions: f[S], for the
// subset S (bit p-1 for point p), is the largest candidate f[S-j] + gain,
// over every point j of S, where the gain of j is its squared distances to
// the points of S-j added in ascending point order. This program makes the
// same additions, in the same order within each candidate, so every candidate
// and every f[S] keeps its bits; what it changes is only how much it does:
// - A gain's prefix over the low points of a subset is the same for every
//   subset with those low points: g holds it, and each gain continues from it.
// - A maximum does not depend on the order of its candidates (a NaN never
//   wins, and ties keep the same value), so subsets are taken in blocks that
//   share their high points, each block after every block it extends, and a
//   block's pushes into the next one form one branch-free sweep.
// - Subsets of m or more points are never extended, and m < 2 or m > n has no
//   candidate at all.
// - When every squared distance is a multiple of one power of two and their
//   total is small enough, no addition rounds: every order gives the exact
//   pair totals, and only the subsets of m points are visited.
#include <algorithm>
#include <cctype>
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

// Reads a decimal integer the way "%d" does: skips white space, takes one
// sign and the digits after it, and leaves the first other character unread
// (a sign without digits is consumed). Unlike "%d" it never wraps: a value
// outside the int range sets 'big'. 'text' keeps the token without leading
// zeros, cut short with "..." if it is long, for messages. Returns false, storing
// nothing, when there is no digit.
static bool readint(int &v, bool &big, char (&text)[32]) {
  const size_t keep = sizeof text - 4;
  size_t len = 0;
  int c;
  while (isspace(c = getchar())) {
  }
  bool neg = c == '-';
  if (c == '-' || c == '+') {
    text[len++] = char(c);
    c = getchar();
  }
  if (!isdigit(c)) {
    ungetc(c, stdin);
    return false;
  }
  long long value = 0;  // stops growing far outside the int range
  size_t start = len;
  for (; isdigit(c); c = getchar()) {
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

// Phase 2, as one "%d%d" read: a failed n leaves m unread. An n outside the
// tables is refused; an m outside the int range can never be a subset size,
// so it becomes -1, which selects nothing.
static void readcounts() {
  char text[32];
  bool big;
  if (!readint(n, big, text)) return;
  if (big || n < 0 || n > 20) {
    fprintf(stderr, "a: n must be between 0 and 20, read %s\n", text);
    exit(1);
  }
  if (readint(m, big, text) && big) m = -1;
}

static void readpoints() {
  for (int p = 1; p <= n; p++)
    for (int c = 0; c < 3; c++) scanf("%lf", &x[p][c]);
}

// f is cleared by the fill, over the entries it uses: until then it is not
// known whether it uses any, and clearing the whole table costs more than a
// small instance.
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

const int low = 5;       // the low points of a block
double g[21][1 << low];  // g[j][s]: gain of point j over the low points in s

static int top(int s) { return 32 - __builtin_clz(unsigned(s)); }

// g over the first b points, each gain one addition from a smaller one.
static void prefixes(int b) {
  for (int s = 1; s < 1 << b; s++)
    for (int j = 1; j <= n; j++) g[j][s] = g[j][s - a[top(s)]] + d[j][top(s)];
}

// w[s] = the gain of point j over the points of hi + s, for the block of
// masks whose high points are the k points in h (ascending). It fills all
// 1 << low entries; with fewer low points the ones past the block are unused.
static void weigh(double *w, int j, const int *h, int k) {
  double e[20];
  for (int t = 0; t < k; t++) e[t] = d[j][h[t]];
  const int chunk = 16;  // enough independent sums to hide the adder latency
  for (int s = 0; s < 1 << low; s += chunk) {
    double v[chunk];
    for (int i = 0; i < chunk; i++) v[i] = g[j][s + i];
    for (int t = 0; t < k; t++)
      for (int i = 0; i < chunk; i++) v[i] += e[t];
    for (int i = 0; i < chunk; i++) w[s + i] = v[i];
  }
}

// Extends the block of masks hi + s by its low points, in increasing s so
// that each entry is complete before it is extended.
static void inside(int hi, const int *h, int k, int b) {
  double w[low + 1][1 << low];
  for (int j = 1; j <= b; j++) weigh(w[j], j, h, k);
  for (int s = 0; s < 1 << b; s++) {
    if (k + cal(s) >= m) continue;
    for (int j = 1; j <= b; j++) {
      if (s & a[j]) continue;
      double candidate = f[hi + s] + w[j][s];
      double &to = f[hi + s + a[j]];
      if (candidate > to) to = candidate;
    }
  }
}

// Extends the whole block by the high point j, which is not in hi: one sweep
// into the block hi + a[j].
static void across(int hi, int j, const int *h, int k, int b) {
  double w[1 << low];
  weigh(w, j, h, k);
  for (int s = 0; s < 1 << b; s++) w[s] += f[hi + s];
  double *to = f + hi + a[j];
  for (int s = 0; s < 1 << b; s++) to[s] = w[s] > to[s] ? w[s] : to[s];
}

static void fill() {
  if (m < 2 || m > n) return;
  exactsums = exact();
  if (exactsums) return;
  memset(f, 0, sizeof f[0] << n);
  int b = std::min(n, low), h[20];
  prefixes(b);
  for (int hi = 0; hi < 1 << n; hi += 1 << b) {
    int k = 0;
    for (int p = b + 1; p <= n; p++)
      if (hi & a[p]) h[k++] = p;
    if (k >= m) continue;
    inside(hi, h, k, b);
    for (int j = b + 1; j <= n; j++)
      if (!(hi & a[j])) across(hi, j, h, k, b);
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

int main() {
  for (int p = 1; p <= 20; p++) a[p] = 1 << (p - 1);
  readcounts();
  readpoints();
  clear();
  build();
  fill();
  pick();
  printf("%.9lf\n", ans);
  return 0;
}
