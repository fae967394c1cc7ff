// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The save shared by config.cfg and records.dat keeps what the player set up
// around the file: links, permission bits, a read-only file, a folder that
// takes no new files. Everything else about it stays crash-safe: the file is
// replaced by a new one (a new inode), never rewritten in place.
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "settings/text_file.h"
#include "tests/files/file_fixture.h"

namespace quorvale {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::WriteBytes;

constexpr const char* kOld = "old table\r\n";
constexpr const char* kNew = "new table\r\n";

ino_t Inode(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

mode_t Mode(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

std::vector<std::string> Entries(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class SaveTest : public test::FileTest {
 protected:
  void TearDown() override {
    // Folders a case made read-only must not keep the fixture from removing them.
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(dir_, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
      if (it->is_directory() && !it->is_symlink()) ::chmod(it->path().c_str(), 0755);
    FileTest::TearDown();
  }
};

// Links are followed: the link stays, the file at its end gets the new content,
// and nothing is left beside the link or the file. A link at the end of a chain
// that names no file yet makes the save create that file.
TEST_F(SaveTest, Link_ReplacesTheFileItNames) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> links;  // link -> what it names, made in order
    bool targetExists;
  };
  const std::string shared = Path("shared/table.dat");
  const std::vector<Case> cases = {
      {"RelativeLink", {{"records.dat", "shared/table.dat"}}, true},
      {"AbsoluteLink", {{"records.dat", shared}}, true},
      {"ChainOfLinks", {{"shared/hop", "table.dat"}, {"records.dat", "shared/hop"}}, true},
      {"LinkToNoFileYet", {{"records.dat", "shared/table.dat"}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(Path("shared"));
    fs::remove(Path("records.dat"));
    fs::create_directory(Path("shared"));
    if (c.targetExists) WriteBytes(shared, kOld);
    for (const auto& [link, to] : c.links) fs::create_symlink(to, Path(link));
    const ino_t before = Inode(shared);

    ASSERT_TRUE(WriteFileReplacing(Path("records.dat"), kNew));

    ASSERT_TRUE(fs::is_symlink(Path("records.dat")));
    EXPECT_EQ(fs::read_symlink(Path("records.dat")), fs::path(c.links.back().second));
    EXPECT_EQ(ReadBytes(shared), kNew);
    if (c.targetExists) {
      EXPECT_NE(Inode(shared), before) << "rewritten in place, not replaced";
    }
    std::vector<std::string> want = {"table.dat"};
    if (c.links.size() > 1) want.insert(want.begin(), "hop");
    EXPECT_EQ(Entries(Path("shared")), want);
    EXPECT_EQ(Entries(dir_), (std::vector<std::string>{"records.dat", "shared"}));
  }
}

// The new file has the old one's permission bits, whatever the umask says.
TEST_F(SaveTest, ReplacedFile_KeepsItsPermissionBits) {
  const mode_t savedMask = ::umask(022);
  for (const mode_t mode : {0600, 0640, 0604, 0666, 0660}) {
    SCOPED_TRACE(testing::Message() << "mode " << std::oct << mode);
    const std::string path = Path("config.cfg");
    WriteBytes(path, kOld);
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    const ino_t before = Inode(path);

    ASSERT_TRUE(WriteFileReplacing(path, kNew));

    EXPECT_EQ(ReadBytes(path), kNew);
    EXPECT_EQ(Mode(path), mode);
    EXPECT_NE(Inode(path), before);
  }
  // A new file is made as any new file: 0666 less the umask.
  ASSERT_TRUE(WriteFileReplacing(Path("records.dat"), kNew));
  EXPECT_EQ(Mode(Path("records.dat")), 0644u);
  ::umask(savedMask);
}

// Permissions only bite a user other than root. As root the save runs in a
// child process that has become `nobody`, over files given to nobody; as any
// other user it runs right here, over the user's own files.
class SaveAsPlayerTest : public SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    if (::geteuid() != 0) return;
    const passwd* nobody = ::getpwnam("nobody");
    if (nobody == nullptr)
      GTEST_SKIP() << "running as root, and there is no user nobody to save as";
    player_ = std::make_pair(nobody->pw_uid, nobody->pw_gid);
  }

  // Gives the scratch folder and everything in it to the player.
  void GiveToPlayer() {
    if (!player_) return;
    const auto give = [&](const fs::path& p) {
      ASSERT_EQ(::lchown(p.c_str(), player_->first, player_->second), 0) << p;
    };
    give(dir_);
    for (const auto& entry : fs::recursive_directory_iterator(dir_)) give(entry.path());
  }

  // The save's result, as the player's process saw it.
  bool SaveAsPlayer(const std::string& path, const std::string& bytes,
                    InPlace inPlace = InPlace::AsLastResort) {
    if (!player_) return WriteFileReplacing(path, bytes, inPlace).ok();
    const pid_t child = ::fork();
    if (child == 0) {
      if (::setgroups(0, nullptr) != 0 || ::setgid(player_->second) != 0 ||
          ::setuid(player_->first) != 0)
        ::_exit(3);
      ::_exit(WriteFileReplacing(path, bytes, inPlace) ? 0 : 1);
    }
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) <= 1) << "the saver did not become nobody";
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

  std::optional<std::pair<uid_t, gid_t>> player_;
};

// Who may write what decides how the save goes: replaced (crash-safe, the
// normal case), written in place (the folder takes no temporary file but the
// file is writable), or skipped (the file is read-only or cannot be created),
// leaving the old file exactly as it was. The game's own files are never
// rewritten in place.
TEST_F(SaveAsPlayerTest, Permissions_DecideReplaceRewriteOrSkip) {
  enum class Outcome { Replaced, RewrittenInPlace, Skipped };
  struct Case {
    const char* name;
    mode_t folderMode;
    std::optional<mode_t> fileMode;  // nullopt: no file yet
    Outcome outcome;
    InPlace inPlace = InPlace::AsLastResort;
  };
  const std::vector<Case> cases = {
      {"WritableFileAndFolder", 0755, 0644, Outcome::Replaced},
      {"NewFileInWritableFolder", 0755, std::nullopt, Outcome::Replaced},
      {"ReadOnlyFile", 0755, 0444, Outcome::Skipped},
      {"ReadOnlyFolderWritableFile", 0555, 0644, Outcome::RewrittenInPlace},
      {"ReadOnlyFolderWritableOwnFile", 0555, 0644, Outcome::Skipped, InPlace::Never},
      {"WritableFolderOwnFile", 0755, 0644, Outcome::Replaced, InPlace::Never},
      {"ReadOnlyFolderReadOnlyFile", 0555, 0444, Outcome::Skipped},
      {"ReadOnlyFolderNoFile", 0555, std::nullopt, Outcome::Skipped},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path home = dir_ / c.name;
    const std::string path = (home / "records.dat").string();
    fs::create_directory(home);
    if (c.fileMode) {
      WriteBytes(path, kOld);
      ASSERT_EQ(::chmod(path.c_str(), *c.fileMode), 0);
    }
    GiveToPlayer();
    ASSERT_EQ(::chmod(home.c_str(), c.folderMode), 0);
    const ino_t before = Inode(path);

    const bool saved = SaveAsPlayer(path, kNew, c.inPlace);

    EXPECT_EQ(saved, c.outcome != Outcome::Skipped);
    const std::vector<std::string> files = c.fileMode || c.outcome != Outcome::Skipped
                                               ? std::vector<std::string>{"records.dat"}
                                               : std::vector<std::string>{};
    EXPECT_EQ(Entries(home), files) << "a temporary file was left";
    if (files.empty()) continue;  // nothing was there and nothing may be made
    EXPECT_EQ(ReadBytes(path), c.outcome == Outcome::Skipped ? kOld : kNew);
    if (c.fileMode) {
      EXPECT_EQ(Mode(path), *c.fileMode);
      EXPECT_EQ(Inode(path) == before, c.outcome != Outcome::Replaced);
    }
  }
}

// A link in a folder that takes no new files, to a file in one that does: the
// temporary file goes beside the file, so the save stays crash-safe.
TEST_F(SaveAsPlayerTest, LinkInReadOnlyFolder_ReplacesItsTargetBesideIt) {
  fs::create_directories(Path("home"));
  fs::create_directories(Path("shared"));
  WriteBytes(Path("shared/table.dat"), kOld);
  fs::create_symlink("../shared/table.dat", Path("home/records.dat"));
  GiveToPlayer();
  ASSERT_EQ(::chmod(Path("home").c_str(), 0555), 0);
  const ino_t before = Inode(Path("shared/table.dat"));

  EXPECT_TRUE(SaveAsPlayer(Path("home/records.dat"), kNew));

  EXPECT_TRUE(fs::is_symlink(Path("home/records.dat")));
  EXPECT_EQ(ReadBytes(Path("shared/table.dat")), kNew);
  EXPECT_NE(Inode(Path("shared/table.dat")), before);
  EXPECT_EQ(Entries(Path("shared")), std::vector<std::string>{"table.dat"});
}

}  // namespace
}  // namespace quorvale

