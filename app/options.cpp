/*
 * Turns the command line into game options, or into a text and exit code when the program should
 * stop. parseGameOptions() fills in options only on its last path, so a caller tests that member
 * first.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <charconv>

#include "device/locale.h"

bool parseSize(const std::string& text, int& width, int& height) {
  std::size_t x = text.find('x');
  if (x == std::string::npos) return false;
  auto number = [](std::string_view s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole part must be digits: in "540x960x2" the second part is "960x2", which stops at the
    // x and fails. The output is written before the range is tested, so width and height count
    // only when parseSize() returns true.
    return ec == std::errc() && p == s.data() + s.size() && out >= 240 && out <= 4096;
  };
  std::string_view all(text);
  return number(all.substr(0, x), width) && number(all.substr(x + 1), height);
}

ParsedOptions parseGameOptions(const std::vector<std::string>& args) {
  CLI::App app{"Halfturn: a room-escape puzzle game, played by touch or with the mouse."};
  app.name("halfturn");
  GameOptions options;
  std::string data, size;
  bool version = false;
  app.add_option("--data", data, "Folder of the saves, preferences and log")->type_name("DIR");
  app.add_option("--size", size, "The game's portrait screen in pixels, e.g. 540x960")
      ->type_name("WxH");
  app.add_flag("--version", version, "Print the version and exit");

  // CLI11 takes its argument vector in reverse order, last argument first.
  std::vector<std::string> reversed(args.rbegin(), args.rend());
  ParsedOptions result;
  try {
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    result.output = app.help();
    return result;
  } catch (const CLI::ParseError& e) {
    result.exitCode = 2;
    result.output = "halfturn: " + std::string(e.what()) + " (see halfturn --help)\n";
    return result;
  }
  // Tested before the size, so --version prints and exits with 0 even beside a bad --size.
  if (version) {
    result.output = hf::productName() + " " + hf::applicationVersion() + "\n";
    return result;
  }
  if (!size.empty() && !parseSize(size, options.width, options.height)) {
    result.exitCode = 2;
    result.output =
        "halfturn: --size takes WIDTHxHEIGHT in pixels, each 240 to 4096, such as "
        "540x960; not '" +
        size + "'\n";
    return result;
  }
  options.data = data;
  result.options = options;
  return result;
}
