// The link builder (dlg_LinkPlay): the modeless "Linking" window shown while
// a link is built. It shows the project new links go into, the first and the
// second element once chosen, and the box of the element being chosen
// animated in black; when the link is made it plays its success animation
// and closes itself.
//
//   state 0  choose the first element     state 1  choose the second
//   state 3  link made (the success animation runs, then the window closes)
#ifndef TARVOK_LINKS_VIEW_LINK_BUILDER_H_
#define TARVOK_LINKS_VIEW_LINK_BUILDER_H_

#include <QDialog>
#include <QPointer>
#include <optional>

#include "links/links_module.h"
#include "shell/view/view_registry.h"

class QComboBox;
class QPushButton;
class QTimer;

namespace tarvok {

class LinkBuilder final : public QDialog, public LinkBuilderSeat {
  Q_OBJECT

 public:
  LinkBuilder(const ViewContext& context, LinksModule& links, QWidget* parent);
  ~LinkBuilder() override;

  int state() const { return state_; }
  int frame() const { return frame_; }
  int tick() const { return tick_; }

  // LinkBuilderSeat.
  void FirstChosen(const ItemRef& first) override;
  void SecondChosen(const ItemRef& second) override;
  void Achieved() override;
  void Abandon() override;

  // Cancel: linking ends without a link.
  void reject() override;

  // Places the window inside the top-right corner of `frame`.
  void PlaceIn(const QWidget* frame);

  // The boxes of the two elements and the success area, in client
  // coordinates of a window `width` wide.
  static QRect FirstBox(int width) { return QRect(QPoint(10, 50), QPoint(width - 10, 100)); }
  static QRect SecondBox(int width) { return QRect(QPoint(10, 110), QPoint(width - 10, 160)); }
  static QRect AchievedArea(int width) { return QRect(QPoint(10, 163), QPoint(width - 5, 195)); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void PaintBox(QPainter& painter, const QRect& box, const std::optional<ItemRef>& item,
                bool choosing, int prompt);
  void PaintChain(QPainter& painter, const QRect& area, int step, const QColor& colour);
  void ChooseTick();
  void AchievedTick();

  ViewContext context_;
  LinksModule& links_;
  QComboBox* projects_;
  QPushButton* cancel_;
  QTimer* choose_timer_;    // timer 9
  QTimer* achieved_timer_;  // timer 10
  int state_ = 0;
  int frame_ = 0;  // 0..19 of the choosing animation
  int tick_ = 0;   // ticks of the success animation
  std::optional<ItemRef> first_;
  std::optional<ItemRef> second_;
};

// The open builder of this run, if any.
LinkBuilder* OpenLinkBuilder();
// Frame command 156: starts linking and opens the builder (or brings it
// forward when it is open already).
void StartLinking(const ViewContext& context);

}  // namespace tarvok

#endif  // TARVOK_LINKS_VIEW_LINK_BUILDER_H_
