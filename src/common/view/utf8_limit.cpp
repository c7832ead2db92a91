/*
 * Cuts or refuses text by the size of its UTF-8 form rather than its character count.
 */
#include "common/view/utf8_limit.h"

#include <algorithm>
#include <string_view>

#include "common/coding.h"

namespace tarvok {

QString CutToUtf8Bytes(const QString& text, int max_bytes) {
  const QByteArray utf8 = text.toUtf8();
  // Text that already fits is returned as it is.
  if (utf8.size() <= max_bytes) return text;
  const std::string_view kept =
      Utf8Prefix(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())),
                 static_cast<size_t>(std::max(max_bytes, 0)));
  return QString::fromUtf8(kept.data(), static_cast<qsizetype>(kept.size()));
}

QValidator::State Utf8LimitValidator::validate(QString& input, int&) const {
  // Never answers Intermediate, so an edit refuses any keystroke that would pass the limit.
  return input.toUtf8().size() <= max_ ? Acceptable : Invalid;
}

}  // namespace tarvok
