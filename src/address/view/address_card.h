// The card: the shown entry's fields over the background of its type. The
// field names are painted down the left with a double rule under the third
// (the sort fields); the texts sit in ten edits of 79 characters; the type's
// name stands in the lower right corner.
#ifndef TARVOK_ADDRESS_VIEW_ADDRESS_CARD_H_
#define TARVOK_ADDRESS_VIEW_ADDRESS_CARD_H_

#include <QLineEdit>
#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "address/address_entry.h"

namespace tarvok {

class AddressCard : public QWidget {
  Q_OBJECT

 public:
  explicit AddressCard(QWidget* parent = nullptr);

  // What to show: the background of `background` (0 for "All" with no entry,
  // else the type value), the type's name and field names, and the texts.
  void Show(int background, const std::string& type_name, const std::vector<std::string>& names,
            const std::array<std::string, kFieldSlots>& texts);
  // Whether the type's edits take input.
  void SetEditable(bool editable);
  // The edits' texts, each cut to the stored field.
  std::array<std::string, kFieldSlots> Texts() const;
  QLineEdit* edit(int i) const { return edits_[i]; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  int LabelWidth() const;
  int RowTop(int i) const;

  std::array<QLineEdit*, kFieldSlots> edits_;
  int background_ = 0;
  QString type_name_;
  std::vector<QString> names_;
};

}  // namespace tarvok

#endif  // TARVOK_ADDRESS_VIEW_ADDRESS_CARD_H_
