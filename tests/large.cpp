// Past 20 points: the solver against the plain algorithm with tables for 24
// points, and, for small m at larger n, against a brute force that runs the
// subset programme over each set of m points; the refusals, each with its
// reason; and each side of the node budget and of the cap on near sets, on a
// second solver built with small ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "harness.h"

namespace {

enum Kind {
  uniform,
  whole,
  grid,
  corners,
  doubled,
  clustered,
  mirrored,
  nans,
  far,
  kinds
};
const char *const names[] = {"uniform",   "whole",    "grid", "corners", "doubled",
                             "clustered", "mirrored", "nans", "far"};

// A double as its exact text.
std::string hex(double v) {
  char buf[40];
  snprintf(buf, sizeof buf, "%a", v);
  return buf;
}

// n points of a kind, every coordinate times 'scale': a power of two keeps
// every difference, square and sum exact, and a large one shows the last
// bits of the answer in its nine decimals. Whole kinds with a scale of 1
// take the exact route, the others the fill.
Instance points(Rng &r, Kind kind, int n, int m, double scale) {
  std::vector<double> c;
  for (int p = 0; p < n; p++) {
    for (int k = 0; k < 3; k++) {
      double v = 0;
      switch (kind) {
        case uniform:
          v = double(r(-1000000000, 1000000000)) * 1e-6;
          break;
        case whole:
          v = double(r(-1000, 1000));
          break;
        case grid:  // many sets tie
          v = double(r(0, 3));
          break;
        case corners:
          v = double(r(0, 1) * 7);
          break;
        case doubled:  // the second half repeats the first
          v = p < n / 2 ? double(r(-500, 500)) : c[size_t(3 * (p - n / 2) + k)];
          break;
        case clustered:  // four tight groups far apart
          v = (k == p % 4 - 1 ? 1000 : 0) + double(r(-3, 3));
          break;
        case mirrored:  // pairs (x, y, z) and (-x, y, z)
          v = p % 2 && k == 0 ? -c[size_t(3 * (p - 1))]
              : p % 2         ? c[size_t(3 * (p - 1) + k)]
                              : double(r(-100000, 100000)) * 1e-3;
          break;
        case far:  // whole, in the millions: bounds past 64 bits
          v = double(r(-3000000, 3000000));
          break;
        default:  // a NaN coordinate on about one point in four
          v = double(r(-1000, 1000)) * 0.37;
          break;
      }
      c.push_back(v);
    }
    if (kind == nans && r(0, 3) == 0) c[size_t(3 * p + r(0, 2))] = NAN;
  }
  Instance in{n, m, {}};
  for (double v : c) in.coords.push_back(hex(v * scale));
  return in;
}

// The definition, one set at a time: for each set of m points in increasing
// mask order, the plain subset programme over its points in ascending
// order; the largest total, strictly, and the first set with it (the first
// m points when every total is 0). For m <= 6.
std::string brute(const Instance &in) {
  int n = in.n, m = in.m;
  std::vector<std::vector<double>> d(size_t(n), std::vector<double>(size_t(n), 0));
  for (int p = 0; p < n; p++)
    for (int q = p + 1; q < n; q++) {
      for (int k = 0; k < 3; k++) {
        double t = strtod(in.coords[size_t(3 * p + k)].c_str(), nullptr) -
                   strtod(in.coords[size_t(3 * q + k)].c_str(), nullptr);
        d[size_t(p)][size_t(q)] += t * t;
      }
      d[size_t(q)][size_t(p)] = d[size_t(p)][size_t(q)];
    }
  double best = 0;
  unsigned long long chosen = (1ULL << m) - 1;
  for (unsigned long long s = (1ULL << m) - 1; s < (n == 64 ? ~0ULL : 1ULL << n);) {
    int pt[6], k = 0;
    for (int p = 0; p < n; p++)
      if (s >> p & 1) pt[k++] = p;
    double f[1 << 6] = {};
    for (int mask = 0; mask < 1 << m; mask++)
      for (int j = 0; j < m; j++) {
        if (mask >> j & 1) continue;
        double gain = 0;
        for (int q = 0; q < m; q++)
          if (q != j && (mask >> q & 1)) gain += d[size_t(pt[j])][size_t(pt[q])];
        double candidate = f[mask] + gain;
        if (candidate > f[mask | 1 << j]) f[mask | 1 << j] = candidate;
      }
    if (f[(1 << m) - 1] > best) best = f[(1 << m) - 1], chosen = s;
    unsigned long long lowest = s & -s, ripple = s + lowest;
    if (ripple == 0) break;  // the last set of 64 points
    s = ripple | (((s ^ ripple) >> 2) / lowest);
  }
  char buf[400];
  snprintf(buf, sizeof buf, "%.9lf\n", best);
  std::string out = buf, space;
  for (int p = 0; p < n; p++)
    if (chosen >> p & 1) out += space + std::to_string(p + 1), space = " ";
  return out + "\n";
}

// The solver with --points against the brute force.
testing::AssertionResult brutesame(const Instance &in) {
  Outcome o = run(SOLVER, text(in), {"--points"});
  std::string want = brute(in);
  if (o.out == want && o.err.empty() && o.status == 0) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << "n = " << in.n << ", m = " << in.m << ":\n"
         << text(in) << "solver: status " << o.status << ", stdout [" << o.out
         << "], stderr [" << o.err << "]\nbrute force: " << want;
}

// Why a run was refused: its line of the refusal up to the ';', or "".
std::string refusal(const Outcome &o) {
  size_t at = o.err.find("a: cannot answer exactly: ");
  return at == std::string::npos ? "" : o.err.substr(at, o.err.find(';', at) - at);
}

// 'a' copies of one place and 'b' of another, in real coordinates, the
// first 'a' points then the others, and a count m: where m leaves out one
// of each, a times b sets tie.
Instance twoplaces(int a, int b, int m) {
  Instance in{a + b, m, {}};
  for (int p = 0; p < a + b; p++)
    for (const char *v : p < a ? std::vector<const char *>{"1.2", "0.3", "-0.7"}
                               : std::vector<const char *>{"-2.1", "0.5", "0.9"})
      in.coords.push_back(v);
  return in;
}

// What a refusal for the budget says of the answer, "at least X (points P)
// and at most Y", against the answer 'want' of the solver that answered:
// P is m points, one solver run over them alone makes X (the f of that
// set; past m = 20 in real coordinates, at least X), and X <= want <= Y,
// as the nine decimals of each read back.
testing::AssertionResult gapholds(const Instance &in, const Outcome &refused,
                                  const std::string &want) {
  const std::string head = "at least ", mid = " (points", tail = ") and at most ";
  size_t at = refused.err.find(head), points = refused.err.find(mid, at),
         most = refused.err.find(tail, points), end = refused.err.find('\n', most);
  if (at == std::string::npos || points == std::string::npos ||
      most == std::string::npos || end == std::string::npos)
    return testing::AssertionFailure() << "no gap in [" << refused.err << "]";
  std::string best = refused.err.substr(at + head.size(), points - at - head.size());
  std::string bound = refused.err.substr(most + tail.size(), end - most - tail.size());
  Instance set{0, in.m, {}};
  std::string list = refused.err.substr(points + mid.size(), most - points - mid.size());
  for (size_t i = 0; i < list.size();) {
    size_t next = list.find(' ', i + 1);
    int p = std::stoi(list.substr(i, next - i));
    if (p < 1 || p > in.n) return testing::AssertionFailure() << "point " << p;
    for (int k = 0; k < 3; k++) set.coords.push_back(in.coords[size_t(3 * (p - 1) + k)]);
    set.n++;
    i = next;
  }
  Outcome alone = run(SOLVER, text(set));
  double x = std::stod(best), y = std::stod(bound), answer = std::stod(want);
  bool made = alone.out == best + "\n" ||
              (in.m > 20 && stats(refused.err, "route") == "wide-fill" &&
               x <= std::stod(alone.out));
  if (set.n != in.m || !made || !(x <= answer && answer <= y))
    return testing::AssertionFailure()
           << text(in) << "[" << refused.err << "]: the set alone makes [" << alone.out
           << "], the answer is " << want;
  return testing::AssertionSuccess();
}

// The answer with --points ('points') against the one without ('plain'):
// its first line that answer, and its set making it alone (gapholds() on a
// gap of that set with the answer at each end).
testing::AssertionResult setmakesanswer(const Instance &in, const Outcome &plain,
                                        const Outcome &points) {
  if (points.status != 0 || points.out.compare(0, plain.out.size(), plain.out) != 0)
    return testing::AssertionFailure()
           << text(in) << "with --points: status " << points.status << ", [" << points.out
           << "] [" << points.err << "], without: [" << plain.out << "]";
  std::string answer = plain.out.substr(0, plain.out.size() - 1);
  Outcome gap = points;  // the shape that gapholds() reads
  gap.err =
      "at least " + answer + " (points " +
      points.out.substr(plain.out.size(), points.out.size() - plain.out.size() - 1) +
      ") and at most " + answer + "\n";
  return gapholds(in, gap, answer);
}

// The refusals of a search past 'budget' nodes (with the largest total
// found, in the search for the first set with it) and of more than 'cap'
// sets near the best, as refusal() gives them.
std::string overbudget(long long budget, bool known = false) {
  return std::string("a: cannot answer exactly: the search ") +
         (known ? "for the first set in mask order with the largest total " : "") +
         "needs more than " + std::to_string(budget) + " nodes";
}
std::string overcap(int cap) {
  return "a: cannot answer exactly: more than " + std::to_string(cap) +
         " sets of points lie near the best";
}

}  // namespace

