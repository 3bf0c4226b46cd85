// The token scanner that reads resource scripts. It is not a preprocessor or
// a compiler: it splits the text into words, quoted texts and comments, the way
// the menu parser needs them, and never fails.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Tokens, menu texts and define names are at most this long; longer tokens are
// cut to their first kMaxTokenLength characters (scanning still skips all of it).
constexpr std::size_t kMaxTokenLength = 127;

struct Token {
  std::string_view text;  // the token without quotes; empty at the end and for comments
  std::size_t start = 0;  // where the token (or its opening quote) starts
  std::size_t next = 0;   // where scanning goes on
  bool quoted = false;    // it was written between double quotes
};

// Comma, '|', tab, line feed, carriage return, space and NUL.
bool IsSeparator(unsigned char c);

// The token that starts at or after pos. pos may be anywhere up to script.size().
Token NextToken(std::string_view script, std::size_t pos);

// Whole-token comparison with a keyword, letters without regard to case.
bool TokenIs(std::string_view token, std::string_view keyword);

// The name written just before the keyword that starts at keywordStart:
// "IDR_MAIN MENU" and "\"IDR_MAIN\" MENU" both give IDR_MAIN; empty when
// nothing but separators stands before it.
std::string_view WordBefore(std::string_view script, std::size_t keywordStart);

// A menu text as the tree shows it: every '&' dropped, cut at the "\t" that
// introduces the accelerator text.
std::string CleanMenuText(std::string_view token);
