// Times the solver against the plain algorithm, as whole processes on the
// same fixed-seed instances, in pairs run back to back (in alternating order,
// so that neither always runs on a warmer machine), and prints how many times
// faster the solver is: the median of the per-pair ratios, against the
// target for that kind of instance (below 1: how much slower it may be), and
// the median of each program's peak resident set, against its limit where
// there is one. Exits with status 1 when a target is missed. With --growth,
// it prints instead how the median times of the solver and of the plain
// algorithm grow with n, at m = n / 2 and m = n, against no target. With
// --versus, it times two builds of the solver against each other in the same
// way, and fails when they print different answers.
//
// Beside each wall time is the processor time of the process (user and
// system, from wait4): on a host shared with other work, a process waits for
// a core, and only its wall time counts that.
//
//   bench SOLVER REFERENCE READONLY [READONLY_STATIC] [ROUNDS]
//   bench --growth SOLVER REFERENCE [PAIRS]
//   bench --versus SOLVER_A SOLVER_B [PAIRS]
//   bench --wide SOLVER [RUNS]
//   bench --sweep SOLVER [RUNS] [SEEDS]
//
// READONLY_STATIC is the same reads linked as the solver is; without it, its
// row is skipped. A fourth argument of digits alone is ROUNDS (a program
// named so is given as ./NAME).
//
// With --wide, a table of the solver's times past 20 points, by n, kind of
// instance and m, with the route that each took or the refusal. With
// --sweep, every m that the points of the tables answer (2..POINTS_LIMIT -
// 1, reals up to FILL_MOST), and a few m from 2 to n - 1 past them, for each
// kind and SEEDS seeds (the first is --wide's): the slowest run of each
// kind and band and the median over its runs, against the limit of the
// band; exits with status 1 when one took longer.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "../tests/common.h"

extern char **environ;

namespace {

struct Run {
  double seconds, cpu_seconds;
  long rss_kb;
};

double seconds(const timeval &t) { return double(t.tv_sec) + 1e-6 * double(t.tv_usec); }

// Appends all that can be read from 'fd' to 'text', then closes 'fd'.
void drain(int fd, std::string &text) {
  char buf[4096];
  ssize_t got;
  while ((got = read(fd, buf, sizeof buf)) != 0) {
    if (got > 0)
      text.append(buf, size_t(got));
    else if (errno != EINTR)
      break;
  }
  close(fd);
}

// Runs 'path' on the file 'input'. Its standard output goes to 'output' when
// given, else to /dev/null. A pipe costs both programs of a pair the same.
Run run(const char *path, const std::string &input, std::string *output = nullptr) {
  int in = open(input.c_str(), O_RDONLY), out = -1, from = -1;
  if (output) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) == 0) from = ends[0], out = ends[1];
  } else {
    out = open("/dev/null", O_WRONLY);
  }
  if (in < 0 || out < 0) {
    fprintf(stderr, "bench: cannot open %s or an output for it\n", input.c_str());
    exit(2);
  }
  posix_spawn_file_actions_t acts;
  posix_spawn_file_actions_init(&acts);
  posix_spawn_file_actions_adddup2(&acts, in, 0);
  posix_spawn_file_actions_adddup2(&acts, out, 1);
  char *argv[] = {const_cast<char *>(path), nullptr};
  auto start = std::chrono::steady_clock::now();
  pid_t pid;
  if (posix_spawn(&pid, path, &acts, nullptr, argv, environ) != 0) {
    fprintf(stderr, "bench: cannot start %s\n", path);
    exit(1);
  }
  close(out);  // else the pipe never ends
  if (output) output->clear(), drain(from, *output);
  int status;
  rusage use;
  wait4(pid, &status, 0, &use);
  std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  posix_spawn_file_actions_destroy(&acts);
  close(in);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    fprintf(stderr, "bench: %s failed on %s\n", path, input.c_str());
    exit(1);
  }
  return {took.count(), seconds(use.ru_utime) + seconds(use.ru_stime), use.ru_maxrss};
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  size_t h = v.size() / 2;
  return v.size() % 2 ? v[h] : (v[h - 1] + v[h]) / 2;
}

