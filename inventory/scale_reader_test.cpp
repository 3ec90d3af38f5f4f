/*
 * Checks the conversion of the scale's text on its own, then the whole exchange over a
 * pseudo-terminal. A Station sets up the data directory, the frame and the port settings. A
 * PlayedScale takes the scale's side on a thread of its own, because readScaleIntoForm keeps the
 * test's thread until the reading is over. The tests then compare what the scale heard, the
 * quantity field on row 15 and the message on row 25. The Station must outlive the PlayedScale,
 * whose thread works on the Station's pseudo-terminal.
 */
#include "inventory/scale_reader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>

#include "frame/frame.h"
#include "frame/frame_test_support.h"
#include "frame/message_file.h"
#include "testing/data_dir.h"
#include "testing/test_platform.h"

namespace korvu {
namespace {

using testing::fileBytes;
using testing::writeBytes;

TEST(ScaleReading, MadeFromWhatTheScaleSent) {
  // The zeros of "0012.5" go one by one as each makes the text exactly "0", which leaves "12.5" to
  // be filled up. "0.00" shrinks to ".00", gets its "0" back and is filled to "0.000". A lone "0"
  // must still count as a weight, unlike "lb" or "-.", which hold no digit.
  const std::pair<const char*, const char*> cases[] = {
      {"  12.5 lb\r\n", "12.50"},  // letters and blanks dropped, a zero appended
      {"0.75\r\n", "0.750"},       // the leading zero dropped, then put back before the point
      {"123456\r\n", "12345"},     // cut to five
      {"0012.5", "12.50"},
      {".5", "0.500"},
      {"-3.25 kg", "-3.25"},
      {"0", "00000"},  // a weight of nothing
      {"0.00", "0.000"},
      {"7", "7.000"},  // zeros only behind a point: still 7
      {"1234", "1234."},
      {"lb", ""},  // no digit: no weight
      {"-.", ""},
      {"", ""},
  };
  for (const auto& [sent, reading] : cases) {
    SCOPED_TRACE(sent);
    EXPECT_EQ(scaleReadingOf(sent), reading);
  }
}

// The scale on a pseudo-terminal: it waits for "SEND" and CR LF, then
// answers, stays silent, or hangs up.
class PlayedScale {
 public:
  enum class Then { Answer, StaySilent, HangUp };
  PlayedScale(PseudoTerminal& pty, Then then, std::string answer = {})
      : thread_([this, &pty, then, answer] {
          // The limit of three seconds lets the thread end even when the program never sends its
          // request; without it join() would wait forever.
          const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
          while (heard_.find("SEND\r\n") == std::string::npos &&
                 std::chrono::steady_clock::now() < until) {
            heard_ += pty.readFromProgram(20);
          }
          if (then == Then::Answer) pty.writeToProgram(answer);
          if (then == Then::HangUp) pty.hangUp();
        }) {}
  ~PlayedScale() { join(); }
  // Joining first means the thread has stopped writing heard_ before the test reads it, so the
  // text needs no lock.
  const std::string& heard() {
    join();
    return heard_;
  }

 private:
  void join() {
    if (thread_.joinable()) thread_.join();
  }
  // Declared before thread_, so that the string exists when the thread starts to use it in the
  // constructor.
  std::string heard_;
  std::thread thread_;
};

// The item editor's frame on a network, the scale file naming COM1:, and
// COM1 set to a pseudo-terminal; the quantity row holds 5.
struct Station {
  Station() : tp(dir.path()), context(testing::contextFrom(1)) {
    context.netflag = 1;
    frame = std::make_unique<Frame>(tp.platform, context, programTraits(46));
    ports.set(1, pty.slavePath());
    scaleFile("COM1:9600,N,8,1");
    Screen& s = tp.platform.screen;
    s.locate(kScaleQuantityRow, kScaleQuantityCol);
    s.print(kFive);
  }
  void scaleFile(const std::string& firstLine) { writeBytes(dir / kScaleFile, firstLine + "\r\n"); }
  // Position 23 of the row's text is column 24, and 12 is the width of "#####.#####-" with its
  // place for the sign.
  std::string quantity() { return tp.row(kScaleQuantityRow).substr(23, 12); }
  std::string messageLine() { return tp.row(25).substr(1, 50); }

