/*
 * Runs a program in a forked child with chosen standard streams and compares what it prints with a
 * reference program's output. The other run() overloads and the helpers that start a program all
 * end in the one taking Streams, which collects both outputs through Scratch files and the exit
 * status through waitpid. reference() puts a store on disk in front of that run, and same() sets
 * the solver against it. The stats helpers run the solver with --verbose and pick values out of
 * its standard error. fixedorder() computes an answer in this process, without running any
 * program.
 */
#include "harness.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <tuple>

// mkstemp rewrites the X's of name in place, so the array must be writable. An unnamed file loses
// its directory entry at once but lives on through fd until the destructor closes it.
Scratch::Scratch(bool named) {
  char name[] = "/tmp/a-test-XXXXXX";
  fd = mkstemp(name);
  if (fd < 0) throw std::runtime_error("mkstemp failed");
  if (named)
    path = name;
  else
    unlink(name);
}

Scratch::~Scratch() {
  close(fd);
  if (!path.empty()) unlink(path.c_str());
}

Outcome run(const std::string &path, const std::string &input) {
  return run(path, Streams{input});
}

Outcome run(const std::string &path, const std::string &input,
            std::vector<std::string> args) {
  Streams s{input};
  s.args = std::move(args);
  return run(path, s);
}

// The store's file for 'key', named for its 64-bit FNV-1a hash; the file
// holds the whole key, so that two keys with one hash are a miss, not a
// wrong answer.
static std::string stored(const std::string &key) {
  unsigned long long h = 14695981039346656037ULL;
  for (unsigned char c : key) h = (h ^ c) * 1099511628211ULL;
  // 16 hexadecimal digits and the terminating null; the zero padding gives every hash a name of
  // the same length.
  char name[17];
  snprintf(name, sizeof name, "%016llx", h);
  return std::string(REFERENCE_STORE) + "/" + name;
}

// A stored outcome: "KEYSIZE OUTSIZE ERRSIZE\n", then the three strings.
Outcome reference(const std::string &input, const std::vector<std::string> &args,
                  const std::string &program) {
  // Each part ends in a newline and a blank line comes before the input: program "ref" with
  // "--points" on "1 1" gives "ref\n--points\n\n1 1".
  std::string key = program + '\n';
  for (const std::string &a : args) key += a + '\n';
  key += '\n' + input;
  std::string path = stored(key);
  std::ifstream file(path, std::ios::binary);
  size_t sizes[3];
  // get() must take exactly the newline after the sizes, so that the reads below start at the
  // first byte of the key, whatever whitespace the strings hold.
  if (file >> sizes[0] >> sizes[1] >> sizes[2] && file.get() == '\n') {
    std::string parts[3];
    for (int i = 0; i < 3; i++) {
      parts[i].resize(sizes[i]);
      file.read(&parts[i][0], std::streamsize(sizes[i]));
    }
    // A short file leaves the stream failed, and another key with the same hash differs here; both
    // fall through to a fresh run. The status can be given as 0 because no other outcome is
    // stored.
    if (file && parts[0] == key) return {parts[1], parts[2], 0};
  }
  Streams s{input};
  s.args = args;
  Outcome o = run(program, s);
  if (o.status != 0) return o;
  // Written whole under a name of its own, then renamed: a twin running
  // side by side reads the old file, the new one, or none.
  mkdir(REFERENCE_STORE, 0777);
  std::string part = path + "." + std::to_string(getpid());
  {
    // The block closes the stream, and so flushes it, before the rename makes the file visible
    // under its final name.
    std::ofstream out(part, std::ios::binary);
    out << key.size() << ' ' << o.out.size() << ' ' << o.err.size() << '\n'
        << key << o.out << o.err;
  }
  rename(part.c_str(), path.c_str());
  return o;
}

