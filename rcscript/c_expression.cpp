/*
 * Computes the 32-bit value of a C integer constant expression in one pass over its text, without
 * building a tree. The lexer holds one lexeme at a time; the evaluator goes down from ?: through
 * the binary operators to unary operators, parentheses, literals and names, and works out results
 * on the way back up. Names are answered by the caller's ExpressionNames. A pending name ends the
 * run, and the caller evaluates the text again from its start once that name has a value. The
 * first failure stays in the evaluator's status, and each level returns when it sees it.
 */
#include "rcscript/c_expression.h"

#include <array>
#include <cstdint>

namespace {

constexpr bool IsIdentStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsIdentChar(char c) { return IsIdentStart(c) || IsDigit(c); }

int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // Larger than any base in use, so the digit loop in ParseCLiteral stops at this character.
  return 99;
}

// The suffix of a literal: any order of one U and one L or LL (LL not mixed in case).
bool ReadSuffix(std::string_view s, bool* isUnsigned) {
  bool u = false, l = false;
  std::size_t i = 0;
  while (i < s.size()) {
    char c = s[i];
    if ((c == 'u' || c == 'U') && !u) {
      u = true;
      ++i;
    } else if ((c == 'l' || c == 'L') && !l) {
      l = true;
      ++i;
      // Only a letter of the same case pairs up. In "lL" the second letter is left over, and with
      // l already set the next pass refuses it.
      if (i < s.size() && s[i] == c) ++i;  // ll or LL
    } else {
      return false;
    }
  }
  *isUnsigned = u;
  return true;
}

// kBad marks a character that starts no operator. It has no precedence and no unary meaning, so
// the evaluator either stops in front of it or fails on it.
enum class Op {
  kEnd, kNumber, kName, kOpen, kClose, kPlus, kMinus, kStar, kSlash, kPercent, kShl, kShr, kLess, kGreater,
  kLessEq, kGreaterEq, kEq, kNotEq, kAnd, kXor, kOr, kLogAnd, kLogOr, kTilde, kNot, kQuestion, kColon, kBad
};

// The text is a view into the lexer's input, so it lives only as long as that input does.
struct Lexeme {
  Op op = Op::kEnd;
  std::string_view text;
  std::size_t start = 0;
};

// One lexeme of lookahead: the constructor already reads the first, and at the end of the text
// Advance keeps giving kEnd.
class Lexer {
 public:
  explicit Lexer(std::string_view text) : text_(text) { Advance(); }
  const Lexeme& Current() const { return current_; }
  void Advance() {
    SkipBlanks();
    current_ = Lexeme{};
    current_.start = pos_;
    if (pos_ >= text_.size()) return;
    const char c = text_[pos_];
    // Stands for "no second character" at the end of the text; it matches none of the pairs below.
    const char d = pos_ + 1 < text_.size() ? text_[pos_ + 1] : '\0';
    if (IsDigit(c)) {
      // A preprocessing number: digits, letters, "_" and "." after the first digit.
      std::size_t end = pos_ + 1;
      while (end < text_.size() && (IsIdentChar(text_[end]) || text_[end] == '.')) ++end;
      // The whole run becomes one lexeme, so "12abc" is refused as a literal instead of being read
      // as 12 followed by a name.
      Set(Op::kNumber, end);
      return;
    }
    if (IsIdentStart(c)) {
      std::size_t end = pos_ + 1;
      while (end < text_.size() && IsIdentChar(text_[end])) ++end;
      Set(Op::kName, end);
      return;
    }
    // Pairs are tried before single characters; otherwise "<<" would come out as two kLess.
    Op two = Op::kBad;
    if (c == '<' && d == '<') two = Op::kShl;
    if (c == '>' && d == '>') two = Op::kShr;
    if (c == '<' && d == '=') two = Op::kLessEq;
    if (c == '>' && d == '=') two = Op::kGreaterEq;
    if (c == '=' && d == '=') two = Op::kEq;
    if (c == '!' && d == '=') two = Op::kNotEq;
    if (c == '&' && d == '&') two = Op::kLogAnd;
    if (c == '|' && d == '|') two = Op::kLogOr;
    if (two != Op::kBad) {
      Set(two, pos_ + 2);
      return;
    }
    Op one = Op::kBad;
    switch (c) {
      case '(': one = Op::kOpen; break;
      case ')': one = Op::kClose; break;
      case '+': one = Op::kPlus; break;
      case '-': one = Op::kMinus; break;
      case '*': one = Op::kStar; break;
      case '/': one = Op::kSlash; break;
      case '%': one = Op::kPercent; break;
      case '<': one = Op::kLess; break;
      case '>': one = Op::kGreater; break;
      case '&': one = Op::kAnd; break;
      case '^': one = Op::kXor; break;
      case '|': one = Op::kOr; break;
      case '~': one = Op::kTilde; break;
      case '!': one = Op::kNot; break;
      case '?': one = Op::kQuestion; break;
      case ':': one = Op::kColon; break;
      default: break;
    }
    Set(one, pos_ + 1);
  }