// Writes an instance with coordinates uniform in -1000..1000, as integers or
// with six decimals, to a new temporary file (in TMPDIR, else /tmp).
std::string instance(int n, int m, bool real, unsigned seed) {
  std::mt19937_64 gen(seed);
  const char *dir = getenv("TMPDIR");
  std::string path = std::string(dir && *dir ? dir : "/tmp") + "/a-bench-XXXXXX";
  std::vector<char> name(path.c_str(), path.c_str() + path.size() + 1);  // and its 0
  int fd = mkstemp(name.data());
  FILE *f = fd < 0 ? nullptr : fdopen(fd, "w");
  if (!f) {
    perror("bench: cannot write a temporary instance");
    exit(2);
  }
  fprintf(f, "%d %d\n", n, m);
  for (int i = 0; i < 3 * n; i++) {
    long long v = (long long)(gen() % 2000000001ULL) - 1000000000;
    if (real)
      fprintf(f, "%s%lld.%06lld%c", v < 0 ? "-" : "", llabs(v) / 1000000,
              llabs(v) % 1000000, i % 3 == 2 ? '\n' : ' ');
    else
      fprintf(f, "%lld%c", v / 1000000, i % 3 == 2 ? '\n' : ' ');
  }
  bool failed = ferror(f);
  if (fclose(f) != 0 || failed) {
    fprintf(stderr, "bench: cannot write %s\n", name.data());
    remove(name.data());
    exit(2);
  }
  return name.data();
}

struct Pairs {
  std::vector<double> mine, theirs, ratio, mine_kb, theirs_kb;
  std::vector<double> mine_cpu, theirs_cpu, cpu_ratio;
};

// Adds 'count' pairs of runs of 'solver' and 'other' on 'input' to 'p'. With
// 'outputs', also keeps the standard output of every run there.
void time_pairs(const char *solver, const char *other, const std::string &input,
                int count, Pairs &p, std::vector<std::string> *outputs = nullptr) {
  std::string out_a, out_b;
  std::string *to_a = outputs ? &out_a : nullptr, *to_b = outputs ? &out_b : nullptr;
  for (int r = 0; r < count; r++) {
    Run a, b;
    if (r % 2) {
      b = run(other, input, to_b);
      a = run(solver, input, to_a);
    } else {
      a = run(solver, input, to_a);
      b = run(other, input, to_b);
    }
    p.mine.push_back(a.seconds);
    p.theirs.push_back(b.seconds);
    p.ratio.push_back(b.seconds / a.seconds);
    p.mine_kb.push_back(double(a.rss_kb));
    p.theirs_kb.push_back(double(b.rss_kb));
    p.mine_cpu.push_back(a.cpu_seconds);
    p.theirs_cpu.push_back(b.cpu_seconds);
    p.cpu_ratio.push_back(b.cpu_seconds / a.cpu_seconds);
    if (outputs) outputs->push_back(out_a), outputs->push_back(out_b);
  }
}

// Whether 'text' is one or more digits and nothing else.
bool digits(const char *text) {
  return *text && strspn(text, "0123456789") == strlen(text);
}

// The count given as 'text', from 1 to 1000, or 'fallback' when there is none.
int count_arg(const char *text, const char *what, int fallback) {
  if (!text) return fallback;
  char *end;
  long value = strtol(text, &end, 10);
  if (*text == '\0' || *end != '\0' || value < 1 || value > 1000) {
    fprintf(stderr, "bench: %s must be a whole number from 1 to 1000, not '%s'\n", what,
            text);
    exit(2);
  }
  return int(value);
}

