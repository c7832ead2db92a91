// The picture window of the Address Book: shows the picture of the shown
// entry, lets the user choose one (a bitmap file) or remove it, and switches
// between fitting the picture into the window and its own size.
#ifndef TARVOK_ADDRESS_VIEW_PICTURE_DIALOG_H_
#define TARVOK_ADDRESS_VIEW_PICTURE_DIALOG_H_

#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <optional>
#include <string>

#include "address/address_book.h"
#include "common/host.h"
#include "platform/file.h"

namespace tarvok {

class PictureDialog : public QDialog {
  Q_OBJECT

 public:
  PictureDialog(AddressBook& book, FileSystem& fs, std::string workspace_directory, Host& host,
                QWidget* parent = nullptr);

  // The entry whose picture is shown, or none.
  void SetEntry(std::optional<AddressEntry> entry);
  // Loads `path` and, when it is a picture, stores it as the entry's. Used
  // by "&Slika" after the file dialog, and by tests.
  bool ChoosePicture(const std::string& path);
  void RemovePicture();

  const QImage& image() const { return image_; }
  QString message() const { return message_; }
  bool fit() const { return fit_; }

 signals:
  // The entry's picture path changed in the store.
  void PictureChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Refresh();

  AddressBook& book_;
  FileSystem& fs_;
  std::string directory_;
  Host& host_;
  std::optional<AddressEntry> entry_;
  QImage image_;
  QString message_;
  bool fit_ = false;
  QWidget* area_;
  QPushButton* choose_;
  QPushButton* remove_;
  QPushButton* mode_;
};

}  // namespace tarvok

#endif  // TARVOK_ADDRESS_VIEW_PICTURE_DIALOG_H_
