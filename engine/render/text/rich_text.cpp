/*
 * Turns tagged text into a flat list of styled code points in one pass. parseRichText() keeps the
 * open tags in a State and stamps the current style onto each character; at an opening angle
 * bracket it lets applyTag() change the State or, for a break tag, add the newline itself. When
 * applyTag() refuses, the State is unchanged and the bracket goes out as an ordinary character.
 */
#include "render/text/rich_text.h"

#include <cctype>
#include <charconv>
#include <string>

#include "render/text/utf8.h"

namespace hf {
namespace {

std::string lower(std::string_view s) {
  std::string out(s);
  // tolower is undefined for negative values other than EOF, and UTF-8 bytes can be negative as
  // plain char.
  for (char& c : out)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool readColor(std::string_view v, Color& out) {
  if (v.size() != 7 && v.size() != 9) return false;
  if (v[0] != '#') return false;
  for (char c : v.substr(1)) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  }
  out = Color::hex(std::string(v).c_str());
  return true;
}

bool readNumber(std::string_view v, float& out) {
  auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
  // The whole value must be consumed, so "12px" is refused.
  return ec == std::errc() && end == v.data() + v.size();
}

// <size=N>, <size=N%>, <size=+N>, <size=-N>; N in label units. Returns the scale to the label size.
bool readSize(std::string_view v, float baseSize, float& scale) {
  if (v.empty()) return false;
  float n = 0;
  // For a label size of 40, "50%" gives 0.5, "+10" gives 1.25 and "20" gives 0.5.
  if (v.back() == '%') {
    if (!readNumber(v.substr(0, v.size() - 1), n)) return false;
    scale = n / 100.0f;
  } else if (v[0] == '+' || v[0] == '-') {
    // from_chars takes no leading plus, so the sign is cut off and applied by hand.
    if (!readNumber(v.substr(1), n)) return false;
    scale = (baseSize + (v[0] == '+' ? n : -n)) / baseSize;
  } else {
    if (!readNumber(v, n)) return false;
    scale = n / baseSize;
  }
  // A size of zero or less refuses the tag: "-40" on a label of 40 shows as text.
  return scale > 0;
}

// Colours and sizes are stacks whose bottom entry is the label's own and is never popped, so
// back() stays valid. Bold and italic need only a count of open tags.
struct State {
  std::vector<Color> colors;
  std::vector<float> sizes;
  int bold = 0;
  int italic = 0;
};

// Applies the tag between the angle brackets; false when it is not a tag this reader knows.
bool applyTag(std::string_view body, State& s, std::vector<RichChar>& out, std::uint32_t source,
              float baseSize, bool baseBold) {
  std::string tag = lower(body);
  std::string_view name = tag, value;
  if (auto eq = tag.find('='); eq != std::string::npos) {
    name = std::string_view(tag).substr(0, eq);
    // Cut from the body as written, not from the lowercased copy; both have the same length, so eq
    // fits either.
    value = std::string_view(body).substr(eq + 1);
    if (value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0]) {
      value = value.substr(1, value.size() - 2);
    }
  }
  auto pop = [](auto& stack) {
    if (stack.size() > 1) stack.pop_back();
  };
  if (name == "color" && !value.empty()) {
    Color c;
    if (!readColor(value, c)) return false;
    s.colors.push_back(c);
  } else if (name == "size" && !value.empty()) {
    float scale;
    if (!readSize(value, baseSize, scale)) return false;
    s.sizes.push_back(scale);
  } else if (tag == "/color") {
    pop(s.colors);
  } else if (tag == "/size") {
    pop(s.sizes);
  } else if (tag == "b") {
    ++s.bold;
  } else if (tag == "/b") {
    if (s.bold > 0) --s.bold;
  } else if (tag == "i") {
    ++s.italic;
  } else if (tag == "/i") {
    if (s.italic > 0) --s.italic;
  } else if (tag == "br" || tag == "br/" || tag == "br /") {
    out.push_back({U'\n', source, s.colors.back(), s.colors.size() > 1, s.sizes.back(),
                   baseBold || s.bold > 0, s.italic > 0});
  } else {
    return false;
  }
  return true;
}

}  // namespace

std::vector<RichChar> parseRichText(std::string_view text, Color baseColor, float baseSize,
                                    bool baseBold, bool tags) {
  std::vector<RichChar> out;
  out.reserve(text.size());
  State s;
  s.colors.push_back(baseColor);
  s.sizes.push_back(1.0f);
  std::size_t pos = 0;
  while (pos < text.size()) {
    auto start = static_cast<std::uint32_t>(pos);
    if (tags && text[pos] == '<') {
      auto close = text.find('>', pos + 1);
      if (close != std::string_view::npos &&
          applyTag(text.substr(pos + 1, close - pos - 1), s, out, start, baseSize, baseBold)) {
        pos = close + 1;
        continue;
      }
    }
    // After a refused tag only the bracket itself is consumed, so a known tag that starts before
    // the next closing bracket is still found.
    char32_t cp = utf8::next(text, pos);
    out.push_back({cp, start, s.colors.back(), s.colors.size() > 1, s.sizes.back(),
                   baseBold || s.bold > 0, s.italic > 0});
  }
  return out;
}

}  // namespace hf