// One instance of real coordinates for each n and m, as the targets use.
int growth(const char *solver, const char *reference, int pairs) {
  printf("%s build, real coordinates, %d pairs on one instance for each n and m\n",
         BUILD_TYPE, pairs);
  printf("%3s %3s %12s %12s %9s %12s %12s %9s\n", "n", "m", "solver ms", "reference ms",
         "speed-up", "solver cpu", "ref. cpu", "cpu ratio");
  for (int n = 10; n <= 20; n++)
    for (int m : {n / 2, n}) {
      std::string input = instance(n, m, true, 1);
      Pairs p;
      time_pairs(solver, reference, input, pairs, p);
      remove(input.c_str());
      printf("%3d %3d %12.3f %12.3f %8.1fx %12.3f %12.3f %8.1fx\n", n, m,
             1e3 * median(p.mine), 1e3 * median(p.theirs), median(p.ratio),
             1e3 * median(p.mine_cpu), 1e3 * median(p.theirs_cpu), median(p.cpu_ratio));
      fflush(stdout);
    }
  return 0;
}

// The place of the first of 'outputs' that is not the first, or 0.
size_t first_other(const std::vector<std::string> &outputs) {
  for (size_t i = 1; i < outputs.size(); i++)
    if (outputs[i] != outputs[0]) return i;
  return 0;
}

// A over B for each pair of 'mine' (A) and 'theirs' (B).
std::vector<double> over(const std::vector<double> &mine,
                         const std::vector<double> &theirs) {
  std::vector<double> r;
  for (size_t i = 0; i < mine.size(); i++) r.push_back(mine[i] / theirs[i]);
  return r;
}

// Shows a line of output with its newline as \n, so that one missing shows.
std::string shown(const std::string &text) {
  std::string s;
  for (char c : text) s += c == '\n' ? std::string("\\n") : std::string(1, c);
  return s;
}

// Build A against build B, on the instances of the targets and some between.
// Both must print the same on every instance, on every run: a difference
// fails the run, and its instance is kept for a look.
int versus(const char *a, const char *b, int pairs) {
  struct Kind {
    const char *what;
    int n, m;
    bool real;
  } kinds[] = {
      {"real, n = 20, m = 20", 20, 20, true},
      {"real, n = 20, m = 17", 20, 17, true},
      {"real, n = 20, m = 10", 20, 10, true},
      {"real, n = 20, m = 3", 20, 3, true},
      {"integer, n = 20, m = 20", 20, 20, false},
      {"integer, n = 20, m = 10", 20, 10, false},
      {"real, n = 16, m = 8", 16, 8, true},
      {"real, n = 12, m = 6", 12, 6, true},
  };
  printf("A: %s\nB: %s\n%d pairs on each of 3 instances of each kind\n", a, b, pairs);
  printf("A/B: the median of the per-pair ratios, above 1 where B is faster\n");
  printf("%-24s %8s %8s %7s %8s %8s %7s %8s %8s %s\n", "instances", "A ms", "B ms", "A/B",
         "A cpu", "B cpu", "A/B", "A kB", "B kB", "output");
  bool differ = false;
  for (const Kind &k : kinds) {
    Pairs p;
    bool same = true;
    for (unsigned seed = 1; seed <= 3; seed++) {
      std::string input = instance(k.n, k.m, k.real, seed);
      std::vector<std::string> outputs;
      time_pairs(a, b, input, pairs, p, &outputs);
      if (size_t i = first_other(outputs)) {
        fprintf(stderr, "bench: %s, seed %u (kept in %s): A printed \"%s\", %s \"%s\"\n",
                k.what, seed, input.c_str(), shown(outputs[0]).c_str(),
                i % 2 ? "B" : "later A", shown(outputs[i]).c_str());
        same = false;
      } else {
        remove(input.c_str());
      }
    }
    printf("%-24s %8.3f %8.3f %6.2fx %8.3f %8.3f %6.2fx %8.0f %8.0f %s\n", k.what,
           1e3 * median(p.mine), 1e3 * median(p.theirs), median(over(p.mine, p.theirs)),
           1e3 * median(p.mine_cpu), 1e3 * median(p.theirs_cpu),
           median(over(p.mine_cpu, p.theirs_cpu)), median(p.mine_kb), median(p.theirs_kb),
           same ? "same" : "DIFFERENT");
    fflush(stdout);
    differ |= !same;
  }
  return differ;
}

