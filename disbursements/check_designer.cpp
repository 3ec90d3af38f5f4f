#include "disbursements/check_designer.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "account-select/menu_list.h"
#include "cash-journal/journal_screen.h"
#include "disbursements/check_layout.h"
#include "disbursements/designer_menu.h"
#include "disbursements/flag_file.h"
#include "disbursements/layout_items.h"
#include "disbursements/test_page.h"
#include "frame/box_drawing.h"
#include "frame/clock_line.h"
#include "frame/frame.h"
#include "frame/message_line.h"
#include "platform/basic_numbers.h"
#include "platform/box_chars.h"
#include "platform/keys.h"
#include "platform/record_file.h"

namespace korvu {

namespace {

// The form: line L of the check is screen row L + 6, column C is column C.
constexpr int kFormTop = 6;
constexpr int kFormBottom = 23;
constexpr int kFirstLine = 1;
constexpr int kLastLine = 16;
constexpr int kFirstColumn = 2;
constexpr int kLastColumn = 79;
constexpr int kSampleLastCol = 78;  // samples are cut here
constexpr int kKeyRow = 24;
constexpr unsigned char kCursor = 254;

constexpr const char* kEnterSign = "\x11\xC4\xD9";
constexpr const char* kTruncation = "SYSXXX:Current settings will cause truncation !";
constexpr const char* kLine1Col2 = "SYSXXX:Line 2, column 2 is not a valid position.";
constexpr const char* kColumn79 = "SYSXXX:Column 79 is not a valid position.";

int rowOf(int line) {
  return line + kFormTop;
}

class CheckDesigner {
 public:
  CheckDesigner(Frame& frame, DayWatch& watch, const CheckDesignerCall& call)
      : frame_(frame),
        p_(frame.platform),
        s_(frame.platform.screen),
        watch_(watch),
        call_(call),
        layoutPath_(p_.data(layoutFileName(call.layoutLetter))),
        stubPath_(p_.data(kStubFlag)),
        // The trap's waits run the designer's clock line.
        idle_(frame, [this] { clockLine(); }) {}
  CheckDesigner(const CheckDesigner&) = delete;
  CheckDesigner& operator=(const CheckDesigner&) = delete;

  void run() {
    openFile();
    state_.stub = stubChoiceOf(state_.layout, flagFileSet(frame_, stubPath_));
    drawForm(true);
    p_.sound.tone(2000, 1);
    for (;;) {
      const int k = waitKey();
      switch (k) {
        case key::kEsc:
          if (!state_.changed || leaveAsked()) return;
          drawForm(false);
          break;
        case key::kF7:
          save();
          CHKSCREEN(frame_, {call_.layoutLetter, call_.printerDigit, state_.stub},
                    [this] { return waitKey(); });
          openFile();
          drawForm(false);
          break;
        case key::kEnter:
        case key::kF10: {
          const int item = runFieldMenu(s_, p_.sound, frame_.context.screenColor(), state_,
                                        [this] { return waitKey(); });
          drawForm(false);
          if (item != 0) place(item);
          break;
        }
        case key::kIns:
          break;
        default:
          p_.sound.tone(500, 0.5);
      }
    }
  }

 private:
  void clockLine() { CLOCKLINE(p_, frame_.context.screenColor(), frame_.context.locktext, watch_); }
  int waitKey() {
    return p_.keyboard.wait([this] { clockLine(); });
  }

  // --- The layout file ------------------------------------------------------

  // Opens the file with its defaults and repair, and takes its positions.
  void openFile() {
    file_.reset();
    frame_.guard([&] {
      file_.emplace(layoutPath_, kLayoutRecordLength);
      state_.layout = openLayout(*file_);
    });
  }

  void save() {
    frame_.guard([&] { saveLayout(*file_, state_.layout); });
    saveStubFlag(frame_, stubPath_, state_.stub);
  }

  // "Write Changes to File ?": true when the designer is to be left (Y, y
  // or Enter save first; N or n do not), false on Esc (back to the form).
  bool leaveAsked() {
    const std::vector<std::string> texts = {"Informational Message         ",
                                            "",
                                            "   Write Changes to File ?    ",
                                            "   " + std::string(23, box::kHorizontal),
                                            "",
                                            "          [ Y / N ]           ",
                                            "",
                                            "",
                                            "Esc=Exit             Pg 1 of 1"};
    MENULIST(s_, p_.sound, frame_.context.screenColor(), 9, 25, 7, texts, false);
    for (;;) {
      const int k = waitKey();
      if (k == 'Y' || k == 'y' || k == key::kEnter) {
        save();
        return true;
      }
      if (k == 'N' || k == 'n') return true;
      if (k == key::kEsc) return false;
      if (k != key::kIns) p_.sound.tone(500, 1);
    }
  }

