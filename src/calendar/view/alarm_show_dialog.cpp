/*
 * Shows due alarms in a window that stays on top, and drives that window from the frame's tick.
 * The dialog keeps its own copy of the AlarmCollection and lists each alarm as one line. Changing
 * the current row fills the date, time and text fields, and the text is looked up in the store by
 * the alarm's date and start. The sound plays once, after the first show. AlarmTick::Run gets the
 * workspace's Calendar check, collects what is due, shows the dialog modally, then clears those
 * alarms and broadcasts kCmdAlarmsCleared to the views.
 */
#include "calendar/view/alarm_show_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "calendar/appointment_store.h"
#include "calendar/calendar_module.h"
#include "common/format.h"
#include "common/string_ids.h"
#include "common/view/control_id.h"
#include "dates/date_text.h"
#include "dates/time_text.h"
#include "shell/view/sound_player.h"
#include "users/workspace.h"

namespace tarvok {

// The list line uses the short date text, while ShowAlarm puts the long date text in the Date
// field.
std::string AlarmLine(const DueAlarm& alarm, const NationalSettings& national) {
  return Format("- %s - [ %s ]", ShortDateText(national.date_order, alarm.date).c_str(),
                TimeText(national.clock_style, alarm.start).c_str());
}

AlarmShowDialog::AlarmShowDialog(AppointmentStore& store, const AlarmCollection& alarms,
                                 const NationalSettings& national, Host& host,
                                 UserSettings* settings, QWidget* parent)
    : QDialog(parent),
      store_(store),
      alarms_(alarms),
      national_(national),
      host_(host),
      settings_(settings) {
  setObjectName("DLG_ALARMSHOW");
  setWindowTitle(tr("Alarm !"));
  setWindowFlag(Qt::WindowStaysOnTopHint);

  auto* heading = new QLabel(this);
  // Exactly one alarm gets the singular heading. Any other count gets the counted form: three
  // alarms give "3 appointments' alarms are due:".
  heading->setText(alarms_.alarms.size() == 1
                       ? tr("An appointment's alarm is due:")
                       : tr("%1 appointments' alarms are due:").arg(alarms_.alarms.size()));
  list_ = new QListWidget(this);
  list_->setObjectName("alarm_list");
  for (const DueAlarm& alarm : alarms_.alarms)
    list_->addItem(QString::fromStdString(AlarmLine(alarm, national_)));
  list_->setMinimumHeight(90);

  date_ = new QLabel(this);
  time_ = new QLabel(this);
  text_ = new QPlainTextEdit(this);
  SetControlId(date_, kCtlAlarmDate);
  SetControlId(time_, kCtlAlarmTime);
  SetControlId(text_, kCtlAlarmText);
  text_->setReadOnly(true);
  text_->setMinimumHeight(80);
  QFont bold = date_->font();
  bold.setBold(true);
  date_->setFont(bold);
  time_->setFont(bold);

  auto* fields = new QFormLayout;
  fields->addRow(tr("Date:"), date_);
  fields->addRow(tr("Time:"), time_);
  fields->addRow(tr("Text:"), text_);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* done = buttons->addButton(tr("&Done"), QDialogButtonBox::AcceptRole);
  SetControlId(done, 1);
  done->setDefault(true);
  // Accepting ends the modal exec() in AlarmTick::Run. No other button or role closes the dialog
  // from here.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading);
  layout->addWidget(list_, 1);
  layout->addLayout(fields, 1);
  layout->addWidget(buttons);
  resize(440, 380);

  // The signal is connected before the first row is made current, so the setCurrentRow(0) below
  // reaches ShowAlarm and the fields open filled. An empty collection leaves them blank.
  connect(list_, &QListWidget::currentRowChanged, this, &AlarmShowDialog::ShowAlarm);
  if (list_->count() > 0) list_->setCurrentRow(0);
}

void AlarmShowDialog::ShowAlarm(int row) {
  // Row -1 (no current row) and any row past the copied collection are ignored, and the fields
  // keep what they showed.
  if (row < 0 || row >= static_cast<int>(alarms_.alarms.size())) return;
  const DueAlarm& alarm = alarms_.alarms[row];
  date_->setText(QString::fromStdString(LongDateText(national_.date_order, alarm.date)));
  time_->setText(QString::fromStdString(TimeText(national_.clock_style, alarm.start)));
  // The text comes from the store at show time. If no appointment is found at that date and start,
  // the text field is emptied.
  std::optional<StoredAppointment> found = store_.FindAt(alarm.date, alarm.start);
  text_->setPlainText(found ? QString::fromStdString(found->text) : QString());
}

void AlarmShowDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // sounded_ limits the sound to the first showEvent. A hide and show after that, or a collection
  // whose sound is kNoAlarmSoundToPlay, plays nothing.
  if (sounded_ || alarms_.sound == kNoAlarmSoundToPlay) return;
  sounded_ = true;
  // Once the window is on the screen: the sound holds the program until it ends.
  QTimer::singleShot(0, this, [this] { PlayProgramSound(host_, settings_, alarms_.sound); });
}

// Does nothing when there is no open workspace or it has no CalendarModule.
void AlarmTick::Run(const ViewContext& context) {
  if (context.workspace == nullptr || !context.workspace->is_open()) return;
  CalendarModule* calendar = context.workspace->Find<CalendarModule>();
  if (calendar == nullptr) return;
  // The check is rebuilt when the workspace pointer differs from the last run, so one workspace's
  // AlarmCheck is never used on another.
  if (workspace_ != context.workspace || !check_) {
    workspace_ = context.workspace;
    check_ = std::make_unique<AlarmCheck>(*calendar);
  }
  AlarmCollection due = check_->Collect();
  if (due.alarms.empty()) return;
  {
    // The block ends the dialog's life before the alarms are cleared and the views are told.
    AlarmShowDialog dialog(calendar->store(), due, context.national, context.host,
                           &context.workspace->settings(), context.window);
    dialog.exec();
  }
  // Any Clear result other than 1 tells the host kStrAlarmNotCleared. The broadcast goes out
  // either way.
  if (check_->Clear(due) != 1) context.host.Inform(kStrAlarmNotCleared);
  context.frame.Broadcast(kCmdAlarmsCleared);
}

}  // namespace tarvok