// ---- Past 20 points (bench --wide) ----

// One run of 'solver' on 'input' with --verbose and --points: its time, and
// how it ended: the route that it names, or "refused" and its reason.
struct Ended {
  double seconds;
  std::string how;
  long rss_kb;  // the peak resident set
};

Ended run_wide(const char *solver, const std::string &input) {
  char errname[] = "/tmp/a-bench-err-XXXXXX";
  int in = open(input.c_str(), O_RDONLY), out = open("/dev/null", O_WRONLY),
      err = mkstemp(errname);
  if (in < 0 || out < 0 || err < 0) {
    fprintf(stderr, "bench: cannot open %s, /dev/null or a scratch file\n",
            input.c_str());
    exit(2);
  }
  unlink(errname);
  posix_spawn_file_actions_t acts;
  posix_spawn_file_actions_init(&acts);
  posix_spawn_file_actions_adddup2(&acts, in, 0);
  posix_spawn_file_actions_adddup2(&acts, out, 1);
  posix_spawn_file_actions_adddup2(&acts, err, 2);
  char options[] = "-vp", *argv[] = {const_cast<char *>(solver), options, nullptr};
  auto start = std::chrono::steady_clock::now();
  pid_t pid;
  if (posix_spawn(&pid, solver, &acts, nullptr, argv, environ) != 0) {
    fprintf(stderr, "bench: cannot start %s\n", solver);
    exit(1);
  }
  int status;
  rusage use;
  wait4(pid, &status, 0, &use);
  std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  posix_spawn_file_actions_destroy(&acts);
  std::string said = slurp(err), wrong;
  close(in), close(out), close(err);
  if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) {
    fprintf(stderr, "bench: %s failed on %s\n", solver, input.c_str());
    exit(1);
  }
  // The line of stats, not the lines for people, whose wording may change.
  std::string route = statsvalue(said, "route", wrong),
              refused = statsvalue(said, "refused", wrong);
  if (!wrong.empty() || (WEXITSTATUS(status) == 1) != (refused != "-")) {
    fprintf(stderr, "bench: %s on %s: %s\n%s", solver, input.c_str(),
            wrong.empty() ? "its status and refused= disagree" : wrong.c_str(),
            said.c_str());
    exit(1);
  }
  if (refused != "-") {
    const std::string reasons[][2] = {{"fillsize", "m > " + std::to_string(FILL_MOST)},
                                      {"fillcost", "fill cost"},
                                      {"infinite", "infinite"},
                                      {"guard", "overflow guard"},
                                      {"budget", "budget"},
                                      {"nearcap", "near sets"}};
    std::string how = "refused: " + refused;  // a reason new to the bench, by its key
    for (const auto &r : reasons)
      if (refused == r[0]) how = "refused: " + r[1];
    return {took.count(), how, use.ru_maxrss};
  }
  // Past 20 points every route is wide-exact or wide-fill, large or
  // large-fill past the tables, or none.
  return {took.count(), route.rfind("wide-", 0) == 0 ? route.substr(5) : route,
          use.ru_maxrss};
}

// The kinds of instance past 20 points: coordinates from a fixed seed. The
// sweep takes the first 'swept'; the points near a sphere of radius 1000
// (directions, rounded to whole numbers or with a jitter of 0.01), where
// every total is about m^2 R^2 - |sum y|^2, are in the table only; the
// lattice points of spheres x^2 + y^2 + z^2 = R2 and of a circle x^2 + y^2
// = 32045 (its 64 points), from 'lattice' on, in the table and in the sweep,
// up to the most points of the tables.
const char *const wide_kinds[] = {
    "uniform real", "integer",        "grid 0..3",     "cube corners",  "duplicated",
    "clustered",    "clustered real", "mirrored real", "near a sphere", "sphere real",
    "sphere 10201", "sphere 2025",    "sphere 1105",   "circle 32045"};
