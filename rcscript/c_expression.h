// C integer constant expressions, as define values and menu ids are written:
// literals (decimal, 0x hexadecimal, 0 octal, with U and L suffixes), names,
// parentheses, the unary + - ~ !, the binary * / % + - << >> < > <= >= == !=
// & ^ | && || and ?:, evaluated with C's rules on 32-bit int and unsigned int.
//
// What has no value in C makes the whole expression unresolved, never a
// made-up number: an unknown name, division by zero, a shift by a negative
// count or by 32 or more, a signed division that overflows, or text that is
// no expression.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

struct CValue {
  std::uint32_t bits = 0;
  bool isUnsigned = false;  // int or unsigned int, for / % >> and comparisons
};

// How deeply parentheses and unary operators may nest in one expression.
constexpr int kMaxExpressionNesting = 256;

// The evaluator asks for the value of each name it meets.
class ExpressionNames {
 public:
  enum class Answer {
    kValue,    // *value holds it
    kUnknown,  // no such name, or it has no value: the expression is unresolved
    kPending,  // known but not yet evaluated: the caller evaluates it and asks again
  };
  virtual Answer Lookup(std::string_view name, CValue* value) = 0;

 protected:
  ~ExpressionNames() = default;
};

struct ExpressionResult {
  enum class Status { kValue, kUnresolved, kPending };
  Status status = Status::kUnresolved;
  CValue value;
  std::string_view pendingName;  // for kPending: the name to evaluate first
};

// Evaluates text as one expression. With trailingWords, the expression is the
// longest one at the start of the text and anything may follow it (the options
// of a menu statement, "GRAYED", or the "}" that closes a one-line menu);
// otherwise nothing but blanks and comments may follow it.
ExpressionResult EvaluateCExpression(std::string_view text, ExpressionNames& names, bool trailingWords = false);

// A name as the preprocessor reads one: a letter or "_", then letters, digits
// and "_".
bool IsIdentifier(std::string_view text);
inline bool IsIdentifierStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }

// A single C integer literal ("101", "0x65", "010", "7UL"); false for anything else.
bool ParseCLiteral(std::string_view text, CValue* value);
