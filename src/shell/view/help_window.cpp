/*
 * Builds a top-level help window around a text browser that reads pages from the :/help resource.
 * The topic index is parsed once at construction. Open looks the file and key up in it and checks
 * the page exists, and ShowPage loads the page and brings the window forward. Back and Forward
 * follow the browser's history and enable themselves from its availability signals.
 */
#include "shell/view/help_window.h"

#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace tarvok {
namespace {

const QString kHelpRoot = QStringLiteral("qrc:/help/");

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("help_window");
  setWindowTitle(tr("Tarvok Help"));
  setWindowIcon(QIcon(":/icons/app_icon.svg"));
  QFile index(":/help/topics.tsv");
  // If the index cannot be opened, topics_ stays empty, so every Open reports topic_found false
  // and falls back to index.html.
  if (index.open(QIODevice::ReadOnly)) topics_ = HelpTopics::Parse(index.readAll().toStdString());

  browser_ = new QTextBrowser(this);
  browser_->setOpenExternalLinks(true);
  auto* contents = new QPushButton(tr("&Contents"), this);
  auto* back = new QPushButton(tr("&Back"), this);
  auto* forward = new QPushButton(tr("&Forward"), this);
  // Both buttons start disabled and are enabled only through the browser's backwardAvailable and
  // forwardAvailable signals, once there is history to move through.
  back->setEnabled(false);
  forward->setEnabled(false);
  connect(contents, &QPushButton::clicked, this, &HelpWindow::ShowContents);
  connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward, &QPushButton::clicked, browser_, &QTextBrowser::forward);
  connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(contents);
  buttons->addWidget(back);
  buttons->addWidget(forward);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(browser_);
  resize(640, 560);
}

void HelpWindow::Open(const std::string& file, const std::string& key) {
  // The page must be there too: an index line naming a page that was never
  // added is as missing as no line at all.
  std::optional<std::string> page = topics_.Find(file, key);
  topic_found_ =
      page && QFile::exists(":/help/" + QString::fromStdString(page->substr(0, page->find('#'))));
  // The fallback resolves the file's empty key, so a known file shows its own contents page and an
  // unknown file shows index.html.
  ShowPage(topic_found_ ? *page : topics_.Resolve(file, ""));
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void HelpWindow::ShowContents() { ShowPage(kHelpContentsPage); }

void HelpWindow::ShowPage(const std::string& page) {
  browser_->setSource(QUrl(kHelpRoot + QString::fromStdString(page)));
  show();
  raise();
  activateWindow();
}

QString HelpWindow::current_page() const {
  QString url = browser_->source().toString();
  // The resource prefix is stripped, so "qrc:/help/index.html" becomes "index.html"; any other URL
  // comes back whole.
  return url.startsWith(kHelpRoot) ? url.mid(kHelpRoot.size()) : url;
}

}  // namespace tarvok
