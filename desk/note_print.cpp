/*
 * Prints the operator's pads record by record while a running line count decides where the pages
 * break. run writes a heading, walks the records in file order and reports each line to countLine,
 * which closes a full page and heads the next one. Output statements and file reads go through the
 * frame's guard, one small step at a time, so a retry repeats only that step.
 */
#include "desk/note_print.h"

#include <string>

#include "desk/note_file.h"
#include "frame/frame.h"
#include "frame/text_functions.h"
#include "platform/basic_numbers.h"
#include "platform/output_channel.h"

namespace korvu {

namespace {

constexpr int kPageWidth = 80;
constexpr int kDateCol = 30;
constexpr int kTextCol = 10;
constexpr int kPageNumberCol = 38;
constexpr int kLinesBeforeEnd = 55;
constexpr int kPageLines = 58;

class NotePrinter {
 public:
  // Trimmed at both ends so that centring counts the name alone; a name of blanks becomes empty
  // and leaves the first line empty.
  NotePrinter(Frame& frame, OutputChannel& out, std::string_view name)
      : frame_(frame), out_(out), name_(FNLTRIM(FNRTRIM(name))) {}

  void run(const NoteFile& file) {
    heading();
    bool padPrinted = false;
    const std::string blank(notefile::kRecordLength, ' ');
    for (long n = 1; n <= notefile::kPadRecords; ++n) {
      std::string rec;
      frame_.guard([&] { rec = file.record(n); });
      if (rec != blank) {
        put([&] {
          out_.tab(kTextCol);
          out_.print(rec);
        });
        // A title or stamp gets no newLine here: it ends at column 39, so the next record's tab to
        // column 10 starts a new line.
        const bool opensLine =
            rec.front() == notefile::kTemplateMark || rec.starts_with(notefile::kStampMark);
        if (!opensLine) {
          put([&] {
            out_.print(" " + std::string(30, '_'));
            out_.newLine();
          });
        }
        countLine();
        padPrinted = true;
      }
      // Every eighth record closes a pad. The flag is cleared for the next one, so a blank pad
      // takes no line.
      if (n % 8 == 0 && padPrinted) {
        put([&] { out_.newLine(); });
        countLine();
        padPrinted = false;
      }
    }
    pageEnd();
  }

 private:
  void put(const std::function<void()>& statement) { frame_.guard(statement); }

  void heading() {
    const Clock& clock = frame_.platform.clock;
    // Read before the guarded steps, so a retried line shows the same time.
    const std::string date = clock.dateText();
    const std::string time = clock.timeText();
    put([&] {
      if (!name_.empty()) {
        const int length = static_cast<int>(name_.size());
        // For a name of 10 characters (80 - 10) / 2 = 35, so 34 blanks come before it.
        out_.tab(basic::cint((kPageWidth - length) / 2.0));
        out_.print(name_);
      }
      out_.newLine();
    });
    put([&] {
      out_.tab(kDateCol);
      out_.print(date + "  " + time);
      out_.newLine();
    });
    for (int i = 0; i < 3; ++i) put([&] { out_.newLine(); });
    lines_ = 5;
  }

  void countLine() {
    ++lines_;
    if (lines_ >= kLinesBeforeEnd) {
      pageEnd();
      heading();
    }
  }

  // Leaves lines_ at 58; the heading has to follow to set it back to 5 before more lines are
  // counted.
  void pageEnd() {
    while (lines_ < kPageLines) {
      put([&] { out_.newLine(); });
      ++lines_;
    }
    put([&] {
      out_.tab(kPageNumberCol);
      out_.print("PAGE" + basic::strSingle(static_cast<float>(page_)));
      out_.newLine();
      out_.raw("\f");
    });
    ++page_;
  }

  Frame& frame_;
  OutputChannel& out_;
  std::string name_;
  int lines_ = 0;
  int page_ = 1;
};

}  // namespace

void printNotePads(Frame& frame, OutputChannel& out, const NoteFile& file,
                   std::string_view operatorName) {
  NotePrinter(frame, out, operatorName).run(file);
}

}  // namespace korvu
