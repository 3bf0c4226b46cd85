// The output resource script: for every scheme of a project one custom
// resource of type "BVSCHEME" holding the scheme's numbers, which the resource
// compiler turns into exactly the BVSCHEME bytes, and for pattern fill the two
// BITMAP statements that pull the pattern bitmaps into the application.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/safe_write.h"
#include "scheme/scheme_record.h"

// The message the user sees when the output script cannot be written.
constexpr const char* kOutputWriteErrorText = "Error updating output RC file!";

// One value line: the signed decimal value, "L," (or "L" for the last value
// of a block), the comment (which begins with a space) and CR LF.
void AppendValueLine(std::string& out, std::uint32_t value, const char* comment, bool last);

// The scheme's resource name: the file name without its folder and without
// its last four characters (".bvs"). "D:\Work\Blue.bvs" gives "Blue".
std::string SchemeNameFromPath(std::string_view schemePath);

// A resource name as the output script writes it: as it stands when it is a
// plain name (letters, digits and "_", not starting with a digit, not a word
// of the script language such as BEGIN), otherwise in double quotes, which the
// resource compilers accept for any name a file name can hold and which
// FindResourceA finds by the same text (names compare without case).
std::string ResourceNameInScript(std::string_view name);

// The pattern bitmaps of a block: a BITMAP line is written for each one that
// was loaded.
struct PatternFiles {
  std::string pathN;
  bool loadedN = false;
  std::string pathS;
  bool loadedS = false;
};

// Appends one scheme's block (and its BITMAP lines) at the end of out. When
// the extras differ from the defaults, their extension records follow the
// item table inside the block; otherwise the block is the one it always was.
void AppendSchemeBlock(std::string& out, const SchemeHeader& header, const SchemeColors& colors,
                       const std::vector<SchemeItem>& items, const PatternFiles& patterns,
                       std::string_view schemePath, const SchemeExtras& extras = kDefaultSchemeExtras);

// Writes the text to the output script as its whole content, crash-safely.
// Every failure (creating, writing, replacing) gives kOutputWriteErrorText
// with the reason, and the old file stays whole.
FileWriteResult WriteOutputScript(const std::string& outputPath, std::string_view text);
