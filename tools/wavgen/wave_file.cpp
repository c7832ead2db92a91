/*
 * Encodes mono 16-bit PCM samples as a canonical WAVE image: a fixed 44-byte header holding the
 * RIFF, fmt and data chunk headers, followed directly by the samples. The header fields are
 * written through the coding helpers. CheckWave reads the same fields back against the same
 * constants, so it accepts only this exact layout, with no extra chunks. It then measures the
 * sample count, duration, peak and RMS level.
 */
#include "wave_file.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "common/coding.h"

namespace tarvok::wavgen {

namespace {

// Offsets of the header fields (see the table in wave_file.h).
constexpr std::size_t kRiffTagOffset = 0;
constexpr std::size_t kRiffSizeOffset = 4;
constexpr std::size_t kWaveTagOffset = 8;
constexpr std::size_t kFmtTagOffset = 12;
constexpr std::size_t kFmtSizeOffset = 16;
constexpr std::size_t kFormatOffset = 20;
constexpr std::size_t kChannelsOffset = 22;
constexpr std::size_t kSampleRateOffset = 24;
constexpr std::size_t kByteRateOffset = 28;
constexpr std::size_t kBlockAlignOffset = 32;
constexpr std::size_t kBitsOffset = 34;
constexpr std::size_t kDataTagOffset = 36;
constexpr std::size_t kDataSizeOffset = 40;
// This ties the last header field to the header's end, so the samples always start right after the
// data size.
static_assert(kDataSizeOffset + 4 == kHeaderSize);

// A 16-byte format chunk is plain PCM, with no extension fields.
constexpr uint32_t kFmtChunkSize = 16;
constexpr uint16_t kFormatPcm = 1;

// The tag literals are five chars long because of their terminator, but only the four tag bytes
// are copied or compared.
void PutTag(uint8_t* dst, const char (&tag)[5]) { std::memcpy(dst, tag, 4); }

bool HasTag(const uint8_t* src, const char (&tag)[5]) { return std::memcmp(src, tag, 4) == 0; }

}  // namespace

std::vector<uint8_t> EncodeWave(const std::vector<int16_t>& samples) {
  // Each sample takes the two bytes written below, so 22050 samples make 44100 data bytes.
  const uint32_t data_size = static_cast<uint32_t>(samples.size() * kBlockAlign);
  std::vector<uint8_t> image(kHeaderSize + data_size);
  uint8_t* h = image.data();
  PutTag(h + kRiffTagOffset, "RIFF");
  // The RIFF size leaves out its own tag and size field. For example, 100 samples give a 244-byte
  // image and a RIFF size of 236.
  EncodeFixed32(h + kRiffSizeOffset, static_cast<uint32_t>(image.size() - 8));
  PutTag(h + kWaveTagOffset, "WAVE");
  PutTag(h + kFmtTagOffset, "fmt ");
  EncodeFixed32(h + kFmtSizeOffset, kFmtChunkSize);
  EncodeFixed16(h + kFormatOffset, kFormatPcm);
  EncodeFixed16(h + kChannelsOffset, kChannels);
  EncodeFixed32(h + kSampleRateOffset, kSampleRate);
  EncodeFixed32(h + kByteRateOffset, kByteRate);
  EncodeFixed16(h + kBlockAlignOffset, kBlockAlign);
  EncodeFixed16(h + kBitsOffset, kBitsPerSample);
  PutTag(h + kDataTagOffset, "data");
  EncodeFixed32(h + kDataSizeOffset, data_size);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // The cast to uint16 keeps the two's-complement bit pattern. CheckWave turns it back into
    // int16.
    EncodeFixed16(h + kHeaderSize + 2 * i, static_cast<uint16_t>(samples[i]));
  }
  return image;
}

WaveCheck CheckWave(const std::vector<uint8_t>& image) {
  WaveCheck check;
  // Anything shorter than the header is rejected before any field is read.
  if (image.size() < kHeaderSize) {
    check.error = "shorter than the 44-byte header";
    return check;
  }
  const uint8_t* h = image.data();
  // The chain stops at the first mismatch, so the check reports only one error even when several
  // fields are wrong.
  if (!HasTag(h + kRiffTagOffset, "RIFF") || !HasTag(h + kWaveTagOffset, "WAVE")) {
    check.error = "not a RIFF WAVE file";
  } else if (DecodeFixed32(h + kRiffSizeOffset) != image.size() - 8) {
    check.error = "RIFF size does not match the file length";
  } else if (!HasTag(h + kFmtTagOffset, "fmt ") ||
             DecodeFixed32(h + kFmtSizeOffset) != kFmtChunkSize) {
    check.error = "format chunk missing or of the wrong size";
  } else if (DecodeFixed16(h + kFormatOffset) != kFormatPcm) {
    check.error = "not PCM";
  } else if (DecodeFixed16(h + kChannelsOffset) != kChannels) {
    check.error = "not mono";
  } else if (DecodeFixed32(h + kSampleRateOffset) != kSampleRate) {
    check.error = "sample rate is not 22050 Hz";
  } else if (DecodeFixed32(h + kByteRateOffset) != kByteRate ||
             DecodeFixed16(h + kBlockAlignOffset) != kBlockAlign) {
    check.error = "byte rate or block align inconsistent";
  } else if (DecodeFixed16(h + kBitsOffset) != kBitsPerSample) {
    check.error = "not 16 bits per sample";
  } else if (!HasTag(h + kDataTagOffset, "data")) {
    check.error = "data chunk missing";
  } else if (DecodeFixed32(h + kDataSizeOffset) != image.size() - kHeaderSize) {
    check.error = "data size does not match the file length";
  } else if ((image.size() - kHeaderSize) % kBlockAlign != 0 || image.size() == kHeaderSize) {
    check.error = "data holds no whole samples";
  }
  if (!check.error.empty()) return check;

  check.sample_count = (image.size() - kHeaderSize) / kBlockAlign;
  check.seconds = static_cast<double>(check.sample_count) / kSampleRate;
  double sum_squares = 0.0;
  for (std::size_t i = 0; i < check.sample_count; ++i) {
    // Dividing by 32768 maps -32768 to exactly -1, so the peak stays within [0, 1].
    const double v = static_cast<int16_t>(DecodeFixed16(h + kHeaderSize + 2 * i)) / 32768.0;
    check.peak = std::max(check.peak, std::fabs(v));
    sum_squares += v * v;
  }
  // The RMS is taken over the whole-sample count worked out above.
  check.rms = std::sqrt(sum_squares / static_cast<double>(check.sample_count));
  return check;
}

}  // namespace tarvok::wavgen
