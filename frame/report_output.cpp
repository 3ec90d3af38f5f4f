/*
 * Sets up the output of a report: reduces OUTDEV to an accepted value, claims a spool file when
 * the spool is asked for, and hands the opened device to channel 5. OPENOUT drives these steps and
 * writes the device it settled on back to the context. The claim on a spool file has to outlast
 * the channel that writes it, so the channel goes first wherever both are replaced or closed.
 */
#include "frame/report_output.h"

#include <cctype>

#include "frame/frame.h"
#include "frame/message_file.h"
#include "frame/message_line.h"

namespace korvu {

namespace {

std::string upper(std::string_view s) {
  std::string u(s);
  // toupper is undefined for negative values, which a plain char above 127 can be.
  for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return u;
}

// "SPOOLn.SPL" with n from 1 to 999, no leading zeros.
bool isSpoolFileName(std::string_view u) {
  // The length test comes first: the shortest name, SPOOL1.SPL, has 10 characters, and the later
  // substr calls count on that.
  if (u.size() < 10 || u.substr(0, 5) != "SPOOL" || u.substr(u.size() - 4) != ".SPL") return false;
  // "SPOOL" and ".SPL" take 9 characters: SPOOL12.SPL has 11, so 2 digits are cut from position 5.
  const std::string_view digits = u.substr(5, u.size() - 9);
  if (digits.empty() || digits.size() > 3 || digits[0] == '0') return false;
  for (char c : digits) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace

std::string acceptedOutdev(std::string_view outdev) {
  const std::string u = upper(outdev);
  const bool printer =
      u.size() == 5 && u.substr(0, 3) == "LPT" && u[3] >= '1' && u[3] <= '4' && u[4] == ':';
  if (printer || u == "SCRN:" || u == "SPOOL" || isSpoolFileName(u)) return u;
  return "LPT1:";
}

bool isSpoolDevice(std::string_view outdev) {
  return upper(outdev).substr(0, 5) == "SPOOL";
}

std::string spoolFileName(int n) {
  return "SPOOL" + std::to_string(n) + ".SPL";
}

std::string outputShown(std::string_view outdev) {
  const std::string counts = acceptedOutdev(outdev);
  return isSpoolDevice(counts) ? std::string("SPOOL") : counts;
}

std::string RULECHARS(int printerDigit) {
  if (printerDigit == 0) return std::string(8, ' ');
  return "\xDA\xC4\xBF\xB3\xD9\xC4\xC0\xCD";
}

/******************************** Channel 5 *********************************/

ReportChannel& ReportChannel::operator=(ReportChannel&& other) noexcept {
  if (this != &other) {
    channel_ = std::move(other.channel_);  // the old channel closes first
    claim_ = std::move(other.claim_);
  }
  return *this;
}

ReportChannel::~ReportChannel() = default;

OutputChannel& ReportChannel::out() {
  if (!channel_) throw RunError(rterr::kBadFileNumber, "channel 5 is not open");
  return *channel_;
}

void ReportChannel::open(std::unique_ptr<OutputChannel> channel, FileClaim claim) {
  channel_ = std::move(channel);
  claim_ = std::move(claim);
}

void ReportChannel::close() {
  // The claim is held until the device has closed, and goes whatever the
  // close reports (locals go in reverse order: the channel first).
  FileClaim claim = std::move(claim_);
  // Both members are empty before the device closes, so the channel counts as closed even when
  // ch->close() throws.
  std::unique_ptr<OutputChannel> ch = std::move(channel_);
  if (ch) ch->close();
}

/******************************** Spool files *******************************/

std::optional<SpoolClaim> claimFreeSpoolFile(Frame& frame) {
  for (int n = 1; n <= kSpoolFiles; ++n) {
    // Taken anew for each number and let go at the end of the pass, so the search does not hold
    // the record throughout.
    MessageLock lock(frame, mesrec::kUpdateLock);
    // If the guarded call is abandoned, the status stays Missing and the number is passed over.
    FileClaim::Attempt attempt{ClaimStatus::Missing, {}};
    frame.guard([&] {
      attempt = FileClaim::tryClaim(frame.platform.data(spoolFileName(n)),
                                    FileClaim::IfMissing::Create, frame.platform.sys);
    });
    if (attempt.status != ClaimStatus::Claimed) continue;  // another station's
    std::int64_t size = 0;
    frame.guard([&] { size = attempt.claim.size(); });
    // A file with data is not taken: its claim ends with this pass.
    if (size == 0) return SpoolClaim{n, std::move(attempt.claim)};
  }
  return std::nullopt;
}

bool OPENOUT(Frame& frame, int printerDigit, ReportOutput& output) {
  Context& context = frame.context;
  Platform& platform = frame.platform;
  output.rulechars = RULECHARS(printerDigit);
  // The last report's claim must be gone before the search; a file it left empty can then be
  // picked again.
  frame.guard([&] { output.channel.close(); });

  context.outdev = acceptedOutdev(context.outdev);
  FileClaim claim;
  if (isSpoolDevice(context.outdev)) {
    std::optional<SpoolClaim> free = claimFreeSpoolFile(frame);
    if (!free) {
      showMessageText(frame, kSpoolFullText);
      return false;
    }
    context.outdev = spoolFileName(free->number);
    claim = std::move(free->claim);
  }
  std::unique_ptr<OutputChannel> channel;
  const bool opened = frame.guard([&] {
    // A spool file is written through its claim, never opened again by
    // name: the name could by then lead to another file.
    channel = claim.held() ? openClaimedFile(claim)
                           : openOutput(context.outdev, platform.devices, &platform.screen,
                                        OutputMode::Output, platform.dataDir, platform.sys);
  });
  // A handler of the caller's may have abandoned the open.
  if (!opened || !channel) return false;
  // The claim moves in only once the device is open; on the return above it is released with the
  // local.
  output.channel.open(std::move(channel), std::move(claim));
  return true;
}

}  // namespace korvu