// fork and exec, so that the limit and the signal disposition are the
// child's alone.
Outcome run(const std::string &path, const Streams &s) {
  Scratch input, output, error;
  if (write(input.fd, s.input.data(), s.input.size()) != ssize_t(s.input.size()))
    throw std::runtime_error("cannot write the input");
  // Writing left the offset at the end, and the child's descriptor 0 will share that offset:
  // without the rewind it would see an empty input.
  lseek(input.fd, 0, SEEK_SET);
  int in = input.fd, out = output.fd, pipein[2] = {-1, -1}, pipeout[2] = {-1, -1};
  if (s.in == In::pipe) {
    // The pipe is filled before any reader exists, so the input must fit in its buffer (64 KiB by
    // default on Linux); a longer one would block here for good.
    if (s.input.size() > 60000 || pipe(pipein) != 0) throw std::runtime_error("pipe");
    if (write(pipein[1], s.input.data(), s.input.size()) != ssize_t(s.input.size()))
      throw std::runtime_error("cannot fill the pipe");
    // With the write end closed before the fork, the child meets the end of the input after the
    // last byte.
    close(pipein[1]);
    in = pipein[0];
  }
  if (s.in == In::directory) in = open("/", O_RDONLY);
  if (s.out == Out::full) out = open("/dev/full", O_WRONLY);
  if (s.out == Out::widowed) {
    if (pipe(pipeout) != 0) throw std::runtime_error("pipe");
    // Closed before the fork, so that no process holds a read end and the child's first write
    // fails with EPIPE or raises SIGPIPE.
    close(pipeout[0]);
    out = pipeout[1];
  }
  std::vector<std::string> words = command(s.wrapper, path);
  words.insert(words.end(), s.args.begin(), s.args.end());
  std::vector<char *> argv;
  // argv points into the strings of words, which must not change from here to the exec.
  for (std::string &w : words) argv.push_back(&w[0]);
  argv.push_back(nullptr);
  fflush(nullptr);
  pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("cannot fork");
  if (pid == 0) {
    dup2(in, 0);
    dup2(out, 1);
    dup2(error.fd, 2);
    if (s.in == In::closed) close(0);
    if (s.out == Out::closed) close(1);
    // An ignored signal stays ignored across exec, as does the limit below, which therefore also
    // binds a wrapper or an emulator.
    if (!s.sigpipe) signal(SIGPIPE, SIG_IGN);
    rlimit limit{s.space, s.space};
    if (s.space != RLIM_INFINITY) setrlimit(RLIMIT_AS, &limit);
    execvp(argv[0], argv.data());
    // Reached only if execvp fails. The message lands in the captured standard error, and _exit
    // skips the exit handlers copied from the test process.
    dprintf(2, "cannot run %s: %s\n", argv[0], strerror(errno));
    _exit(127);
  }
  for (int fd : {pipein[0], pipeout[1]})
    if (fd >= 0) close(fd);
  // Pipe ends were closed just above and Scratch closes its own files, which leaves the directory
  // or the full device.
  if (in != input.fd && in != pipein[0]) close(in);
  if (out != output.fd && out != pipeout[1]) close(out);
  int ws;
  if (waitpid(pid, &ws, 0) != pid) throw std::runtime_error("waitpid failed");
  return {output.contents(), error.contents(), exitstatus(ws)};
}

std::vector<std::string> command(std::vector<std::string> first,
                                 const std::string &path) {
  std::istringstream emulator(EMULATOR);
  for (std::string w; emulator >> w;) first.push_back(w);
  first.push_back(path);
  return first;
}

std::string text(const Instance &in) {
  std::string s = std::to_string(in.n) + " " + std::to_string(in.m) + "\n";
  for (size_t i = 0; i < in.coords.size(); i++)
    s += in.coords[i] + (i % 3 == 2 ? "\n" : " ");
  return s;
}

std::string micros(long long v) {
  char buf[40];
  // Negating in unsigned arithmetic is defined even for the smallest long long. The sign is
  // printed apart, since the quotient can be 0: -5 gives "-0.000005".
  unsigned long long u = v < 0 ? 0ULL - (unsigned long long)v : (unsigned long long)v;
  snprintf(buf, sizeof buf, "%s%llu.%06llu", v < 0 ? "-" : "", u / 1000000, u % 1000000);
  return buf;
}

testing::AssertionResult same(const Instance &in) { return same(in, REFERENCE); }

testing::AssertionResult same(const Instance &in, const std::string &program) {
  std::string input = text(in);
  Outcome want = reference(input, {"--points"}, program);
  if (want.status != 0)
    return testing::AssertionFailure() << "the reference failed on\n" << input;
  // One reference run serves both passes: its first line is the answer expected without --points,
  // its whole output the one expected with it.
  std::string answer = want.out.substr(0, want.out.find('\n') + 1);
  for (bool points : {false, true}) {
    Outcome got =
        run(SOLVER, input,
            points ? std::vector<std::string>{"--points"} : std::vector<std::string>{});
    const std::string &wanted = points ? want.out : answer;
    if (got.out != wanted || !got.err.empty() || got.status != 0)
      return testing::AssertionFailure()
             << "n = " << in.n << ", m = " << in.m << (points ? ", --points" : "")
             << ":\n"
             << input << "solver: status " << got.status << ", stdout [" << got.out
             << "], stderr [" << got.err << "]\nreference: " << wanted;
  }
  return testing::AssertionSuccess();
}