const int swept = 8, lattice = 10, kinds_all = 14;
static_assert(sizeof wide_kinds / sizeof *wide_kinds == kinds_all,
              "a name for each kind");

// The lattice points of a kind from 'lattice' on, in a fixed order.
std::vector<std::array<long long, 3>> lattice_points(int kind) {
  std::vector<std::array<long long, 3>> at = spherepoints(kind == 10   ? 10201
                                                          : kind == 11 ? 2025
                                                          : kind == 12 ? 1105
                                                                       : 32045);
  if (kind == 13)
    at.erase(
        std::remove_if(at.begin(), at.end(), [](const auto &u) { return u[2] != 0; }),
        at.end());
  return at;
}

std::string wide_instance(int kind, int n, int m, int seed = 0) {
  std::mt19937_64 gen(unsigned(1000 * kind + n + 7919 * seed));
  auto pick = [&](long long lo, long long hi) {
    return lo + (long long)(gen() % (unsigned long long)(hi - lo + 1));
  };
  char name[] = "/tmp/a-bench-XXXXXX";
  int fd = mkstemp(name);
  FILE *f = fd < 0 ? nullptr : fdopen(fd, "w");
  if (!f) {
    perror("bench: cannot write a temporary instance");
    exit(2);
  }
  fprintf(f, "%d %d\n", n, m);
  std::vector<double> c;
  if (kind >= lattice) {  // n of them, drawn
    std::vector<std::array<long long, 3>> at = lattice_points(kind);
    for (size_t i = at.size() - 1; i > 0; i--) std::swap(at[i], at[gen() % (i + 1)]);
    for (int p = 0; p < n && p < int(at.size()); p++)
      fprintf(f, "%lld %lld %lld\n", at[size_t(p)][0], at[size_t(p)][1],
              at[size_t(p)][2]);
  }
  for (int p = 0; kind < lattice && p < n; p++) {
    double direction[3] = {0, 0, 0}, norm = 2;  // none yet
    while (kind >= 8 && (norm > 1 || norm < 0.01)) {
      norm = 0;
      for (double &e : direction)
        e = double(pick(-1000000, 1000000)) / 1e6, norm += e * e;
    }
    for (int k = 0; k < 3; k++) {
      double v = 0;
      double centre = k == p % 4 - 1 ? 1000 : 0;  // four groups far apart
      switch (kind) {
        case 0:
          v = double(pick(-1000000000, 1000000000)) / 1e6;
          break;
        case 1:
          v = double(pick(-1000, 1000));
          break;
        case 2:
          v = double(pick(0, 3));
          break;
        case 3:
          v = double(pick(0, 1) * 100);
          break;
        case 4:
          v = p < n / 2 ? double(pick(-1000, 1000)) : c[size_t(3 * (p - n / 2) + k)];
          break;
        case 5:
          v = centre + double(pick(-3, 3));
          break;
        case 6:
          v = centre + double(pick(-3000000, 3000000)) / 1e6;
          break;
        case 8:
          v = double(std::llround(1000 * direction[k] / std::sqrt(norm)));
          break;
        case 9:
          v = 1000 * direction[k] / std::sqrt(norm) + double(pick(-10000, 10000)) / 1e6;
          break;
        default:
          v = p % 2 == 0 ? double(pick(-1000000000, 1000000000)) / 1e6
              : k == 0   ? -c[size_t(3 * (p - 1))]
                         : c[size_t(3 * (p - 1) + k)];
      }
      c.push_back(v);
      fprintf(f, "%.6f%c", v, k == 2 ? '\n' : ' ');
    }
  }
  bool failed = ferror(f);
  if (fclose(f) != 0 || failed) {
    fprintf(stderr, "bench: cannot write %s\n", name);
    remove(name);
    exit(2);
  }
  return name;
}

