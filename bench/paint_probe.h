// The end of a start-up measurement: when the widget named `name` has been
// painted for the first time, the process prints the monotonic clock (in
// nanoseconds) and its peak resident memory (VmHWM, in kB) as
//   painted <ns> <kB>
// on stdout and ends at once. The start-up benchmark started it and knows
// when. With TARVOK_PROBE_GRAB=FILE.png set, the painted window is saved
// there first, to see what was measured.
#ifndef TARVOK_BENCH_PAINT_PROBE_H_
#define TARVOK_BENCH_PAINT_PROBE_H_

#include <QEvent>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <unistd.h>

namespace tarvok {

inline long PeakResidentKb() {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (status == nullptr) return -1;
  char line[256];
  long kb = -1;
  while (std::fgets(line, sizeof line, status) != nullptr) {
    if (std::strncmp(line, "VmHWM:", 6) == 0) kb = std::atol(line + 6);
  }
  std::fclose(status);
  return kb;
}

class PaintProbe : public QObject {
 public:
  explicit PaintProbe(QString name) : name_(std::move(name)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !done_ && watched->objectName() == name_) {
      done_ = true;
      // Once the paint event is through.
      QPointer<QWidget> widget = qobject_cast<QWidget*>(watched);
      QTimer::singleShot(0, [widget] {
        timespec now;
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("painted %lld %ld\n",
                    static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
                    PeakResidentKb());
        std::fflush(stdout);
        const char* grab = std::getenv("TARVOK_PROBE_GRAB");
        if (grab != nullptr && widget != nullptr) (void)widget->window()->grab().save(grab);
        _exit(0);
      });
    }
    return false;
  }

 private:
  QString name_;
  bool done_ = false;
};

}  // namespace tarvok

#endif  // TARVOK_BENCH_PAINT_PROBE_H_
