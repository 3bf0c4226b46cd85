/*
 * Decides how paths stored in a project file relate to the project folder: joining them, comparing
 * them, shortening them and finding a file that has moved. Comparisons take both paths apart with
 * Split and match root and names with Below, so "." and "..", doubled separators and the kind of
 * slash make no difference. Letter case is ignored unless both paths have the POSIX form.
 * Everything is done on text; the disk is consulted solely through the isFile callback of
 * LocateProjectFile.
 */
#include "scheme/project_paths.h"

#include <vector>

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Folds ASCII letters and turns "/" into "\", so roots written with either separator compare
// equal.
char Folded(char c) {
  if (c == '/') return '\\';
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// A path taken apart: what it starts from and the names below that, with "."
// and ".." worked out (a ".." above the root is dropped, as the platform does;
// in a relative path it is kept, since what lies above is unknown).
struct PathParts {
  std::string root;  // "C:\", "C:", "\\server\share\", "\" or "" (relative)
  // True for "C:name", which starts from the drive's current folder, so the text alone does not
  // tell where it lies.
  bool driveRelative = false;
  // Views into the text given to Split, which must outlive the parts.
  std::vector<std::string_view> names;
};

// "C:\a\.\b\..\c.rc" gives the root "C:\" and the names "a" and "c.rc".
PathParts Split(std::string_view path) {
  PathParts parts;
  std::size_t at = 0;
  if (path.size() >= 2 && IsLetter(path[0]) && path[1] == ':') {
    parts.driveRelative = path.size() < 3 || !IsSeparator(path[2]);
    at = parts.driveRelative ? 2 : 3;
  } else if (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1])) {
    // "\\server\share\": both names belong to the root.
    at = 2;
    // Passes the server and then the share, each with its separator, and stops early if the path
    // ends first.
    for (int part = 0; part < 2 && at < path.size(); ++part) {
      while (at < path.size() && !IsSeparator(path[at])) ++at;
      if (at < path.size()) ++at;
    }
  } else if (!path.empty() && IsSeparator(path[0])) {
    at = 1;
  }
  parts.root.assign(path.substr(0, at));
  // "\\server\share" and "\\server\share\" are the same root.
  if (parts.root.size() > 2 && IsSeparator(parts.root[0]) && IsSeparator(parts.root.back())) parts.root.pop_back();
  // Worked out before the loop moves at away from the end of the root.
  const bool absolute = at > 0 && !parts.driveRelative;
  while (at < path.size()) {
    std::size_t end = at;
    while (end < path.size() && !IsSeparator(path[end])) ++end;
    const std::string_view name = path.substr(at, end - at);
    // An empty name comes from doubled separators.
    if (name.empty() || name == ".") {
      // nothing
    } else if (name == ".." && !parts.names.empty() && parts.names.back() != "..") {
      // A ".." cancels a real name but not an earlier "..": the relative path "a\..\..\b" gives
      // ".." and "b".
      parts.names.pop_back();
    } else if (name == ".." && absolute) {
      // above the root is the root
    } else {
      parts.names.push_back(name);
    }
    // May go one past the end after the last name; the loop condition then stops before at is
    // used.
    at = end + 1;
  }
  return parts;
}

// "/home/x" qualifies, but "C:/x" and relative paths do not.
bool PosixForm(std::string_view path) {
  return !path.empty() && path[0] == '/' && path.find('\\') == std::string_view::npos;
}

bool SameText(std::string_view a, std::string_view b, bool caseBlind) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Even when case counts, "/" and "\" are taken as equal.
    if (caseBlind ? Folded(a[i]) != Folded(b[i]) : (a[i] != b[i] && !(IsSeparator(a[i]) && IsSeparator(b[i])))) {
      return false;
    }
  }
  return true;
}

// Whether the names of `inner` begin with all the names of `outer`, on the
// same root.
bool Below(const PathParts& outer, const PathParts& inner, bool caseBlind) {
  if (!SameText(outer.root, inner.root, caseBlind) || outer.driveRelative != inner.driveRelative) return false;
  // Keeps the index into inner.names in range below. Names are compared whole, so "C:\Work" does
  // not contain "C:\Workshop"; equal paths do count as below.
  if (inner.names.size() < outer.names.size()) return false;
  for (std::size_t i = 0; i < outer.names.size(); ++i) {
    if (!SameText(outer.names[i], inner.names[i], caseBlind)) return false;
  }
  return true;
}

