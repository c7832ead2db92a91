/*
 * Encodes and decodes the 37-byte fixed part of a project and builds the variable parts of its
 * copies. Each date takes three 4-byte integers in the order day, month, year, matching the field
 * offsets.
 */
#include "planner/planner_project.h"

#include "common/coding.h"

namespace tarvok {
namespace {

void EncodeDate(uint8_t* dst, const Date& date) {
  EncodeInt32(dst, date.day);
  EncodeInt32(dst + 4, date.month);
  EncodeInt32(dst + 8, date.year);
}

Date DecodeDate(const uint8_t* src) {
  Date date;
  date.day = DecodeInt32(src);
  date.month = DecodeInt32(src + 4);
  date.year = DecodeInt32(src + 8);
  return date;
}

}  // namespace

void PlannerProject::EncodeTo(uint8_t* dst) const {
  EncodeInt32(dst + kStartOffsetOffset, start_offset);
  dst[kColourOffset] = colour;
  EncodeDate(dst + kStartDayOffset, start);
  EncodeDate(dst + kEndDayOffset, end);
  EncodeInt32(dst + kItemIdOffset, item_id);
  EncodeInt32(dst + kLinkCountOffset, link_count);
}

PlannerProject PlannerProject::DecodeFrom(const uint8_t* src) {
  PlannerProject project;
  project.start_offset = DecodeInt32(src + kStartOffsetOffset);
  project.colour = src[kColourOffset];
  project.start = DecodeDate(src + kStartDayOffset);
  project.end = DecodeDate(src + kEndDayOffset);
  project.item_id = DecodeInt32(src + kItemIdOffset);
  project.link_count = DecodeInt32(src + kLinkCountOffset);
  return project;
}

std::string StartCopyText(std::string_view text) {
  // The text is cut at its first zero byte, then to kMaxProjectText bytes on a character boundary,
  // and a zero byte is added, so the part is at most 1025 bytes.
  std::string variable(Utf8Prefix(text.substr(0, text.find('\0')), kMaxProjectText));
  variable.push_back('\0');
  return variable;
}

std::string FurtherCopyText(std::string_view text) {
  // Empty text gives a single zero byte.
  return std::string(1, text.empty() ? '\0' : text.front());
}

std::string ProjectTextOf(std::string_view variable) {
  // A part with no zero byte is returned whole.
  return std::string(variable.substr(0, variable.find('\0')));
}

}  // namespace tarvok
