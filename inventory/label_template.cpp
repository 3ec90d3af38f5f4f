#include "inventory/label_template.h"

#include <algorithm>
#include <optional>

#include "platform/basic_numbers.h"

namespace korvu {

namespace {

enum class TagKind { Field, Width, Printer, Pause, Price, Line, Shell };

// Where a field tag's value comes from.
enum class Source { Element, StockKey, Description };

struct FieldTag {
  std::string_view text;
  Source source;
  int element;       // Source::Element: index 0..10
  int defaultWidth;  // 0: the value's own length (the stock key)
};

constexpr FieldTag kFieldTags[] = {
    {"<SKU>", Source::Element, 0, 5},
    {"<PLU>", Source::StockKey, 0, 0},
    {"<BARCODE>", Source::StockKey, 0, 0},
    {"<DESCRIPTION>", Source::Description, 0, 30},
    {"<DESC>", Source::Description, 0, 30},
    {"<DETAIL1>", Source::Element, 1, 30},
    {"<DETAIL 1>", Source::Element, 1, 30},
    {"<DETAIL2>", Source::Element, 2, 30},
    {"<DETAIL 2>", Source::Element, 2, 30},
    {"<CROSS REFERENCE>", Source::Element, 3, 8},
    {"<CROSS REF>", Source::Element, 3, 8},
    {"<C/R>", Source::Element, 3, 8},
    {"<CR>", Source::Element, 3, 8},
    {"<CLASSIFICATION>", Source::Element, 4, 3},
    {"<CLASS>", Source::Element, 4, 3},
    {"<LOCATION>", Source::Element, 5, 30},
    {"<BIN NUMBER>", Source::Element, 5, 30},
    {"<BIN>", Source::Element, 5, 30},
    {"<UNIT OF MEASURE>", Source::Element, 6, 2},
    {"<UNITS>", Source::Element, 6, 2},
    {"<UNIT>", Source::Element, 6, 2},
    {"<MAT>", Source::Element, 7, 3},
    {"<MATID>", Source::Element, 7, 3},
    {"<MAT ID>", Source::Element, 7, 3},
    {"<MATRIX ID>", Source::Element, 7, 3},
    {"<LEVEL #1>", Source::Element, 8, 15},
    {"<LEVEL 1>", Source::Element, 8, 15},
    {"<LEVEL1>", Source::Element, 8, 15},
    {"<LEVEL #2>", Source::Element, 9, 15},
    {"<LEVEL 2>", Source::Element, 9, 15},
    {"<LEVEL2>", Source::Element, 9, 15},
    {"<LEVEL #3>", Source::Element, 10, 15},
    {"<LEVEL 3>", Source::Element, 10, 15},
    {"<LEVEL3>", Source::Element, 10, 15},
};

struct ControlTag {
  std::string_view text;
  TagKind kind;
};

constexpr ControlTag kControlTags[] = {
    {"<PRINTER>", TagKind::Printer}, {"<PAUSE>", TagKind::Pause}, {"<PRICE>", TagKind::Price},
    {"<LINE>", TagKind::Line},       {"<SHELL>", TagKind::Shell},
};

constexpr int kShellDefaultWidth = 1;
constexpr std::string_view kPriceMask = "$$#,###.##";

// One piece of a template line: its own text, or a tag at its first
// occurrence.
struct Piece {
  bool isTag = false;
  TagKind kind = TagKind::Field;
  std::string text;  // the template's text (for a tag: the tag itself)
  const FieldTag* field = nullptr;
  int width = 0;             // TagKind::Width: its value
  bool twoDigits = false;    // TagKind::Width: "<dd>"
  std::size_t position = 0;  // where it starts in the line
};

// A width tag "<d>" (0-9) or "<dd>" (00-30).
std::optional<Piece> widthTag(std::string_view t) {
  const std::string_view digits = t.substr(1, t.size() - 2);
  if (digits.empty() || digits.size() > 2) return std::nullopt;
  int n = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  if (digits.size() == 2 && n > 30) return std::nullopt;
  Piece p;
  p.isTag = true;
  p.kind = TagKind::Width;
  p.width = n;
  p.twoDigits = digits.size() == 2;
  return p;
}

std::optional<Piece> tagOf(std::string_view t) {
  for (const FieldTag& f : kFieldTags) {
    if (f.text == t) {
      Piece p;
      p.isTag = true;
      p.kind = TagKind::Field;
      p.field = &f;
      return p;
    }
  }
  for (const ControlTag& c : kControlTags) {
    if (c.text == t) {
      Piece p;
      p.isTag = true;
      p.kind = c.kind;
      return p;
    }
  }
  return widthTag(t);
}

// The one pass: the line's own text cut into pieces, each tag at its first
// occurrence becoming a tag piece; a repeated tag and anything that only
// looks like a tag stay text.
std::vector<Piece> piecesOf(std::string_view line) {
  std::vector<Piece> pieces;
  std::vector<std::string> seen;
  auto addText = [&](std::string_view t, std::size_t at) {
    if (t.empty()) return;
    if (pieces.empty() || pieces.back().isTag) {
      Piece p;
      p.position = at;
      pieces.push_back(std::move(p));
    }
    pieces.back().text += t;
  };
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] == '<') {
      const std::size_t close = line.find('>', i);
      if (close != std::string_view::npos) {
        const std::string_view candidate = line.substr(i, close - i + 1);
        std::optional<Piece> tag = tagOf(candidate);
        if (tag && std::find(seen.begin(), seen.end(), candidate) == seen.end()) {
          seen.emplace_back(candidate);
          tag->text = std::string(candidate);
          tag->position = i;
          pieces.push_back(std::move(*tag));
          i = close + 1;
          continue;
        }
      }
    }
    addText(line.substr(i, 1), i);
    ++i;
  }
  return pieces;
}

