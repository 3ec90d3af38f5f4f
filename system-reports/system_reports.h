// System Reports (KORVU041): a report menu that lists the data and program
// files on the system, prints the catalogue of the suite's files, lists
// the system message texts and shows the support contact lines.
//
// Reports go to the device of the printer panel (F4): a printer, the
// screen or a spool file. The directory listings are made in code; no
// command interpreter runs.
#pragma once

#include <filesystem>

#include "frame/context.h"
#include "platform/platform.h"

namespace korvu {

// The program files are listed from the suite's program directory.
void runSystemReports(Platform& platform, Context& context);
// The same with the program files listed from `programDir`.
void runSystemReportsWith(Platform& platform, Context& context,
                          const std::filesystem::path& programDir);

}  // namespace korvu
