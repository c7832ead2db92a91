// Building a link interactively: LinkingInProgress and the first element.
//
//   0 idle --Start (Tools/Link..., the builder opens)--> 1 waiting for the
//   first element --BeginLink--> 2 waiting for the second --CompleteLink,
//   Cancel--> 0
//
// The views ask linking() to refuse their own edits (1009) and hand a click
// on an item to Click(), which is BeginLink or CompleteLink by the state. The
// builder window sits in the BuilderSeat; without one the session works
// alone (the batch interface, tests).
#ifndef TARVOK_LINKS_LINKING_SESSION_H_
#define TARVOK_LINKS_LINKING_SESSION_H_

#include <cstdint>
#include <optional>

#include "links/link_service.h"

namespace tarvok {

class LinkBuilderSeat {
 public:
  virtual ~LinkBuilderSeat() = default;
  // The first element was chosen: show it and ask for the second.
  virtual void FirstChosen(const ItemRef& first) = 0;
  // The second element was chosen and the link is being stored.
  virtual void SecondChosen(const ItemRef& second) = 0;
  // The link is made: the success animation, then the builder closes.
  virtual void Achieved() = 0;
  // Linking ended without a link (a refusal or a failure).
  virtual void Abandon() = 0;
};

class LinkingSession {
 public:
  explicit LinkingSession(LinkService& service) : service_(service) {}

  // LinkingInProgress: 0 idle, 1 waiting for the first element, 2 for the
  // second.
  [[nodiscard]] int state() const { return state_; }
  [[nodiscard]] bool linking() const { return state_ != 0; }

  void set_builder(LinkBuilderSeat* builder) { builder_ = builder; }
  // The project that new links go into (the builder's combo box).
  [[nodiscard]] int32_t project() const { return project_; }
  void set_project(int32_t project) { project_ = project; }
  // The combo box selection shared by the builder and the item links dialog.
  [[nodiscard]] int remembered_index() const { return remembered_index_ < 0 ? 0 : remembered_index_; }
  void remember_index(int index) { remembered_index_ = index; }

  [[nodiscard]] const std::optional<ItemRef>& first() const { return first_; }

  // Tools / Link...: wait for the first element.
  void Start();
  // Cancel, or the frame's command 157: back to idle.
  void Cancel();

  // A click on an item while linking: the first or the second element. The
  // outcome of the link once the second is given; nullopt otherwise.
  std::optional<LinkOutcome> Click(const ItemRef& item);
  void BeginLink(const ItemRef& item);
  LinkOutcome CompleteLink(const ItemRef& item);

 private:
  LinkService& service_;
  LinkBuilderSeat* builder_ = nullptr;
  int state_ = 0;
  int32_t project_ = 0;
  int remembered_index_ = -1;
  std::optional<ItemRef> first_;
};

}  // namespace tarvok

#endif  // TARVOK_LINKS_LINKING_SESSION_H_