const Piece* find(const std::vector<Piece>& pieces, TagKind kind) {
  for (const Piece& p : pieces) {
    if (p.isTag && p.kind == kind) return &p;
  }
  return nullptr;
}

int lineWidth(const std::vector<Piece>& pieces) {
  int one = -1, two = -1;
  for (const Piece& p : pieces) {
    if (!p.isTag || p.kind != TagKind::Width) continue;
    if (p.twoDigits) {
      two = std::max(two, p.width);
    } else {
      one = std::max(one, p.width);
    }
  }
  return two >= 0 ? two : std::max(one, 0);
}

const std::string& valueOf(const FieldTag& f, const LabelData& data) {
  switch (f.source) {
    case Source::StockKey:
      return data.stockKey;
    case Source::Description:
      return data.description;
    case Source::Element:
      break;
  }
  return data.fields[static_cast<std::size_t>(f.element)];
}

// The value of a field tag in its field: `width` characters, or the tag's
// own width when `width` is 0.
std::string filled(const FieldTag& f, const LabelData& data, int width) {
  const std::string& value = valueOf(f, data);
  const std::size_t w = static_cast<std::size_t>(
      width > 0 ? width : (f.defaultWidth > 0 ? f.defaultWidth : static_cast<int>(value.size())));
  std::string s = value.substr(0, std::min(value.size(), w));
  s.resize(w, ' ');
  return s;
}

// The printed form of pieces[from, to): text as it stands, field tags
// filled, width tags gone, other tags as their own text.
std::string render(const std::vector<Piece>& pieces, std::size_t from, std::size_t to,
                   const LabelData& data, int width) {
  std::string out;
  for (std::size_t k = from; k < to; ++k) {
    const Piece& p = pieces[k];
    if (!p.isTag) {
      out += p.text;
    } else if (p.kind == TagKind::Field) {
      out += filled(*p.field, data, width);
    } else if (p.kind != TagKind::Width) {
      out += p.text;
    }
  }
  return out;
}

