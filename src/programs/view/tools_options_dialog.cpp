/*
 * Implements the Tools Options dialog, which edits the program list kept in UserPrograms, along
 * with the Friendly name prompt and the escaping of picked files. Each list row keeps its program
 * number in Qt::UserRole. Refill rebuilds the rows from storage with nothing selected, and
 * ShowSelected copies the selected program into the fields and enables them only when there is
 * one. Each button handler writes to UserPrograms first and reports a failed write through the
 * host, then calls Refill and SelectNumber to show what is stored. The name asker and file picker
 * are std::function members, so tests can replace the two modal dialogs.
 */
#include "programs/view/tools_options_dialog.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/string_ids.h"
#include "common/string_table.h"
#include "common/view/control_id.h"
#include "common/view/dialog_parts.h"
#include "common/view/utf8_limit.h"
#include "shell/view/help_topics.h"

namespace tarvok {
namespace {

QLineEdit* LimitedEdit(const char* name, size_t max_bytes, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setMaxLength(static_cast<int>(max_bytes));
  // The validator is parented to the edit and goes with it.
  edit->setValidator(new Utf8LimitValidator(static_cast<int>(max_bytes), edit));
  return edit;
}

// Names are stored padded with blanks at times; the list shows them without.
QString ShownName(const std::string& name) {
  return QString::fromStdString(name).trimmed();
}

}  // namespace

std::string CommandLineWord(const std::string& path) {
  // Backslashes rather than quotes: a quote at both ends would not survive
  // the settings file.
  std::string word;
  for (char c : path) {
    if (std::string_view(" \t'\"\\$`").find(c) != std::string_view::npos) word += '\\';
    word += c;
  }
  return word;
}

ToolsOptionsDialog::ToolsOptionsDialog(const UserPrograms& programs, Host& host, QWidget* parent)
    : QDialog(parent), programs_(programs), host_(host), ask_name_(AskFriendlyName) {
  setObjectName("tools_options");
  setWindowTitle(tr("Tools Options"));
  // QFileDialog returns an empty string on cancel, which Browse takes as no change.
  pick_file_ = [](QWidget* owner) {
    return QFileDialog::getOpenFileName(owner, tr("Program, file or Web Page"), QString(),
                                        tr("All Files (*)"))
        .toStdString();
  };

  list_ = new QListWidget(this);
  list_->setObjectName("menu_contents");
  list_->setMinimumSize(300, 200);
  auto* list_label = new QLabel(tr("&Menu contents:"), this);
  list_label->setBuddy(list_);

  name_ = LimitedEdit("menu_text", kUserProgramNameLimit, this);
  target_ = LimitedEdit("program", kUserProgramTargetLimit, this);
  target_->setPlaceholderText(tr("e.g. gimp, /home/me/letter.odt or www.example.org"));
  www_ = new QCheckBox(tr("&Web Page"), this);
  www_->setObjectName("web_page");
  browse_ = new QPushButton(tr("..."), this);
  browse_->setObjectName("browse");
  browse_->setToolTip(tr("Choose a program or file"));

  auto* new_item = new QPushButton(tr("&New item"), this);
  new_item->setObjectName("new_item");
  confirm_ = new QPushButton(tr("C&onfirm"), this);
  confirm_->setObjectName("confirm");
  delete_ = new QPushButton(tr("&Delete item"), this);
  delete_->setObjectName("delete_item");
  // Done and Help get numbered control ids; the other buttons are found by object name.
  auto* done = NumberedButton(tr("&Done"), kIdOk, this);
  auto* help = NumberedButton(tr("&Help"), kIdHelp, this);

  auto* fields = new QGridLayout;
  auto* name_label = new QLabel(tr("Menu &text:"), this);
  name_label->setBuddy(name_);
  auto* target_label = new QLabel(tr("&Program, file or Web Page"), this);
  target_label->setBuddy(target_);
  fields->addWidget(name_label, 0, 0, 1, 2);
  fields->addWidget(name_, 1, 0, 1, 2);
  fields->addWidget(target_label, 2, 0, 1, 2);
  fields->addWidget(target_, 3, 0);
  fields->addWidget(browse_, 3, 1);
  fields->addWidget(www_, 4, 0, 1, 2);

  auto* side = new QVBoxLayout;
  side->addWidget(new_item);
  side->addWidget(confirm_);
  side->addWidget(delete_);
  side->addStretch(1);
  side->addWidget(done);
  side->addWidget(help);

  auto* left = new QVBoxLayout;
  left->addWidget(list_label);
  left->addWidget(list_, 1);
  left->addLayout(fields);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left, 1);
  layout->addLayout(side);

