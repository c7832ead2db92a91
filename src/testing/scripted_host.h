// A Host for tests: records every message it is shown and answers questions
// from a script.
#ifndef TARVOK_TESTING_SCRIPTED_HOST_H_
#define TARVOK_TESTING_SCRIPTED_HOST_H_

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/host.h"

namespace tarvok {

// Thrown by ScriptedHost::Fatal in place of ending the process.
class FatalErrorRaised : public std::runtime_error {
 public:
  explicit FatalErrorRaised(int id) : std::runtime_error("fatal error " + std::to_string(id)), id_(id) {}
  int id() const { return id_; }

 private:
  int id_;
};

class ScriptedHost : public Host {
 public:
  struct Message {
    enum class Kind { kInform, kAsk, kFatal } kind;
    int id;
    std::string text;
  };

  // Queues the answers to the next questions, in order. A question with no
  // queued answer is answered with `default_answer`.
  void AnswerNext(bool yes) { answers_.push_back(yes); }
  void set_default_answer(bool yes) { default_answer_ = yes; }
  // Whether StartProgram succeeds.
  void set_programs_start(bool start) { programs_start_ = start; }

  void Inform(int id, const std::string& text) override;
  bool Ask(int id, const std::string& text) override;
  [[noreturn]] void Fatal(int id, const std::string& text) override;
  void Beep() override { ++beeps_; }
  void PlaySound(int n) override { sounds_.push_back(n); }
  void BeginWait() override { ++wait_depth_; }
  void EndWait() override { --wait_depth_; }
  bool StartProgram(const std::string& program, const std::vector<std::string>& args) override;
  void OpenHelp(const std::string& file, const std::string& key) override;

  using Host::Ask;
  using Host::Fatal;
  using Host::Inform;

  const std::vector<Message>& messages() const { return messages_; }
  // The ids of every message, in order.
  std::vector<int> message_ids() const;
  void ClearMessages() { messages_.clear(); }
  int beeps() const { return beeps_; }
  const std::vector<int>& sounds() const { return sounds_; }
  int wait_depth() const { return wait_depth_; }
  const std::vector<std::string>& started_programs() const { return started_; }
  const std::vector<std::string>& help_opened() const { return help_; }

 private:
  std::deque<bool> answers_;
  bool default_answer_ = false;
  bool programs_start_ = true;
  std::vector<Message> messages_;
  int beeps_ = 0;
  std::vector<int> sounds_;
  int wait_depth_ = 0;
  std::vector<std::string> started_;
  std::vector<std::string> help_;
};

}  // namespace tarvok

#endif  // TARVOK_TESTING_SCRIPTED_HOST_H_
