/*
 * Checks a keyed file set and returns one text line per problem: a data file of fixed-size
 * records, its empty-record list and its index files. It can also rebuild the set's indexes. The
 * closed-set check and the open-file check both fill a DataView whose read and live callbacks hide
 * where records come from: a raw file handle or the open KeyedFile. Both then run the same
 * CheckEmptyList, CheckIndexPages and CheckIndexContent steps. Each file's lines are gathered in a
 * local vector and handed to ProblemList, which caps them per file. For a closed set, the data
 * file and the list must open and read before any index is checked.
 */
#include "keyed/keyed_file_check.h"

#include <functional>
#include <memory>
#include <unordered_set>

#include "common/coding.h"
#include "common/format.h"
#include "keyed/empty_record_list.h"
#include "keyed/index_check.h"

namespace tarvok {
namespace {

// Lines about one file beyond this many are summed up in one more line.
constexpr size_t kMaxLinesPerFile = 40;

// Takes the text after the last slash, or the whole path when it has none: "d/t.fl" gives "t.fl".
std::string BaseName(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The data file and the liveness of its records, however they are read.
struct DataView {
  std::string name;
  uint32_t record_size = 0;
  uint32_t record_count = 0;  // whole records in the file
  // Fills `record` with record n, counted from 1, and returns whether the read worked.
  std::function<bool(uint32_t n, uint8_t* record)> read;
  // True when record n is in use rather than deleted; it is only called for n from 1 to
  // record_count.
  std::function<bool(uint32_t n)> live;
};

// Appends to a vector owned by the caller, which must outlive the list; each AddFile call caps the
// lines of one file.
class ProblemList {
 public:
  explicit ProblemList(std::vector<std::string>* out) : out_(out) {}
  // Adds the lines of one file, at most kMaxLinesPerFile of them.
  void AddFile(const std::string& name, const std::vector<std::string>& lines) {
    for (size_t i = 0; i < lines.size() && i < kMaxLinesPerFile; ++i) out_->push_back(lines[i]);
    // With 45 lines, the first 40 are kept and one more line reads "name: 5 more problems".
    if (lines.size() > kMaxLinesPerFile) {
      out_->push_back(
          Format("%s: %zu more problems", name.c_str(), lines.size() - kMaxLinesPerFile));
    }
  }

 private:
  std::vector<std::string>* out_;
};

// Shows at most eight numbers, each after a space, then " ..." when there are more: {3, 9} gives "
// 3 9".
std::string NumberList(const std::vector<uint32_t>& numbers) {
  std::string list;
  for (size_t i = 0; i < numbers.size() && i < 8; ++i) list += Format(" %u", numbers[i]);
  if (numbers.size() > 8) list += " ...";
  return list;
}

void CheckDataSize(const std::string& name, uint64_t size, uint32_t record_size,
                   std::vector<std::string>* lines) {
  if (size % record_size != 0) {
    lines->push_back(Format("%s: its %llu bytes are not a whole number of %u-byte records",
                            name.c_str(), static_cast<unsigned long long>(size), record_size));
  }
}

// Every entry's flag must be one of the two known values. Entries below the count that
// EmptyEntryCount reads must also be live, and each must name a distinct record from 1 to
// record_count.
void CheckEmptyList(const std::string& name, const std::vector<uint8_t>& bytes,
                    uint32_t record_count, std::vector<std::string>* lines) {
  if (bytes.size() % kEmptyEntrySize != 0) {
    lines->push_back(Format("%s: its %zu bytes are not a whole number of %zu-byte entries",
                            name.c_str(), bytes.size(), kEmptyEntrySize));
  }
  uint32_t count = EmptyEntryCount(bytes.data(), bytes.size());
  std::unordered_set<uint32_t> free_numbers;
  std::vector<uint32_t> beyond;
  // The division leaves a trailing partial entry out of the loop.
  for (uint32_t i = 0; i < bytes.size() / kEmptyEntrySize; ++i) {
    const uint8_t* entry = bytes.data() + static_cast<size_t>(i) * kEmptyEntrySize;
    uint8_t flag = entry[kEmptyEntryFlagOffset];
    uint32_t number = DecodeFixed32(entry + kEmptyEntryNumberOffset);
    if (flag != kEmptyEntryLive && flag != kEmptyEntryConsumed) {
      lines->push_back(Format("%s: entry %u has flag %u", name.c_str(), i, flag));
    }
    // Entries at or above the count get only the flag check above.
    if (i >= count) continue;
    if (flag != kEmptyEntryLive) {
      lines->push_back(
          Format("%s: entry %u below the top of the list is consumed", name.c_str(), i));
      continue;
    }
    // Number 0 and numbers past the data file's whole records are collected into one summary line;
    // with record_count 200, an entry naming 250 lands here.
    if (number < 1 || number > record_count) {
      beyond.push_back(number);
    } else if (!free_numbers.insert(number).second) {
      lines->push_back(Format("%s: record %u is free twice", name.c_str(), number));
    }
  }
  if (!beyond.empty()) {
    lines->push_back(Format("%s: %zu entries free records the data file does not hold:%s",
                            name.c_str(), beyond.size(), NumberList(beyond).c_str()));
  }
}

// Walks the index entries in order and checks each one: its range, repeats, whether it is deleted,
// whether it reads, its stored key against the record's own key and, for unique indexes, its
// neighbour's key. It then lists live records that no entry named.
void CheckIndexContent(const std::string& name, const IndexWalk& walk, uint32_t key_offset,
                       KeyCompare compare, bool unique, const DataView& data,
                       std::vector<std::string>* lines) {
  // Indexed by record number, so slot 0 stays unused.
  std::vector<uint8_t> seen(static_cast<size_t>(data.record_count) + 1, 0);
  std::vector<uint8_t> record(data.record_size);
  std::vector<uint32_t> beyond;
  for (size_t i = 0; i < walk.size(); ++i) {
    uint32_t n = walk.records[i];
    if (n < 1 || n > data.record_count) {
      beyond.push_back(n);
      continue;
    }
    if (seen[n]) {
      lines->push_back(Format("%s: holds record %u twice", name.c_str(), n));
      continue;
    }
    // The record is marked before the liveness test, so a deleted record held twice is reported as
    // deleted once and then as held twice.
    seen[n] = 1;
    if (!data.live(n)) {
      lines->push_back(Format("%s: holds deleted record %u", name.c_str(), n));
      continue;
    }
    if (!data.read(n, record.data())) {
      lines->push_back(Format("%s: record %u cannot be read", data.name.c_str(), n));
      continue;
    }
    // The record's key sits at key_offset inside it; any difference means the entry is filed under
    // a key the record does not carry.
    if (compare(record.data() + key_offset, walk.key(i), walk.key_length) != 0) {
      lines->push_back(
          Format("%s: holds record %u under a key that is not the record's", name.c_str(), n));
    }
    // Comparing only with the entry before relies on the walk being in key order, where equal keys
    // sit side by side.
    if (unique && i > 0 && compare(walk.key(i - 1), walk.key(i), walk.key_length) == 0) {
      lines->push_back(Format("%s: records %u and %u have the same key in an index of unique keys",
                              name.c_str(), walk.records[i - 1], n));
    }
  }
  if (!beyond.empty()) {
    lines->push_back(Format("%s: %zu entries name records the data file does not hold:%s",
                            name.c_str(), beyond.size(), NumberList(beyond).c_str()));
  }
  std::vector<uint32_t> missing;
  // A record is missing when it is live and no in-range entry of the walk named it.
  for (uint32_t n = 1; n <= data.record_count; ++n) {
    if (!seen[n] && data.live(n)) missing.push_back(n);
  }
  if (!missing.empty()) {
    lines->push_back(Format("%s: %zu live records are missing:%s", name.c_str(), missing.size(),
                            NumberList(missing).c_str()));
  }
}

// Liveness by the list's bytes, computed once for every record.
std::vector<uint8_t> LiveTable(const std::vector<uint8_t>& bytes, uint32_t record_count) {
  // Every record starts live; only an entry carrying kEmptyEntryLive marks it deleted.
  std::vector<uint8_t> live(static_cast<size_t>(record_count) + 1, 1);
  std::vector<uint8_t> decided(static_cast<size_t>(record_count) + 1, 0);
  // The loop condition stops before a trailing partial entry.
  for (size_t at = 0; at + kEmptyEntrySize <= bytes.size(); at += kEmptyEntrySize) {
    uint32_t number = DecodeFixed32(bytes.data() + at + kEmptyEntryNumberOffset);
    // The first entry that names a number decides it, and later ones are ignored. Unlike
    // CheckEmptyList, this also reads entries above the list's count.
    if (number < 1 || number > record_count || decided[number]) continue;
    decided[number] = 1;
    live[number] = bytes[at + kEmptyEntryFlagOffset] != kEmptyEntryLive;
  }
  return live;
}

}  // namespace

// Each file is opened read-only while letting others read and write; a sharing violation on open
// is reported as in use.
std::vector<std::string> CheckKeyedFile(FileSystem& fs, const std::string& directory,
                                        const KeyedFileSet& set) {
  std::vector<std::string> problems;
  ProblemList list(&problems);
  const std::string& data_name = set.data_file_name;
  std::string empty_name = EmptyRecordListName(data_name);

  // Open failures go straight into problems, outside the per-file cap.
  auto open_problem = [&](const std::string& name, OpenStatus status) {
    const char* what = status == OpenStatus::kNotFound           ? "missing"
                       : status == OpenStatus::kSharingViolation ? "in use by another program"
                                                                 : "cannot be opened";
    problems.push_back(name + ": " + what);
  };

  OpenResult data = fs.Open(JoinPath(directory, data_name), Access::kRead, Share::kReadWrite,
                            Disposition::kOpenExisting);
  // Without the data file nothing else can be checked, so the check ends here.
  if (data.status != OpenStatus::kOk) {
    open_problem(data_name, data.status);
    return problems;
  }
  int64_t data_size = data.file->Size();
  if (data_size < 0) {
    problems.push_back(data_name + ": cannot be read");
    return problems;
  }
  std::vector<std::string> lines;
  CheckDataSize(data_name, static_cast<uint64_t>(data_size), set.record_size, &lines);
  list.AddFile(data_name, lines);

  std::vector<uint8_t> empty_bytes;
  {
    OpenResult empty = fs.Open(JoinPath(directory, empty_name), Access::kRead, Share::kReadWrite,
                               Disposition::kOpenExisting);
    if (empty.status != OpenStatus::kOk) {
      open_problem(empty_name, empty.status);
      return problems;
    }
    int64_t size = empty.file->Size();
    // A zero-length list skips the read. A negative size or a failed read ends the check, since
    // the list check and liveness depend on these bytes.
    empty_bytes.resize(size > 0 ? static_cast<size_t>(size) : 0);
    if (size < 0 || (size > 0 && !empty.file->ReadAt(0, empty_bytes.data(), empty_bytes.size()))) {
      problems.push_back(empty_name + ": cannot be read");
      return problems;
    }
  }
  // A trailing partial record is not counted: 200 records plus 50 bytes give 200.
  uint64_t whole = static_cast<uint64_t>(data_size) / set.record_size;
  // The cap keeps the count within the positive range of a signed 32-bit number.
  uint32_t record_count = whole > 0x7fffffffu ? 0x7fffffffu : static_cast<uint32_t>(whole);
  lines.clear();
  CheckEmptyList(empty_name, empty_bytes, record_count, &lines);
  list.AddFile(empty_name, lines);

  std::vector<uint8_t> live = LiveTable(empty_bytes, record_count);
  // The lambdas below capture locals by reference; view is used only inside this call, while data,
  // live and set are alive.
  File* data_file = data.file.get();
  DataView view;
  view.name = data_name;
  view.record_size = set.record_size;
  view.record_count = record_count;
  view.read = [&](uint32_t n, uint8_t* record) {
    // Record n starts (n - 1) record sizes into the file, so record 1 starts at byte 0.
    return data_file->ReadAt(static_cast<uint64_t>(n - 1) * set.record_size, record,
                             set.record_size);
  };
  view.live = [&](uint32_t n) { return live[n] != 0; };

  for (const KeyedIndexDefinition& definition : set.indexes) {
    OpenResult index = fs.Open(JoinPath(directory, definition.file_name), Access::kRead,
                               Share::kReadWrite, Disposition::kOpenExisting);
    // A missing or busy index is reported, and the remaining indexes are still checked.
    if (index.status != OpenStatus::kOk) {
      open_problem(definition.file_name, index.status);
      continue;
    }
    lines.clear();
    int64_t size = index.file->Size();
    uint8_t header_bytes[kIndexHeaderSize];
    // A file shorter than the header, or one whose header read fails, gets one line and no page or
    // content checks.
    if (size < static_cast<int64_t>(kIndexHeaderSize) ||
        !index.file->ReadAt(0, header_bytes, sizeof(header_bytes))) {
      lines.push_back(definition.file_name + ": is too short to hold its header");
      list.AddFile(definition.file_name, lines);
      continue;
    }
    IndexHeader header;
    header.DecodeFrom(header_bytes);
    File* index_file = index.file.get();
    IndexWalk walk;
    CheckIndexPages(
        definition.file_name, header, size, definition.key_length, definition.compare, false,
        [&](uint32_t page, uint8_t* out) {
          // Page p starts at p times kIndexPageSize.
          return index_file->ReadAt(static_cast<uint64_t>(page) * kIndexPageSize, out,
                                    kIndexPageSize);
        },
        &lines, &walk);
    CheckIndexContent(definition.file_name, walk, definition.key_offset, definition.compare,
                      definition.refuse_duplicates, view, &lines);
    list.AddFile(definition.file_name, lines);
  }
  return problems;
}

// Works through the open file's own list bytes, record reads, liveness answers and in-memory index
// headers; a KeyedFile that is not open gives no lines.
std::vector<std::string> CheckOpenKeyedFile(KeyedFile& file) {
  std::vector<std::string> problems;
  if (!file.is_open()) return problems;
  ProblemList list(&problems);
  std::string data_name = BaseName(file.data_path());
  std::string empty_name = EmptyRecordListName(data_name);
  // Records are numbered from 1 up to one below next_record_number: a next number of 301 means 300
  // records.
  uint32_t record_count = static_cast<uint32_t>(file.next_record_number() - 1);

  std::vector<std::string> lines;
  CheckEmptyList(empty_name, file.empty_list().bytes(), record_count, &lines);
  list.AddFile(empty_name, lines);

  DataView view;
  view.name = data_name;
  view.record_size = file.record_size();
  view.record_count = record_count;
  view.read = [&](uint32_t n, uint8_t* record) {
    // ReadRecord reports success as 0.
    return file.ReadRecord(record, static_cast<int32_t>(n)) == 0;
  };
  // IsRecordLive counts as live only when it returns 1; any other result counts as deleted.
  view.live = [&](uint32_t n) { return file.IsRecordLive(static_cast<int32_t>(n)) == 1; };

  for (const auto& descriptor : file.indexes()) {
    std::string name = BaseName(descriptor->path);
    lines.clear();
    IndexFile& index = *descriptor->index;
    // The index's own damage note comes first among its lines.
    if (index.damaged()) lines.push_back(name + ": damaged: " + index.damage());
    IndexWalk walk;
    CheckIndexPages(
        name, index.header(), index.FileSize(), descriptor->key_length, descriptor->compare, true,
        [&](uint32_t page, uint8_t* out) { return index.ReadPageFromFile(page, out); }, &lines,
        &walk);
    CheckIndexContent(name, walk, descriptor->key_offset, descriptor->compare,
                      descriptor->refuse_duplicates, view, &lines);
    // The walk's first and last record numbers, or -1 each for an empty index, must match what the
    // descriptor remembers.
    int32_t first = walk.size() == 0 ? -1 : static_cast<int32_t>(walk.records.front());
    int32_t last = walk.size() == 0 ? -1 : static_cast<int32_t>(walk.records.back());
    if (descriptor->first != first || descriptor->last != last) {
      lines.push_back(Format("%s: remembers records %d and %d as first and last, not %d and %d",
                             name.c_str(), descriptor->first, descriptor->last, first, last));
    }
    list.AddFile(name, lines);
  }
  return problems;
}

int RebuildKeyedFileIndexes(FileSystem& fs, const std::string& directory, const KeyedFileSet& set,
                            Host* host) {
  KeyedFile file(fs, host);
  KeyedFileOptions options;
  options.rebuild_indexes = true;
  // Opening with rebuild_indexes set rebuilds the indexes; the result of Close is returned, so a
  // failure while closing is reported too.
  if (OpenKeyedFileSet(file, directory, set, options) != 0) return -1;
  return file.Close();
}

}  // namespace tarvok
