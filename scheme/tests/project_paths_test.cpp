// How a project stores and finds its files, so that its folder can be moved:
// Windows paths as the editor sees them, and the POSIX ones of the native tools.
#include "scheme/project_paths.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// The text is shortened only when the path, with its "." and ".." worked out, lies below the
// folder. What is left keeps the spelling of the full path, so "c:\PROJ\Art\Strip.bmp" gives
// "Art\Strip.bmp" and "C:/Proj/art/strip.bmp" keeps its slashes. A path outside comes back
// untouched, its ".." included.
TEST(ProjectPaths, StoredRelativeInsideTheFolderFullOutside) {
  struct Case {
    const char* folder;
    const char* full;
    const char* stored;
  };
  const Case cases[] = {
      {"C:\\Proj\\", "C:\\Proj\\strip.bmp", "strip.bmp"},
      {"C:\\Proj\\", "c:\\PROJ\\Art\\Strip.bmp", "Art\\Strip.bmp"},        // folders compared case-blind
      {"C:\\Proj\\", "C:/Proj/art/strip.bmp", "art/strip.bmp"},            // its own separators
      {"C:\\Proj", "C:\\Proj\\app.rc", "app.rc"},                          // folder without the last "\"
      {"C:\\Proj\\", "C:\\Proj\\sub\\..\\strip.bmp", "strip.bmp"},
      {"C:\\Proj\\", "C:\\Proj\\.\\res\\.\\app.rc", "res\\app.rc"},
      {"C:\\Work\\..\\Proj\\", "C:\\Proj\\app.rc", "app.rc"},
      {"\\\\srv\\share\\Proj\\", "\\\\SRV\\Share\\proj\\a.rc", "a.rc"},
      {"/home/u/proj/", "/home/u/proj/art/a.bmp", "art/a.bmp"},
      // Kept as given:
      {"C:\\Proj\\", "C:\\Proj\\..\\Art\\strip.bmp", "C:\\Proj\\..\\Art\\strip.bmp"},  // outside, by ".."
      {"C:\\Proj\\", "C:\\Project2\\strip.bmp", "C:\\Project2\\strip.bmp"},          // a longer name, not below
      {"C:\\Proj\\", "D:\\Proj\\strip.bmp", "D:\\Proj\\strip.bmp"},                  // another drive
      {"C:\\Proj\\Sub\\", "C:\\Proj\\strip.bmp", "C:\\Proj\\strip.bmp"},             // above the folder
      {"\\\\srv\\share\\Proj\\", "\\\\srv\\other\\Proj\\a.rc", "\\\\srv\\other\\Proj\\a.rc"},
      {"/home/u/Proj/", "/home/u/proj/a.rc", "/home/u/proj/a.rc"},  // POSIX names are case-sensitive
      {"C:\\Proj\\", "strip.bmp", "strip.bmp"},                     // relative already
      {"C:\\Proj\\", "C:strip.bmp", "C:strip.bmp"},                 // drive-relative: no folder known
      {"C:\\Proj\\", "C:\\Proj\\", "C:\\Proj\\"},                   // the folder itself
      {"", "C:\\Proj\\strip.bmp", "C:\\Proj\\strip.bmp"},
      {"C:\\Proj\\", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StoredPathForProject(c.folder, c.full), c.stored) << c.folder << " | " << c.full;
    // Whatever is stored leads back to the same file.
    if (IsAbsolutePath(c.full) && IsAbsolutePath(c.folder)) {
      // The comparison is by SameFilePath and not by equal text, because the folder's own spelling
      // replaces the given one: "c:\PROJ\Art\Strip.bmp" comes back as "C:\Proj\Art\Strip.bmp".
      // Rows with an empty folder or a relative path have no full form to return to and are left
      // out.
      EXPECT_TRUE(SameFilePath(ResolveProjectPath(c.folder, c.stored), c.full)) << c.folder << " | " << c.full;
    }
  }
}

// Resolving joins and does not tidy: "..\Shared\app.rc" keeps its ".." in the result. A folder
// without a last separator gets one of its own kind, "\" for "C:\Proj" and "/" for "/home/u/proj".
// An empty stored path stays empty instead of turning into the folder.
TEST(ProjectPaths, ResolvedAgainstTheFolderUnlessAbsolute) {
  struct Case {
    const char* folder;
    const char* stored;
    const char* resolved;
  };
  const Case cases[] = {
      {"C:\\Proj\\", "strip.bmp", "C:\\Proj\\strip.bmp"},
      {"C:\\Proj\\", "art\\strip.bmp", "C:\\Proj\\art\\strip.bmp"},
      {"C:\\Proj\\", "..\\Shared\\app.rc", "C:\\Proj\\..\\Shared\\app.rc"},
      {"C:\\Proj", "app.rc", "C:\\Proj\\app.rc"},
      {"/home/u/proj", "art/a.bmp", "/home/u/proj/art/a.bmp"},
      {"C:\\Proj\\", "E:\\Shared\\app.rc", "E:\\Shared\\app.rc"},
      {"C:\\Proj\\", "e:/shared/app.rc", "e:/shared/app.rc"},
      {"C:\\Proj\\", "\\\\srv\\share\\a.rc", "\\\\srv\\share\\a.rc"},
      {"C:\\Proj\\", "\\Art\\a.bmp", "\\Art\\a.bmp"},
      {"C:\\Proj\\", "D:a.bmp", "D:a.bmp"},
      {"C:\\Proj\\", "", ""},
      {"", "strip.bmp", "strip.bmp"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ResolveProjectPath(c.folder, c.stored), c.resolved) << c.folder << " | " << c.stored;
  }
}