// An instance to draw: its kind, n, m and scale, as points() takes them.
struct Drawn {
  Kind kind;
  int n, m;
  double scale;
};

// Each instance drawn against the plain algorithm with tables for 24 points.
void againstreference(Rng &r, const std::vector<Drawn> &cases) {
  for (const Drawn &c : cases) {
    Instance in = points(r, c.kind, c.n, c.m, c.scale);
    EXPECT_TRUE(same(in, REFERENCE24)) << names[c.kind];
  }
}

// Whole coordinates, every sum exact: any m up to n.
TEST(Wide, ExactAgainstTheReference) {
  Rng r(21);
  againstreference(r, {{whole, 21, 2, 1},
                       {whole, 22, 21, 1},
                       {grid, 21, 9, 1},
                       {grid, 21, 20, 1},
                       {corners, 21, 7, 1},
                       {doubled, 22, 12, 1},
                       {clustered, 21, 6, 1},
                       {clustered, 21, 19, 1},
                       {nans, 21, 21, 1},
                       {far, 21, 3, 1},
                       {far, 21, 11, 1},
                       {far, 22, 19, 1}});
}

// Sums that round: m up to 20, answers scaled past 2^22 so that a wrong
// set among the near ones shows in the decimals.
TEST(Wide, FillAgainstTheReference) {
  Rng r(22);
  const double tenth = 0.1 * 0x1p20;
  againstreference(r, {{uniform, 21, 3, 0x1p10},
                       {uniform, 22, 20, 0x1p10},
                       {grid, 21, 5, tenth},
                       {grid, 21, 14, tenth},
                       {doubled, 21, 4, tenth},
                       {clustered, 21, 9, tenth},
                       {mirrored, 22, 11, 0x1p10},
                       {nans, 21, 8, 0x1p10}});
}

