// Near ties against the plain algorithm: instances where several sets of m
// points have the same exact total, or nearly, and the rounded sums decide
// which one holds the answer. The solver may fill only the sets whose
// regrouped total lies within a rounding bound of the best; a bound too
// narrow, or a set that slips through, shows here as a different last digit.
// Also the instances on each side of the cases where it fills them all.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "harness.h"

namespace {

// A double as its exact text.
std::string hex(double v) {
  char buf[40];
  snprintf(buf, sizeof buf, "%a", v);
  return buf;
}

// Points on a small grid, each coordinate a whole number up to 'side' times
// 'scale': many sets of m points have the same exact total, and a scale
// without an exact binary form makes every entry round differently, so the
// exact path is not taken.
Instance grid(Rng &r, int n, int m, int side, double scale) {
  Instance in{n, m, {}};
  for (int i = 0; i < 3 * n; i++) in.coords.push_back(hex(double(r(0, side)) * scale));
  return in;
}

// Random points with their images under a symmetry: the x mirror, or the
// turns of the axes (x, y, z) -> (y, z, x), which add the squares of an
// entry in another order. A set and its image have the same exact total.
Instance symmetric(Rng &r, int n, int m, bool turn) {
  Instance in{n, m, {}};
  while (int(in.coords.size()) < 3 * n) {
    long long c[3];
    for (long long &v : c) v = r(-1000000000, 1000000000);
    for (int image = 0; image < (turn ? 3 : 2) && int(in.coords.size()) < 3 * n;
         image++) {
      if (turn) {
        for (int axis = 0; axis < 3; axis++)
          in.coords.push_back(micros(c[(axis + image) % 3]));
      } else {
        in.coords.insert(in.coords.end(),
                         {micros(image ? -c[0] : c[0]), micros(c[1]), micros(c[2])});
      }
    }
  }
  return in;
}

// 'far' points spread out and, near the centre, groups of identical points,
// in shuffled order: every choice among the copies that the best sets make
// ties exactly with the others, tens or hundreds of sets.
Instance copies(Rng &r, int far, int m, std::vector<int> groups) {
  std::vector<std::vector<std::string>> points;
  auto at = [&](long long reach) {
    std::vector<std::string> point;
    for (int c = 0; c < 3; c++) point.push_back(hex(double(r(-reach, reach)) * 1.1e-3));
    return point;
  };
  for (int p = 0; p < far; p++) points.push_back(at(1000000));
  for (int k : groups) points.insert(points.end(), size_t(k), at(10000));
  for (size_t i = points.size() - 1; i > 0; i--)
    std::swap(points[i], points[size_t(r(0, i))]);
  Instance in{int(points.size()), m, {}};
  for (const std::vector<std::string> &point : points)
    in.coords.insert(in.coords.end(), point.begin(), point.end());
  return in;
}

const double scales[] = {0.1, 0.3, 1.7, 123.456, 1e-3, 330000.1};

// Instances that may take any route.
std::vector<Routed> anyroute(const std::vector<Instance> &all) {
  std::vector<Routed> routed;
  for (const Instance &in : all) routed.push_back({in, ""});
  return routed;
}

}  // namespace

// Grids and symmetric sets, every m where only some sets are filled, from
// n = 9 to 14; the fixed-order total must miss the answer on some of them.
TEST(NearTies, SymmetricConfigurations) {
  Rng r(20261224);
  std::vector<Instance> all;
  for (int n = 9; n <= 14; n++)
    for (int m = 3; m <= n - 2; m++) {
      int step = int(r(1, 4));  // before the scale, for every compiler
      all.push_back(grid(r, n, m, step, scales[r(0, 5)]));
      all.push_back(symmetric(r, n, m, r(0, 1)));
    }
  int differ = 0;
  for (const Instance &in : all) {
    ASSERT_TRUE(same(in));
    differ += fixedorder(in) != reference(text(in)).out;
  }
  EXPECT_GE(differ, 10);
}

// The same at n = 19 and 20.
static std::vector<Routed> symmetricLarge() {
  Rng r(19);
  std::vector<Instance> all;
  for (int n : {19, 20})
    for (int m : {3, 7, 10, n - 3}) {
      all.push_back(grid(r, n, m, 3, scales[r(0, 5)]));
      all.push_back(symmetric(r, n, m, m % 2));
    }
  return anyroute(all);
}

