// Running the solver as a black box, and writing instances for it.
#pragma once
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <ostream>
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

// The outcome of the reference 'program' on 'input' with the arguments
// 'args', as run(), but kept in the build tree after a run that ends with
// status 0: the reference is the same in every twin and every run of the
// suite, and at n = 20 it takes about half a second. The build of either
// reference empties the store.
Outcome reference(const std::string &input, const std::vector<std::string> &args = {},
                  const std::string &program = REFERENCE);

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

// How GoogleTest names an instance that a parameterised test was given.
inline void PrintTo(const Instance &in, std::ostream *os) {
  *os << "n = " << in.n << ", m = " << in.m;
}

// The solver against the reference on 'in': the same standard output,
// nothing on standard error, status 0; and with --points, the same set as
// the reference chooses, the first in mask order whose total is the answer.
testing::AssertionResult same(const Instance &in);
// The same against the reference 'program', one with larger tables.
testing::AssertionResult same(const Instance &in, const std::string &program);

// The value of 'key' on the line for programs that ends the standard error
// 'err' of a run with --verbose, "a: stats route=R ... lanes=W"
// (statsvalue()). Where that line is missing, or its keys are out of their
// order, the test fails and the value is "".
std::string stats(const std::string &err, const std::string &key);
// The same for a key whose value is a count; -1 where there is none.
long long statscount(const std::string &err, const std::string &key);

// How the solver found its answer on 'in', as its line of stats says: its
// route ("none", "exact", "pruned", "wide-fill", ...), and the fall-back of
// the fill: "fill outofrange", say.
std::string route(const Instance &in);

// How many nodes the solver's searches went through on 'in', as its line of
// stats says.
long long searched(const Instance &in);

// The lane count of the solver's fill, as its line of stats says, in the
// environment of the test.
int width();

// Whether 'x' comes before 'y' among instances put the smallest first: fewer
// points, else a smaller m, else a shorter text. A fault shows first on its
// smallest instance, the easiest to follow.
bool smaller(const Instance &x, const Instance &y);

// Each instance against the reference, the smallest first, stopping at the
// first that differs.
void allsame(std::vector<Instance> all);

// An instance, and the route that it is meant for as route() gives it ("" for
// any).
struct Routed {
  Instance in;
  std::string route;
};

inline void PrintTo(const Routed &r, std::ostream *os) { PrintTo(r.in, os); }

// Instances of one kind, a test each, so that ctest spreads them over the
// cores (the reference takes about half a second at n = 20): each must take
// its route and be the same() as the reference's. Instantiated as
//   INSTANTIATE_TEST_SUITE_P(KIND, Instances,
//                            testing::ValuesIn(smallestfirst(all)), named);
// they are the tests KIND/Instances.Same/nN_mM_I, the I-th smallest of them.
class Instances : public testing::TestWithParam<Routed> {};
std::vector<Routed> smallestfirst(std::vector<Routed> all);
std::string named(const testing::TestParamInfo<Routed> &info);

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
