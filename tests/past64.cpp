// Past 64 points: the search over items against a brute force over the sets
// of m points (the first set in mask order from the sets with the largest
// total that it lists, and by descent), and against the search past
// 20 points on the same instances
// (a twin of the solver whose tables stop at 20 points, so that the items'
// search takes every n above); the reading of the most points; the
// refusals, and the gap of a search that ran out.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "harness.h"

namespace {

// Coordinates of a few kinds: whole ones small enough that no sum rounds,
// and reals, whose last bits show in the nine decimals.
enum Kind { spread, grid, clusters, tight, two, ends, reals, realcopies, kinds };
const char *const names[] = {"spread",       "grid", "clusters", "tight clusters",
                             "two clusters", "ends", "reals",    "real copies"};
const int wholekinds = reals;

struct Points {
  int m;
  std::vector<std::array<double, 3>> at;
};

Points draw(Rng &r, Kind kind, int n, int m) {
  Points p{m, {}};
  for (int i = 0; i < n; i++) {
    std::array<double, 3> v{};
    for (int e = 0; e < 3; e++) {
      switch (kind) {
        case reals:
          v[e] = double(r(-1000000000, 1000000000)) * 0x1p-10;
          break;
        case realcopies:  // four places, most points a copy of one
          v[e] = double(r(0, 3)) * 0.3 + double(e) * 0.7;
          break;
        case spread:
          v[e] = r(-1000, 1000);
          break;
        case grid:  // copies, and many sets tie
          v[e] = r(0, 3);
          break;
        case clusters:  // four groups far apart
          v[e] = (e == i % 4 - 1 ? 500 : 0) + r(-20, 20);
          break;
        case tight:  // four groups of copies and near points, whose counts the search
                     // fixes
          v[e] = (e == i % 4 - 1 ? 1000 : 0) + r(-3, 3);
          break;
        case two:  // two, one of them the larger
          v[e] = (e == 0 && i % 5 > 1 ? 1000 : 0) + r(-2, 2);
          break;
        default:  // copies of two places at both ends of the order, the rest between
          v[e] = i < 3 || i >= n - 3 ? (i % 2 ? 40 : -40) : r(-30, 30);
          break;
      }
    }
    p.at.push_back(v);
  }
  return p;
}

Instance instance(const Points &p) {
  Instance in{int(p.at.size()), p.m, {}};
  for (const auto &v : p.at)
    for (double c : v) {
      char buf[40];
      snprintf(buf, sizeof buf, "%a", c);
      in.coords.push_back(buf);
    }
  return in;
}

// The definition, one set at a time: for each set of m points the plain
// subset programme over its points in ascending order, the entries summed
// as the solver's table has them; the largest total, and the first set in
// mask order with it (the largest point decides first). For m <= 4.
std::string brute(const Points &p) {
  const int n = int(p.at.size()), m = p.m;
  auto entry = [&](int i, int j) {
    double s = 0;
    for (int e = 0; e < 3; e++)
      s += (p.at[i][e] - p.at[j][e]) * (p.at[i][e] - p.at[j][e]);
    return s;
  };
  auto programme = [&](const std::vector<int> &set) {
    double f[1 << 4] = {};
    for (int mask = 1; mask < 1 << m; mask++)
      for (int j = 0; j < m; j++) {
        if (!(mask >> j & 1)) continue;
        double gain = 0;
        for (int q = 0; q < m; q++)
          if (q != j && (mask >> q & 1)) gain += entry(set[size_t(j)], set[size_t(q)]);
        f[mask] = std::max(f[mask], f[mask & ~(1 << j)] + gain);
      }
    return f[(1 << m) - 1];
  };
  double best = -1;
  std::vector<int> chosen, set(static_cast<size_t>(m));
  std::function<void(int, int)> choose = [&](int k, int from) {
    if (k == m) {
      double total = programme(set);
      std::vector<int> down(set.rbegin(), set.rend()),
          was(chosen.rbegin(), chosen.rend());
      if (total > best || (total == best && down < was)) best = total, chosen = set;
      return;
    }
    for (int i = from; i < n; i++) set[size_t(k)] = i, choose(k + 1, i + 1);
  };
  choose(0, 0);
  char buf[64];
  snprintf(buf, sizeof buf, "%.9f\n", best);
  std::string out = buf, space;
  for (int i : chosen) out += space + std::to_string(i + 1), space = " ";
  return out + "\n";
}

TEST(Past64, AgainstTheBruteForce) {
  Rng r(6401);
  for (int kind = 0; kind < kinds; kind++)
    for (auto [n, m] :
         {std::pair{65, 2}, {65, 3}, {65, 4}, {100, 2}, {100, 3}, {128, 3}}) {
      Points p = draw(r, Kind(kind), n, m);
      std::string want = brute(p);
      for (const char *solver : {SOLVER, DESCENT}) {  // the sets listed, or by descent
        Outcome o = run(solver, text(instance(p)), {"--points"});
        EXPECT_EQ(o.out, want) << names[kind] << ", n = " << n << ", m = " << m << ", "
                               << solver;
        EXPECT_EQ(o.status, 0) << o.err;
      }
    }
}

// The same instances on both searches, every m at some sizes, with --points:
// where both answer, the same total and set. Both must answer most of them.
TEST(Past64, AgainstTheSearchPast20Points) {
  Rng r(6402);
  int both = 0, all = 0;
  for (int kind = 0; kind < kinds; kind++)
    for (int n : {21, 33, 64})
      for (int m = 2; m < (kind < wholekinds ? n : std::min(n, 21)); m += n / 8 + 1) {
        std::string input = text(instance(draw(r, Kind(kind), n, m)));
        Outcome items = run(ITEMS, input, {"--points", "--verbose"}),
                wide = run(SOLVER, input, {"--points"});
        all++;
        if (items.status != 0 || wide.status != 0) continue;
        both++;
        EXPECT_EQ(stats(items.err, "route"), kind < wholekinds ? "large" : "large-fill");
        EXPECT_EQ(items.out, wide.out)
            << names[kind] << ", n = " << n << ", m = " << m << ":\n"
            << input;
      }
  EXPECT_GE(both * 10, all * 9) << both << " of " << all << " answered by both";
}

// Eight far corners around a cloud of whole points, more of them chosen
// than there are corners: the best sets take the corners and the points of
// the cloud farthest from the others, inside the hull of all the points
// (each has a corner in every octant around it), which only m disjoint sets
// around it may rule out. Every best set takes all the corners (one left
// out for a point of the cloud loses far more than any choice in the cloud
// gains), so the brute force runs over the sets of the cloud; whole
// coordinates this small sum exactly, so T is the total.
TEST(Past64, PointsInsideTheHull) {
  Rng r(6405);
  for (std::pair<int, int> size : {std::pair{80, 9}, {80, 10}, {100, 11}, {120, 11}}) {
    const int n = size.first, m = size.second;  // named, for the lambdas to take
    Points p{m, {}};
    for (int i = 0; i < n; i++) {
      std::array<double, 3> v{};
      for (int e = 0; e < 3; e++) v[e] = i < 8 ? (i >> e & 1 ? 60 : -60) : r(-12, 12);
      p.at.push_back(v);
    }
    std::swap(p.at[0], p.at[size_t(n) / 2]);  // a corner among the others
    std::vector<int> corners, cloud;
    for (int i = 0; i < n; i++)
      (std::abs(p.at[size_t(i)][0]) == 60 ? corners : cloud).push_back(i);
    auto total = [&](const std::vector<int> &set) {
      double t = 0;
      for (size_t a = 0; a < set.size(); a++)
        for (size_t b = 0; b < a; b++)
          for (int e = 0; e < 3; e++)
            t += (p.at[size_t(set[a])][e] - p.at[size_t(set[b])][e]) *
                 (p.at[size_t(set[a])][e] - p.at[size_t(set[b])][e]);
      return t;
    };
    double best = -1;
    std::vector<int> chosen, pick;
    std::function<void(size_t)> choose = [&](size_t from) {
      if (int(pick.size()) == m - 8) {
        std::vector<int> set(corners);
        set.insert(set.end(), pick.begin(), pick.end());
        std::sort(set.begin(), set.end());
        double t = total(set);
        if (t > best ||
            (t == best && std::lexicographical_compare(set.rbegin(), set.rend(),
                                                       chosen.rbegin(), chosen.rend())))
          best = t, chosen = set;
        return;
      }
      for (size_t c = from; c < cloud.size(); c++)
        pick.push_back(cloud[c]), choose(c + 1), pick.pop_back();
    };
    choose(0);
    char buf[64];
    snprintf(buf, sizeof buf, "%.9f\n", best);
    std::string want = buf, space;
    for (int i : chosen) want += space + std::to_string(i + 1), space = " ";
    Outcome o = run(SOLVER, text(instance(p)), {"--points"});
    EXPECT_EQ(o.out, want + "\n") << "n = " << n << ", m = " << m;
  }
}

// Points in a ball, whole and real: the best sets take points near its
// surface, where a point in a direction between the axes has few points
// beyond it along them and many along turned axes, so that which points
// are ruled out depends on every frame of the octants and on the counts
// of the points near the surface, one by one.
TEST(Past64, PointsInABall) {
  Rng r(6406);
  for (bool real : {false, true})
    for (auto [n, m] : {std::pair{80, 4}, {100, 4}, {128, 3}, {128, 2}}) {
      Points p{m, {}};
      while (int(p.at.size()) < n) {
        std::array<double, 3> v{};
        double norm = 0;
        for (int e = 0; e < 3; e++)
          v[e] = real ? double(r(-1000000, 1000000)) * 0x1p-10 : r(-1000, 1000),
          norm += v[e] * v[e];
        if (norm <= (real ? 1e12 * 0x1p-20 : 1e6)) p.at.push_back(v);
      }
      Outcome o = run(SOLVER, text(instance(p)), {"--points"});
      EXPECT_EQ(o.out, brute(p))
          << (real ? "reals" : "whole") << ", n = " << n << ", m = " << m;
    }
}

// n = MOST_POINTS points on a line, m = 2: the answer is the squared length
// of the line, and the first pair in mask order the one whose larger point
// comes first, with the first point of the other end. Read whole, and cut
// after the first half, where the rest lie at the origin.
TEST(Past64, TheMostPoints) {
  const int n = MOST_POINTS;
  std::vector<long long> at;
  for (int p = 0; p < n; p++) at.push_back((p * 7919LL) % 1009 - 500);
  for (bool cut : {false, true}) {
    std::string input = std::to_string(n) + " 2\n";
    std::vector<long long> read(size_t(n), 0);
    for (int p = 0; p < (cut ? n / 2 : n); p++)
      input += std::to_string(at[p]) + " 0 0\n", read[size_t(p)] = at[p];
    long long lo = *std::min_element(read.begin(), read.end()),
              hi = *std::max_element(read.begin(), read.end());
    int firstlo = -1, firsthi = -1, p = 0;
    for (; firstlo < 0 || firsthi < 0; p++) {
      if (firstlo < 0 && read[size_t(p)] == lo) firstlo = p;
      if (firsthi < 0 && read[size_t(p)] == hi) firsthi = p;
    }
    std::string want = std::to_string((hi - lo) * (hi - lo)) + ".000000000\n" +
                       std::to_string(std::min(firstlo, firsthi) + 1) + " " +
                       std::to_string(std::max(firstlo, firsthi) + 1) + "\n";
    Outcome o = run(SOLVER, input, {"--points"});
    EXPECT_EQ(o.out, want) << (cut ? "cut short" : "whole");
    EXPECT_EQ(o.status, 0) << o.err;
  }
}

// Past 64 points the sets whose sums may round take the fill route: reals,
// whole coordinates too far apart, or whose sets' totals reach 2^53; what
// that cannot answer is refused, with its reason, standard output empty.
// Points with a NaN take no part.
TEST(Past64, RoutesAndRefusals) {
  Rng r(6403);
  std::string whole = text(instance(draw(r, spread, 80, 5)));
  auto with = [&](const std::string &counts, const std::string &first) {
    size_t rest = whole.find('\n', whole.find('\n') + 1) + 1;  // past n m and point 1
    return counts + "\n" + first + "\n" + whole.substr(rest);
  };
  struct Case {
    std::string input, route, key;
  } cases[] = {
      {whole, "large", "-"},
      {with("80 5", "0.5 0 0"), "large-fill", "-"},
      {with("80 5", "200000000 0 0"), "large-fill", "-"},  // 2^27 apart
      {with("80 5", "100000000 0 0"), "large-fill", "-"},  // a total past 2^53
      {with("80 29", "0.5 0 0"), "large-fill", "fillsize"},
      {with("80 5", "inf 0 0"), "large", "infinite"},
      {with("80 5", "1e300 0 0"), "large-fill", "guard"},
  };
  for (const Case &c : cases) {
    Outcome o = run(SOLVER, c.input, {"--verbose"});
    EXPECT_EQ(stats(o.err, "route"), c.route) << c.input.substr(0, 60);
    EXPECT_EQ(stats(o.err, "refused"), c.key) << c.input.substr(0, 60);
    EXPECT_EQ(o.status, c.key == "-" ? 0 : 1);
    if (c.key != "-") {
      EXPECT_EQ(o.out, "");
    }
  }
  // A NaN point among them changes nothing.
  std::string nan = "81 5\nnan 1 2\n" + whole.substr(whole.find('\n') + 1);
  EXPECT_EQ(run(SOLVER, nan).out, run(SOLVER, whole).out);
}

// A search that ran out: its line gives a set, whose own total is the
// least, and a bound, the most, with the answer between them.
TEST(Past64, TheGapOfASearchThatRanOut) {
  Rng r(6404);
  int seen = 0;
  for (int round = 0; round < 16; round++) {
    const Kind kind[] = {spread, clusters, reals, grid};  // grid: copies, taken by halves
    Points p = draw(r, kind[round % 4], 70 + round, 3 + round % 2);
    std::string input = text(instance(p)), want = brute(p);
    Outcome o = run(SMALL, input);
    if (o.status == 0) {
      EXPECT_EQ(o.out, want.substr(0, want.find('\n') + 1));
      continue;
    }
    seen++;
    double least, most;
    size_t at = o.err.find("at least ");
    ASSERT_NE(at, std::string::npos) << o.err;
    ASSERT_EQ(sscanf(o.err.c_str() + at, "at least %lf", &least), 1);
    ASSERT_EQ(
        sscanf(o.err.c_str() + o.err.find("and at most "), "and at most %lf", &most), 1);
    double answer = std::stod(want);
    EXPECT_LE(least, answer) << o.err;
    EXPECT_GE(most, answer) << o.err;
    // The set named totals the least (its own f, for reals).
    std::string points = o.err.substr(o.err.find("(points ") + 8);
    points = points.substr(0, points.find(')'));
    Points set{p.m, {}};
    for (size_t from = 0; from < points.size();) {
      size_t to = points.find(' ', from);
      set.at.push_back(p.at[size_t(std::stoi(points.substr(from, to - from)) - 1)]);
      from = to == std::string::npos ? points.size() : to + 1;
    }
    ASSERT_EQ(int(set.at.size()), p.m);
    EXPECT_EQ(std::stod(brute(set)), least);
  }
  EXPECT_GT(seen, 0) << "no search ran out";
}

}  // namespace
