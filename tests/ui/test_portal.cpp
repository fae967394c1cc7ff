// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's wish for reduced motion, read from a fake settings portal on
// the private session bus this suite runs on (dbus-run-session).
#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>

#include "ui/desktop_motion.h"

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

TEST_F(PortalTest, ASilentPortalMeansNoWish) {
  StartPortal({QStringLiteral("--silent")});
  EXPECT_FALSE(DesktopWantsReducedMotion(100));
}

}  // namespace
}  // namespace quorvale
