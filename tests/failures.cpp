// Streams that fail under the solver: a directory or a closed descriptor as
// standard input, a read error part-way, memory that runs out inside a read,
// and a full device, a closed descriptor or a pipe without a reader as
// standard output. Each must end with no answer, one line on standard error
// that names the stream and the system's reason, and status 2. The end of the
// input and tokens that are not numbers are not failures.
#include <gtest/gtest.h>
#include <signal.h>

#include <cerrno>
#include <cstring>
#include <sstream>
#include <vector>

#include "harness.h"

#if defined(__SANITIZE_ADDRESS__)
#define UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define UNDER_ASAN 1
#endif
#endif

namespace {

// The one way a failure may end.
void fails(const Outcome &o, const char *stream, int err) {
  EXPECT_EQ(o.out, "");
  EXPECT_EQ(o.err, std::string("a: cannot ") + stream + ": " + strerror(err) + "\n");
  EXPECT_EQ(o.status, 2);
}

const char *small = "3 3\n0 0 0\n1 0 0\n0 2 0\n";

TEST(Failures, StandardInputThatCannotBeRead) {
  fails(run(SOLVER, Streams{small, In::directory}), "read standard input", EISDIR);
  fails(run(SOLVER, Streams{small, In::closed}), "read standard input", EBADF);
}

TEST(Failures, StandardOutputThatCannotBeWritten) {
  fails(run(SOLVER, Streams{small, In::file, Out::full}), "write standard output",
        ENOSPC);
  fails(run(SOLVER, Streams{small, In::file, Out::closed}), "write standard output",
        EBADF);
  Streams ignoring{small, In::file, Out::widowed};
  ignoring.sigpipe = false;
  fails(run(SOLVER, ignoring), "write standard output", EPIPE);
  // Under SIGPIPE's default action the signal ends the process, as it ends
  // any filter whose reader has gone.
  Outcome o = run(SOLVER, Streams{small, In::file, Out::widowed});
  EXPECT_EQ(o.err, "");
  EXPECT_EQ(o.status, 128 + SIGPIPE);
}

// A coordinate far longer than the memory allowed: scanf runs out while
// reading it, which is neither the end of the input nor a bad token.
TEST(Failures, MemoryRunsOutInsideARead) {
#ifdef UNDER_ASAN
  GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit "
                  "that a read could exhaust";
#endif
  if (*EMULATOR)
    GTEST_SKIP() << "the emulator alone needs more address space than any limit "
                    "that a read of this size could exhaust";
  const rlim_t space = 30000000;
  Streams fits{small};
  fits.space = space;
  Outcome o = run(SOLVER, fits);
  ASSERT_EQ(o.out, reference(small).out) << "the limit leaves no room to start";
  Streams huge{"2 2\n1" + std::string(100000000, '0') + " 0 0\n0 0 0\n"};
  huge.space = space;
  fails(run(SOLVER, huge), "read standard input", ENOMEM);
}

// Past 20 points a set of more than 20 points is filled in a table of its
// own, allocated when it is needed: where the memory cannot be had, the
// machine fails, not the instance, and no answer comes.
TEST(Failures, MemoryRunsOutForALargeFill) {
#ifdef UNDER_ASAN
  GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit "
                  "that the table could exhaust";
#endif
  if (*EMULATOR)
    GTEST_SKIP() << "the emulator alone needs more address space than such a limit";
  std::string points = "22 22\n";
  for (int p = 0; p < 22; p++)
    points +=
        std::to_string(p * 0.37) + " " + std::to_string(p * p % 7 * 0.13) + " 0.1\n";
  Streams limited{points};
  limited.space =
      30000000;  // the table of 22 points is a ring of 16 MiB, on a 2 MB boundary
  Outcome o = run(SOLVER, limited);
  EXPECT_EQ(o.out, "");
  EXPECT_EQ(o.err, "a: cannot allocate " + std::to_string((16 + 2) << 20) +
                       " bytes for the fill of 22 points: " + strerror(ENOMEM) + "\n");
  EXPECT_EQ(o.status, 2);
  EXPECT_EQ(run(SOLVER, Streams{points}).status, 0) << "the instance itself is answered";
}

// Past 64 points the points and the search's state are allocated as they
// are needed: where that memory cannot be had, the same.
TEST(Failures, MemoryRunsOutPast64Points) {
#ifdef UNDER_ASAN
  GTEST_SKIP() << "AddressSanitizer reserves more address space than any such limit";
#endif
  if (*EMULATOR)
    GTEST_SKIP() << "the emulator alone needs more address space than such a limit";
  std::string points = "100000 20\n";
  for (long long p = 0; p < 100000; p++)
    points += std::to_string(p * 7919 % 2001) + " " + std::to_string(p * 104729 % 2003) +
              " " + std::to_string(p % 1999) + "\n";
  Streams limited{points};
  limited.space = 30000000;  // the search takes about 45 MB of address space here
  Outcome o = run(SOLVER, limited);
  EXPECT_EQ(o.out, "");
  EXPECT_EQ(o.err.rfind("a: cannot allocate ", 0), 0u) << o.err;
  EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << "one line: " << o.err;
  EXPECT_EQ(o.status, 2);
  EXPECT_EQ(run(SOLVER, Streams{points}).status, 0) << "the instance itself is answered";
}

bool traceable() { return system("strace -o /dev/null true 2>/dev/null") == 0; }

// strace, logging every read of the solver to 'log'. LeakSanitizer cannot
// work under ptrace, and would turn status 2 into 1.
std::vector<std::string> tracing(const std::string &log) {
  return {"strace", "-E", "ASAN_OPTIONS=detect_leaks=0", "-o", log, "-e", "trace=read"};
}

// Which read of the whole process is the second of descriptor 0 on 'input',
// or 0 if there is none: it depends on what runs before main (the loader, a
// sanitizer's runtime), so the reads are counted in a traced run, whose
// outcome goes to 'o'.
int secondread(const std::string &input, Outcome &o) {
  Scratch log(true);  // strace writes it
  Streams traced{input};
  traced.wrapper = tracing(log.path);
  o = run(SOLVER, traced);
  std::istringstream lines(log.contents());
  int reads = 0, ofzero = 0;
  for (std::string line; std::getline(lines, line) && ofzero < 2;)
    if (line.rfind("read(", 0) == 0) {
      reads++;
      if (line.rfind("read(0,", 0) == 0) ofzero++;
    }
  return ofzero == 2 ? reads : 0;
}

// The solver on 'input' with read number 'when' of the process turned into
// EIO, if it comes; strace's log goes to 'trace'.
Outcome faulty(const std::string &input, int when, std::string &trace) {
  Scratch log(true);  // strace writes it
  Streams s{input};
  s.wrapper = tracing(log.path);
  s.wrapper.insert(s.wrapper.end(),
                   {"-e", "inject=read:error=EIO:when=" + std::to_string(when)});
  Outcome o = run(SOLVER, s);
  trace = log.contents();
  return o;
}

// An n = 20 instance of about 60 KB, so that standard input takes several
// reads.
std::string longinput() {
  std::string input = "20 20\n";
  Rng r(7);
  for (int i = 0; i < 60; i++)
    input += std::string(960, '0') + micros(r(-1000000000, 1000000000)) + " ";
  return input;
}

const char *noStrace =
    "strace is missing or cannot trace here (Debian: apt-get install strace): "
    "no read error is produced";

// The second read of the long instance fails. The read before it ends inside
// the points, so a partial instance is all there is.
TEST(Failures, ReadErrorPartWay) {
  if (!traceable()) GTEST_SKIP() << noStrace;
  std::string input = longinput();
  Outcome whole = run(SOLVER, Streams{input}), traced;
  ASSERT_EQ(whole.out, reference(input).out);
  int when = secondread(input, traced);
  ASSERT_EQ(traced.out, whole.out);
  ASSERT_GT(when, 0) << "standard input was read in one go";
  std::string trace;
  Outcome o = faulty(input, when, trace);
  size_t injected = trace.find(" = -1 EIO (Input/output error) (INJECTED)");
  ASSERT_NE(injected, std::string::npos) << trace;
  ASSERT_EQ(trace.rfind("read(0, ", injected), trace.rfind('\n', injected) + 1)
      << "the error hit another descriptor:\n"
      << trace;
  fails(o, "read standard input", EIO);
}

// A count that is not a number ends the reading, as it ends "%d%d" and the
// reads after it: a failed n leaves m unread, a failed m leaves the points
// unread. Nothing beyond it is read, so a read error further on is never met;
// each input is long enough to need a second read, which fails.
TEST(Failures, NothingReadPastABadCount) {
  if (!traceable()) GTEST_SKIP() << noStrace;
  Outcome traced;
  int when = secondread(longinput(), traced);
  ASSERT_GT(when, 0) << "standard input was read in one go";
  std::string points = longinput().substr(6), spaces(60000, ' ');
  for (const std::string &input :
       {"20 x" + points, "20 -x" + points, "-" + spaces + "5" + points}) {
    std::string trace;
    Outcome o = faulty(input, when, trace);
    EXPECT_EQ(trace.find("(INJECTED)"), std::string::npos) << input.substr(0, 8);
    EXPECT_EQ(o.out, reference(input).out) << input.substr(0, 8);
    EXPECT_EQ(o.err, "") << input.substr(0, 8);
    EXPECT_EQ(o.status, 0) << input.substr(0, 8);
  }
}

// The end of the input and tokens that are not numbers still give an
// answer, with the missing values 0, from a file or a pipe alike.
TEST(Failures, EndOfInputAndBadTokensAreNot) {
  for (const char *input : {"", "2", "3 3\n1 2", "2 2 3 4 0 x 1 1", "2 2 3 4 0 - 1 1",
                            "x", "4 3 1e 2 3 0x 5 nan( 1"})
    for (In in : {In::file, In::pipe}) {
      Outcome o = run(SOLVER, Streams{input, in});
      EXPECT_EQ(o.out, reference(input).out) << input;
      EXPECT_EQ(o.err, "") << input;
      EXPECT_EQ(o.status, 0) << input;
    }
}

}  // namespace