std::size_t indexOf(const std::vector<Piece>& pieces, const Piece* p) {
  return static_cast<std::size_t>(p - pieces.data());
}

// The number the line's own text starts with: the text before the first
// tag other than a width tag; filled-in values never count.
double leadingNumber(const std::vector<Piece>& pieces) {
  std::string lead;
  for (const Piece& p : pieces) {
    if (!p.isTag) {
      lead += p.text;
    } else if (p.kind != TagKind::Width) {
      break;
    }
  }
  return basic::val(lead);
}

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

// The program and its arguments of a "<SHELL>" line.
LabelLine runLine(const std::vector<Piece>& pieces, const Piece& shell, const LabelData& data,
                  int width) {
  LabelLine out;
  out.kind = LabelLine::Kind::Run;
  std::string word;
  bool inWord = false;
  bool wordHasValue = false;
  auto endWord = [&] {
    if (!inWord) return;
    if (out.argv.empty() && wordHasValue) out.programFromValue = true;
    out.argv.push_back(std::move(word));
    word.clear();
    inWord = wordHasValue = false;
  };
  auto addText = [&](std::string_view t) {
    for (char c : t) {
      if (isBlank(c)) {
        endWord();
      } else {
        word.push_back(c);
        inWord = true;
      }
    }
  };
  bool dropNext = false;
  for (const Piece& p : pieces) {
    if (&p == &shell) {
      addText(std::string(static_cast<std::size_t>(width > 0 ? width : kShellDefaultWidth), ' '));
      dropNext = true;
      continue;
    }
    if (!p.isTag) {
      addText(std::string_view(p.text).substr(dropNext ? 1 : 0));
    } else if (p.kind == TagKind::Field) {
      // The value as its field holds it, without the blanks that fill the
      // field: one piece of one argument, whatever characters it holds.
      std::string v = filled(*p.field, data, width);
      while (!v.empty() && v.back() == ' ') v.pop_back();
      word += v;
      inWord = wordHasValue = true;
    } else if (p.kind != TagKind::Width) {
      addText(p.text);
    }
    dropNext = false;
  }
  endWord();
  if (out.argv.empty()) out.kind = LabelLine::Kind::Nothing;
  return out;
}

}  // namespace

LabelLine fillLabelLine(std::string_view line, const LabelData& data) {
  const std::vector<Piece> pieces = piecesOf(line);
  LabelLine out;

  if (const Piece* printer = find(pieces, TagKind::Printer); printer && printer->position > 0) {
    std::string_view name = line.substr(0, printer->position);
    while (!name.empty() && isBlank(name.front())) name.remove_prefix(1);
    while (!name.empty() && isBlank(name.back())) name.remove_suffix(1);
    out.kind = LabelLine::Kind::Device;
    out.text = std::string(name);
    return out;
  }

  const int width = lineWidth(pieces);
  if (find(pieces, TagKind::Pause)) {
    out.kind = LabelLine::Kind::Pause;
    out.seconds = std::max(0.0, leadingNumber(pieces));
    return out;
  }
  if (const Piece* price = find(pieces, TagKind::Price)) {
    const std::size_t at = indexOf(pieces, price);
    out.kind = LabelLine::Kind::Print;
    out.text = render(pieces, 0, at, data, width) +
               basic::printUsing(kPriceMask, basic::val(data.price)) +
               render(pieces, at + 1, pieces.size(), data, width);
    return out;
  }
  if (find(pieces, TagKind::Line)) {
    out.kind = LabelLine::Kind::Print;
    return out;
  }
  if (const Piece* shell = find(pieces, TagKind::Shell)) {
    return runLine(pieces, *shell, data, width);
  }
  std::string text = render(pieces, 0, pieces.size(), data, width);
  if (std::all_of(text.begin(), text.end(), isBlank)) return out;
  out.kind = LabelLine::Kind::Print;
  out.text = std::move(text);
  return out;
}

}  // namespace korvu
