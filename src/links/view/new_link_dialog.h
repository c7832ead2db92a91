// The New Link dialog (DLG_NEWLINK): two halves, each choosing a module and
// searching its items by text; Create link links the two items chosen in the
// project chosen, through the link builder as a click would.
#ifndef TARVOK_LINKS_VIEW_NEW_LINK_DIALOG_H_
#define TARVOK_LINKS_VIEW_NEW_LINK_DIALOG_H_

#include <QDialog>
#include <array>

#include "links/links_module.h"
#include "shell/view/view_registry.h"

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QLabel;

namespace tarvok {

// The radio buttons' kinds, in their order: Calendar, To Do, Address Book,
// Notes, Planner.
inline constexpr std::array<int, 5> kNewLinkKinds = {kItemAppointment, kItemTask, kItemAddress,
                                                     kItemNote, kItemPlannerProject};

class NewLinkDialog final : public QDialog {
  Q_OBJECT

 public:
  NewLinkDialog(const ViewContext& context, LinksModule& links, int project_index,
                QWidget* parent);

  // One half of the dialog.
  struct Half {
    QButtonGroup* kinds = nullptr;
    QLineEdit* text = nullptr;
    QListWidget* results = nullptr;
  };

  void Search();
  void CreateLink();

 private:
  QWidget* MakeHalf(const QString& title, int first_radio, int text_id, int list_id, Half* half);
  void FillHalf(Half& half);
  std::optional<ItemRef> Chosen(const Half& half) const;
  void UpdateButtons();

  ViewContext context_;
  LinksModule& links_;
  Half first_;
  Half second_;
  QComboBox* projects_;
  QPushButton* search_;
  QPushButton* create_;
  QLabel* icon_;
};

}  // namespace tarvok

#endif  // TARVOK_LINKS_VIEW_NEW_LINK_DIALOG_H_
