// The file names the scheme dialog works with: the ".bvs" rule, the browse
// dialog's extension replacement, and where a typed name lives.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// True when the name ends in ".bvs", letters without regard to case. Scheme
// data is only ever written into such files.
bool HasSchemeExtension(std::string_view path);

// The open-file dialog's answer when the user typed another extension than
// "bvs": the extension (from extensionOffset, the offset the dialog reports,
// to the end) is cut and "bvs" put in its place, the dot staying. A name
// without any extension (offset 0 or beyond the end) gets ".bvs".
std::string ReplaceExtensionWithBvs(std::string_view path, std::size_t extensionOffset);

// A path typed without a folder names a file in the project folder: so it is
// the same file that is tested, created, read and written.
std::string ResolveTypedSchemePath(std::string_view projectFolder, std::string_view typed);

// The path stored in the project file for a scheme file: its bare name when it
// lies in the project folder (the folders compared without regard to case),
// the full path otherwise.
std::string StoredSchemePath(std::string_view projectFolder, std::string_view fullPath);
