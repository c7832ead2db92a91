// The free-time overview DLG_PREGLED ("Graphical Presentation of Time") of
// the day page's Graph button: the day (static 279, another through the Date
// button 1002 and the mini calendar), the hours From (501) and To (502), and
// the time list 500 with one entry per five minutes from From:00 to To:55,
// the busy ones carrying a grey bar.
#ifndef TARVOK_CALENDAR_VIEW_FREE_TIME_DIALOG_H_
#define TARVOK_CALENDAR_VIEW_FREE_TIME_DIALOG_H_

#include <QDialog>
#include <vector>

#include "calendar/free_time_overview.h"
#include "dates/date.h"
#include "platform/national_settings.h"

class QComboBox;
class QLabel;
class QListWidget;

namespace tarvok {

class AppointmentStore;
class Host;

inline constexpr int kCtlTimeList = 500;
inline constexpr int kCtlOverviewFrom = 501;
inline constexpr int kCtlOverviewTo = 502;
inline constexpr int kCtlOverviewDate = 279;
inline constexpr int kCtlOverviewDateButton = 1002;
// Busy entries' bar (RGB 128,128,128).
inline constexpr unsigned kBusyBarRgb = 0x808080;

class FreeTimeDialog : public QDialog {
  Q_OBJECT

 public:
  // Starts on `date` with From = from_hour and To = to_hour (the working
  // hours).
  FreeTimeDialog(AppointmentStore& store, Host& host, const NationalSettings& national,
                 const Date& date, int from_hour, int to_hour, QWidget* parent = nullptr);

  const Date& date() const { return date_; }
  const std::vector<OverviewEntry>& entries() const { return entries_; }
  QListWidget* time_list() const { return times_; }
  QComboBox* from_list() const { return from_; }
  QComboBox* to_list() const { return to_; }

  // What the controls do.
  void ChooseFrom(int hour);
  void ChooseTo(int hour);
  void ChooseDate();
  void SetDate(const Date& date);

 private:
  void Rebuild();

  AppointmentStore& store_;
  Host& host_;
  NationalSettings national_;
  Date date_;
  int from_hour_;
  int to_hour_;
  std::vector<OverviewEntry> entries_;
  QLabel* date_label_;
  QComboBox* from_;
  QComboBox* to_;
  QListWidget* times_;
};

}  // namespace tarvok

#endif  // TARVOK_CALENDAR_VIEW_FREE_TIME_DIALOG_H_
