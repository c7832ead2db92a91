// Desktop notifications through the freedesktop notification service on the
// session bus (org.freedesktop.Notifications).
#ifndef TARVOK_TOOLS_REMINDER_DESKTOP_NOTIFIER_H_
#define TARVOK_TOOLS_REMINDER_DESKTOP_NOTIFIER_H_

#include <string>

namespace tarvok {

// Shows one notification; false when the service cannot be reached.
[[nodiscard]] bool Notify(const std::string& summary, const std::string& body);

}  // namespace tarvok

#endif  // TARVOK_TOOLS_REMINDER_DESKTOP_NOTIFIER_H_