std::string stats(const std::string &err, const std::string &key) {
  std::string wrong, value = statsvalue(err, key, wrong);
  if (!wrong.empty())
    ADD_FAILURE() << "the line of stats: " << wrong << "; standard error:\n" << err;
  return value;
}

long long statscount(const std::string &err, const std::string &key) {
  std::string value = stats(err, key);
  if (value.empty()) return -1;
  if (value.find_first_not_of("0123456789") != std::string::npos) {
    ADD_FAILURE() << key << "=" << value << " is not a count; standard error:\n" << err;
    return -1;
  }
  return std::stoll(value);
}

// The fill's fall-back is named on every fill, and on no other route.
std::string route(const Instance &in) {
  std::string err = run(SOLVER, text(in), {"--verbose"}).err, how = stats(err, "route"),
              fallback = stats(err, "fallback");
  if (how.empty()) return how;
  // Route "fill" with fallback "-" gives "fill -", while "exact" with "-" gives just "exact".
  return how == "fill" || fallback != "-" ? how + " " + fallback : how;
}

long long searched(const Instance &in) {
  return statscount(run(SOLVER, text(in), {"--verbose"}).err, "nodes");
}

int width() {
  return int(statscount(run(SOLVER, "2 2 0 0 0 1 0 0", {"--verbose"}).err, "lanes"));
}

bool smaller(const Instance &x, const Instance &y) {
  return std::make_tuple(x.n, x.m, text(x).size()) <
         std::make_tuple(y.n, y.m, text(y).size());
}

void allsame(std::vector<Instance> all) {
  std::stable_sort(all.begin(), all.end(), smaller);
  // ASSERT_TRUE returns from this function at the first difference, so the sort decides which
  // instance is reported.
  for (const Instance &in : all) ASSERT_TRUE(same(in));
}

TEST_P(Instances, Same) {
  const Routed &r = GetParam();
  if (!r.route.empty()) {
    EXPECT_EQ(route(r.in), r.route) << text(r.in);
  }
  EXPECT_TRUE(same(r.in));
}

std::vector<Routed> smallestfirst(std::vector<Routed> all) {
  std::stable_sort(all.begin(), all.end(),
                   [](const Routed &x, const Routed &y) { return smaller(x.in, y.in); });
  return all;
}

// GoogleTest takes only letters, digits and "_" in a name: an m below 0 is
// written "mminus1".
std::string named(const testing::TestParamInfo<Routed> &info) {
  int m = info.param.in.m;
  // Widened before the negation, so that the smallest int does not overflow. The index keeps names
  // apart when n and m repeat.
  return "n" + std::to_string(info.param.in.n) + "_m" + (m < 0 ? "minus" : "") +
         std::to_string(m < 0 ? -(long long)m : m) + "_" + std::to_string(info.index);
}

std::string fixedorder(const Instance &in) {
  int n = in.n;
  // Room for 20 points at most; a caller must keep n within that.
  double d[20][20] = {};
  for (int p = 0; p < n; p++)
    for (int q = 0; q < n; q++)
      for (int c = 0; c < 3; c++) {
        double t = strtod(in.coords[3 * p + c].c_str(), nullptr) -
                   strtod(in.coords[3 * q + c].c_str(), nullptr);
        d[p][q] += t * t;
      }
  // Stays 0 when no subset has m points, as with m > n or a negative m.
  double best = 0;
  for (int s = 0; s < 1 << n; s++) {
    if (__builtin_popcount(unsigned(s)) != in.m) continue;
    double total = 0;
    for (int p = 0; p < n; p++)
      for (int q = p + 1; q < n; q++)
        if ((s >> p & 1) && (s >> q & 1)) total += d[p][q];
    // A NaN total compares false and never replaces best.
    if (total > best) best = total;
  }
  // The largest double has 309 digits before the point, so "%.9lf\n" needs at most 321 bytes with
  // the null.
  char buf[400];
  snprintf(buf, sizeof buf, "%.9lf\n", best);
  return buf;
}