// Ties broken by one point, moved out by a few units in the last place, so
// that the sets that hold it lead by a hair: from one unit, below what a
// sum rounds by, to far more than the bound. On grids, and on groups of
// copies where a copy is moved: a hair ahead of tens or hundreds of sets.
static std::vector<Routed> hairAhead() {
  Rng r(23);
  std::vector<Instance> all;
  for (int units = 1; units <= 1 << 12; units *= 8)
    for (int n : {10, 13, 20}) {
      int m = int(r(3, n - 2));  // before the scale, for every compiler
      all.push_back(grid(r, n, m, 2, scales[r(0, 5)]));
      all.push_back(copies(r, n - 10, n / 2, {10}));
      for (Instance *in : {&all.end()[-2], &all.end()[-1]}) {
        std::string &c = in->coords[size_t(r(0, 3 * n - 1))];
        double v = strtod(c.c_str(), nullptr);
        c = hex(v + units * (v ? v : 1) * 0x1p-52);
      }
    }
  return anyroute(all);
}

// m points far out and the rest near the origin: one set far ahead of the
// others, at n = 20 and each m where the sets are searched.
static std::vector<Routed> farAhead() {
  Rng r(29);
  std::vector<Instance> all;
  for (int m = 3; m <= 18; m += 3) {
    Instance in{20, m, {}};
    std::vector<int> far(20);
    for (int k = 0; k < m;) {
      int p = int(r(0, 19));
      k += !far[size_t(p)];
      far[size_t(p)] = 1;
    }
    for (int p = 0; p < 20; p++)
      for (int c = 0; c < 3; c++)
        in.coords.push_back(
            micros(far[size_t(p)] ? r(-1000000000000, 1000000000000) : r(-1000, 1000)));
    all.push_back(in);
  }
  return anyroute(all);
}

