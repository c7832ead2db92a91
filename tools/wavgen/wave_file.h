// The wave files the organizer plays for its sounds: 16-bit PCM, mono,
// 22050 Hz, in the canonical 44-byte RIFF WAVE layout.
//
// OFFSET SIZE DESCRIPTION
//      0    4 "RIFF"
//      4    4 file size - 8 (u32)
//      8    4 "WAVE"
//     12    4 "fmt "
//     16    4 format chunk size: 16 (u32)
//     20    2 format tag: 1 = PCM (u16)
//     22    2 channels: 1 (u16)
//     24    4 sample rate: 22050 (u32)
//     28    4 byte rate: sample rate x block align (u32)
//     32    2 block align: channels x bytes per sample = 2 (u16)
//     34    2 bits per sample: 16 (u16)
//     36    4 "data"
//     40    4 data size in bytes: 2 x sample count (u32)
//     44    .. the samples, signed 16-bit little-endian
#ifndef TARVOK_TOOLS_WAVGEN_WAVE_FILE_H_
#define TARVOK_TOOLS_WAVGEN_WAVE_FILE_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tarvok::wavgen {

inline constexpr uint32_t kSampleRate = 22050;
inline constexpr uint16_t kChannels = 1;
inline constexpr uint16_t kBitsPerSample = 16;
inline constexpr uint16_t kBlockAlign = kChannels * kBitsPerSample / 8;
inline constexpr uint32_t kByteRate = kSampleRate * kBlockAlign;
inline constexpr std::size_t kHeaderSize = 44;

// Builds the complete file image of the given samples.
std::vector<uint8_t> EncodeWave(const std::vector<int16_t>& samples);

// What a check of a file image found. `error` is empty when the image is a
// well-formed file of our format; then the other fields describe its content.
struct WaveCheck {
  std::string error;
  std::size_t sample_count = 0;
  double seconds = 0.0;
  double peak = 0.0;  // largest absolute sample, 0..1 of full scale
  double rms = 0.0;   // root mean square, 0..1 of full scale
};

// Reads the header back field by field, checks every field and the sizes
// against the image's length, and measures the samples.
WaveCheck CheckWave(const std::vector<uint8_t>& image);

}  // namespace tarvok::wavgen

#endif  // TARVOK_TOOLS_WAVGEN_WAVE_FILE_H_
