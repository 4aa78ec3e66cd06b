// A fuzz target: the solver and the plain algorithm, both whole programs, on
// the same standard input in one executable. It aborts when their standard
// output, standard error or exit status differ, or when either dies of a
// signal, so that the fuzzer files the input as a crash; the first line it
// writes then says which ("fault: differ" or "fault: crash").
//
// Each program is compiled unchanged inside its own namespace, with main
// renamed, and runs in a forked child: an exit() or fclose(stdout) in either
// ends or spoils only the child, and both start from zeroed tables and fresh
// streams, as in a new process.
//
// Skipped: an n outside 0..20, which the plain algorithm cannot hold, an n
// above MAXN, whose runs are too slow for the fuzzer (the tests cover them),
// and an m outside the int range, which "%d" cannot read.

// Every header either program includes, first: inside a namespace each
// #include below is then a no-op, and nothing of the library moves into it.
// A header new to either program goes here too; every CMake build compiles
// this file, so one left out breaks the build.
#include <fcntl.h>
#include <getopt.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cassert>
#include <cctype>
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <new>
#include <string>
#include <utility>
#include <vector>
#if defined(__x86_64__) && __has_include(<sys/platform/x86.h>)
#ifndef _Bool
#define _Bool bool  // as in a.cpp
#endif
#include <sys/platform/x86.h>
#endif

#include "../tests/common.h"

#ifndef MAXN
#define MAXN 14
#endif

#define main solver_main
namespace solver {
#include "../a.cpp"
}
#undef main

#define main reference_main
namespace reference {
// Its one large clear is of its 8.4 MB table, which is still zero in a fresh
// child; skipping it makes a small run about ten times faster.
static void *memset(void *p, int c, size_t k) {
  return k >= (1 << 20) ? p : std::memset(p, c, k);
}
#include "../tests/reference.cpp"
}  // namespace reference
#undef main

namespace {

// Runs 'program' in a child, without arguments, with the file 'input' as
// standard input.
Outcome run(int (*program)(int, char **), int input) {
  int out = memfd_create("out", 0), err = memfd_create("err", 0);
  if (out < 0 || err < 0) abort();
  fflush(nullptr);
  pid_t parent = getpid(), pid = fork();
  if (pid < 0) abort();
  if (pid == 0) {
    // No orphans when the fuzzer kills a hang.
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent) _exit(127);
    lseek(input, 0, SEEK_SET);
    dup2(input, 0), dup2(out, 1), dup2(err, 2);
    char name[] = "a", *argv[] = {name, nullptr};
    exit(program(1, argv));  // flushes standard output, as a return from main does
  }
  int ws;
  if (waitpid(pid, &ws, 0) != pid) abort();
  Outcome o{slurp(out), slurp(err), exitstatus(ws)};
  close(out), close(err);
  return o;
}

// Both programs hold the counts of the input, and the run is quick.
bool wanted(const std::string &input) {
  long long n, m;
  return counts(input, n, m) && n >= 0 && n <= MAXN;
}

void show(const char *who, const Outcome &o) {
  fprintf(stderr, "%s: status %d\nstdout [%s]\nstderr [", who, o.status, o.out.c_str());
  fwrite(o.err.data(), 1, o.err.size(), stderr);
  fprintf(stderr, "]\n");
}

}  // namespace

int main() {
  std::string text = slurp(0);
  if (!wanted(text)) return 0;
  int input = memfd_create("in", 0);
  if (input < 0 || write(input, text.data(), text.size()) != ssize_t(text.size()))
    abort();
  Outcome got = run(solver::solver_main, input);
  Outcome want = run(reference::reference_main, input);
  bool died = got.status >= 128 || want.status >= 128;
  if (!died && got.out == want.out && got.err == want.err && got.status == want.status)
    return 0;
  fprintf(stderr, "fault: %s\n", died ? "crash" : "differ");
  show("solver", got);
  show("reference", want);
  abort();
}