// Sums that round with m past 20: each near set filled over its own 21 or
// 22 points in a table of its own, as the plain algorithm fills them all;
// sets of copies (doubled) and of mirrored pairs tie, to the last bits.
TEST(Wide, LargerFillsAgainstTheReference) {
  Rng r(28);
  const double tenth = 0.1 * 0x1p20;
  againstreference(r, {{uniform, 21, 21, 0x1p10},
                       {uniform, 22, 21, 0x1p10},
                       {mirrored, 22, 22, 0x1p10},
                       {doubled, 22, 21, tenth},
                       {grid, 22, 21, tenth}});
}

// n = 24, the most that the plain algorithm's table holds here.
TEST(Wide, AgainstTheReferenceAt24) {
  Rng r(24);
  EXPECT_TRUE(same(points(r, grid, 24, 12, 0.1 * 0x1p20), REFERENCE24));
}

// Larger n, small m: every kind, whole and real, against the brute force.
TEST(Wide, AgainstTheBruteForce) {
  Rng r(64);
  int refused = 0;
  for (int kind = 0; kind < kinds; kind++)
    for (auto [n, m] :
         {std::pair{POINTS_LIMIT, 2}, {POINTS_LIMIT, 3}, {40, 4}, {28, 5}}) {
      for (double scale : {1.0, 0.1 * 0x1p24}) {
        Instance in = points(r, Kind(kind), n, m, scale);
        if (kind != corners || scale == 1) {
          EXPECT_TRUE(brutesame(in)) << names[kind];
          continue;
        }
        // Cube corners whose sums round: past m = 2, hundreds of sets tie,
        // each copy of a corner in another place among the points of its set.
        Outcome o = run(SOLVER, text(in));
        if (o.status == 0) {
          EXPECT_TRUE(brutesame(in));
        } else {
          EXPECT_EQ(refusal(o), overcap(NEAR_CAP));
          refused++;
        }
      }
    }
  EXPECT_EQ(refused, 3);
}

// Copies of a few places, numbered in random order, in whole coordinates:
// a set's total is a function of how many copies of each place it takes,
// and the first set with a total takes the lowest-numbered copies. So the
// answer and the chosen set, for any m, by every choice of counts.
std::string bycounts(const std::vector<std::array<long long, 3>> &place,
                     const std::vector<int> &at, int m) {
  size_t places = place.size();
  std::vector<int> most(places, 0), k(places, 0);
  for (int p : at) most[size_t(p)]++;
  long long best = -1;
  unsigned long long chosen = 0;
  // Every k with k[i] <= most[i] and sum m, in lexicographic order.
  std::function<void(size_t, int)> choose = [&](size_t i, int left) {
    if (i + 1 == places) {
      if (left > most[i]) return;
      k[i] = left;
      long long total = 0;
      for (size_t a = 0; a < places; a++)
        for (size_t b = a + 1; b < places; b++) {
          long long d = 0;
          for (int e = 0; e < 3; e++)
            d += (place[a][e] - place[b][e]) * (place[a][e] - place[b][e]);
          total += k[a] * k[b] * d;
        }
      if (total < best) return;
      std::vector<int> taken(places, 0);
      unsigned long long mask = 0;
      for (size_t p = 0; p < at.size(); p++)
        if (taken[size_t(at[p])] < k[size_t(at[p])])
          taken[size_t(at[p])]++, mask |= 1ULL << p;
      if (total > best || mask < chosen) best = total, chosen = mask;
      return;
    }
    for (k[i] = 0; k[i] <= most[i] && k[i] <= left; k[i]++) choose(i + 1, left - k[i]);
  };
  choose(0, m);
  std::string out = std::to_string(best) + ".000000000\n", space;
  for (size_t p = 0; p < at.size(); p++)
    if (chosen >> p & 1) out += space + std::to_string(p + 1), space = " ";
  return out + "\n";
}

TEST(Wide, CopiesByTheirCounts) {
  Rng r(8);
  const std::vector<std::array<long long, 3>> cube = {{0, 0, 0}, {0, 0, 9}, {0, 9, 0},
                                                      {0, 9, 9}, {9, 0, 0}, {9, 0, 9},
                                                      {9, 9, 0}, {9, 9, 9}};
  for (int round = 0; round < 12; round++) {
    std::vector<std::array<long long, 3>> place = cube;
    if (round % 2) {  // a few places at random, where fewer sets tie
      place.resize(size_t(r(3, 5)));
      for (auto &p : place)
        for (long long &v : p) v = r(-4, 4);
    }
    int n = round < 6 ? POINTS_LIMIT : int(r(21, POINTS_LIMIT - 1)), m = int(r(2, n - 1));
    std::vector<int> at{};
    at.resize(size_t(n));
    for (int &p : at) p = int(r(0, (long long)place.size() - 1));
    Instance in{n, m, {}};
    for (int p : at)
      for (long long v : place[size_t(p)]) in.coords.push_back(std::to_string(v));
    Outcome o = run(SOLVER, text(in), {"--points"});
    EXPECT_EQ(o.out, bycounts(place, at, m)) << text(in) << o.err;
    EXPECT_EQ(o.status, 0);
  }
}

// Clusters of whole points around random centres, where a search that
// takes a wrong count of some cluster, or drops the sets of another count
// as if they were the same node, misses the answer.
TEST(Wide, ClustersAgainstTheBruteForce) {
  Rng r(12);
  for (int i = 0; i < 48; i++) {
    int n = int(r(21, 34)), m = int(r(2, 5)), groups = int(r(2, 5));
    long long radius = r(1, 3),
              spread = std::array<long long, 4>{10, 30, 100, 1000}[size_t(i % 4)];
    std::vector<std::array<long long, 3>> centre{};
    centre.resize(size_t(groups));
    for (auto &c : centre)
      for (long long &v : c) v = r(-spread, spread);
    Instance in{n, m, {}};
    for (int p = 0; p < n; p++) {
      const auto &c = centre[size_t(r(0, groups - 1))];
      for (long long v : c) in.coords.push_back(std::to_string(v + r(-radius, radius)));
    }
    EXPECT_TRUE(brutesame(in));
  }
}

