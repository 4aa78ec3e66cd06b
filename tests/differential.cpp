// The solver against the plain algorithm in reference.cpp, on seeded random
// instances. Outputs must match character for character; the answers of the
// large instances are far above 2^24, where %.9lf shows every bit.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "harness.h"

namespace {

enum Kind { real, large, integer, special, kinds };

std::string coordinate(Rng &r, Kind kind) {
  switch (kind) {
    case real:
      return micros(r(-1000000000, 1000000000));
    case large:
      return micros(r(-100000000000000, 100000000000000));
    case integer:
      return std::to_string(r(-1000, 1000));
    default: {
      static const char *odd[] = {"nan",    "inf",      "-inf",    "1e308",
                                  "-1e200", "4.9e-324", "0x1.8p3", "-0"};
      return r(0, 7) ? micros(r(-1000000000, 1000000000)) : odd[r(0, 7)];
    }
  }
}

Instance random(Rng &r, int n, int m, Kind kind) {
  Instance in{n, m, {}};
  for (int i = 0; i < 3 * n; i++) in.coords.push_back(coordinate(r, kind));
  return in;
}

void same(const Instance &in) {
  std::string input = text(in);
  Outcome want = run(REFERENCE, input), got = run(SOLVER, input);
  ASSERT_EQ(want.status, 0) << input;
  EXPECT_EQ(got.out, want.out) << input;
  EXPECT_EQ(got.err, "") << input;
  EXPECT_EQ(got.status, 0) << input;
}

// Pair totals of every m-subset, each summed once over its pairs in one
// fixed order: what the answer would be if the order of additions did not
// matter.
std::string fixedorder(const Instance &in) {
  int n = in.n;
  double d[20][20] = {};
  for (int p = 0; p < n; p++)
    for (int q = 0; q < n; q++)
      for (int c = 0; c < 3; c++) {
        double t =
            atof(in.coords[3 * p + c].c_str()) - atof(in.coords[3 * q + c].c_str());
        d[p][q] += t * t;
      }
  double best = 0;
  for (int s = 0; s < 1 << n; s++) {
    if (__builtin_popcount(unsigned(s)) != in.m) continue;
    double total = 0;
    for (int p = 0; p < n; p++)
      for (int q = p + 1; q < n; q++)
        if ((s >> p & 1) && (s >> q & 1)) total += d[p][q];
    if (total > best) best = total;
  }
  char buf[400];
  snprintf(buf, sizeof buf, "%.9lf\n", best);
  return buf;
}

}  // namespace

TEST(Differential, RandomInstances) {
  Rng r(20261222);
  for (int i = 0; i < 300; i++) {
    int n = int(r(0, 13));
    same(random(r, n, int(r(-1, n + 1)), Kind(i % kinds)));
  }
}

TEST(Differential, LargeInstances) {
  Rng r(7);
  for (int n : {17, 20})
    for (int m : {2, n / 2, n}) same(random(r, n, m, m == 2 ? integer : large));
  same(random(r, 20, 3, real));
  same(random(r, 18, 9, special));
}

// Sums of squared distances that are multiples of 2^e stay exact in any
// order while their total is below 2^(53+e). Two instances just inside that
// bound and two just outside it, where the order shows in the last digit;
// each once in integers (e = 0) and once halved (e = -2).
TEST(Differential, ExactBoundary) {
  struct Case {
    const char *coords[9];
    const char *sum;  // the exact pair total
    bool exact;
  } cases[] = {
      {{"0", "0", "0", "67108863", "0", "0", "0", "11450", "1765"},
       "9007199254740988.000000000\n",
       true},
      {{"0", "0", "0", "33554431.5", "0", "0", "0", "5725", "882.5"},
       "2251799813685247.000000000\n",
       true},
      {{"-13758954", "32118966", "-1106022", "13803190", "-27871829", "-17917603",
        "-9954223", "32694097", "-5530125"},
       "9061671639222982.000000000\n",
       false},
      {{"-6879477", "16059483", "-553011", "6901595", "-13935914.5", "-8958801.5",
        "-4977111.5", "16347048.5", "-2765062.5"},
       "2265417909805745.500000000\n",
       false},
  };
  for (const Case &c : cases) {
    Instance in{3, 3, {c.coords, c.coords + 9}};
    same(in);
    EXPECT_EQ(run(REFERENCE, text(in)).out == c.sum, c.exact) << text(in);
  }
}

// Guards the instance families above: if the order of additions never showed
// in the printed digits, matching the reference would prove little.
TEST(Differential, OrderOfAdditionsShows) {
  Rng r(99);
  int differ = 0;
  for (int i = 0; i < 40; i++) {
    Instance in = random(r, int(r(6, 10)), int(r(3, 6)), large);
    std::string want = run(REFERENCE, text(in)).out;
    differ += fixedorder(in) != want;
    EXPECT_EQ(run(SOLVER, text(in)).out, want) << text(in);
  }
  EXPECT_GE(differ, 4);
}
