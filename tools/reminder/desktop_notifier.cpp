/*
 * Shows one desktop notification through the freedesktop Notifications service on the session
 * D-Bus, asking for critical urgency and a program-specific category. It returns false when the
 * service is absent or the call gives no valid reply.
 */
#include "desktop_notifier.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QStringList>
#include <QVariantMap>

namespace tarvok {

bool Notify(const std::string& summary, const std::string& body) {
  QDBusInterface service("org.freedesktop.Notifications", "/org/freedesktop/Notifications",
                         "org.freedesktop.Notifications", QDBusConnection::sessionBus());
  if (!service.isValid()) return false;
  QVariantMap hints;
  hints["urgency"] = QVariant::fromValue<uchar>(2);  // critical: an alarm stays until seen
  hints["category"] = "x-tarvok.alarm";
  // In order, the arguments are: the application name, replaces-id 0 for a new notification, the
  // icon name, summary, body, no actions, the hints, and timeout -1 so the server decides.
  QDBusReply<uint> reply = service.call("Notify", "Tarvok", 0u, "appointment-soon",
                                        QString::fromStdString(summary),
                                        QString::fromStdString(body), QStringList(), hints, -1);
  return reply.isValid();
}

}  // namespace tarvok
