/*
 * Works in three steps that the caller chains: split the setting into words, append the message,
 * run the result under a time limit. No state is kept, so a changed setting counts from the next
 * call.
 */
#include "platform/broadcast.h"

#include <chrono>
#include <cstdlib>

namespace korvu {

namespace {
constexpr const char* kSetting = "KORVU_BROADCAST";
constexpr const char* kDefaultProgram = "wall";
// A broadcast that has not ended by then is stopped.
constexpr std::chrono::milliseconds kLimit{15000};
}  // namespace

std::vector<std::string> broadcastCommand() {
  const char* value = std::getenv(kSetting);
  std::vector<std::string> words = commandWords(value ? value : "");
  // A blank setting gives no words either, and the list needs a program at its front.
  if (words.empty()) words.push_back(kDefaultProgram);
  return words;
}

std::vector<std::string> broadcastArguments(const std::vector<std::string>& command,
                                            std::string_view message) {
  std::vector<std::string> argv = command;
  argv.emplace_back(message);
  return argv;
}

OutsideRun sendBroadcast(const std::vector<std::string>& argv, const std::filesystem::path& logFile,
                         const std::filesystem::path& workDir) {
  return runOutsideProgram(argv, logFile, kLimit, workDir);
}

}  // namespace korvu
