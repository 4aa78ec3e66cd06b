// Reads n points in space (n <= 20) and a count m, and prints the largest sum
// of squared distances over all pairs of m chosen points, or 0 when no m
// points can be chosen.
//
// f[S] is the best pair total of the subset S (bit p-1 for point p), built
// from every subset that lacks one point of S, in increasing mask order.
#include <cctype>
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

static void clear() {
  memset(d, 0, sizeof d);
  memset(f, 0, sizeof f);
}

static void build() {
  for (int p = 1; p <= n; p++)
    for (int q = p + 1; q <= n; q++) {
      for (int c = 0; c < 3; c++) d[p][q] += sqr(x[p][c] - x[q][c]);
      d[q][p] = d[p][q];
    }
}

static void fill() {
  for (int mask = 0; mask < 1 << n; mask++)
    for (int j = 1; j <= n; j++) {
      if (mask & a[j]) continue;
      double gain = 0;
      for (int k = 1; k <= n; k++)
        if (k != j && (mask & a[k])) gain += d[j][k];
      double candidate = f[mask] + gain;
      int target = mask + a[j];
      if (candidate > f[target]) f[target] = candidate;
    }
}

static void pick() {
  ans = 0;
  for (int mask = 0; mask < 1 << n; mask++)
    if (cal(mask) == m && f[mask] > ans) ans = f[mask];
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
