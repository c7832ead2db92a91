/*
 * Builds the dialog for constructing address book types on top of a TypeEditor: a pool list of
 * field names, a combo of types and the chosen type's field list, with buttons between and below.
 * Each button handler calls the editor, ignores its result, then refills the affected widgets from
 * the editor, so the lists mirror the editor's state after every action. FillTypes refills the
 * combo and then calls TypeChosen, which reloads the fields and records whether that type's fields
 * may be edited. UpdateButtons then enables buttons from the current selections and that flag.
 */
#include "address/view/type_editor_dialog.h"

#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QVBoxLayout>

#include "address/view/address_view_ids.h"
#include "common/string_ids.h"
#include "common/view/control_id.h"

namespace tarvok {
namespace {

QPushButton* Push(QWidget* parent, int id, const QString& text) {
  auto* button = new QPushButton(text, parent);
  SetControlId(button, id);
  return button;
}

// Asks for a name of at most `max` characters; empty when cancelled.
QString AskName(QWidget* parent, const QString& title, const QString& label, int max) {
  QInputDialog dialog(parent);
  dialog.setWindowTitle(title);
  dialog.setLabelText(label);
  dialog.setTextValue(QString());
  // The length limit goes on the input dialog's line edit only when findChild finds one.
  if (auto* edit = dialog.findChild<QLineEdit*>()) edit->setMaxLength(max);
  // Cancel gives an empty string, which every caller treats as no name; a name of only blanks is
  // also empty after trimming and is ignored the same way.
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.textValue().trimmed();
}

}  // namespace

TypeEditorDialog::TypeEditorDialog(TypeEditor& editor, Host& host, QWidget* parent)
    : QDialog(parent), editor_(editor), host_(host) {
  setWindowTitle(tr("Constructing New Types of Address Book"));
  pool_ = new QListWidget(this);
  SetControlId(pool_, kIdPoolList);
  types_ = new QComboBox(this);
  SetControlId(types_, kIdTypeCombo);
  fields_ = new QListWidget(this);
  SetControlId(fields_, kIdFieldList);
  new_field_ = Push(this, kIdNewField, tr("&New Field"));
  delete_field_ = Push(this, kIdDeleteField, tr("&Delete Field"));
  add_ = Push(this, kIdAddField, tr("&Add >>"));
  remove_ = Push(this, kIdRemoveField, tr("<< D&elete"));
  new_type_ = Push(this, kIdNewType, tr("Ne&w Type"));
  delete_type_ = Push(this, kIdDeleteType, tr("Delete &Type"));
  QPushButton* exit = Push(this, kIdTypeExit, tr("E&xit"));
  QPushButton* help = Push(this, kIdTypeHelp, tr("&Help"));

  // The pool spans rows 1 to 4 of column 0; Add and Remove sit centred between stretches in column
  // 1; column 2 holds the type combo over the field list; the paired buttons are on row 5 and Exit
  // and Help on row 6 across all three columns.
  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel(tr("List of Field Names"), this), 0, 0);
  grid->addWidget(pool_, 1, 0, 4, 1);
  auto* middle = new QVBoxLayout;
  middle->addStretch();
  middle->addWidget(add_);
  middle->addWidget(remove_);
  middle->addStretch();
  grid->addLayout(middle, 1, 1, 4, 1);
  grid->addWidget(new QLabel(tr("Types of Address Book"), this), 0, 2);
  grid->addWidget(types_, 1, 2);
  grid->addWidget(fields_, 2, 2, 3, 1);
  auto* pool_buttons = new QHBoxLayout;
  pool_buttons->addWidget(new_field_);
  pool_buttons->addWidget(delete_field_);
  grid->addLayout(pool_buttons, 5, 0);
  auto* type_buttons = new QHBoxLayout;
  type_buttons->addWidget(new_type_);
  type_buttons->addWidget(delete_type_);
  grid->addLayout(type_buttons, 5, 2);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  bottom->addWidget(exit);
  bottom->addWidget(help);
  grid->addLayout(bottom, 6, 0, 1, 3);

