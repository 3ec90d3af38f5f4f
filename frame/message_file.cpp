/*
 * Opens the message file and turns its records into text of exactly 50 characters.
 */
#include "frame/message_file.h"

#include "platform/platform.h"

namespace korvu {

RecordFile openMessageFile(const Platform& platform) {
  return RecordFile(platform.data(mesrec::kFileName), mesrec::kRecordLength, OpenMode::Existing,
                    platform.sys);
}

std::string messageRecordText(const RecordFile& messages, long n) {
  const Bytes b = messages.read(n);
  // Starting from blanks covers short and empty records without any padding step.
  std::string s(mesrec::kRecordLength, ' ');
  for (std::size_t i = 0; i < s.size() && i < b.size(); ++i) {
    if (b[i] != 0) s[i] = static_cast<char>(b[i]);
  }
  return s;
}

}  // namespace korvu