// Instances found by a search that moved coordinates to push the set that
// holds the answer below the best regrouped total: by 0.5 to 0.8 of the
// rounding bound of one sum, where a bound a few times too narrow drops it.
// Their points are spread along x, from subnormal to 2^23, and close in y, z.
TEST(NearTies, AnswerBelowTheBestRegroupedTotal) {
  const char *cases[] = {
      "10 4 "
      "0x1.281678ebb49b4p+20 0x1.050827563db14p+0 0x1.5f85af854ebc8p+0 "
      "0x0.000000044e251p-1022 -0x1.f719a83e7285p-8 -0x1.82c2abf5ca3e1p-4 "
      "-0x1.b1aad001701aap-5 -0x1.45c69f162b8edp-3 0x1.7527dbab5e372p-4 "
      "0x1p+23 0x1.60dd2d0ab406bp-4 -0x1.f5045967647adp-4 "
      "0x1.ffffffe2bf4c9p+22 0x1.5255b271338f3p-5 -0x1.a76f84b9baa44p-5 "
      "0x1.f438a387b1a96p+22 -0x1.173da56febd83p+0 -0x1.d11b0559a33f1p-2 "
      "0x1.0ffe1ac8db21ep+1 0x1.6befccc293ef7p+1 0x1.080214c12825p-1 "
      "0x1.000000d00c001p+23 0x1.c4f49f5601c37p-4 0x1.8f2a9f5093b84p-12 "
      "0x1.ae3f2fcfb1bf7p+12 0x1.ca20a0c581257p-1 -0x1.85a2e31448ad5p-4 "
      "0x0.0000005478129p-1022 0x1.ffe1eac98c1eep-4 -0x1.bf7b873b6b4c8p-5",
      "12 5 "
      "0x1.6ce6c66b862ffp+1 -0x1.0254c76ae2e11p+0 0x1.99e7c5ac43e87p+1 "
      "0x1.06d15014f9fe4p-1 -0x1.165a764858707p+0 0x1.854acc460444ap-4 "
      "0x1.2675a743ecaa7p+18 -0x1.08050e73fbcb3p+0 -0x1.8560ed5ee69bep-1 "
      "0x1p+22 -0x1.5493df19d95bap-3 0x1.755a62cdf88eep-4 "
      "0x1p+22 0x1.73389fc6cb84ap-6 0x1.262935ed11094p-3 "
      "0x0.00000252221b6p-1022 -0x1.3862873cd644bp-4 -0x1.0bc2777e8bdd2p-3 "
      "0x1.5a820951dbd07p+14 -0x1.a3cf6fe91992fp+1 0x1.88c723ad99c1p-1 "
      "0x1.2586e3968f1acp-1 0x1.18d9a443e991ep+0 0x1.75b5dd7e43703p-2 "
      "0x0.000001362b8ddp-1022 -0x1.6af65954a65cfp-3 0x1.029e3fca75ecap-5 "
      "0x1.e9e1704a12aebp+15 0x1.b79956b24b51fp+3 -0x1.d58d89d22c50ep+1 "
      "0x0.00000354eff0ap-1022 0x1.fa724b1a044d2p-4 0x1.273fb87d93915p-4 "
      "0x1p+22 -0x1.6325aaefc9479p-3 0x1.32da80efbc033p-5",
      "10 6 "
      "0x0.000000def4192p-1022 0x1.a36475f7db5f5p-2 -0x1.aef1295564855p-14 "
      "0x1.1bfaa4c05f4c9p+16 -0x1.48d584f1218cp+5 0x1.53e057af32031p+5 "
      "0x1.96b0b61b9e519p+10 0x1.23572563ece13p+1 0x1.74e62b9d179cbp+7 "
      "0x0.000004a679c7bp-1022 0x1.2c3f347137a4bp-1 0x1.a56376e95925fp-1 "
      "0x0.0000008ba3511p-1022 -0x1.b80201feb541bp-3 -0x1.dcba41fe1ec18p-11 "
      "-0x1.2905f8d4043d7p-1 -0x1.0b6dc0a321f71p-2 -0x1.276db488a6153p-1 "
      "0x1.ffffff53230a9p+24 0x1.14b7ddc9c005bp-3 -0x1.2c5cdeafd1f07p-2 "
      "0x1.000355aac79bbp+25 0x1.91ddc83ab06a8p-2 0x1.77791705c4d84p+0 "
      "0x1.c13ff4396a6c2p+24 -0x1.a0532e2dbc68bp-1 0x1.c289b2f0aded1p-1 "
      "0x1.0756bbfed5de5p+6 0x1.06ecba4f2b288p+1 -0x1.f8f7fc9f52feap-4",
      "12 6 "
      "0x1.fcbd602c2a5dp+22 -0x1.89be68f98cf6ep-1 0x1.ee54b22ed85edp-1 "
      "-0x1.4b9bb84861f77p-4 0x1.7ab9935ca835ep-10 -0x1.09d9f251c764ep-4 "
      "0x0.00000080d579fp-1022 0x1.efe780682a888p-4 0x1.874b5daa787bap-6 "
      "0x1.ffffffd481e48p+22 0x1.7adf58ec434efp-3 -0x1.b502dc41a2891p-4 "
      "0x1.ed62581569059p+22 -0x1.d02f25893d48ep-6 0x1.e4ce1f627776fp-2 "
      "0x1.642bd969d8997p+21 0x1.cb51e148a8f38p-1 0x1.ccf95c9d2eb7ep-1 "
      "0x0.0000017e048ccp-1022 0x1.70d8756d52421p-4 0x1.124c5a7696bdfp-3 "
      "0x1p+23 -0x1.62eb236e4384ep-5 0x1.52a4936de1ec6p-3 "
      "0x1.fffff96010624p+22 -0x1.59717ecce2c49p-4 0x1.93824912d73c4p-4 "
      "0x0.00000013eeff5p-1022 0x1.3df86c5bd592cp-4 0x1.a8599490f3623p-4 "
      "0x1.736c6eadd6928p+22 0x1.7fd176e33772fp-3 0x1.a24e3a241019ep+0 "
      "0x1.3bdf23db69836p+21 -0x1.0f1772afe2d2p-2 0x1.d6272be96f631p-3",
      "12 7 "
      "0x1.ffffff9de8867p+22 0x1.67f755abdb0c2p-4 0x1.0092d7229b9dep-3 "
      "0x0.000000d47e96ep-1022 -0x1.51d53b4ef9ca9p-5 0x1.1c829bca02ed3p-3 "
      "0x1.642ef4ec987fdp-4 -0x1.5e7f9a8a27e9ap-3 0x1.557f5bbb3ee5ap-4 "
      "0x1.fff596ae41a01p+22 0x1.f30e8682c3p-2 -0x1.f04606fc81189p-3 "
      "0x1.d479ded549df1p+22 -0x1.1581a97b71743p-2 -0x1.255343eaa1efbp-6 "
      "0x1p+23 0x1.c4326b00f88fcp-4 -0x1.781b506e3692fp-4 "
      "0x1.5f3a97f1dba68p-6 0x1.dcbd1b133eaf4p-3 -0x1.b6384384e925fp-5 "
      "0x1p+23 0x1.1dbae4efe3b4dp-3 0x1.32dd7cfb7ba7fp-3 "
      "0x1.000719acdbc9cp+23 -0x1.91ba4a131a097p-4 -0x1.3568942c83ac5p-4 "
      "0x1.3cef870e09736p-3 0x1.b12aa97975095p-4 0x1.df4562a790163p-3 "
      "0x1.c10811e044186p+22 0x1.19fb1b6848e96p-8 0x1.7c8f74678b0abp-2 "
      "0x1.0000fbd008463p+23 -0x1.2e3afe125fc22p-4 -0x1.f618a766edf33p-7",
      "10 7 "
      "0x0.000002df97254p-1022 0x1.a1abda4710d67p-3 0x1.449844ca8a156p-2 "
      "0x1p+25 0x1.43afe1cc43da5p-2 0x1.18487f8b6cdb6p-2 "
      "0x1p+25 0x1.c2ce81e17b56dp-2 -0x1.2fa6d0251e3bp-1 "
      "-0x1.250fe47d6b1c8p-1 0x1.407d4bf435b56p-3 -0x1.4823ff39afe84p-2 "
      "0x0.0000010c09ccfp-1022 -0x1.c6dc9ad767ef5p-3 -0x1.2048770a2a08p-4 "
      "0x0.000000dea37b9p-1022 -0x1.0cddee0db91e7p-1 -0x1.6ac250280556bp-1 "
      "0x1.512dd9fe1b772p+14 0x1.cb00caedf0128p+2 0x1.4897afa8150c6p+2 "
      "0x1p+25 0x1.87e7a40d212a6p-3 0x1.52bf7ed9fb584p-1 "
      "0x1.9c2c908d42bcfp+24 -0x1.5a453463f76a1p-3 0x1.1ea0ff7d0c6e7p+2 "
      "0x0.000000eb0c26ep-1022 0x1.8f17008e57804p-2 0x1.e15888212043ep-4",
  };
  for (const char *c : cases) {
    std::istringstream words(c);
    Instance in{0, 0, {}};
    words >> in.n >> in.m;
    for (std::string w; words >> w;) in.coords.push_back(w);
    EXPECT_TRUE(same(in));
  }
}

