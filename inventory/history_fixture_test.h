// Shared by the purchase-history tests: a frame of the item editor on a
// fresh data directory (network on, so every lock is taken), and entries
// of "KORVUIPH.DTA" written and read as plain rows.
#pragma once

#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string_view>
#include <variant>
#include <vector>

#include "frame/context.h"
#include "frame/frame.h"
#include "frame/frame_test_support.h"
#include "frame/program_traits.h"
#include "platform/record_file.h"
#include "records/purchase_history.h"
#include "testing/data_dir.h"
#include "testing/test_platform.h"

namespace korvu::testing {

// One entry as the tests state it.
struct Row {
  float up = 0;
  float down = 0;
  float purchased = 0;
  float inStock = 0;
  float cost = 0;
  // Rows belong to item 12 unless a test names another item.
  float item = 12;
  float source = 0;
  // Compares the floats exactly, so expected costs should be values a float holds exactly, such as
  // 2.5.
  bool operator==(const Row&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Row& r) {
  return os << "{up " << r.up << ", down " << r.down << ", bought " << r.purchased << ", stock "
            << r.inStock << ", cost " << r.cost << ", item " << r.item << ", source " << r.source
            << "}";
}

// Carries over seven fields; the dates and times stay as a default IPHREC has them.
inline IPHREC entryOf(const Row& r) {
  IPHREC e;
  e.linkUp = r.up;
  e.linkDown = r.down;
  e.purchased = r.purchased;
  e.inStock = r.inStock;
  e.unitCost = r.cost;
  e.item = r.item;
  e.source = r.source;
  return e;
}

// The reverse of entryOf. The values are given by position, so their order must follow the fields
// of Row. Dates and times are dropped, so comparing rows does not notice them.
inline Row rowOf(const IPHREC& e) {
  return Row{e.linkUp, e.linkDown, e.purchased, e.inStock, e.unitCost, e.item, e.source};
}

// Keys, and actions run when the program asks for the key after them (as
// another station would act between two keys).
class ActionKeys : public KeySource {
 public:
  ActionKeys& key(int code) {
    script_.emplace_back(code);
    return *this;
  }
  ActionKeys& keys(std::initializer_list<int> codes) {
    for (int c : codes) key(c);
    return *this;
  }
  ActionKeys& type(std::string_view text) {
    // The cast keeps characters above 127 from turning into negative key codes.
    for (char ch : text) key(static_cast<unsigned char>(ch));
    return *this;
  }
  ActionKeys& then(std::function<void()> action) {
    script_.emplace_back(std::move(action));
    return *this;
  }
  // Runs the actions waiting at the front of the script, then hands out the key behind them. With
  // key A, an action and key B, the first call returns A and the second runs the action before it
  // returns B.
  std::optional<int> poll() override {
    while (!script_.empty() && std::holds_alternative<std::function<void()>>(script_.front())) {
      // Copied and removed before it runs, so an action may itself add to the script.
      const auto action = std::get<std::function<void()>>(script_.front());
      script_.pop_front();
      action();
    }
    // Reached too when the script ended in actions, which have run by now.
    if (script_.empty()) return std::nullopt;
    const int k = std::get<int>(script_.front());
    script_.pop_front();
    return k;
  }
  // Actions count as script: one left after the last key keeps this false until another poll runs
  // it.
  bool exhausted() const override { return script_.empty(); }
  std::size_t remaining() const { return script_.size(); }

 private:
  std::deque<std::variant<int, std::function<void()>>> script_;
};

struct HistoryRun {
  // 5 March 2024, 09:30: date key 1667, 570 minutes.
  static constexpr DateTime kNow{2024, 3, 5, 9, 30, 0, 0};

  HistoryRun() : tp(dir.path(), kNow), context(contextFrom(1)) {
    context.netflag = 1;
    // Built in the body, once netflag is set, so that the frame starts with the network on.
    frame = std::make_unique<Frame>(platform, context, programTraits(46));
  }

  Screen& screen() { return platform.screen; }
  std::string row(int r) const {
    std::string s;
    const Screen& sc = platform.screen;
    for (int c = 1; c <= Screen::kCols; ++c) {
      s.push_back(static_cast<char>(sc.cell(sc.visiblePage(), r, c).ch));
    }
    return s;
  }
  std::vector<std::string> rows() const {
    std::vector<std::string> out;
    for (int r = 1; r <= Screen::kRows; ++r) out.push_back(row(r));
    return out;
  }
  // `width` characters of row `r` from column `col`.
  std::string at(int r, int col, int width) const {
    // Columns count from 1: at(5, 3, 4) gives columns 3 to 6 of row 5.
    return row(r).substr(static_cast<std::size_t>(col - 1), static_cast<std::size_t>(width));
  }

  std::filesystem::path historyPath() const { return dir / kPurchaseHistoryFile; }

  void writeRows(const std::vector<Row>& rows) {
    RecordFile f(historyPath(), IPHREC::kLength);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      // Row 0 becomes record 1, so a link in a row is the 1-based position of its neighbour: down
      // 2 in the first row names the second.
      f.write(static_cast<long>(i + 1), entryOf(rows[i]).encode());
    }
  }
  std::vector<IPHREC> entries() const {
    RecordFile f(historyPath(), IPHREC::kLength);
    std::vector<IPHREC> out;
    for (long n = 1; n <= f.count(); ++n) out.push_back(IPHREC::decode(f.read(n)));
    return out;
  }
  std::vector<Row> historyRows() const {
    std::vector<Row> out;
    for (const IPHREC& e : entries()) out.push_back(rowOf(e));
    return out;
  }

  // Members are built in this order: the directory before the platforms that take its path, the
  // keys before the platform that uses them. The frame comes last and is destroyed first.
  DataDir dir;
  TestPlatform tp;  // the clock, tones, display and chainer
  ActionKeys keys;
  Platform platform{keys, tp.clock, tp.sound, tp.display, tp.chainer, {}, dir.path()};
  Context context;
  std::unique_ptr<Frame> frame;
};

}  // namespace korvu::testing
