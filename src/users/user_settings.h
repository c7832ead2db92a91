// The user's settings file user.mli (in the Workspace): frame placement,
// animation, sound, the compaction threshold, the auto-shown help menu and the
// undo-bin capacity. Other modules keep sections of their own in the file.
//
//   SECTION       KEY                  AT CREATION        WHEN ABSENT
//   Coord         x, y, x1, y1         -1 each            no saved placement
//   Coord         zoomed               -                  no saved placement
//   Coord         zoomedchld           -                  (written only)
//   Program       calc edit sys game   calc.exe ...       (not read)
//                 access1..3           ""
//   Animate       animate              1                  1
//   Animate       speed                3                  3, and "3" written
//   Sound         sound                1                  1
//   User_Program  1, 1_name, 2, 2_name pbrush.exe ...     (user programs)
//   EmptySize     EmptySize            200                200
//   mail          message ...          1, 0, 0            (messages)
//   Tip           State                -                  1
//   Undo          nm                   -                  20, and "20" written
//
// Nothing here fails visibly: an unreadable file reads as the values for
// absent keys, and write failures are ignored.
#ifndef TARVOK_USERS_USER_SETTINGS_H_
#define TARVOK_USERS_USER_SETTINGS_H_

#include <cstdint>
#include <string>

#include "platform/profile_file.h"

namespace tarvok {

inline constexpr char kUserSettingsFileName[] = "user.mli";

// The frame as it is at close: its state and its window rectangle.
struct FramePlacement {
  enum class State { kNormal, kMaximised, kMinimised };
  State state = State::kNormal;
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  friend bool operator==(const FramePlacement&, const FramePlacement&) = default;
};

// The radio buttons of the compaction choice and their thresholds.
inline constexpr int kCompactVeryOften = 10;  // 100 KB
inline constexpr int kCompactOften = 11;      // 200 KB
inline constexpr int kCompactNormal = 12;     // 500 KB
inline constexpr int kCompactRarely = 13;     // 1000 KB
inline constexpr int kCompactNever = 14;      // -1

inline constexpr int kDefaultAnimationSpeed = 3;
inline constexpr int kDefaultUndoCapacity = 20;
inline constexpr int kMaxUndoCapacity = 50;

class UserSettings {
 public:
  // `path` is the user's user.mli.
  explicit UserSettings(std::string path, FileSystem& fs = LocalFileSystem())
      : file_(std::move(path), fs) {}

  [[nodiscard]] const std::string& path() const { return file_.path(); }
  [[nodiscard]] const ProfileFile& file() const { return file_; }

  // When the file cannot be read, writes the creation keys in their order
  // (Coord, Program, Animate, Sound, User_Program, EmptySize, mail) as one
  // whole file; then reads animate, speed and sound into memory. False when
  // the new file could not be written (the defaults are used meanwhile).
  [[nodiscard]] bool CreateOrLoad();

  // Read once, then held in memory; the setters update memory and file, and
  // every write returns whether the file took it.
  [[nodiscard]] bool AnimationOn();
  [[nodiscard]] bool SetAnimation(bool on);
  int AnimationSpeed();
  [[nodiscard]] bool SetAnimationSpeed(int speed);
  bool SoundOn();
  [[nodiscard]] bool SetSound(bool on);

  // EmptySize x 1024 in bytes, or -1 for never.
  [[nodiscard]] int64_t CompactThreshold() const;
  // The radio button for EmptySize: 100, 200, 500, 1000 give 10..13, any
  // other value 14. Setting 14 or an unknown choice writes "-1".
  [[nodiscard]] int CompactChoice() const;
  [[nodiscard]] bool SetCompactChoice(int choice);

  // -1 when nothing usable is saved; 1 when the frame was maximised; 0 with
  // the rectangle in *placement.
  [[nodiscard]] int ReadFramePlacement(FramePlacement* placement) const;
  // At close: a minimised frame saves nothing, a maximised one only
  // zoomed = 1 (its coordinates stay), a normal one zoomed = 0 and its
  // rectangle.
  [[nodiscard]] bool SaveFramePlacement(const FramePlacement& placement) const;
  // Whether the active view was maximised inside the frame at close.
  [[nodiscard]] bool SaveChildZoom(bool maximised) const;

  // Tip/State: absent or 1 reads as on, any other value as off.
  [[nodiscard]] bool HelpMenuAutoShow() const;
  [[nodiscard]] bool SetHelpMenuAutoShow(bool on) const;

  // Undo/nm, the capacity of the undo bin: "20" is written when absent; a
  // value outside 1..50 reads as 20.
  [[nodiscard]] int ReadUndoCapacity() const;
  [[nodiscard]] bool WriteUndoCapacity(int capacity) const;

 private:
  ProfileFile file_;
  int animate_ = -1;  // -1: not read yet
  int speed_ = -1;
  int sound_ = -1;
};

}  // namespace tarvok

#endif  // TARVOK_USERS_USER_SETTINGS_H_
