// CTRLMENU: the "Control Number Selection Menu" on F10 in a control
// number field: the open payables items of one vendor or consignor, ten
// to a page, each with the date and amount that apply when it is paid
// today; the chosen control number is written into the caller's field.
//
// The open-item index (up to 1000 items from the header's scan start) is
// built on the first use in a run and kept for later ones; each page reads
// only its ten items.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace korvu {

class RecordFile;
class Screen;
class Sound;

struct ControlBoxFiles {
  RecordFile& payables;
  RecordFile& vendors;
  RecordFile& consignors;
  RecordFile& messages;  // lock 100 around the header read
  bool network = true;
};

class ControlNumberBox {
 public:
  // Shows the box for `payeeKey` ("V" and four digits: a vendor; any other
  // letter: a consignor) and writes a chosen number at (row, col + 1).
  // `waitKey` waits for a key with the clock line running. True when a
  // number was chosen.
  bool run(Screen& s, Sound& sound, ControlBoxFiles f, const std::string& payeeKey,
           const std::string& today, int row, int col, const std::function<int()>& waitKey);

  // Builds the index when it is not built yet.
  void buildIndex(ControlBoxFiles f);
  const std::vector<std::pair<long, long>>& index() const { return index_; }

 private:
  bool built_ = false;
  std::vector<std::pair<long, long>> index_;  // control number, payee (negative: consignor)
};

}  // namespace korvu
