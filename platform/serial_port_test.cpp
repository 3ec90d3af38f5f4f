/*
 * Checks the serial code from settings text to an open line. Parsing, name mapping and the driver
 * look-up run as tables of cases, each row traced by its own text or device numbers when it fails.
 * Tests that need a device open the slave side of a PseudoTerminal while the test plays the device
 * on the other side, so no serial hardware is needed.
 */
#include "platform/serial_port.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/run_error.h"
#include "testing/test_platform.h"

namespace korvu {
namespace {

// An empty item keeps its default: ",N,8" still gives 300 baud and 1 stop bit. Blanks and lower
// case are accepted and items after the fourth ignored, but one bad item refuses the whole text.
TEST(SerialSettings, ParsedAsDosTakesThem) {
  struct Case {
    const char* text;
    std::optional<SerialSettings> want;
  };
  const Case cases[] = {
      {"", SerialSettings{300, 'E', 7, 1}},
      {"9600,N,8,1", SerialSettings{9600, 'N', 8, 1}},
      {" 1200 , o , 7 , 2 ,CS0,DS0,CD0", SerialSettings{1200, 'O', 7, 2}},
      {",N,8", SerialSettings{300, 'N', 8, 1}},
      {"110", SerialSettings{110, 'E', 7, 2}},  // two stop bits at 110 baud and below
      {"110,E,7,1", SerialSettings{110, 'E', 7, 1}},
      {"4800,S", SerialSettings{4800, 'S', 7, 1}},
      {"9601,N,8,1", std::nullopt},
      {"fast", std::nullopt},
      {"9600,X,8,1", std::nullopt},
      {"9600,N,9,1", std::nullopt},
      {"9600,N,8,3", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parseSerialSettings(c.text), c.want);
  }
}

// COM1 and COM3 are set and COM2 stays empty, so both kinds of COM name are covered.
// "/dev/ttyS0/../sda" starts with a configured path, so a mere prefix match would let it through.
TEST(SerialDevice, NamesMapThroughTheComSettingsOnly) {
  SerialPorts ports;
  ports.set(1, "/dev/ttyS0");
  ports.set(3, "/dev/ttyUSB0");
  struct Case {
    const char* deviceText;
    std::string path;  // empty: refused
    SerialSettings settings;
  };
  const SerialSettings dos{};
  const Case cases[] = {
      {"COM1:9600,N,8,1", "/dev/ttyS0", {9600, 'N', 8, 1}},
      {"  com3:  ", "/dev/ttyUSB0", dos},
      {"COM1", "/dev/ttyS0", dos},
      {"/dev/ttyUSB0", "/dev/ttyUSB0", dos},  // what COM3 names
      {"/dev/ttyUSB0:2400,N,8,1", "/dev/ttyUSB0", {2400, 'N', 8, 1}},
      {"COM2:9600,N,8,1", "", dos},  // not set
      {"COM5:", "", dos},
      {"/dev/sda", "", dos},
      {"/dev/ttyS0/../sda", "", dos},
      {"LPT1:", "", dos},
      {"SCALE.DAT", "", dos},
      {"../dev/ttyS0", "", dos},
      {"COM1:9600,Q", "", dos},
      {"", "", dos},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deviceText);
    const SerialDevice d = resolveSerialDevice(c.deviceText, ports);
    EXPECT_EQ(d.path, c.path);
    // Exactly one of path and refusal is filled, so a caller can test either.
    EXPECT_EQ(d.refusal.empty(), !c.path.empty()) << d.refusal;
    // For a refused row the settings in the table are only filler and are not compared.
    if (!c.path.empty()) {
      EXPECT_EQ(d.settings, c.settings);
    }
  }
  EXPECT_EQ(resolveSerialDevice("COM2:", ports).refusal, "not set (KORVU_COM2)");
}

// A table as the kernel lists its tty drivers.
constexpr const char* kDriverTable =
    "/dev/tty             /dev/tty        5       0 system:/dev/tty\n"
    "/dev/console         /dev/console    5       1 system:console\n"
    "/dev/ptmx            /dev/ptmx       5       2 system\n"
    "usbserial            /dev/ttyUSB   188 0-511 serial\n"
    "serial_8250          /dev/ttyS       4      64 serial\n"
    "pty_slave            /dev/pts      136 0-1048575 pty:slave\n"
    "pty_master           /dev/ptm      128 0-1048575 pty:master\n"
    "unknown              /dev/tty        4 1-63 console\n";

// Minor ranges include both ends: "0-511" owns 511 but not 512, and a lone "64" owns just 64.
// Major 4 belongs to both the serial driver and the console driver, so 4:1 shows that the minor
// and the type must be looked at too.
TEST(SerialDevice, SerialAndPseudoTerminalSlaveDriversOwnSerialLines) {
  struct Case {
    unsigned major, minor;
    bool owned;
  };
  const Case cases[] = {
      {188, 0, true},  {188, 511, true}, {188, 512, false},  // USB serial
      {4, 64, true},   {4, 65, false},                       // one 8250 port
      {136, 3, true},                                        // a pseudo-terminal slave
      {5, 0, false},   {5, 1, false},    {5, 2, false},      // tty, console, ptmx
      {128, 3, false},                                       // a master
      {4, 1, false},                                         // a virtual console
      {8, 0, false},                                         // a disk
  };
  for (const Case& c : cases) {
    EXPECT_EQ(serialDriverOwns(kDriverTable, c.major, c.minor), c.owned)
        << c.major << ":" << c.minor;
  }
  EXPECT_FALSE(serialDriverOwns("", 188, 0));
  // A minor field that is no number must match nothing; read as 0 it would own 188:0.
  EXPECT_FALSE(serialDriverOwns("usbserial /dev/ttyUSB 188 x serial\n", 188, 0));
}

// A device path that is a serial line is taken as it stands; other files
// and devices are not, terminals that are no line (the operator's own)
// included.
TEST(SerialDevice, ADevicePathIsTakenWhenItIsASerialLine) {
  PseudoTerminal pty;
  testing::TempDir dir;
  std::ofstream(dir / "FILE") << "x";
  // With no COM setting, a path can be accepted only for being a serial line.
  const SerialPorts none;
  EXPECT_TRUE(isSerialLine(pty.slavePath()));
  const SerialDevice d = resolveSerialDevice(pty.slavePath() + ":9600,N,8,1", none);
  EXPECT_EQ(d.path, pty.slavePath());
  EXPECT_EQ(d.settings, (SerialSettings{9600, 'N', 8, 1}));
  EXPECT_EQ(d.refusal, "");
  for (const std::string& path :
       {(dir / "FILE").string(), (dir / "MISSING").string(), dir.path().string(),
        std::string("/dev/null"), std::string("/dev/tty"), std::string("/dev/ptmx")}) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(isSerialLine(path));
    // The settings are valid, so the refusal can come only from the path.
    const SerialDevice r = resolveSerialDevice(path + ":9600", none);
    EXPECT_EQ(r.path, "");
    EXPECT_EQ(r.refusal, "not a serial line");
  }
  // A relative path is no device path.
  EXPECT_EQ(resolveSerialDevice("pts/0", none).refusal, "not a COM port");
}

