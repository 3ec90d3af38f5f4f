/*
 * Keeps one linked list per tax code: the heads sit in memory, the entries and their links in a
 * work file that lasts as long as the object. Adding writes a new last record that points to the
 * old head, then makes that record the head. Reading follows the links from the head, so a chain
 * comes back in reverse order of adding.
 */
#include "invoice-reports/tax_chains.h"

#include <system_error>

#include "frame/frame.h"
#include "platform/basic_numbers.h"
#include "platform/new_file.h"
#include "platform/run_error.h"
#include "records/field_codec.h"

namespace korvu {

namespace {
constexpr std::size_t kEntryLength = 8;
}

TaxChains::TaxChains(Frame& frame, const std::string& station)
    : frame_(frame), path_(frame.platform.data(fileName(station))) {
  frame_.guard([&] {
    std::error_code ec;
    std::filesystem::remove(path_, ec);
    if (!writeNewFile(path_, {})) {
      throw RunError(rterr::kFileExists, path_.string());
    }
    file_.emplace(path_, kEntryLength, OpenMode::Existing);
  });
}

TaxChains::~TaxChains() {
  // Closed first, since some platforms refuse to delete an open file.
  file_.reset();
  std::error_code ec;
  std::filesystem::remove(path_, ec);
}

void TaxChains::add(long receipt, long code) {
  if (code < 0 || code > kLastChainedCode) {
    outside_.push_back(receipt);
    return;
  }
  std::vector<std::uint8_t> entry(kEntryLength, 0);
  field::putSingle(entry, 0, static_cast<float>(receipt));
  field::putSingle(entry, 4, static_cast<float>(heads_[static_cast<std::size_t>(code)]));
  long at = 0;
  frame_.guard([&] {
    at = file_->count() + 1;
    file_->write(at, entry);
  });
  // Moved only after the write. Adding receipts 3 and then 1 to code 7 in an empty file writes (3,
  // 0) and (1, 1) and leaves head 2, so chain(7) gives 1, 3.
  heads_[static_cast<std::size_t>(code)] = at;
}

std::vector<long> TaxChains::chain(long code) {
  std::vector<long> out;
  if (code < 0 || code > kLastChainedCode) return out;
  long count = 0;
  frame_.guard([&] { count = file_->count(); });
  long at = heads_[static_cast<std::size_t>(code)];
  // A chain never holds more entries than the file.
  for (long steps = 0; at >= 1 && at <= count && steps < count; ++steps) {
    Bytes b;
    frame_.guard([&] { b = file_->read(at); });
    out.push_back(basic::recordNumberOf(field::single(b, 0)));
    at = basic::recordNumberOf(field::single(b, 4));
  }
  return out;
}

}  // namespace korvu
