#pragma once
// UTF-8 decoding. Text is walked by code point, never by byte: a byte that starts no valid sequence
// reads as U+FFFD and the walk goes on with the next byte.
#include <cstddef>
#include <string>
#include <string_view>

namespace hf::utf8 {

// Decodes the code point at text[pos] and moves pos past it. pos must be < text.size().
char32_t next(std::string_view text, std::size_t& pos);

// Appends the UTF-8 form of a code point.
void append(std::string& out, char32_t codePoint);

// The number of code points in the text.
std::size_t length(std::string_view text);

}  // namespace hf::utf8
