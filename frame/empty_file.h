// Removing a shared file that holds nothing, such as a history file that a
// report's opening created.
//
// The length is taken again while lock record 100 of the message file is
// held (on a network), and the file goes only when it is still empty. The
// programs that write such a file open it and write its first record under
// that lock, so no station is between creating the file and writing into
// it when it is removed, and a record written meanwhile keeps the file.
#pragma once

#include <filesystem>

namespace korvu {

class Frame;

// True when the file was empty and is gone; false when it holds data, is
// missing, or could not be removed (it then stays as it is).
bool removeIfEmpty(Frame& frame, const std::filesystem::path& path);

}  // namespace korvu
