/*
 * A modeless window that shows the picture of one address entry. SetEntry keeps a copy of the
 * entry. Refresh loads the bitmap named by the entry's path through LoadBitmap, resolving it
 * against the workspace directory, converts it to a QImage and sets the message and the buttons.
 * PictureArea paints that image, at its own size or fitted, or paints the message when there is no
 * image. ChoosePicture and RemovePicture write the changed path to the book with UpdateInPlace,
 * update the kept copy, and emit PictureChanged so the view can redraw its list.
 */
#include "address/view/picture_dialog.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "address/bitmap_file.h"
#include "address/view/address_view_ids.h"
#include "common/result.h"
#include "common/string_ids.h"
#include "common/view/control_id.h"

namespace tarvok {
namespace {

// The area the picture is painted into; the dialog does the painting.
class PictureArea : public QWidget {
 public:
  PictureArea(PictureDialog* dialog) : QWidget(dialog), dialog_(dialog) {
    SetControlId(this, kIdPictureArea);
    setMinimumSize(240, 180);
  }

 protected:
  // Without an image the message is drawn wrapped inside a 12-pixel margin. In fit mode the image
  // is scaled to the area while keeping its aspect ratio, upward as well as down: a 2 x 2 image in
  // a 240 x 180 area becomes 180 x 180. The result is then centred.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), QColor(0xfa, 0xfa, 0xf7));
    const QImage& image = dialog_->image();
    if (image.isNull()) {
      p.setPen(Qt::darkGray);
      p.drawText(rect().adjusted(12, 12, -12, -12), Qt::AlignCenter | Qt::TextWordWrap,
                 dialog_->message());
      return;
    }
    QSize size = image.size();
    if (dialog_->fit()) size.scale(this->size(), Qt::KeepAspectRatio);
    QRect target(QPoint(0, 0), size);
    target.moveCenter(rect().center());
    p.drawImage(target, image);
  }

 private:
  PictureDialog* dialog_;
};

// Copies each of the bitmap's rows, width 32-bit pixels from the row-major pixel vector, straight
// into the image's scan line as ARGB32.
QImage ToImage(const Bitmap& bitmap) {
  QImage image(bitmap.width, bitmap.height, QImage::Format_ARGB32);
  for (int y = 0; y < bitmap.height; ++y) {
    auto* line = reinterpret_cast<uint32_t*>(image.scanLine(y));
    std::copy_n(bitmap.pixels.data() + static_cast<size_t>(y) * bitmap.width, bitmap.width, line);
  }
  return image;
}

QPushButton* Button(QWidget* parent, int id, const char* text) {
  auto* button = new QPushButton(QObject::tr(text), parent);
  SetControlId(button, id);
  return button;
}

}  // namespace

PictureDialog::PictureDialog(AddressBook& book, FileSystem& fs, std::string workspace_directory,
                             Host& host, QWidget* parent)
    : QDialog(parent),
      book_(book),
      fs_(fs),
      directory_(std::move(workspace_directory)),
      host_(host) {
  setObjectName("dlg_Picture");
  setWindowTitle(tr("Picture"));
  // Modeless, so the list and card stay usable while the window is open.
  setModal(false);
  area_ = new PictureArea(this);
  choose_ = Button(this, kIdPictureChoose, "&Choose...");
  remove_ = Button(this, kIdPictureRemove, "&Remove");
  mode_ = Button(this, kIdPictureMode, "&Fit");
  mode_->setCheckable(true);
  QPushButton* close = Button(this, kIdPictureClose, "Clo&se");
  QPushButton* help = Button(this, kIdPictureHelp, "&Help");
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {choose_, remove_, mode_}) buttons->addWidget(b);
  buttons->addStretch();
  buttons->addWidget(close);
  buttons->addWidget(help);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(area_, 1);
  layout->addLayout(buttons);

  connect(choose_, &QPushButton::clicked, this, [this] {
    QString path = QFileDialog::getOpenFileName(this, tr("Choose a picture"), QString(),
                                                tr("Bitmaps Files (*.bmp)"));
    if (!path.isEmpty()) ChoosePicture(path.toStdString());
  });
  connect(remove_, &QPushButton::clicked, this, [this] { RemovePicture(); });
  connect(mode_, &QPushButton::toggled, this, [this](bool on) {
    fit_ = on;
    // In the first mode the window takes the picture's own size.
    if (!fit_ && !image_.isNull()) area_->setMinimumSize(image_.size().boundedTo({1200, 900}));
    area_->update();
  });
  connect(close, &QPushButton::clicked, this, &QDialog::hide);
  connect(help, &QPushButton::clicked, this,
          [this] { host_.OpenHelp("tarvok.hlp", Text(kStrHelpPictures).toStdString()); });
  Refresh();
}

// The dialog works on its own copy of the entry; the book changes only through ChoosePicture and
// RemovePicture.
void PictureDialog::SetEntry(std::optional<AddressEntry> entry) {
  entry_ = std::move(entry);
  Refresh();
}

void PictureDialog::Refresh() {
  // The old image is dropped first, so a failed load never leaves the previous entry's picture on
  // screen.
  image_ = QImage();
  if (!entry_) {
    message_ = Text(kStrPictureChooseItem);
  } else if (!entry_->has_picture()) {
    message_ = Text(kStrNoPicture);
  } else {
    Bitmap bitmap;
    if (LoadBitmap(fs_, entry_->picture, directory_, &bitmap)) {
      image_ = ToImage(bitmap);
      message_.clear();
    } else {
      message_ = Text(kStrPictureOpenFailed);
    }
  }
  // Choose needs an entry; Remove and Fit also need a stored path.
  choose_->setEnabled(entry_.has_value());
  remove_->setEnabled(entry_ && entry_->has_picture());
  mode_->setEnabled(entry_ && entry_->has_picture());
  area_->update();
}

bool PictureDialog::ChoosePicture(const std::string& path) {
  // With no entry there is nothing to attach a picture to.
  if (!entry_) return false;
  Bitmap bitmap;
  // A path the entry cannot hold whole is refused rather than stored cut.
  if (path.size() >= kPicturePathSize || !LoadBitmap(fs_, path, directory_, &bitmap)) {
    image_ = QImage();
    message_ = Text(kStrPictureOpenFailed);
    area_->update();
    return false;
  }
  AddressEntry changed = *entry_;
  changed.picture = path;
  // If the book refuses the update, the host shows a message and the kept copy and picture stay as
  // they were.
  if (book_.UpdateInPlace(changed) != kOk) {
    host_.Inform(kStrAddressReplaceFailed);
    return false;
  }
  entry_ = changed;
  Refresh();
  emit PictureChanged();
  return true;
}

void PictureDialog::RemovePicture() {
  // Needs an entry with a picture and a Yes from the host; a No changes nothing.
  if (!entry_ || !entry_->has_picture() || !host_.Ask(kStrDeletePicture)) return;
  AddressEntry changed = *entry_;
  changed.picture.clear();
  if (book_.UpdateInPlace(changed) != kOk) {
    host_.Inform(kStrAddressReplaceFailed);
    return;
  }
  entry_ = changed;
  Refresh();
  // Replaces the no-picture text that Refresh just set; the repaint Refresh scheduled has not run
  // yet, so it draws this message.
  message_ = Text(kStrPictureRemoved);
  emit PictureChanged();
}

// Only forwards to QDialog; PictureArea does the painting.
void PictureDialog::paintEvent(QPaintEvent* event) { QDialog::paintEvent(event); }

}  // namespace tarvok
