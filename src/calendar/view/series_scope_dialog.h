// The two questions about a recurring appointment's scope:
//   DLG_RECURR_CHANGE (OK on a changed occurrence): 100 "Just this one" (the
//     default), 101 "All Occurrences", 102 "Future Occurrences ", 103 "Past
//     Occurrences";
//   dlg_DelRecurrAsk (Delete): 101 "All Occurrences" (the default), 102
//     "Future Occurrences (Can't undo)", 103 "Past Occurrences (Can't undo)".
// Each radio button carries its number; the dialog ends with the number of
// the chosen one, or 0 on Cancel.
#ifndef TARVOK_CALENDAR_VIEW_SERIES_SCOPE_DIALOG_H_
#define TARVOK_CALENDAR_VIEW_SERIES_SCOPE_DIALOG_H_

#include <QDialog>

class QButtonGroup;

namespace tarvok {

class SeriesScopeDialog : public QDialog {
  Q_OBJECT

 public:
  enum class Kind { kChange, kDelete };

  SeriesScopeDialog(Kind kind, QWidget* parent = nullptr);

  // The number of the checked choice.
  int chosen() const;

 private:
  QButtonGroup* choices_;
};

// Shows the dialog: 100..103 as chosen, 0 on Cancel.
int AskChangeScope(QWidget* parent);
// 101..103 as chosen, 0 on Cancel.
int AskDeleteScope(QWidget* parent);

}  // namespace tarvok

#endif  // TARVOK_CALENDAR_VIEW_SERIES_SCOPE_DIALOG_H_
