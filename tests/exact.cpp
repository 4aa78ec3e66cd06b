// Small integer coordinates keep every sum exact, so the answer must be the
// best pair total over all m-subsets, computed here in integers alone.
#include <gtest/gtest.h>

#include "harness.h"

TEST(Exact, BestSubsetInIntegers) {
  Rng r(5);
  for (int i = 0; i < 120; i++) {
    int n = int(r(1, 11));
    Instance in{n, int(r(0, n + 1)), {}};
    long long x[11][3];
    for (int p = 0; p < n; p++)
      for (int c = 0; c < 3; c++) {
        x[p][c] = r(-20, 20);
        in.coords.push_back(std::to_string(x[p][c]));
      }
    long long best = 0;
    for (int s = 0; s < 1 << n; s++) {
      if (__builtin_popcount(unsigned(s)) != in.m) continue;
      long long total = 0;
      for (int p = 0; p < n; p++)
        for (int q = p + 1; q < n; q++)
          if ((s >> p & 1) && (s >> q & 1))
            for (int c = 0; c < 3; c++)
              total += (x[p][c] - x[q][c]) * (x[p][c] - x[q][c]);
      best = std::max(best, total);
    }
    EXPECT_EQ(run(SOLVER, text(in)).out, std::to_string(best) + ".000000000\n")
        << text(in);
  }
}