std::string FileNamePart(std::string_view path) {
  const std::size_t cut = path.find_last_of("\\/:");
  return std::string(cut == std::string_view::npos ? path : path.substr(cut + 1));
}

}  // namespace

bool IsAbsolutePath(std::string_view path) {
  // "C:name" counts as absolute too, since it cannot be put after a project folder.
  if (path.size() >= 2 && IsLetter(path[0]) && path[1] == ':') return true;
  return !path.empty() && IsSeparator(path[0]);
}

std::string ResolveProjectPath(std::string_view projectFolder, std::string_view storedPath) {
  // An empty stored path stays empty instead of turning into the folder.
  if (storedPath.empty() || projectFolder.empty() || IsAbsolutePath(storedPath)) return std::string(storedPath);
  std::string path(projectFolder);
  // The added separator follows the folder's form, "/" for a POSIX one and "\" otherwise.
  if (!IsSeparator(path.back())) path += PosixForm(projectFolder) ? '/' : '\\';
  path += storedPath;
  return path;
}

bool SameFilePath(std::string_view a, std::string_view b) {
  const bool caseBlind = !(PosixForm(a) && PosixForm(b));
  const PathParts pa = Split(a), pb = Split(b);
  // Equal counts turn "below" into "same": "C:\Work\a\..\b.rc" and "c:/work/B.RC" match.
  return pa.names.size() == pb.names.size() && Below(pa, pb, caseBlind);
}

// For the folder "C:\Work\", "C:\Work\res\app.rc" becomes "res\app.rc", while "C:\Other\app.rc" is
// returned as given.
std::string StoredPathForProject(std::string_view projectFolder, std::string_view fullPath) {
  const std::string unchanged(fullPath);
  if (!IsAbsolutePath(fullPath) || !IsAbsolutePath(projectFolder)) return unchanged;
  const PathParts folder = Split(projectFolder), file = Split(fullPath);
  if (folder.driveRelative || file.driveRelative) return unchanged;
  const bool caseBlind = !(PosixForm(projectFolder) && PosixForm(fullPath));
  // The folder itself is also returned unchanged, because no names would be left to store.
  if (!Below(folder, file, caseBlind) || file.names.size() == folder.names.size()) return unchanged;
  const char separator = fullPath.find('\\') != std::string_view::npos ? '\\' : '/';
  std::string stored;
  for (std::size_t i = folder.names.size(); i < file.names.size(); ++i) {
    if (!stored.empty()) stored += separator;
    stored += file.names[i];
  }
  return stored;
}

std::string StoredPathToKeep(std::string_view projectFolder, std::string_view previouslyStored,
                             std::string_view fullPath) {
  // If both texts lead to the same file, the earlier spelling is kept, so a save does not rewrite
  // the line merely for case or slashes. Both sides are resolved first, so either may be relative.
  if (!previouslyStored.empty() && !fullPath.empty() &&
      SameFilePath(ResolveProjectPath(projectFolder, previouslyStored), ResolveProjectPath(projectFolder, fullPath))) {
    return std::string(previouslyStored);
  }
  return std::string(fullPath);
}

LocatedFile LocateProjectFile(std::string_view projectFolder, std::string_view storedPath,
                              const std::function<bool(const std::string&)>& isFile) {
  LocatedFile located{ResolveProjectPath(projectFolder, storedPath), std::nullopt};
  // Only an absolute path that is missing is searched for; a relative one already points from the
  // project folder. Without a callback nothing can be checked, so the resolved path is returned.
  if (projectFolder.empty() || !IsAbsolutePath(storedPath) || !isFile || isFile(located.path)) return located;
  const std::string name = FileNamePart(storedPath);
  // These would name a folder, not a file.
  if (name.empty() || name == "." || name == "..") return located;
  const std::string candidate = ResolveProjectPath(projectFolder, name);
  // A candidate equal to the path just found missing is not checked again.
  if (SameFilePath(candidate, located.path) || !isFile(candidate)) return located;
  // Keeps the stored text beside the path used, so the caller can report the switch with
  // RelocatedFileText.
  located.relocated = RelocatedFile{std::string(storedPath), candidate};
  located.path = candidate;
  return located;
}

std::string RelocatedFileText(const RelocatedFile& file) {
  return file.stored + " was not found; using " + file.used + " from the project folder";
}
