// What to tell the user when a project's files are missing, damaged or odd:
// the decisions and their texts, apart from the windows that show them. Each
// text names the file and says what happens next.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_read.h"
#include "base/ini_profile.h"
#include "base/safe_write.h"

// ---- bitmap strips ------------------------------------------------------------------------------

// What a strip of the given size gives: its whole 16 x 16 images from the left,
// and one sentence per way in which it is not the strip it should be (16 rows
// high, a width that is a multiple of 16, at least one image), each naming the
// strip's file and what will happen. Images beyond the 255 an item can use are
// told by the editor's own note.
struct StripCheck {
  std::int64_t images = 0;
  std::vector<std::string> warnings;
};
StripCheck CheckStrip(std::string_view stripPath, std::int64_t width, std::int64_t height);

// ---- values of a scheme file --------------------------------------------------------------------

// Why a struct value of section "Data" does not read as expectedBytes bytes
// and a check byte: "is missing", "character 5 is no hexadecimal digit", "an
// odd number of digits (7)", "it holds 10 bytes and a check byte, 12 belong
// there", "its check byte is 3F, the bytes add up to 40"; nothing when it reads.
std::optional<std::string> StructValueProblem(const IniDocument& doc, const char* key, std::size_t expectedBytes);

// A value of a scheme file that cannot be read, and what the scheme holds in
// its place once it is applied: reading leaves the defaults the apply set
// first, so this names them.
struct DamagedSchemeValue {
  std::string key;         // "Headers", "Brushes" or "Items"
  std::string meaning;     // "style, fill and number of items", "colours", "images of the 3 items"
  std::string problem;     // as StructValueProblem says it
  std::string replacedBy;  // "the default style (1) and no fill; no item has images", ...
};

// The damaged values of a scheme file's text, in the order header, colours,
// items; the items only when the header reads and counts some. A file without
// keys (missing or empty) has no damaged values: that is SchemeFileFaultText's
// case. Nothing of what ReadSchemeFile loads changes.
std::vector<DamagedSchemeValue> FindDamagedSchemeValues(const IniDocument& doc);
// The same for the file at path (resolved); nothing when it cannot be read.
std::vector<DamagedSchemeValue> FindDamagedSchemeValues(const std::string& schemePath);

// The message for a scheme that opened with damaged values: the file, then one
// line per value ("Colours: its check byte is 3F, ...; the default colours are
// used."), then that the file is rewritten only when the scheme is saved after
// a change. "" when nothing is damaged.
std::string DamagedSchemeValuesText(std::string_view schemePath, const std::vector<DamagedSchemeValue>& damaged);

// ---- missing and unreadable files ---------------------------------------------------------------

// The fault of a scheme file that gives nothing to read: missing, unreadable,
// or holding no "Data" values at all. "" when the file has something to read.
// status is what reading the file gave; hasData whether its section "Data"
// holds any key.
std::string SchemeFileFaultText(std::string_view schemePath, FileReadStatus status, bool hasData);

// The input script of an open project cannot be read: which file, why, and
// the question whether to look for it (Yes: the open-file dialog; the chosen
// path is stored with StoredPathForProject in "Input"/"Resource").
std::string InputScriptFaultText(std::string_view scriptPath, FileReadStatus status);

// A script chosen for a new project that cannot be read is no script without
// menus: which file and why. "" when the file reads (then the check for
// menus has its own message).
std::string ChosenScriptFaultText(std::string_view scriptPath, FileReadStatus status);

// The full text of a failed write: the system's message, the file, then the
// reason; when the file's folder does not exist (folderExists false), that
// instead of the reason.
std::string FileWriteFailureText(const FileWriteResult& result, bool folderExists);
