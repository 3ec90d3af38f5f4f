// The network message of the note pads: a broadcast program, named by a
// setting, gets the message as one argument.
//
// KORVU_BROADCAST names the program and its first arguments, split on
// blanks ("wall", "/usr/local/bin/store-notice -q"); unset or blank it is
// `wall`. The message is added as the last argument, whole: it is never
// given to a shell, so no quote, semicolon or "$(...)" in it means
// anything but itself.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/run_program.h"

namespace korvu {

// The broadcast program and its arguments from the environment.
std::vector<std::string> broadcastCommand();

// `command` followed by `message` as one more argument.
std::vector<std::string> broadcastArguments(const std::vector<std::string>& command,
                                            std::string_view message);

// Runs the broadcast with its output appended to `logFile`, in `workDir`.
OutsideRun sendBroadcast(const std::vector<std::string>& argv, const std::filesystem::path& logFile,
                         const std::filesystem::path& workDir = {});

}  // namespace korvu
