/*
 * Tests the sound player's lookup of files by code, its reading of a wave file's playing time, its
 * quick refusal of sounds it cannot play, and the way the user's Sound setting decides what
 * reaches the host.
 */
#include "shell/view/sound_player.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <fstream>

#include "users/user_settings.h"
#include "testing/scripted_host.h"
#include "testing/temp_dir.h"

namespace tarvok {
namespace {

// Writes a wave file with a 16-byte fmt chunk, an odd-sized LIST chunk with its pad byte, and a
// silent data chunk. The LIST chunk makes the reader skip size plus one byte to reach data.
void WriteWave(const std::string& path, uint32_t data_bytes, uint32_t byte_rate) {
  auto le32 = [](uint32_t v) {
    return std::string{char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff),
                       char((v >> 24) & 0xff)};
  };
  // The byte rate goes at offset 8 of the fmt body, where the reader takes it. The four-byte
  // pieces make the body exactly 16 bytes.
  std::string fmt = std::string("\x01\x00\x01\x00", 4) + le32(byte_rate / 2) + le32(byte_rate) +
                    std::string("\x02\x00\x10\x00", 4);
  std::string body = "WAVE" + std::string("fmt ") + le32(16) + fmt + "LIST" + le32(3) + "abc" +
                     std::string(1, '\0') + "data" + le32(data_bytes) +
                     std::string(data_bytes, '\0');
  // The RIFF size counts everything after itself, which is the body.
  std::ofstream(path, std::ios::binary) << "RIFF" << le32(body.size()) << body;
}

TEST(SoundPlayerTest, TheTenSoundsAndTheirFiles) {
  EXPECT_STREQ(ProgramSoundFile(1), "ok.wav");
  EXPECT_STREQ(ProgramSoundFile(2), "del.wav");
  EXPECT_STREQ(ProgramSoundFile(3), "sound1.wav");
  EXPECT_STREQ(ProgramSoundFile(7), "sound5.wav");
  EXPECT_STREQ(ProgramSoundFile(8), "list.wav");
  EXPECT_STREQ(ProgramSoundFile(9), "ding.wav");
  EXPECT_STREQ(ProgramSoundFile(10), "tema.wav");
  EXPECT_EQ(ProgramSoundFile(0), nullptr);
  EXPECT_EQ(ProgramSoundFile(11), nullptr);
}

TEST(SoundPlayerTest, DurationComesFromTheWaveHeader) {
  TempDir dir;
  // 44100 data bytes at 44100 bytes per second gives 44100 * 1000 / 44100 = 1000 ms.
  WriteWave(dir.File("a.wav"), 44100, 44100);  // one second, past an odd-sized chunk
  EXPECT_EQ(WaveDurationMs(dir.File("a.wav")), 1000);
  std::ofstream(dir.File("b.wav")) << "RIFF not really";
  EXPECT_EQ(WaveDurationMs(dir.File("b.wav")), -1);
  EXPECT_EQ(WaveDurationMs(dir.File("missing.wav")), -1);
}

TEST(SoundPlayerTest, MissingFilesAndUnknownCodesPlayNothingAtOnce) {
  TempDir dir;
  SoundPlayer player(dir.path());
  QElapsedTimer timer;
  timer.start();
  // No file exists in the empty directory, so the duration is -1 and Play returns false before any
  // thread is made. Codes 0 and 42 already fail the file lookup, so the three calls together stay
  // well under 500 ms.
  EXPECT_FALSE(player.Play(1));
  EXPECT_FALSE(player.Play(0));
  EXPECT_FALSE(player.Play(42));
  EXPECT_LT(timer.elapsed(), 500);
}

TEST(SoundPlayerTest, TheSoundSettingDecides) {
  TempDir dir;
  UserSettings settings(dir.File("user.mli"));
  ASSERT_TRUE(settings.CreateOrLoad());
  ScriptedHost host;
  PlayProgramSound(host, &settings, 1);
  ASSERT_TRUE(settings.SetSound(false));
  PlayProgramSound(host, &settings, 2);
  // ScriptedHost records each code it is asked to play. Code 2 is dropped because Sound is off,
  // and code 9 plays because a null settings pointer means no user yet.
  PlayProgramSound(host, nullptr, 9);
  EXPECT_EQ(host.sounds(), (std::vector<int>{1, 9}));
}

}  // namespace
}  // namespace tarvok
