#include "rcscript/tokens.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Every token of a text, comments shown as "<>" (they scan as empty tokens)
// and quoted tokens in quotes.
std::string Tokens(std::string_view script) {
  std::string out;
  std::size_t pos = 0;
  while (pos < script.size()) {
    Token t = NextToken(script, pos);
    EXPECT_GT(t.next, pos) << "scanning must move on";
    if (t.next <= pos) break;
    pos = t.next;
    if (t.start >= script.size()) break;  // only separators were left
    if (!out.empty()) out += ' ';
    if (t.quoted) {
      out += '"' + std::string(t.text) + '"';
    } else if (t.text.empty()) {
      out += "<>";
    } else {
      out += std::string(t.text);
    }
  }
  return out;
}

}  // namespace

TEST(NextToken, SplitsWordsQuotesAndComments) {
  struct Case {
    std::string script;
    const char* tokens;
  } cases[] = {
      {"", ""},
      {" \t\r\n,|", ""},
      {std::string("a\0b", 3), "a b"},
      {"MENUITEM \"&Open\\tCtrl+O\", 101", "MENUITEM \"&Open\\tCtrl+O\" 101"},
      {"\"a, b | c\"", "\"a, b | c\""},                   // separators inside quotes
      {"\"say \"\"hi\"\"\"", "\"say \" \"hi\" \"\""},       // a doubled quote ends the text
      {"\"never closed, 1 2", "\"never closed, 1 2\""},
      {"x ; comment, 1\r\ny", "x <> y"},
      {"x // comment\ny", "x <> y"},
      {"x /* a\n b */y", "x <> y"},
      {"x /* never closed", "x <>"},
      {"x /* a * b **/ y", "x <> y"},
      {"a;b a//b a/*b*/ a\"b\"", "a;b a//b a/*b*/ a\"b\""},  // after the first character all belong to the word
      {"/ a", "/ a"},
      {"A|B,C", "A B C"},
  };
  for (const Case& c : cases) EXPECT_EQ(Tokens(c.script), c.tokens) << c.script;
}

TEST(NextToken, PositionsAfterEachToken) {
  std::string s = "ab \"cd\" ;x\nef";
  Token a = NextToken(s, 0);
  EXPECT_EQ(a.text, "ab");
  EXPECT_EQ(a.start, 0u);
  EXPECT_EQ(a.next, 3u);  // after the separator that ended the word
  Token b = NextToken(s, a.next);
  EXPECT_EQ(b.text, "cd");
  EXPECT_TRUE(b.quoted);
  EXPECT_EQ(b.start, 3u);
  EXPECT_EQ(b.next, 7u);  // right after the closing quote
  Token c = NextToken(s, b.next);
  EXPECT_TRUE(c.text.empty());
  EXPECT_EQ(c.next, 11u);  // after the line feed
  Token d = NextToken(s, c.next);
  EXPECT_EQ(d.text, "ef");
  EXPECT_EQ(d.next, s.size());
  Token end = NextToken(s, d.next);
  EXPECT_TRUE(end.text.empty());
  EXPECT_EQ(end.next, s.size());
}

TEST(NextToken, LongTokensAreCutTo127Characters) {
  std::string word(300, 'w');
  std::string s = word + " next \"" + std::string(200, 'q') + "\" last";
  Token t = NextToken(s, 0);
  EXPECT_EQ(t.text, std::string(kMaxTokenLength, 'w'));
  Token n = NextToken(s, t.next);
  EXPECT_EQ(n.text, "next");  // the rest of the long word was skipped, not re-read
  Token q = NextToken(s, n.next);
  EXPECT_EQ(q.text.size(), kMaxTokenLength);
  EXPECT_EQ(NextToken(s, q.next).text, "last");
}

TEST(TokenIs, WholeTokenWithoutRegardToCase) {
  EXPECT_TRUE(TokenIs("menuitem", "MENUITEM"));
  EXPECT_TRUE(TokenIs("Begin", "BEGIN"));
  EXPECT_FALSE(TokenIs("MENUITEMS", "MENUITEM"));
  EXPECT_FALSE(TokenIs("MENU", "MENUEX"));
  EXPECT_FALSE(TokenIs("", "END"));
}

TEST(WordBefore, NameOfAResource) {
  struct Case {
    const char* script;
    const char* name;
  } cases[] = {
      {"IDR_MAIN MENU", "IDR_MAIN"},   {"\"IDR_MAIN\" MENU", "IDR_MAIN"}, {"x\nIDR_MAIN\t,\r\n MENU", "IDR_MAIN"},
      {"   MENU", ""},                 {"MENU", ""},                        {"a\"b MENU", "b"},
      {"END 128 MENU", "128"},
  };
  for (const Case& c : cases) {
    std::string s = c.script;
    EXPECT_EQ(WordBefore(s, s.rfind("MENU")), c.name) << c.script;
  }
}

TEST(CleanMenuText, DropsAmpersandsAndAccelerator) {
  struct Case {
    const char* token;
    const char* text;
  } cases[] = {
      {"&Open...\\tCtrl+O", "Open..."},
      {"&Run...\\aCtrl+R", "Run..."},  // rc's right-align mark
      {"Fish && Chips", "Fish & Chips"},
      {"3 letters && bills.txt", "3 letters & bills.txt"},
      {"&&&x &&&& y&", "&x && y"},
      {"Bell\\A", "Bell\\A"},
      {"E&xit", "Exit"},
      {"Tab\\Tab", "Tab\\Tab"},  // only a backslash before a lowercase t cuts
      {"Big\\T", "Big\\T"},
      {"a\\", "a\\"},
      {"\\tAll cut", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(CleanMenuText(c.token), c.text) << c.token;
}

// The scanner steps over blanks and words sixteen bytes at a time where the
// processor allows; it must stop exactly where the byte-by-byte scan stops,
// for a run ending at any place within and across those steps, and near the
// end of the text.
TEST(NextToken, WideScanStopsWhereTheByteScanStops) {
  const char alphabet[] = {' ', ' ', ' ', '\t', '\r', '\n', ',', '|', '\0', '\x01', '\x0b', '\x1f', '!',
                           'a', 'Z', '_', '"', '/', ';', '{', '\x80', '\xff', '\x7f', '\x21'};
  std::uint32_t seed = 20;
  auto next = [&seed]() { return (seed = seed * 1664525u + 1013904223u) >> 16; };
  std::vector<std::string> texts;
  for (std::size_t length : {1u, 15u, 16u, 17u, 31u, 33u, 64u, 200u}) {
    for (int n = 0; n < 40; ++n) {
      std::string t;
      // Long runs of one kind, as columns of blanks and long names make them.
      while (t.size() < length) {
        const char c = alphabet[next() % sizeof alphabet];
        t.append(1 + next() % 40, c);
      }
      t.resize(length);
      texts.push_back(t);
    }
  }
  texts.push_back(std::string(100, ' ') + "IDM_" + std::string(60, 'X') + std::string(18, ',') + "x");
  for (const std::string& t : texts) {
    for (std::size_t pos = 0; pos <= t.size(); ++pos) {
      ASSERT_EQ(rcscript_detail::SkipSeparators(t.data(), pos, t.size()),
                rcscript_detail::SkipSeparatorsByByte(t.data(), pos, t.size()))
          << "at " << pos << " of a text of " << t.size();
      ASSERT_EQ(rcscript_detail::FindSeparator(t.data(), pos, t.size()),
                rcscript_detail::FindSeparatorByByte(t.data(), pos, t.size()))
          << "at " << pos << " of a text of " << t.size();
    }
  }
}
