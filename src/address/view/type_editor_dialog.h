// "Constructing New Types of Address Book": the pool of field names, the
// types and the chosen type's fields, over the core TypeEditor.
#ifndef TARVOK_ADDRESS_VIEW_TYPE_EDITOR_DIALOG_H_
#define TARVOK_ADDRESS_VIEW_TYPE_EDITOR_DIALOG_H_

#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>

#include "address/type_editor.h"
#include "common/host.h"

namespace tarvok {

class TypeEditorDialog : public QDialog {
  Q_OBJECT

 public:
  TypeEditorDialog(TypeEditor& editor, Host& host, QWidget* parent = nullptr);

  QListWidget* pool() const { return pool_; }
  QComboBox* types() const { return types_; }
  QListWidget* fields() const { return fields_; }

 private:
  void FillPool();
  void FillTypes(const QString& select);
  void TypeChosen();
  void UpdateButtons();
  QString ChosenType() const { return types_->currentText(); }

  TypeEditor& editor_;
  Host& host_;
  bool type_empty_ = false;
  QListWidget* pool_;
  QComboBox* types_;
  QListWidget* fields_;
  QPushButton* new_field_;
  QPushButton* delete_field_;
  QPushButton* add_;
  QPushButton* remove_;
  QPushButton* new_type_;
  QPushButton* delete_type_;
};

}  // namespace tarvok

#endif  // TARVOK_ADDRESS_VIEW_TYPE_EDITOR_DIALOG_H_
