/*
 * Keeps one subwindow of the multiple-document area per view kind in windows_, keyed by the kind's
 * open command. Open either returns the window already held or builds one from the fixed kind
 * table and the registry's factory. A destroyed connection erases the entry whoever deletes the
 * window, and only then emits ViewClosed. The lookups and the command delivery all go through that
 * map or the area's current subwindow.
 */
#include "shell/view/view_host.h"

#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <vector>

#include "common/view/control_id.h"
#include "shell/view/view_kind.h"

namespace tarvok {

ViewHost::ViewHost(QMdiArea* area, const ViewRegistry& registry, QObject* parent)
    : QObject(parent), area_(area), registry_(registry) {}

QMdiSubWindow* ViewHost::Open(int kind, const ViewContext& context) {
  // operator[] inserts a null QPointer for a kind not seen before. A null or self-cleared pointer
  // falls through to creating a new window.
  if (QMdiSubWindow* open = windows_[kind]) return open;
  const ViewKind* info = FindViewKind(kind);
  const ViewFactory* factory = registry_.FindView(kind);
  // A kind needs both a table entry and a registered factory. Missing either one returns null
  // without touching the area.
  if (info == nullptr || factory == nullptr) return nullptr;
  OrganizerView* created = (*factory)(context);
  if (created == nullptr) return nullptr;
  QMdiSubWindow* window = area_->addSubWindow(created);
  window->setObjectName(info->window_class);
  window->setWindowTitle(Text(info->child_title));
  window->setWindowIcon(QIcon(info->icon));
  // Closing by the user deletes the window, which fires the destroyed handler below.
  window->setAttribute(Qt::WA_DeleteOnClose);
  windows_[kind] = window;
  // The view-closed notification: the slot empties when the view goes.
  connect(window, &QObject::destroyed, this, [this, kind] {
    // Erasing before emitting means a receiver of ViewClosed already finds view(kind) null and may
    // Open the kind again.
    windows_.erase(kind);
    emit ViewClosed(kind);
  });
  return window;
}

void ViewHost::Raise(QMdiSubWindow* window) {
  window->showMaximized();
  area_->setActiveSubWindow(window);
  window->widget()->update();
}

OrganizerView* ViewHost::view(int kind) const {
  auto it = windows_.find(kind);
  // The QPointer clears itself when its window is deleted, so an entry can exist yet hold null.
  if (it == windows_.end() || !it->second) return nullptr;
  return qobject_cast<OrganizerView*>(it->second->widget());
}

OrganizerView* ViewHost::active_view() const {
  QMdiSubWindow* window = area_->currentSubWindow();
  return window == nullptr ? nullptr : qobject_cast<OrganizerView*>(window->widget());
}

bool ViewHost::IsActive(int kind) const {
  OrganizerView* open = view(kind);
  // Comparing view widgets makes a kind active only when its own window is the area's current
  // subwindow, not merely some open one.
  return open != nullptr && open == active_view();
}

int ViewHost::KindOf(const QMdiSubWindow* window) const {
  for (const auto& [kind, w] : windows_)
    if (w == window) return kind;
  // No kind in the view table is 0, so 0 unambiguously means none of ours.
  return 0;
}

bool ViewHost::SendToActive(int command, int param) {
  OrganizerView* view = active_view();
  if (view == nullptr) return false;
  view->HandleCommand(command, param);
  return true;
}

void ViewHost::Broadcast(int command, int param) {
  // Targets are gathered first as guarded pointers, because a handler may close views, erasing
  // entries from windows_ mid-loop. A view destroyed by an earlier handler reads null and is
  // skipped.
  std::vector<QPointer<OrganizerView>> views;
  for (auto& [kind, window] : windows_)
    if (OrganizerView* v = view(kind)) views.emplace_back(v);
  for (const QPointer<OrganizerView>& v : views)
    if (v) v->HandleCommand(command, param);
}

void ViewHost::DestroyAll() {
  // A copy: each deletion empties its slot.
  for (auto& [kind, window] : std::map<int, QPointer<QMdiSubWindow>>(windows_))
    if (window) delete window.data();
}

}  // namespace tarvok
