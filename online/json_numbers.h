#pragma once
// Reading the backend's values through their text, as its replies may carry a number either as a
// JSON number or as a string of digits.
#include <nlohmann/json.hpp>
#include <string>

namespace online {

// An integer in int's range, from a JSON integer or a string that is exactly one; false otherwise
// (a fraction, a word, null, out of range).
bool ReadInt(const nlohmann::json& value, int& out);
// A string as it is, a number or a boolean as its text, anything else as empty.
std::string ReadText(const nlohmann::json& value);

}  // namespace online
