// Whether a path names something: true unless looking it up says "no such
// file". A lookup that fails otherwise (a missing folder, a malformed name)
// counts as existing, so nothing is created where it cannot be told apart.
#pragma once

#include <string>

bool FileExists(const std::string& path);

// True only when the path certainly names a file or folder.
bool FileIsThere(const std::string& path);
