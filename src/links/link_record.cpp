/*
 * Encodes and decodes the 32-byte link record field by field, and tells which item kinds can be
 * linked.
 */
#include "links/link_record.h"

#include "common/coding.h"

namespace tarvok {

// Exactly the five listed kinds pass; any other number returns false.
bool IsLinkableKind(int kind) {
  return kind == kItemNote || kind == kItemAppointment || kind == kItemTask ||
         kind == kItemPlannerProject || kind == kItemAddress;
}

void LinkRecord::EncodeTo(uint8_t* dst) const {
  EncodeInt32(dst + kRecordNumberOffset, record_number);
  // On disk each element's id comes before its kind, while ItemRef declares kind before id. Each
  // field is written at its own offset, so the two orders need not agree.
  EncodeInt32(dst + kFirstIdOffset, first.id);
  EncodeInt32(dst + kFirstKindOffset, first.kind);
  EncodeInt32(dst + kFirstLocationOffset, first.location);
  EncodeInt32(dst + kSecondIdOffset, second.id);
  EncodeInt32(dst + kSecondKindOffset, second.kind);
  EncodeInt32(dst + kSecondLocationOffset, second.location);
  EncodeInt32(dst + kProjectOffset, project);
}

LinkRecord LinkRecord::DecodeFrom(const uint8_t* src) {
  LinkRecord r;
  r.record_number = DecodeInt32(src + kRecordNumberOffset);
  // The braces follow ItemRef's member order (kind, id, location), not the stored order of id then
  // kind.
  r.first = {DecodeInt32(src + kFirstKindOffset), DecodeInt32(src + kFirstIdOffset),
             DecodeInt32(src + kFirstLocationOffset)};
  r.second = {DecodeInt32(src + kSecondKindOffset), DecodeInt32(src + kSecondIdOffset),
              DecodeInt32(src + kSecondLocationOffset)};
  r.project = DecodeInt32(src + kProjectOffset);
  return r;
}

}  // namespace tarvok
