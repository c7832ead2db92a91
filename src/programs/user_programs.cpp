/*
 * Maps the Tools-menu items onto keys of one settings section, read and written through
 * ProfileFile. Readers parse the whole file and rebuild the items with ItemsOf. Add and Delete
 * edit the text inside one Update call, so the number they work on comes from the very text being
 * rewritten. Change writes its three keys in one WriteAll call. Names and targets pass through
 * StoredValue before writing so that they read back unchanged, and numbers outside 1..49 are
 * refused before the file is touched.
 */
#include "programs/user_programs.h"

#include <set>

#include "common/format.h"

namespace tarvok {
namespace {

std::string NameKey(int number) { return std::to_string(number) + "_name"; }
std::string TargetKey(int number) { return std::to_string(number); }
std::string WwwKey(int number) { return std::to_string(number) + "_www"; }

// Settings values lose their outer blanks and one pair of matching quotes
// when read; such a value is stored inside one more pair of double quotes,
// so that it reads back as it was written.
std::string StoredValue(const std::string& text) {
  if (text.empty()) return text;
  const char first = text.front();
  const char last = text.back();
  const bool loses_blanks = first == ' ' || first == '\t' || last == ' ' || last == '\t';
  // Example: 'x' is stored as "'x'", which loses its outer double quotes on reading and gives back
  // 'x'; a lone quote of size 1 is left as it is.
  const bool loses_quotes = text.size() >= 2 && (first == '"' || first == '\'') && last == first;
  return loses_blanks || loses_quotes ? "\"" + text + "\"" : text;
}

bool IsNumber(int number) { return number >= kFirstUserProgram && number <= kLastUserProgram; }

// A missing target reads as "" and a missing flag as not a web page; only the exact flag "1" makes
// a web page.
std::vector<UserProgram> ItemsOf(const ProfileText& text) {
  std::vector<UserProgram> items;
  for (int number = kFirstUserProgram; number <= kLastUserProgram; ++number) {
    std::optional<std::string> name = text.Get(kUserProgramSection, NameKey(number));
    if (!name) continue;
    UserProgram item;
    item.number = number;
    item.name = std::move(*name);
    item.target = text.Get(kUserProgramSection, TargetKey(number)).value_or("");
    item.www = text.Get(kUserProgramSection, WwwKey(number)).value_or("0") == "1";
    items.push_back(std::move(item));
  }
  return items;
}

// Length is counted in bytes and checked first, so a text that is too long and also has a line
// break reports only its length.
std::string TextProblem(std::string_view text, size_t limit, const char* what) {
  if (text.size() > limit) return Format("The %s is longer than %zu characters.", what, limit);
  if (text.find_first_of("\r\n") != std::string_view::npos)
    return Format("The %s must stand on one line.", what);
  return "";
}

}  // namespace

std::string UserProgramNameProblem(std::string_view name) {
  // A name of spaces only, or an empty one, is refused before its length is checked; a name of
  // tabs only passes this test.
  if (name.find_first_not_of(' ') == std::string_view::npos) return "The menu text is empty.";
  return TextProblem(name, kUserProgramNameLimit, "menu text");
}

std::string UserProgramTargetProblem(std::string_view target) {
  return TextProblem(target, kUserProgramTargetLimit, "program, file or web page");
}

int LowestFreeNumber(const std::vector<UserProgram>& items) {
  std::set<int> used;
  for (const UserProgram& item : items) used.insert(item.number);
  for (int number = kFirstUserProgram; number <= kLastUserProgram; ++number)
    if (!used.contains(number)) return number;
  // Only reached when all 49 numbers appear in `items`; a number listed twice counts once in the
  // set.
  return 0;
}

std::optional<std::vector<UserProgram>> UserPrograms::List() const {
  std::optional<ProfileText> text = file_.Read();
  if (!text) return std::nullopt;
  return ItemsOf(*text);
}

std::optional<UserProgram> UserPrograms::Find(int number) const {
  if (!IsNumber(number)) return std::nullopt;
  std::optional<std::vector<UserProgram>> items = List();
  if (!items) return std::nullopt;
  for (UserProgram& item : *items)
    if (item.number == number) return std::move(item);
  return std::nullopt;
}

int UserPrograms::Add(std::string_view name) const {
  int number = 0;
  // The number is chosen under the file's lock, so two copies of the
  // program never hand out the same one.
  const bool written = file_.Update([&](ProfileText& text) {
    // The free number is taken from the text passed to the callback, not from an earlier List
    // call.
    number = LowestFreeNumber(ItemsOf(text));
    if (number == 0) return false;
    text.Set(kUserProgramSection, NameKey(number), StoredValue(std::string(name)));
    text.Set(kUserProgramSection, TargetKey(number), "");
    // A flag left behind by a hand edit would make the new item a web page.
    (void)text.DeleteKey(kUserProgramSection, WwwKey(number));
    return true;
  });
  if (!written) return -1;
  return number;
}

bool UserPrograms::Change(const UserProgram& item) const {
  if (!IsNumber(item.number)) return false;
  // The flag is always written as "1" or "0", the only values CheckUserPrograms accepts.
  return file_.WriteAll(kUserProgramSection, {{TargetKey(item.number), StoredValue(item.target)},
                                              {NameKey(item.number), StoredValue(item.name)},
                                              {WwwKey(item.number), item.www ? "1" : "0"}});
}

bool UserPrograms::Delete(int number) const {
  if (!IsNumber(number)) return false;
  return file_.Update([&](ProfileText& text) {
    bool changed = false;
    // `changed` comes after the call so that all three deletes run; with it first, the || would
    // skip the remaining keys once one was removed.
    for (const std::string& key : {NameKey(number), TargetKey(number), WwwKey(number)})
      changed = text.DeleteKey(kUserProgramSection, key) || changed;
    return changed;
  });
}

}  // namespace tarvok
