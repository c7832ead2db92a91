// "General Options" (Options menu, command 117): the compaction threshold,
// sound, animation and its speed.
#ifndef TARVOK_SHELL_VIEW_GENERAL_OPTIONS_DIALOG_H_
#define TARVOK_SHELL_VIEW_GENERAL_OPTIONS_DIALOG_H_

#include <QDialog>

#include "common/host.h"
#include "users/user_settings.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;

namespace tarvok {

class GeneralOptionsDialog : public QDialog {
  Q_OBJECT

 public:
  // Controls: radio buttons 10..14 (compaction), edit 15 (speed, at most 10
  // characters), boxes 16 (sound) and 17 (animation), button 20 (Bin
  // Options: disabled until the undo bin has options), OK 1, Cancel 2, Help.
  GeneralOptionsDialog(UserSettings& settings, Host& host, QWidget* parent = nullptr);

  // OK: stores the compaction choice, sound and animation; a speed outside
  // 1..10 shows message 1049 and the dialog stays open (the old speed stays).
  void Ok();

 private:
  UserSettings& settings_;
  Host& host_;
  QButtonGroup* compaction_;
  QCheckBox* sound_;
  QCheckBox* animation_;
  QLineEdit* speed_;
};

}  // namespace tarvok

#endif  // TARVOK_SHELL_VIEW_GENERAL_OPTIONS_DIALOG_H_
