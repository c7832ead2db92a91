// "Tools Options": the user's programs of the Tools menu.
//
// "Menu contents:" lists every item as its name, a run of blanks and its
// number. Selecting one fills "Menu text:", "Program, file or Web Page" and
// "Web Page" and enables "...", "C&onfirm" and "&Delete item". "&New item"
// asks the friendly name and stores it under the lowest free number (none
// when all 49 are in use); "..." picks a file for the program field;
// "C&onfirm" writes the selected item; "&Delete item" asks 1142 first;
// "&Help" opens the topic "Tools"; "&Done" closes.
#ifndef TARVOK_PROGRAMS_VIEW_TOOLS_OPTIONS_DIALOG_H_
#define TARVOK_PROGRAMS_VIEW_TOOLS_OPTIONS_DIALOG_H_

#include <QDialog>
#include <functional>
#include <optional>
#include <string>

#include "common/host.h"
#include "programs/user_programs.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tarvok {

class ToolsOptionsDialog : public QDialog {
  Q_OBJECT

 public:
  // Asks for a friendly name: the name, or nullopt when cancelled.
  using NameAsker = std::function<std::optional<std::string>(QWidget* parent)>;
  // Picks a file: its path, or "" when cancelled.
  using FilePicker = std::function<std::string(QWidget* parent)>;

  ToolsOptionsDialog(const UserPrograms& programs, Host& host, QWidget* parent = nullptr);

  // Tests replace the two small dialogs.
  void set_name_asker(NameAsker asker) { ask_name_ = std::move(asker); }
  void set_file_picker(FilePicker picker) { pick_file_ = std::move(picker); }

  QListWidget* list() const { return list_; }
  QLineEdit* name_edit() const { return name_; }
  QLineEdit* target_edit() const { return target_; }
  QCheckBox* www_box() const { return www_; }
  // The number of the selected item, 0 for none.
  int selected_number() const;
  // Selects item `number` in the list.
  void SelectNumber(int number);

  // The buttons.
  void NewItem();
  void Browse();
  void Confirm();
  void DeleteItem();

 private:
  void Refill();
  void ShowSelected();
  void CannotWrite();

  const UserPrograms& programs_;
  Host& host_;
  NameAsker ask_name_;
  FilePicker pick_file_;
  QListWidget* list_;
  QLineEdit* name_;
  QLineEdit* target_;
  QCheckBox* www_;
  QPushButton* browse_;
  QPushButton* confirm_;
  QPushButton* delete_;
};

// The "Friendly name" dialog: the name (OK only while it is not empty).
std::optional<std::string> AskFriendlyName(QWidget* parent);

// A chosen file as one word of a command line: blanks, quotes and
// backslashes escaped with a backslash.
std::string CommandLineWord(const std::string& path);

}  // namespace tarvok

#endif  // TARVOK_PROGRAMS_VIEW_TOOLS_OPTIONS_DIALOG_H_
