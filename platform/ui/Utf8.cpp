// A small UTF-8 codec; invalid sequences read as the replacement character.
#include "platform/ui/Utf8.h"

namespace ls::utf8 {

// Converts between UTF-8 bytes and code points without ever failing: what cannot be represented
// becomes U+FFFD. Decode reads the sequence length from the lead byte, gathers the payload bits
// and then checks the result, while Encode picks the length from the size of the code point.
std::u32string Decode(std::string_view s) {
  // Smallest code point allowed for each count of extra bytes. It rejects overlong forms: C0 80
  // would decode to 0, below the 0x80 a two-byte sequence must reach.
  static const char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
  std::u32string out;
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte's top bits give the number of continuation bytes; -1 marks a byte that cannot
    // start a sequence.
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra == 0) {
      out.push_back(c);
      ++i;
      continue;
    }
    // A sequence cut off by the end of the text fails here, before any byte past the end is read.
    bool ok = extra > 0 && i + static_cast<size_t>(extra) < s.size();
    // The mask keeps the lead byte's payload: E2 82 AC starts with 2, then grows to 0x82 and
    // 0x20AC.
    char32_t cp = ok ? static_cast<char32_t>(c & (0x3F >> extra)) : 0;
    for (int k = 1; ok && k <= extra; ++k) {
      unsigned char cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80) ok = false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    // The test of ok must come first, because extra may be -1 and would index kMin out of range.
    if (!ok || cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out.push_back(0xFFFD);
      // Skips one byte only, so a valid character right after a broken lead byte is still read.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

std::string Encode(std::u32string_view chars) {
  std::string out;
  for (char32_t c : chars) {
    // Surrogates and values past U+10FFFF have no valid UTF-8 form, so they are written as EF BF
    // BD.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

}  // namespace ls::utf8
