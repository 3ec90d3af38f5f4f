#include "frame/error_trap.h"

#include <optional>

#include "frame/frame.h"
#include "frame/message_file.h"
#include "frame/message_line.h"
#include "frame/message_texts.h"
#include "platform/basic_numbers.h"
#include "platform/keys.h"
#include "platform/text_file.h"

namespace korvu {

namespace {

// The lock wait's pause between two tries of a record another station holds.
constexpr int kLockRetryMs = 50;
constexpr std::size_t kRetryBlankCols = 50;
constexpr std::size_t kErrorLineCols = 59;
constexpr int kLogCols = 79;

struct MapRow {
  int code;
  TrapEntry entry;
};

constexpr MapRow kErrorMap[] = {
    {rterr::kDeviceTimeout, {33, TrapClass::RetryOrBack}},
    {rterr::kDeviceFault, {33, TrapClass::RetryOrBack}},
    {rterr::kOutOfPaper, {36, TrapClass::Retry}},
    {rterr::kPermissionDenied, {38, TrapClass::Lock}},
    {rterr::kDiskNotReady, {34, TrapClass::Retry}},
    {rterr::kDeviceIo, {30, TrapClass::End}},
    {rterr::kDiskMedia, {30, TrapClass::End}},
    {rterr::kDiskFull, {31, TrapClass::End}},
    {rterr::kDeviceUnavailable, {32, TrapClass::End}},
    {rterr::kTooManyFiles, {37, TrapClass::End}},
    {rterr::kPathFileAccess, {37, TrapClass::End}},
    {rterr::kPathNotFound, {37, TrapClass::End}},
};

std::string digitsOf(int n) {
  std::string s = basic::strSingle(static_cast<float>(n));
  if (!s.empty() && s.front() == ' ') s.erase(0, 1);
  return s;
}

std::string lastChars(std::string_view s, std::size_t n) {
  return std::string(s.size() > n ? s.substr(s.size() - n) : s);
}

// The text of message record n for the trap: from the message file when it
// can be read, else the text installed with the suite (the trap must show
// something even when the message file is the trouble).
std::string trapMessageText(RecordFile* messages, int msgno) {
  if (messages && messages->isOpen()) {
    try {
      std::string text = messageRecordText(*messages, msgno);
      if (text.find_first_not_of(' ') != std::string::npos) return text;
    } catch (const RunError&) {
    }
  }
  return std::string(messageText(msgno));
}

void blankAndPrint(Screen& s, int row, int col, std::size_t blanks, std::string_view text) {
  s.locate(row, col);
  s.print(std::string(blanks, ' '));
  s.locate(row, col);
  s.print(text.substr(0, static_cast<std::size_t>(Screen::kCols - col + 1)));
}

// PRGSTACK(PRGNO), or nothing when the depth is out of the stack.
std::string runningProgram(const Context& c) {
  const int d = c.depth();
  return d >= 0 && d < Context::kStackSize ? c.prgstack[d] : std::string();
}

int waitForKey(Frame& frame, const TrapOptions& options) {
  if (options.runClock && frame.idle) return frame.platform.keyboard.wait(frame.idle);
  return frame.platform.keyboard.wait();
}

}  // namespace

TrapEntry errorClass(int code) {
  for (const MapRow& r : kErrorMap) {
    if (r.code == code) return r.entry;
  }
  return TrapEntry{0, TrapClass::Unexpected};
}

std::string lastErrorRecord(std::string_view date, std::string_view time, std::string_view opernum,
                            std::string_view program, int code) {
  const std::string record = fitField(date, 10) + fitField(time, 8) + fitField(opernum, 2) +
                             fitField(program, 8) + digitsOf(code);
  return fitField(record, mesrec::kRecordLength);
}

std::string unexpectedErrorLine(std::string_view program, int code, std::string_view opernum,
                                std::string_view date, std::string_view time,
                                std::string_view outOfMemory) {
  std::string line = "SYSM" + lastChars(program, 2) + ":Safety Interrupt 238" + digitsOf(code);
  if (code == rterr::kOutOfMemory) {
    line += outOfMemory;
  } else {
    // mm-dd-yy from mm-dd-yyyy, hh:mm from hh:mm:ss.
    const std::string shortDate = std::string(date.substr(0, 6)) + lastChars(date, 2);
    line += "-" + std::string(opernum) + " ON " + shortDate + "  " + std::string(time.substr(0, 5));
  }
  return line;
}

void ERLDUMP(const Screen& screen, const std::filesystem::path& log, std::string_view lastRow) {
  TextFile out(log, TextMode::Append);
  for (int r = 1; r <= Screen::kRows; ++r) {
    std::string line(kLogCols, ' ');
    if (r == Screen::kRows && !lastRow.empty()) {
      line = fitField(lastRow, kLogCols);
    } else {
      for (int c = 1; c <= kLogCols; ++c) {
        const std::uint8_t ch = screen.cell(0, r, c).ch;
        if (ch != 0) line[static_cast<std::size_t>(c - 1)] = static_cast<char>(ch);
      }
    }
    out.writeLine(line);
  }
  out.close();
}

void ERRTRAP(Frame& frame, const RunError& error, bool retryable) {
  Platform& p = frame.platform;
  Screen& s = p.screen;
  const TrapOptions options = frame.trap_;
  const int code = error.code();
  const TrapEntry entry = errorClass(code);
  RecordFile* messages = frame.messages_ ? &*frame.messages_ : nullptr;

  // A record another station holds: wait for it without a word.
  if (entry.cls == TrapClass::Lock && frame.network() && retryable) {
    p.clock.sleepMs(kLockRetryMs);
    return;
  }

  const bool retryClass = entry.cls == TrapClass::RetryOrBack || entry.cls == TrapClass::Retry ||
                          entry.cls == TrapClass::Lock;
  if (retryClass && retryable) {
    const int row = s.row(), col = s.col(), fg = s.foreground(), bg = s.background();
    if (options.showMessage) showMessageText(frame, trapMessageText(messages, entry.msgno));
    const int k = waitForKey(frame, options);
    if (k == key::kEsc && entry.cls == TrapClass::RetryOrBack) {
      frame.closeFiles();
      goBack(frame.context);
    }
    s.color(7, 0);
    blankAndPrint(s, frame.traits.messageRow, 1, kRetryBlankCols, {});
    s.color(fg, bg);
    s.locate(row, col);
    return;
  }

  // The program ends: page 0 shown and written, the last-error record.
  s.setActivePage(0);
  s.setVisiblePage(0);
  // One reading of the clock, so the record and the line never straddle
  // midnight.
  const DateTime now = p.clock.now();
  const std::string date = dateText(now);
  const std::string time = timeText(now);
  try {
    if (messages) {
      messages->close();
      *messages = openMessageFile(p);
    } else {
      messages = &frame.messages_.emplace(openMessageFile(p));
    }
    messages->write(mesrec::kLastError, lastErrorRecord(date, time, frame.context.opernum,
                                                        runningProgram(frame.context), code));
  } catch (const RunError&) {
    // Best effort: a full disk or a damaged message file must not stop
    // the trap from showing the error and ending in order.
  }

  if (entry.msgno != 0) {
    if (options.showMessage) showMessageText(frame, trapMessageText(messages, entry.msgno));
    // A system error nobody foresaw keeps its number, and the log says
    // which call on which file failed and how.
    if (!error.unforeseen().empty()) {
      try {
        ERLDUMP(s, p.data(kErrorLogName), error.unforeseen());
      } catch (const RunError&) {
        // Best effort, as the last-error record.
      }
    }
  } else {
    frame.closeFiles();
    s.color(15, 0);
    blankAndPrint(s, Screen::kRows, 1, kErrorLineCols,
                  unexpectedErrorLine(frame.traits.name, code, frame.context.opernum, date, time,
                                      options.outOfMemory));
    p.sound.beep();
    try {
      ERLDUMP(s, p.data(kErrorLogName));
    } catch (const RunError&) {
      // Best effort, as the last-error record.
    }
  }
  waitForKey(frame, options);
  s.color(7, 0);
  s.cls();
  throw EndRun{1};
}

}  // namespace korvu
