// Test helpers of the links: a workspace with the Links module alone, whose
// items are kept in memory by FakeItems, over a file system whose writes can
// be made to fail.
#ifndef TARVOK_TESTING_LINKS_TESTING_H_
#define TARVOK_TESTING_LINKS_TESTING_H_

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/result.h"
#include "dates/today.h"
#include "links/linkable_items.h"
#include "links/links_check.h"
#include "links/links_module.h"
#include "platform/clock.h"
#include "testing/faulty_file_system.h"
#include "testing/scripted_host.h"
#include "testing/temp_dir.h"
#include "testing/workspace_testing.h"
#include "users/workspace.h"

namespace tarvok {

// Items by (kind, location), each with its id, count and text.
class FakeItems final : public LinkableItems {
 public:
  // Items are keyed by (kind, location), not id, so adding at a taken location replaces the old
  // item and any link count written to it. Title, text and the single search text are all `text`,
  // and the dates are the fixtures' today.
  ItemRef Add(int kind, int32_t id, int32_t location, const std::string& text) {
    LinkedItem item;
    item.id = id;
    item.title = text;
    item.text = text;
    item.start = item.end = Date{1996, 6, 3};
    item.search_texts = {text};
    items_[{kind, location}] = item;
    return {kind, id, location};
  }
  void Move(const ItemRef& ref, int32_t new_location) {
    // Rekeys the node so the item keeps its id and link count; `ref` still names the old location,
    // so later calls need a ref with the new one.
    auto node = items_.extract({ref.kind, ref.location});
    node.key() = {ref.kind, new_location};
    items_.insert(std::move(node));
  }
  void Erase(const ItemRef& ref) { items_.erase({ref.kind, ref.location}); }
  // at throws std::out_of_range for a ref with no item.
  int32_t Count(const ItemRef& ref) { return items_.at({ref.kind, ref.location}).link_count; }
  void FailWrites(bool fail) { fail_writes_ = fail; }

  std::optional<LinkedItem> Read(const ItemRef& ref) override {
    auto it = items_.find({ref.kind, ref.location});
    if (it == items_.end()) return std::nullopt;
    return it->second;
  }
  int WriteLinkCount(const ItemRef& ref, int32_t count) override {
    auto it = items_.find({ref.kind, ref.location});
    // Gives kFail both for a missing item and while FailWrites(true) holds, leaving the stored
    // count unchanged.
    if (it == items_.end() || fail_writes_) return kFail;
    it->second.link_count = count;
    return kOk;
  }
  std::vector<ItemRef> Search(int kind, const std::string& text) override {
    std::vector<ItemRef> out;
    for (const auto& [key, item] : items_) {
      // Matching is a case-sensitive substring of the item's text; each ref takes its id from the
      // item and its location from the key.
      if (key.first == kind && item.text.find(text) != std::string::npos)
        out.push_back({kind, item.id, key.second});
    }
    return out;
  }
  std::vector<ItemRef> LinkedItems(int kind) override {
    std::vector<ItemRef> out;
    for (const auto& [key, item] : items_) {
      if (key.first == kind && item.link_count != kNoLink) out.push_back({kind, item.id, key.second});
    }
    return out;
  }

 private:
  std::map<std::pair<int32_t, int32_t>, LinkedItem> items_;
  bool fail_writes_ = false;
};

// A fresh workspace with the Links module and FakeItems, open in a
// temporary directory.
class LinksFixture : public ::testing::Test {
 protected:
  LinksFixture()
      : clock_(LocalDateTime{1996, 6, 3, 10, 0, 0}),
        today_(clock_),
        workspace_(UserIn(dir_.path()), fs_, host_, today_),
        links_(AddModuleTo<LinksModule>(workspace_)) {
    auto items = std::make_unique<FakeItems>();
    // items_ is a non-owning pointer to what set_items receives, kept so tests can script and
    // inspect the items.
    items_ = items.get();
    links_.set_items(std::move(items));
    // Set before Open so that questions asked while opening, and any later unqueued ones, are
    // answered yes.
    host_.set_default_answer(true);
    workspace_.Open();
  }

  std::vector<std::string> Check() { return CheckLinks(links_.store(), items_); }
  size_t RecordCount() {
    auto all = links_.store().All();
    // A failed read of all records counts as zero, the same as an empty store.
    return all ? all->size() : 0;
  }

  // Members are built in declaration order, so dir_, fs_, host_ and today_ exist before workspace_
  // is given them.
  TempDir dir_;
  FaultyFileSystem fs_;
  ScriptedHost host_;
  FixedClock clock_;
  Today today_;
  Workspace workspace_;
  LinksModule& links_;
  FakeItems* items_ = nullptr;
};

}  // namespace tarvok

#endif  // TARVOK_TESTING_LINKS_TESTING_H_
