// The few file operations that the crash-safe writer needs and that standard
// C++ does not offer in a form that works on both platforms; implemented once
// for Windows and once for POSIX systems.
#pragma once

#include <cstdio>
#include <string>

// Where a write to path really goes. On POSIX systems a symbolic link is
// followed (through further links) to the file it names, so that the link
// stays a link and its target gets the new content; a loop of links gives
// false and a reason. On Windows the path is used as it is.
bool ResolveWriteTarget(const std::string& path, std::string* target, std::string* reason);

// Opens a file for binary writing only if it does not exist yet (so two
// writers can never share a temporary file). Gives nullptr and sets
// *alreadyExists when the name is taken, nullptr and *reason on other errors.
std::FILE* CreateNewFileForWriting(const std::string& path, bool* alreadyExists, std::string* reason);

// Gives the new file (open as file, named tempPath), before it replaces
// target, what target has: on POSIX systems its permission bits and, where the
// process may, its owner and group; on Windows its hidden, system, archive and
// not-indexed attributes (the replace itself keeps its security). Nothing when
// target does not exist yet.
void TakeOverAccess(std::FILE* file, const std::string& tempPath, const std::string& target);

// Makes sure the data written so far is on the disk, not only in caches.
bool FlushFileToDisk(std::FILE* file);

// Puts the file `from` in the place of `to` in one step, replacing it, and
// makes the change of names itself reach the disk. When the replace fails,
// gives false, a reason, and leaves both files as they were. (When only the
// last flush fails, it gives false as well: the new content is in place, but
// the disk may not hold the change yet.)
bool MoveFileOver(const std::string& from, const std::string& to, std::string* reason);
