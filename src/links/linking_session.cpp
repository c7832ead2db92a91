/*
 * Keeps the state of building a link interactively. Start waits for the first element. Click sends
 * an item to BeginLink or CompleteLink according to the state. CompleteLink passes both items to
 * LinkService::Create and tells the optional builder whether the link was made.
 */
#include "links/linking_session.h"

namespace tarvok {

void LinkingSession::Start() {
  state_ = 1;
  first_.reset();
}

void LinkingSession::Cancel() {
  state_ = 0;
  first_.reset();
}

std::optional<LinkOutcome> LinkingSession::Click(const ItemRef& item) {
  if (state_ == 1) {
    BeginLink(item);
    return std::nullopt;
  }
  if (state_ == 2) return CompleteLink(item);
  // A click while idle does nothing.
  return std::nullopt;
}

void LinkingSession::BeginLink(const ItemRef& item) {
  first_ = item;
  state_ = 2;
  if (builder_ != nullptr) builder_->FirstChosen(item);
}

LinkOutcome LinkingSession::CompleteLink(const ItemRef& item) {
  // The session goes idle and forgets the first element before Create runs, so after a refusal or
  // a failure Start is needed again.
  state_ = 0;
  if (!first_) return LinkOutcome::kFailed;
  const ItemRef first = *first_;
  first_.reset();
  const LinkOutcome outcome = service_.Create(first, item, project_);
  if (builder_ != nullptr) {
    if (outcome == LinkOutcome::kLinked) {
      builder_->SecondChosen(item);
      builder_->Achieved();
    } else {
      builder_->Abandon();
    }
  }
  return outcome;
}

}  // namespace tarvok
