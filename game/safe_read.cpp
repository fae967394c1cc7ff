// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/safe_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <new>

namespace quorvale {

FileBytes ReadFileCapped(const std::string& path, size_t cap, OverCap overCap) {
  FileBytes result;
  const auto fail = [&result](FileBytes::Status status, int error) {
    result.status = status;
    result.error = error;
    result.bytes.clear();
    return result;
  };
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    const int error = errno;
    if (error == ENOENT || error == ENOTDIR) return fail(FileBytes::Status::Missing, 0);
    return fail(FileBytes::Status::Unreadable, error);
  }
  // A pipe would wait for a writer, a device may never end: neither is
  // opened at all.
  if (!S_ISREG(info.st_mode)) return fail(FileBytes::Status::Damaged, 0);
  if (overCap == OverCap::Damaged && static_cast<unsigned long long>(info.st_size) > cap)
    return fail(FileBytes::Status::Damaged, 0);

  // O_NONBLOCK: should the name have become a pipe since the look above, the
  // open still returns at once, and fstat below refuses it.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    const int error = errno;
    if (error == ENOENT) return fail(FileBytes::Status::Missing, 0);
    return fail(FileBytes::Status::Unreadable, error);
  }
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return fail(FileBytes::Status::Damaged, 0);
  }
  // One byte past the cap tells a file that grew beyond it from one that fits.
  // The buffer starts at the file's size (a large cap costs nothing for a
  // small file) and grows only should the file have grown since.
  const size_t most = cap + 1;
  const size_t size = static_cast<size_t>(std::max<off_t>(info.st_size, 0));
  try {
    result.bytes.resize(std::min(size, cap) + 1);
  } catch (const std::bad_alloc&) {
    ::close(fd);
    return fail(FileBytes::Status::Unreadable, ENOMEM);
  }
  size_t got = 0;
  while (got < most) {
    if (got == result.bytes.size()) {
      try {
        result.bytes.resize(std::min(most, std::max<size_t>(got * 2, 4096)));
      } catch (const std::bad_alloc&) {
        ::close(fd);
        return fail(FileBytes::Status::Unreadable, ENOMEM);
      }
    }
    const ssize_t n = ::read(fd, result.bytes.data() + got, result.bytes.size() - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      ::close(fd);
      return fail(FileBytes::Status::Unreadable, error);
    }
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  if (got > cap) {
    if (overCap == OverCap::Damaged) return fail(FileBytes::Status::Damaged, 0);
    got = cap;
  }
  result.bytes.resize(got);
  result.bytes.shrink_to_fit();
  result.status = FileBytes::Status::Read;
  return result;
}

}  // namespace quorvale
