// The program's sounds: ten wave files beside the executable, played
// synchronously (the call returns when the sound has finished).
//
//   CODE  FILE         USE
//   1     ok.wav       something was stored
//   2     del.wav      something was deleted
//   3..7  sound1..5    the alarm sounds Alarm1..Alarm5
//   8     list.wav     page turn
//   9     ding.wav     attention, before a question
//   10    tema.wav     theme
//
// Any other code plays nothing. A missing file or a machine without an audio
// output plays nothing and never blocks; a sound that does not report its end
// is given up after its length plus two seconds.
#ifndef TARVOK_SHELL_VIEW_SOUND_PLAYER_H_
#define TARVOK_SHELL_VIEW_SOUND_PLAYER_H_

#include <string>

#include "common/program_sounds.h"

namespace tarvok {

class Host;
class UserSettings;

// The wave file of sound `code`, or nullptr for any other code.
const char* ProgramSoundFile(int code);

// The playing time of a PCM wave file, from its header; -1 when the file is
// missing or is not a wave file.
int WaveDurationMs(const std::string& path);

class SoundPlayer {
 public:
  // `directory` holds the wave files (the executable's directory).
  explicit SoundPlayer(std::string directory) : directory_(std::move(directory)) {}

  // Plays sound `code` and returns when it has finished; false when nothing
  // was played.
  bool Play(int code) const;

  const std::string& directory() const { return directory_; }

 private:
  std::string directory_;
};

// PlaySound as the modules use it: plays sound `code` through the host only
// when the user's Sound setting is on (`settings` null: no user yet, play).
void PlayProgramSound(Host& host, UserSettings* settings, int code);

}  // namespace tarvok

#endif  // TARVOK_SHELL_VIEW_SOUND_PLAYER_H_
