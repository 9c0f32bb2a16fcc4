#pragma once
// Where a line may break. Latin, Cyrillic and Korean break at spaces; Japanese and Chinese between
// any two characters, except that closing punctuation, small kana and the prolonged sound mark
// never start a line and opening brackets never end one.
namespace hf::linebreak {

// A space that may end a line and is not drawn there.
bool isBreakingSpace(char32_t c);
// Ideographs, kana and fullwidth forms: a line may break before or after them.
bool breaksAnywhere(char32_t c);
bool noBreakBefore(char32_t c);
bool noBreakAfter(char32_t c);
// May a line end between these two (neither a space)?
bool canBreakBetween(char32_t before, char32_t after);

}  // namespace hf::linebreak