// Points with a NaN coordinate take no part; with fewer than m others the
// answer is 0 and the chosen points are 1..m.
TEST(Wide, NaNPoints) {
  Rng r(3);
  std::vector<Instance> all;
  for (int m : {2, 20, 21}) {
    all.push_back(points(r, nans, 21, m, 1));
    all.push_back(points(r, nans, 21, m, 0x1p12));
  }
  // One clean point, or m - 1 of them: every total is 0.
  for (int cleans : {1, 3}) {
    Instance in = points(r, whole, 21, 4, 1);
    for (int p = 0; p < 21 - cleans; p++) in.coords[size_t(3 * p + p % 3)] = "nan";
    all.push_back(in);
  }
  for (const Instance &in : all) EXPECT_TRUE(same(in, REFERENCE24));
  for (auto [n, m] : {std::pair{POINTS_LIMIT, 3}, {48, 4}})
    for (double scale : {1.0, 0.3}) EXPECT_TRUE(brutesame(points(r, nans, n, m, scale)));
}

// The exact route takes coordinates that are whole numbers apart, however
// large; others take the fill. Identical points: every total 0.
TEST(Wide, WholeNumbersApart) {
  Rng r(7);
  struct Case {
    double offset;
    const char *route;
  } cases[] = {{1e15, "wide-exact"},
               {0.5, "wide-exact"},
               {-0x1p40, "wide-exact"},
               {0.1, "wide-fill"},
               {1e17, "wide-exact"}};
  for (const Case &c : cases) {
    Instance in = points(r, whole, 21, 6, 1);
    for (std::string &v : in.coords) v = hex(strtod(v.c_str(), nullptr) + c.offset);
    EXPECT_EQ(route(in), c.route) << c.offset;
    EXPECT_TRUE(same(in, REFERENCE24)) << c.offset;
  }
  Instance same21{21, 5, std::vector<std::string>(63, "2.5")};
  EXPECT_EQ(route(same21), "none");
  EXPECT_TRUE(same(same21, REFERENCE24));
}

// What cannot be answered exactly is refused: status 1, nothing on
// standard output, with or without --points, and one line that says why
// and what the answer would be; with --verbose the line of stats follows
// it and names the reason.
TEST(Wide, Refusals) {
  Rng r(5);
  Instance real = points(r, uniform, FILL_MOST + 4, FILL_MOST + 1, 1);
  Instance infinite = points(r, whole, 30, 5, 1);
  infinite.coords[7] = "inf";
  Instance nanfrominf = points(r, whole, 30, 5, 1);
  nanfrominf.coords[4] = nanfrominf.coords[13] = "-inf";
  Instance huge = points(r, uniform, 22, 3, 0x1p450);
  const std::string inf =
      "a squared distance is infinite, or NaN from infinite coordinates";
  struct Case {
    Instance in;
    std::string why, key;
  } cases[] = {
      {real,
       "m = " + std::to_string(FILL_MOST + 1) + " is above " + std::to_string(FILL_MOST) +
           " and the sums round (the coordinates are not whole numbers apart, or their "
           "squared distances reach 2^53 in all), so one set's fill would need 2^" +
           std::to_string(FILL_MOST + 1) + " totals",
       "fillsize"},
      {twoplaces(13, 13, 24),
       "the 169 sets near the best would need 169 fills of 2^24 totals each", "fillcost"},
      {infinite, inf, "infinite"},
      {nanfrominf, inf, "infinite"},
      {huge, "the squared distances sum past 2^900", "guard"},
  };
  for (const Case &c : cases) {
    const std::string line = "a: cannot answer exactly: " + c.why +
                             "; the answer would be the largest total of " +
                             std::to_string(c.in.m) + " of the " +
                             std::to_string(c.in.n) + " points\n";
    for (const char *option : {"", "-p", "-vp"}) {
      Outcome o =
          run(SOLVER, text(c.in),
              *option ? std::vector<std::string>{option} : std::vector<std::string>{});
      EXPECT_EQ(o.status, 1) << c.why << option;
      EXPECT_EQ(o.out, "") << c.why << option;
      if (std::string(option) != "-vp") {
        EXPECT_EQ(o.err, line) << option;
        continue;
      }
      EXPECT_NE(o.err.find(line + "a: stats "), std::string::npos) << o.err;
      EXPECT_EQ(stats(o.err, "refused"), c.key) << c.why;
    }
  }
  // Just inside each: m = 21 (m = FILL_MOST takes seconds: the benchmark
  // times it); the infinite point made a NaN point, which takes no part; a sum
  // below the guard. And far fewer sets near the best: one place lower by
  // a thousandth, which the best set leaves out.
  real.n = 22, real.m = 21;
  real.coords.resize(3 * 22);
  Instance fewer = twoplaces(13, 13, 24);
  fewer.coords[0] = "1.199";
  infinite.coords[7] = "nan";
  huge.coords = points(r, uniform, 22, 3, 0x1p430).coords;
  for (const Instance &in : {real, infinite, huge, fewer})
    EXPECT_EQ(run(SOLVER, text(in)).status, 0) << text(in);
  EXPECT_TRUE(same(real, REFERENCE24));
  EXPECT_TRUE(brutesame(infinite));
  EXPECT_TRUE(brutesame(huge));
}

