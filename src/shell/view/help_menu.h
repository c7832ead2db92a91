// The help menu of the current view: the view's help topics, "Contents" and
// "Autoshow this Help Menu". Shown by the help button of the tool bar and,
// one second after a view opens, by itself while Autoshow is on.
//
// Choosing topic n opens the main help file at the key of string n + 5050, so
// the menu text and the key differ: item 2000 reads "Overview" and opens
// "Calendar section".
#ifndef TARVOK_SHELL_VIEW_HELP_MENU_H_
#define TARVOK_SHELL_VIEW_HELP_MENU_H_

#include <QMenu>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <string>
#include <vector>

class QWidget;

namespace tarvok {

class Host;
class UserSettings;

inline constexpr int kHelpMenuContents = 3000;
inline constexpr int kHelpMenuAutoShow = 3001;

struct HelpMenuItem {
  int command;  // 0: a separator
  int text;     // string id of the menu text
};

// The topics of view `view` (its open command); empty when the view has no
// help menu. Only the views the organizer has carry topics: the Reports, Link
// Manager and Reminder views bring theirs, with their pages, when they come.
std::vector<HelpMenuItem> HelpMenuItems(int view);

// The help key of topic `command`.
std::string HelpMenuKey(int command);

class HelpMenu : public QObject {
  Q_OBJECT

 public:
  // `settings` holds Autoshow (null: off, and the entry is disabled).
  HelpMenu(Host& host, UserSettings* settings, QWidget* parent);

  // Pops the menu of `view` up at `where` (global); false when the view has
  // no help menu. A menu shown `unasked` (by the help timer) neither takes
  // the keyboard nor holds the pointer: it lies over the frame until the
  // user chooses from it or clicks anywhere else, and that click reaches
  // what it was aimed at.
  bool Show(int view, const QPoint& where, bool unasked = false);

  // The menu shown last (tests).
  QMenu* menu() const { return menu_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Host& host_;
  UserSettings* settings_;
  QWidget* parent_;
  QPointer<QMenu> menu_;
};

}  // namespace tarvok

#endif  // TARVOK_SHELL_VIEW_HELP_MENU_H_
