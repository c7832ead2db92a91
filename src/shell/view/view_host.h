// The frame's multiple-document area as the host of the views: at most one
// view of each kind, created on demand through the factory the ViewRegistry
// holds for its open command, brought to the front maximised when opened
// again, and the target of every command the frame forwards.
//
// A view's slot empties by itself when the view is destroyed (closed by the
// user or at shutdown); ViewClosed tells the frame afterwards.
#ifndef TARVOK_SHELL_VIEW_VIEW_HOST_H_
#define TARVOK_SHELL_VIEW_VIEW_HOST_H_

#include <QObject>
#include <QPointer>
#include <map>

#include "shell/view/organizer_view.h"
#include "shell/view/view_registry.h"

class QMdiArea;
class QMdiSubWindow;

namespace tarvok {

class ViewHost : public QObject {
  Q_OBJECT

 public:
  ViewHost(QMdiArea* area, const ViewRegistry& registry, QObject* parent);

  // The window of view `kind`: the open one, or a new one made by the
  // registered factory with `context` (titled, with its class name and icon,
  // deleted when closed). Null when nothing is registered for `kind` or the
  // factory made nothing.
  [[nodiscard]] QMdiSubWindow* Open(int kind, const ViewContext& context);
  // Brings `window` to the front: maximised, active and redrawn.
  void Raise(QMdiSubWindow* window);

  // The open view of `kind`, or null.
  [[nodiscard]] OrganizerView* view(int kind) const;
  // The view that takes forwarded commands, or null.
  [[nodiscard]] OrganizerView* active_view() const;
  // Whether the view of `kind` is open and active.
  [[nodiscard]] bool IsActive(int kind) const;
  // The kind of the view in `window`; 0 when it holds none of ours.
  [[nodiscard]] int KindOf(const QMdiSubWindow* window) const;

  // Hands a command unchanged to the active view; false when there is none.
  [[nodiscard]] bool SendToActive(int command, int param);
  // Hands a command to every open view; a view it destroys is skipped.
  void Broadcast(int command, int param);
  // Destroys every open view (shutdown).
  void DestroyAll();

 Q_SIGNALS:
  // The view of `kind` was destroyed; its slot is empty already.
  void ViewClosed(int kind);

 private:
  QMdiArea* area_;
  const ViewRegistry& registry_;
  std::map<int, QPointer<QMdiSubWindow>> windows_;  // one per view kind, null while closed
};

}  // namespace tarvok

#endif  // TARVOK_SHELL_VIEW_VIEW_HOST_H_
