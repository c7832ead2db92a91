// The clash dialog CONFLICTING ("Conflicting Appointment"): another
// appointment already starts at the wanted time, so the user picks one of the
// day's free times from the drop-down "Free Time:" and presses OK (201), skips
// this occurrence with Skip 1011 (204; enabled only while a series is being
// stored), or cancels (0). OK without a picked time is Cancel.
//
// QtConflictChooser is the core's ConflictChooser on top of it.
#ifndef TARVOK_CALENDAR_VIEW_CONFLICT_DIALOG_H_
#define TARVOK_CALENDAR_VIEW_CONFLICT_DIALOG_H_

#include <QDialog>
#include <QPointer>

#include "calendar/conflict_chooser.h"
#include "platform/national_settings.h"

class QComboBox;

namespace tarvok {

inline constexpr int kCtlSkip = 1011;

class ConflictDialog : public QDialog {
  Q_OBJECT

 public:
  ConflictDialog(bool skip_allowed, const Date& date, const TimeOfDay& wanted,
                 const std::vector<TimeEntry>& free_times, const NationalSettings& national,
                 QWidget* parent = nullptr);

  // The answer once the dialog has ended.
  ConflictAnswer Answer() const { return answer_; }
  QComboBox* free_time_list() const { return list_; }

 private:
  void Ok();

  std::vector<TimeEntry> free_times_;
  QComboBox* list_;
  ConflictAnswer answer_;
};

class QtConflictChooser : public ConflictChooser {
 public:
  // Dialogs are shown over `owner`.
  QtConflictChooser(QWidget* owner, const NationalSettings& national)
      : owner_(owner), national_(national) {}

  ConflictAnswer AskConflict(bool skip_allowed, const Date& date, const TimeOfDay& wanted,
                             const std::vector<TimeEntry>& free_times) override;

 private:
  QPointer<QWidget> owner_;
  NationalSettings national_;
};

}  // namespace tarvok

#endif  // TARVOK_CALENDAR_VIEW_CONFLICT_DIALOG_H_
