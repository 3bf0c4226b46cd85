// brisvel-cli menus --tsv against the resource compiler: for every script,
// every entry we list must be an entry windres compiles, with the same level,
// command id and text, in the same order; and windres's entries that we do not
// list must be exactly those whose ids we cannot resolve.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/file_read.h"
#include "base/numbers.h"
#include "cli/commands.h"
#include "cli/tests/res_reader.h"
#include "rcscript/menu_nodes.h"
#include "rcscript/script_load.h"
#include "rcscript/tokens.h"

namespace fs = std::filesystem;

namespace {

struct TsvEntry {
  int level;
  std::uint32_t id;
  bool isPopup;
  std::string text;
};

std::vector<TsvEntry> ParseTsv(const std::string& tsv) {
  std::vector<TsvEntry> entries;
  std::istringstream in(tsv);
  std::string line;
  while (std::getline(in, line)) {
    std::vector<std::string> f;
    std::size_t start = 0;
    for (int i = 0; i < 4; ++i) {
      std::size_t tab = line.find('\t', start);
      EXPECT_NE(tab, std::string::npos) << line;
      if (tab == std::string::npos) return entries;
      f.push_back(line.substr(start, tab - start));
      start = tab + 1;
    }
    entries.push_back({std::stoi(f[0]), static_cast<std::uint32_t>(std::stoul(f[1])), f[2] == "1", line.substr(start)});
  }
  return entries;
}

// A compiled text as the tree shows it: "&&" as one '&', no other '&',
// nothing from the tab (or the right-align mark, compiled as 8) on.
std::string Cleaned(const std::string& compiled) {
  std::string out;
  for (std::size_t i = 0; i < compiled.size(); ++i) {
    char c = compiled[i];
    if (c == '\t' || c == '\b') break;
    if (c == '&') {
      if (i + 1 < compiled.size() && compiled[i + 1] == '&') {
        out.push_back('&');
        ++i;
      }
      continue;
    }
    out.push_back(c);
  }
  return out;
}

fs::path TempDir() {
  fs::path dir = fs::temp_directory_path() / ("brisvel_windres_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  return dir;
}

std::string Quote(const std::string& s) { return "'" + s + "'"; }

struct Fixture {
  const char* path;
  bool utf16;     // windres reads no UTF-16: give it the script converted to UTF-8 by iconv
  int unresolved; // command items windres compiles whose ids we cannot know
};

void Compare(const Fixture& fx) {
  SCOPED_TRACE(fx.path);
  fs::path dir = TempDir();
  fs::path script = fx.path;
  fs::path forWindres = script;
  if (fx.utf16) {
    // The same text in UTF-8, declared so.
    forWindres = dir / "converted.rc";
    std::string cmd = "{ printf '#pragma code_page(65001)\\n'; iconv -f UTF-16 -t UTF-8 " + Quote(script.string()) +
                      "; } > " + Quote(forWindres.string());
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  }
  fs::path res = dir / "out.res";
  std::string cmd = std::string(BRISVEL_WINDRES) + " -I " + Quote(script.parent_path().string()) + " -O res -o " +
                    Quote(res.string()) + " " + Quote(forWindres.string());
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;

  std::string bytes, error;
  ASSERT_EQ(ReadWholeFile(res.string(), 1 << 26, &bytes), FileReadStatus::kOk);
  std::vector<ResMenu> menus;
  ASSERT_TRUE(ReadResMenus(bytes, &menus, &error)) << error;

  std::ostringstream out, err;
  ASSERT_EQ(RunCli({"menus", "--tsv", script.string()}, out, err), kExitOk) << err.str();
  std::vector<TsvEntry> ours = ParseTsv(out.str());
  NodeList nodes;
  DefineTable defines;
  ASSERT_EQ(LoadMenuScriptFile(script.string(), nodes, &defines), FileReadStatus::kOk);

  // Our entries, one group per menu header.
  std::vector<std::vector<TsvEntry>> groups;
  for (const TsvEntry& e : ours) {
    if (e.level == 0) {
      groups.push_back({e});
    } else {
      ASSERT_FALSE(groups.empty()) << "an entry before the first header";
      groups.back().push_back(e);
    }
  }
  ASSERT_EQ(groups.size(), menus.size()) << "one header per compiled menu";

  int unresolved = 0;
  int compared = 0;
  for (const std::vector<TsvEntry>& group : groups) {
    const std::string& name = group[0].text;
    const ResMenu* menu = nullptr;
    for (const ResMenu& m : menus) {
      bool same = m.nameIsNumber ? (IsAllDigits(name) ? DecimalToInt(name) : defines.Find(name)) == m.nameNumber
                                 : TokenIs(m.name, name);
      if (same) menu = &m;
    }
    ASSERT_NE(menu, nullptr) << "no compiled menu named " << name;

    std::size_t r = 0;
    for (std::size_t i = 1; i < group.size(); ++i) {
      const TsvEntry& e = group[i];
      // Skip compiled entries we do not list: separators, and items whose id we cannot resolve.
      while (r < menu->entries.size()) {
        const ResMenuEntry& c = menu->entries[r];
        bool match = c.level == e.level && c.isPopup == e.isPopup && Cleaned(c.text) == e.text &&
                     (e.id == POPUP_ID ? c.id == 0 : c.id == e.id);
        if (match) break;
        EXPECT_TRUE(c.isSeparator || (!c.isPopup && c.id != 0))
            << name << ": compiled entry '" << c.text << "' (" << c.id << ") missing from our list";
        if (!c.isSeparator) ++unresolved;
        ++r;
      }
      ASSERT_LT(r, menu->entries.size()) << name << ": our entry '" << e.text << "' (" << e.id << ", level "
                                         << e.level << ") is not what windres compiled";
      ++compared;
      ++r;
    }
    for (; r < menu->entries.size(); ++r) {
      if (!menu->entries[r].isSeparator) ++unresolved;
    }
  }
  EXPECT_EQ(unresolved, fx.unresolved);
  EXPECT_GT(compared, 0);
  fs::remove_all(dir);
}

}  // namespace

TEST(WindresCompare, ClassicMenus) { Compare({BRISVEL_COMPARE_DATA "/classic.rc", false, 0}); }
TEST(WindresCompare, ExtendedMenus) { Compare({BRISVEL_COMPARE_DATA "/extended.rc", false, 0}); }
TEST(WindresCompare, Utf16Script) { Compare({BRISVEL_COMPARE_DATA "/unicode.rc", true, 0}); }
// The example application: ids from resource.h, one id (IDCANCEL) from windows.h.
TEST(WindresCompare, ExampleApplication) { Compare({BRISVEL_EXAMPLES "/app/app.rc", false, 1}); }
// Ids written as expressions in a header, indented defines, forward
// references, \a and && in texts, comments before BEGIN; one id from windows.h.
TEST(WindresCompare, IdsAsExpressions) { Compare({BRISVEL_COMPARE_DATA "/expressions/res/app.rc", false, 1}); }
// A translation in UTF-8 (#pragma code_page) whose ids come from a header two folders up.
TEST(WindresCompare, LanguageFileWithHeaderTwoFoldersUp) {
  Compare({BRISVEL_COMPARE_DATA "/expressions/res/lang/fr/app_fr.rc", false, 0});
}
TEST(WindresCompare, ChineseUtf16Script) { Compare({BRISVEL_COMPARE_DATA "/chinese.rc", true, 0}); }