// None of these files is created; the answer comes from the two texts. In the second row "x\.."
// cancels out and "." drops away, which leaves "C:\Proj\a.rc" on both sides. Drive and share paths
// ignore case, POSIX ones do not.
TEST(ProjectPaths, SameFileByText) {
  struct Case {
    const char* a;
    const char* b;
    bool same;
  };
  const Case cases[] = {
      {"C:\\Proj\\a.rc", "c:/proj/A.RC", true},
      {"C:\\Proj\\x\\..\\a.rc", "C:\\Proj\\.\\a.rc", true},
      {"C:\\..\\a.rc", "C:\\a.rc", true},  // above the root is the root
      {"\\\\srv\\share", "\\\\SRV\\share\\", true},
      {"C:\\Proj\\a.rc", "D:\\Proj\\a.rc", false},
      {"C:\\Proj\\a.rc", "C:\\Proj\\a.rc2", false},
      {"C:\\Proj\\a.rc", "C:\\Proj\\sub\\a.rc", false},
      {"/a/B.rc", "/a/b.rc", false},
      {"/a/b.rc", "/a//./b.rc", true},
  };
  for (const Case& c : cases) EXPECT_EQ(SameFilePath(c.a, c.b), c.same) << c.a << " | " << c.b;
}

// The old text wins when, resolved against the folder, it names the same file as the full path:
// "art\strip.bmp" stays although the path now reads "c:\PROJ\ART\strip.bmp". Otherwise the full
// path is written as it is, not shortened, even for a file inside the folder such as
// "C:\Proj\other.bmp".
TEST(ProjectPaths, ASaveKeepsTheFormAPathIsStoredIn) {
  struct Case {
    const char* previous;
    const char* full;
    const char* written;
  };
  const Case cases[] = {
      {"strip.bmp", "C:\\Proj\\strip.bmp", "strip.bmp"},
      {"art\\strip.bmp", "c:\\PROJ\\ART\\strip.bmp", "art\\strip.bmp"},
      {"C:\\Proj\\strip.bmp", "C:\\Proj\\strip.bmp", "C:\\Proj\\strip.bmp"},  // an old absolute one stays
      {"strip.bmp", "C:\\Proj\\other.bmp", "C:\\Proj\\other.bmp"},            // another file: as given
      {"", "C:\\Proj\\strip.bmp", "C:\\Proj\\strip.bmp"},
      {"old.bmp", "art\\new.bmp", "art\\new.bmp"},
      {"strip.bmp", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StoredPathToKeep("C:\\Proj\\", c.previous, c.full), c.written) << c.previous << " | " << c.full;
  }
}

TEST(ProjectPaths, AMissingAbsolutePathFallsBackToTheProjectFolder) {
  const std::set<std::string> files = {"D:\\New\\Proj\\app.rc", "D:\\New\\Proj\\strip.bmp", "E:\\Shared\\app.rc",
                                       "D:\\New\\Proj\\art\\s.bmp"};
  // The lookup goes through this set, so the disk plays no part and the Windows rows need no
  // Windows. It matches letter for letter, so the located path must have the same case and
  // separators as the set holds.
  const auto isFile = [&](const std::string& p) { return files.count(p) > 0; };
  struct Case {
    const char* stored;
    const char* path;
    bool relocated;
  };
  // The second try takes the last name of the stored path: "C:/Old/Proj/strip.bmp" gives
  // "strip.bmp", which is found in "D:\New\Proj\". Where that fails too, the stored path is
  // returned and no relocation is reported.
  const Case cases[] = {
      {"app.rc", "D:\\New\\Proj\\app.rc", false},
      {"art\\s.bmp", "D:\\New\\Proj\\art\\s.bmp", false},
      {"E:\\Shared\\app.rc", "E:\\Shared\\app.rc", false},                  // there: used as stored
      {"C:\\Old\\Proj\\app.rc", "D:\\New\\Proj\\app.rc", true},             // the folder was moved
      {"C:\\Old\\Proj\\strip.bmp", "D:\\New\\Proj\\strip.bmp", true},
      {"C:/Old/Proj/strip.bmp", "D:\\New\\Proj\\strip.bmp", true},
      {"C:\\Old\\Proj\\art\\s.bmp", "C:\\Old\\Proj\\art\\s.bmp", false},    // only the folder itself is looked in
      {"C:\\Old\\Proj\\gone.rc", "C:\\Old\\Proj\\gone.rc", false},          // nothing of that name
      {"D:\\New\\Proj\\gone.bmp", "D:\\New\\Proj\\gone.bmp", false},
      {"art\\missing.bmp", "D:\\New\\Proj\\art\\missing.bmp", false},       // relative: no guessing
      {"C:\\Old\\Proj\\", "C:\\Old\\Proj\\", false},
      {"", "", false},
  };
  for (const Case& c : cases) {
    const LocatedFile found = LocateProjectFile("D:\\New\\Proj\\", c.stored, isFile);
    EXPECT_EQ(found.path, c.path) << c.stored;
    // A mismatch has to end the test here, since the lines below dereference the optional.
    ASSERT_EQ(found.relocated.has_value(), c.relocated) << c.stored;
    if (c.relocated) {
      EXPECT_EQ(found.relocated->stored, c.stored);
      EXPECT_EQ(found.relocated->used, c.path);
    }
  }
  EXPECT_EQ(RelocatedFileText(RelocatedFile{"C:\\Old\\app.rc", "D:\\New\\app.rc"}),
            "C:\\Old\\app.rc was not found; using D:\\New\\app.rc from the project folder");
}

}  // namespace
