// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// first_map PROGRAM [ARGS...]: starts PROGRAM on $DISPLAY and prints the CPU
// time, in seconds, that its process (every thread) had used when its first
// top-level window was mapped; then ends it. The time is read from
// /proc/<pid>/task/<tid>/schedstat, which counts nanoseconds on the CPU.
#include <X11/Xlib.h>
#include <dirent.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

namespace {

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
    int status;
    if (waitpid(pid, &status, WNOHANG) == pid) {
      fprintf(stderr, "first_map: %s ended before it showed a window\n", argv[1]);
      return 1;
    }
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  printf("%.4f\n", cpu);
  return 0;
}
