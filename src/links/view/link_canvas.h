// The Link Manager's canvas (LinkShow): the items of one project in five
// columns; a click selects an item and joins it by lines to its partners, a
// double click goes to it, and in delete mode a click on a partner deletes
// that link.
#ifndef TARVOK_LINKS_VIEW_LINK_CANVAS_H_
#define TARVOK_LINKS_VIEW_LINK_CANVAS_H_

#include <QWidget>

#include "links/link_manager_model.h"
#include "links/links_module.h"
#include "links/view/link_canvas_geometry.h"
#include "shell/view/view_registry.h"

namespace tarvok {

class LinkCanvas final : public QWidget {
  Q_OBJECT

 public:
  LinkCanvas(const ViewContext& context, LinksModule& links, QWidget* parent);

  // Command 205: the items of `project`.
  void Load(int32_t project);
  void Reload() { Load(project_); }
  // Command 206: selects the cell of the item at `location`.
  void SelectLocation(int32_t location);
  void Select(CellPosition at);

  void set_delete_mode(bool on);
  bool delete_mode() const { return delete_mode_; }
  const LinkManagerModel& model() const { return model_; }
  const CanvasMetrics& metrics() const { return metrics_; }
  int32_t project() const { return project_; }

 signals:
  // A cell is to be shown (the scroll area follows).
  void CellShown(QRect rect);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void PaintCell(QPainter& painter, CellPosition at);
  void DeleteLinkTo(CellPosition partner);

  ViewContext context_;
  LinksModule& links_;
  LinkManagerModel model_;
  CanvasMetrics metrics_;
  int32_t project_ = 0;
  bool delete_mode_ = false;
};

}  // namespace tarvok

#endif  // TARVOK_LINKS_VIEW_LINK_CANVAS_H_
