// Turning a script file's bytes into the 8-bit text the parser reads, and the
// paths of the files it includes.
#pragma once

#include <string>
#include <string_view>

// The text of a script file: a UTF-16LE file (one that starts with the byte
// order mark FF FE, as current Windows resource editors save) is converted to
// 8-bit Windows-1252 text, characters it lacks becoming '?'; a UTF-8 byte order
// mark is dropped; any other file is taken byte for byte.
std::string ScriptTextFromBytes(std::string bytes);

// The folder part of a path ("" when it has none), without the last separator.
std::string FolderOf(const std::string& path);

// Where #include "name" in the file includingPath points: name itself when it
// is absolute, else name in the folder of the including file.
std::string IncludePath(const std::string& includingPath, std::string_view name);

// A key that is equal for two spellings of the same path: one kind of slash,
// no doubled separators, "." and ".." resolved; without regard to case on
// Windows, whose file names ignore it.
std::string PathKey(const std::string& path);
