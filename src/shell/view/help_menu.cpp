#include "shell/view/help_menu.h"

#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <algorithm>

#include "common/host.h"
#include "common/string_table.h"
#include "common/view/control_id.h"
#include "users/user_settings.h"
#include "shell/view/help_topics.h"

namespace tarvok {
namespace {

constexpr int kOverview = 7048;
constexpr int kHowToUse = 7049;
// The main help file in its secondary window.
constexpr char kSecondaryHelpFile[] = "tarvok.hlp>sec";

// Items first..last with texts from `first_text` on.
void AddRun(std::vector<HelpMenuItem>* items, int first, int last, int first_text) {
  for (int command = first; command <= last; ++command)
    items->push_back({command, first_text + command - first});
}

}  // namespace

std::vector<HelpMenuItem> HelpMenuItems(int view) {
  std::vector<HelpMenuItem> items;
  auto overview = [&](int command) {
    items.push_back({command, kOverview});
    items.push_back({0, 0});
  };
  switch (view) {
    case 130:
      overview(2040);
      AddRun(&items, 2041, 2046, 7091);
      items.push_back({2047, kHowToUse});
      break;
    case 150:
      overview(2000);
      AddRun(&items, 2001, 2003, 7051);
      items.push_back({2004, kHowToUse});
      break;
    case 151:
      overview(2010);
      AddRun(&items, 2011, 2015, 7061);
      items.push_back({2016, kHowToUse});
      break;
    case 152:
      overview(2070);
      AddRun(&items, 2071, 2073, 7121);
      items.push_back({2075, 7124});
      break;
    case 153:
      overview(2020);
      AddRun(&items, 2021, 2023, 7071);
      items.push_back({2024, kHowToUse});
      break;
    case 154:
      overview(2030);
      // Dialling a number (2036, 7086) comes with the telephone.
      AddRun(&items, 2031, 2035, 7081);
      items.push_back({2037, kHowToUse});
      break;
    case 301:
      overview(2060);
      AddRun(&items, 2061, 2065, 7101);
      break;
    case 302:
      items.push_back({2090, kOverview});
      break;
    default:
      break;
  }
  return items;
}

std::string HelpMenuKey(int command) { return std::string(String(command + 5050)); }

HelpMenu::HelpMenu(Host& host, UserSettings* settings, QWidget* parent)
    : QObject(parent), host_(host), settings_(settings), parent_(parent) {}

bool HelpMenu::Show(int view, const QPoint& where, bool unasked) {
  const std::vector<HelpMenuItem> items = HelpMenuItems(view);
  if (items.empty()) return false;
  if (menu_) menu_->deleteLater();
  menu_ = new QMenu(parent_);
  menu_->setObjectName("help_menu");
  menu_->setAttribute(Qt::WA_DeleteOnClose);
  for (const HelpMenuItem& item : items) {
    if (item.command == 0) {
      menu_->addSeparator();
      continue;
    }
    QAction* action = menu_->addAction(Text(item.text));
    action->setObjectName(CommandName(item.command));
    connect(action, &QAction::triggered, this, [this, command = item.command] {
      host_.OpenHelp(kSecondaryHelpFile, HelpMenuKey(command));
    });
  }
  menu_->addSeparator();
  QAction* contents = menu_->addAction(tr("Contents"));
  contents->setObjectName(CommandName(kHelpMenuContents));
  connect(contents, &QAction::triggered, this, [this] { host_.OpenHelp(kMainHelpFile, ""); });
  menu_->addSeparator();
  QAction* auto_show = menu_->addAction(tr("Autoshow this Help Menu"));
  auto_show->setObjectName(CommandName(kHelpMenuAutoShow));
  auto_show->setCheckable(true);
  auto_show->setChecked(settings_ != nullptr && settings_->HelpMenuAutoShow());
  auto_show->setEnabled(settings_ != nullptr);
  connect(auto_show, &QAction::triggered, this, [this, view, where, unasked] {
    // A setting that cannot be written keeps its old value, which the menu
    // shows the next time it opens.
    (void)settings_->SetHelpMenuAutoShow(!settings_->HelpMenuAutoShow());
    // Shown again once this menu has gone.
    QTimer::singleShot(0, this, [this, view, where, unasked] { Show(view, where, unasked); });
  });
  if (!unasked || parent_ == nullptr) {
    menu_->popup(where);
    return true;
  }
  // A child of the frame rather than a window of its own: no grab, so the
  // user's next click goes where it was aimed; the filter closes the menu.
  menu_->setWindowFlags(Qt::Widget);
  menu_->setParent(parent_);
  const QSize size = menu_->sizeHint();
  QPoint at = parent_->mapFromGlobal(where);
  at.setX(std::clamp(at.x(), 0, std::max(0, parent_->width() - size.width())));
  at.setY(std::clamp(at.y(), 0, std::max(0, parent_->height() - size.height())));
  menu_->setGeometry(QRect(at, size));
  menu_->show();
  menu_->raise();
  qApp->installEventFilter(this);
  connect(menu_, &QObject::destroyed, this, [this] { qApp->removeEventFilter(this); });
  connect(menu_, &QMenu::aboutToHide, this, [this] { qApp->removeEventFilter(this); });
  return true;
}

bool HelpMenu::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress && menu_ && menu_->isVisible()) {
    auto* widget = qobject_cast<QWidget*>(watched);
    // A press anywhere but on the menu closes it and goes on to its target.
    if (widget != nullptr && widget != menu_ && !menu_->isAncestorOf(widget)) {
      qApp->removeEventFilter(this);
      menu_->close();
    }
  }
  return false;
}

}  // namespace tarvok
