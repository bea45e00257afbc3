// UTF-8 to code points and back, for text entry and measuring.
#pragma once

#include <string>
#include <string_view>

namespace ls::utf8 {

// Invalid bytes become U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view chars);

}  // namespace ls::utf8
