/*
 * Checks addresses and hands them to the desktop's handler in a detached process. openMail()
 * checks the recipient, builds a mailto address and goes on through openLink(), so links and mails
 * alike pass isOpenableAddress() before spawnDetached() runs. The encoders keep a mail's subject
 * and body from being read as further parts of the address.
 */
#include "device/links.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "core/log.h"
#include "device/application.h"

namespace hf {
namespace {

// Applies to the finished address, after escaping. A byte can grow to three, so a mail body of
// 11,000 bytes that all need escaping is already too long.
constexpr std::size_t kMaxAddress = 32 * 1024;

// `prefix` must be lower case, since only `text` is folded.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

// The scheme as written, for the log, without the rest of the address.
std::string_view schemeOf(std::string_view address) {
  std::size_t colon = address.find(':');
  // A colon further in than 16 characters is not taken for the end of a scheme, which keeps long
  // text out of the log.
  return colon == std::string_view::npos || colon > 16 ? std::string_view("(none)")
                                                       : address.substr(0, colon);
}

bool plainMailbox(std::string_view to) {
  if (to.empty() || to.find('@') == std::string_view::npos) return false;
  for (char c : to) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u <= ' ' || u >= 0x7f || std::string_view("?&#%\"<>\\").find(c) != std::string_view::npos) {
      return false;
    }
  }
  return true;
}

// The program's file, found on PATH before forking: the child may only make async-signal-safe
// calls, and a PATH search is not one.
std::string findProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string_view dirs = path && path[0] ? path : "/usr/local/bin:/usr/bin:/bin";
  while (!dirs.empty()) {
    std::size_t colon = dirs.find(':');
    std::string_view dir = dirs.substr(0, colon);
    dirs = colon == std::string_view::npos ? std::string_view() : dirs.substr(colon + 1);
    // An empty PATH entry conventionally means the current folder; it is skipped, so no program is
    // picked up from there.
    if (dir.empty()) continue;
    std::string file = std::string(dir) + "/" + name;
    if (::access(file.c_str(), X_OK) == 0) return file;
  }
  return {};
}

// Runs argv detached: a child starts a grandchild and leaves at once, so no process is left for
// the game to wait for. Exec failures come back through a pipe closed on a successful exec.
bool spawnDetached(const std::vector<std::string>& args) {
  std::string program = findProgram(args[0]);
  if (program.empty()) {
    log::warn("cannot open the address: {} is not installed", args[0]);
    return false;
  }
  // Built before the fork because the child must not allocate. The pointers refer to the strings
  // in `args`, which outlive the call; execv does not write to them.
  std::vector<char*> argv;
  for (const std::string& a : args)
    argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  int report[2];
  // Close-on-exec makes the pipe tell the outcomes apart: a successful exec closes the write end
  // and the reader sees end of file, while a failed one sends its errno.
  if (::pipe2(report, O_CLOEXEC) != 0) return false;
  pid_t child = ::fork();
  if (child < 0) {
    ::close(report[0]);
    ::close(report[1]);
    return false;
  }
  if (child == 0) {
    // Only async-signal-safe calls from here on.
    ::setsid();
    pid_t grandchild = ::fork();
    if (grandchild == 0) {
      int null = ::open("/dev/null", O_RDWR);
      if (null >= 0) {
        ::dup2(null, 0);
        ::dup2(null, 1);
      }
      ::execv(program.c_str(), argv.data());
      int e = errno;
      [[maybe_unused]] ssize_t n = ::write(report[1], &e, sizeof e);
      ::_exit(127);
    }
    ::_exit(grandchild < 0 ? 1 : 0);
  }
  ::close(report[1]);
  // Reaps the first child, which exits right after its own fork, so this wait is short. Its exit
  // code says only whether that second fork worked.
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  int execError = 0;
  ssize_t n;
  // Blocks until the grandchild has run exec or exited. The parent's own write end has to be
  // closed before this, or end of file would never come.
  while ((n = ::read(report[0], &execError, sizeof execError)) < 0 && errno == EINTR) {
  }
  ::close(report[0]);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    log::warn("cannot start {}", args[0]);
    return false;
  }
  if (n > 0) {
    log::warn("cannot start {}: {}", args[0], std::strerror(execError));
    return false;
  }
  return true;
}

}  // namespace

bool isOpenableAddress(std::string_view address) {
  if (address.size() > kMaxAddress) return false;
  for (char c : address) {
    unsigned char u = static_cast<unsigned char>(c);
    // Bytes from 0x80 up pass, so unescaped UTF-8 in an address is accepted.
    if (u <= ' ' || u == 0x7f) return false;
  }
  for (std::string_view web : {"http://", "https://"}) {
    if (startsWithNoCase(address, web)) return address.size() > web.size();
  }
  return startsWithNoCase(address, "mailto:") && address.size() > 7;
}

std::vector<std::string> openCommand(std::string_view address) {
  if (!isOpenableAddress(address)) return {};
  return {"xdg-open", std::string(address)};
}

bool openLink(std::string_view address) {
  std::vector<std::string> command = openCommand(address);
  if (command.empty()) {
    log::error(
        "refused to open an address with the scheme \"{}\"; only http, https and mailto "
        "addresses are opened",
        schemeOf(address));
    return false;
  }
  return spawnDetached(command);
}

std::string formEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 3);
  for (char c : text) {
    unsigned char u = static_cast<unsigned char>(c);
    // Spelled-out ranges keep the result independent of the C locale, which isalnum would not.
    bool kept = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                std::string_view("*-._").find(c) != std::string_view::npos;
    if (kept) {
      out += c;
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      // High half first: the two UTF-8 bytes of "é", C3 and A9, become "%C3%A9".
      out += kHex[u >> 4];
      out += kHex[u & 15];
    }
  }
  return out;
}

std::string escapeUrl(std::string_view text) {
  std::string out;
  // A plus sign in the text has already become "%2B", so each "+" met here stands for a space:
  // "a+b c" gives "a%2Bb%20c".
  for (char c : formEncode(text)) {
    if (c == '+') {
      out += "%20";
    } else {
      out += c;
    }
  }
  return out;
}

std::string mailAddress(std::string_view to, std::string_view subject, std::string_view body) {
  return "mailto:" + std::string(to) + "?subject=" + escapeUrl(subject) +
         "&body=" + escapeUrl(body);
}

bool openMail(std::string_view to, std::string_view subject, std::string_view body) {
  if (!plainMailbox(to)) {
    log::error("refused to write a mail to an address that is not a plain mailbox");
    return false;
  }
  return openLink(mailAddress(to, subject, body));
}

void quitApplication() {
  app::requestQuit();
}

}  // namespace hf
