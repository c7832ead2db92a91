// Numbered controls and commands in Qt: every numbered control carries its
// number as its objectName ("101"), every command action "cmd_<number>", so
// tests and the documented numbers meet.
#ifndef TARVOK_COMMON_VIEW_CONTROL_ID_H_
#define TARVOK_COMMON_VIEW_CONTROL_ID_H_

#include <QObject>
#include <QString>

namespace tarvok {

inline QString ControlName(int id) { return QString::number(id); }
inline QString CommandName(int command) { return QStringLiteral("cmd_%1").arg(command); }

inline void SetControlId(QObject* control, int id) { control->setObjectName(ControlName(id)); }

// The child of `parent` numbered `id`, or null.
template <class T>
T* FindControl(const QObject* parent, int id) {
  return parent->findChild<T*>(ControlName(id));
}

// A string of the string table as a QString (the table holds UTF-8).
QString Text(int string_id);

}  // namespace tarvok

#endif  // TARVOK_COMMON_VIEW_CONTROL_ID_H_
