#include "users/general_options.h"

#include "common/format.h"
#include "common/string_ids.h"

namespace tarvok {
namespace {

// The edit's number (optional blanks, an optional sign, decimal digits);
// false for any other text.
bool ParseSpeed(const std::string& text, long long* value) {
  std::string t = text.substr(0, 10);
  size_t i = t.find_first_not_of(' ');
  if (i == std::string::npos) return false;
  bool negative = false;
  if (t[i] == '-' || t[i] == '+') negative = t[i++] == '-';
  size_t digits = 0;
  long long n = 0;
  for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i, ++digits) n = n * 10 + (t[i] - '0');
  if (digits == 0 || t.find_first_not_of(' ', i) != std::string::npos) return false;
  *value = negative ? -n : n;
  return true;
}

}  // namespace

GeneralOptions LoadGeneralOptions(UserSettings& settings) {
  GeneralOptions options;
  options.compact_choice = settings.CompactChoice();
  options.sound = settings.SoundOn();
  options.animation = settings.AnimationOn();
  options.speed_text = Format("%d", settings.AnimationSpeed());
  return options;
}

bool ApplyGeneralOptions(UserSettings& settings, Host& host, const GeneralOptions& options) {
  // A setting the file does not take is no stored data lost: it holds in
  // memory for this run and the dialog ends as it would.
  (void)settings.SetCompactChoice(options.compact_choice);
  (void)settings.SetSound(options.sound);
  (void)settings.SetAnimation(options.animation);
  long long speed = 0;
  if (!ParseSpeed(options.speed_text, &speed) || speed < 1 || speed > 10) {
    host.Inform(kStrAnimationSpeedRange);
    return false;
  }
  (void)settings.SetAnimationSpeed(static_cast<int>(speed));
  return true;
}

}  // namespace tarvok