// 'runs' runs of the solver on one instance of a kind: the median time, and
// how the last run ended.
Ended median_wide(const char *solver, int kind, int n, int m, int seed, int runs) {
  std::string input = wide_instance(kind, n, m, seed);
  std::vector<double> times, kb;
  std::string how;
  for (int r = 0; r < runs; r++) {
    Ended e = run_wide(solver, input);
    times.push_back(e.seconds), kb.push_back(double(e.rss_kb));
    how = e.how;
  }
  remove(input.c_str());
  return {median(times), how, long(median(kb))};
}

// Whether the kind has coordinates that are not whole numbers apart.
bool real_kind(int kind) { return kind == 0 || kind == 6 || kind == 7 || kind == 9; }

// For n = 24, 32, 48, the most points of the tables and 128 to the most
// points of all, each kind and a few m: the median time of 'runs' runs and
// how the solver ended, as a table in Markdown; for m = 24 and the most
// points of one fill, where reals fill a table of their own, with the
// median peak resident set.
int wide(const char *solver, int runs) {
  printf(
      "%s build, with --points, the median of %d runs for each n, kind and m (ms; the "
      "route, or a refusal; at m = 24 and %d the peak resident set)\n\n",
      BUILD_TYPE, runs, FILL_MOST);
  printf(
      "| n | kind | m = 3 | m = 10 | m = 20 | m = n / 2 | m = 24 | m = %d |\n"
      "|---|---|---|---|---|---|---|---|\n",
      FILL_MOST);
  for (int n : {24, 32, 48, POINTS_LIMIT, 128, 1000, 10000, MOST_POINTS})
    for (int kind = 0; kind < (n <= POINTS_LIMIT ? kinds_all : lattice); kind++) {
      printf("| %d | %s |", n, wide_kinds[kind]);
      const int ms[] = {3, 10, 20, n / 2, 24, FILL_MOST}, large = 4;  // from ms[large]
      for (int column = 0; column < 6; column++) {
        int m = ms[column];
        if (m > n) {
          printf(" - |");
          continue;
        }
        Ended e = median_wide(solver, kind, n, m, 0, runs);
        printf(" %.1f %s", 1e3 * e.seconds, e.how.c_str());
        if (column >= large) printf(", %.0f MB", double(e.rss_kb) / 1024);
        printf(" |");
        fflush(stdout);
      }
      printf("\n");
    }
  return 0;
}

// The bands of m that the sweep runs for a kind at n points, each against
// its limit in ms: reals past m = 20 in bands of their own (they fill
// tables of 2^m totals). At the points of the tables every m answered; past
// them a few m from 2 to n - 1 (reals up to FILL_MOST), the bands up to m =
// 20 against the times that a user of n points should wait: uniform ones
// 0.1 s up to 10,000 points and 1 s at the most, the others 1 s; the fills
// past m = 20 0.5 s up to m = 24, with the search over the points. A run
// refused counts with its time, and the bands say how many were.
struct Band {
  int low, high;
  double most_ms;
  std::vector<int> ms;  // its m
};
std::vector<Band> bands(int kind, int n) {
  auto every = [](int low, int high, double most_ms) {
    Band b{low, high, most_ms, {}};
    for (int m = low; m <= high; m++) b.ms.push_back(m);
    return b;
  };
  if (n <= POINTS_LIMIT) {
    if (!real_kind(kind)) return {every(2, n - 1, kind < 5 ? 10.0 : 1000.0)};
    return {every(2, 20, kind == 0 ? 10.0 : 1000.0), every(21, 24, 300),
            every(25, FILL_MOST, 3000)};
  }
  auto some = [&](int low, int high, double most_ms) {
    Band b{low, high, most_ms, {}};
    for (int m : {2, 3, 5, 10, 20, 21, 24, 25, 28, 100, n / 10, n / 2, n - 1})
      if (m >= low && m <= high && (b.ms.empty() || m > b.ms.back())) b.ms.push_back(m);
    return b;
  };
  const double limit = kind < 2 ? (n <= 10000 ? 100.0 : 1000.0) : 1000.0;
  if (!real_kind(kind)) return {some(2, n - 1, limit)};
  return {some(2, 20, limit), some(21, 24, 500), some(25, FILL_MOST, 3000)};
}

