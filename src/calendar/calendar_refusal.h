// Why the Calendar refuses an input or an edit: a message of the string table
// (its id and text), or one of our own where the string table has none (id 0).
#ifndef TARVOK_CALENDAR_CALENDAR_REFUSAL_H_
#define TARVOK_CALENDAR_CALENDAR_REFUSAL_H_

#include <string>

#include "common/host.h"

namespace tarvok {

inline constexpr int kOwnMessage = 0;

struct Refusal {
  int id = kOwnMessage;
  std::string text;

  // A refusal with the text of string `id`.
  [[nodiscard]] static Refusal Message(int id);
  [[nodiscard]] static Refusal Own(std::string text) {
    return Refusal{kOwnMessage, std::move(text)};
  }

  // Shows it in an information box.
  void Show(Host& host) const { host.Inform(id, text); }
};

}  // namespace tarvok

#endif  // TARVOK_CALENDAR_CALENDAR_REFUSAL_H_
