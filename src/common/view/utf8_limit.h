// Text fields whose content is stored in a fixed number of bytes: the text is
// kept as UTF-8, so the limit counts bytes, and a cut never splits a
// character.
#ifndef TARVOK_COMMON_VIEW_UTF8_LIMIT_H_
#define TARVOK_COMMON_VIEW_UTF8_LIMIT_H_

#include <QString>
#include <QValidator>

namespace tarvok {

// The longest beginning of `text` whose UTF-8 form takes at most `max_bytes`.
QString CutToUtf8Bytes(const QString& text, int max_bytes);

// Refuses input whose UTF-8 form would take more than `max_bytes`.
class Utf8LimitValidator : public QValidator {
 public:
  Utf8LimitValidator(int max_bytes, QObject* parent) : QValidator(parent), max_(max_bytes) {}
  State validate(QString& input, int& pos) const override;

 private:
  int max_;
};

}  // namespace tarvok

#endif  // TARVOK_COMMON_VIEW_UTF8_LIMIT_H_