 private:
  void Set(Op op, std::size_t end) {
    current_.op = op;
    // The text must be cut before pos_ moves, since pos_ is still the start of the lexeme here.
    current_.text = text_.substr(pos_, end - pos_);
    pos_ = end;
  }
  // Blanks, line ends, a backslash that continues a line, and comments.
  void SkipBlanks() {
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f' || c == '\\') {
        ++pos_;
      } else if (c == '/' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '*') {
        std::size_t close = text_.find("*/", pos_ + 2);
        // A comment that is never closed takes the rest of the text.
        pos_ = close == std::string_view::npos ? text_.size() : close + 2;
      } else if (c == '/' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '/') {
        pos_ = text_.size();
      } else {
        return;
      }
    }
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  Lexeme current_;
};

using Status = ExpressionResult::Status;

// Binary operators by precedence, lowest first; 0 for anything else.
int Precedence(Op op) {
  switch (op) {
    case Op::kLogOr: return 1;
    case Op::kLogAnd: return 2;
    case Op::kOr: return 3;
    case Op::kXor: return 4;
    // Looser than == as in C: 1 & 2 == 2 is 1 & (2 == 2), which gives 1.
    case Op::kAnd: return 5;
    case Op::kEq: case Op::kNotEq: return 6;
    case Op::kLess: case Op::kGreater: case Op::kLessEq: case Op::kGreaterEq: return 7;
    case Op::kShl: case Op::kShr: return 8;
    case Op::kPlus: case Op::kMinus: return 9;
    case Op::kStar: case Op::kSlash: case Op::kPercent: return 10;
    default: return 0;
  }
}

CValue Int(std::uint32_t bits) { return CValue{bits, false}; }
CValue Bool(bool b) { return Int(b ? 1u : 0u); }

// Serves one Run: the lexer's position and the status are not reset. The text and the names object
// must outlive it.
class Evaluator {
 public:
  Evaluator(std::string_view text, ExpressionNames& names) : lexer_(text), names_(names) {}

  ExpressionResult Run(bool trailingWords) {
    CValue v = Conditional(true);
    ExpressionResult r;
    if (status_ != Status::kValue) {
      r.status = status_;
      r.pendingName = pending_;
      return r;
    }
    if (lexer_.Current().op != Op::kEnd && !trailingWords) return r;  // unresolved
    r.status = Status::kValue;
    r.value = v;
    return r;
  }

 private:
  bool Failed() const { return status_ != Status::kValue; }
  CValue Fail() {
    // Keeps an earlier status, so a pending name is not turned into an unresolved expression.
    if (status_ == Status::kValue) status_ = Status::kUnresolved;
    return CValue{};
  }

  // cond ? a : b, the lowest level. live: the value is used (not a branch
  // that C would not evaluate, where a division by zero does no harm).
  CValue Conditional(bool live) {
    CValue cond = Binary(1, live);
    if (Failed() || lexer_.Current().op != Op::kQuestion) return cond;
    lexer_.Advance();
    const bool which = cond.bits != 0;
    // Each ?: counts towards the nesting limit too, since both branches recurse; a chain in the
    // last branch goes one level deeper per link.
    if (!Enter()) return Fail();
    // Both branches are parsed, because the lexer has to get past them, but only the chosen one
    // can be live.
    CValue a = Conditional(live && which);
    if (Failed()) return a;
    if (lexer_.Current().op != Op::kColon) return Fail();
    lexer_.Advance();
    CValue b = Conditional(live && !which);
    Leave();
    if (Failed()) return b;
    CValue chosen = which ? a : b;
    // The type comes from both branches, whichever is chosen: 1 ? -1 : 0u gives 0xFFFFFFFF as
    // unsigned.
    chosen.isUnsigned = a.isUnsigned || b.isUnsigned;
    return chosen;
  }

