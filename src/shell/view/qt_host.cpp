#include "shell/view/qt_host.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

#include "common/view/control_id.h"
#include "platform/file.h"

namespace tarvok {
namespace {

int ShowBox(QWidget* owner, QMessageBox::Icon icon, const QString& caption, const std::string& text,
            QMessageBox::StandardButtons buttons, QMessageBox::StandardButton default_button) {
  QMessageBox box(icon, caption, QString::fromStdString(text), buttons, owner);
  box.setObjectName("message_box");
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(default_button);
  return box.exec();
}

}  // namespace

std::string CompanionProgramPath(const std::string& directory, const std::string& program) {
  if (program.find('/') != std::string::npos) return program;
  std::string name = program;
  if (name.size() > 4) {
    std::string ending = name.substr(name.size() - 4);
    for (char& c : ending) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (ending == ".exe") name.resize(name.size() - 4);
  }
  return JoinPath(directory, name);
}

QtHost::QtHost(std::string program_directory)
    : program_directory_(std::move(program_directory)), sounds_(program_directory_) {}

QtHost::~QtHost() = default;

QWidget* QtHost::Owner() const {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return owner_.data();
}

void QtHost::Inform(int, const std::string& text) {
  // A box that only tells something asks nothing to be confirmed: its title
  // says what it is, as the Question and Quit boxes' titles do.
  ShowBox(Owner(), QMessageBox::Information, QObject::tr("Information"), text, QMessageBox::Ok,
          QMessageBox::Ok);
}

bool QtHost::Ask(int, const std::string& text) {
  return ShowBox(Owner(), QMessageBox::Question, Text(kCaptionQuestion), text,
                 QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}

void QtHost::Fatal(int, const std::string& text) {
  // Only the first fatal error of a run is shown; one raised while its box is
  // up ends the run at once.
  if (!fatal_shown_) {
    fatal_shown_ = true;
    std::fprintf(stderr, "tarvok: %s\n", text.c_str());
    ShowBox(Owner(), QMessageBox::Critical, Text(kCaptionQuit), text, QMessageBox::Ok,
            QMessageBox::Ok);
  }
  // Every store write has reached its file already; nothing is left to flush
  // but the standard streams.
  std::fflush(nullptr);
  std::_Exit(1);
}

void QtHost::Beep() { QApplication::beep(); }

void QtHost::PlaySound(int n) { sounds_.Play(n); }

void QtHost::BeginWait() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }

void QtHost::EndWait() { QGuiApplication::restoreOverrideCursor(); }

bool QtHost::StartProgram(const std::string& program, const std::vector<std::string>& args) {
  QStringList arguments;
  for (const std::string& arg : args) arguments << QString::fromStdString(arg);
  return QProcess::startDetached(
      QString::fromStdString(CompanionProgramPath(program_directory_, program)), arguments);
}

void QtHost::OpenHelp(const std::string& file, const std::string& key) {
  help_window().Open(file, key);
}

HelpWindow& QtHost::help_window() {
  // While a modal dialog is up, a help window of its own stays usable (any
  // other window is blocked by the dialog); it goes when the dialog goes.
  if (QWidget* modal = QApplication::activeModalWidget()) {
    if (!dialog_help_ || dialog_help_->parentWidget() != modal) {
      delete dialog_help_.data();
      dialog_help_ = new HelpWindow(modal);
    }
    return *dialog_help_;
  }
  if (!help_) help_ = std::make_unique<HelpWindow>();
  return *help_;
}

void QtHost::CloseHelp() {
  if (dialog_help_) dialog_help_->close();
  if (help_) help_->close();
}

}  // namespace tarvok
