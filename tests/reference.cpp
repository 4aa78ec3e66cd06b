// The plain algorithm, kept as the yardstick for the solver: every table,
// loop and comparison in the order that defines the answer, with no shortcut.
// Only ever fed instances with 0 <= n <= POINTS: 20, or more for the tests
// past 20 points (a second build with -DPOINTS=24).
#include <cstdio>
#include <cstring>

#ifndef POINTS
#define POINTS 20
#endif

int n, m, a[POINTS + 1];
double x[POINTS + 1][3], d[POINTS + 1][POINTS + 1],
    f[(1 << POINTS) > 1050000 ? 1 << POINTS : 1050000], ans;

double sqr(double v) { return v * v; }

int cal(int v) {
  int count = 0;
  for (; v > 0; v >>= 1)
    if (v & 1) count++;
  return count;
}

// With any argument, a second line: the first set of m points in mask order
// whose total is the answer, the one at which the selection stops (or, when
// every total is 0, the first set of m points), its points ascending.
int main(int argc, char **) {
  for (int p = 1; p <= POINTS; p++) a[p] = 1 << (p - 1);
  scanf("%d%d", &n, &m);
  for (int p = 1; p <= n; p++)
    for (int c = 0; c < 3; c++) scanf("%lf", &x[p][c]);
  memset(d, 0, sizeof d);
  memset(f, 0, sizeof f);
  for (int p = 1; p <= n; p++)
    for (int q = p + 1; q <= n; q++) {
      for (int c = 0; c < 3; c++) d[p][q] += sqr(x[p][c] - x[q][c]);
      d[q][p] = d[p][q];
    }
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
  ans = 0;
  int chosen = -1;
  for (int mask = 0; mask < 1 << n; mask++)
    if (cal(mask) == m && f[mask] > ans) ans = f[mask], chosen = mask;
  for (int mask = 0; chosen < 0 && mask < 1 << n; mask++)
    if (cal(mask) == m) chosen = mask;
  printf("%.9lf\n", ans);
  if (argc > 1) {
    for (int p = 1, first = 1; chosen >= 0 && p <= n; p++)
      if (chosen & a[p]) printf(first ? "%d" : " %d", p), first = 0;
    printf("\n");
  }
  return 0;
}
