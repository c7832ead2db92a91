// The band across the top of the frame's client area: the current view's
// title centred on the view's colour.
#ifndef TARVOK_SHELL_VIEW_CAPTION_BAND_H_
#define TARVOK_SHELL_VIEW_CAPTION_BAND_H_

#include <QColor>
#include <QWidget>

#include "shell/view/view_kind.h"

namespace tarvok {

class CaptionBand : public QWidget {
  Q_OBJECT

 public:
  explicit CaptionBand(QWidget* parent = nullptr);

  // Paints the band of `kind`: its colour, its band title; white text, black
  // on the grey band.
  void ShowView(const ViewKind& kind);

  const QString& title() const { return title_; }
  QColor colour() const { return colour_; }
  QColor text_colour() const { return text_colour_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString title_;
  QColor colour_{192, 192, 192};
  QColor text_colour_{Qt::black};
};

}  // namespace tarvok

#endif  // TARVOK_SHELL_VIEW_CAPTION_BAND_H_
