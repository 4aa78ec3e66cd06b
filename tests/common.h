// What the test programs and the differential fuzz target share, and the
// benchmark too: the outcome of a run, how the counts are read, the line of
// --verbose for programs, and the lattice points of a sphere. Header-only,
// so that the fuzz target stays one file for its compiler.
#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <climits>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

struct Outcome {
  std::string out, err;
  int status;  // exit status, or 128 + signal
};

// The exit status of a child as waitpid reports it, or 128 + its signal.
inline int exitstatus(int ws) {
  return WIFEXITED(ws) ? WEXITSTATUS(ws) : 128 + WTERMSIG(ws);
}

// The whole of the file open as 'fd', from its start.
inline std::string slurp(int fd) {
  std::string s;
  char buf[4096];
  lseek(fd, 0, SEEK_SET);
  for (ssize_t k; (k = read(fd, buf, sizeof buf)) > 0;) s.append(buf, size_t(k));
  return s;
}

// The counts n and m at the start of 'input' as "%d%d" reads them, or false
// if either is outside the int range. A count without digits reads as 0 and
// ends the reading, so m is 0 too when n has none.
inline bool counts(const std::string &input, long long &n, long long &m) {
  size_t i = 0;
  n = m = 0;
  for (long long *v : {&n, &m}) {
    while (i < input.size() && std::isspace(static_cast<unsigned char>(input[i]))) i++;
    bool neg = i < input.size() && input[i] == '-';
    if (i < input.size() && (input[i] == '-' || input[i] == '+')) i++;
    size_t start = i;
    for (; i < input.size() && std::isdigit(static_cast<unsigned char>(input[i])); i++)
      if (*v <= INT_MAX) *v = *v * 10 + (input[i] - '0');  // stops far outside the range
    if (neg) *v = -*v;
    if (*v < INT_MIN || *v > INT_MAX) return false;
    if (i == start) break;
  }
  return true;
}

// The keys of the line for programs that --verbose ends standard error with,
// "a: stats route=R fallback=F refused=W nodes=N near=K filled=L lanes=W
// weighed=G",
// in their order; a later solver may add keys after them. The other lines
// of --verbose are for people: their wording may change.
const char *const statskeys[] = {"route", "fallback", "refused", "nodes",
                                 "near",  "filled",   "lanes",   "weighed"};

// The value of 'key' on that line of the standard error 'err', or "" with
// what is wrong in 'wrong' (else empty): no such line at the end, a second
// one, its keys out of their order, or no such key.
inline std::string statsvalue(const std::string &err, const std::string &key,
                              std::string &wrong) {
  const std::string head = "a: stats ";
  size_t last =
      err.size() < 2 ? 0 : err.rfind('\n', err.size() - 2) + 1;  // npos + 1 is 0
  int heads = err.compare(0, head.size(), head) == 0;
  for (size_t at = err.find('\n' + head); at != std::string::npos;
       at = err.find('\n' + head, at + 1))
    heads++;
  wrong = "";
  if (err.empty() || err.back() != '\n' || err.compare(last, head.size(), head) != 0) {
    wrong = "standard error does not end with a line 'a: stats ...'";
    return "";
  }
  if (heads > 1) {
    wrong = "more than one line 'a: stats ...'";
    return "";
  }
  std::vector<std::string> words(1);
  for (size_t at = last + head.size(); at + 1 < err.size(); at++)
    if (err[at] == ' ')
      words.emplace_back();
    else
      words.back() += err[at];
  std::string value;
  bool found = false;
  for (size_t i = 0; i < words.size() && wrong.empty(); i++) {
    size_t is = words[i].find('=');
    std::string name = words[i].substr(0, is);
    if (is == std::string::npos || is == 0 || is + 1 == words[i].size())
      wrong = "'" + words[i] + "' is not KEY=VALUE";
    else if (i < std::size(statskeys) && name != statskeys[i])
      wrong = "'" + words[i] + "' where " + statskeys[i] + "= belongs";
    else if (name == key && !found)
      value = words[i].substr(is + 1), found = true;
  }
  if (wrong.empty() && words.size() < std::size(statskeys))
    wrong = "no key " + std::string(statskeys[words.size()]);
  if (wrong.empty() && !found) wrong = "no key " + key;
  return wrong.empty() ? value : "";
}

// The whole points u with |u|^2 = r2, x and y ascending, each z before -z.
inline std::vector<std::array<long long, 3>> spherepoints(long long r2) {
  std::vector<std::array<long long, 3>> at;
  long long top = std::llround(std::sqrt(double(r2)));
  for (long long x = -top; x <= top; x++)
    for (long long y = -top; y <= top; y++) {
      long long rest = r2 - x * x - y * y,
                z = rest < 0 ? -1 : std::llround(std::sqrt(double(rest)));
      if (z < 0 || z * z != rest) continue;
      at.push_back({x, y, z});
      if (z != 0) at.push_back({x, y, -z});
    }
  return at;
}
