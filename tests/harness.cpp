#include "harness.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

extern char **environ;

namespace {

int scratch(std::string &name) {
  char path[] = "/tmp/a-test-XXXXXX";
  int fd = mkstemp(path);
  if (fd < 0) throw std::runtime_error("mkstemp failed");
  name = path;
  return fd;
}

std::string slurp(int fd) {
  std::string s;
  char buf[4096];
  lseek(fd, 0, SEEK_SET);
  for (ssize_t k; (k = read(fd, buf, sizeof buf)) > 0;) s.append(buf, size_t(k));
  return s;
}

}  // namespace

Outcome run(const std::string &path, const std::string &input) {
  std::string names[3];
  int fds[3];
  for (int i = 0; i < 3; i++) fds[i] = scratch(names[i]);
  if (write(fds[0], input.data(), input.size()) != ssize_t(input.size()))
    throw std::runtime_error("cannot write the input");
  lseek(fds[0], 0, SEEK_SET);
  posix_spawn_file_actions_t acts;
  posix_spawn_file_actions_init(&acts);
  for (int i = 0; i < 3; i++) posix_spawn_file_actions_adddup2(&acts, fds[i], i);
  std::vector<std::string> words = command({}, path);
  std::vector<char *> argv;
  for (std::string &w : words) argv.push_back(&w[0]);
  argv.push_back(nullptr);
  pid_t pid;
  if (posix_spawn(&pid, argv[0], &acts, nullptr, argv.data(), environ) != 0)
    throw std::runtime_error("cannot start " + path);
  posix_spawn_file_actions_destroy(&acts);
  int ws;
  waitpid(pid, &ws, 0);
  Outcome o{slurp(fds[1]), slurp(fds[2]),
            WIFEXITED(ws) ? WEXITSTATUS(ws) : 128 + WTERMSIG(ws)};
  for (int i = 0; i < 3; i++) {
    close(fds[i]);
    unlink(names[i].c_str());
  }
  return o;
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
  unsigned long long u = v < 0 ? 0ULL - (unsigned long long)v : (unsigned long long)v;
  snprintf(buf, sizeof buf, "%s%llu.%06llu", v < 0 ? "-" : "", u / 1000000, u % 1000000);
  return buf;
}