// The second solver, with a budget of SMALL_BUDGET nodes and room for
// SMALL_NEARCAP near sets, against the first's line of stats on instances
// on each side of them, without --points (whose search for the first set
// shares what is left between two ways, so that the second's count is not
// the first's): the budget ends a search as it runs, so a run that
// took the first past it is refused for the budget; else one whose final
// best has more near sets than that room is refused for the cap; else the
// second answers as the first. Where the second's room fills on the way,
// the fill route searches again from the final best, a search of at most
// as many nodes as the first (its cuts are at least as strong): so a run
// of the fill route that took the first more than half the budget may also
// be refused for the budget.
TEST(Wide, EachSideOfTheBudgetAndTheCap) {
  Rng r(9);
  int within = 0, beyond = 0, roomy = 0, crowded = 0;
  for (int i = 0; i < 24; i++) {
    // Clusters of whole numbers, grids whose sums round, and whole grids of
    // the most points, where thousands of sets nearly tie.
    Kind kind = i % 3 == 1 ? clustered : grid;
    bool large = i % 3 == 0;
    int n = large ? POINTS_LIMIT : int(r(24, 28));  // before m, for every compiler
    int m = int(large ? r(17, 31) : r(3, 8));
    Instance in = points(r, kind, n, m, kind == grid && !large ? 0.1 : 1);
    Outcome full = run(SOLVER, text(in), {"-v"});
    Outcome small = run(SMALL, text(in), {"-v"});
    ASSERT_EQ(full.status, 0) << text(in) << full.err;
    long long nodes = statscount(full.err, "nodes"), near = statscount(full.err, "near");
    ASSERT_GT(nodes, 0) << full.err;
    std::string key = "-", why;
    bool fill = stats(full.err, "route") == "wide-fill";
    if (nodes > SMALL_BUDGET) {
      beyond++, key = "budget", why = overbudget(SMALL_BUDGET);
    } else if (fill && 2 * nodes > SMALL_BUDGET &&
               stats(small.err, "refused") == "budget") {
      continue;  // the second search ran out
    } else if (near > SMALL_NEARCAP) {
      crowded++, key = "nearcap", why = overcap(SMALL_NEARCAP);
    } else {
      within++;
      roomy += fill;
    }
    EXPECT_EQ(refusal(small), why) << text(in) << small.err;
    if (key == "budget") {
      EXPECT_TRUE(gapholds(in, small, full.out.substr(0, full.out.find('\n'))));
    }
    EXPECT_EQ(stats(small.err, "refused"), key);
    EXPECT_EQ(small.status, key == "-" ? 0 : 1);
    EXPECT_EQ(small.out, key == "-" ? full.out : "");
  }
  EXPECT_GT(within, 0);
  EXPECT_GT(beyond, 0);
  EXPECT_GT(roomy, 0);
  EXPECT_GT(crowded, 0);
}

// The lattice points of the circle x^2 + y^2 = r2 in z = 0, by angle, the
// first n of them, and a count m: the sets whose sums are 0 (pairs of
// opposite points, and more) all tie for the answer, and few of them come
// early in mask order.
Instance circle(long long r2, int n, int m) {
  std::vector<std::pair<double, std::array<long long, 2>>> at;
  for (long long x = 0; x * x <= r2; x++) {
    long long y = std::llround(std::sqrt(double(r2 - x * x)));
    if (x * x + y * y != r2) continue;
    for (long long sx : {1, -1})
      for (long long sy : {1, -1})
        if ((sx > 0 || x != 0) && (sy > 0 || y != 0))
          at.push_back({std::atan2(double(sy * y), double(sx * x)), {sx * x, sy * y}});
  }
  std::sort(at.begin(), at.end());
  Instance in{n, m, {}};
  for (int p = 0; p < n; p++)
    for (long long v : {at[size_t(p)].second[0], at[size_t(p)].second[1], 0LL})
      in.coords.push_back(std::to_string(v));
  return in;
}

// n of the points p of a sphere about a centre that is whole, or of halves:
// p = u + centre for the whole vectors u with |u|^2 = r2, or p = (u + (1,
// 1, 1)) / 2 for those with every entry odd (r2 = 3 mod 8); times 'scale',
// in an order of 'r'.
Instance offsphere(Rng &r, long long r2, int n, int m, std::array<long long, 3> centre,
                   bool halves, long long scale) {
  std::vector<std::array<long long, 3>> at;
  for (std::array<long long, 3> u : spherepoints(r2)) {
    if (halves && !(u[0] % 2 && u[1] % 2 && u[2] % 2)) continue;
    for (size_t k = 0; k < 3; k++)
      u[k] = scale * (halves ? (u[k] + 1) / 2 : u[k] + centre[k]);
    at.push_back(u);
  }
  for (size_t i = at.size() - 1; i > 0; i--)
    std::swap(at[i], at[size_t(r(0, (long long)i))]);
  Instance in{n, m, {}};
  for (int p = 0; p < n; p++)
    for (long long v : at[size_t(p)]) in.coords.push_back(std::to_string(v));
  return in;
}

// n of the lattice points of the sphere x^2 + y^2 + z^2 = r2, in an order
// of 'r', and a count m. For an odd r2, x + y + z is odd on every point, so
// the sums of m points lie on a lattice finer than the divisors of each
// axis say (an odd m cannot sum to 0), which the search's bound uses.
Instance latticesphere(Rng &r, long long r2, int n, int m) {
  return offsphere(r, r2, n, m, {0, 0, 0}, false, 1);
}

