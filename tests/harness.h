// Running the solver as a black box, and writing instances for it.
#pragma once
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "common.h"

// Runs the executable at 'path' with 'input' on its standard input.
Outcome run(const std::string &path, const std::string &input);

enum class In { file, pipe, directory, closed };
enum class Out { file, full, closed, widowed };  // widowed: a pipe whose reader has gone

// How a run sees the world: its standard input holds 'input' (as a file or a
// pipe) or cannot be read, its standard output takes the answer or fails.
struct Streams {
  std::string input;
  In in;
  Out out;
  bool sigpipe = true;               // false: the child ignores SIGPIPE
  rlim_t space = RLIM_INFINITY;      // the child's address-space limit
  std::vector<std::string> wrapper;  // a command that runs it, such as strace
  std::vector<std::string> args;     // its arguments
  explicit Streams(std::string text, In i = In::file, Out o = Out::file)
      : input(std::move(text)), in(i), out(o) {}
};

// Runs the executable at 'path' as 's' says.
Outcome run(const std::string &path, const Streams &s);

// Runs the executable at 'path' with the arguments 'args' and 'input' on its
// standard input.
Outcome run(const std::string &path, const std::string &input,
            std::vector<std::string> args);

// A temporary file, gone with the object. Only a named one keeps its path,
// for another process to open; the others are unlinked at once, so that a
// test killed part-way (a mutant's that hangs) leaves them in no folder.
struct Scratch {
  std::string path;  // empty unless named
  int fd;
  explicit Scratch(bool named = false);
  ~Scratch();
  Scratch(const Scratch &) = delete;
  Scratch &operator=(const Scratch &) = delete;
  std::string contents() const { return slurp(fd); }
};

// The words of a command that runs the executable at 'path' after the words
// 'first' (a tracer, say): a cross build's emulator comes just before it.
std::vector<std::string> command(std::vector<std::string> first, const std::string &path);

// Coordinates as the text that the instance carries, so that "nan", hex
// floats and exact decimals survive unchanged.
struct Instance {
  int n, m;
  std::vector<std::string> coords;  // 3 per point
};

std::string text(const Instance &in);

// The solver against the reference on 'in': the same standard output,
// nothing on standard error, status 0; and with --points, the same set as
// the reference chooses, the first in mask order whose total is the answer.
testing::AssertionResult same(const Instance &in);
// The same against the reference at 'reference', one with larger tables.
testing::AssertionResult same(const Instance &in, const std::string &reference);

// How the solver found its answer on 'in', as --verbose says: "none",
// "exact", "pruned", or "fill" with its fall-back, "fill outofrange" say.
std::string route(const Instance &in);

// The lane count of the solver's fill, as --verbose says, in the environment
// of the test.
int width();

// Each instance against the reference, the smallest first (fewest points,
// then the smallest m, then the shortest text), stopping at the first that
// differs: a fault shows on its smallest instance, the easiest to follow.
void allsame(std::vector<Instance> all);

// The brute force: pair totals of every m-subset, each summed once over its
// pairs in one fixed order. That is what the answer would be if the order of
// additions did not matter, and what it is when no sum rounds.
std::string fixedorder(const Instance &in);

// A seeded stream of integers in [lo, hi]; std::mt19937_64 is the same on
// every platform, unlike the standard distributions.
struct Rng {
  std::mt19937_64 gen;
  explicit Rng(unsigned long long seed) : gen(seed) {}
  long long operator()(long long lo, long long hi) {
    return lo + (long long)(gen() % (unsigned long long)(hi - lo + 1));
  }
};

// A number of millionths as a decimal with six places, such as "-12.000345".
std::string micros(long long v);
