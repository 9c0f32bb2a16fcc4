#pragma once
// Handing a web link or a new mail to the desktop, and quitting. Only http, https and mailto
// addresses leave the game; the handler is started directly with an argument vector, never
// through a shell, so nothing in an address is ever read as a command.
#include <string>
#include <string_view>
#include <vector>

namespace hf {

// True for an http:// or https:// address with something after the scheme, or a mailto: address,
// with no spaces or control characters; schemes match in any case.
bool isOpenableAddress(std::string_view address);
// The argument vector that opens the address with the desktop's handler ({"xdg-open", address}),
// or empty when the address is refused.
std::vector<std::string> openCommand(std::string_view address);

// Opens the address in the background. A refused address is logged as an error and returns
// false; so does a handler that cannot be started. The handler's own result is not awaited.
bool openLink(std::string_view address);

// Form encoding of UTF-8 bytes: letters, digits and "*-._" stay, a space becomes "+", every
// other byte becomes %XX with upper-case hex.
std::string formEncode(std::string_view text);
// Form encoding with every "+" (so every space) written as "%20", as mail programs expect.
std::string escapeUrl(std::string_view text);
// "mailto:<to>?subject=<subject>&body=<body>" with subject and body escaped by escapeUrl.
std::string mailAddress(std::string_view to, std::string_view subject, std::string_view body);
// Opens a new mail in the desktop's mail program; `to` is a plain address such as a@b.example.
bool openMail(std::string_view to, std::string_view subject, std::string_view body);

// Asks the application to quit at the end of the frame.
void quitApplication();

}  // namespace hf
