// The floor for a small instance: the same reads and the same one line of
// output as the solver, and nothing else.
#include <cstdio>

int n, m;
double x[21][3];

int main() {
  scanf("%d%d", &n, &m);
  for (int p = 1; p <= n && p <= 20; p++)
    for (int c = 0; c < 3; c++) scanf("%lf", &x[p][c]);
  printf("%.9lf\n", x[1][0]);
  return 0;
}
