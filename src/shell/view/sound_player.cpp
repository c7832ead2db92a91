#include "shell/view/sound_player.h"

#include <QAudioDevice>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QThread>
#include <QTimer>
#include <cstdint>
#include <fstream>
#include <iterator>

#include "common/host.h"
#include "platform/file.h"
#include "users/user_settings.h"

namespace tarvok {
namespace {

// By code, from kSoundStored (1) to kSoundTheme (10).
constexpr const char* kSoundFiles[] = {"ok.wav",     "del.wav",    "sound1.wav", "sound2.wav",
                                       "sound3.wav", "sound4.wav", "sound5.wav", "list.wav",
                                       "ding.wav",   "tema.wav"};
static_assert(std::size(kSoundFiles) == kSoundTheme);

// How long a sound may take beyond its own length before it is given up.
constexpr int kGraceMs = 2000;
// How long the sound may take to load.
constexpr int kLoadMs = 2000;

uint32_t Le32(const unsigned char* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// Plays one file on the current thread, with an event loop of its own.
void PlayOnThisThread(const QString& path, int duration_ms) {
  QSoundEffect effect;
  QEventLoop loop;
  QObject::connect(&effect, &QSoundEffect::statusChanged, &loop, &QEventLoop::quit);
  effect.setSource(QUrl::fromLocalFile(path));
  if (effect.status() != QSoundEffect::Ready && effect.status() != QSoundEffect::Error) {
    QTimer::singleShot(kLoadMs, &loop, &QEventLoop::quit);
    loop.exec();
  }
  if (effect.status() != QSoundEffect::Ready) return;
  QObject::disconnect(&effect, nullptr, &loop, nullptr);
  QObject::connect(&effect, &QSoundEffect::playingChanged, &loop, [&] {
    if (!effect.isPlaying()) loop.quit();
  });
  effect.play();
  QTimer::singleShot(duration_ms + kGraceMs, &loop, &QEventLoop::quit);
  loop.exec();
  effect.stop();
}

}  // namespace

const char* ProgramSoundFile(int code) {
  if (code < kSoundStored || code > kSoundTheme) return nullptr;
  return kSoundFiles[code - kSoundStored];
}

int WaveDurationMs(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  unsigned char header[12];
  if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return -1;
  if (std::string(reinterpret_cast<char*>(header), 4) != "RIFF" ||
      std::string(reinterpret_cast<char*>(header) + 8, 4) != "WAVE")
    return -1;
  uint32_t byte_rate = 0;
  for (int chunks = 0; chunks < 64; ++chunks) {
    unsigned char chunk[8];
    if (!in.read(reinterpret_cast<char*>(chunk), sizeof chunk)) return -1;
    std::string id(reinterpret_cast<char*>(chunk), 4);
    uint32_t size = Le32(chunk + 4);
    if (id == "fmt ") {
      unsigned char fmt[16];
      if (size < sizeof fmt || !in.read(reinterpret_cast<char*>(fmt), sizeof fmt)) return -1;
      byte_rate = Le32(fmt + 8);
      in.seekg(size - sizeof fmt + (size & 1), std::ios::cur);
    } else if (id == "data") {
      if (byte_rate == 0) return -1;
      return static_cast<int>(static_cast<uint64_t>(size) * 1000 / byte_rate);
    } else {
      in.seekg(size + (size & 1), std::ios::cur);
    }
    if (!in) return -1;
  }
  return -1;
}

bool SoundPlayer::Play(int code) const {
  const char* name = ProgramSoundFile(code);
  if (name == nullptr) return false;
  const std::string path = JoinPath(directory_, name);
  const int duration_ms = WaveDurationMs(path);
  if (duration_ms < 0) return false;
  if (QMediaDevices::audioOutputs().isEmpty()) return false;

  // The sound plays on a thread of its own while this one waits without
  // serving events, so nothing of the program runs in between (no timer can
  // fire in the middle of a command).
  const QString qpath = QString::fromStdString(path);
  QThread* thread = QThread::create([qpath, duration_ms] { PlayOnThisThread(qpath, duration_ms); });
  thread->start();
  if (!thread->wait(QDeadlineTimer(kLoadMs + duration_ms + kGraceMs + 500))) {
    // The output hangs: end the thread's loops and let it go.
    thread->quit();
    if (!thread->wait(QDeadlineTimer(500))) {
      QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
      return true;
    }
  }
  delete thread;
  return true;
}

void PlayProgramSound(Host& host, UserSettings* settings, int code) {
  if (settings != nullptr && !settings->SoundOn()) return;
  host.PlaySound(code);
}

}  // namespace tarvok
