/*
 * Builds the General Options dialog from one read of the stored options and writes back only from
 * Ok. The constructor fills a compaction radio group, whose button ids are the compaction choice
 * values, the sound and animation boxes, the speed edit and a disabled Bin Options button. Ok
 * gathers the controls into a GeneralOptions and hands it to ApplyGeneralOptions, which decides
 * whether the values are accepted. Every control carries a numeric id through SetControlId or the
 * Numbered helpers, which is how callers and tests find them.
 */
#include "shell/view/general_options_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/string_table.h"
#include "common/view/control_id.h"
#include "common/view/dialog_parts.h"
#include "users/general_options.h"
#include "shell/view/help_topics.h"

namespace tarvok {

GeneralOptionsDialog::GeneralOptionsDialog(UserSettings& settings, Host& host, QWidget* parent)
    : QDialog(parent), settings_(settings), host_(host) {
  setObjectName("DLG_GENERALOP");
  setWindowTitle(tr("General Options"));
  // Read once; the dialog never reloads the settings while it is open.
  const GeneralOptions options = LoadGeneralOptions(settings_);

  auto* compaction_box = new QGroupBox(tr("Compact the data file"), this);
  auto* compaction_layout = new QVBoxLayout(compaction_box);
  // Each button's id in the group is its compaction choice, so checkedId yields the value to store
  // without any mapping.
  compaction_ = new QButtonGroup(this);
  const std::pair<int, const char*> choices[] = {{kCompactVeryOften, "Very often"},
                                                 {kCompactOften, "Often"},
                                                 {kCompactNormal, "Normal"},
                                                 {kCompactRarely, "Rearly"},
                                                 {kCompactNever, "No Compact"}};
  for (const auto& [id, text] : choices) {
    auto* radio = new QRadioButton(tr(text), compaction_box);
    SetControlId(radio, id);
    compaction_->addButton(radio, id);
    compaction_layout->addWidget(radio);
    // A stored choice that matches no button leaves all of them unchecked, which Ok then stores as
    // kCompactNever.
    if (id == options.compact_choice) radio->setChecked(true);
  }

  auto* effects_box = new QGroupBox(tr("Sound and animation"), this);
  sound_ = new QCheckBox(tr("Sound "), effects_box);
  SetControlId(sound_, GeneralOptions::kSoundBox);
  sound_->setChecked(options.sound);
  animation_ = new QCheckBox(tr("Animation"), effects_box);
  SetControlId(animation_, GeneralOptions::kAnimationBox);
  animation_->setChecked(options.animation);
  // The speed stays text with at most 10 characters, so the range check happens in
  // ApplyGeneralOptions and not in the edit.
  speed_ = NumberedEdit(GeneralOptions::kSpeedEdit, 10, false, effects_box);
  speed_->setText(QString::fromStdString(options.speed_text));
  speed_->setMaximumWidth(60);
  auto* speed_label = new QLabel(tr("&Speed (1-10):"), effects_box);
  // The buddy makes the label's Alt+S shortcut move focus to the speed edit.
  speed_label->setBuddy(speed_);
  auto* bin_options =
      NumberedButton(tr("&Bin Options"), GeneralOptions::kBinOptionsButton, effects_box);
  // The undo bin brings its own options dialog; until then there is nothing
  // to open.
  bin_options->setEnabled(false);
  auto* effects_layout = new QGridLayout(effects_box);
  effects_layout->addWidget(sound_, 0, 0, 1, 2);
  effects_layout->addWidget(animation_, 1, 0, 1, 2);
  effects_layout->addWidget(speed_label, 2, 0);
  effects_layout->addWidget(speed_, 2, 1, Qt::AlignLeft);
  // The stretch in row 3 pushes Bin Options down to the bottom of the box.
  effects_layout->setRowStretch(3, 1);
  effects_layout->addWidget(bin_options, 4, 0, 1, 2, Qt::AlignLeft);

  auto* ok = NumberedButton(tr("OK"), kIdOk, this);
  ok->setDefault(true);
  auto* cancel = NumberedButton(tr("Cancel"), kIdCancel, this);
  auto* help = NumberedButton(tr("&Help"), kIdHelp, this);
  connect(ok, &QPushButton::clicked, this, &GeneralOptionsDialog::Ok);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // Help opens the main help file at the topic that the string table holds for this dialog.
  connect(help, &QPushButton::clicked, this, [this] {
    host_.OpenHelp(kMainHelpFile, std::string(String(GeneralOptions::kHelpStringKey)));
  });

  auto* boxes = new QHBoxLayout;
  boxes->addWidget(compaction_box);
  boxes->addWidget(effects_box);
  auto* buttons = ButtonRow({ok, cancel, help});
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(boxes);
  layout->addLayout(buttons);
  // The dialog keeps the layout's size hint and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void GeneralOptionsDialog::Ok() {
  GeneralOptions options;
  // checkedId is -1 when no button is checked, for example when the stored choice matched none of
  // them, and that case is stored as No Compact.
  options.compact_choice =
      compaction_->checkedId() == -1 ? kCompactNever : compaction_->checkedId();
  options.sound = sound_->isChecked();
  options.animation = animation_->isChecked();
  options.speed_text = speed_->text().toStdString();
  // On a rejected speed ApplyGeneralOptions has still stored the other fields and shown its
  // message, as the tests show, so only the dialog's closing depends on the result.
  if (ApplyGeneralOptions(settings_, host_, options)) {
    accept();
    return;
  }
  // The dialog stays open with the bad speed selected, ready to be typed over.
  speed_->setFocus();
  speed_->selectAll();
}

}  // namespace tarvok
