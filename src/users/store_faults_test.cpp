// Fault injection over every operation that changes the stores: each runs
// once for every N, with the Nth change to the disk failing (and once more
// with the disk full from the Nth change on), until it succeeds. After every
// failure the operation must have said so and the stores must be as they
// were before it: the same files byte for byte where the operation replaces
// files whole, the same records and a clean check where it edits a store in
// place.
#include <dirent.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/coding.h"
#include "daystore/chain_check.h"
#include "daystore/chain_list.h"
#include "daystore/day_directory.h"
#include "daystore/free_extent_table.h"
#include "daystore/id_pool.h"
#include "daystore/record_kind.h"
#include "keyed/keyed_file.h"
#include "keyed/keyed_file_check.h"
#include "keyed/keyed_file_set.h"
#include "testing/module_layouts.h"
#include "testing/faulty_file_system.h"
#include "testing/file_bytes.h"
#include "testing/keyed_file_testing.h"
#include "testing/scripted_host.h"
#include "testing/temp_dir.h"
#include "users/new_user_form.h"
#include "users/option_file.h"
#include "users/password_change_form.h"
#include "users/password_file.h"
#include "users/user_actions.h"
#include "users/user_registry.h"
#include "users/user_settings.h"

namespace tarvok {
namespace {

// Every file under `directory` (relative path → bytes); directories appear
// with a trailing "/".
void Collect(const std::string& directory, const std::string& prefix,
             std::map<std::string, std::string>* files) {
  DIR* dir = ::opendir(directory.c_str());
  if (dir == nullptr) return;
  while (dirent* entry = ::readdir(dir)) {
    std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    std::string path = JoinPath(directory, name);
    if (LocalFileSystem().IsDirectory(path)) {
      (*files)[prefix + name + "/"] = "";
      Collect(path, prefix + name + "/", files);
    } else {
      (*files)[prefix + name] = FileBytes(path);
    }
  }
  ::closedir(dir);
}

std::string FilesOf(const std::string& directory) {
  std::map<std::string, std::string> files;
  Collect(directory, "", &files);
  std::string state;
  for (const auto& [name, bytes] : files) {
    state += name + " " + std::to_string(bytes.size()) + " " +
             std::to_string(std::hash<std::string>()(bytes)) + "\n";
  }
  return state;
}

// The file system an operation runs on: failures count from Arm() on, so an
// operation that must first open a store (as the program has it open
// already) starts counting where the operation itself starts.
struct FaultyRun {
  FaultyFileSystem& fs;
  std::function<void()> Arm;
};

// One operation under test. `prepare` builds the stores before it with the
// real file system; `run` does it through `fs` and says whether it
// succeeded; `state` describes what must not change when it fails.
struct Operation {
  const char* name;
  std::function<void(const std::string& root)> prepare;
  std::function<bool(FileSystem& fs, ScriptedHost& host, const std::string& root)> run;
  std::function<std::string(const std::string& root)> state = FilesOf;
  // For operations on a store that is open before they start.
  std::function<bool(FaultyRun& run, const std::string& root)> run_open = nullptr;
};

void AddUser(const std::string& root, const std::string& name, const std::string& password) {
  ScriptedHost host;
  NewUserForm form(root, LocalFileSystem(), host);
  ASSERT_TRUE(form.Submit(name, password, password).done) << name;
}

// Three appointments on day 100 of a fresh day store.
constexpr int kDay = 100;
std::vector<uint8_t> Appointment(int hour) {
  std::vector<uint8_t> fixed(kAppointmentKind.fixed_size, 0);
  fixed[0] = static_cast<uint8_t>(hour);
  return fixed;
}

// The slot protocol around one insert or delete on day kDay.
bool ChangeDay(FileSystem& fs, const std::string& root, int hour, bool insert) {
  DayDirectory directory;
  if (directory.TryOpen(fs, JoinPath(root, "organiz.fl")) != DayDirectory::Status::kOk) {
    return false;
  }
  ChainList list(kAppointmentKind);
  list.Setup(*directory.file());
  DaySlot slot;
  if (directory.ReadSlot(kDay, &slot) != 1) return false;
  const int32_t head = slot.appointment_head;
  const std::vector<uint8_t> fixed = Appointment(hour);
  int result = insert ? list.Insert(&slot.appointment_head, fixed.data(), "text of an appointment",
                                    InsertMode::kRefuseEqual)
                      : list.Delete(&slot.appointment_head, fixed.data());
  if (result != 1) return false;
  return slot.appointment_head == head || directory.WriteSlot(kDay, slot) == 1;
}

void PrepareDayStore(const std::string& root) {
  for (int hour : {8, 10, 12}) ASSERT_TRUE(ChangeDay(LocalFileSystem(), root, hour, true));
}

// The appointments of day kDay and what the check finds.
std::string DayStoreState(const std::string& root) {
  DayDirectory directory;
  if (directory.TryOpen(LocalFileSystem(), JoinPath(root, "organiz.fl"), Access::kRead) !=
      DayDirectory::Status::kOk) {
    return "cannot open";
  }
  ChainList list(kAppointmentKind);
  list.Setup(*directory.file());
  DaySlot slot;
  EXPECT_EQ(directory.ReadSlot(kDay, &slot), 1);
  std::string state;
  std::vector<uint8_t> fixed(kAppointmentKind.fixed_size);
  std::string text;
  for (int r = list.ReadFirst(slot.appointment_head, fixed.data(), &text); r == 1;
       r = list.ReadNext(fixed.data(), &text)) {
    state += std::to_string(fixed[0]) + ":" + text + "\n";
  }
  for (const std::string& problem : CheckDayStore(directory, AllRecordKinds())) state += problem + "\n";
  return state;
}

// A pool that has handed out id 0.
void PrepareIdPool(const std::string& root) {
  ScriptedHost host;
  IdPool pool;
  ASSERT_EQ(pool.Open(LocalFileSystem(), JoinPath(root, "unique.fl"), host), 1);
  ASSERT_EQ(pool.NewId(), 0);
}

// A keyed file set of three records.
void PrepareKeyed(const std::string& root) {
  KeyedFile file(LocalFileSystem());
  ASSERT_EQ(OpenKeyedFileSet(file, root, keyed_testing::TestSet(true)), 0);
  ASSERT_EQ(file.SelectIndex(1), 0);
  for (int id : {1, 2, 3}) {
    auto record = keyed_testing::Record(id, "name " + std::to_string(id));
    EncodeInt32(record.data(), file.NextFreeRecordNumber());
    ASSERT_EQ(file.Insert(record.data(), true), 0);
  }
  ASSERT_EQ(file.Close(), 0);
}

// The records in both index orders, as the next opening finds them (it
// rebuilds an index that a failed change left damaged), and what the check
// finds after that opening.
std::string KeyedState(const std::string& root) {
  std::string state;
  KeyedFile file(LocalFileSystem());
  if (OpenKeyedFileSet(file, root, keyed_testing::TestSet(true)) != 0) return "cannot open";
  std::vector<uint8_t> record(keyed_testing::kRecordSize);
  for (int index : {1, 2}) {
    EXPECT_EQ(file.SelectIndex(index), 0);
    if (file.First(record.data()) != 0) continue;
    do {
      EXPECT_EQ(file.ReadCurrent(record.data()), 0);
      state +=
          std::to_string(keyed_testing::IdOf(record)) + "=" + keyed_testing::NameOf(record) + " ";
    } while (file.Next() >= 0);
    state += "\n";
  }
  EXPECT_EQ(file.Close(), 0);
  for (const std::string& problem :
       CheckKeyedFile(LocalFileSystem(), root, keyed_testing::TestSet(true))) {
    state += problem + "\n";
  }
  return state;
}

// A keyed operation on the open file set: failures count from after the
// opening to before the closing.
bool OnKeyed(FaultyRun& run, const std::string& root,
             const std::function<bool(KeyedFile& file)>& change) {
  KeyedFile file(run.fs);
  if (OpenKeyedFileSet(file, root, keyed_testing::TestSet(true)) != 0) return false;
  run.Arm();
  bool changed = file.SelectIndex(1) == 0 && change(file);
  run.fs.Disarm();
  return file.Close() == 0 && changed;
}

// A change of the keyed file set, made while it is open.
Operation OnOpenKeyedFile(const char* name, std::function<bool(KeyedFile& file)> change) {
  Operation operation{name, PrepareKeyed, nullptr, KeyedState};
  operation.run_open = [change](FaultyRun& run, const std::string& root) {
    return OnKeyed(run, root, change);
  };
  return operation;
}

std::vector<Operation> Operations() {
  auto ann = [](const std::string& root) { AddUser(root, "Ann", ""); };
  auto ann_with_password = [](const std::string& root) { AddUser(root, "Ann", "pw"); };
  auto answer = [](const std::string& text) {
    return [text] { return std::optional<std::string>(text); };
  };
  return {
      {"add user", ann,
       [](FileSystem& fs, ScriptedHost& host, const std::string& root) {
         NewUserForm form(root, fs, host);
         return form.Submit("Bob", "secret", "secret").done;
       }},
      {"delete user",
       [](const std::string& root) {
         AddUser(root, "Ann", "");
         AddUser(root, "Bob", "pw");
         ASSERT_TRUE(UserRegistry(root).SetDefaultUser(1, "Bob"));
       },
       [answer](FileSystem& fs, ScriptedHost& host, const std::string& root) {
         host.AnswerNext(true);
         return DeleteUser(fs, host, root, "Bob", answer("pw")).done;
       }},
      {"set the default user", ann,
       [](FileSystem& fs, ScriptedHost&, const std::string& root) {
         return UserRegistry(root, fs).SetDefaultUser(1, "Ann");
       }},
      {"set a password", ann,
       [](FileSystem& fs, ScriptedHost& host, const std::string& root) {
         PasswordChangeForm form(JoinPath(root, "Ann"), fs, host);
         return form.Ok("", "new", "new").done;
       }},
      {"change a password", ann_with_password,
       [](FileSystem& fs, ScriptedHost& host, const std::string& root) {
         PasswordChangeForm form(JoinPath(root, "Ann"), fs, host);
         return form.Ok("pw", "newer", "newer").done;
       }},
      {"remove a password", ann_with_password,
       [](FileSystem& fs, ScriptedHost& host, const std::string& root) {
         PasswordChangeForm form(JoinPath(root, "Ann"), fs, host);
         host.AnswerNext(true);
         return form.DeletePassword("pw").done;
       }},
      {"create the user settings", ann,
       [](FileSystem& fs, ScriptedHost&, const std::string& root) {
         return UserSettings(JoinPath(root, "Ann/user.mli"), fs).CreateOrLoad();
       }},
      {"write a user setting",
       [](const std::string& root) {
         AddUser(root, "Ann", "");
         ASSERT_TRUE(UserSettings(JoinPath(root, "Ann/user.mli")).CreateOrLoad());
       },
       [](FileSystem& fs, ScriptedHost&, const std::string& root) {
         UserSettings settings(JoinPath(root, "Ann/user.mli"), fs);
         return settings.SetSound(false);
       }},
      {"create an option file", ann,
       [](FileSystem& fs, ScriptedHost&, const std::string& root) {
         return EnsureOptionFile(fs, JoinPath(root, "Ann/task.op"), kTodoOptions);
       }},
      {"create the day store", [](const std::string&) {},
       [](FileSystem& fs, ScriptedHost&, const std::string& root) {
         DayDirectory directory;
         return directory.TryOpen(fs, JoinPath(root, "organiz.fl")) == DayDirectory::Status::kOk;
       }},
      {"create the free-extent table", [](const std::string&) {},
       [](FileSystem& fs, ScriptedHost& host, const std::string& root) {
         FreeExtentTable table;
         return table.Open(fs, JoinPath(root, "organiz.emp"), host) == 1;
       }},
      {"create the id pool", [](const std::string&) {},
       [](FileSystem& fs, ScriptedHost& host, const std::string& root) {
         IdPool pool;
         return pool.Open(fs, JoinPath(root, "unique.fl"), host) == 1;
       }},
      {"take back an id", PrepareIdPool,
       [](FileSystem& fs, ScriptedHost& host, const std::string& root) {
         IdPool pool;
         return pool.Open(fs, JoinPath(root, "unique.fl"), host) == 1 && pool.ReleaseId(0) == 1;
       }},
      {"hand out an id", PrepareIdPool,
       [](FileSystem& fs, ScriptedHost& host, const std::string& root) {
         IdPool pool;
         return pool.Open(fs, JoinPath(root, "unique.fl"), host) == 1 && pool.NewId() == 1;
       }},
      {"insert into a day's chain", PrepareDayStore,
       [](FileSystem& fs, ScriptedHost&, const std::string& root) {
         return ChangeDay(fs, root, 11, true);
       },
       DayStoreState},
      {"delete from a day's chain", PrepareDayStore,
       [](FileSystem& fs, ScriptedHost&, const std::string& root) {
         return ChangeDay(fs, root, 10, false);
       },
       DayStoreState},
      OnOpenKeyedFile("keyed insert",
                      [](KeyedFile& file) {
                        auto record = keyed_testing::Record(4, "name 4");
                        EncodeInt32(record.data(), file.NextFreeRecordNumber());
                        return file.Insert(record.data(), true) == 0;
                      }),
      OnOpenKeyedFile("keyed replace",
                      [](KeyedFile& file) {
                        auto old_record = keyed_testing::Record(2, "");
                        auto new_record = keyed_testing::Record(5, "renamed");
                        return file.Replace(old_record.data(), new_record.data(), true) == 0;
                      }),
      OnOpenKeyedFile("keyed delete",
                      [](KeyedFile& file) {
                        auto record = keyed_testing::Record(2, "");
                        return file.Delete(record.data()) == 0;
                      }),
      {"rebuild the indexes", PrepareKeyed,
       [](FileSystem& fs, ScriptedHost&, const std::string& root) {
         return RebuildKeyedFileIndexes(fs, root, keyed_testing::TestSet(true)) == 0;
       },
       KeyedState},
  };
}

TEST(StoreFaultsTest, EveryFailedChangeIsReportedAndLeavesTheStoresAsTheyWere) {
  int points = 0;
  for (const Operation& operation : Operations()) {
    for (bool full_disk : {false, true}) {
      for (int n = 1;; ++n) {
        SCOPED_TRACE(::testing::Message() << operation.name << (full_disk ? ", full disk" : "")
                                          << ", change " << n << " fails");
        ASSERT_LT(n, 500) << "the operation never succeeds";
        TempDir root;
        operation.prepare(root.path());
        const std::string before = operation.state(root.path());
        FaultyFileSystem faulty;
        ScriptedHost host;
        FaultyRun run{faulty, [&] { faulty.FailAt(n, full_disk); }};
        bool succeeded = false;
        try {
          if (operation.run_open) {
            succeeded = operation.run_open(run, root.path());
          } else {
            run.Arm();
            succeeded = operation.run(faulty, host, root.path());
          }
        } catch (const FatalErrorRaised&) {
          succeeded = false;  // reported, and the program would end here
        }
        const bool fired = faulty.fired();
        faulty.Disarm();
        if (!fired) {
          EXPECT_TRUE(succeeded);
          break;
        }
        EXPECT_FALSE(succeeded);
        EXPECT_EQ(operation.state(root.path()), before);
        ++points;
      }
    }
  }
  std::printf("fault injection: %d failure points covered\n", points);
}

}  // namespace
}  // namespace tarvok
