#include "messages/mail_date.h"

#include "common/format.h"
#include "messages/mailbox_layout.h"

namespace tarvok {

std::string MailDateText(const Date& date, int hour, int minute) {
  // A day or month below 10 gets its "0", as in the four forms
  // "0%d-0%d-%d/%s", "0%d-%d-%d/%s", "%d-0%d-%d/%s" and "%d-%d-%d/%s".
  const char* format = date.day < 10 ? (date.month < 10 ? "0%d-0%d-%d/%s" : "0%d-%d-%d/%s")
                                     : (date.month < 10 ? "%d-0%d-%d/%s" : "%d-%d-%d/%s");
  const std::string time = Format("%02d:%02d", hour, minute);
  std::string text = Format(format, date.day, date.month, date.year, time.c_str());
  if (text.size() > kMaxMailDateBytes) text.resize(kMaxMailDateBytes);
  return text;
}

}  // namespace tarvok
