// What the test programs and the differential fuzz target share: the outcome
// of a run and how the counts are read. Header-only, so that the fuzz target
// stays one file for its compiler.
#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <climits>
#include <string>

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
