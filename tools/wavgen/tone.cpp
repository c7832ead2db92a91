/*
 * Renders notes into 16-bit samples. A tonal note sums its timbre's sine partials, each with its
 * own exponential decay, under raised-cosine attack and release edges, with an optional
 * exponential pitch glide. A breath note adds band-limited pseudo-random noise under a
 * sine-squared swell. Render sizes one double buffer to the latest note end plus the tail, lets
 * each note add into it, then scales the whole mix so its largest magnitude lands at the requested
 * fraction of full scale before rounding.
 */
#include "tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "wave_file.h"

namespace tarvok::wavgen {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

struct Partial {
  double ratio;        // frequency relative to the note's pitch
  double amplitude;    // relative to the fundamental
  double decay_scale;  // the partial's decay time relative to the note's
};

std::vector<Partial> PartialsOf(Timbre timbre) {
  switch (timbre) {
    case Timbre::kChime:
      return {{1.0, 1.0, 1.0}, {2.0, 0.35, 0.6}, {3.0, 0.12, 0.4}};
    case Timbre::kBell:
      return {{1.0, 1.0, 1.0}, {2.76, 0.22, 0.5}, {5.40, 0.07, 0.3}};
    case Timbre::kMarimba:
      return {{1.0, 1.0, 1.0}, {3.93, 0.30, 0.15}};
    case Timbre::kSoft:
      return {{1.0, 1.0, 1.0}, {2.0, 0.18, 0.8}};
    case Timbre::kBreath:
      // Breath has no partials because AddBreath produces its sound on its own.
      return {};
  }
  // Reached only for a value outside the listed enumerators; such a note then sounds silent.
  return {};
}

// Seconds of the rising edge: short enough to keep the note crisp, long
// enough that it starts without a click.
double AttackOf(const Note& note) {
  const double attack = note.timbre == Timbre::kMarimba ? 0.002 : 0.006;
  // The quarter-length cap keeps very short notes from spending their whole length rising. A 0.016
  // s chime, for example, gets a 0.004 s attack.
  return std::min(attack, note.length / 4.0);
}

// Gain of the raised-cosine edges: 0 -> 1 over the attack, 1 -> 0 over the
// release at the note's end.
double EdgeGain(double t, double length, double attack, double release) {
  double gain = 1.0;
  // Over the attack the gain rises from 0 to 1. Halfway through it, at t = attack / 2, the gain is
  // 0.5.
  if (t < attack) gain *= 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack);
  const double left = length - t;
  if (left < release)
    gain *= 0.5 - 0.5 * std::cos(std::numbers::pi * std::max(left, 0.0) / release);
  return gain;
}

void AddTone(const Note& note, std::vector<double>& mix) {
  // Start and length are rounded to whole samples, so a note starting at 0.1 s begins at sample
  // 2205 when the rate is 22050.
  const auto first = static_cast<std::size_t>(std::lround(note.start * kSampleRate));
  const auto count = static_cast<std::size_t>(std::lround(note.length * kSampleRate));
  const double attack = AttackOf(note);
  const double release = std::min(0.03, note.length / 3.0);
  const std::vector<Partial> partials = PartialsOf(note.timbre);
  std::vector<double> phase(partials.size(), 0.0);
  // A note that runs past the buffer's end is cut there rather than writing beyond it.
  for (std::size_t i = 0; i < count && first + i < mix.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    double hz = note.hz;
    // The glide is exponential. Going from 440 to 880 Hz, the pitch is 440·√2, about 622 Hz,
    // halfway through the note.
    if (note.end_hz > 0.0) hz = note.hz * std::pow(note.end_hz / note.hz, t / note.length);
    const double edge = EdgeGain(t, note.length, attack, release);
    double sample = 0.0;
    for (std::size_t k = 0; k < partials.size(); ++k) {
      const double f = hz * partials[k].ratio;
      // Partials at 0.45 of the sample rate or above are silenced. Their phase is not advanced
      // while they are skipped.
      if (f >= 0.45 * kSampleRate) continue;  // keep clear of aliasing
      // Each partial fades with the note's decay times its own scale. With decay 0.25, the bell's
      // 5.40 partial falls to 1/e after 0.075 s.
      sample += partials[k].amplitude * std::exp(-t / (note.decay * partials[k].decay_scale)) *
                std::sin(phase[k]);
      phase[k] += kTwoPi * f / kSampleRate;
      // Wrapping the phase keeps it small, so the sine stays precise through long notes.
      if (phase[k] > kTwoPi) phase[k] -= kTwoPi;
    }
    mix[first + i] += note.level * edge * sample;
  }
}

// Band-limited noise (the difference of two one-pole low-passes) under a
// smooth swell; a fixed seed keeps every build's files identical.
void AddBreath(const Note& note, std::vector<double>& mix) {
  const auto first = static_cast<std::size_t>(std::lround(note.start * kSampleRate));
  const auto count = static_cast<std::size_t>(std::lround(note.length * kSampleRate));
  // These are one-pole coefficients for cutoffs at hz and at hz/4. Subtracting the slower filter
  // from the faster one leaves the band between the two cutoffs.
  const double high = 1.0 - std::exp(-kTwoPi * note.hz / kSampleRate);
  const double low = 1.0 - std::exp(-kTwoPi * note.hz / 4.0 / kSampleRate);
  uint32_t seed = 0x2545F491u;
  double lp_high = 0.0;
  double lp_low = 0.0;
  for (std::size_t i = 0; i < count && first + i < mix.size(); ++i) {
    seed = seed * 1664525u + 1013904223u;
    // The top 24 bits of the generator state are mapped to white noise in [-1, 1).
    const double white = static_cast<double>(seed >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
    lp_high += high * (white - lp_high);
    lp_low += low * (white - lp_low);
    // Squaring the swell gives a curve that rises from 0 to 1 at the note's middle and falls back
    // to 0 at its end.
    const double swell = std::sin(std::numbers::pi * static_cast<double>(i) / count);
    mix[first + i] += note.level * swell * swell * (lp_high - lp_low);
  }
}

}  // namespace

double Pitch(int midi_note) { return 440.0 * std::pow(2.0, (midi_note - 69) / 12.0); }

std::vector<int16_t> Render(const std::vector<Note>& notes, double peak, double tail) {
  double end = 0.0;
  for (const Note& note : notes) end = std::max(end, note.start + note.length);
  // The buffer covers the latest note end plus the tail. With no notes it holds only the tail.
  std::vector<double> mix(static_cast<std::size_t>(std::lround((end + tail) * kSampleRate)), 0.0);
  for (const Note& note : notes) {
    if (note.timbre == Timbre::kBreath) {
      AddBreath(note, mix);
    } else {
      AddTone(note, mix);
    }
  }
  double largest = 0.0;
  for (double v : mix) largest = std::max(largest, std::fabs(v));
  // A silent mix gets scale 0, so it yields zeros instead of a division by zero. With peak 0.5 and
  // largest 2.0, for example, scale is 8191.75.
  const double scale = largest > 0.0 ? peak * 32767.0 / largest : 0.0;
  std::vector<int16_t> samples(mix.size());
  for (std::size_t i = 0; i < mix.size(); ++i) {
    // Clamping to ±32767 keeps the range symmetric, so -32768 is never produced.
    const double v = std::clamp(std::round(mix[i] * scale), -32767.0, 32767.0);
    samples[i] = static_cast<int16_t>(v);
  }
  return samples;
}

}  // namespace tarvok::wavgen
