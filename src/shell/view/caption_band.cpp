/*
 * Draws the caption band. ShowView stores a view's title, fill colour and text colour and
 * schedules a repaint; paintEvent fills the band and centres the title.
 */
#include "shell/view/caption_band.h"

#include <QPainter>

#include "common/view/control_id.h"

namespace tarvok {

CaptionBand::CaptionBand(QWidget* parent) : QWidget(parent) {
  setObjectName("caption_band");
  QFont band_font = font();
  band_font.setBold(true);
  band_font.setPointSizeF(band_font.pointSizeF() * 1.3);
  setFont(band_font);
  // Measured after setFont, so the height is the enlarged bold font's line height plus 10 pixels.
  setFixedHeight(fontMetrics().height() + 10);
}

void CaptionBand::ShowView(const ViewKind& kind) {
  title_ = Text(kind.band_title);
  colour_ = QColor(kind.band_colour.red, kind.band_colour.green, kind.band_colour.blue);
  text_colour_ = BandTextIsBlack(kind.band_colour) ? QColor(Qt::black) : QColor(Qt::white);
  update();
}

void CaptionBand::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), colour_);
  painter.setPen(text_colour_);
  painter.drawText(rect(), Qt::AlignCenter, title_);
}

}  // namespace tarvok
