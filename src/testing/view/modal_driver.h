// Drives modal dialogs in UI tests. A dialog's exec() blocks the test's code,
// so the test queues, beforehand, what to do with each dialog as it comes up:
//
//   ModalDriver driver;
//   driver.Expect("IME", [](QWidget* dialog) { ...fill in, click OK... });
//   driver.Expect("Upis", [](QWidget* dialog) { ...select, click Start... });
//   int result = flow.Login(ui);          // runs the dialogs
//   EXPECT_TRUE(driver.done());
//
// Each step runs once, on the next modal dialog with its objectName, in queue
// order; a step may itself open further dialogs (the driver keeps serving
// them). A modal dialog that no step expects is closed after a few seconds
// and counted in unexpected(), so a test never hangs.
#ifndef TARVOK_TESTING_QT_MODAL_DRIVER_H_
#define TARVOK_TESTING_QT_MODAL_DRIVER_H_

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <vector>

namespace tarvok {

class ModalDriver : public QObject {
 public:
  using Step = std::function<void(QWidget* dialog)>;

  ModalDriver() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
    timer_.start();
  }

  void Expect(const QString& object_name, Step step) {
    steps_.push_back({object_name, std::move(step)});
  }

  // Every queued step has run.
  bool done() const { return steps_.empty(); }
  // Dialogs that came up without a step for them (and were closed).
  int unexpected() const { return unexpected_; }
  // The object names of the dialogs served, in order.
  const std::vector<QString>& served() const { return served_; }

 private:
  struct Pending {
    QString name;
    Step step;
  };

  void Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) {
      stray_.invalidate();
      return;
    }
    for (const QPointer<QWidget>& seen : handled_)
      if (seen == modal) return WatchStray(modal);
    if (steps_.empty() || steps_.front().name != modal->objectName()) return WatchStray(modal);
    Pending pending = std::move(steps_.front());
    steps_.pop_front();
    handled_.emplace_back(modal);
    served_.push_back(modal->objectName());
    stray_.invalidate();
    // Run from a timer of its own: a step that opens a further dialog blocks
    // in its exec(), and the polling timer must stay free to serve that one.
    QPointer<QWidget> target(modal);
    QTimer::singleShot(0, this, [target, step = std::move(pending.step)] {
      if (target) step(target);
    });
  }

  // A dialog left up with nothing to do is closed after a while.
  void WatchStray(QWidget* modal) {
    if (stray_target_ != modal || !stray_.isValid()) {
      stray_target_ = modal;
      stray_.start();
      return;
    }
    if (stray_.elapsed() < 3000) return;
    ++unexpected_;
    stray_.invalidate();
    if (auto* dialog = qobject_cast<QDialog*>(modal))
      dialog->reject();
    else
      modal->close();
  }

  QTimer timer_;
  std::deque<Pending> steps_;
  std::vector<QPointer<QWidget>> handled_;
  std::vector<QString> served_;
  QPointer<QWidget> stray_target_;
  QElapsedTimer stray_;
  int unexpected_ = 0;
};

}  // namespace tarvok

#endif  // TARVOK_TESTING_QT_MODAL_DRIVER_H_
