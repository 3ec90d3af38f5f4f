// Points from which other stations' writes must be seen.
//
// Every record lock and unlock, on any file of this process, is such a
// point: a program that takes lock 100 on the message file and then reads
// a record of the item file must read the file, not a read-ahead window
// filled before the lock. Windows remember the generation they were filled
// in and are not served once it has moved on.
#pragma once

#include <cstdint>

namespace korvu {

std::uint64_t syncGeneration();
void markSyncPoint();

}  // namespace korvu
