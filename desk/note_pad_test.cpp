/*
 * Drives the note pad from keystrokes to file bytes: a test queues keys on a DeskHost, runs
 * NOTEPAD, then compares records of the operator's file, the screen or the tones. The keys must be
 * queued before the call and end with Enter, F7 or Esc, which close the pad. Records are 30 bytes,
 * eight to a pad, so pad p has its title in record 8p - 7 and its six lines in the records after
 * it; record 385 holds the number of the last pad saved. Several tests call NOTEPAD twice on one
 * host to show what carries over.
 */
#include "desk/note_pad.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "desk/desk_host_test.h"
#include "desk/note_file.h"
#include "platform/keys.h"

namespace korvu {
namespace {

using testing::DeskHost;
using testing::differences;
using testing::field30;
using testing::fileBytes;
using testing::writeBytes;
using testing::writeNotes;

const std::string kBlank30(30, ' ');

// Record n (30 bytes) of the file at `path`.
std::string noteRecord(const std::filesystem::path& path, long n) {
  // Records count from 1, so record 2 starts at byte 30. A record that the file is too short to
  // hold comes back empty, which fails a comparison with a 30-character field instead of throwing.
  const std::string bytes = fileBytes(path);
  const std::size_t at = static_cast<std::size_t>(n - 1) * 30;
  return at + 30 <= bytes.size() ? bytes.substr(at, 30) : std::string();
}

std::filesystem::path notes(const DeskHost& host) {
  return host.dir() / "KORVUN01.DTA";
}

TEST(NoteFile, PadOfTheLastSaveRecord) {
  struct Case {
    const char* record;
    int pad;
  };
  // Two characters count at most, so "385" gives 38, and reading stops at the first non-digit, so
  // "4x" gives 4. A value outside 1 to 48, or none at all, gives pad 1.
  const Case cases[] = {{"7", 7},  {"48", 48}, {"12", 12}, {"", 1},   {"  ", 1}, {"0", 1},
                        {"49", 1}, {"99", 1},  {"-3", 1},  {"ab", 1}, {"4x", 4}, {"385", 38}};
  for (const Case& c : cases) EXPECT_EQ(notefile::padFromRecord(c.record), c.pad) << c.record;
  EXPECT_EQ(notefile::fileName("07"), "KORVUN07.DTA");
  EXPECT_EQ(notefile::fileName(""), "KORVUN00.DTA");
  EXPECT_TRUE(notefile::usableOperatorNumber("0A"));
  // The number becomes part of a file name, so dots, slashes and blanks are refused, while a
  // letter as in "0A" passes.
  for (const char* bad : {"..", "/x", "a.", "1 "})
    EXPECT_FALSE(notefile::usableOperatorNumber(bad));
}

TEST(NotePad, ANewFileHoldsBlankPadsAndTheFirstSaveAddsTheLastPadRecord) {
  DeskHost host;
  host.keys().key(key::kEsc);
  host.desk.NOTEPAD();
  // 48 pads of eight records make 384; Esc saves nothing, so record 385 does not exist yet. The
  // first pad has its origin at row 5, column 4, which puts the pad line at row 15 and the key
  // line at row 16.
  EXPECT_EQ(fileBytes(notes(host)), std::string(384 * 30, ' '));
  EXPECT_EQ(host.lastShown(5, 4, 35), "\xDA" + std::string(30, '\xC4') + "\xBF");
  EXPECT_EQ(host.lastShown(15, 5, 34), "01 of 48  PgDn=Next  PgUp=Prev");
  EXPECT_EQ(host.lastShown(16, 5, 33), "Esc=Exit  [F1]=Help  \x11\xC4\xD9=Save");
  EXPECT_EQ(host.lastShown(8, 5, 5), "\xDB");  // the cursor on a blank

  // Enter saves the pad and then there is a record 385, so the file grows to 385 x 30 = 11,550
  // bytes.
  host.keys().type("Buy milk").key(key::kEnter);
  host.desk.NOTEPAD();
  EXPECT_EQ(fileBytes(notes(host)).size(), 385u * 30);
  EXPECT_EQ(noteRecord(notes(host), 2), field30("Buy milk"));
  EXPECT_EQ(noteRecord(notes(host), 385), field30("1"));
}

TEST(NotePad, AnEmptyOperatorNumberUsesThePadsOfOperator00) {
  DeskHost host;
  // Operators come from the operator file with two digits; a number damaged
  // after the start still never names another file.
  host.run.context.opernum = "";
  host.keys().type("x").key(key::kF7);
  host.desk.NOTEPAD();
  // The replacement is written back into the context, so code that runs later sees "00" as well.
  EXPECT_EQ(host.run.context.opernum, "00");
  EXPECT_EQ(noteRecord(host.dir() / "KORVUN00.DTA", 2), field30("x"));
}

TEST(NotePad, AnOperatorNumberThatIsNoFileNameIsRefused) {
  DeskHost host;
  // Operators come from the operator file with two digits; a number damaged
  // after the start still never names another file.
  host.run.context.opernum = "..";
  // No keys are queued: the call has to return before it reads one, with a tone and without
  // touching the screen or making a file.
  const Screen::Page before = host.page();
  host.desk.NOTEPAD();
  EXPECT_EQ(host.run.tones().back(), (Tone{500, 0.5}));
  EXPECT_EQ(differences(before, host.page()), "");
  EXPECT_FALSE(std::filesystem::exists(host.dir() / "KORVUN...DTA"));
}

TEST(NotePad, TheLastPadSavedOpensNextTime) {
  DeskHost host;
  // Two PgDn lead from pad 1 to pad 3, whose first text line is record 2 x 8 + 2 = 18.
  host.keys().key(key::kPgDn).key(key::kPgDn).type("third").key(key::kEnter);
  host.desk.NOTEPAD();
  EXPECT_EQ(noteRecord(notes(host), 385), field30("3"));
  EXPECT_EQ(noteRecord(notes(host), 18), field30("third"));
  host.keys().key(key::kEsc);
  host.desk.NOTEPAD();
  // At the first origin again, showing pad 3.
  EXPECT_EQ(host.lastShown(15, 5, 34), "03 of 48  PgDn=Next  PgUp=Prev");
  EXPECT_EQ(host.lastShown(8, 5, 9), "third");
  EXPECT_EQ(host.lastAttr(8, 5), attrOf(7, 0));  // the cursor's cell in reverse
}

// Issue 17: a pad number above 48 in record 385 loaded records beyond the
// 48 pads, so a save wrote over record 385 itself. It counts as pad 1.
TEST(NotePad, APadNumberOutOfRangeOpensPadOne) {
  DeskHost host;
  // A pad 49 would have its title in record 48 x 8 + 1 = 385, the very record that holds the pad
  // number.
  writeNotes(notes(host), {{385, "99"}});
  host.keys().type("first").key(key::kEnter);
  host.desk.NOTEPAD();
  EXPECT_EQ(noteRecord(notes(host), 2), field30("first"));
  EXPECT_EQ(noteRecord(notes(host), 385), field30("1"));
}

TEST(NotePad, PadsCascadeOverFourPlacesAndWrapAround) {
  DeskHost host;
  // Each change moves the box two rows down and four columns right until the fourth place. Three
  // changes from pad 46 end on pad 1 at (11, 16), so its pad line is at row 21 from column 17.
  writeNotes(notes(host), {{385, "46"}});
  // 46 at (5, 4), 47 at (7, 8), 48 at (9, 12), 1 at (11, 16), then 2 at (5, 4).
  host.keys().key(key::kPgDn).key(key::kPgDn).key(key::kPgDn).key(key::kEsc);
  host.desk.NOTEPAD();
  EXPECT_EQ(host.lastShown(21, 17, 46), "01 of 48  PgDn=Next  PgUp=Prev");
  EXPECT_EQ(host.lastAttr(21, 17), attrOf(0, 3));  // every change alternates the colour

  DeskHost back;
  writeNotes(notes(back), {{385, "1"}});
  // Going back wraps both ways at once: pad 1 to pad 48, and the first place to the fourth.
  back.keys().key(key::kPgUp).key(key::kEsc);
  back.desk.NOTEPAD();
  EXPECT_EQ(back.lastShown(21, 17, 46), "48 of 48  PgDn=Next  PgUp=Prev");
}

TEST(NotePad, AChangedPadIsSavedBeforeTheNextOneOpens) {
  DeskHost host;
  // Esc does not save, so "ab" in the file can only come from the PgDn. Record 385 names pad 1,
  // the pad saved, though pad 2 was open at the end.
  host.keys().type("abc").key(key::kBackspace).key(key::kPgDn).key(key::kEsc);
  host.desk.NOTEPAD();
  EXPECT_EQ(noteRecord(notes(host), 2), field30("ab"));
  EXPECT_EQ(noteRecord(notes(host), 385), field30("1"));

  // Only a deletion: saved too.
  DeskHost del;
  writeNotes(notes(del), {{2, "keep this"}});
  del.keys().key(key::kDel).key(key::kPgDn).key(key::kEsc);
  del.desk.NOTEPAD();
  EXPECT_EQ(noteRecord(notes(del), 2), field30("eep this"));
}

TEST(NotePad, TemplatesFillTheTitleAndTheLabels) {
  struct Case {
    int key;
    std::string title;
    std::string first;
    std::string last;
  };
  const Case cases[] = {
      {key::kF2, "   Early Morning Schedule   ", " 6:00 am :", " 8:30 am :"},
      {key::kF3, "    Late Morning Schedule   ", " 9:00 am :", "11:30 am :"},
      {key::kF4, "  Early Afternoon Schedule  ", "12:00 pm :", " 2:30 pm :"},
      {key::kF5, "   Late Afternoon Schedule  ", " 3:00 pm :", " 5:30 pm :"},
      {key::kF6, "      Weekly Schedule       ", "Monday   :", "Saturday :"},
  };
  for (const Case& c : cases) {
    DeskHost host;
    writeNotes(notes(host), {{2, "old text that is replaced"}});
    // "Gym" is typed without moving the cursor first, so finding it right behind the label shows
    // that the template also places the cursor there.
    host.keys().key(c.key).type("Gym").key(key::kEnter);
    host.desk.NOTEPAD();
    EXPECT_EQ(noteRecord(notes(host), 1), "\x01" + c.title + "\x01") << c.key;
    EXPECT_EQ(noteRecord(notes(host), 2), field30(c.first + "Gym")) << c.key;
    EXPECT_EQ(noteRecord(notes(host), 7), field30(c.last)) << c.key;
    // Reopened, the typing starts behind the label.
    host.keys().key(key::kHome).type("!").key(key::kEnter);
    host.desk.NOTEPAD();
    EXPECT_EQ(noteRecord(notes(host), 2), field30(c.first + "!ym")) << c.key;
  }
}

TEST(NotePad, StampOnAPlainPadAndATone) {
  DeskHost host;
  // The stamp fills the title row exactly: "Dated:" and "Timed:" with eight characters each and
  // two blanks between make 30.
  host.keys().key(key::kF10).key(key::kEnter);
  host.desk.NOTEPAD();
  EXPECT_EQ(noteRecord(notes(host), 1), "Dated:12-27-26  Timed:14:03:00");

  DeskHost tmpl;
  // A template's title is not overwritten: F10 gives the tone and the marked title is saved as it
  // was.
  tmpl.keys().key(key::kF2).key(key::kF10).key(key::kEnter);
  tmpl.desk.NOTEPAD();
  EXPECT_EQ(noteRecord(notes(tmpl), 1), "\x01   Early Morning Schedule   \x01");
  EXPECT_EQ(tmpl.run.tones().back(), (Tone{500, 0.5}));
}

TEST(NotePad, InsertPushesTheLineRightAndDropsItsLastCharacter) {
  DeskHost host;
  // With Insert on, the two typed characters push the full line two cells right, so its last two
  // digits, 9 and 0, drop off the end.
  writeNotes(notes(host), {{2, "123456789012345678901234567890"}});
  host.run.tp.platform.keyboard.setFlags(lockflag::kInsert);
  host.keys().type("ab").key(key::kEnter);
  host.desk.NOTEPAD();
  EXPECT_EQ(noteRecord(notes(host), 2), "ab1234567890123456789012345678");

  DeskHost over;
  writeNotes(notes(over), {{2, "123456"}});
  // Without Insert, typing overwrites. The Z lands in column 30 and the cursor moves on, but the
  // next record must stay blank: nothing spills over.
  over.keys().type("ab").key(key::kEnd).type("Z").key(key::kEnter);
  over.desk.NOTEPAD();
  EXPECT_EQ(noteRecord(notes(over), 2), field30("ab3456").substr(0, 29) + "Z");
  EXPECT_EQ(noteRecord(notes(over), 3), kBlank30);
}

TEST(NotePad, CursorKeysWrapOverTheSixLines) {
  struct Case {
    const char* what;
    std::vector<int> keys;
    long record;  // where the "#" typed after the keys lands
    std::string text;
  };
  // The record tells the row and the blanks before "#" the column: the six lines are records 2 to
  // 7, so 7 means a wrap to the last line. In the last case "z" fills column 30 of the first line
  // and "#" opens the next.
  const Case cases[] = {
      {"Up from the first line", {key::kUp}, 7, "#"},
      {"Down keeps the column", {key::kRight, key::kRight, key::kDown}, 3, "  #"},
      {"Left at the margin", {key::kLeft}, 7, "#"},
      {"Right at the last column", {key::kEnd, key::kRight}, 3, "#"},
      {"Tab", {key::kRight, key::kTab}, 3, "#"},
      {"Shift+Tab", {key::kShiftTab}, 7, "#"},
      {"End", {key::kEnd}, 2, std::string(29, ' ') + "#"},
      {"typing past the last column", {key::kEnd, 'z'}, 3, "#"},
  };
  for (const Case& c : cases) {
    DeskHost host;
    for (int k : c.keys) host.keys().key(k);
    host.keys().type("#").key(key::kEnter);
    host.desk.NOTEPAD();
    EXPECT_EQ(noteRecord(notes(host), c.record), field30(c.text)) << c.what;
  }
}

TEST(NotePad, DeletingKeys) {
  struct Case {
    const char* what;
    std::vector<int> keys;
    std::string line;
  };
  // Del closes the gap, Backspace does not: on "abcdef" Del at the b gives "acdef", while
  // Backspace from the c leaves a blank where the b was.
  const Case cases[] = {
      {"Del pulls the rest left", {key::kRight, key::kDel}, "acdef"},
      {"Ctrl+End blanks to the end", {key::kRight, key::kRight, key::kCtrlEnd}, "ab"},
      {"Backspace blanks the cell before", {key::kRight, key::kRight, key::kBackspace}, "a cdef"},
      {"Backspace at the margin does nothing", {key::kBackspace}, "abcdef"},
  };
  for (const Case& c : cases) {
    DeskHost host;
    writeNotes(notes(host), {{2, "abcdef"}});
    for (int k : c.keys) host.keys().key(k);
    host.keys().key(key::kEnter);
    host.desk.NOTEPAD();
    EXPECT_EQ(noteRecord(notes(host), 2), field30(c.line)) << c.what;
  }
}

TEST(NotePad, TheEighthRecordIsNeverWritten) {
  DeskHost host;
  writeNotes(notes(host), {{8, "EIGHTH"}});
  // F8 clears the pad before the save, and still the eighth record, which has no row on the
  // screen, keeps its text.
  host.keys().key(key::kF8).type("new").key(key::kEnter);
  host.desk.NOTEPAD();
  EXPECT_EQ(noteRecord(notes(host), 8), field30("EIGHTH"));
  EXPECT_EQ(noteRecord(notes(host), 2), field30("new"));
}

TEST(NotePad, PutsTheScreenBackCellForCell) {
  // Both displays are tried because SAVEWIN keeps the screen in different ways: whole pages in
  // colour, only a rectangle in monochrome.
  for (bool mono : {false, true}) {
    SCOPED_TRACE(mono ? "monochrome" : "colour");
    DeskHost host(testing::deskContext(mono));
    const Screen::Page before = host.page();
    // Three PgDn take the box through all four places while the help box is open, so each spot
    // drawn on has to be put back.
    host.keys().key(key::kF1).type("note").key(key::kPgDn).key(key::kPgDn).key(key::kPgDn);
    host.keys().key(key::kF2).key(key::kEsc);
    host.desk.NOTEPAD();
    EXPECT_EQ(differences(before, host.page()), "");
    // The help box comes back at the next call, over the screen as it is.
    host.screen().printAt(10, 60, "NEW");
    const Screen::Page now = host.page();
    host.keys().key(key::kF1).key(key::kEsc);
    host.desk.NOTEPAD();
    EXPECT_EQ(host.lastShown(10, 60, 62), "NEW");
    EXPECT_EQ(differences(now, host.page()), "");
  }
}

}  // namespace
}  // namespace korvu
