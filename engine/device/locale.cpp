/*
 * Reports the device's language, region, model and operating system, and the game's name and
 * version. The language and region come from systemLocale(), which parses the override or the
 * environment afresh on each call, so a change shows at once. The model and the system name are
 * read from system files, with uname as the fallback.
 */
#include "device/locale.h"

#include <sys/utsname.h>

#include <cctype>
#include <cstdlib>
#include <mutex>

#include "device/files.h"

namespace hf {
namespace {

// Guards localeOverride(), which returns a reference to shared state: hold this lock for as long
// as that reference is in use.
std::mutex& overrideMutex() {
  static std::mutex m;
  return m;
}
std::optional<std::string>& localeOverride() {
  static std::optional<std::string> name;
  return name;
}

bool allLetters(std::string_view s) {
  for (char c : s)
    if (!std::isalpha(static_cast<unsigned char>(c))) return false;
  // Empty text does not count as letters, so a name with no language part, such as "_KR", is
  // rejected by parseLocale().
  return !s.empty();
}

std::string changeCase(std::string_view s, int (*f)(int)) {
  std::string out(s);
  for (char& c : out)
    c = static_cast<char>(f(static_cast<unsigned char>(c)));
  return out;
}

std::string trim(std::string s) {
  auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!s.empty() && space(s.back()))
    s.pop_back();
  std::size_t start = 0;
  while (start < s.size() && space(s[start]))
    ++start;
  return s.substr(start);
}

std::string firmwareText(const char* name) {
  FileRead read = readFile(std::string("/sys/devices/virtual/dmi/id/") + name, 4096);
  // An unreadable file and a filler name both end up as empty text, so callers have one case to
  // handle. Trimming comes first because the comparison below needs an exact match.
  std::string text = read.ok() ? trim(read.bytes) : std::string();
  // Boards that were never given a name say so in many ways; none of them names a device.
  for (const char* filler : {"To Be Filled By O.E.M.", "Default string", "System Product Name",
                             "System manufacturer", "Not Specified", "None"}) {
    if (text == filler) return {};
  }
  return text;
}

// The value of one os-release line, unquoted as the shell would.
std::string unquote(std::string_view v) {
  std::string out;
  // The quote character now open, or 0 outside quotes. The other kind of quote inside it is
  // ordinary text.
  char quote = 0;
  for (std::size_t i = 0; i < v.size(); ++i) {
    char c = v[i];
    if (!quote && (c == '"' || c == '\'')) {
      quote = c;
    } else if (quote && c == quote) {
      // A backslash is literal inside single quotes and as the very last character; elsewhere it
      // is dropped and the next character is kept as it is.
      quote = 0;
    } else if (c == '\\' && quote != '\'' && i + 1 < v.size()) {
      out += v[++i];
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

LocaleInfo parseLocale(std::string_view name) {
  // Drops the encoding and modifier: "ko_KR.UTF-8" becomes "ko_KR", then language "ko" and region
  // "KR". Doing this first also lets "C.UTF-8" match "C" below.
  name = name.substr(0, name.find_first_of(".@"));
  if (name == "C" || name == "POSIX") return {};
  std::size_t split = name.find_first_of("_-");
  std::string_view language = name.substr(0, split);
  LocaleInfo info;
  if (!allLetters(language) || language.size() < 2 || language.size() > 3) return info;
  info.language = changeCase(language, ::tolower);
  if (split == std::string_view::npos) return info;
  // A tag may carry a script before its region ("zh-Hant-TW"); the region is the two-letter part.
  std::string_view rest = name.substr(split + 1);
  while (!rest.empty()) {
    std::size_t next = rest.find_first_of("_-");
    std::string_view part = rest.substr(0, next);
    // In "zh-Hant-TW" the four-letter "Hant" is passed over and "TW" taken. In "es-419" nothing
    // matches, so the region is left unset.
    if (part.size() == 2 && allLetters(part)) {
      info.region = changeCase(part, ::toupper);
      break;
    }
    if (next == std::string_view::npos) break;
    rest.remove_prefix(next + 1);
  }
  return info;
}

LocaleInfo systemLocale() {
  {
    std::lock_guard lock(overrideMutex());
    // An override wins even when it parses to nothing; the environment is not consulted then.
    if (localeOverride()) return parseLocale(*localeOverride());
  }
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // The first variable that is not empty decides, whatever it holds: LC_ALL=C hides LANG=ko_KR.
    if (value && value[0]) return parseLocale(value);
  }
  return {};
}

SystemLanguage systemLanguage() {
  std::string language = systemLocale().language;
  if (language == "ko") return SystemLanguage::korean;
  if (language == "ja") return SystemLanguage::japanese;
  if (language == "ru") return SystemLanguage::russian;
  return SystemLanguage::other;
}

std::string systemRegion() {
  return systemLocale().region;
}

void setLocaleOverride(std::optional<std::string> name) {
  std::lock_guard lock(overrideMutex());
  localeOverride() = std::move(name);
}

std::string deviceModel() {
  std::string vendor = firmwareText("sys_vendor");
  std::string product = firmwareText("product_name");
  if (!product.empty()) {
    // Some firmware repeats the vendor in the product name.
    if (vendor.empty() || product.starts_with(vendor)) return product;
    return vendor + " " + product;
  }
  utsname u{};
  // Without a product name the vendor is ignored and only the machine's hardware type, such as
  // "x86_64", is returned.
  if (::uname(&u) == 0) return u.machine;
  return "unknown";
}

std::string osReleaseName(std::string_view text) {
  std::string name;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (line.starts_with("PRETTY_NAME=")) return unquote(line.substr(12));
    // Kept only as a fallback while the scan goes on, since PRETTY_NAME may come on a later line.
    if (line.starts_with("NAME=")) name = unquote(line.substr(5));
  }
  return name;
}

std::string operatingSystem() {
  std::string name;
  for (const char* path : {"/etc/os-release", "/usr/lib/os-release"}) {
    FileRead read = readFile(path, 1 << 16);
    if (read.ok()) {
      name = osReleaseName(read.bytes);
      // The first file that can be read settles it, even if it holds no name; the second is tried
      // only when the first cannot be read.
      break;
    }
  }
  utsname u{};
  std::string kernel = ::uname(&u) == 0 ? std::string(u.sysname) + " " + u.release : "";
  // With both parts known the result reads like "Some Linux (Linux 6.1.0)"; with one, that part
  // stands alone.
  if (name.empty()) return kernel.empty() ? "unknown" : kernel;
  return kernel.empty() ? name : name + " (" + kernel + ")";
}

std::string applicationVersion() {
#ifdef HALFTURN_VERSION
  // Returned as it is, so the macro must expand to a string; a bare 1.2 would not compile.
  return HALFTURN_VERSION;
#else
  return "0.0.0";
#endif
}

std::string productName() {
  return "Halfturn";
}

}  // namespace hf