// Lattice points of spheres, where the bound subtracts the distance to the
// lattice of the sums: against the plain algorithm at 21 points, with and
// without --points, against the brute force at more points for small m,
// and answered at the most points.
TEST(Wide, SpheresOfLatticePoints) {
  Rng r(33);
  for (long long r2 : {1105, 2025, 10201})
    for (int m : {5, 9}) EXPECT_TRUE(same(latticesphere(r, r2, 21, m), REFERENCE24));
  for (long long r2 : {1105, 10201})
    for (int m : {3, 4}) EXPECT_TRUE(brutesame(latticesphere(r, r2, 40, m)));
  // At the most points and an odd m, the bound at the axes' lattices stays
  // a unit or so above the answer and the search runs past the budget (it
  // did, at every one of these m, with the finer lattice left out); the
  // finer one, of the parity of x + y + z, proves the answer.
  for (int m : {13, 29, 37}) {
    Instance in = latticesphere(r, 1105, POINTS_LIMIT, m);
    Outcome o = run(SOLVER, text(in), {"-v"});
    EXPECT_EQ(o.status, 0) << "m = " << m << ": " << o.err;
    EXPECT_EQ(stats(o.err, "refused"), "-");
  }
}

// Points of one sphere or circle, where a set's total is m^2 R^2 less the
// squared distance from its sum to m times the centre: the best set is
// brought to the centre by swaps and a meet in the middle and proven there
// by the lattice of the sums or by the meet, and the descent's questions
// are answered by swaps from a set with the answer or by the meet. About
// the origin, a whole centre and one of halves, scaled by 4, and circles:
// against the plain algorithm at 21 points with and without --points,
// against the brute force at the most points for m = 2 and 3; and at the
// most points answered with --points at every fifth m, each set making the
// answer alone.
TEST(Wide, PointsOfOneSphere) {
  Rng r(35);
  auto kinds = [&](int n, int m) {
    return std::vector<Instance>{
        latticesphere(r, 10201, n, m), offsphere(r, 1105, n, m, {7, -3, 2}, false, 1),
        offsphere(r, 2019, n, m, {}, true, 1),
        offsphere(r, 2025, n, m, {-5, 0, 1}, false, 4), circle(32045, n, m)};
  };
  for (int m : {4, 9, 15})
    for (const Instance &in : kinds(21, m)) EXPECT_TRUE(same(in, REFERENCE24));
  for (int m : {2, 3})
    for (const Instance &in : kinds(POINTS_LIMIT, m)) EXPECT_TRUE(brutesame(in));
  for (int m = 4; m <= POINTS_LIMIT - 2; m += 5)
    for (const Instance &in : kinds(POINTS_LIMIT, m))
      EXPECT_TRUE(
          setmakesanswer(in, run(SOLVER, text(in)), run(SOLVER, text(in), {"-p"})));
}

// Points near a sphere of radius 1000 about the origin, rounded to whole
// numbers or with a jitter of about 0.01: T(S) is about m^2 R^2 - |Y(S)|^2,
// and a search must prove the shortest sums, which takes it thousands of
// nodes at 24 points.
Instance sphere(Rng &r, int n, int m, bool whole) {
  Instance in{n, m, {}};
  for (int p = 0; p < n; p++) {
    double v[3], norm;
    do {
      norm = 0;
      for (double &e : v) e = double(r(-1000000, 1000000)) * 1e-6, norm += e * e;
    } while (norm > 1 || norm < 0.01);
    for (double e : v) {
      double at = 1000 * e / std::sqrt(norm);
      in.coords.push_back(whole ? std::to_string(std::lround(at))
                                : hex(at + double(r(-10000, 10000)) * 1e-6));
    }
  }
  return in;
}

// A search that runs out still says what it knows: the second solver's
// refusal for the budget on both routes, with and without --points, gives a
// set and a bound that hold the answer between them.
TEST(Wide, TheGapOfASearchThatRanOut) {
  Rng r(11);
  struct Case {
    Instance in;
    std::vector<const char *> options;
  };
  std::vector<Case> all;
  for (bool whole : {true, false})
    for (int m : {3, 5, 8, 12}) all.push_back({sphere(r, 24, m, whole), {"-v", "-vp"}});
  // Reals past m = 20, whose best set is not filled for the line.
  all.push_back({sphere(r, 28, 21, false), {"-v"}});
  // On a circle with its centre among the points (so that they do not all
  // lie on one circle) the largest total comes at once, and the first set
  // with it runs out.
  for (int m : {3, 5}) {
    Instance in = circle(5525, 24, m);
    in.n++;
    for (const char *v : {"0", "0", "0"}) in.coords.push_back(v);
    all.push_back({in, {"-vp"}});
  }
  int known = 0, fills = 0;
  for (const Case &c : all) {
    Outcome full = run(SOLVER, text(c.in));
    ASSERT_EQ(full.status, 0) << text(c.in) << full.err;
    std::string answer = full.out.substr(0, full.out.find('\n'));
    for (const char *option : c.options) {
      Outcome small = run(SMALL, text(c.in), {option});
      ASSERT_EQ(stats(small.err, "refused"), "budget") << text(c.in) << small.err;
      EXPECT_TRUE(gapholds(c.in, small, answer));
      fills += stats(small.err, "route") == "wide-fill";
      if (refusal(small) == overbudget(SMALL_BUDGET, true)) {  // the answer is known
        known++;
        EXPECT_NE(small.err.find(", at least " + answer + " (points"), std::string::npos);
        EXPECT_NE(small.err.find(") and at most " + answer + "\n"), std::string::npos);
      } else {
        EXPECT_EQ(refusal(small), overbudget(SMALL_BUDGET)) << small.err;
      }
    }
  }
  EXPECT_GT(known, 0);
  EXPECT_GT(fills, 0);
}

