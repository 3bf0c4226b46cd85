// The few file operations that the crash-safe writer needs and that standard
// C++ does not offer in a form that works on both platforms; implemented once
// for Windows and once for POSIX systems.
#pragma once

#include <cstdio>
#include <string>

// Opens a file for binary writing only if it does not exist yet (so two
// writers can never share a temporary file). Gives nullptr and sets
// *alreadyExists when the name is taken, nullptr and *reason on other errors.
std::FILE* CreateNewFileForWriting(const std::string& path, bool* alreadyExists, std::string* reason);

// Makes sure the data written so far is on the disk, not only in caches.
bool FlushFileToDisk(std::FILE* file);

// Puts the file `from` in the place of `to` in one step, replacing it. On
// failure gives false, a reason, and leaves both files as they were.
bool MoveFileOver(const std::string& from, const std::string& to, std::string* reason);
