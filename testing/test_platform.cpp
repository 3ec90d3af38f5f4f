/*
 * Builds the platform a test runs on and reads back what was shown and printed. The constructor
 * sends printers 1 to 4 to files in the data directory and hooks the key script, so that the
 * screen is copied into atEnd when the keys have run out. shown() chooses between that copy and
 * the live screen, while row() and dump() read the live one.
 */
#include "testing/test_platform.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace korvu::testing {

// In memory (/dev/shm) where the machine has it and TMPDIR names no other
// place: the data files are flushed to the disk after every change, and
// tests make thousands of changes.
TempDir::TempDir() {
  const char* tmpdir = std::getenv("TMPDIR");
  std::error_code ec;
  // An empty TMPDIR counts as not set.
  const std::filesystem::path base =
      (!tmpdir || !*tmpdir) && std::filesystem::is_directory("/dev/shm", ec)
          ? std::filesystem::path("/dev/shm")
          : std::filesystem::temp_directory_path();
  std::string tmpl = (base / "korvu-test-XXXXXX").string();
  // mkdtemp writes the final name over the X's in tmpl itself, so a second try needs a freshly
  // built template.
  if (!mkdtemp(tmpl.data())) {
    tmpl = (std::filesystem::temp_directory_path() / "korvu-test-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
  }
  path_ = tmpl;
}

TempDir::~TempDir() {
  std::error_code ec;
  // With an error_code a failed removal is ignored instead of thrown, since an exception leaving a
  // destructor would end the test program.
  std::filesystem::remove_all(path_, ec);
}

namespace {
DeviceTable printersIn(const std::filesystem::path& dir) {
  DeviceTable t;
  for (int n = 1; n <= 4; ++n) {
    PrinterSetting s;
    s.kind = PrinterSetting::Kind::File;
    s.path = (dir / ("LPT" + std::to_string(n) + ".PRN")).string();
    t.set(n, s);
  }
  return t;
}
}  // namespace

void copyScreen(const Screen& from, Screen& to) {
  for (int page = 0; page < Screen::kPages; ++page) {
    for (int r = 1; r <= Screen::kRows; ++r) {
      for (int c = 1; c <= Screen::kCols; ++c) to.setCell(page, r, c, from.cell(page, r, c));
    }
  }
  to.setActivePage(from.activePage());
  to.setVisiblePage(from.visiblePage());
}

TestPlatform::TestPlatform(std::filesystem::path dataDir, DateTime start)
    : clock(start),
      platform(keys, clock, sound, display, chainer, printersIn(dataDir), dataDir, sys) {
  keys.whenUsedUp = [this] {
    // Allocated once, then overwritten by each later call, so it holds the latest such screen.
    if (!atEnd) atEnd = std::make_unique<Screen>();
    copyScreen(platform.screen, *atEnd);
  };
}

Screen& TestPlatform::shown() {
  // atEnd stays set when a test adds more keys, so the remaining count is checked too; without it
  // an old copy would hide the live screen.
  return atEnd && keys.remaining() == 0 ? *atEnd : platform.screen;
}

std::string screenRow(const Screen& sc, int r) {
  std::string s;
  for (int c = 1; c <= Screen::kCols; ++c) {
    s.push_back(static_cast<char>(sc.cell(sc.visiblePage(), r, c).ch));
  }
  return s;
}

std::string screenDump(const Screen& sc) {
  std::ostringstream out;
  for (int r = 1; r <= Screen::kRows; ++r) {
    std::string s = screenRow(sc, r);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    out << (r < 10 ? " " : "") << r << "|" << s << "\n";
  }
  return out.str();
}

std::vector<std::string> TestPlatform::rows() const {
  std::vector<std::string> out;
  for (int r = 1; r <= Screen::kRows; ++r) out.push_back(row(r));
  return out;
}

std::string TestPlatform::row(int r) const {
  return screenRow(platform.screen, r);
}

std::string TestPlatform::shownRow(int r) {
  return screenRow(shown(), r);
}

std::string TestPlatform::dump() const {
  return screenDump(platform.screen);
}

std::string printerOutput(const std::filesystem::path& dataDir, int n) {
  std::ifstream in(dataDir / ("LPT" + std::to_string(n) + ".PRN"), std::ios::binary);
  std::ostringstream s;
  // A file that could not be opened inserts nothing, so a printer never written to gives an empty
  // string.
  s << in.rdbuf();
  return s.str();
}

}  // namespace korvu::testing
