// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's wish for reduced motion, read from a fake settings portal on
// the private session bus this suite runs on (dbus-run-session).
#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>

#include <QTemporaryDir>

#include "settings/preferences_file.h"
#include "settings/settings.h"
#include "ui/desktop_motion.h"
#include "ui/player_keys.h"

namespace quorvale {
namespace {

class PortalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
      GTEST_SKIP() << "needs a session bus of its own: dbus-run-session -- test_portal";
  }
  void TearDown() override {
    if (portal_.state() == QProcess::NotRunning) return;
    portal_.kill();
    // Its name must leave the bus before the next case puts up another.
    portal_.waitForFinished(-1);
  }
  // A fake portal on the bus, answering with `arguments` (see fake_portal.cpp).
  void StartPortal(const QStringList& arguments) {
    portal_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    portal_.start(QStringLiteral(QUORVALE_FAKE_PORTAL), arguments);
    ASSERT_TRUE(portal_.waitForStarted(-1));
    QByteArray said;
    while (!said.contains('\n') && portal_.waitForReadyRead(-1)) said += portal_.readAll();
    ASSERT_EQ(said, "ready\n");
  }

  QProcess portal_;
};

TEST_F(PortalTest, NoPortalOnTheBusMeansNoWish) { EXPECT_FALSE(DesktopWantsReducedMotion()); }

TEST_F(PortalTest, NoSessionBusMeansNoWish) {
  const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  qunsetenv("DBUS_SESSION_BUS_ADDRESS");
  qputenv("XDG_RUNTIME_DIR", "/nonexistent");
  const bool wish = DesktopWantsReducedMotion();
  qputenv("DBUS_SESSION_BUS_ADDRESS", address);
  if (runtime.isNull())
    qunsetenv("XDG_RUNTIME_DIR");
  else
    qputenv("XDG_RUNTIME_DIR", runtime);
  EXPECT_FALSE(wish);
}

TEST_F(PortalTest, ReadsTheWishFromEitherKey) {
  const struct {
    const char* what;
    QStringList settings;
    bool reduced;
  } cases[] = {
      {"reduced motion", {"org.freedesktop.appearance/reduced-motion=1"}, true},
      {"GNOME's animations off", {"org.gnome.desktop.interface/enable-animations=false"}, true},
      {"an old portal, animations off",
       {"--old", "org.gnome.desktop.interface/enable-animations=false"},
       true},
      {"an old portal, reduced motion",
       {"--old", "org.freedesktop.appearance/reduced-motion=1"},
       true},
      {"no preference, animations on",
       {"org.freedesktop.appearance/reduced-motion=0",
        "org.gnome.desktop.interface/enable-animations=true"},
       false},
      // The standard key speaks first; GNOME's is asked only without it.
      {"no preference wins over GNOME's",
       {"org.freedesktop.appearance/reduced-motion=0",
        "org.gnome.desktop.interface/enable-animations=false"},
       false},
      {"an unknown value is no preference", {"org.freedesktop.appearance/reduced-motion=7"}, false},
      {"neither key", {"org.freedesktop.appearance/color-scheme=1"}, false},
  };
  for (const auto& c : cases) {
    StartPortal(c.settings);
    EXPECT_EQ(DesktopWantsReducedMotion(), c.reduced) << c.what;
    TearDown();
  }
}

TEST_F(PortalTest, ReadsTheWishForMoreContrast) {
  const struct {
    QStringList settings;
    bool high;
  } cases[] = {
      {{"org.freedesktop.appearance/contrast=1"}, true},
      {{"--old", "org.freedesktop.appearance/contrast=1"}, true},
      {{"org.freedesktop.appearance/contrast=0"}, false},
      {{"org.freedesktop.appearance/contrast=5"}, false},
      {{"org.freedesktop.appearance/reduced-motion=1"}, false},
  };
  EXPECT_FALSE(DesktopWantsHighContrast());  // no portal
  for (const auto& c : cases) {
    StartPortal(c.settings);
    EXPECT_EQ(DesktopWantsHighContrast(), c.high) << c.settings.join(u' ').toStdString();
    TearDown();
  }
}

// The start of the game: a first start with the desktop's wishes turns the
// animations off and the contrast up, and marks itself done; a later start
// leaves the player's choices alone.
TEST_F(PortalTest, AFirstStartFollowsTheDesktopOnce) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string path = dir.filePath(QStringLiteral("preferences.cfg")).toStdString();
  StartPortal({QStringLiteral("org.freedesktop.appearance/reduced-motion=1"),
               QStringLiteral("org.freedesktop.appearance/contrast=1")});
  PreferencesStore first(path);
  ASSERT_EQ(first.Load(), PreferencesStore::Loaded::Missing);
  Settings settings;
  ASSERT_TRUE(settings.VertAnimation && settings.HorizAnimation);
  LookAtTheDesktopOnFirstStart(first, settings);
  EXPECT_FALSE(settings.VertAnimation);
  EXPECT_FALSE(settings.HorizAnimation);
  EXPECT_TRUE(first.Values().HighContrast);

  // The player turns the animations back on and the contrast off.
  first.Values().HighContrast = false;
  ASSERT_TRUE(first.Save());
  PreferencesStore later(path);
  ASSERT_EQ(later.Load(), PreferencesStore::Loaded::Read);
  Settings chosen;
  LookAtTheDesktopOnFirstStart(later, chosen);
  EXPECT_TRUE(chosen.VertAnimation && chosen.HorizAnimation);
  EXPECT_FALSE(later.Values().HighContrast);
}

TEST_F(PortalTest, ASilentPortalMeansNoWish) {
  StartPortal({QStringLiteral("--silent")});
  EXPECT_FALSE(DesktopWantsReducedMotion(100));
}

}  // namespace
}  // namespace quorvale
