/*
 * Reads and writes one user's settings file through a ProfileFile, writing a fixed set of sections
 * and keys first when the file cannot be read. Animation on/off, speed and sound are cached in
 * members that start at -1 and fill on first read; CreateOrLoad resets and primes all three, and
 * each setter changes the cache before writing. The other settings are not cached here and go to
 * the file on every call, and speed and undo capacity also write their default back when absent.
 */
#include "users/user_settings.h"

#include "common/format.h"
#include "common/string_table.h"

namespace tarvok {
namespace {

// Integer keys are read with this marker of an absent key.
constexpr int kAbsent = 10000;

constexpr int kStrUserProgram1Name = 2052;  // "Paint Brush       "
constexpr int kStrUserProgram2Name = 2053;  // "Word Pad          "

// The keys of a new user.mli, section by section in their order.
void SetCreationKeys(ProfileText& text) {
  using Keys = std::vector<std::pair<std::string, std::string>>;
  // The array's order is the order Set is called in, and the creation test compares the resulting
  // file byte for byte against a fixed text.
  const std::pair<const char*, Keys> sections[] = {
      {"Coord", {{"x", "-1"}, {"y", "-1"}, {"x1", "-1"}, {"y1", "-1"}}},
      {"Program",
       {{"calc", "calc.exe"},
        {"edit", "notepad.exe"},
        {"sys", "dosprmpt.pif"},
        {"game", "sol.exe"},
        {"access1", ""},
        {"access2", ""},
        {"access3", ""}}},
      {"Animate", {{"animate", "1"}, {"speed", "3"}}},
      {"Sound", {{"sound", "1"}}},
      {"User_Program",
       {{"1", "pbrush.exe"},
        {"1_name", std::string(String(kStrUserProgram1Name))},
        {"2", "write.exe"},
        {"2_name", std::string(String(kStrUserProgram2Name))}}},
      {"EmptySize", {{"EmptySize", "200"}}},
      {"mail", {{"message", "1"}, {"num_message", "0"}, {"last_message", "0"}}},
  };
  for (const auto& [section, keys] : sections) {
    for (const auto& [key, value] : keys) text.Set(section, key, value);
  }
}

}  // namespace

bool UserSettings::CreateOrLoad() {
  if (!file_.Readable()) {
    const bool written = file_.Update([](ProfileText& text) {
      SetCreationKeys(text);
      return true;
    });
    // When the write fails the members take the creation values (1, 3, 1) directly, so the getters
    // still answer for this run without a file.
    if (!written) {
      // No file, and none made by completing a key below: the creation
      // values hold in memory for this run.
      animate_ = 1;
      speed_ = kDefaultAnimationSpeed;
      sound_ = 1;
      return false;
    }
  }
  // Resetting all three caches forces the calls below to read the file, even when an earlier
  // CreateOrLoad on this object had filled them.
  animate_ = speed_ = sound_ = -1;
  // Read into memory now; the values are asked for later.
  (void)AnimationOn();
  (void)AnimationSpeed();
  (void)SoundOn();
  return true;
}

bool UserSettings::AnimationOn() {
  if (animate_ == -1) animate_ = file_.GetInt("Animate", "animate", 1);
  return animate_ != 0;
}

bool UserSettings::SetAnimation(bool on) {
  // The cache changes before the write and keeps the new value even when the write fails.
  animate_ = on ? 1 : 0;
  return file_.Write("Animate", "animate", on ? "1" : "0");
}

int UserSettings::AnimationSpeed() {
  if (speed_ == -1) {
    // An absent key yields kAbsent, which becomes 3 and is written back: a file holding only
    // animate=0 gains speed=3 in its Animate section. A stored 10000 takes the same path.
    speed_ = file_.GetInt("Animate", "speed", kAbsent);
    if (speed_ == kAbsent) {
      speed_ = kDefaultAnimationSpeed;
      // Completing a file is a courtesy: the default holds either way.
      (void)file_.Write("Animate", "speed", Format("%d", speed_));
    }
  }
  return speed_;
}

bool UserSettings::SetAnimationSpeed(int speed) {
  speed_ = speed;
  return file_.Write("Animate", "speed", Format("%d", speed));
}

bool UserSettings::SoundOn() {
  if (sound_ == -1) sound_ = file_.GetInt("Sound", "sound", 1);
  return sound_ != 0;
}

bool UserSettings::SetSound(bool on) {
  sound_ = on ? 1 : 0;
  return file_.Write("Sound", "sound", on ? "1" : "0");
}

int64_t UserSettings::CompactThreshold() const {
  // Negative values give -1 for never; otherwise kilobytes times 1024, so 300 gives 307200 and 0
  // gives 0.
  int kilobytes = file_.GetInt("EmptySize", "EmptySize", 200);
  if (kilobytes < 0) return -1;
  return static_cast<int64_t>(kilobytes) * 1024;
}

int UserSettings::CompactChoice() const {
  // Only the four exact values pick a button; -1, 300 or any other value falls to kCompactNever,
  // though CompactThreshold still gives 300 KB for 300.
  switch (file_.GetInt("EmptySize", "EmptySize", 200)) {
    case 100:
      return kCompactVeryOften;
    case 200:
      return kCompactOften;
    case 500:
      return kCompactNormal;
    case 1000:
      return kCompactRarely;
    default:
      return kCompactNever;
  }
}

bool UserSettings::SetCompactChoice(int choice) {
  const char* value = "-1";
  switch (choice) {
    case kCompactVeryOften:
      value = "100";
      break;
    case kCompactOften:
      value = "200";
      break;
    case kCompactNormal:
      value = "500";
      break;
    case kCompactRarely:
      value = "1000";
      break;
    default:
      break;
  }
  return file_.Write("EmptySize", "EmptySize", value);
}

int UserSettings::ReadFramePlacement(FramePlacement* placement) const {
  int zoomed = file_.GetInt("Coord", "zoomed", kAbsent);
  // zoomed decides first: with it absent nothing counts as saved, which is the state of a new file
  // whose x..y1 are all -1.
  if (zoomed == kAbsent) return -1;
  if (zoomed == 1) return 1;
  int left = file_.GetInt("Coord", "x", kAbsent);
  int top = file_.GetInt("Coord", "y", kAbsent);
  int right = file_.GetInt("Coord", "x1", kAbsent);
  int bottom = file_.GetInt("Coord", "y1", kAbsent);
  // Any missing coordinate makes the whole placement unusable; *placement is written only on this
  // path, never on a -1 or 1 return.
  if (left == kAbsent || top == kAbsent || right == kAbsent || bottom == kAbsent) return -1;
  placement->state = FramePlacement::State::kNormal;
  placement->left = left;
  placement->top = top;
  placement->right = right;
  placement->bottom = bottom;
  return 0;
}

bool UserSettings::SaveFramePlacement(const FramePlacement& placement) const {
  switch (placement.state) {
    case FramePlacement::State::kMinimised:
      // Nothing is written, so the previous normal or maximised record stays for the next start.
      return true;
    case FramePlacement::State::kMaximised:
      return file_.Write("Coord", "zoomed", "1");
    case FramePlacement::State::kNormal:
      return file_.WriteAll("Coord", {{"zoomed", "0"},
                                      {"x", Format("%d", placement.left)},
                                      {"y", Format("%d", placement.top)},
                                      {"x1", Format("%d", placement.right)},
                                      {"y1", Format("%d", placement.bottom)}});
  }
  return false;
}

bool UserSettings::SaveChildZoom(bool maximised) const {
  return file_.Write("Coord", "zoomedchld", maximised ? "1" : "0");
}

// Only a stored 1 or an absent key is on; 0, 2 or non-numeric text reads as off.
bool UserSettings::HelpMenuAutoShow() const { return file_.GetInt("Tip", "State", 1) == 1; }

bool UserSettings::SetHelpMenuAutoShow(bool on) const {
  return file_.Write("Tip", "State", on ? "1" : "0");
}

int UserSettings::ReadUndoCapacity() const {
  int capacity = file_.GetInt("Undo", "nm", kAbsent);
  if (capacity == kAbsent) {
    (void)file_.Write("Undo", "nm", Format("%d", kDefaultUndoCapacity));  // the default holds
    return kDefaultUndoCapacity;
  }
  // Out-of-range stored values such as 0 or 51 read as 20 but are left in the file as they are.
  if (capacity < 1 || capacity > kMaxUndoCapacity) return kDefaultUndoCapacity;
  return capacity;
}

bool UserSettings::WriteUndoCapacity(int capacity) const {
  return file_.Write("Undo", "nm", Format("%d", capacity));
}

}  // namespace tarvok
