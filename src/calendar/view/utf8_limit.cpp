/*
 * Keeps text within a UTF-8 byte budget: CutToUtf8Bytes trims whole characters, and the validator
 * refuses any edit that goes over the limit.
 */
#include "calendar/view/utf8_limit.h"

namespace tarvok {

QString CutToUtf8Bytes(const QString& text, int max_bytes) {
  if (text.toUtf8().size() <= max_bytes) return text;
  int bytes = 0;
  qsizetype end = 0;
  while (end < text.size()) {
    // A surrogate pair is one character of four bytes.
    const qsizetype length = text[end].isHighSurrogate() && end + 1 < text.size() ? 2 : 1;
    const int size = static_cast<int>(text.mid(end, length).toUtf8().size());
    // E.g. "aé" with 2 bytes: 'a' takes 1, and 'é' would make 3, so the result is "a".
    if (bytes + size > max_bytes) break;
    bytes += size;
    end += length;
  }
  return text.left(end);
}

QValidator::State Utf8LimitValidator::validate(QString& input, int&) const {
  return input.toUtf8().size() <= max_ ? Acceptable : Invalid;
}

}  // namespace tarvok