  // Precedence climbing: takes operators that bind at least as tightly as minPrecedence. The right
  // side is read with p + 1, which groups equal operators to the left: in 10 - 4 - 3 the first
  // right side stops at 4, left becomes 6, then 3. As p rises with each call, the recursion
  // between two nesting levels stays shallow.
  CValue Binary(int minPrecedence, bool live) {
    CValue left = Unary(live);
    for (;;) {
      if (Failed()) return left;
      const Op op = lexer_.Current().op;
      const int p = Precedence(op);
      if (p == 0 || p < minPrecedence) return left;
      lexer_.Advance();
      // && and || do not evaluate their right side when the left decides.
      bool rightLive = live;
      if (op == Op::kLogAnd && left.bits == 0) rightLive = false;
      if (op == Op::kLogOr && left.bits != 0) rightLive = false;
      CValue right = Binary(p + 1, rightLive);
      if (Failed()) return right;
      // A right side that was not live may hold a placeholder 0, which cannot change the result:
      // in 0 && 1 / 0 the left 0 already decides.
      left = Apply(op, left, right, live);
    }
  }

  CValue Apply(Op op, CValue a, CValue b, bool live) {
    const bool u = a.isUnsigned || b.isUnsigned;  // the usual arithmetic conversions
    const std::uint32_t x = a.bits, y = b.bits;
    const std::int32_t sx = static_cast<std::int32_t>(x), sy = static_cast<std::int32_t>(y);
    switch (op) {
      case Op::kLogOr: return Bool(x != 0 || y != 0);
      case Op::kLogAnd: return Bool(x != 0 && y != 0);
      case Op::kOr: return CValue{x | y, u};
      case Op::kXor: return CValue{x ^ y, u};
      case Op::kAnd: return CValue{x & y, u};
      case Op::kEq: return Bool(x == y);
      case Op::kNotEq: return Bool(x != y);
      // One unsigned side makes the comparison unsigned: -1 < 1u compares 0xFFFFFFFF with 1 and
      // gives 0.
      case Op::kLess: return Bool(u ? x < y : sx < sy);
      case Op::kGreater: return Bool(u ? x > y : sx > sy);
      case Op::kLessEq: return Bool(u ? x <= y : sx <= sy);
      case Op::kGreaterEq: return Bool(u ? x >= y : sx >= sy);
      case Op::kShl:
      case Op::kShr: {
        // The result has the left operand's type; the count must lie in 0..31.
        const bool countNegative = !b.isUnsigned && sy < 0;
        if (countNegative || y >= 32) return live ? Fail() : CValue{};
        if (op == Op::kShl) return CValue{x << y, a.isUnsigned};
        if (a.isUnsigned || sx >= 0) return CValue{x >> y, a.isUnsigned};
        // Shifting the complement brings in ones from the left: for -8 >> 1, ~x is 7, 7 >> 1 is 3,
        // and ~3 is -4.
        return CValue{~(~x >> y), false};  // arithmetic shift of a negative int
      }
      case Op::kPlus: return CValue{x + y, u};
      case Op::kMinus: return CValue{x - y, u};
      // Keeps the low 32 bits, which are the same for signed and unsigned operands.
      case Op::kStar: return CValue{static_cast<std::uint32_t>(static_cast<std::uint64_t>(x) * y), u};
      case Op::kSlash:
      case Op::kPercent: {
        // INT32_MIN / -1 does not fit in an int, and computing it or its remainder here would be
        // undefined behaviour.
        if (y == 0 || (!u && sx == INT32_MIN && sy == -1)) return live ? Fail() : CValue{};
        if (u) return CValue{op == Op::kSlash ? x / y : x % y, true};
        return Int(static_cast<std::uint32_t>(op == Op::kSlash ? sx / sy : sx % sy));
      }
      default: return Fail();
    }
  }

