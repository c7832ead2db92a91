// The start-up splash: our own picture, shown while the program starts
// unless the command line is "0".
#ifndef TARVOK_SHELL_VIEW_SPLASH_WINDOW_H_
#define TARVOK_SHELL_VIEW_SPLASH_WINDOW_H_

#include <QWidget>

namespace tarvok {

class SplashWindow : public QWidget {
  Q_OBJECT

 public:
  explicit SplashWindow(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace tarvok

#endif  // TARVOK_SHELL_VIEW_SPLASH_WINDOW_H_
