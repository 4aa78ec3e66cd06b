// Input that the standard formatted reads treat specially, and the fuzzing
// corpus replayed through whichever build of the solver is under test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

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
    EXPECT_EQ(run(REFERENCE, input).out, want) << input;
    Outcome got = run(SOLVER, input);
    EXPECT_EQ(got.out, want) << input;
    EXPECT_EQ(got.err, "") << input;
    EXPECT_EQ(got.status, 0) << input;
  }
}

// Whatever arrives, a run ends in one of two ways: an answer (one line on
// standard output, nothing on standard error, status 0) or a refusal
// (nothing on standard output, the one line that names the range on standard
// error, status 1), never a sanitizer's report that happens to look like it.
TEST(Hostile, CorpusEndsCleanly) {
  int files = 0;
  for (const char *folder : {"corpus", "found", "regressions"}) {
    std::filesystem::path dir = std::filesystem::path(FUZZ) / folder;
    if (!std::filesystem::exists(dir)) continue;
    for (const auto &entry : std::filesystem::directory_iterator(dir)) {
      std::ifstream in(entry.path(), std::ios::binary);
      std::stringstream input;
      input << in.rdbuf();
      Outcome o = run(SOLVER, input.str());
      auto oneline = [](const std::string &s) {
        return !s.empty() && s.find('\n') == s.size() - 1;
      };
      bool answer = o.status == 0 && oneline(o.out) && o.err.empty();
      bool refusal = o.status == 1 && o.out.empty() && oneline(o.err) &&
                     o.err.rfind("a: n must be between 0 and 20, read ", 0) == 0;
      EXPECT_TRUE(answer || refusal) << entry.path() << ": status " << o.status
                                     << "\nstdout: " << o.out << "\nstderr: " << o.err;
      files++;
    }
  }
  EXPECT_GT(files, 0);
}