  // --- The form ---------------------------------------------------------------

  void message(std::string_view text) { drawMessage(s_, text); }

  // The frame, the placed items' samples (cut at column 78) and the key
  // line. With `announce`, a cut sample is said on row 25.
  void drawForm(bool announce) {
    s_.color(0, 7);
    drawBox(s_, kFormTop, 1, kFormBottom, 80, BoxLine::Single);
    bool cut = false;
    for (std::size_t i = 0; i < layoutItems().size(); ++i) {
      const std::string& sample = layoutItems()[i].sample;
      const CheckPosition p = state_.layout[i];
      if (sample.empty() || !p.placed() || p.line > kLastLine) continue;
      const int room = kSampleLastCol - p.column + 1;
      if (static_cast<int>(sample.size()) > room) cut = true;
      if (room <= 0) continue;
      s_.color(15, 0);
      putText(s_, rowOf(p.line), p.column, sample.substr(0, static_cast<std::size_t>(room)));
    }
    drawKeyLine();
    if (announce && cut) {
      p_.sound.tone(500, 1);
      message(kTruncation);
    }
  }

  void drawKeyLine() {
    blankCells(s_, kKeyRow, 1, 80);
    s_.color(7, 0);
    putText(s_, kKeyRow, 1, "Esc=Exit");
    putText(s_, kKeyRow, 37, "F7=Test");
    putText(s_, kKeyRow, 73, std::string(kEnterSign) + "=Edit");
  }

  // --- Placing an item ----------------------------------------------------------

  void drawPlacingLine(int item, int line, int column) {
    blankCells(s_, kKeyRow, 1, 80);
    s_.color(7, 0);
    putText(
        s_, kKeyRow, 1,
        "Line " + basic::printUsing("##", line) + "   Column " + basic::printUsing("##", column));
    putText(s_, kKeyRow, 30,
            "[ " + layoutItems()[static_cast<std::size_t>(item - 1)].menuText + " ]");
    s_.color(31, 0);
    putText(s_, kKeyRow, 70, kEnterSign);
    s_.color(7, 0);
    putText(s_, kKeyRow, 73, "=Insert");
  }

  // The cursor (character 254) walks the form; Enter stores the position,
  // Esc or F10 leave the item where it was.
  void place(int item) {
    int line = kFirstLine;
    int column = kFirstColumn;
    for (;;) {
      drawPlacingLine(item, line, column);
      const int row = rowOf(line);
      const Cell under = s_.cell(s_.activePage(), row, column);
      s_.setCell(s_.activePage(), row, column, Cell{kCursor, attrOf(31, 0)});
      const int k = waitKey();
      s_.setCell(s_.activePage(), row, column, under);
      switch (k) {
        case key::kUp:
          line = line == kFirstLine ? kLastLine : line - 1;
          break;
        case key::kDown:
          line = line == kLastLine ? kFirstLine : line + 1;
          break;
        case key::kRight:
        case key::kTab:
          column = column == kLastColumn ? kFirstColumn : column + 1;
          break;
        case key::kLeft:
        case key::kShiftTab:
          column = column == kFirstColumn ? kLastColumn : column - 1;
          break;
        case key::kHome:
          line = kFirstLine;
          column = kFirstColumn;
          break;
        case key::kEnd:
          line = kLastLine;
          column = kLastColumn;
          break;
        case key::kPgUp:
          line = kFirstLine;
          break;
        case key::kPgDn:
          line = kLastLine;
          break;
        case key::kEnter:
          if (line == kFirstLine && column == kFirstColumn) {
            showMessageText(frame_, kLine1Col2);
          } else if (column == kLastColumn) {
            showMessageText(frame_, kColumn79);
          } else {
            state_.layout[static_cast<std::size_t>(item - 1)] = {line, column};
            state_.changed = true;
            drawForm(true);
            return;
          }
          break;
        case key::kEsc:
        case key::kF10:
          drawForm(false);
          return;
        default:
          p_.sound.tone(500, 0.5);
      }
    }
  }

  Frame& frame_;
  Platform& p_;
  Screen& s_;
  DayWatch& watch_;
  const CheckDesignerCall call_;
  const std::filesystem::path layoutPath_;
  const std::filesystem::path stubPath_;
  ScopedIdle idle_;
  std::optional<RecordFile> file_;
  DesignerState state_;
};

}  // namespace

void CHKSETUP(Frame& frame, DayWatch& watch, const CheckDesignerCall& call) {
  CheckDesigner designer(frame, watch, call);
  designer.run();
}

}  // namespace korvu
