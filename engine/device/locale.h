#pragma once
// What the game asks of the system: its language and region, the device and its operating
// system, and the application's own name and version.
#include <optional>
#include <string>
#include <string_view>

namespace hf {

enum class SystemLanguage { korean, japanese, russian, other };

struct LocaleInfo {
  std::string language;  // ISO 639 code in lower case ("ko"); empty for the C locale
  std::string region;    // ISO 3166 two-letter code in upper case ("KR"); empty when none is named
};

// Reads a POSIX locale name ("ko_KR.UTF-8", "sr_RS@latin", "C") or a language tag ("de-DE").
LocaleInfo parseLocale(std::string_view name);
// The user's locale: the override when one is set, else the first non-empty of LC_ALL,
// LC_MESSAGES and LANG (the order in which the system itself consults them).
LocaleInfo systemLocale();
SystemLanguage systemLanguage();
// The region of the user's locale, or empty.
std::string systemRegion();
// Replaces the environment's locale with `name` (as parseLocale reads it); nullopt removes the
// override. For tests and the command line.
void setLocaleOverride(std::optional<std::string> name);

// The machine's vendor and product as the firmware names them, else its architecture.
std::string deviceModel();
// The distribution's name from os-release and the kernel, e.g.
// "Debian GNU/Linux 12 (bookworm) (Linux 6.1.0-18-amd64)".
std::string operatingSystem();
// PRETTY_NAME (or else NAME) of an os-release text; empty when it has neither.
std::string osReleaseName(std::string_view osRelease);

std::string applicationVersion();  // "0.1.0"
std::string productName();         // "Halfturn"

}  // namespace hf