// The first set in mask order among many ties. The search in mask order
// settles it at once where the sets with the answer are few, and may take
// eight times the nodes of the first search (at least 131,072); after it, the descent,
// which finds the points of the first set from the largest down by halving, with searches
// that branch in the order of the bound. The third solver descends at once: its set must
// be the brute force's for small m, and the first solver's for larger m, on kinds whose
// sets tie by the thousand.
TEST(Wide, TheFirstSetByDescent) {
  Rng r(27);
  std::vector<Instance> small, large;
  for (int m = 3; m <= 6; m++) {
    small.push_back(points(r, grid, 24, m, 1));
    small.push_back(points(r, corners, 24, m, 1));
    small.push_back(points(r, doubled, 24, m, 1));
    small.push_back(circle(5525, 24, m));
    small.push_back(sphere(r, 24, m, true));
    large.push_back(points(r, grid, POINTS_LIMIT, 4 * m, 1));
    large.push_back(points(r, corners, POINTS_LIMIT, 2 * m, 1));
  }
  int descents = 0;
  for (const auto *kind : {&small, &large})
    for (const Instance &in : *kind) {
      Outcome descent = run(DESCENT, text(in), {"-pv"});
      ASSERT_EQ(descent.status, 0) << text(in) << descent.err;
      descents += descent.err.find("descending from point") != std::string::npos;
      EXPECT_EQ(descent.out,
                kind == &small ? brute(in) : run(SOLVER, text(in), {"-p"}).out)
          << text(in);
    }
  EXPECT_GT(descents, 20);
}

// Points on a circle, whose search in mask order ran past the budget: the
// descent answers, and its set makes the answer alone.
TEST(Wide, TheFirstSetOnACircle) {
  Instance in = circle(32045, POINTS_LIMIT, 20);
  Outcome descent = run(SOLVER, text(in), {"-pv"});
  EXPECT_NE(descent.err.find("descending from point"), std::string::npos) << descent.err;
  Outcome points = run(SOLVER, text(in), {"-p"});
  EXPECT_EQ(points.out, descent.out);
  EXPECT_TRUE(setmakesanswer(in, run(SOLVER, text(in)), points));
}

// More tied sets than the second solver has room for, just below one set
// that beats them by far more than a rounding: copies of two points in real
// coordinates, P = (1.2, 1.1, 0.3) and Q = (1.2, -1.1, 0.3), whose pairs all
// total 2.2^2, and a pair across them, 2.2000022 apart, some 10^10
// roundings ahead. Every single swap from a tied pair leads lower (P to R
// is 3.42), so the search starts at the tie and meets more of it than that
// room before the better pair. Only the sets near the final best may count against the
// cap: the solver that counted those near the best so far, built with a
// budget of 200 and room for 4, refused this instance for the cap.
TEST(Wide, TiesBelowTheFinalBest) {
  int copies = 1;
  while (copies * copies <= SMALL_NEARCAP) copies++;
  for (int n : {22, POINTS_LIMIT}) {
    Instance in{n, 2, {}};
    auto place = [&](std::vector<std::string> at, int times) {
      for (int k = 0; k < times; k++)
        in.coords.insert(in.coords.end(), at.begin(), at.end());
    };
    place({"1.2", "1.1", "0.3"}, copies);
    place({"1.2", "-1.1", "0.3"}, copies);
    place({"0.1", "0.1", "1.4000011"}, 1);
    place({"0.1", "0.1", "-0.8000011"}, 1);
    // The rest near the origin, far from every pair of the tie.
    for (int p = 1; int(in.coords.size()) < 3 * n; p++)
      place({micros(10000 * (p % 7)), micros(20000 * (p % 3)), micros(-15000 * (p % 5))},
            1);
    Outcome full = run(SOLVER, text(in), {"-vp"});
    EXPECT_EQ(stats(full.err, "route"), "wide-fill");
    EXPECT_LE(statscount(full.err, "near"), SMALL_NEARCAP) << full.err;
    EXPECT_TRUE(n <= 24 ? same(in, REFERENCE24) : brutesame(in));
    Outcome small = run(SMALL, text(in), {"-p"});
    EXPECT_EQ(small.err, "") << n;
    EXPECT_EQ(small.status, 0) << n;
    EXPECT_EQ(small.out, full.out) << n;
  }
}

// Small whole coordinates times a power of two, found by a search that ran
// random ones on the solver and on copies of it with a margin dropped or a
// limit moved, and kept those where the copy answered otherwise:
// - times 2^-540 or 2^-530, squares in the subnormal range, where each
//   product in the bound loses up to 2^-1075 against totals below 2^-1040:
//   without the bound's absolute margin for those losses, its cut drops the
//   set that holds the answer (here every set), which --points shows where
//   the nine decimals cannot;
// - whole, where the first search holds a total one less than the answer
//   (the incumbent's, or one that it found) before it reaches the answer's
//   set: its cut at the best + 1, not + 2, keeps the sets that beat the
//   best by exactly 1.
TEST(Wide, MarginsThatTheSearchNeeds) {
  struct Case {
    int m;
    double scale;
    const char *coords;
    const char *route;
  } cases[] = {
      {2, 0x1p-540,
       "-4 -1 -2 1 -3 2 -5 2 -3 -6 -3 -1 -2 -3 6 -6 5 -2 7 -3 -7 2 2 -4 7 -6 7 -4 -6 1 0 "
       "-1 6 4 -6 5 -6 -1 -7 -6 2 4 -1 5 6 -1 0 3 -3 2 7 1 6 -5 5 3 -1 -4 5 1 2 4 -6",
       "wide-fill"},
      {5, 0x1p-530,
       "7 6 -3 3 0 -7 6 5 -3 -7 -3 2 -1 -6 2 6 -6 2 3 4 6 -4 1 5 2 -2 6 7 -5 1 -2 1 0 1 "
       "-6 7 6 3 3 -6 2 2 -2 -1 -2 -4 3 -5 2 0 -6 -6 -1 2 -6 1 3 -5 4 7 -7 1 -5",
       "wide-fill"},
      {4, 1,
       "-1 1 0 0 1 0 1 -1 -1 1 -1 -1 0 0 0 1 0 -1 -1 -1 -1 0 1 1 -1 1 -1 0 0 -1 -1 0 -1 "
       "-1 1 1 1 -1 0 -1 1 0 0 1 0 0 1 -1 0 0 1 1 -1 -1 1 0 -1 0 1 -1 1 0 1",
       "wide-exact"},
      {6, 1,
       "3 3 2 -1 -1 -2 3 3 -1 1 -2 -1 3 -2 2 1 -1 1 0 3 1 0 -3 2 -1 1 -3 3 3 2 -2 -2 0 3 "
       "0 0 3 -1 -2 -3 3 -1 -3 -1 0 -1 1 1 -3 1 2 -3 0 2 3 -3 3 2 0 -1 1 0 0",
       "wide-exact"},
  };
  for (const Case &c : cases) {
    Instance in{0, c.m, {}};
    for (const char *at = c.coords; *at;) {
      char *end;
      in.coords.push_back(hex(double(strtol(at, &end, 10)) * c.scale));
      at = end + strspn(end, " ");
    }
    in.n = int(in.coords.size() / 3);
    EXPECT_EQ(route(in), c.route) << text(in);
    EXPECT_TRUE(same(in, REFERENCE24));
  }
}

