// Input that the standard formatted reads treat specially, and the fuzzing
// corpus replayed through whichever build of the solver is under test.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "harness.h"

// Each token stands for the first coordinate of point 1, before "0 0" and
// the point (3, 4, 0); the answer shows what it read as and how much of what
// follows it consumed. The answers are the reference's, so a change in how
// either program reads a token is caught.
TEST(Hostile, TokensReadAsBefore) {
  struct Token {
    const char *text, *answer;
  } tokens[] = {
      {"+1", "20.000000000"},
      {"-1", "32.000000000"},
      {"+-1", "32.000000000"},
      {"-", "25.000000000"},
      {"1e3", "994025.000000000"},
      {"1E-3", "24.994001000"},
      {"1e", "20.000000000"},
      {"1e+", "20.000000000"},
      {".e1", "0.000000000"},
      {".5", "22.250000000"},
      {"5.", "20.000000000"},
      {".", "25.000000000"},
      {"1..2", "24.840000000"},
      {"+.5e-1", "24.702500000"},
      {"0x1p3", "41.000000000"},
      {"0x1.8P-2", "22.890625000"},
      {"0x", "25.000000000"},
      {"0x.p1", "0.000000000"},
      {"0X1A", "545.000000000"},
      {"0x1p", "20.000000000"},
      {"0xp1", "0.000000000"},
      {"0x1p-1074", "25.000000000"},
      {"nan", "0.000000000"},
      {"NAN", "0.000000000"},
      {"nan()", "0.000000000"},
      {"nan(123)", "0.000000000"},
      {"nan(abc_9)", "0.000000000"},
      {"nan(", "0.000000000"},
      {"inf", "inf"},
      {"-INF", "inf"},
      {"infinity", "inf"},
      {"infinit", "25.000000000"},
      {"in", "25.000000000"},
      {"1e999", "inf"},
      {"1e308", "inf"},
      {"1e-999", "25.000000000"},
      {"4.9e-324", "25.000000000"},
      {"00000000000000000000000000000007", "32.000000000"},
      {"99999999999999999999999999999999",
       "10000000000000001674705827425446886926697411428962669123675881472.000000000"},
      {"1,5", "1.000000000"},
      {"x", "0.000000000"},
      {"\xff", "0.000000000"},
  };
  for (const Token &t : tokens) {
    std::string input = std::string("2 2\n") + t.text + " 0 0\n3 4 0\n";
    std::string want = std::string(t.answer) + "\n";
    EXPECT_EQ(reference(input).out, want) << input;
    Outcome got = run(SOLVER, input);
    EXPECT_EQ(got.out, want) << input;
    EXPECT_EQ(got.err, "") << input;
    EXPECT_EQ(got.status, 0) << input;
  }
}

// The counts as the reference's "%d%d" reads them: each row of 'counts' is
// the text before the same four points, each row of 'alone' a whole input.
// Every n here is in range, and the answer shows n, m and where the reading
// of the coordinates began.
TEST(Hostile, CountsReadAsByScanf) {
  const char *counts[] = {
      "3 2",
      "+3 2",
      "-0 2",
      "03 2",
      "0003 +2",
      "3 +2",
      "3 -2",
      "3 02",
      "3 -0",
      "4 004",
      "+ 3 2",
      "- 3 2",
      "3 +",
      "3 -",
      "3 + 2",
      "+-3 2",
      "3 -+2",
      "0x10 2",
      "3 0x10",
      "1e5 2",
      "3 1e5",
      "3e0 2",
      "3.5 2",
      "3 2.5",
      "3 .5",
      "3 2,5",
      "3",
      "3 x",
      "3\t2",
      "3\n2",
      "3\v2",
      "3\f2",
      "3\r2",
      "\t\n\v\f\r 3 \t\n\v\f\r2",
      "\n\n4\n\n4\n",
      "3\t-0x1 2",
  };
  const char *alone[] = {"",  " \t\n\v\f\r", "3",  "3 ",  "3\n",
                         "+", "-",           "-0", "3 +", "3 -0"};
  std::vector<std::string> inputs(std::begin(alone), std::end(alone));
  for (const char *c : counts)
    inputs.push_back(std::string(c) + " 1.5 -2 3\n-0.5 1 0\n0 0 7\n4 4 4\n");
  for (const std::string &input : inputs) {
    Outcome want = reference(input), got = run(SOLVER, input);
    EXPECT_EQ(got.out, want.out) << input;
    EXPECT_EQ(got.err, "") << input;
    EXPECT_EQ(got.status, 0) << input;
  }
}