  // Selection changes drive ShowSelected. Refill blocks these signals while it rebuilds, which is
  // why the constructor calls ShowSelected itself after Refill.
  connect(list_, &QListWidget::currentRowChanged, this, [this] { ShowSelected(); });
  connect(new_item, &QPushButton::clicked, this, &ToolsOptionsDialog::NewItem);
  connect(browse_, &QPushButton::clicked, this, &ToolsOptionsDialog::Browse);
  connect(confirm_, &QPushButton::clicked, this, &ToolsOptionsDialog::Confirm);
  connect(delete_, &QPushButton::clicked, this, &ToolsOptionsDialog::DeleteItem);
  connect(done, &QPushButton::clicked, this, &QDialog::accept);
  connect(help, &QPushButton::clicked, this,
          [this] { host_.OpenHelp(kMainHelpFile, std::string(String(kStrHelpTools))); });

  Refill();
  ShowSelected();
}

int ToolsOptionsDialog::selected_number() const {
  const QListWidgetItem* item = list_->currentItem();
  // The number was stored by Refill; 0 stands for no selection, and every handler treats that as
  // nothing to do.
  return item == nullptr ? 0 : item->data(Qt::UserRole).toInt();
}

void ToolsOptionsDialog::SelectNumber(int number) {
  for (int row = 0; row < list_->count(); ++row) {
    if (list_->item(row)->data(Qt::UserRole).toInt() == number) {
      list_->setCurrentRow(row);
      return;
    }
  }
  // An unknown number clears the selection, and the row change empties the fields through
  // ShowSelected.
  list_->setCurrentRow(-1);
}

void ToolsOptionsDialog::Refill() {
  // Blocking keeps clear() and the new rows from running ShowSelected on rows being replaced.
  // Callers refresh the fields afterwards, through SelectNumber or ShowSelected.
  const QSignalBlocker quiet(list_);
  list_->clear();
  const std::optional<std::vector<UserProgram>> items = programs_.List();
  // When the programs cannot be listed, the list stays empty.
  if (!items) return;
  // The name, a run of blanks and the number; the runs are as long as it
  // takes to line the numbers up.
  const QFontMetrics metrics = list_->fontMetrics();
  int widest = 0;
  for (const UserProgram& program : *items)
    widest = std::max(widest, metrics.horizontalAdvance(ShownName(program.name)));
  for (const UserProgram& program : *items) {
    QString text = ShownName(program.name) + QStringLiteral("   ");
    // Blanks are appended until the row is as wide as the widest name plus three blanks. In a
    // proportional font this makes the numbers start at about the same place, so a short name gets
    // more blanks than a long one.
    while (metrics.horizontalAdvance(text) < widest + metrics.horizontalAdvance(QStringLiteral("   ")))
      text += QLatin1Char(' ');
    auto* item = new QListWidgetItem(text + QString::number(program.number), list_);
    item->setData(Qt::UserRole, program.number);
  }
  // Ends with nothing selected; the QSignalBlocker keeps this from reaching ShowSelected.
  list_->setCurrentRow(-1);
}

