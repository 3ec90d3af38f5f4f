// Report output: channel 5, the output device OUTDEV, spool files and
// OPENOUT, which every report program calls before it writes a report.
//
// OUTDEV is one of "LPT1:" to "LPT4:", "SCRN:", "SPOOL", or while a report
// is spooled the name of its spool file. It is never used as a path: any
// other value counts as "LPT1:".
//
// Spool files SPOOL1.SPL to SPOOL999.SPL (the number without leading
// zeros) each hold one report as it would have been printed. A file of
// length 0 is free. A spool file is claimed (FileClaim) from the moment
// OPENOUT picks it until its channel closes, so no other station claims,
// prints or deletes it meanwhile, even before its first line is written.
// When all 999 hold reports OPENOUT refuses the report and overwrites
// nothing.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_claim.h"
#include "platform/output_channel.h"

namespace korvu {

class Frame;

inline constexpr int kSpoolFiles = 999;

// OUTDEV as it counts: the accepted values upper-cased, anything else
// "LPT1:".
std::string acceptedOutdev(std::string_view outdev);
// OUTDEV begins with "SPOOL": a spool file or the spool.
bool isSpoolDevice(std::string_view outdev);
// "SPOOL" + n + ".SPL"
std::string spoolFileName(int n);
// OUTDEV as a screen names the next report's output: "SPOOL" for a spool
// file (the name left from the last report, whose successor the next
// report claims), else OUTDEV as it counts.
std::string outputShown(std::string_view outdev);

// RULECHARS for a printer digit (VAL of CNFREC's printer digit): the eight
// box characters top-left, horizontal, top-right, vertical, bottom-right,
// horizontal, bottom-left, double horizontal; eight blanks for digit 0.
std::string RULECHARS(int printerDigit);

// Channel 5: the report's output device, and the claim on its spool file
// when it is one.
class ReportChannel {
 public:
  ReportChannel() = default;
  ReportChannel(ReportChannel&&) noexcept = default;
  ReportChannel& operator=(ReportChannel&& other) noexcept;
  ~ReportChannel();

  bool isOpen() const { return channel_ != nullptr; }
  // The open channel; RunError 52 (bad file number) when it is closed.
  OutputChannel& out();
  // Takes over an opened device (and the claim on its spool file).
  void open(std::unique_ptr<OutputChannel> channel, FileClaim claim = {});
  // Closes the device, then lets the spool file's claim go. A device error
  // on closing (a printer program that failed) is thrown after the claim
  // is released.
  void close();

 private:
  // Declared first, so that it is released after the channel has closed.
  FileClaim claim_;
  std::unique_ptr<OutputChannel> channel_;
};

// What OPENOUT sets up for a report.
struct ReportOutput {
  std::string rulechars;  // RULECHARS
  ReportChannel channel;  // channel 5
};

// The first free spool file, claimed: SPOOLn.SPL is created empty when it
// is missing; one that holds data or that another claim holds is passed
// over. Nothing when all 999 hold reports or are claimed. Each test-and-
// claim runs under lock record 100 on a network.
struct SpoolClaim {
  int number = 0;
  FileClaim claim;
};
std::optional<SpoolClaim> claimFreeSpoolFile(Frame& frame);

// The message OPENOUT shows when no spool file is free.
inline constexpr const char* kSpoolFullText = "SYSXXX:Spool Full - Print the Spool Files First";

// OPENOUT: sets RULECHARS from the printer digit; when OUTDEV begins with
// "SPOOL", claims the next free spool file and stores its name in OUTDEV;
// opens OUTDEV for output as channel 5 (a spool file starts empty). Device
// errors go to the error trap. Returns false, with kSpoolFullText on the
// message line and channel 5 closed, when no spool file is free: the
// caller does not run the report.
[[nodiscard]] bool OPENOUT(Frame& frame, int printerDigit, ReportOutput& output);

}  // namespace korvu
