/*
 * Records each Host call instead of showing anything. Messages keep their kind, id and text in
 * order, a question takes the next queued answer or the default once the queue is empty, and Fatal
 * records its message before throwing FatalErrorRaised so a test can catch it.
 */
#include "testing/scripted_host.h"

namespace tarvok {

void ScriptedHost::Inform(int id, const std::string& text) {
  messages_.push_back({Message::Kind::kInform, id, text});
}

bool ScriptedHost::Ask(int id, const std::string& text) {
  messages_.push_back({Message::Kind::kAsk, id, text});
  if (answers_.empty()) return default_answer_;
  bool answer = answers_.front();
  answers_.pop_front();
  return answer;
}

void ScriptedHost::Fatal(int id, const std::string& text) {
  messages_.push_back({Message::Kind::kFatal, id, text});
  throw FatalErrorRaised(id);
}

bool ScriptedHost::StartProgram(const std::string& program, const std::vector<std::string>& args) {
  std::string line = program;
  // The program and its arguments are joined by single spaces, as in "calc.exe a b".
  for (const auto& arg : args) line += " " + arg;
  started_.push_back(line);
  return programs_start_;
}

void ScriptedHost::OpenHelp(const std::string& file, const std::string& key) {
  help_.push_back(file + "#" + key);
}

std::vector<int> ScriptedHost::message_ids() const {
  std::vector<int> ids;
  for (const auto& m : messages_) ids.push_back(m.id);
  return ids;
}

}  // namespace tarvok