  static constexpr const char* kFive = "    5.00000 ";
  testing::DataDir dir;
  testing::TestPlatform tp;
  Context context;
  std::unique_ptr<Frame> frame;
  PseudoTerminal pty;
  SerialPorts ports;
};

std::string blanked(std::string text) {
  text.resize(50, ' ');
  return text;
}

TEST(ReadScale, AnAnsweringScaleSetsTheQuantity) {
  // The expected texts show the picture's effect on the five-character reading: "12345" gains five
  // decimals, and the minus of "-3.25" moves behind the number.
  const std::pair<const char*, const char*> cases[] = {
      {"  12.5 lb\r\n", "   12.50000 "}, {"0.75\r\n", "    0.75000 "},
      {"123456\r\n", "12345.00000 "},    {"-3.25\r\n", "    3.25000-"},
      {"0\r\n", "    0.00000 "},
  };
  for (const auto& [answer, shown] : cases) {
    SCOPED_TRACE(answer);
    Station t;
    PlayedScale scale(t.pty, PlayedScale::Then::Answer, answer);
    readScaleIntoForm(*t.frame, kScaleQuantityRow, t.ports);
    EXPECT_EQ(scale.heard(), "SEND\r\n");
    EXPECT_EQ(t.quantity(), shown);
    EXPECT_EQ(t.tp.platform.screen.attrAt(kScaleQuantityRow, kScaleQuantityCol), attrOf(7, 0));
  }
}

// The scale file may name the serial line by its device path, with no
// COM setting behind it.
TEST(ReadScale, AScaleNamedByItsDevicePathAnswers) {
  Station t;
  // Dropping the settings for the COM names leaves the path in the scale file as the only way to
  // the device.
  t.ports = SerialPorts{};
  t.scaleFile(t.pty.slavePath() + ":9600,N,8,1");
  PlayedScale scale(t.pty, PlayedScale::Then::Answer, "  12.5 lb\r\n");
  readScaleIntoForm(*t.frame, kScaleQuantityRow, t.ports);
  EXPECT_EQ(scale.heard(), "SEND\r\n");
  EXPECT_EQ(t.quantity(), "   12.50000 ") << t.messageLine();
}

TEST(ReadScale, WithoutAReadingTheQuantityStaysAndTheMessageSaysWhy) {
  struct Case {
    const char* what;
    // No value and an empty text are different cases: the first leaves the station without the
    // file, the second creates one of zero bytes.
    std::optional<std::string> scaleFile;  // nothing: no file
    std::optional<PlayedScale::Then> scale;
    std::string message;
  };
  const Case cases[] = {
      {"a silent scale", "COM1:9600,N,8,1", PlayedScale::Then::StaySilent,
       "SYSXXX:No reading from the scale COM1:."},
      {"an answer without a weight", "COM1:", PlayedScale::Then::Answer,
       "SYSXXX:The scale sent no weight."},
      {"a scale that hangs up", "COM1:", PlayedScale::Then::HangUp,
       "SYSXXX:Scale COM1: device error 57."},
      {"no scale file", std::nullopt, std::nullopt,
       "SYSXXX:No scale at this station (KORVUSCL.DTA)."},
      {"an empty scale file", "", std::nullopt, "SYSXXX:No scale at this station (KORVUSCL.DTA)."},
      {"a port not set up", "COM2:9600,N,8,1", std::nullopt,
       "SYSXXX:Scale COM2: not set (KORVU_COM2)."},
      {"a device path that is no serial line", "/dev/null", std::nullopt,
       "SYSXXX:Scale /dev/null not a serial line."},
      {"a data file", "KORVUINV.DTA", std::nullopt, "SYSXXX:Scale KORVUINV.DTA not a COM port."},
      {"settings the line cannot take", "COM1:9600,Q", std::nullopt,
       "SYSXXX:Scale COM1: bad line settings."},
      {"a missing device", "COM3:", std::nullopt,
       "SYSXXX:Scale COM3: cannot be opened (error 68)."},
      {"a setting that names a plain file", "COM4:", std::nullopt,
       "SYSXXX:Scale COM4: cannot be opened (error 68)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Station t;
    // COM3 leads to a path that does not exist and COM4 to an ordinary data file, while COM2 stays
    // without a setting. Each must end in its own message.
    t.ports.set(3, (t.dir / "no-such-tty").string());
    t.ports.set(4, (t.dir / "KORVUCNF.DTA").string());
    const std::string config = fileBytes(t.dir / "KORVUCNF.DTA");
    std::filesystem::remove(t.dir / kScaleFile);
    if (c.scaleFile) {
      writeBytes(t.dir / kScaleFile, c.scaleFile->empty() ? "" : *c.scaleFile + "\r\n");
    }
    std::optional<PlayedScale> scale;
    // The answer is handed over in every case with a scale, but PlayedScale sends it only for
    // Then::Answer.
    if (c.scale) scale.emplace(t.pty, *c.scale, "lb\r\n");
    readScaleIntoForm(*t.frame, kScaleQuantityRow, t.ports);
    // Ends the scale's thread before the results are compared.
    scale.reset();
    EXPECT_EQ(t.quantity(), Station::kFive);
    EXPECT_EQ(t.messageLine(), blanked(c.message));
    EXPECT_EQ(fileBytes(t.dir / "KORVUCNF.DTA"), config);  // nothing written to a file
    if (c.scaleFile && c.scaleFile->empty()) {
      // A scale file of zero bytes is expected to be gone after the attempt.
      EXPECT_FALSE(std::filesystem::exists(t.dir / kScaleFile));
    }
  }
}

std::size_t openDescriptors() {
  std::size_t n = 0;
  // The iterator's own descriptor may be counted too, but it is so on both calls and drops out of
  // the comparison.
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
  return n;
}

TEST(ReadScale, TheDeviceIsClosedAndTheLockFreeAfterEachReading) {
  Station t;
  // Taken after the Station is built, so the descriptors that the frame and the pseudo-terminal
  // keep open are in both counts.
  const std::size_t before = openDescriptors();
  for (int k = 0; k < 2; ++k) {
    PlayedScale scale(t.pty, PlayedScale::Then::Answer, "12.5\r\n");
    readScaleIntoForm(*t.frame, kScaleQuantityRow, t.ports);
    EXPECT_EQ(scale.heard(), "SEND\r\n");
  }
  EXPECT_EQ(openDescriptors(), before);
  // Opened after the descriptors are counted, so it cannot disturb that comparison. The lock is
  // asked for through this separate object and must be granted.
  RecordFile other(t.dir / mesrec::kFileName, mesrec::kRecordLength);
  EXPECT_NO_THROW(other.lock(mesrec::kScaleLock));
}

TEST(ReadScale, OnlyOnTheQuantityRow) {
  Station t;
  readScaleIntoForm(*t.frame, kScaleQuantityRow - 1, t.ports);
  EXPECT_EQ(t.messageLine().substr(0, 7), "SYS103:");
  // Silence on the line shows that the row is checked before anything is sent.
  EXPECT_EQ(t.pty.readFromProgram(50), "");  // the scale was not asked
  EXPECT_EQ(t.quantity(), Station::kFive);
}

}  // namespace
}  // namespace korvu