void ToolsOptionsDialog::ShowSelected() {
  const int number = selected_number();
  const std::optional<UserProgram> item =
      number != 0 ? programs_.Find(number) : std::optional<UserProgram>();
  name_->setText(item ? QString::fromStdString(item->name) : QString());
  target_->setText(item ? QString::fromStdString(item->target) : QString());
  www_->setChecked(item && item->www);
  for (QWidget* control : {static_cast<QWidget*>(name_), static_cast<QWidget*>(target_),
                           static_cast<QWidget*>(www_), static_cast<QWidget*>(browse_),
                           static_cast<QWidget*>(confirm_), static_cast<QWidget*>(delete_)})
    control->setEnabled(item.has_value());
}

void ToolsOptionsDialog::CannotWrite() {
  host_.Inform(0, "The settings file " + programs_.path() + " cannot be written.");
}

void ToolsOptionsDialog::NewItem() {
  const std::optional<std::string> name = ask_name_(this);
  if (!name) return;
  if (const std::string problem = UserProgramNameProblem(*name); !problem.empty()) {
    host_.Inform(0, problem);
    return;
  }
  const int number = programs_.Add(*name);
  // Add gives a negative number for a failed write, 0 when no place is free, and otherwise the
  // number it used. The test shows it takes the lowest free one.
  if (number < 0) return CannotWrite();
  if (number == 0) {
    host_.Inform(0, "All 49 places of the Tools menu are in use.");
    return;
  }
  Refill();
  // The new item is selected, ready for its program.
  SelectNumber(number);
  target_->setFocus();
}

void ToolsOptionsDialog::Browse() {
  const std::string path = pick_file_(this);
  // An empty path is a cancelled pick and leaves the field as it was.
  if (!path.empty()) target_->setText(QString::fromStdString(CommandLineWord(path)));
}

void ToolsOptionsDialog::Confirm() {
  const int number = selected_number();
  if (number == 0) return;
  // The item is built from the fields as they stand, so edits made since selecting are what gets
  // written.
  const UserProgram item{number, name_->text().toStdString(), target_->text().toStdString(),
                         www_->isChecked()};
  // The name is checked before the target, and only the first problem found is shown.
  for (const std::string& problem :
       {UserProgramNameProblem(item.name), UserProgramTargetProblem(item.target)}) {
    if (!problem.empty()) {
      host_.Inform(0, problem);
      return;
    }
  }
  if (!programs_.Change(item)) return CannotWrite();
  Refill();
  // Refill dropped the selection, so it is restored by number; the test checks that it stays on 4.
  SelectNumber(number);
}

void ToolsOptionsDialog::DeleteItem() {
  const int number = selected_number();
  if (number == 0) return;
  // A declined question leaves both storage and list untouched.
  if (!host_.Ask(kStrDeleteUserProgram)) return;
  if (!programs_.Delete(number)) return CannotWrite();
  Refill();
  // Refill cleared the selection with signals blocked, so ShowSelected is called directly to empty
  // and disable the fields.
  ShowSelected();
}

std::optional<std::string> AskFriendlyName(QWidget* parent) {
  QDialog dialog(parent);
  dialog.setObjectName("friendly_name");
  dialog.setWindowTitle(QObject::tr("Friendly name"));
  auto* field = LimitedEdit("name", kUserProgramNameLimit, &dialog);
  field->setMinimumWidth(320);
  auto* label = new QLabel(QObject::tr("The &name the Tools menu shows:"), &dialog);
  label->setBuddy(field);
  auto* ok = NumberedButton(QObject::tr("OK"), kIdOk, &dialog);
  ok->setDefault(true);
  // OK starts disabled and the handler below enables it only while the text has something besides
  // blanks.
  ok->setEnabled(false);
  auto* cancel = NumberedButton(QObject::tr("Cancel"), kIdCancel, &dialog);
  QObject::connect(field, &QLineEdit::textChanged, ok, [ok](const QString& text) {
    ok->setEnabled(!text.trimmed().isEmpty());
  });
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(label);
  layout->addWidget(field);
  layout->addSpacing(8);
  layout->addLayout(ButtonRow({ok, cancel}));
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // The name is returned as typed, blanks included; NewItem checks it with UserProgramNameProblem.
  return field->text().toStdString();
}

}  // namespace tarvok
