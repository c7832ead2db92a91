// wavgen: writes the organizer's ten sound files into a directory.
//
//   wavgen OUTPUT_DIRECTORY
//
// Every sound is synthesized here from a short list of notes, so the files
// are ours and identical on every build. After writing, each file is read
// back from disk and checked (header fields, sizes, not silent, not clipped);
// on any failure every file written by this run is removed again and the
// program exits with 1, so a build never keeps a half-made set.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tone.h"
#include "wave_file.h"

namespace tarvok::wavgen {
namespace {

struct Sound {
  int code;             // the program's sound code
  const char* file;     // looked up in the program's directory
  const char* purpose;  // what the program plays it for
  double peak;          // loudness of the loudest sample, 0..1 of full scale
  std::vector<Note> notes;
};

Note Tone(double start, int midi, double length, double decay, Timbre timbre, double level = 1.0) {
  Note note;
  note.start = start;
  note.hz = Pitch(midi);
  note.length = length;
  note.decay = decay;
  note.timbre = timbre;
  note.level = level;
  return note;
}

Note Glide(double start, int from_midi, int to_midi, double length, double decay) {
  Note note = Tone(start, from_midi, length, decay, Timbre::kSoft);
  note.end_hz = Pitch(to_midi);
  return note;
}

Note Swish(double start, double length, double brightness_hz, double level) {
  Note note;
  note.start = start;
  note.length = length;
  note.hz = brightness_hz;
  note.level = level;
  note.timbre = Timbre::kBreath;
  return note;
}

// MIDI note numbers of the pitches used below.
constexpr int kC5 = 72, kD5 = 74, kE5 = 76, kG5 = 79, kA5 = 81;
constexpr int kC6 = 84, kD6 = 86, kA6 = 93;

std::vector<Sound> AllSounds() {
  using enum Timbre;
  std::vector<Sound> sounds;

  // 1: a rising two-note chime, a fourth up.
  sounds.push_back({1,
                    "ok.wav",
                    "item stored",
                    0.50,
                    {Tone(0.00, kG5, 0.35, 0.18, kChime), Tone(0.09, kC6, 0.42, 0.22, kChime)}});

  // 2: one short warm tone sliding down an octave.
  sounds.push_back({2, "del.wav", "item deleted", 0.50, {Glide(0.00, kA5, kA5 - 12, 0.24, 0.15)}});

  // 3: Alarm1, a rising triad played twice, ending on the octave.
  {
    std::vector<Note> notes;
    for (double bar : {0.0, 0.70}) {
      notes.push_back(Tone(bar + 0.00, kC5, 0.50, 0.25, kChime));
      notes.push_back(Tone(bar + 0.14, kE5, 0.50, 0.25, kChime));
      notes.push_back(Tone(bar + 0.28, kG5, 0.50, 0.25, kChime));
    }
    notes.push_back(Tone(1.12, kC6, 0.70, 0.30, kChime));
    sounds.push_back({3, "sound1.wav", "Alarm1", 0.60, notes});
  }

  // 4: Alarm2, a two-note door bell, twice.
  {
    std::vector<Note> notes;
    for (double bar : {0.0, 0.95}) {
      notes.push_back(Tone(bar + 0.00, kG5, 0.90, 0.45, kBell));
      notes.push_back(Tone(bar + 0.38, kE5, 1.00, 0.50, kBell));
    }
    sounds.push_back({4, "sound2.wav", "Alarm2", 0.60, notes});
  }

  // 5: Alarm3, a soft falling third, like a cuckoo, twice.
  {
    std::vector<Note> notes;
    for (double bar : {0.0, 0.80}) {
      notes.push_back(Tone(bar + 0.00, kG5, 0.35, 0.20, kSoft));
      notes.push_back(Tone(bar + 0.22, kE5, 0.55, 0.25, kSoft));
    }
    sounds.push_back({5, "sound3.wav", "Alarm3", 0.60, notes});
  }

  // 6: Alarm4, three quick wooden taps, three times.
  {
    std::vector<Note> notes;
    for (double bar : {0.0, 0.55, 1.10}) {
      for (int tap = 0; tap < 3; ++tap) {
        notes.push_back(Tone(bar + 0.09 * tap, kD6, 0.20, 0.06, kMarimba));
      }
    }
    sounds.push_back({6, "sound4.wav", "Alarm4", 0.60, notes});
  }

  // 7: Alarm5, a pentatonic run up to a ringing octave.
  {
    std::vector<Note> notes;
    const int run[] = {kC5, kD5, kE5, kG5, kA5};
    for (int i = 0; i < 5; ++i) notes.push_back(Tone(0.09 * i, run[i], 0.35, 0.15, kChime));
    notes.push_back(Tone(0.45, kC6, 0.90, 0.35, kChime));
    notes.push_back(Tone(0.45, kG5, 0.90, 0.35, kChime, 0.35));
    sounds.push_back({7, "sound5.wav", "Alarm5", 0.60, notes});
  }

  // 8: a quiet page-turn swish with a small tap.
  sounds.push_back({8,
                    "list.wav",
                    "page turn",
                    0.35,
                    {Swish(0.00, 0.16, 3000.0, 1.0), Tone(0.05, kA5, 0.12, 0.03, kMarimba, 0.35)}});

  // 9: a gentle single ping to ask for attention.
  sounds.push_back({9,
                    "ding.wav",
                    "attention",
                    0.45,
                    {Tone(0.00, kA5, 1.00, 0.35, kBell), Tone(0.00, kA6, 0.50, 0.15, kBell, 0.2)}});

  // 10: the organizer's little signature tune, ending on a major chord.
  {
    std::vector<Note> notes;
    const int tune[] = {kC5, kE5, kG5, kC6};
    for (int i = 0; i < 4; ++i) notes.push_back(Tone(0.15 * i, tune[i], 0.60, 0.30, kChime));
    notes.push_back(Tone(0.75, kG5, 0.40, 0.20, kChime));
    for (int pitch : {kC5, kE5, kG5, kC6}) {
      notes.push_back(Tone(1.00, pitch, 1.30, 0.60, kChime, 0.6));
    }
    sounds.push_back({10, "tema.wav", "theme", 0.55, notes});
  }
  return sounds;
}

double Decibels(double level) { return 20.0 * std::log10(std::max(level, 1e-9)); }

bool WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  out.close();
  return static_cast<bool>(out);
}

std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int Run(const std::filesystem::path& directory) {
  std::vector<std::filesystem::path> written;
  std::vector<std::vector<uint8_t>> images;
  auto fail = [&](const std::string& what) {
    std::fprintf(stderr, "wavgen: %s\n", what.c_str());
    std::error_code ignored;
    for (const auto& path : written) std::filesystem::remove(path, ignored);
    return 1;
  };

  for (const Sound& sound : AllSounds()) {
    const std::vector<int16_t> samples = Render(sound.notes, sound.peak);
    const std::filesystem::path path = directory / sound.file;
    if (!WriteFile(path, EncodeWave(samples))) {
      std::error_code ignored;
      if (std::filesystem::is_regular_file(path, ignored)) written.push_back(path);
      return fail("cannot write " + path.string());
    }
    written.push_back(path);

    // Judge what is on disk, not what was meant to be written.
    const std::vector<uint8_t> image = ReadFile(path);
    const WaveCheck check = CheckWave(image);
    if (!check.error.empty()) return fail(path.string() + ": " + check.error);
    if (check.sample_count != samples.size()) return fail(path.string() + ": sample count differs");
    if (check.peak >= 0.99) return fail(path.string() + ": clipped");
    if (check.rms < 0.01) return fail(path.string() + ": (almost) silent");
    for (const auto& other : images) {
      if (other == image) return fail(path.string() + ": same as an earlier sound");
    }
    images.push_back(image);
    std::printf("wavgen: %-10s code %2d  %.2f s  peak %5.1f dBFS  rms %5.1f dBFS  (%s)\n",
                sound.file, sound.code, check.seconds, Decibels(check.peak), Decibels(check.rms),
                sound.purpose);
  }
  return 0;
}

}  // namespace
}  // namespace tarvok::wavgen

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: wavgen OUTPUT_DIRECTORY\n");
    return 2;
  }
  const std::filesystem::path directory(argv[1]);
  std::error_code error;
  if (!std::filesystem::is_directory(directory, error)) {
    std::fprintf(stderr, "wavgen: %s is not a directory\n", argv[1]);
    return 1;
  }
  return tarvok::wavgen::Run(directory);
}