  // Any change of the combo's text reloads that type's fields, except the changes FillTypes makes
  // while its blocker is active.
  connect(types_, &QComboBox::currentTextChanged, this, [this] { TypeChosen(); });
  // Selection changes in either list only re-enable buttons and load nothing.
  connect(pool_, &QListWidget::currentRowChanged, this, [this] { UpdateButtons(); });
  connect(fields_, &QListWidget::currentRowChanged, this, [this] { UpdateButtons(); });
  connect(new_field_, &QPushButton::clicked, this, [this] {
    QString name =
        AskName(this, tr("New Field"), tr("Field name:"), static_cast<int>(kNewFieldChars));
    if (name.isEmpty()) return;
    (void)editor_.AddPoolName(name.toStdString());
    // The pool is rebuilt whether or not AddPoolName succeeded, which also clears its selection.
    FillPool();
  });
  connect(delete_field_, &QPushButton::clicked, this, [this] {
    if (pool_->currentItem() == nullptr) return;
    (void)editor_.RemovePoolName(pool_->currentItem()->text().toStdString());
    FillPool();
  });
  connect(add_, &QPushButton::clicked, this, [this] {
    if (pool_->currentItem() == nullptr) return;
    (void)editor_.AddField(ChosenType().toStdString(), pool_->currentItem()->text().toStdString());
    // TypeChosen reloads the chosen type's fields, so the list shows the editor's result and no
    // field stays selected.
    TypeChosen();
  });
  connect(remove_, &QPushButton::clicked, this, [this] {
    if (fields_->currentItem() == nullptr) return;
    (void)editor_.RemoveField(ChosenType().toStdString(),
                              fields_->currentItem()->text().toStdString());
    TypeChosen();
  });
  connect(new_type_, &QPushButton::clicked, this, [this] {
    // The count is checked before asking for a name, so with kTypeSlots types the user gets
    // kStrNoMoreTypes and no input dialog appears.
    if (editor_.TypeNames().size() >= static_cast<size_t>(kTypeSlots)) {
      host_.Inform(kStrNoMoreTypes);
      return;
    }
    QString name = AskName(this, tr("New Type of Address Book"), tr("Type name:"),
                           static_cast<int>(kNewTypeChars));
    if (name.isEmpty()) return;
    if (editor_.AddType(name.toStdString()) == TypeEdit::kDone) {
      // The new type is looked up by the first 19 bytes of its name; when no combo entry matches,
      // FillTypes selects the first type.
      FillTypes(QString::fromStdString(std::string(name.toStdString()).substr(0, 19)));
    }
  });
  connect(delete_type_, &QPushButton::clicked, this, [this] {
    // After a deletion the combo is refilled and its first type is chosen.
    if (editor_.DeleteType(ChosenType().toStdString()) == TypeEdit::kDone) FillTypes({});
  });
  connect(exit, &QPushButton::clicked, this, &QDialog::accept);
  connect(help, &QPushButton::clicked, this,
          [this] { host_.OpenHelp("tarvok.hlp", Text(kStrHelpAddressTypes).toStdString()); });

  // The pool is filled first; FillTypes then loads the fields and sets the buttons through
  // TypeChosen.
  FillPool();
  FillTypes({});
}

void TypeEditorDialog::FillPool() {
  pool_->clear();
  for (const std::string& name : editor_.PoolNames()) pool_->addItem(QString::fromStdString(name));
  // No pool row is selected afterwards, so Delete Field and Add start disabled.
  pool_->setCurrentRow(-1);
  UpdateButtons();
}

void TypeEditorDialog::FillTypes(const QString& select) {
  {
    // The blocker keeps clear() and each addItem() from firing currentTextChanged, so TypeChosen
    // runs exactly once, after the new index is set.
    QSignalBlocker block(types_);
    types_->clear();
    for (const std::string& name : editor_.TypeNames()) {
      types_->addItem(QString::fromStdString(name));
    }
    // An empty `select`, or a name findText cannot find (-1), selects index 0; with no types the
    // combo has no current item and ChosenType() is empty.
    int index = select.isEmpty() ? 0 : types_->findText(select);
    types_->setCurrentIndex(index < 0 ? 0 : index);
  }
  TypeChosen();
}

void TypeEditorDialog::TypeChosen() {
  fields_->clear();
  for (const std::string& name : editor_.FieldNames(ChosenType().toStdString())) {
    fields_->addItem(QString::fromStdString(name));
  }
  fields_->setCurrentRow(-1);
  // Only while the editor reports the chosen type's fields as editable can fields be added to it
  // or removed from it.
  type_empty_ = editor_.FieldsEditable(ChosenType().toStdString());
  UpdateButtons();
}

void TypeEditorDialog::UpdateButtons() {
  bool pool_chosen = pool_->currentItem() != nullptr;
  bool field_chosen = fields_->currentItem() != nullptr;
  delete_field_->setEnabled(pool_chosen);
  // Add needs a chosen pool name, an editable type and at least one type; Remove needs a chosen
  // field of an editable type; New Field and New Type are never disabled.
  add_->setEnabled(pool_chosen && type_empty_ && types_->count() > 0);
  remove_->setEnabled(field_chosen && type_empty_);
  delete_type_->setEnabled(types_->count() > 0);
}

}  // namespace tarvok
