// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// first_map PROGRAM [ARGS...]: starts PROGRAM on $DISPLAY and prints, on one
// line, the CPU time in seconds that its process (every thread) had used when
// its first top-level window was mapped, the CPU time it had used 1.5 s
// (wall) after that, and its resident memory then, in KiB; then ends it. The
// times are read from /proc/<pid>/task/<tid>/schedstat, which counts
// nanoseconds on the CPU, the memory from VmRSS in /proc/<pid>/status.
#include <X11/Xlib.h>
#include <dirent.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

constexpr double kSettleSeconds = 1.5;

double CpuSeconds(pid_t pid) {
  char path[64];
  snprintf(path, sizeof path, "/proc/%d/task", static_cast<int>(pid));
  DIR* tasks = opendir(path);
  if (tasks == nullptr) return -1;
  unsigned long long total = 0;
  struct dirent* entry;
  while ((entry = readdir(tasks)) != nullptr) {
    if (entry->d_name[0] == '.') continue;
    char file[600];
    snprintf(file, sizeof file, "%s/%s/schedstat", path, entry->d_name);
    FILE* f = fopen(file, "r");
    if (f == nullptr) continue;
    unsigned long long ns = 0;
    if (fscanf(f, "%llu", &ns) == 1) total += ns;
    fclose(f);
  }
  closedir(tasks);
  return static_cast<double>(total) / 1e9;
}

long ResidentKiB(pid_t pid) {
  char path[64];
  snprintf(path, sizeof path, "/proc/%d/status", static_cast<int>(pid));
  FILE* f = fopen(path, "r");
  if (f == nullptr) return -1;
  long kib = -1;
  char line[256];
  while (fgets(line, sizeof line, f) != nullptr)
    if (strncmp(line, "VmRSS:", 6) == 0) kib = strtol(line + 6, nullptr, 10);
  fclose(f);
  return kib;
}

double Now() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

bool Ended(pid_t pid, const char* program) {
  int status;
  if (waitpid(pid, &status, WNOHANG) != pid) return false;
  fprintf(stderr, "first_map: %s ended before it showed a window\n", program);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: first_map PROGRAM [ARGS...]\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    fprintf(stderr, "first_map: no display\n");
    return 2;
  }
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);
  const pid_t pid = fork();
  if (pid == 0) {
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  double cpu = -1;
  while (cpu < 0) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == MapNotify && event.xmap.event == root) cpu = CpuSeconds(pid);
    if (Ended(pid, argv[1])) return 1;
  }
  // The program runs on by itself; the probe only sleeps until it looks again.
  const double until = Now() + kSettleSeconds;
  for (double left; (left = until - Now()) > 0;) {
    const auto whole = static_cast<time_t>(left);
    const timespec pause{whole, static_cast<long>((left - static_cast<double>(whole)) * 1e9)};
    nanosleep(&pause, nullptr);
  }
  const double settled = CpuSeconds(pid);
  const long resident = ResidentKiB(pid);
  if (Ended(pid, argv[1])) return 1;
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  printf("%.4f %.4f %ld\n", cpu, settled, resident);
  return 0;
}