// Each side of every case where the whole fill runs after all: more near
// sets than are filled one by one, sets whose fills would cost more than
// half the whole fill, entries that are NaN or infinite or whose sums may
// overflow, and the counts m outside 3..n - 2. Each instance names the route
// that it is meant for, as --verbose gives it, so that a boundary that moves
// shows.
static std::vector<Routed> eachSide() {
  Rng r(37);
  std::vector<Routed> all;
  auto add = [&](const Instance &in, const std::string &how) {
    all.push_back({in, how});
  };
  // Tied sets among copies: 210 or 286 at m = 10, against the 256 filled
  // one by one at most; at m = 17, 3 or 4, whose fills cost just under or
  // just over half the whole fill; and at m = 18 one set against three.
  struct Copies {
    int far, m;
    std::vector<int> groups;
    const char *route;
  } ties[] = {{6, 10, {10, 4}, "pruned"}, {7, 10, {13}, "fill toomany"},
              {16, 17, {3, 1}, "pruned"}, {16, 17, {4}, "fill costly"},
              {18, 18, {2}, "pruned"},    {17, 18, {3}, "fill costly"}};
  for (const Copies &c : ties) {
    Rng seeded(3);
    add(copies(seeded, c.far, c.m, c.groups), c.route);
  }
  // Tens of thousands of tied sets with the first point, between two groups
  // of copies, all of them behind the best sets, which lack it: too many
  // near sets before the best is seen.
  Instance between{20, 10, {"0.15", "0.25", "0.35"}};
  for (int p = 1; p < 20; p++) {
    std::vector<std::string> at = p <= 10
                                      ? std::vector<std::string>{"1.1", "0.3", "0.7"}
                                      : std::vector<std::string>{"-2.7", "0.1", "0.5"};
    between.coords.insert(between.coords.end(), at.begin(), at.end());
  }
  add(between, "fill toomany");
  // Seven points far out, on a circle in the plane x = -1000.3, then 13
  // copies of one point near the origin, three of them moved out along x by
  // about 3.8 roundings of the best total each: the best set holds the seven
  // and those three, and all 286 choices of three copies lie within 12
  // roundings of it, too many to keep. With the first three moved, the best
  // set is the first one met: it must outlast the thinning of the near
  // sets. With the last three, it comes after 285 near sets: it must not be
  // turned away once they fill the room.
  const char *circle[][2] = {{"1000.1", "0.1"},    {"623.1", "782.1"},
                             {"-223.1", "975.1"},  {"-901.1", "434.1"},
                             {"-901.1", "-434.1"}, {"-223.1", "-975.1"},
                             {"623.1", "-782.1"}};
  for (int moved : {0, 10}) {
    Instance in{20, 10, {}};
    for (const auto &yz : circle)
      in.coords.insert(in.coords.end(), {"-1000.3", yz[0], yz[1]});
    for (int k = 0; k < 13; k++)
      in.coords.insert(
          in.coords.end(),
          {hex(k >= moved && k < moved + 3 ? 0.5 + 3e-11 : 0.5), "0.25", "0.125"});
    add(in, "fill toomany");
  }
  // Every set tied: 20 points on the 8 corners of a cube.
  for (int m : {3, 10}) add(grid(r, 20, m, 1, 0.1), "fill toomany");
  Instance one{20, 18, {}};
  for (int i = 0; i < 60; i++) one.coords.push_back(micros(r(-1000000000, 1000000000)));
  add(one, "pruned");
  // Entries from about 1e300 up to past DBL_MAX, whose sums pass DBL_MAX / 4
  // and then overflow; and entries in the subnormal range, whose sums are
  // exact.
  for (int e = 149; e <= 155; e++) {
    Instance in{8, 4, {}};
    for (int i = 0; i < 24; i++)
      in.coords.push_back(std::to_string(r(-999, 999)) + "e" + std::to_string(e));
    add(in, e == 149 ? "pruned" : "fill unbounded");
  }
  // At e-165 every square is below the least subnormal and rounds to 0.
  for (auto [tiny, how] : {std::pair{"e-160", "pruned"}, {"e-165", "exact"}}) {
    Instance in{9, 4, {}};
    for (int i = 0; i < 27; i++) in.coords.push_back(std::to_string(r(-99, 99)) + tiny);
    add(in, how);
  }
  for (const char *odd : {"nan", "inf", "-inf"}) {
    Instance in = symmetric(r, 12, 5, false);
    in.coords[size_t(r(0, 35))] = odd;
    add(in, "fill unbounded");
  }
  // Only the last point so far out that its entries overflow: the check on
  // the sum of all entries must take in the last row too.
  for (const char *far : {"1e200", "-inf"}) {
    Rng last(43);
    Instance in = symmetric(last, 12, 5, false);
    in.coords.back() = far;
    add(in, "fill unbounded");
  }
  // Identical points at a fraction: every entry 0.
  add(Instance{7, 4, std::vector<std::string>(21, "0.1")}, "exact");
  for (int n : {5, 6, 20})
    for (int m : {2, 3, n - 2, n - 1, n}) {
      Instance in{n, m, {}};
      for (int i = 0; i < 3 * n; i++)
        in.coords.push_back(micros(r(-1000000000, 1000000000)));
      add(in, m >= 3 && m <= n - 2 ? "pruned" : "fill outofrange");
    }
  return all;
}

