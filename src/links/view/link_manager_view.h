// The Link Manager view (LinkManagerClass): the project chosen in its combo
// box shown on the canvas, with New link, Search, Delete (one link or all
// links of the project) and the project editor.
#ifndef TARVOK_LINKS_VIEW_LINK_MANAGER_VIEW_H_
#define TARVOK_LINKS_VIEW_LINK_MANAGER_VIEW_H_

#include <QDialog>

#include "links/link_manager_model.h"
#include "links/links_module.h"
#include "links/view/link_canvas.h"
#include "shell/view/organizer_view.h"
#include "shell/view/view_registry.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace tarvok {

// DLG_SERCHLINK: steps through the canvas's items that hold a text.
class LinkSearchDialog final : public QDialog {
  Q_OBJECT

 public:
  LinkSearchDialog(const ViewContext& context, LinksModule& links, LinkCanvas& canvas,
                   QWidget* parent);
  void Next();
  void Prev();
  void Reset() { search_.Reset(); }

 private:
  ViewContext context_;
  LinksModule& links_;
  LinkCanvas& canvas_;
  QLineEdit* text_;
  LinkSearch search_;
};

class LinkManagerView final : public OrganizerView {
  Q_OBJECT

 public:
  LinkManagerView(const ViewContext& context, QWidget* parent = nullptr);
  ~LinkManagerView() override;

  void HandleCommand(int command, int param) override;

  LinkCanvas* canvas() { return canvas_; }
  QComboBox* projects() { return projects_; }

  void NewLink();
  void OpenSearch();
  void ToggleDeleteMode();
  void DeleteAllLinks();
  void EditProjects();

 private:
  void FillProjects(int select);
  void ProjectChosen();

  ViewContext context_;
  LinksModule& links_;
  QComboBox* projects_;
  QPushButton* new_link_;
  QPushButton* search_;
  QPushButton* delete_;
  QPushButton* edit_projects_;
  QScrollArea* scroll_;
  LinkCanvas* canvas_;
  LinkSearchDialog* search_dialog_ = nullptr;
};

}  // namespace tarvok

#endif  // TARVOK_LINKS_VIEW_LINK_MANAGER_VIEW_H_
