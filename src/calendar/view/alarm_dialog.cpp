/*
 * Builds the alarm dialog: a sound list beside a Play button and a list of lead minutes, laid out
 * in a form above OK and Cancel. sound() and lead() turn the current choices into values, sound()
 * by mapping the list index and lead() by parsing the shown text. AskAlarm runs the dialog modally
 * and writes both values out only when it is accepted.
 */
#include "calendar/view/alarm_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "calendar/appointment_record.h"
#include "common/format.h"
#include "common/string_ids.h"
#include "common/view/control_id.h"
#include "common/view/dialog_parts.h"
#include "shell/view/sound_player.h"

namespace tarvok {

AlarmDialog::AlarmDialog(Host& host, UserSettings* settings, QWidget* parent)
    : QDialog(parent), host_(host), settings_(settings) {
  setObjectName("dlg_Alarm");
  setWindowTitle(tr("Setting the Alarm"));

  // Strings 2132..2137: "No sound", "Alarm1" .. "Alarm5".
  sounds_ = new QComboBox(this);
  sounds_->setObjectName("sound");
  // The list holds one entry for no sound plus one per alarm sound. Index i shows string
  // kStrAlarmNoSound + i, and sound() relies on this order.
  for (int i = 0; i <= kLastAlarmSound - kFirstAlarmSound + 1; ++i)
    sounds_->addItem(Text(kStrAlarmNoSound + i));
  sounds_->setCurrentIndex(0);

  leads_ = new QComboBox(this);
  leads_->setObjectName("lead");
  for (int minutes = 0; minutes <= kMaxAlarmLead; ++minutes) {
    // Zero-padding makes the first two characters of every entry the number, which lead() relies
    // on: 5 minutes reads "05 min.".
    leads_->addItem(QString::fromStdString(minutes < 10 ? Format("0%d min.", minutes)
                                                        : Format("%d min.", minutes)));
  }
  leads_->setCurrentIndex(0);
  leads_->setMaxVisibleItems(12);

  auto* play = NumberedButton(tr("&Play"), kCtlPlay, this);
  connect(play, &QPushButton::clicked, this, &AlarmDialog::Play);
  auto* sound_row = new QHBoxLayout;
  sound_row->addWidget(sounds_, 1);
  sound_row->addWidget(play);

  auto* sound_label = new QLabel(tr("&Sound:"), this);
  sound_label->setBuddy(sounds_);
  auto* lead_label = new QLabel(tr("&Ring before the start:"), this);
  lead_label->setBuddy(leads_);
  auto* form = new QFormLayout;
  form->addRow(sound_label, sound_row);
  form->addRow(lead_label, leads_);

  auto* ok = NumberedButton(tr("OK"), kIdOk, this);
  ok->setDefault(true);
  auto* cancel = NumberedButton(tr("Cancel"), kIdCancel, this);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = ButtonRow({ok, cancel});

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addSpacing(8);
  layout->addLayout(buttons);
}

int AlarmDialog::sound() const {
  const int index = sounds_->currentIndex();
  // Index 0 ("No sound") and -1 (no current item) both give kAlarmNoSound. Index k ≥ 1 gives
  // kFirstAlarmSound + k − 1, so index 1 is Alarm1.
  return index <= 0 ? kAlarmNoSound : kFirstAlarmSound + index - 1;
}

// For "07 min." the first two characters "07" give 7.
int AlarmDialog::lead() const {
  // The number formed by the first two characters of the chosen text.
  return leads_->currentText().left(2).toInt();
}

void AlarmDialog::Play() {
  // With no sound there is nothing to play, so the player is not called.
  if (sound() == kAlarmNoSound) return;
  PlayProgramSound(host_, settings_, sound());
}

int AskAlarm(QWidget* parent, Host& host, UserSettings* settings, int* sound, int* lead) {
  AlarmDialog dialog(host, settings, parent);
  // Cancel or closing the dialog returns 0 and leaves *sound and *lead untouched.
  if (dialog.exec() != QDialog::Accepted) return 0;
  *sound = dialog.sound();
  *lead = dialog.lead();
  return 1;
}

}  // namespace tarvok