  CValue Unary(bool live) {
    // A copy, because Advance overwrites the lexer's current lexeme while t.op is still needed
    // below.
    const Lexeme t = lexer_.Current();
    switch (t.op) {
      case Op::kPlus:
      case Op::kMinus:
      case Op::kTilde:
      case Op::kNot: {
        lexer_.Advance();
        if (!Enter()) return Fail();
        CValue v = Unary(live);
        Leave();
        if (Failed()) return v;
        // Negates in unsigned arithmetic, which wraps. The literal in -2147483648 is already
        // unsigned, so the result is 0x80000000, still unsigned.
        if (t.op == Op::kMinus) return CValue{0u - v.bits, v.isUnsigned};
        if (t.op == Op::kTilde) return CValue{~v.bits, v.isUnsigned};
        if (t.op == Op::kNot) return Bool(v.bits == 0);
        return v;
      }
      case Op::kOpen: {
        lexer_.Advance();
        if (!Enter()) return Fail();
        CValue v = Conditional(live);
        Leave();
        if (Failed()) return v;
        if (lexer_.Current().op != Op::kClose) return Fail();
        lexer_.Advance();
        return v;
      }
      case Op::kNumber: {
        CValue v;
        if (!ParseCLiteral(t.text, &v)) return Fail();
        lexer_.Advance();
        return v;
      }
      case Op::kName: {
        CValue v;
        // Asked even in a branch that is not live, so an unknown name there still leaves the whole
        // expression unresolved.
        switch (names_.Lookup(t.text, &v)) {
          case ExpressionNames::Answer::kValue:
            lexer_.Advance();
            return v;
          case ExpressionNames::Answer::kPending:
            if (status_ == Status::kValue) {
              // Any status but kValue makes the callers unwind, so the run stops at the first
              // pending name.
              status_ = Status::kPending;
              pending_ = t.text;
            }
            return CValue{};
          case ExpressionNames::Answer::kUnknown:
            return Fail();
        }
        return Fail();
      }
      default:
        return Fail();
    }
  }

  // Bounds the recursion and so the stack. A refused Enter is not undone, which does no harm: the
  // caller fails and no further level is entered.
  bool Enter() { return ++nesting_ <= kMaxExpressionNesting; }
  void Leave() { --nesting_; }

  Lexer lexer_;
  ExpressionNames& names_;
  Status status_ = Status::kValue;
  // Points into the evaluated text, so the caller must use it while that text is still there.
  std::string_view pending_;
  int nesting_ = 0;
};

}  // namespace

bool IsIdentifier(std::string_view text) {
  static constexpr auto kIdentChar = [] {
    std::array<bool, 256> t{};
    for (int c = 0; c < 256; ++c) t[c] = IsIdentChar(static_cast<char>(c));
    return t;
  }();
  if (text.empty() || !IsIdentStart(text[0])) return false;
  for (char c : text) {
    // The cast keeps the index in 0..255 where char is signed.
    if (!kIdentChar[static_cast<unsigned char>(c)]) return false;
  }
  return true;
}

// Writes *value only on success.
bool ParseCLiteral(std::string_view text, CValue* value) {
  if (text.empty() || !IsDigit(text[0])) return false;
  unsigned base = 10;
  std::size_t i = 0;
  if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    i = 2;
  } else if (text[0] == '0') {
    // A lone "0" comes here as well; its zero counts as a digit, so it passes the check below.
    base = 8;
  }
  const std::size_t digitsStart = i;
  std::uint64_t v = 0;
  bool wide = false;  // more than 32 bits
  while (i < text.size() && DigitValue(text[i]) < static_cast<int>(base)) {
    // v is at most 0xFFFFFFFF before this step, so even base 16 cannot overflow 64 bits.
    v = v * base + static_cast<unsigned>(DigitValue(text[i]));
    if (v > 0xFFFFFFFFull) {
      // Must be remembered, as the low bits alone can look small: 0x100000001 leaves v at 1 but is
      // still unsigned.
      wide = true;
      v &= 0xFFFFFFFFull;
    }
    ++i;
  }
  if (i == digitsStart) return false;  // "0x" alone
  bool isUnsigned = false;
  if (!ReadSuffix(text.substr(i), &isUnsigned)) return false;  // also 08, 1.5, 12abc
  // A literal too big for int is unsigned (on 32 bits, as the resource compiler keeps it).
  if (v > 0x7FFFFFFFull || wide) isUnsigned = true;
  value->bits = static_cast<std::uint32_t>(v);
  value->isUnsigned = isUnsigned;
  return true;
}

ExpressionResult EvaluateCExpression(std::string_view text, ExpressionNames& names, bool trailingWords) {
  Evaluator e(text, names);
  return e.Run(trailingWords);
}
