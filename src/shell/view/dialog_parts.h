// Small pieces shared by the dialogs of the shell: numbered buttons and edits.
#ifndef TARVOK_SHELL_VIEW_DIALOG_PARTS_H_
#define TARVOK_SHELL_VIEW_DIALOG_PARTS_H_

#include <QLineEdit>
#include <QPushButton>

namespace tarvok {

// Ids of the standard buttons.
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;
inline constexpr int kIdHelp = 4321;

// A push button numbered `id` with `text`.
QPushButton* NumberedButton(const QString& text, int id, QWidget* parent);

// A line edit numbered `id` taking at most `max_length` characters;
// `password` hides what is typed.
QLineEdit* NumberedEdit(int id, int max_length, bool password, QWidget* parent);

}  // namespace tarvok

#endif  // TARVOK_SHELL_VIEW_DIALOG_PARTS_H_
