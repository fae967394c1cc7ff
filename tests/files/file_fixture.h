// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fresh directory per test, removed afterwards, and whole-file byte access.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace quorvale::test {

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The pieces one after another, appended: GCC 12 at -O3 misreads a
// "literal" + std::to_string(n) in a loop as an overlapping copy (-Wrestrict).
template <class... Pieces>
std::string Join(const Pieces&... pieces) {
  std::string text;
  (text += ... += pieces);
  return text;
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class FileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "quorvale-files-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  // Puts at `path` a file no one can read, whoever runs the test (root
  // included): a link to itself, which cannot be opened.
  void MakeUnreadable(const std::string& path) const {
    std::filesystem::create_symlink(std::filesystem::path(path).filename(), path);
  }

  std::vector<std::string> DirEntries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_))
      names.push_back(entry.path().filename().string());
    return names;
  }

  std::filesystem::path dir_;
};

// Runs body as if the disk filled up after `bytes` bytes of any one file:
// the file size limit makes write() fail with EFBIG part way through.
inline void WithFileSizeLimit(rlim_t bytes, const std::function<void()>& body) {
  struct sigaction ignore {
  }, saved{};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGXFSZ, &ignore, &saved);
  rlimit limit{}, savedLimit{};
  getrlimit(RLIMIT_FSIZE, &savedLimit);
  limit = savedLimit;
  limit.rlim_cur = bytes;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  body();
  setrlimit(RLIMIT_FSIZE, &savedLimit);
  sigaction(SIGXFSZ, &saved, nullptr);
}

// Splits at CR LF; a trailing piece without CR LF is kept as the last element.
inline std::vector<std::string> SplitCrLf(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t pos; (pos = bytes.find("\r\n", start)) != std::string::npos; start = pos + 2)
    lines.push_back(bytes.substr(start, pos - start));
  if (start < bytes.size()) lines.push_back(bytes.substr(start));
  return lines;
}

}  // namespace quorvale::test
