// The alarm dialog dlg_Alarm ("Setting the Alarm") of the day page's alarm
// toggle: the sound of the alarm ("No sound", "Alarm1" .. "Alarm5") and how
// many minutes before the start it rings ("00 min." .. "59 min."). Play 283
// plays the chosen alarm sound (nothing for "No sound") through the program's
// sound player, as every program sound: only while the user's Sound setting
// is on.
#ifndef TARVOK_CALENDAR_VIEW_ALARM_DIALOG_H_
#define TARVOK_CALENDAR_VIEW_ALARM_DIALOG_H_

#include <QDialog>

class QComboBox;

namespace tarvok {

class Host;
class UserSettings;

inline constexpr int kCtlPlay = 283;

class AlarmDialog : public QDialog {
  Q_OBJECT

 public:
  // `settings` null: no user's settings (sounds play).
  AlarmDialog(Host& host, UserSettings* settings, QWidget* parent = nullptr);

  // The chosen alarmSound: 0 for "No sound", 3..7 for Alarm1..Alarm5.
  int sound() const;
  // The chosen alarmLead, 0..59.
  int lead() const;

  QComboBox* sound_list() const { return sounds_; }
  QComboBox* lead_list() const { return leads_; }

  void Play();

 private:
  Host& host_;
  UserSettings* settings_;
  QComboBox* sounds_;
  QComboBox* leads_;
};

// AskAlarm: 1 with the chosen sound and lead, 0 on Cancel.
int AskAlarm(QWidget* parent, Host& host, UserSettings* settings, int* sound, int* lead);

}  // namespace tarvok

#endif  // TARVOK_CALENDAR_VIEW_ALARM_DIALOG_H_
