// The command line, and the set that --points prints: the first set of m
// points in mask order whose total is the answer, on every route, where many
// sets tie (grids, copies, mirror images) and where every total is 0.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "harness.h"

namespace {

// Coordinates that are whole multiples of 'step' from 0 to 'side' steps: at
// a step of 1 every sum is exact, at 0.1 they round.
Instance grid(Rng &r, int n, int m, int side, const char *step) {
  Instance in{n, m, {}};
  for (int i = 0; i < 3 * n; i++) {
    char buf[40];
    snprintf(buf, sizeof buf, "%.17g", double(r(0, side)) * strtod(step, nullptr));
    in.coords.push_back(buf);
  }
  return in;
}

// Each point twice, the copies far apart in input order.
Instance doubled(Rng &r, int n, int m) {
  Instance in{n, m, {}};
  for (int i = 0; i < 3 * (n / 2); i++) in.coords.push_back(micros(r(-9000000, 9000000)));
  for (int i = 0; 3 * (n / 2) + i < 3 * n; i++) in.coords.push_back(in.coords[size_t(i)]);
  return in;
}

// Whole points and their mirror images in x, in shuffled order: a set and
// its image tie, and the first of them in input order is seldom the first
// in mask order.
Instance mirrored(Rng &r, int n, int m) {
  std::vector<std::vector<std::string>> points;
  while (int(points.size()) < n) {
    long long x = r(1, 999), y = r(-999, 999), z = r(-999, 999);
    for (long long side : {x, -x})
      if (int(points.size()) < n)
        points.push_back({std::to_string(side), std::to_string(y), std::to_string(z)});
  }
  for (size_t i = points.size() - 1; i > 0; i--)
    std::swap(points[i], points[size_t(r(0, (long long)i))]);
  Instance in{n, m, {}};
  for (const std::vector<std::string> &point : points)
    in.coords.insert(in.coords.end(), point.begin(), point.end());
  return in;
}

}  // namespace

static std::vector<Routed> tied() {
  Rng r(18);
  std::vector<Routed> all;
  for (int n : {9, 14, 20}) {
    for (int m : {2, 5, n - 1}) all.push_back({grid(r, n, m, 2, "1"), "exact"});
    for (int m : {2, 4, 5, 7}) all.push_back({mirrored(r, n, m), "exact"});
    all.push_back({doubled(r, n, 4), "pruned"});
    // Cube corners: hundreds of sets tie, a large share of them at n = 20.
    all.push_back({grid(r, n, 3, 1, "0.1"), n == 20 ? "fill toomany" : "fill costly"});
    all.push_back({grid(r, n, n - 1, 2, "0.1"), "fill outofrange"});
    all.push_back({doubled(r, n, n - 1), "fill outofrange"});
  }
  // Copies of four corners: the search meets a tied set first whose mask
  // comes after that of 1 to 7, and the bound on the subtree of 1 to 7 equals
  // the best, so a cut at equality would print the later set.
  all.push_back({Instance{9, 7, {"1", "1", "1", "0", "1", "0", "0", "0", "0",
                                 "0", "1", "1", "1", "1", "1", "1", "1", "1",
                                 "1", "1", "1", "0", "1", "1", "1", "1", "1"}},
                 "exact"});
  // Every total 0: the first m points. Identical points, or a NaN on each.
  all.push_back({Instance{6, 4, std::vector<std::string>(18, "3")}, "exact"});
  all.push_back({Instance{6, 4, std::vector<std::string>(18, "0.1")}, "exact"});
  all.push_back({Instance{5, 3, std::vector<std::string>(15, "nan")}, "fill unbounded"});
  // No set, or sets of one point: an empty line, or "1".
  for (int m : {-1, 0, 1, 7})
    all.push_back({Instance{6, m, std::vector<std::string>(18, "0.5")}, "none"});
  all.push_back({Instance{0, 0, {}}, "none"});
  return all;
}

INSTANTIATE_TEST_SUITE_P(FirstTiedSetOnEachRoute, Instances,
                         testing::ValuesIn(smallestfirst(tied())), named);

// Each way of calling the solver: what it prints, where, and its status. A
// refused command line reads nothing, so its status is not the 2 of the
// closed standard input that each of these runs has.
TEST(Options, Table) {
  const std::string instance = "4 3  0 0 0  1 1 1  2 0 0  0 3 0\n";
  const std::string answer = "26.000000000\n", points = "1 3 4\n",
                    statsline = "a: stats route=exact ";
  struct Case {
    std::vector<std::string> args;
    bool reads;  // the instance on standard input, else a closed one
    int status;
    std::string out, err;  // err: a piece of the one line on standard error
  } cases[] = {
      {{}, true, 0, answer, ""},
      {{"-p"}, true, 0, answer + points, ""},
      {{"--points"}, true, 0, answer + points, ""},
      {{"--poi"}, true, 0, answer + points, ""},
      {{"-v"}, true, 0, answer, statsline},
      {{"--verbose", "--points"}, true, 0, answer + points, statsline},
      {{"-pv"}, true, 0, answer + points, statsline},
      {{"-vp"}, true, 0, answer + points, statsline},
      {{"-h"}, false, 0, "Usage: a [OPTION]...", ""},
      {{"--help"}, false, 0, "Usage: a [OPTION]...", ""},
      {{"-p", "--help", "-x"}, false, 0, "Usage: a [OPTION]...", ""},
      {{"-x"},
       false,
       1,
       "",
       "a: unknown option '-x': the instance is read from standard input"},
      {{"-px"}, false, 1, "", "unknown option '-x'"},
      {{"--frobnicate"}, false, 1, "", "unknown option '--frobnicate'"},
      {{"--points=1"}, false, 1, "", "option takes no value '--points=1'"},
      {{"points.txt"},
       false,
       1,
       "",
       "a: unexpected operand 'points.txt': the instance is read from standard input"},
      {{"-p", "points.txt"}, false, 1, "", "unexpected operand 'points.txt'"},
      {{"--", "-p"}, false, 1, "", "unexpected operand '-p'"},
  };
  for (const Case &c : cases) {
    Streams s{instance, c.reads ? In::file : In::closed};
    s.args = c.args;
    Outcome o = run(SOLVER, s);
    std::string args;
    for (const std::string &a : c.args) args += " " + a;
    EXPECT_EQ(o.status, c.status) << args;
    // The usage: its first words.
    EXPECT_EQ(c.status || c.out[0] != 'U' ? o.out : o.out.substr(0, c.out.size()), c.out)
        << args;
    if (c.err.empty()) {
      EXPECT_EQ(o.err, "") << args;
    } else {
      EXPECT_NE(o.err.find(c.err), std::string::npos) << args << ": " << o.err;
      // One line, or a few with --verbose, the last of them the line of stats.
      EXPECT_EQ(o.err.back(), '\n') << args;
      if (c.status) {
        EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << args;
      }
      if (c.err == statsline) {
        EXPECT_EQ(stats(o.err, "route"), "exact") << args;
      }
    }
  }
}
