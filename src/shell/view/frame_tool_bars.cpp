/*
 * Builds the frame's two tool bars on a QMainWindow. The view selector makes its own checkable
 * buttons from kViewKinds, and each button calls back with its view number. The tool bar instead
 * reuses actions the menus already made through CommandActions, so it must run after BuildMenuBar.
 * It makes only Copy and Paste itself. Neither bar can be moved.
 */
#include "shell/view/frame_tool_bars.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QMainWindow>
#include <QToolBar>
#include <QToolButton>

#include "common/view/control_id.h"
#include "shell/view/command_actions.h"
#include "shell/view/frame_commands.h"
#include "shell/view/view_kind.h"

namespace tarvok {
namespace {

// The texts keep the frame's translation context.
QString Tr(const char* text) { return QCoreApplication::translate("tarvok::FrameWindow", text); }

}  // namespace

QToolBar* AddViewSelector(QMainWindow* frame, std::function<void(int)> open,
                          std::map<int, QToolButton*>* buttons) {
  QToolBar* bar = frame->addToolBar(Tr("Views"));
  bar->setObjectName("view_selector");
  bar->setMovable(false);
  bar->setIconSize(QSize(28, 28));
  // One button per kViewKinds entry, in that order.
  for (const ViewKind& kind : kViewKinds) {
    auto* button = new QToolButton(bar);
    button->setObjectName(QStringLiteral("view_%1").arg(kind.command));
    button->setIcon(QIcon(kind.icon));
    button->setToolTip(Text(kind.child_title));
    button->setCheckable(true);
    button->setAutoRaise(true);
    // The lambda copies open and the command, so each button keeps working after this function
    // returns. With frame as context, the connection ends when the frame goes.
    QObject::connect(button, &QToolButton::clicked, frame,
                     [open, command = kind.command] { open(command); });
    // The caller's map is keyed by view number, and an existing key is overwritten.
    bar->addWidget(button);
    (*buttons)[kind.command] = button;
  }
  return bar;
}

QToolBar* AddToolBar(QMainWindow* frame, CommandActions& actions, QAction* help) {
  QToolBar* bar = frame->addToolBar(Tr("Tools"));
  bar->setObjectName("tool_bar");
  bar->setMovable(false);
  bar->setIconSize(QSize(24, 24));
  // at() is used for the actions the menus have already made.
  bar->addAction(actions.at(kCmdLink));
  bar->addAction(actions.at(kCmdSearch));
  bar->addAction(actions.at(kCmdPrint));
  bar->addSeparator();
  // Copy and paste go to the active view's editor.
  QAction* copy = actions.Make(kCmdCopy, Tr("Copy"));
  // Copy and Paste have no menu entry, so this is where their actions and icons come from.
  copy->setIcon(QIcon(":/icons/tool_copy.svg"));
  bar->addAction(copy);
  QAction* paste = actions.Make(kCmdPaste, Tr("Paste"));
  paste->setIcon(QIcon(":/icons/tool_paste.svg"));
  bar->addAction(paste);
  bar->addSeparator();
  bar->addAction(actions.at(kCmdPhone));
  // help comes from the caller and always sits last.
  bar->addAction(help);
  return bar;
}

}  // namespace tarvok
