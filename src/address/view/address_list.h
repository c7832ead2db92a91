// The Address Book's list: the page of up to six entries, painted. It draws
// the book's page and forwards clicks: a row selects, the corner arrows turn
// the page.
#ifndef TARVOK_ADDRESS_VIEW_ADDRESS_LIST_H_
#define TARVOK_ADDRESS_VIEW_ADDRESS_LIST_H_

#include <QWidget>

#include "address/address_book.h"

namespace tarvok {

class AddressList : public QWidget {
  Q_OBJECT

 public:
  AddressList(AddressBook& book, QWidget* parent = nullptr);

  // The centre of a row, for tests and keyboard users; (-1, -1) for none.
  QPoint RowCentre(int slot) const;

 signals:
  void RowClicked(int slot);
  void PreviousPage();
  void NextPage();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  AddressBook& book_;
};

}  // namespace tarvok

#endif  // TARVOK_ADDRESS_VIEW_ADDRESS_LIST_H_
