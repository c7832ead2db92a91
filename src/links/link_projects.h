// The link projects: their chain in the day store and the 100 ProjectMarkers
// (the anchorHead of 1999-1-2 + n holds n while project id n is in use, -1
// while it is free).
//
// Whenever the list is read and every marker is free, the two default
// projects are made first ("Daily Project", then "Business Project"), so a
// fresh store gets ids 0 and 1. The first project of the list (the lowest id)
// is the Daily Project: it can be neither changed nor deleted.
//
// Each change leaves the store consistent when a write fails: a marker is
// taken only for a record that then gets stored (else it is freed again), and
// a record is deleted before its marker is freed.
#ifndef TARVOK_LINKS_LINK_PROJECTS_H_
#define TARVOK_LINKS_LINK_PROJECTS_H_

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/host.h"
#include "daystore/chain_list.h"
#include "daystore/day_directory.h"
#include "links/link_project.h"

namespace tarvok {

class LinkProjects {
 public:
  LinkProjects(DayDirectory& directory, ChainList& list, Host& host);

  // The projects in id order, the defaults made first when every marker is
  // free. Empty when the store cannot be read.
  [[nodiscard]] std::vector<LinkProject> List();
  // The project with `id` (without making the defaults); nullopt when none.
  [[nodiscard]] std::optional<LinkProject> Find(int32_t id);
  [[nodiscard]] std::optional<LinkProject> FindByName(const std::string& name);
  // The notes of a project; empty when it cannot be read.
  [[nodiscard]] std::string Notes(const LinkProject& project);

  // Stores a new project under the smallest free id. 1 with *added filled;
  // -1 after message 2208 when every id is taken, or when a write failed.
  [[nodiscard]] int Add(const std::string& name, const std::string& notes,
                        LinkProject* added = nullptr);
  // Changes the project's name and, when `notes` is given, its notes. 1 or
  // -1.
  [[nodiscard]] int Change(const LinkProject& project, const std::string& name,
                           const std::optional<std::string>& notes);
  // Deletes the project's record and frees its marker. The caller deletes
  // the project's links. 1 or -1.
  [[nodiscard]] int Remove(const LinkProject& project);

  // Whether id `n` is in use by its marker.
  [[nodiscard]] bool MarkerTaken(int n) const;

 private:
  [[nodiscard]] bool AllMarkersFree() const;
  [[nodiscard]] int SetMarker(int n, bool taken);
  [[nodiscard]] std::vector<LinkProject> ReadChain();
  [[nodiscard]] int Insert(int32_t id, const std::string& name, const std::string& notes,
                           int32_t* offset);

  DayDirectory& directory_;
  ChainList& list_;
  Host& host_;
};

}  // namespace tarvok

#endif  // TARVOK_LINKS_LINK_PROJECTS_H_
