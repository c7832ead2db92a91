// Small pieces shared by the dialogs of every view: numbered buttons, button rows
// and edits.
#ifndef TARVOK_COMMON_VIEW_DIALOG_PARTS_H_
#define TARVOK_COMMON_VIEW_DIALOG_PARTS_H_

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <initializer_list>

namespace tarvok {

// Ids of the standard buttons.
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;
inline constexpr int kIdHelp = 4321;

// A push button numbered `id` with `text`.
QPushButton* NumberedButton(const QString& text, int id, QWidget* parent);

// A row holding `buttons` at its right end, in the given order.
QHBoxLayout* ButtonRow(std::initializer_list<QWidget*> buttons);

// A line edit numbered `id` taking at most `max_length` characters;
// `password` hides what is typed.
QLineEdit* NumberedEdit(int id, int max_length, bool password, QWidget* parent);

}  // namespace tarvok

#endif  // TARVOK_COMMON_VIEW_DIALOG_PARTS_H_
