// The solver against the plain algorithm in reference.cpp, on seeded random
// instances. Outputs must match character for character; the answers of the
// large instances are far above 2^24, where %.9lf shows every bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <tuple>
#include <utility>
#include <vector>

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

// Every point but 'off' on an infinite plane, x = inf say, so that they are
// all NaN apart: only the subsets that hold the point off it have a total,
// inf. That point is finite or on the opposite plane, where its distance to
// itself, never computed, would be NaN too.
Instance offplane(Rng &r, int n, int m, int off) {
  Instance in = random(r, n, m, real);
  int c = int(r(0, 2));
  bool neg = r(0, 1);
  for (int p = 0; p < n; p++) in.coords[3 * size_t(p) + c] = neg ? "-inf" : "inf";
  in.coords[3 * size_t(off) + c] = r(0, 1) ? (neg ? "inf" : "-inf") : "1";
  return in;
}

// Real coordinates with infinite ones. Points that share an infinite
// coordinate (same axis, same sign) are inf - inf = NaN apart, beside
// infinite and finite distances; a NaN candidate never wins, so the totals
// that avoid those pairs stay. Half the instances have every point but one
// on such a plane. A maximum that lets a NaN in loses such totals.
Instance infinite(Rng &r, int n, int m) {
  if (n > 0 && r(0, 1)) return offplane(r, n, m, int(r(0, n - 1)));
  Instance in = random(r, n, m, real);
  if (n == 0) return in;
  for (int group = int(r(1, 3)); group > 0; group--) {
    int c = int(r(0, 2));
    bool neg = r(0, 1);
    for (int k = int(r(2, 3)); k > 0; k--)
      in.coords[3 * size_t(r(0, n - 1)) + c] = neg ? "-inf" : "inf";
    if (r(0, 1)) in.coords[3 * size_t(r(0, n - 1)) + c] = neg ? "inf" : "-inf";
  }
  return in;
}

}  // namespace

TEST(Differential, RandomInstances) {
  Rng r(20261222);
  std::vector<Instance> all;
  for (int i = 0; i < 300; i++) {
    int n = int(r(0, 13));
    all.push_back(random(r, n, int(r(-1, n + 1)), Kind(i % kinds)));
  }
  allsame(all);
}

TEST(Differential, LargeInstances) {
  Rng r(7);
  std::vector<Instance> all;
  for (int n : {17, 20})
    for (int m : {2, n / 2, n}) all.push_back(random(r, n, m, m == 2 ? integer : large));
  all.push_back(random(r, 20, 3, real));
  all.push_back(random(r, 18, 9, special));
  // Integers: the exact sums, with every level of the direct search.
  for (auto [n, m] : {std::pair{20, 10}, {18, 5}, {17, 17}})
    all.push_back(random(r, n, m, integer));
  allsame(all);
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
    EXPECT_TRUE(same(in));
    EXPECT_EQ(reference(text(in)).out == c.sum, c.exact) << text(in);
  }
}

