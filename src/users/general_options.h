// The core of the "General Options" dialog: what it shows when it opens and
// what OK stores.
#ifndef TARVOK_USERS_GENERAL_OPTIONS_H_
#define TARVOK_USERS_GENERAL_OPTIONS_H_

#include <string>

#include "common/host.h"
#include "users/user_settings.h"

namespace tarvok {

struct GeneralOptions {
  // Control ids of the dialog.
  static constexpr int kSpeedEdit = 15;  // at most 10 characters
  static constexpr int kSoundBox = 16;
  static constexpr int kAnimationBox = 17;
  static constexpr int kBinOptionsButton = 20;
  static constexpr int kHelpStringKey = 7016;  // "General Options"

  int compact_choice = kCompactOften;  // the checked radio button, 10..14
  bool sound = true;
  bool animation = true;
  std::string speed_text;  // edit 15
};

// The values the dialog opens with.
[[nodiscard]] GeneralOptions LoadGeneralOptions(UserSettings& settings);

// OK: stores the compaction choice, the sound and the animation; then a speed
// that is not a whole number in 1..10 shows message 1049 and returns false
// (the dialog stays open, the old speed stays); else stores the speed and
// returns true (the dialog closes with 1).
[[nodiscard]] bool ApplyGeneralOptions(UserSettings& settings, Host& host,
                                       const GeneralOptions& options);

}  // namespace tarvok

#endif  // TARVOK_USERS_GENERAL_OPTIONS_H_
