// The Notes' data line, shared by export, printing and the batch interface's
// list: one text as delimited text.
//
// The fields in their fixed order (string ids): "Text Title" (3040), "Text"
// (3041). For each field among the chosen ones, in this order: the quote byte
// (unless the quote is 'N'), the field's text, the quote byte again, the
// separator; the last separator is dropped and the line ends with CR LF.
// Carriage returns of the text are written as blanks; the quote byte inside a
// text is written as it is.
#ifndef TARVOK_NOTES_NOTES_EXPORT_H_
#define TARVOK_NOTES_NOTES_EXPORT_H_

#include <cstddef>
#include <string>
#include <vector>

namespace tarvok {

inline constexpr char kNotesNoQuote = 'N';
inline constexpr size_t kNotesMaxDataLine = 42000;

// The two field names, in their order.
std::vector<std::string> NotesFieldNames();

// The text's data line in *line; false (and *line empty) when it would be
// longer than the longest data line.
bool NoteDataLine(const std::string& title, const std::string& text,
                  const std::vector<std::string>& chosen, char separator, char quote,
                  std::string* line);

// The header line: the chosen field names, each written as a field.
std::string NotesHeaderLine(const std::vector<std::string>& chosen, char separator, char quote);

}  // namespace tarvok

#endif  // TARVOK_NOTES_NOTES_EXPORT_H_
