// The Anniversary view (command 152, class AnniverClass): one quarter at a
// time, its three month lists 1, 2 and 3 side by side (day, week day of the
// current year, category picture, text), and below them the editor: the
// date label with the Mini Calendar button 8, the text 4, the seven category
// buttons 1001..1007, OK 5, Reset 6, Delete 7, and the suggested holidays 9.
// The 20-pixel squares at the page's upper left and lower right corners turn
// to the previous and the next quarter (also 504 and 505).
//
// The view draws and forwards: the editor's state and rules belong to the
// AnniversaryEditor, which stores through the AnniversaryService. Every
// command arrives through HandleCommand, whether from a control, a key or the
// frame.
#ifndef TARVOK_ANNIVERSARY_VIEW_ANNIVERSARY_VIEW_H_
#define TARVOK_ANNIVERSARY_VIEW_ANNIVERSARY_VIEW_H_

#include <array>
#include <memory>
#include <optional>

#include "shell/view/organizer_view.h"
#include "shell/view/view_registry.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace tarvok {

class AnniversaryEditor;
class AnniversaryModule;

class AnniversaryView : public OrganizerView {
  Q_OBJECT

 public:
  // `context.workspace` is the open workspace; the view shows its
  // Anniversary module's quarter.
  explicit AnniversaryView(const ViewContext& context, QWidget* parent = nullptr);
  ~AnniversaryView() override;

  void HandleCommand(int command, int param) override;

  // The Mini Calendar's answer (command 8 asks it, then calls this).
  void ChooseDate(int month, int day);

  int quarter_month() const;
  const AnniversaryEditor& editor() const { return *editor_; }
  QListWidget* month_list(int i) const { return lists_[i]; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void BuildControls();
  void Connect();

  // The commands.
  void ShowQuarter();
  void SelectRow(int list_index);
  void TextChanged();
  void Ok();
  void Reset();
  void Delete(int param);
  void AskDate();
  void SuggestionChosen();
  void ChooseCategory(int category);
  void StepQuarter(int direction);
  void MoveFocus(int direction);

  // Puts the editor's state into the controls.
  void ShowEditor();

  ViewContext context_;
  AnniversaryModule& module_;
  std::unique_ptr<AnniversaryEditor> editor_;
  std::array<QLabel*, 3> month_names_{};
  std::array<QListWidget*, 3> lists_{};
  QLabel* year_ = nullptr;
  QLabel* date_label_ = nullptr;
  QPushButton* date_button_ = nullptr;
  QLineEdit* text_ = nullptr;
  std::array<QToolButton*, 7> categories_{};
  QPushButton* ok_ = nullptr;
  QPushButton* reset_ = nullptr;
  QPushButton* delete_ = nullptr;
  QListWidget* suggestions_ = nullptr;
  bool showing_ = false;  // the controls are being filled: their signals are not edits
};

}  // namespace tarvok

#endif  // TARVOK_ANNIVERSARY_VIEW_ANNIVERSARY_VIEW_H_
