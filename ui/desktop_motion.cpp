// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop_motion.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QFileInfo>
#include <QString>
#include <QVariant>
#include <optional>

namespace quorvale {

namespace {

// No bus named, and none in its usual place: asking Qt for one would have
// the bus library try to start one (autolaunch), which is slow.
bool SessionBusNamed() {
  if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return true;
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

QVariant Unwrapped(QVariant value) {
  while (value.metaType() == QMetaType::fromType<QDBusVariant>())
    value = qvariant_cast<QDBusVariant>(value).variant();
  return value;
}

struct Answer {
  std::optional<QVariant> value;  // none: the portal lacks the key, or there is no portal
  bool silent = false;            // no answer in time
};

Answer ReadSetting(const QDBusConnection& bus, const QString& space, const QString& key,
                   int timeoutMs) {
  const auto call = [&](const QString& method) {
    QDBusMessage message =
        QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.portal.Desktop"),
                                       QStringLiteral("/org/freedesktop/portal/desktop"),
                                       QStringLiteral("org.freedesktop.portal.Settings"), method);
    message << space << key;
    return bus.call(message, QDBus::Block, timeoutMs);
  };
  QDBusMessage reply = call(QStringLiteral("ReadOne"));
  // Portals before version 2 have only Read, which wraps the value once more
  // (the unwrapping below takes both).
  if (reply.type() == QDBusMessage::ErrorMessage &&
      reply.errorName() == QDBusError::errorString(QDBusError::UnknownMethod))
    reply = call(QStringLiteral("Read"));
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
    const QString error = reply.errorName();
    return {std::nullopt, error == QDBusError::errorString(QDBusError::NoReply) ||
                              error == QDBusError::errorString(QDBusError::Timeout)};
  }
  return {Unwrapped(reply.arguments().constFirst()), false};
}

}  // namespace

bool DesktopWantsReducedMotion(int timeoutMs) {
  if (!SessionBusNamed()) return false;
  const QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return false;

  const Answer reduced = ReadSetting(bus, QStringLiteral("org.freedesktop.appearance"),
                                     QStringLiteral("reduced-motion"), timeoutMs);
  // 0 no preference, 1 reduced; any other value counts as no preference.
  if (reduced.value && reduced.value->metaType() == QMetaType::fromType<uint>())
    return reduced.value->toUInt() == 1;
  if (reduced.silent) return false;  // a second question would wait as long again

  const Answer animations = ReadSetting(bus, QStringLiteral("org.gnome.desktop.interface"),
                                        QStringLiteral("enable-animations"), timeoutMs);
  return animations.value && animations.value->metaType() == QMetaType::fromType<bool>() &&
         !animations.value->toBool();
}

bool DesktopWantsHighContrast(int timeoutMs) {
  if (!SessionBusNamed()) return false;
  const QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return false;
  const Answer contrast = ReadSetting(bus, QStringLiteral("org.freedesktop.appearance"),
                                      QStringLiteral("contrast"), timeoutMs);
  // 0 no preference, 1 higher contrast.
  return contrast.value && contrast.value->metaType() == QMetaType::fromType<uint>() &&
         contrast.value->toUInt() == 1;
}

}  // namespace quorvale