// The start of the refusal of an n out of range, up to the n as it was read.
static std::string rangemessage() {
  return "a: n must be between 0 and " + std::to_string(MOST_POINTS) + ", read ";
}

// An n outside 0..MOST_POINTS is refused, and named in the message as it
// was written, less its leading zeros, and cut short after 28 characters,
// whatever follows it.
TEST(Hostile, RefusalNamesTheCount) {
  const std::string over = std::to_string(MOST_POINTS + 1);
  struct Refusal {
    std::string token, shown;
  } refusals[] = {
      {over, over},
      {"-1", "-1"},
      {"00" + over, over},
      {"+00" + over, "+" + over},
      {"-00021", "-21"},
      {"4294967298", "4294967298"},  // 2 if it were read as an int and cut to 32 bits
      {"1234567890123456789012345678", "1234567890123456789012345678"},
      {"00001234567890123456789012345678", "1234567890123456789012345678"},
      {"12345678901234567890123456789", "1234567890123456789012345678..."},
      {"-123456789012345678901234567", "-123456789012345678901234567"},
      {"-1234567890123456789012345678", "-123456789012345678901234567..."},
      {"-" + std::string(112, '0') + std::string(47, '9'),
       "-999999999999999999999999999..."},
  };
  for (const Refusal &r : refusals) {
    for (const char *rest : {"", " 2\n", " 2\n0 0 0\n1 1 1\n"}) {
      Outcome o = run(SOLVER, r.token + rest);
      EXPECT_EQ(o.err, rangemessage() + r.shown + "\n") << r.token;
      EXPECT_EQ(o.out, "") << r.token;
      EXPECT_EQ(o.status, 1) << r.token;
    }
  }
}

// Whether "%d%d" reads a count n in range and an m (if any) in the int
// range: only then is the reference's answer the one to give.
bool inrange(const std::string &input) {
  long long n, m;
  return counts(input, n, m) && n >= 0 && n <= 20;
}

// The fuzzing inputs, split into shards that can run side by side: the
// reference takes about half a second at n = 20.
const int shards = 16;
std::vector<std::filesystem::path> corpus(int shard) {
  std::vector<std::filesystem::path> all;
  for (const char *folder : {"corpus", "found", "regressions"}) {
    std::filesystem::path dir = std::filesystem::path(FUZZ) / folder;
    if (!std::filesystem::exists(dir)) continue;
    for (const auto &entry : std::filesystem::directory_iterator(dir))
      all.push_back(entry.path());
  }
  std::sort(all.begin(), all.end());
  std::vector<std::filesystem::path> mine;
  for (size_t i = size_t(shard); i < all.size(); i += size_t(shards))
    mine.push_back(all[i]);
  return mine;
}

class Corpus : public testing::TestWithParam<int> {};

// Whatever arrives, a run ends in one of two ways: an answer (one line on
// standard output, nothing on standard error, status 0) or a refusal
// (nothing on standard output, the one line that names the range, or past
// 20 points the one that says why it cannot be answered exactly, on
// standard error, status 1), never a sanitizer's report that happens to look
// like it. An instance whose counts are in range has the reference's answer,
// and one with n out of range is refused.
TEST_P(Corpus, EndsAsTheReference) {
  std::vector<std::filesystem::path> files = corpus(GetParam());
  for (const std::filesystem::path &path : files) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string input = text.str();
    Outcome o = run(SOLVER, input);
    auto oneline = [](const std::string &s) {
      return !s.empty() && s.find('\n') == s.size() - 1;
    };
    bool answer = o.status == 0 && oneline(o.out) && o.err.empty();
    long long n, m;
    bool wide = counts(input, n, m) && n > 20 && n <= MOST_POINTS;
    bool refusal = o.status == 1 && o.out.empty() && oneline(o.err) &&
                   (o.err.rfind(rangemessage(), 0) == 0 ||
                    (wide && o.err.rfind("a: cannot answer exactly: ", 0) == 0));
    EXPECT_TRUE(answer || refusal) << path << ": status " << o.status
                                   << "\nstdout: " << o.out << "\nstderr: " << o.err;
    if (inrange(input)) {
      EXPECT_TRUE(answer) << path;
      EXPECT_EQ(o.out, reference(input).out) << path;
    }
  }
  EXPECT_GT(files.size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Shards, Corpus, testing::Range(0, shards));
