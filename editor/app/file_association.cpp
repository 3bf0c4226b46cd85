// The project file association, checked at every start, and the system
// version check that tells whether gradient fill is available.
#include "editor/app/file_association.h"

#include <windows.h>

#include <string>

#include "base/win32/handle_owners.h"
#include "base/win32/platform_version.h"
#include "editor/core/association.h"
#include "editor/dialogs/ui_seam.h"
#include "editor/frame/frame_state.h"
#include "editor/frame/resources.h"

namespace {

constexpr const char* kCommandKey = "bvp\\shell\\open\\command";

// The registered open command, or nothing. Read access only: a user without
// administrator rights must be able to see an association that is there.
bool ReadOpenCommand(HKEY root, const char* subKey, std::string* command) {
  HKEY raw = nullptr;
  if (RegOpenKeyExA(root, subKey, 0, KEY_QUERY_VALUE, &raw) != ERROR_SUCCESS) return false;
  win32::RegKey key(raw);
  char value[MAX_PATH + 1] = "";
  DWORD size = MAX_PATH;
  DWORD type = 0;
  if (RegQueryValueExA(key.get(), nullptr, nullptr, &type, reinterpret_cast<BYTE*>(value), &size) != ERROR_SUCCESS)
    return false;
  value[size < sizeof value ? size : sizeof value - 1] = '\0';
  *command = value;
  return true;
}

bool AssociationPresent(const std::string& programPath) {
  std::string command;
  // Per-user classes first: Wine does not show them through HKEY_CLASSES_ROOT.
  if (!ReadOpenCommand(HKEY_CURRENT_USER, "Software\\Classes\\bvp\\shell\\open\\command", &command) &&
      !ReadOpenCommand(HKEY_CLASSES_ROOT, kCommandKey, &command))
    return false;
  return lstrcmpiA(ProgramPathOfCommand(command).c_str(), programPath.c_str()) == 0;
}

void WriteDefaultValue(const std::string& subKey, const std::string& value) {
  HKEY raw = nullptr;
  const std::string path = "Software\\Classes\\" + subKey;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE, nullptr,
                      &raw, nullptr) != ERROR_SUCCESS)
    return;  // skipped; the others are still written
  win32::RegKey key(raw);
  RegSetValueExA(key.get(), nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                 static_cast<DWORD>(value.size() + 1));
}

}  // namespace

void CheckFileAssociation() {
  char program[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, program, sizeof program);
  if (AssociationPresent(program)) return;
  char question[256];
  LoadStringText(IDS_ASK_ASSOCIATION, question, sizeof question);
  // The frame does not exist yet: the question has no owner.
  if (AskUser(nullptr, question, "Brisvel - Project File Association", MB_YESNO) != IDYES) return;
  WriteDefaultValue(".bvp", "bvp");
  WriteDefaultValue("bvp", "Brisvel Project File");
  WriteDefaultValue(kCommandKey, OpenCommandForProgram(program));
  WriteDefaultValue(".bvs", "bvs");
  WriteDefaultValue("bvs", "Brisvel Scheme File");
}

void CheckGradientSupport() { Frame().gradientSupported = PlatformReportsVersion40() ? 0 : 1; }
