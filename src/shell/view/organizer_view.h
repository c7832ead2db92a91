// What every view of the frame is: a widget that takes the commands the frame
// forwards to it.
//
// The frame creates a view on demand through the factory registered for its
// open command (view_registry.h), shows it as a maximised child of its
// multiple-document area, and from then on forwards to it, unchanged, every
// command that the frame does not handle itself while the view is active:
// menu commands, keys of the view's shortcut table, tool-bar buttons and the
// commands other views or the speed bar send (400: the current date changed,
// redraw).
//
// A view talks back to the frame through FrameCommands: SendCommand routes a
// command exactly as a menu would (e.g. 151 opens the To Do view),
// PostCommand does it once control returns to the event loop, Broadcast
// hands a command to every open view. When a view is destroyed (closed by the
// user or at shutdown) the frame empties its slot by itself.
#ifndef TARVOK_SHELL_VIEW_ORGANIZER_VIEW_H_
#define TARVOK_SHELL_VIEW_ORGANIZER_VIEW_H_

#include <QWidget>

#include "shell/view/shortcut_table.h"

namespace tarvok {

class OrganizerView;

class FrameCommands {
 public:
  virtual ~FrameCommands() = default;
  // Routes a command now: the frame's own commands are handled by the frame,
  // every other one goes to the active view.
  virtual void SendCommand(int command, int param = 0) = 0;
  // The same, from the event loop (safe from inside a view's own handler).
  virtual void PostCommand(int command, int param = 0) = 0;
  // Hands a command to every open view (e.g. 400 after a date change).
  virtual void Broadcast(int command, int param = 0) = 0;

  // The speed bar's bin. A view calls BeginDrag when the user presses on one
  // of its items (`kind`: the view's kind, or 131 for a note text); dropped
  // on the bin, the item comes back as the view's delete command with that
  // command as its parameter. After such a delete the view throws the item
  // in (ThrowAnimation); refusing it, it closes the lid (LidAnimation).
  virtual void BeginDrag(OrganizerView* source, int kind) { (void)source, (void)kind; }
  virtual void ThrowAnimation() {}
  virtual void LidAnimation(bool open) { (void)open; }
};

class OrganizerView : public QWidget {
  Q_OBJECT

 public:
  // `kind` is the view's open command (150 for the Calendar, ...).
  explicit OrganizerView(int kind, QWidget* parent = nullptr);

  int kind() const { return kind_; }

  // A command forwarded by the frame, with its parameter as sent.
  virtual void HandleCommand(int command, int param) = 0;

  // The view's own keys (Alt+letter and the like), added to the common keys
  // of its shortcut table.
  virtual ShortcutTable ExtraShortcuts() const { return {}; }

 private:
  int kind_;
};

}  // namespace tarvok

#endif  // TARVOK_SHELL_VIEW_ORGANIZER_VIEW_H_
