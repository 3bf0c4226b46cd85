// How a project names the files it uses (its input script, the strips of its
// schemes): a file inside the project folder by its path relative to that
// folder, so that the folder can be moved or shared as a whole; any other file
// by its full path. Paths are the platform's text: "\" or "/" between
// folders, a drive ("C:") or a server share ("\\server\share") in front.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// True for a path that names its place on its own: one with a drive ("C:\x",
// and also "C:x", which depends on that drive's current folder), a server
// share or a leading separator ("\x", "/x"). A relative path is not absolute.
bool IsAbsolutePath(std::string_view path);

// A stored path made usable: an absolute path unchanged, a relative one
// ("strip.bmp", "art\strip.bmp", "..\shared\app.rc") put after the project
// folder, which ends in a separator. An empty path stays empty.
std::string ResolveProjectPath(std::string_view projectFolder, std::string_view storedPath);

// Whether two absolute paths name the same file as far as their text tells:
// "\" and "/" alike, "." and ".." steps worked out, letters compared without
// regard to case (the platform's file names are case-blind). Paths of the
// POSIX form (a leading "/" and no "\" in either) are compared exactly.
bool SameFilePath(std::string_view a, std::string_view b);

// The form in which a project stores fullPath: the part below projectFolder
// when the file lies inside it (in a subfolder too, after "." and ".." steps
// are worked out; the folders compared as SameFilePath does), with the
// separators of fullPath; fullPath unchanged otherwise (a file outside the
// folder, on another drive, a relative or empty path, the folder itself).
std::string StoredPathForProject(std::string_view projectFolder, std::string_view fullPath);

// What a save writes for a file the project already stores as previouslyStored:
// that same text when it still names fullPath (a relative path stays
// relative, an absolute one absolute), otherwise fullPath.
std::string StoredPathToKeep(std::string_view projectFolder, std::string_view previouslyStored,
                             std::string_view fullPath);

// A stored path whose file was missing, and the file of the same name in the
// project folder that was used in its place.
struct RelocatedFile {
  std::string stored;  // as the project or scheme file holds it
  std::string used;    // the full path taken instead
};

// The file a stored path names, found: the resolved path, or, when that is an
// absolute path whose file is missing (the project folder was moved with the
// file in it), the file of that name in the project folder, if there is one.
// isFile tells whether a path names an existing file.
struct LocatedFile {
  std::string path;
  std::optional<RelocatedFile> relocated;  // set when the project folder's file was taken
};
LocatedFile LocateProjectFile(std::string_view projectFolder, std::string_view storedPath,
                              const std::function<bool(const std::string&)>& isFile);

// One line for the status bar about a relocated file:
// "C:\Old\app.rc was not found; using D:\New\app.rc from the project folder".
std::string RelocatedFileText(const RelocatedFile& file);