// Instances whose sums round, each past the exact bound in its own way: odd
// integers whose total passes 2^53, quarters written in hex, three with
// exponents that span far more than 53 bits, and four points. Two more have
// three points close together and one far off, so that their entries are 64
// bits apart. The small entries, lost one at a time in the large sums, round
// the total up when added together first. A check that took any of these
// for an instance whose sums cannot round would take the exact path, whose
// regrouped sums come out a unit off.
TEST(Differential, PastTheExactBound) {
  const std::vector<std::string> cases[] = {
      {"-232452", "-97218157", "-113", "-12", "34231", "-466", "127563", "-45215054",
       "-393"},
      {"-0x10p-3", "0x292e4b6p1", "0x284dp2", "0x3a8eep1", "0x868e99p3", "-0x259658ep1",
       "-0x1985bep-2", "-0x295048p2", "-0x447640p0"},
      {"-0x3de0fd2p-426", "-0x48p-346", "0x3632p-312", "-0xd9f233p30", "0xa8p201",
       "-0xbdcf8p52", "-0x843e1p-132", "-0x35826ap-178", "-0xe20e9p163"},
      {"0x6d9d7p255", "-0x19184p-564", "0x2f0042ep-222", "0x1a6cc3p269", "0x3d772p-158",
       "0x4703c8p129", "-0x2be410p-428", "0x1bp6", "0x34a6188p53"},
      {"0x1p15", "0x17p-6", "0x142p8", "0x56fp50", "0x1p10", "0x2p-11", "0x5cp27",
       "0x129477ap39", "0x5p29"},
      {"0", "0", "0", "39", "0", "0", "0", "37", "0", "0", "0", "4294967296"},
      {"0", "0", "0", "0x27p-20", "0", "0", "0", "0x25p-20", "0", "0", "0", "4096"},
      {"1320028", "1216", "95", "-101097641", "-1046331", "22986", "52526", "61",
       "1169690", "-141", "3521", "73943"},
  };
  for (const std::vector<std::string> &c : cases) {
    int n = int(c.size() / 3);
    EXPECT_TRUE(same(Instance{n, n, c}));
  }
}

// Guards the instance families above: if the order of additions never showed
// in the printed digits, matching the reference would prove little.
TEST(Differential, OrderOfAdditionsShows) {
  Rng r(99);
  int differ = 0;
  for (int i = 0; i < 40; i++) {
    int n = int(r(6, 10)), m = int(r(3, 6));  // in this order, for every compiler
    Instance in = random(r, n, m, large);
    std::string want = reference(text(in)).out;
    differ += fixedorder(in) != want;
    EXPECT_EQ(run(SOLVER, text(in)).out, want) << text(in);
  }
  EXPECT_GE(differ, 4);
}

// Small integer coordinates keep every sum exact, so the answer must be the
// brute force's.
TEST(Exact, BestSubsetInIntegers) {
  Rng r(5);
  for (int i = 0; i < 120; i++) {
    int n = int(r(1, 11));
    Instance in{n, int(r(0, n + 1)), {}};
    for (int c = 0; c < 3 * n; c++) in.coords.push_back(std::to_string(r(-20, 20)));
    EXPECT_EQ(run(SOLVER, text(in)).out, fixedorder(in)) << text(in);
  }
}

TEST(Differential, InfiniteAmongFinite) {
  // The first two points are NaN apart, and inf from the third: the total of
  // all three is 0 + inf + inf, from the pair whose own candidate is NaN.
  Instance nanpair{3, 3, {"-inf", "4", "-3", "-inf", "-5", "0", "-3", "2", "1"}};
  EXPECT_EQ(run(SOLVER, text(nanpair)).out, "inf\n");
  Rng r(31);
  std::vector<Instance> all;
  for (int n = 0; n <= 16; n++)
    for (int m = -1; m <= n + 1; m++) all.push_back(infinite(r, n, m));
  allsame(all);
}

// The point off the plane at each place in the input in turn.
TEST(Differential, OnePointOffAnInfinitePlane) {
  Rng r(33);
  std::vector<Instance> all;
  for (int n = 3; n <= 10; n++)
    for (int m = 2; m <= 4; m++)
      for (int off = 0; off < n; off++) all.push_back(offplane(r, n, m, off));
  allsame(all);
}

TEST(Differential, InfiniteAmongFiniteLarge) {
  Rng r(32);
  std::vector<Instance> all;
  for (int n = 17; n <= 20; n++) {
    all.push_back(infinite(r, n, 2));
    all.push_back(infinite(r, n, int(r(3, n))));
  }
  allsame(all);
}

