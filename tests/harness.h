// Running the solver as a black box, and writing instances for it.
#pragma once
#include <random>
#include <string>
#include <vector>

struct Outcome {
  std::string out, err;
  int status;  // exit status, or 128 + signal
};

// Runs the executable at 'path' with 'input' on its standard input.
Outcome run(const std::string &path, const std::string &input);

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