// The pruned route's cut at its edge: pairs of opposite points on three
// axes and on a fourth line in the plane of the first two, those off the
// first two axes at 1 - j u (u = 2^-53), m = 4. A node is cut where its
// bound, lifted by the cut's margin for its own roundings (2^-43 of it, and
// the 5 w that the limit takes off the best), stays below the limit: here
// from j = 625, not at 624. No rounding comes near that margin; a cut short
// of it cuts that node at 624 too: the answer stays, and the count of nodes
// in --verbose shows it.
TEST(NearTies, TheMarginOfThePrunedRoutesCut) {
  long long nodes[2];
  for (int side = 0; side < 2; side++) {
    const double s = 1 - (624 + side) * 0x1p-53;
    Instance in{8, 4, {}};
    for (double v :
         {1.0, 0.0, 0.0, -1.0, 0.0, 0.0, 0.0,     1.0,     0.0, 0.0,      -1.0,     0.0,
          0.0, 0.0, s,   0.0,  0.0, -s,  0.6 * s, 0.8 * s, 0.0, -0.6 * s, -0.8 * s, 0.0})
      in.coords.push_back(hex(v));
    EXPECT_TRUE(same(in));
    EXPECT_EQ(route(in), "pruned");
    nodes[side] = searched(in);
  }
  EXPECT_GT(nodes[0], nodes[1]) << "as many nodes where the edge is reached as past it";
}

// Each instance of the kinds above is a test of its own.
INSTANTIATE_TEST_SUITE_P(SymmetricConfigurationsLarge, Instances,
                         testing::ValuesIn(smallestfirst(symmetricLarge())), named);
INSTANTIATE_TEST_SUITE_P(BestSetAHairAhead, Instances,
                         testing::ValuesIn(smallestfirst(hairAhead())), named);
INSTANTIATE_TEST_SUITE_P(BestSetFarAhead, Instances,
                         testing::ValuesIn(smallestfirst(farAhead())), named);
INSTANTIATE_TEST_SUITE_P(EachSideOfTheFullFill, Instances,
                         testing::ValuesIn(smallestfirst(eachSide())), named);
