/*
 * Converts the billing-cycle record between its 190 bytes of text and string fields. decode and
 * encode use the same offsets and must change together. Default messages are filled in by a
 * separate step, which encode does not call, so a caller that wants them must ask before encoding.
 */
#include "records/billing_cycle.h"

#include <algorithm>

#include "records/field_codec.h"

namespace korvu {

namespace {

constexpr std::size_t kDayOffset = 2;
constexpr std::size_t kMessageOffset = 10;
constexpr std::size_t kMessageWidth = 40;

}  // namespace

ABCREC ABCREC::decode(std::span<const std::uint8_t> bytes) {
  // Short input leaves zero bytes at the end, which read as blanks; input past 190 bytes is
  // ignored.
  std::array<std::uint8_t, kLength> raw{};
  std::copy_n(bytes.begin(), std::min(bytes.size(), kLength), raw.begin());
  ABCREC r;
  r.mode = field::text(raw, 0, 1);
  r.statementType = field::text(raw, 1, 1);
  for (std::size_t i = 0; i < r.days.size(); ++i)
    r.days[i] = field::text(raw, kDayOffset + 2 * i, 2);
  for (std::size_t i = 0; i < r.messages.size(); ++i) {
    // Message 3 starts at 10 + 40 * 3 = 130 and ends at 169, just before the dates.
    r.messages[i] = field::text(raw, kMessageOffset + kMessageWidth * i, kMessageWidth);
  }
  r.lastStatement = field::text(raw, 170, 10);
  r.lastNotices = field::text(raw, 180, 10);
  return r;
}

std::vector<std::uint8_t> ABCREC::encode() const {
  std::vector<std::uint8_t> out(kLength, ' ');
  field::putText(out, 0, 1, mode);
  field::putText(out, 1, 1, statementType);
  for (std::size_t i = 0; i < days.size(); ++i) field::putText(out, kDayOffset + 2 * i, 2, days[i]);
  for (std::size_t i = 0; i < messages.size(); ++i) {
    field::putText(out, kMessageOffset + kMessageWidth * i, kMessageWidth, messages[i]);
  }
  field::putText(out, 170, 10, lastStatement);
  field::putText(out, 180, 10, lastNotices);
  return out;
}

void ABCREC::defaultBlankMessages() {
  for (std::size_t i = 0; i < messages.size(); ++i) {
    // An empty string passes this test as well as one of all blanks, which is how
    // freshBillingCycle gets its messages.
    if (messages[i].find_first_not_of(' ') == std::string::npos)
      messages[i] = kDefaultBillingMessages[i];
  }
}

ABCREC freshBillingCycle() {
  ABCREC a;
  a.mode = "2";
  a.statementType = "2";
  a.days = {"--", "--", "--", "--"};
  a.defaultBlankMessages();
  return a;
}

}  // namespace korvu