// For the most points of the tables and past them up to the most of all,
// each kind, the bands' m and 'seeds' seeds: the median of 'runs' runs of
// each; per kind and band the slowest, with its m and seed, and the median
// of them all, against the band's limit.
int sweep(const char *solver, int runs, int seeds) {
  printf(
      "%s build, with --points, n = %d: every m answered (reals: 2..%d, the others "
      "2..n - 1); past it a few m of each band; %d seeds, the median of %d runs of each "
      "(ms)\n\n",
      BUILD_TYPE, POINTS_LIMIT, FILL_MOST, seeds, runs);
  printf(
      "| n | kind | m | slowest | its m, seed | its route | median | limit | refused |\n"
      "|---|---|---|---|---|---|---|---|---|\n");
  bool missed = false;
  for (int n : {POINTS_LIMIT, 128, 1000, 10000, MOST_POINTS})
    for (int kind = 0; kind < (n <= POINTS_LIMIT ? kinds_all : swept); kind++)
      for (const Band &b :
           kind >= swept && kind < lattice ? std::vector<Band>{} : bands(kind, n)) {
        std::vector<double> all;
        double slowest = -1;
        int slow_m = 0, slow_seed = 0;
        std::string slow_how;
        int refusals = 0;
        for (int seed = 0; seed < seeds; seed++)
          for (int m : b.ms) {
            Ended e = median_wide(solver, kind, n, m, seed, runs);
            double ms = 1e3 * e.seconds;
            all.push_back(ms);
            refusals += e.how.rfind("refused", 0) == 0;
            if (ms > slowest)
              slowest = ms, slow_m = m, slow_seed = seed, slow_how = e.how;
          }
        bool over = slowest > b.most_ms;
        missed = missed || over;
        printf("| %d | %s | %d..%d | %.1f%s | %d, %d | %s | %.1f | %.0f | %d of %zu |\n",
               n, wide_kinds[kind], b.low, b.high, slowest, over ? " MISSED" : "", slow_m,
               slow_seed, slow_how.c_str(), median(all), b.most_ms, refusals, all.size());
        fflush(stdout);
      }
  return missed ? 1 : 0;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc > 1 && std::string(argv[1]) == "--sweep") {
    if (argc < 3 || argc > 5) {
      fprintf(stderr, "usage: bench --sweep SOLVER [RUNS] [SEEDS]\n");
      return 2;
    }
    return sweep(argv[2], count_arg(argc > 3 ? argv[3] : nullptr, "RUNS", 3),
                 count_arg(argc > 4 ? argv[4] : nullptr, "SEEDS", 3));
  }
  if (argc > 1 && std::string(argv[1]) == "--wide") {
    if (argc < 3 || argc > 4) {
      fprintf(stderr, "usage: bench --wide SOLVER [RUNS]\n");
      return 2;
    }
    return wide(argv[2], count_arg(argc > 3 ? argv[3] : nullptr, "RUNS", 3));
  }
  if (argc > 1 && std::string(argv[1]) == "--growth") {
    if (argc < 4 || argc > 5) {
      fprintf(stderr, "usage: bench --growth SOLVER REFERENCE [PAIRS]\n");
      return 2;
    }
    return growth(argv[2], argv[3], count_arg(argc > 4 ? argv[4] : nullptr, "PAIRS", 5));
  }
  if (argc > 1 && std::string(argv[1]) == "--versus") {
    if (argc < 4 || argc > 5) {
      fprintf(stderr, "usage: bench --versus SOLVER_A SOLVER_B [PAIRS]\n");
      return 2;
    }
    return versus(argv[2], argv[3], count_arg(argc > 4 ? argv[4] : nullptr, "PAIRS", 35));
  }
  if (argc < 4 || argc > 6) {
    fprintf(stderr,
            "usage: bench SOLVER REFERENCE READONLY [READONLY_STATIC] [ROUNDS]\n"
            "       bench --growth SOLVER REFERENCE [PAIRS]\n"
            "       bench --versus SOLVER_A SOLVER_B [PAIRS]\n"
            "       bench --wide SOLVER [RUNS]\n"
            "       bench --sweep SOLVER [RUNS] [SEEDS]\n");
    return 2;
  }
  const char *static_floor = argc > 4 && !digits(argv[4]) ? argv[4] : nullptr;
  if (argc == 6 && !static_floor) {
    fprintf(stderr, "bench: READONLY_STATIC '%s' is a number: give it as ./%s\n", argv[4],
            argv[4]);
    return 2;
  }
  int rounds =
      count_arg(argc > 4 + !!static_floor ? argv[argc - 1] : nullptr, "ROUNDS", 7);
  struct Case {
    const char *what;
    int n, m;
    bool real;
    const char *against;  // the program it is compared with, or null
    const char *name;     // its name in the report
    double least;         // the speed-up that it must reach
    double memory;        // the most peak memory against the other's, or 0
    int repeat;           // pairs per round: more where one pair takes 1 ms
  } cases[] = {
      {"real, n = 20, m = 20", 20, 20, true, argv[2], "reference", 170, 1.05, 1},
      {"real, n = 20, m = 10", 20, 10, true, argv[2], "reference", 400, 1.05, 1},
      {"integer, n = 20, m = 10", 20, 10, false, argv[2], "reference", 520, 1.05, 1},
      // Runs of well under a millisecond, mostly the start of a process: the
      // solver, linked statically, must start and solve sooner than the
      // reads alone take when linked dynamically (as READONLY is). A few
      // pairs leave the median ratio a few percent off.
      {"real, n = 12, m = 6", 12, 6, true, argv[3], "read only", 1.2, 0, 20},
      // Against the same reads, started as the solver is: what is left is the
      // time to solve, which may add at most a tenth to the floor's time.
      {"integer, n = 20, m = 10", 20, 10, false, static_floor, "static floor", 1 / 1.1, 0,
       20},
  };
  printf("%s build, %d rounds on each of 3 instances (times 20 against the floors)\n",
         BUILD_TYPE, rounds);
  printf("%-24s %-12s %10s %10s %9s %7s %10s %10s %7s\n", "instances", "against",
         "solver ms", "other ms", "speed-up", "target", "solver kB", "other kB", "limit");
  bool missed = false;
  for (const Case &c : cases) {
    if (!c.against) {
      printf("%-24s %-12s skipped: no READONLY_STATIC given\n", c.what, c.name);
      continue;
    }
    Pairs p;
    for (unsigned seed = 1; seed <= 3; seed++) {
      std::string input = instance(c.n, c.m, c.real, seed);
      time_pairs(argv[1], c.against, input, rounds * c.repeat, p);
      remove(input.c_str());
    }
    double speedup = median(p.ratio), kb = median(p.mine_kb),
           other_kb = median(p.theirs_kb);
    bool fast = speedup >= c.least, small = !c.memory || kb <= c.memory * other_kb;
    char limit[16] = "";
    if (c.memory) snprintf(limit, sizeof limit, "%.2fx", c.memory);
    printf("%-24s %-12s %10.3f %10.3f %8.2fx %6.2fx %10.0f %10.0f %7s  %s\n", c.what,
           c.name, 1e3 * median(p.mine), 1e3 * median(p.theirs), speedup, c.least, kb,
           other_kb, limit,
           fast && small ? "ok"
           : !fast       ? "MISSED: speed"
                         : "MISSED: memory");
    missed |= !fast || !small;
  }
  return missed;
}
