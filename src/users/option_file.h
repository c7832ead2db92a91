// An option file: a module's option bytes and its list of preset texts (the
// layout is in option_file_layout.h). Opened around each use, without sharing.
#ifndef TARVOK_USERS_OPTION_FILE_H_
#define TARVOK_USERS_OPTION_FILE_H_

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file.h"
#include "users/option_file_layout.h"

namespace tarvok {

class OptionFile {
 public:
  // Opens the file for reading and writing, creating an empty one when it is
  // missing (created() tells). nullptr when it cannot be opened; *status (when
  // given) says why.
  [[nodiscard]] static std::unique_ptr<OptionFile> Open(FileSystem& fs, const std::string& path,
                                                        const OptionFileKind& kind,
                                                        OpenStatus* status = nullptr);

  // Whether the file did not exist before Open.
  [[nodiscard]] bool created() const { return created_; }
  [[nodiscard]] const OptionFileKind& kind() const { return kind_; }
  // Whether the file holds no byte at all.
  [[nodiscard]] bool Empty();

  // The option bytes; nullopt when the file is shorter than the header.
  [[nodiscard]] std::optional<std::vector<uint8_t>> ReadHeader();
  // Writes the header: `bytes` cut or zero-padded to the header size.
  [[nodiscard]] bool WriteHeader(const std::vector<uint8_t>& bytes);

  // Stores `text` (cut to fit the item) in the first free item, else after the
  // last item. kOk or kFail (also for a file without items).
  [[nodiscard]] int AddItem(std::string_view text);
  // Frees the first used item whose text equals `text` (compared over at most
  // the item size). kOk, or kFail when there is none.
  [[nodiscard]] int RemoveItem(std::string_view text);
  // The texts of the used items in file order. A partial item at the end of a
  // damaged file is not an item.
  [[nodiscard]] std::vector<std::string> UsedItems();

  // Writes the default header and the default items of the kind.
  [[nodiscard]] bool WriteDefaults();

 private:
  friend std::string DefaultOptionFileBytes(const OptionFileKind& kind);
  OptionFile(std::unique_ptr<File> file, const OptionFileKind& kind, bool created)
      : file_(std::move(file)), kind_(kind), created_(created) {}

  [[nodiscard]] size_t ItemStride() const { return kind_.item_size + 1; }
  // The number of whole items the file holds.
  [[nodiscard]] uint64_t ItemCount();
  [[nodiscard]] bool WriteItem(uint64_t index, uint8_t state, std::string_view text);

  std::unique_ptr<File> file_;
  OptionFileKind kind_;
  bool created_;
};

// The default item texts of a kind: the strings from its first id onwards,
// while the next id exists.
[[nodiscard]] std::vector<std::string> DefaultOptionItems(const OptionFileKind& kind);

// The bytes of a new option file of the kind: its default header and items.
[[nodiscard]] std::string DefaultOptionFileBytes(const OptionFileKind& kind);

// Creates the option file at `path` holding the kind's defaults when it is
// missing (or empty), written whole; an existing file is left as it is.
// False when it cannot be written.
[[nodiscard]] bool EnsureOptionFile(FileSystem& fs, const std::string& path,
                                    const OptionFileKind& kind);

// Problems of the option file at `path`, one line each: a missing or
// unreadable file, a header cut short, bytes of a partial item at the end,
// and items whose state is neither used nor free. Nothing is written.
[[nodiscard]] std::vector<std::string> CheckOptionFile(FileSystem& fs, const std::string& path,
                                                       const OptionFileKind& kind);

}  // namespace tarvok

#endif  // TARVOK_USERS_OPTION_FILE_H_
