// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where a shipped file is read from: the working directory first, then the
// installed data folder, and with neither the plain name, which the reader
// then reports missing as always.
#include <unistd.h>

#include <filesystem>

#include "file_fixture.h"
#include "game/data_file.h"

namespace quorvale::test {
namespace {

class DataFileTest : public FileTest {
 protected:
  void SetUp() override {
    FileTest::SetUp();
    saved_ = std::filesystem::current_path();
    std::filesystem::create_directories(dir_ / "work" / "images");
    std::filesystem::create_directories(dir_ / "installed" / "images");
    std::filesystem::current_path(dir_ / "work");
  }
  void TearDown() override {
    std::filesystem::current_path(saved_);
    FileTest::TearDown();
  }
  std::string Installed() const { return Path("installed"); }

  std::filesystem::path saved_;
};

TEST_F(DataFileTest, WorkingDirectoryFirstThenInstalledFolder) {
  struct Case {
    const char* what;
    bool inWork, inInstalled;
    bool expectInstalled;
  };
  const Case cases[] = {
      {"only the working directory has it", true, false, false},
      {"both have it: the player's copy wins", true, true, false},
      {"only the installed folder has it", false, true, true},
      {"neither has it: the plain name, reported missing by its reader", false, false, false},
  };
  const std::string name = "images/skin.bmp";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(dir_ / "work" / name);
    std::filesystem::remove(dir_ / "installed" / name);
    if (c.inWork) WriteBytes(Path("work/" + name), "player's");
    if (c.inInstalled) WriteBytes(Path("installed/" + name), "shipped");
    const std::string path = DataFile(name, Installed());
    EXPECT_EQ(path, c.expectInstalled ? Path("installed/" + name) : name);
    if (c.inWork || c.inInstalled)
      EXPECT_EQ(ReadBytes(path), c.expectInstalled ? "shipped" : "player's");
    else
      EXPECT_FALSE(std::filesystem::exists(path));
  }
}

TEST_F(DataFileTest, AnEntryInTheWorkingDirectoryWinsWhateverItIs) {
  // A broken link or a folder of the player's is theirs: its reader says
  // what is wrong with it rather than the shipped file quietly standing in.
  WriteBytes(Path("installed/help.html"), "shipped");
  WriteBytes(Path("installed/records.dat"), "shipped");
  std::filesystem::create_symlink("nowhere", dir_ / "work" / "help.html");
  std::filesystem::create_directory(dir_ / "work" / "records.dat");
  EXPECT_EQ(DataFile("help.html", Installed()), "help.html");
  EXPECT_EQ(DataFile("records.dat", Installed()), "records.dat");
}

TEST_F(DataFileTest, AbsolutePathsAndNoInstalledFolderLeaveTheNameAsItIs) {
  WriteBytes(Path("installed/help.html"), "shipped");
  const std::string absolute = Path("elsewhere/help.html");
  EXPECT_EQ(DataFile(absolute, Installed()), absolute);
  EXPECT_EQ(DataFile("help.html", ""), "help.html");
  EXPECT_EQ(DataFile("", Installed()), "");
  EXPECT_EQ(DataFile("help.html", Installed() + "/"), Path("installed/help.html"));
}

TEST(InstalledDataFolder, IsShareBesideTheGamesLibexecFolder) {
  EXPECT_EQ(std::filesystem::path(InstalledDataFolderOf("/usr/libexec/quorvale/quorvale"))
                .lexically_normal(),
            "/usr/share/quorvale");
  EXPECT_EQ(std::filesystem::path(InstalledDataFolderOf("/app/libexec/quorvale/quorvale"))
                .lexically_normal(),
            "/app/share/quorvale");
  EXPECT_EQ(InstalledDataFolderOf(""), "");
  // This test binary was installed nowhere: its build tree has no data folder.
  EXPECT_EQ(InstalledDataFolder(), "");
}

}  // namespace
}  // namespace quorvale::test
