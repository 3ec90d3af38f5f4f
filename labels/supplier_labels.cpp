/*
 * Prints a run of accounts as mailing labels or rolodex cards. printSupplierForms builds a
 * FormPrint for one job and runs it: unless the output is the screen, the operator must first
 * accept an alignment test; then the account count bounds the range, and each record is read,
 * turned into lines and printed. labelLines and rolodexLines only build text, and each gives a
 * fixed number of lines so that the forms stay in step on the paper.
 */
#include "labels/supplier_labels.h"

#include <algorithm>
#include <cstdio>

#include "frame/frame.h"
#include "frame/message_line.h"
#include "frame/report_output.h"
#include "platform/keys.h"
#include "platform/record_file.h"
#include "records/supplier.h"

namespace korvu {

namespace {

constexpr int kTone = 2000;
constexpr int kWaitMessage = 28;
constexpr long kCountLock = 100;
constexpr int kPromptCol = 4;
constexpr int kTestLabels = 5;
constexpr int kTestCards = 3;
constexpr int kCardBlankLines = 10;

const std::string kPrompt =
    "Check Alignment;Press ENTER (<\xD9) if Ok,if not, READJUST and press any key";

bool allBlank(const std::string& t) {
  return std::all_of(t.begin(), t.end(), [](char c) { return c == ' '; });
}

// The six address lines of the account, in choice order 1 to 6.
const std::string& addressLine(const SUPREC& a, int choice) {
  switch (choice) {
    case kLabelName:
      return a.name;
    case kLabelStreet:
      return a.street;
    case kLabelCity:
      return a.cityStateZip;
    case kLabelTelephone:
      return a.telephone;
    case kLabelComment1:
      return a.comment1;
    // Anything outside 1 to 5 ends here, so the caller has to make sure of 1 to 6 first, as
    // labelLines does.
    default:
      return a.comment2;
  }
}

// The test forms are as long as the real ones: 6 lines a label, and 1 + 15 + 1 + 1 = 18 a card.
std::vector<std::string> alignmentTest(SupplierForm form) {
  std::vector<std::string> lines;
  if (form == SupplierForm::Labels) {
    for (int n = 0; n < kTestLabels; ++n) {
      lines.insert(lines.end(), {"***  ALIGNMENT TEST LABEL  ***", "LINE 1 XXXXXXXXXXXXXXXXXXXXXXX",
                                 "LINE 2 XXXXXXXXXXXXXXXXXXXXXXX", "LINE 3 XXXXXXXXXXXXXXXXXXXXXXX",
                                 "123456789012345678901234567890", " "});
    }
  } else {
    for (int n = 0; n < kTestCards; ++n) {
      lines.push_back("*ROLODEX ALIGNMENT TEST CARD *");
      for (int l = 1; l <= 15; ++l) lines.push_back("LINE " + std::to_string(l));
      lines.push_back("123456789012345678901234567890");
      lines.push_back(" ");
    }
  }
  return lines;
}

class FormPrint {
 public:
  FormPrint(Frame& frame, RecordFile& accounts, ReportChannel& output, const SupplierPrintJob& job)
      : frame_(frame), s_(frame.platform.screen), accounts_(accounts), output_(output), job_(job) {}

  bool run() {
    if (frame_.context.outdev == "SCRN:") {
      s_.color(7, 0);
      s_.cls();
      s_.color(frame_.context.screenColor(), 0);
    } else {
      if (!alignment()) return false;
      MSGLINE(frame_, kWaitMessage);
    }
    const long count = accountCount();
    // A last of 0 means through the final account. With 12 accounts, 99 is cut to 12; an empty
    // file, or a first above the last, prints no forms and still returns true.
    const long last = job_.last == 0 ? count : std::min(job_.last, count);
    for (long n = std::max(job_.first, 1L); n <= last; ++n) {
      SUPREC account;
      frame_.guard([&] { account = SUPREC::decode(accounts_.read(n)); });
      put(job_.form == SupplierForm::Labels ? labelLines(account, n, job_.lines)
                                            : rolodexLines(account, n));
    }
    return true;
  }

 private:
  void put(const std::vector<std::string>& lines) {
    for (const std::string& l : lines) frame_.guard([&] { output_.out().printLine(l); });
  }

  long accountCount() {
    long count = 0;
    // Lives only until this function returns, so not while the records are read and printed.
    MessageLock lock(frame_, kCountLock);
    frame_.guard([&] { count = accounts_.count(); });
    return count;
  }

  // The test printed until the operator takes it: true on Enter, false on
  // Esc (the channel closed). Either way the prompt is blanked.
  bool alignment() {
    Platform& p = frame_.platform;
    for (;;) {
      put(alignmentTest(job_.form));
      frame_.guard([&] { output_.out().raw("\f"); });
      showMessageText(frame_, "");
      s_.color(15, 0);
      s_.printAt(job_.promptRow, kPromptCol, kPrompt);
      p.sound.tone(kTone, 1);
      // Starts as Ins so that the loop waits at least once; Ins itself is passed over.
      int k = key::kIns;
      while (k == key::kIns) k = p.keyboard.wait(frame_.idle);
      clearPrompt();
      if (k == key::kEsc) {
        frame_.guard([&] { output_.close(); });
        return false;
      }
      // The channel stays open for the forms. A key other than Enter, Esc or Ins prints the test
      // again.
      if (k == key::kEnter) return true;
      MSGLINE(frame_, kWaitMessage);
    }
  }

  void clearPrompt() {
    s_.color(7, 0);
    s_.printAt(job_.promptRow, kPromptCol, std::string(kPrompt.size(), ' '));
  }

  Frame& frame_;
  Screen& s_;
  RecordFile& accounts_;
  ReportChannel& output_;
  const SupplierPrintJob& job_;
};

}  // namespace

// Gives one line per choice, six in all: a blank address line is left out and made up at the end.
// With choices 8, 1, 2, 3, 8, 8 and a blank street the lines are empty, name, city, empty, empty,
// and one more empty.
std::vector<std::string> labelLines(const SUPREC& account, long number, const LabelLines& lines) {
  std::vector<std::string> out;
  int skipped = 0;
  for (int choice : lines) {
    if (choice >= kLabelName && choice <= kLabelComment2) {
      const std::string& t = addressLine(account, choice);
      if (allBlank(t)) {
        ++skipped;
      } else {
        out.push_back(t);
      }
    } else if (choice == kLabelAccountNumber) {
      char digits[24];
      // 42 prints as 00042; a number over five digits prints whole.
      std::snprintf(digits, sizeof digits, "%05ld", number);
      out.push_back(digits);
    } else {
      // A chosen empty line keeps its place and is not counted as skipped.
      out.emplace_back();
    }
  }
  out.insert(out.end(), static_cast<std::size_t>(skipped), std::string());
  return out;
}

std::vector<std::string> rolodexLines(const SUPREC& account, long number) {
  std::vector<std::string> out{" ",
                               account.name,
                               account.street,
                               account.cityStateZip,
                               account.telephone,
                               account.comment1,
                               account.comment2,
                               "Account # " + std::to_string(number)};
  // 8 + 10 = 18 lines, the length of the test card. Blank address lines stay in, unlike on a
  // label.
  out.insert(out.end(), kCardBlankLines, " ");
  return out;
}

bool printSupplierForms(Frame& frame, RecordFile& accounts, ReportChannel& output,
                        const SupplierPrintJob& job) {
  FormPrint print(frame, accounts, output, job);
  return print.run();
}

}  // namespace korvu
