// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's side of the help page: QtPlatform::OpenLocalFile with a
// stand-in xdg-open on PATH, which answers as the real one does when it finds
// a program for the file (0), no file (2) or no program (3).
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <memory>

#include "platform/platform.h"

namespace quorvale::test {
namespace {

class OpenLocalFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(bin_.isValid());
    oldPath_ = qgetenv("PATH");
    qputenv("PATH", bin_.path().toUtf8() + ':' + oldPath_);
  }
  void TearDown() override { qputenv("PATH", oldPath_); }

  // An xdg-open that notes the file it was given, waits until `release`
  // exists when one is named, and ends with `code`.
  void StandIn(int code, const QString& release = {}) {
    QFile script(bin_.filePath("xdg-open"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    QString text = QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" >'%1'\n").arg(Noted());
    if (!release.isEmpty())
      text += QStringLiteral("while [ ! -e '%1' ]; do sleep 0.01; done\n").arg(release);
    text += QStringLiteral("exit %1\n").arg(code);
    script.write(text.toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  QString Noted() const { return bin_.filePath("opened"); }
  // Every opener the platform started has ended and is gone.
  static bool OpenersGone() { return qApp->findChildren<QProcess*>().isEmpty(); }

  QTemporaryDir bin_;
  QByteArray oldPath_;
  QtPlatform platform_;
};

TEST_F(OpenLocalFileTest, TellsOfFailureOnlyWhenTheOpenerFindsNoProgramOrNoFile) {
  struct Case {
    int exitCode;
    bool failed;
  };
  for (const Case& c : {Case{0, false}, Case{2, true}, Case{3, true}, Case{4, true}}) {
    SCOPED_TRACE(c.exitCode);
    StandIn(c.exitCode);
    QFile::remove(Noted());
    QWidget owner;
    int failures = 0;
    platform_.OpenLocalFile(QStringLiteral("/games/help page.html"), &owner, [&] { ++failures; });
    ASSERT_TRUE(QTest::qWaitFor(&OpenersGone, 20000));
    QFile noted(Noted());
    ASSERT_TRUE(noted.open(QIODevice::ReadOnly));
    EXPECT_EQ(noted.readAll(), "/games/help page.html");
    EXPECT_EQ(failures, c.failed ? 1 : 0);
  }
}

TEST_F(OpenLocalFileTest, WithoutAnOpenerTellsAtOnce) {
  const QByteArray path = qgetenv("PATH");
  qputenv("PATH", bin_.path().toUtf8());  // holds no xdg-open
  QWidget owner;
  int failures = 0;
  platform_.OpenLocalFile(QStringLiteral("/games/help.html"), &owner, [&] { ++failures; });
  qputenv("PATH", path);
  EXPECT_EQ(failures, 1);
  EXPECT_TRUE(OpenersGone());
}

TEST_F(OpenLocalFileTest, AFailureAfterTheWindowIsGoneIsNotTold) {
  const QString release = bin_.filePath("release");
  StandIn(3, release);
  auto owner = std::make_unique<QWidget>();
  int failures = 0;
  platform_.OpenLocalFile(QStringLiteral("/games/help.html"), owner.get(), [&] { ++failures; });
  ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(Noted()); }, 20000));
  owner.reset();
  ASSERT_TRUE(QFile(release).open(QIODevice::WriteOnly));
  ASSERT_TRUE(QTest::qWaitFor(&OpenersGone, 20000));
  EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace quorvale::test