namespace quorvale {
namespace {

// A device node made inside the test's own folder, with the numbers of the
// zero device (1, 5): never the machine's own /dev entry. False where nodes
// cannot be made (no root, a folder mounted without devices).
bool MakeDeviceNode(const std::string& path) {
  return ::mknod(path.c_str(), S_IFCHR | 0666, ::makedev(1, 5)) == 0;
}

// What a save finds at the file's place, or at the end of its link, when that
// is no regular file: the thing stays what it was, nothing is renamed over it,
// no temporary file is left, and the save fails as a save that is told.
TEST_F(SaveTest, NoRegularFile_IsNeverReplaced) {
  struct Case {
    const char* name;
    const char* thing;  // "pipe", "device" or "folder", made at "things/it"
    bool throughLink;   // config.cfg a link to it, else config.cfg is it
  };
  const Case cases[] = {
      {"Pipe", "pipe", false},          {"LinkToPipe", "pipe", true},
      {"Device", "device", false},      {"LinkToDevice", "device", true},
      {"EmptyFolder", "folder", false}, {"LinkToFolder", "folder", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(Path("things"));
    fs::remove_all(Path("config.cfg"));
    fs::create_directory(Path("things"));
    const std::string thing = c.throughLink ? Path("things/it") : Path("config.cfg");
    const std::string kind = c.thing;
    if (kind == "pipe") {
      ASSERT_EQ(::mkfifo(thing.c_str(), 0644), 0);
    } else if (kind == "device") {
      if (!MakeDeviceNode(thing)) {
        std::cout << "  (no device node can be made here: " << c.name << " left out)\n";
        continue;
      }
    } else {
      fs::create_directory(thing);
    }
    if (c.throughLink) fs::create_symlink("things/it", Path("config.cfg"));
    struct stat before {};
    ASSERT_EQ(::stat(thing.c_str(), &before), 0);

    const WriteResult written = WriteFileReplacing(Path("config.cfg"), kNew, InPlace::AsLastResort);
    EXPECT_FALSE(written.ok());
    EXPECT_EQ(written.error, kind == "folder" ? EISDIR : kNotARegularFile);

    struct stat after {};
    ASSERT_EQ(::stat(thing.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode, before.st_mode) << "the thing changed its kind";
    EXPECT_EQ(after.st_ino, before.st_ino) << "something was renamed over it";
    EXPECT_EQ(fs::is_symlink(Path("config.cfg")), c.throughLink);
    EXPECT_EQ(Entries(Path("things")),
              c.throughLink ? std::vector<std::string>{"it"} : std::vector<std::string>{});
    EXPECT_EQ(Entries(dir_), (std::vector<std::string>{"config.cfg", "things"}));
  }
}

// A file whose mode allows no writing is the player's to keep: its save is
// refused even where the system would let this process write it (root).
TEST_F(SaveTest, ModeWithoutWriting_RefusedEvenToRoot) {
  const std::string path = Path("game.sav");
  for (const mode_t mode : {0444, 0400, 0000}) {
    SCOPED_TRACE(testing::Message() << "mode " << std::oct << mode);
    WriteBytes(path, kOld);
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    EXPECT_EQ(WriteFileReplacing(path, kNew, InPlace::Never).error, EACCES);
    EXPECT_EQ(RemoveFile(path), EACCES);
    ::chmod(path.c_str(), 0644);
    EXPECT_EQ(ReadBytes(path), kOld);
    EXPECT_EQ(Entries(dir_), std::vector<std::string>{"game.sav"});
  }
}

// Removing: a regular file or a link as itself goes; nothing there is ENOENT
// (no save to report); a pipe or a folder stays.
TEST_F(SaveTest, RemoveFile_TakesOnlyWhatIsOurs) {
  WriteBytes(Path("plain"), kOld);
  fs::create_symlink("plain", Path("link"));
  ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0644), 0);
  fs::create_directory(Path("folder"));
  const struct {
    const char* name;
    int error;
    bool stays;
  } cases[] = {{"absent", ENOENT, false},
               {"link", 0, false},
               {"plain", 0, false},
               {"pipe", kNotARegularFile, true},
               {"folder", kNotARegularFile, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RemoveFile(Path(c.name)), c.error);
    struct stat info {};
    EXPECT_EQ(::lstat(Path(c.name).c_str(), &info) == 0, c.stays);
  }
}

}  // namespace
}  // namespace quorvale
