// The help window: our own HTML topics, opened by help file and key.
#ifndef TARVOK_SHELL_VIEW_HELP_WINDOW_H_
#define TARVOK_SHELL_VIEW_HELP_WINDOW_H_

#include <QWidget>
#include <string>

#include "shell/view/help_topics.h"

class QTextBrowser;

namespace tarvok {

class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  // The topics come from the resource :/help (index :/help/topics.tsv).
  explicit HelpWindow(QWidget* parent = nullptr);

  // Shows the page of `file` at `key` (an empty key: the file's contents) and
  // brings the window to the front. A topic without a page of its own shows
  // the nearest contents page instead (see topic_found()).
  void Open(const std::string& file, const std::string& key);
  void ShowContents();

  // The page shown, relative to the help folder ("tarvok/users.html").
  QString current_page() const;
  // Whether the last Open found a page for its topic (false: a contents page
  // stands in for it).
  bool topic_found() const { return topic_found_; }

 protected:
  // Esc puts the help away, as it does every dialog of the organizer.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ShowPage(const std::string& page);

  HelpTopics topics_;
  QTextBrowser* browser_;
  bool topic_found_ = true;
};

}  // namespace tarvok

#endif  // TARVOK_SHELL_VIEW_HELP_WINDOW_H_