// How near the cap counts: pairs of opposite points at 1 - j u from the
// centre in five directions (u = 2^-53: a pair totals 4 (1 - 2 j u), to a
// unit or so), and points near the centre, whose pairs total far less. The
// sets within w = 9 gamma_4, about 36 u, of the final best are filled, and
// only those count against the cap: with j = 14 and 16, five, past the
// small solver's room; with j = 23 and 27, three, though five lie within
// 2 w, as the search keeps them against the best so far; with j = 40 and
// 45, three in both. Times 2^20, so that a wrong pair shows in the decimals.
TEST(Wide, TheWidthThatTheCapCounts) {
  static_assert(SMALL_NEARCAP >= 3 && SMALL_NEARCAP < 5,
                "five sets near the best against the small solver's room, or three");
  const double dirs[][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}, {1, -1, 0}};
  struct Case {
    int far[2], near;
  } cases[] = {{{14, 16}, 5}, {{23, 27}, 3}, {{40, 45}, 3}};
  for (const Case &c : cases) {
    std::vector<int> js = {0, 4, 9, c.far[0], c.far[1]};
    Instance in{21, 2, {}};
    for (size_t k = 0; k < js.size(); k++) {
      const double *e = dirs[k],
                   norm = std::sqrt(e[0] * e[0] + e[1] * e[1] + e[2] * e[2]);
      for (double side : {1.0, -1.0})
        for (int i = 0; i < 3; i++)
          in.coords.push_back(hex(side * (e[i] / norm * (1 - js[k] * 0x1p-53)) * 0x1p20));
    }
    for (int p = 1; in.coords.size() < 63; p++)
      for (double v : {0.01 * p, 0.02 * (p % 3), -0.015 * (p % 5)})
        in.coords.push_back(hex(v * 0x1p20));
    Outcome full = run(SOLVER, text(in), {"-vp"});
    EXPECT_EQ(stats(full.err, "route"), "wide-fill");
    EXPECT_EQ(statscount(full.err, "near"), c.near) << c.far[0];
    EXPECT_TRUE(same(in, REFERENCE24)) << c.far[0];
    Outcome small = run(SMALL, text(in), {"-p"});
    if (c.near > SMALL_NEARCAP) {
      EXPECT_EQ(small.status, 1) << c.far[0];
      EXPECT_EQ(refusal(small), overcap(SMALL_NEARCAP));
    } else {
      EXPECT_EQ(small.status, 0) << c.far[0] << small.err;
      EXPECT_EQ(small.out, full.out) << c.far[0];
    }
  }
}

// The fill route's cut at its edge: two pairs of opposite points, (+-1, 0,
// 0) and (0, +-(1 - j u), 0) (u = 2^-53), m = 2, and points above them,
// which move the centre of all off the pairs' centre, so that the bound's
// c, and |c|^2 in its margin E, is not 0. The second pair totals 4 (1 - 2 j
// u). The nodes that lead to it are cut when their bound is below the
// limit, 3 w = 108 u under the best, 4; that bound is the pair's total
// lifted by the margins for the rounding of the centred coordinates (8.2 u
// m Q), of the bound's own sums (E) and of the expression: some 120 u in
// all, so the search reaches the pair up to j = 113 and not from j = 114.
// No rounding here comes near those margins; a bound short of any of them
// by a u or so cuts those nodes at j = 113: the answer stays, and the count
// of nodes in --verbose shows it.
TEST(Wide, TheMarginsOfTheFillRoutesCut) {
  long long nodes[2];
  for (int side = 0; side < 2; side++) {
    const double j = 113 + side, s = 1 - j * 0x1p-53;
    std::vector<double> c = {1, 0, 0, -1, 0, 0, 0, s, 0, 0, -s, 0};
    for (int p = 0; c.size() < 63; p++)
      for (double v : {0.1 * (p % 5) - 0.2, 0.1 * (p % 3) - 0.1, 0.05 * (p % 4) + 0.7})
        c.push_back(v);
    Instance in{21, 2, {}};
    for (double v : c) in.coords.push_back(hex(v));
    EXPECT_TRUE(brutesame(in)) << j;
    EXPECT_EQ(route(in), "wide-fill");
    nodes[side] = searched(in);
  }
  EXPECT_GT(nodes[0], nodes[1]) << "as many nodes where the second pair is reached as "
                                   "where it is cut";
}
