// The Host seam: how the core tells or asks the user something mid-way.
//
// The core never shows anything itself. The Qt front end implements this
// interface with real message boxes, sounds and cursors; the batch interface
// prints; tests use the scripted host in src/testing/, which records every
// message id and answers questions from a script.
#ifndef TARVOK_COMMON_HOST_H_
#define TARVOK_COMMON_HOST_H_

#include <string>
#include <vector>

namespace tarvok {

// String ids of the captions of message boxes. The organizer titles its
// information boxes "Information"; "Confirm" stays in the table for callers
// that name it.
inline constexpr int kCaptionConfirm = 2172;
inline constexpr int kCaptionQuestion = 2173;  // Yes/No question
inline constexpr int kCaptionQuit = 2098;      // fatal error

class Host {
 public:
  virtual ~Host() = default;

  // An information box. `id` names the message; `text` is what is shown: the
  // string of that id, or that string filled with values.
  virtual void Inform(int id, const std::string& text) = 0;
  void Inform(int id);

  // A Yes/No question; true for Yes.
  virtual bool Ask(int id, const std::string& text) = 0;
  bool Ask(int id);

  // An unrecoverable error: shown once, then the process ends with exit code
  // 1. Implementations never return (the scripted host throws).
  [[noreturn]] virtual void Fatal(int id, const std::string& text) = 0;
  [[noreturn]] void Fatal(int id);

  virtual void Beep() = 0;

  // Plays program sound n (1 to 10) and waits for it to finish. Whether the
  // user's Sound setting allows it is the caller's concern.
  virtual void PlaySound(int n) = 0;

  // The wait cursor over long store changes; see WaitCursor below.
  virtual void BeginWait() = 0;
  virtual void EndWait() = 0;

  // Starts a companion or user program; false when it cannot be started.
  virtual bool StartProgram(const std::string& program, const std::vector<std::string>& args) = 0;

  // Opens a help file at a key; an empty key opens its contents.
  virtual void OpenHelp(const std::string& file, const std::string& key) = 0;
};

// Holds the wait cursor for the lifetime of the object, so every return path
// restores it.
class WaitCursor {
 public:
  explicit WaitCursor(Host& host) : host_(host) { host_.BeginWait(); }
  ~WaitCursor() { host_.EndWait(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

 private:
  Host& host_;
};

}  // namespace tarvok

#endif  // TARVOK_COMMON_HOST_H_