// The CR LF must arrive unchanged, which output translation would break by adding a second CR.
// "7.5" has no line end, so a line still in line-editing mode would hold the bytes back and the
// reads would time out.
TEST(SerialPort, TalksToTheDeviceAndTimesOut) {
  PseudoTerminal pty;
  SerialPort line(pty.slavePath(), SerialSettings{9600, 'N', 8, 1});
  line.write("SEND\r\n");
  EXPECT_EQ(pty.readFromProgram(200), "SEND\r\n");
  pty.writeToProgram("7.5");
  EXPECT_EQ(line.readByte(500), std::optional<std::uint8_t>('7'));
  EXPECT_EQ(line.readByte(500), std::optional<std::uint8_t>('.'));
  EXPECT_EQ(line.readByte(500), std::optional<std::uint8_t>('5'));
  EXPECT_EQ(line.readByte(50), std::nullopt);
}

// Silence gives nothing, but a hang-up must throw, or a caller would keep waiting on a dead line.
TEST(SerialPort, ALineThatHangsUpIsAnInputOutputError) {
  PseudoTerminal pty;
  SerialPort line(pty.slavePath(), SerialSettings{});
  pty.hangUp();
  try {
    line.readByte(200);
    FAIL() << "no error";
  } catch (const RunError& e) {
    EXPECT_EQ(e.code(), rterr::kDeviceIo);
  }
}

// FILE exists but is no terminal and MISSING cannot be opened; both give the same error code.
TEST(SerialPort, WhatIsNotASerialLineIsUnavailable) {
  testing::TempDir dir;
  std::ofstream(dir / "FILE") << "x";
  for (const auto& path : {dir / "FILE", dir / "MISSING"}) {
    SCOPED_TRACE(path.string());
    try {
      SerialPort line(path, SerialSettings{});
      FAIL() << "opened";
    } catch (const RunError& e) {
      EXPECT_EQ(e.code(), rterr::kDeviceUnavailable);
    }
  }
}

}  // namespace
}  // namespace korvu
