// A small additive synthesizer for the organizer's sounds: notes made of a
// few sine partials under a soft attack and an exponential decay, mixed into
// one buffer and scaled to a chosen peak.
#ifndef TARVOK_TOOLS_WAVGEN_TONE_H_
#define TARVOK_TOOLS_WAVGEN_TONE_H_

#include <cstdint>
#include <vector>

namespace tarvok::wavgen {

// The colour of a note: which partials sound and how fast they fade.
enum class Timbre {
  kChime,    // harmonic partials 1, 2, 3; bright, rings on
  kBell,     // slightly inharmonic partials; a glassy ding
  kMarimba,  // fundamental and a quick high partial; short and woody
  kSoft,     // fundamental and a little second harmonic; warm
  kBreath,   // filtered noise; a soft swish, `hz` sets its brightness
};

struct Note {
  double start = 0.0;   // seconds from the beginning of the sound
  double length = 0.3;  // seconds until the note is faded out completely
  double hz = 440.0;    // pitch at the start
  double end_hz = 0.0;  // pitch at the end for a glide; 0 = steady
  double level = 1.0;   // relative loudness within the sound
  double decay = 0.25;  // seconds for the amplitude to fall to 1/e
  Timbre timbre = Timbre::kChime;
};

// The frequency of a note given as a MIDI note number (69 = A4 = 440 Hz).
double Pitch(int midi_note);

// Renders the notes into samples at the wave sample rate. The result is as
// long as the latest note's end plus `tail` seconds of silence, scaled so
// that its largest sample is `peak` of full scale (0 < peak < 1).
std::vector<int16_t> Render(const std::vector<Note>& notes, double peak, double tail = 0.02);

}  // namespace tarvok::wavgen

#endif  // TARVOK_TOOLS_WAVGEN_TONE_H_
