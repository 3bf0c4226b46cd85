// The File menu's recent projects: most recent first, each once, four at most.
#include <gtest/gtest.h>

#include "editor/core/recent_projects.h"

using List = std::vector<std::string>;

// Each row compares the whole returned list, so order, length and spelling all count. The
// letter-case row expects the spelling just opened to replace the stored one.
TEST(RecentProjects, OpeningMovesAProjectToTheTop) {
  struct Case {
    const char* what;
    List before;
    const char* opened;
    List after;
  } cases[] = {
      {"the first", {}, "C:\\A.bvp", {"C:\\A.bvp"}},
      {"a new one goes on top", {"C:\\A.bvp", "C:\\B.bvp"}, "C:\\C.bvp", {"C:\\C.bvp", "C:\\A.bvp", "C:\\B.bvp"}},
      {"one already there moves up, not twice", {"C:\\A.bvp", "C:\\B.bvp"}, "C:\\B.bvp", {"C:\\B.bvp", "C:\\A.bvp"}},
      {"letter case does not make another", {"C:\\Work\\A.bvp"}, "c:\\WORK\\a.BVP", {"c:\\WORK\\a.BVP"}},
      {"the fifth pushes the oldest out",
       {"C:\\1.bvp", "C:\\2.bvp", "C:\\3.bvp", "C:\\4.bvp"},
       "C:\\5.bvp",
       {"C:\\5.bvp", "C:\\1.bvp", "C:\\2.bvp", "C:\\3.bvp"}},
      {"empty entries of a hand-edited file go", {"", "C:\\A.bvp", ""}, "C:\\B.bvp", {"C:\\B.bvp", "C:\\A.bvp"}},
  };
  for (const Case& c : cases) EXPECT_EQ(WithRecentProject(c.before, c.opened), c.after) << c.what;
  // Removal ignores letter case too: c:\a.bvp takes out C:\A.bvp and leaves the other entry as it
  // was.
  EXPECT_EQ(WithoutRecentProject({"C:\\A.bvp", "C:\\B.bvp"}, "c:\\a.bvp"), List{"C:\\B.bvp"});
}

TEST(RecentProjects, MenuTextShowsThePathAsItIs) {
  // The index counts from zero and the shown digit from one, so index 3 gives &4. An & inside the
  // path is doubled, or the menu would take it for a mnemonic.
  EXPECT_EQ(RecentProjectMenuText(0, "C:\\Work\\Demo.bvp"), "&1 C:\\Work\\Demo.bvp");
  EXPECT_EQ(RecentProjectMenuText(3, "C:\\R&D\\X.bvp"), "&4 C:\\R&&D\\X.bvp");
}
