// The alarm window DLG_ALARMSHOW ("Alarm !") and the alarm duty of the
// frame's main tick.
//
// The window lists every collected alarm as "- date - [ time ]" and shows the
// selected one's date (101), time (102) and whole text (103), read from the
// store. On opening it plays the sound of the check (when it has one) through
// the program's sound player, as the user's Sound setting allows.
#ifndef TARVOK_CALENDAR_VIEW_ALARM_SHOW_DIALOG_H_
#define TARVOK_CALENDAR_VIEW_ALARM_SHOW_DIALOG_H_

#include <QDialog>
#include <memory>

#include "calendar/alarm_check.h"
#include "platform/national_settings.h"
#include "shell/view/view_registry.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;

namespace tarvok {

class AppointmentStore;
class UserSettings;

inline constexpr int kCtlAlarmDate = 101;
inline constexpr int kCtlAlarmTime = 102;
inline constexpr int kCtlAlarmText = 103;
// Broadcast to the views after alarms were shown and cleared: the Calendar
// reloads its day page (or redraws its week or month page) so that the
// markers go.
inline constexpr int kCmdAlarmsCleared = 2126;

// One collected alarm's line: "- %s - [ %s ]" of its date and time texts.
[[nodiscard]] std::string AlarmLine(const DueAlarm& alarm, const NationalSettings& national);

class AlarmShowDialog : public QDialog {
  Q_OBJECT

 public:
  // `settings` null: sounds play.
  AlarmShowDialog(AppointmentStore& store, const AlarmCollection& alarms,
                  const NationalSettings& national, Host& host, UserSettings* settings,
                  QWidget* parent = nullptr);

  QListWidget* list() const { return list_; }
  // Shows alarm `row` in the fields.
  void ShowAlarm(int row);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  AppointmentStore& store_;
  AlarmCollection alarms_;
  NationalSettings national_;
  Host& host_;
  UserSettings* settings_;
  bool sounded_ = false;
  QListWidget* list_;
  QLabel* date_;
  QLabel* time_;
  QPlainTextEdit* text_;
};

// The alarm duty of one run: on each tick the check of the workspace's
// Calendar; when something is due, the alarm window, then the alarms cleared
// and the views told (kCmdAlarmsCleared).
class AlarmTick {
 public:
  void Run(const ViewContext& context);

 private:
  Workspace* workspace_ = nullptr;
  std::unique_ptr<AlarmCheck> check_;
};

}  // namespace tarvok

#endif  // TARVOK_CALENDAR_VIEW_ALARM_SHOW_DIALOG_H_
