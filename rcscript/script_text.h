// Turning a script file's bytes into the 8-bit text the parser reads, and the
// paths of the files it includes.
#pragma once

#include <string>
#include <string_view>

// The text of a script file, as 8-bit text (NarrowText): a UTF-16 file (one
// that starts with a byte order mark, as current Windows resource editors
// save), a UTF-8 file with a byte order mark, and the part of a file after
// "#pragma code_page(65001)" are converted; any other text is taken byte for
// byte.
std::string ScriptTextFromBytes(std::string bytes);

// The same text without copying bytes that need no conversion: gives bytes
// itself, or a view of *converted, which then holds the converted text.
std::string_view ScriptTextOf(std::string_view bytes, std::string* converted);

// Characters of the basic plane as 8-bit text: on Windows in the system's
// code page (WideCharToMultiByte with CP_ACP), elsewhere in Windows-1252;
// characters the code page lacks become '?'.
std::string NarrowText(const std::u16string& units);

// The folder part of a path ("" when it has none), without the last separator.
std::string FolderOf(const std::string& path);

// Where #include "name" in the file includingPath points: name itself when it
// is absolute, else name in the folder of the including file.
std::string IncludePath(const std::string& includingPath, std::string_view name);

// A key that is equal for two spellings of the same path: one kind of slash,
// no doubled separators, "." and ".." resolved; without regard to case on
// Windows, whose file names ignore it.
std::string PathKey(const std::string& path);
