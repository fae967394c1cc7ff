// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small helpers shared by the fuzz targets: one scratch directory per fuzzing
// process (removed at exit) and whole-file writes into it.
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "settings/text_file.h"

namespace quorvale::fuzz {

// A property the target checks failed: report it the way libFuzzer notices.
[[noreturn]] inline void Fail(const char* what) {
  std::fprintf(stderr, "property violated: %s\n", what);
  std::abort();
}

inline void Check(bool ok, const char* what) {
  if (!ok) Fail(what);
}

// /dev/shm when there is one: the targets write a file per input.
// Never freed: the clean-up at exit runs after static destructors may have.
inline const std::string& ScratchDir() {
  static const std::string* const dir = [] {
    const char* base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
    auto* pattern = new std::string(std::string(base) + "/quorvale-fuzz-XXXXXX");
    if (mkdtemp(pattern->data()) == nullptr) Fail("cannot create a scratch directory");
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(ScratchDir(), ec);
    });
    return pattern;
  }();
  return *dir;
}

inline std::string ScratchFile(const std::string& name) { return ScratchDir() + "/" + name; }

inline std::string WriteScratch(const std::string& name, const uint8_t* data, size_t size) {
  const std::string path = ScratchFile(name);
  Check(WriteFilePlain(path, std::string(reinterpret_cast<const char*>(data), size)),
        "cannot write the scratch file");
  return path;
}

}  // namespace quorvale::fuzz
