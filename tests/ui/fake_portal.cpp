// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for the desktop's settings portal, for tests on a private
// session bus (dbus-run-session). Arguments:
//   <namespace>/<key>=<value>  a setting; value "true"/"false" is a boolean,
//                              a number an unsigned 32-bit integer
//   --old                      a portal before version 2: Read only, no ReadOne
//   --silent                   takes every call and never answers
// Prints "ready" once the portal's name is on the bus.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QMap>
#include <cstdio>

class FakeSettings : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

 public:
  QMap<QString, QVariant> settings;  // "<namespace>/<key>"
  bool old = false, silent = false;

 public slots:
  QDBusVariant ReadOne(const QString& space, const QString& key) {
    if (!silent && old) {
      sendErrorReply(QDBusError::UnknownMethod, QStringLiteral("No such method"));
      return {};
    }
    return Lookup(space, key);
  }
  QDBusVariant Read(const QString& space, const QString& key) {
    const QDBusVariant value = Lookup(space, key);
    return QDBusVariant(QVariant::fromValue(value));
  }

 private:
  QDBusVariant Lookup(const QString& space, const QString& key) {
    if (silent) {
      setDelayedReply(true);  // and never reply
      return {};
    }
    const auto found = settings.constFind(space + u'/' + key);
    if (found == settings.constEnd()) {
      sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                     QStringLiteral("Requested setting not found"));
      return {};
    }
    return QDBusVariant(*found);
  }
};

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  FakeSettings portal;
  for (const QString& argument : app.arguments().mid(1)) {
    if (argument == QStringLiteral("--old")) {
      portal.old = true;
    } else if (argument == QStringLiteral("--silent")) {
      portal.silent = true;
    } else {
      const QString name = argument.section(u'=', 0, 0), value = argument.section(u'=', 1);
      if (value == QStringLiteral("true") || value == QStringLiteral("false"))
        portal.settings[name] = value == QStringLiteral("true");
      else
        portal.settings[name] = value.toUInt();
    }
  }
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal,
                          QDBusConnection::ExportAllSlots) ||
      !bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"))) {
    std::fprintf(stderr, "fake_portal: %s\n", qPrintable(bus.lastError().message()));
    return 1;
  }
  std::printf("ready\n");
  std::fflush(stdout);
  return QCoreApplication::exec();
}

#include "fake_portal.moc"
