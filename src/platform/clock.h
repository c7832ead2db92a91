// The local date and time of the machine, behind an interface so that tests
// (and the batch interface) can fix "now".
#ifndef TARVOK_PLATFORM_CLOCK_H_
#define TARVOK_PLATFORM_CLOCK_H_

namespace tarvok {

struct LocalDateTime {
  int year = 0;
  int month = 0;   // 1..12
  int day = 0;     // 1..31
  int hour = 0;    // 0..23
  int minute = 0;  // 0..59
  int second = 0;  // 0..59
};

class Clock {
 public:
  virtual ~Clock() = default;
  [[nodiscard]] virtual LocalDateTime Now() const = 0;
};

// The process clock in the local time zone.
class SystemClock final : public Clock {
 public:
  [[nodiscard]] LocalDateTime Now() const override;
};

// A clock that always reads the moment it was given.
class FixedClock final : public Clock {
 public:
  explicit FixedClock(const LocalDateTime& now) : now_(now) {}
  [[nodiscard]] LocalDateTime Now() const override { return now_; }
  void Set(const LocalDateTime& now) { now_ = now; }

 private:
  LocalDateTime now_;
};

}  // namespace tarvok

#endif  // TARVOK_PLATFORM_CLOCK_H_
