// The date text of a message: day and month as two digits each, the year, a
// slash and the 24-hour time, "07-03-1997/09:05".
#ifndef TARVOK_MESSAGES_MAIL_DATE_H_
#define TARVOK_MESSAGES_MAIL_DATE_H_

#include <string>

#include "dates/date.h"

namespace tarvok {

// `date` is today as the program sees it; `hour` 0..23, `minute` 0..59 the
// system time.
[[nodiscard]] std::string MailDateText(const Date& date, int hour, int minute);

}  // namespace tarvok

#endif  // TARVOK_MESSAGES_MAIL_DATE_H_
