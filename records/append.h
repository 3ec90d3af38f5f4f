// Appending to a shared record file: the new record goes at the record
// count + 1, and the count is taken and the record written while lock
// record 100 of the message file is held (on a network), so two stations
// appending at once get two different record numbers.
#pragma once

#include <cstdint>
#include <span>

namespace korvu {

class RecordFile;

// Returns the record number written.
long appendRecord(RecordFile& file, RecordFile& messages, bool network,
                  std::span<const std::uint8_t> record);

}  // namespace korvu