// Large reals, with two to four points ten times farther out than the rest:
// the best subsets hold those, and their gains add terms of unlike sizes. A
// maximum over all orders of adding points hides most slips in the order of
// one gain's additions; on these instances reversing the order of a few of
// them shows in a few percent of the answers, so it takes a few hundred.
TEST(Differential, OrderSensitive) {
  Rng r(41);
  std::vector<Instance> all;
  for (int i = 0; i < 300; i++) {
    int n = int(r(7, 12));
    Instance in{n, int(r(4, 7)), {}};
    std::vector<bool> far(static_cast<size_t>(n));
    for (int k = int(r(2, 4)); k > 0; k--) far[size_t(r(0, n - 1))] = true;
    for (int p = 0; p < n; p++)
      for (int c = 0; c < 3; c++) {
        long long reach = far[size_t(p)] ? 100000000000000 : 10000000000000;
        in.coords.push_back(micros(r(-reach, reach)));
      }
    all.push_back(in);
  }
  allsame(all);
}

// m points far from the rest, which lie near the origin: the answer is their
// total, so a subset that the fill skips or leaves unfinished shows. They are
// consecutive in input order half of the time, where a range of points
// handled apart (a block, a pass) can hold all of them.
TEST(Differential, PlantedSubset) {
  Rng r(51);
  std::vector<Instance> all;
  for (int i = 0; i < 120; i++) {
    int n = int(r(9, 14)), m = int(r(2, 5));
    Instance in{n, m, {}};
    std::vector<bool> far(static_cast<size_t>(n));
    if (r(0, 1)) {
      int first = int(r(0, n - m));
      for (int p = first; p < first + m; p++) far[size_t(p)] = true;
    } else {
      for (int k = 0; k < m;) {
        size_t p = size_t(r(0, n - 1));
        k += !far[p];
        far[p] = true;
      }
    }
    for (int p = 0; p < n; p++)
      for (int c = 0; c < 3; c++)
        in.coords.push_back(micros(far[size_t(p)] ? r(-1000000000000, 1000000000000)
                                                  : r(-1000000, 1000000)));
    all.push_back(in);
  }
  allsame(all);
}

// A NaN coordinate on every point but a few clean ones: a subset that holds
// a point with NaN and any other point has only NaN candidates, so its total
// stays 0, while the subsets of clean points keep theirs. With fewer clean
// points than m, every total of m points is 0 and smaller subsets hold the
// largest totals, so a subset of the wrong size taken for the answer shows.
// The clean points are random, most often m - 1 of them, or two for each m:
// the first and the last point, the last two, or any two.
TEST(Differential, FewPointsWithoutNaN) {
  auto dirty = [](Rng &r, Instance in, const std::vector<bool> &clean) {
    for (int p = 0; p < in.n; p++)
      if (!clean[size_t(p)]) in.coords[3 * size_t(p) + size_t(r(0, 2))] = "nan";
    return in;
  };
  Rng r(61);
  std::vector<Instance> all;
  for (int i = 0; i < 100; i++) {
    int n = int(r(3, 16)), m = int(r(2, n));
    Instance in = random(r, n, m, real);
    std::vector<bool> clean(static_cast<size_t>(n));
    clean[0] = r(0, 1);  // the first point half of the time, most often m - 1 in all
    for (int k = r(0, 3) ? m - 1 : int(r(1, m + 1)); k > 0; k--)
      clean[size_t(r(0, n - 1))] = true;
    all.push_back(dirty(r, in, clean));
  }
  for (int n = 3; n <= 9; n++)
    for (int m = 2; m <= n; m++) {
      int any = int(r(0, n - 2));
      for (std::pair<int, int> two :
           {std::make_pair(0, n - 1), std::make_pair(n - 2, n - 1),
            std::make_pair(any, int(r(any + 1, n - 1)))}) {
        std::vector<bool> clean(static_cast<size_t>(n));
        clean[size_t(two.first)] = clean[size_t(two.second)] = true;
        Instance in = random(r, n, m, real);
        all.push_back(dirty(r, in, clean));
      }
    }
  allsame(all);
}
