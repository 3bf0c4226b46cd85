// Conversions between the 8-bit text the programs work in (Windows-1252, the
// code page of Western Windows systems) and the Unicode forms files come in.
#pragma once

#include <string>
#include <string_view>

// The Windows-1252 byte for a Unicode character, '?' when the code page has none.
char Cp1252FromCodePoint(char32_t c);
// The Unicode character a Windows-1252 byte stands for.
char32_t CodePointFromCp1252(unsigned char byte);

// UTF-16LE bytes (without a byte order mark) as UTF-8. A surrogate without its
// partner is kept as a three-byte sequence of its own, so that the way back
// gives exactly the same units; an odd last byte is dropped.
std::string Utf8FromUtf16Le(std::string_view bytes);
// The way back: UTF-8 text as UTF-16LE bytes, a byte that starts no valid
// sequence becoming U+FFFD.
std::string Utf16LeFromUtf8(std::string_view text);

// UTF-8 text as Windows-1252 ('?' for what the code page lacks or for bytes
// that are not UTF-8), and back.
std::string Cp1252FromUtf8(std::string_view text);
std::string Utf8FromCp1252(std::string_view text);
