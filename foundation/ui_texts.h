#pragma once
// An interface text of the current language by its key. A key the table lacks logs an error and
// gives the key itself, so that a message still says something.
#include <string>
#include <string_view>

std::string uiText(std::string_view key);
