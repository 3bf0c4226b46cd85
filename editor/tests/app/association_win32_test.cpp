// The project file association in Wine's registry: asked for when it is
// missing or names another program, written for the current user on Yes,
// left alone when it names this program in any letter case.
#include <windows.h>

#include <string>

#include <gtest/gtest.h>

#include "editor/app/file_association.h"
#include "editor/frame/frame_state.h"
#include "editor_fixture.h"

using namespace editor_test;

namespace {

constexpr const char* kCaption = "Brisvel - Project File Association";
constexpr const char* kQuestion =
    "There is no file association for Brisvel project files (*.bvp).\n"
    "Would you like to associate them with Brisvel now?";

std::string ProgramPath() {
  char path[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, path, sizeof path);
  return path;
}

void RemoveAssociation() {
  for (const char* key : {"Software\\Classes\\.bvp", "Software\\Classes\\bvp", "Software\\Classes\\.bvs",
                          "Software\\Classes\\bvs"}) {
    RegDeleteTreeA(HKEY_CURRENT_USER, key);
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, key);
  }
}

void SetDefault(HKEY root, const std::string& key, const std::string& value) {
  HKEY h = nullptr;
  ASSERT_EQ(RegCreateKeyExA(root, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &h, nullptr), ERROR_SUCCESS);
  RegSetValueExA(h, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                 static_cast<DWORD>(value.size() + 1));
  RegCloseKey(h);
}

// The default value of a per-user class key, or "<none>".
std::string Registered(const char* key) {
  char value[512] = "";
  LONG size = sizeof value;
  const std::string path = std::string("Software\\Classes\\") + key;
  if (RegQueryValueA(HKEY_CURRENT_USER, path.c_str(), value, &size) != ERROR_SUCCESS) return "<none>";
  return value;
}

std::string Upper(std::string s) {
  CharUpperBuffA(&s[0], static_cast<DWORD>(s.size()));
  return s;
}

// Runs the start-up check with the scripted answer (0: no question expected).
std::size_t Check(ScriptedUi& ui, int answer) {
  const std::size_t before = ui.messages.size();
  if (answer) ui.AnswerMessage(answer);
  CheckFileAssociation();
  return ui.messages.size() - before;
}

class Association : public ::testing::Test {
 protected:
  void SetUp() override {
    Frame().hInstance = GetModuleHandleA(nullptr);
    RemoveAssociation();
  }
  void TearDown() override { RemoveAssociation(); }
  ScriptedUi ui;
};

}  // namespace

TEST_F(Association, MissingIsAskedForAndYesWritesTheFiveKeys) {
  ASSERT_EQ(Check(ui, IDNO), 1u);
  EXPECT_EQ(ui.messages[0].text, kQuestion);
  EXPECT_EQ(ui.messages[0].caption, kCaption);
  EXPECT_EQ(ui.messages[0].type, static_cast<UINT>(MB_YESNO));
  EXPECT_EQ(ui.messages[0].owner, nullptr);
  EXPECT_EQ(Registered(".bvp"), "<none>") << "No stores nothing";
  // Asked again at the next start; Yes registers.
  ASSERT_EQ(Check(ui, IDYES), 1u);
  EXPECT_EQ(Registered(".bvp"), "bvp");
  EXPECT_EQ(Registered("bvp"), "Brisvel Project File");
  EXPECT_EQ(Registered("bvp\\shell\\open\\command"), "\"" + ProgramPath() + "\" \"%1\"");
  EXPECT_EQ(Registered(".bvs"), "bvs");
  EXPECT_EQ(Registered("bvs"), "Brisvel Scheme File");
  EXPECT_EQ(Registered("bvs\\shell\\open\\command"), "<none>");
  // Present now: no question.
  EXPECT_EQ(Check(ui, 0), 0u);
}

TEST_F(Association, PresentInAnyLetterCaseOrMachineWideIsNotAskedFor) {
  SetDefault(HKEY_CURRENT_USER, "Software\\Classes\\bvp\\shell\\open\\command",
             "\"" + Upper(ProgramPath()) + "\" \"%1\"");
  EXPECT_EQ(Check(ui, 0), 0u);
  RemoveAssociation();
  // Unquoted, read up to the first blank: the program path has none here.
  SetDefault(HKEY_CURRENT_USER, "Software\\Classes\\bvp\\shell\\open\\command", ProgramPath() + " %1");
  EXPECT_EQ(Check(ui, 0), 0u);
  RemoveAssociation();
  // Registered machine-wide, seen through HKEY_CLASSES_ROOT.
  SetDefault(HKEY_CLASSES_ROOT, "bvp\\shell\\open\\command", "\"" + ProgramPath() + "\" \"%1\"");
  EXPECT_EQ(Check(ui, 0), 0u);
}

TEST_F(Association, AnotherProgramOrOnlyTheExtensionIsAskedForAndRewritten) {
  SetDefault(HKEY_CURRENT_USER, "Software\\Classes\\bvp\\shell\\open\\command",
             "\"C:\\Old Place\\Brisvel.exe\" \"%1\"");
  EXPECT_EQ(Check(ui, IDYES), 1u);
  EXPECT_EQ(Registered("bvp\\shell\\open\\command"), "\"" + ProgramPath() + "\" \"%1\"");
  RemoveAssociation();
  SetDefault(HKEY_CURRENT_USER, "Software\\Classes\\.bvp", "bvp");
  EXPECT_EQ(Check(ui, IDYES), 1u);
  for (const char* key : {".bvp", "bvp", "bvp\\shell\\open\\command", ".bvs", "bvs"})
    EXPECT_NE(Registered(key), "<none>") << key;
}

TEST_F(Association, UnquotedCommandOfAProgramPathWithABlankIsAskedFor) {
  if (!InFreshProcess()) {
    // A copy of this program in a folder with a blank, with the libraries it loads.
    TempDir dir;
    const std::string folder = dir.File("My Tools");
    ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
    const std::string here = ProgramPath().substr(0, ProgramPath().find_last_of('\\') + 1);
    const std::string copy = folder + "\\editor_win32_tests.exe";
    ASSERT_TRUE(CopyFileA(ProgramPath().c_str(), copy.c_str(), FALSE));
    for (const char* dll : {"Panelry.dll", "Huebox.dll", "Bvrun.dll"})
      ASSERT_TRUE(CopyFileA((here + dll).c_str(), (folder + "\\" + dll).c_str(), FALSE)) << dll;
    EXPECT_EQ(RunInFreshProcess({}, copy), 0);
    for (const char* file : {"editor_win32_tests.exe", "Panelry.dll", "Huebox.dll", "Bvrun.dll"})
      DeleteFileA((folder + "\\" + file).c_str());
    RemoveDirectoryA(folder.c_str());
    return;
  }
  ASSERT_NE(ProgramPath().find(' '), std::string::npos);
  SetDefault(HKEY_CURRENT_USER, "Software\\Classes\\bvp\\shell\\open\\command", ProgramPath() + " %1");
  EXPECT_EQ(Check(ui, IDNO), 1u);
  // Quoted, the same path is this program.
  SetDefault(HKEY_CURRENT_USER, "Software\\Classes\\bvp\\shell\\open\\command", "\"" + ProgramPath() + "\" \"%1\"");
  EXPECT_EQ(Check(ui, 0), 0u);
}
