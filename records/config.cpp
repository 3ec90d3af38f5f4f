#include "records/config.h"

#include <algorithm>

#include "platform/basic_numbers.h"
#include "platform/record_file.h"
#include "platform/run_error.h"
#include "records/field_codec.h"

namespace korvu {

namespace {

constexpr std::size_t kCommissionMinimumAt = 233;
constexpr std::size_t kCostingMethodAt = 241;

}  // namespace

CNFREC CNFREC::decode(std::span<const std::uint8_t> bytes, ConfigView view) {
  const auto length = static_cast<std::size_t>(view);
  std::vector<std::uint8_t> rec(length, 0);
  std::copy_n(bytes.begin(), std::min(bytes.size(), length), rec.begin());
  const field::In b(rec);

  CNFREC r;
  r.companyName = field::text(b, 0, 30);
  for (std::size_t i = 0; i < r.letterhead.size(); ++i) {
    r.letterhead[i] = field::text(b, 30 + 30 * i, 30);
  }
  r.invoiceMessage = field::text(b, 180, 30);
  r.minimumPricePercentText = field::text(b, 215, 5);
  r.perpetualLimitText = field::text(b, 220, 5);
  r.printerDigitText = field::text(b, 225, 1);
  if (length >= kCommissionMinimumAt + 8) r.commissionMinimum = field::dbl(b, kCommissionMinimumAt);
  if (length >= kCostingMethodAt + 2) r.costingMethod = field::int16(b, kCostingMethodAt);
  return r;
}

double CNFREC::minimumPricePercent() const {
  return basic::val(minimumPricePercentText);
}

long CNFREC::perpetualLimit() const {
  // A limit far beyond any item number (an exponent form) keeps its side.
  return basic::recordNumberOf(basic::val(perpetualLimitText));
}

int CNFREC::printerDigitValue() const {
  return static_cast<int>(basic::fix(basic::val(printerDigitText)));
}

std::optional<int> CNFREC::printer() const {
  const int d = printerDigitValue();
  if (d >= 1 && d <= 4) return d;
  return std::nullopt;
}

CNFREC readConfig(const std::filesystem::path& path, ConfigView view) {
  RecordFile file(path, static_cast<std::size_t>(view), OpenMode::ReadOnly);
  // A file shorter than the short view is cut off before the perpetual limit
  // and the printer digit that every program relies on; read as blanks they
  // would turn every perpetual item into a unique one. Such a file, like an
  // empty one, holds no configuration a program can run with. A longer file
  // still holds the fields it reaches.
  if (file.size() < static_cast<std::int64_t>(ConfigView::Short)) {
    throw RunError(rterr::kInputPastEnd, path.string() + " holds no whole configuration record");
  }
  return CNFREC::decode(file.read(1), view);
}

std::vector<std::uint8_t> freshConfigRecord() {
  std::vector<std::uint8_t> rec(static_cast<std::size_t>(ConfigView::Full), ' ');
  const field::Out b(rec);
  field::putText(b, 0, 30, "YOUR STORE NAME");
  field::putText(b, 30, 30, "STREET ADDRESS");
  field::putText(b, 60, 30, "");
  field::putText(b, 90, 30, "CITY, STATE ZIP");
  field::putText(b, 120, 30, "TELEPHONE");
  field::putText(b, 150, 30, "");
  field::putText(b, 180, 30, "THANK YOU FOR YOUR BUSINESS");
  field::putText(b, 215, 5, "0");
  field::putText(b, 220, 5, "1000");
  field::putText(b, 225, 1, "1");
  field::putDouble(b, kCommissionMinimumAt, 0.0);
  field::putInt16(b, kCostingMethodAt, 1);
  return rec;
}

}  // namespace korvu
