// Saving as a user meets it when something stands in the way: a scheme file
// held open by another program or made read-only during Ctrl+S, and project
// files whose output script names a file the project reads.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/document/document.h"
#include "editor/document/project_open.h"
#include "editor/frame/command_states.h"
#include "editor/frame/frame_state.h"
#include "editor/frame/messages.h"
#include "editor/res/resource_ids.h"
#include "editor/tests/editor_fixture.h"
#include "editor/tests/project_files.h"
#include "scheme/scheme_file.h"

namespace editor_test {
namespace {

using Saving = ProjectTest;

// Picks a strip image on the Bitmaps toolbar as a click there does.
void Pick(int command) {
  SendMessageA(Frame().hwndBitmaps, TB_CHECKBUTTON, command, TRUE);
  SendMessageA(Frame().hwndFrame, WM_COMMAND, command, reinterpret_cast<LPARAM>(Frame().hwndBitmaps));
}

// What the user's edits are in memory: the current scheme as it would be saved.
struct Snapshot {
  std::vector<std::uint8_t> bytes;
  std::string strip;
  std::string output;
  bool operator==(const Snapshot& o) const { return bytes == o.bytes && strip == o.strip && output == o.output; }
};

Snapshot Take() {
  const DocumentState& d = Document();
  return Snapshot{SerializeScheme(d.scheme.current), d.scheme.current.bitmapPath, d.outputText};
}

// Another program holds the scheme file open during Ctrl+S: a virus scanner
// or a sync tool that shares nothing, or the file was made read-only. The
// save is refused and memory keeps every edit; once the file is free again,
// the next Ctrl+S writes them.
TEST_F(Saving, FailedSaveKeepsTheEditsForTheNextSave) {
  enum class Hold { kNoSharing, kReadOnly };
  for (const Hold hold : {Hold::kNoSharing, Hold::kReadOnly}) {
    SCOPED_TRACE(hold == Hold::kNoSharing ? "held without sharing" : "read-only");
    TempDir dir;
    const std::string scheme = dir.File("A.bvs");
    WriteSchemeFileText(scheme, dir.File("strip.bmp"), {{102, {5, 5, 5, 5}}});
    const ProjectFolder p = MakeProjectFolder(dir.Dir(), "1=A.bvs\r\n", kTestScript, 7);
    OpenProject(p.projectFile);
    ASSERT_EQ(Document().currentItem.commandId, 101u);
    const std::string fileBefore = ReadText(scheme);

    // The user's edits: an image for Open in all four states, and Exit's images removed.
    Pick(3003);
    SendMessageA(frame(), WM_COMMAND, IDM_SET_ALL_STATES, 0);
    Pick(IDC_NO_IMAGE);
    SendMessageA(frame(), UM_REMOVEIMAGE, 102, 0);
    ASSERT_TRUE(Document().project.modified);
    ASSERT_EQ(FindItemImages(Document().scheme.current, 101), 0x03030303u);
    const Snapshot edited = Take();

    HANDLE held = INVALID_HANDLE_VALUE;
    if (hold == Hold::kNoSharing) {
      held = CreateFileA(scheme.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
      ASSERT_NE(held, INVALID_HANDLE_VALUE);
    } else {
      ASSERT_TRUE(SetFileAttributesA(scheme.c_str(), FILE_ATTRIBUTE_READONLY));
    }
    ui.AnswerMessage(IDOK);
    PressCtrlAnd(frame(), 'S');
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].caption, "Program Error");
    EXPECT_NE(ui.messages[0].text.find(scheme), std::string::npos) << ui.messages[0].text;
    EXPECT_EQ(ui.messages[0].owner, frame());
    EXPECT_TRUE(Document().project.modified);
    EXPECT_TRUE(Take() == edited) << "memory lost the edits";
    EXPECT_EQ(FindItemImages(Document().scheme.current, 101), 0x03030303u);
    EXPECT_EQ(Document().scheme.current.bitmapPath, dir.File("strip.bmp"));

    if (held != INVALID_HANDLE_VALUE) CloseHandle(held);
    SetFileAttributesA(scheme.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(ReadText(scheme), fileBefore);
    ui.messages.clear();
    PressCtrlAnd(frame(), 'S');
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(Document().project.modified);
    EXPECT_EQ(ini::ReadString(scheme, "Data", "Bitmaps", ""), dir.File("strip.bmp"));
    Project project;
    SchemeState read;
    ASSERT_TRUE(ReadProjectFile(p.projectFile, project, nullptr));
    ReadSchemeFile(project, read, SchemeTarget::kCurrent, "A.bvs", nullptr);
    EXPECT_EQ(SerializeScheme(read.current), edited.bytes);
    EXPECT_EQ(FindItemImages(read.current, 101), 0x03030303u);
    EXPECT_EQ(FindItemImages(read.current, 102), 0u);
  }
}

// A project file whose [Output] Resource names a file the project reads: the
// input script, the strip, a pattern bitmap, the project file or a scheme
// file, in any case of letters. The project is refused with a message that
// names the file before anything is written.
TEST_F(Saving, OutputScriptNamingAFileTheProjectReadsIsRefused) {
  struct Case {
    const char* resource;
    const char* file;  // the file it names, in the project folder
    const char* role;
  };
  const Case cases[] = {
      {"app.rc", "app.rc", "the input script"},
      {"STRIP.bmp", "strip.bmp", "the bitmap strip of A.bvs"},
      {"..\\elsewhere\\weave.bmp", "weave.bmp", "a pattern bitmap of B.bvs"},
      {"p.BVP", "P.bvp", "the project file"},
      {"B.bvs", "B.bvs", "the scheme file B.bvs"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.resource);
    TempDir dir;
    WriteSchemeFileText(dir.File("A.bvs"), dir.File("strip.bmp"));
    WriteSchemeFileText(dir.File("B.bvs"), "strip.bmp");
    WriteText(dir.File("weave.bmp"), TestStrip(1));
    ini::WriteString(dir.File("B.bvs"), "Data", "Pattern_n", "weave.bmp");
    const ProjectFolder p = MakeProjectFolder(dir.Dir(), "1=A.bvs\r\n2=B.bvs\r\n");
    ini::WriteString(p.projectFile, "Output", "Resource", c.resource);
    const std::string named = dir.File(c.file);
    const std::string before = ReadText(named);

    ui.AnswerMessage(IDOK);
    OpenProject(p.projectFile);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].caption, "Program Error");
    EXPECT_EQ(ui.messages[0].type, static_cast<UINT>(MB_OK | MB_ICONERROR));
    EXPECT_EQ(ui.messages[0].owner, frame());
    EXPECT_NE(ui.messages[0].text.find("\n" + named + "\n"), std::string::npos) << ui.messages[0].text;
    EXPECT_NE(ui.messages[0].text.find(c.role), std::string::npos) << ui.messages[0].text;
    EXPECT_EQ(Document().project.projectPath, "") << "the project stays closed";

    EXPECT_EQ(ReadText(named), before);
    ui.messages.clear();
  }
}

}  // namespace
}  // namespace editor_test
