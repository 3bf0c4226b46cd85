// Every deliverable carries a version resource that agrees with the build's
// version, and brisvel-cli --version says the same.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brisvel_version.h"

namespace {

// The file name does double duty: it is appended to the program's folder to find the file, and it
// must equal the OriginalFilename string in the resource.
struct Deliverable {
  const char* file;
  const char* description;
};

const Deliverable kDeliverables[] = {
#include "deliverables.inc"
};

// Keeps the trailing separator, so that callers append a bare file name: C:\out\tests.exe gives
// C:\out\.
std::string ProgramFolder() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string s(path);
  return s.substr(0, s.find_last_of("\\/") + 1);
}

// The found flag turns true only once the fixed block has been copied. The raw block stays in
// data, because Text looks its strings up there later.
struct VersionInfo {
  bool found = false;
  VS_FIXEDFILEINFO fixed{};
  std::vector<char> data;

  std::string Text(const char* key) const {
    char* value = nullptr;
    UINT size = 0;
    // The strings are sought only in the table for language 0409 and code page 04B0. One kept
    // under another table reads as "<missing>", which then shows in the failed comparison.
    std::string query = std::string("\\StringFileInfo\\040904B0\\") + key;
    if (!VerQueryValueA(const_cast<char*>(data.data()), query.c_str(), reinterpret_cast<void**>(&value), &size) ||
        value == nullptr) {
      return "<missing>";
    }
    return std::string(value);
  }
};

VersionInfo ReadVersion(const std::string& path) {
  VersionInfo info;
  DWORD ignored = 0;
  DWORD size = GetFileVersionInfoSizeA(path.c_str(), &ignored);
  if (size == 0) return info;
  info.data.resize(size);
  if (!GetFileVersionInfoA(path.c_str(), 0, size, info.data.data())) return info;
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT len = 0;
  if (!VerQueryValueA(info.data.data(), "\\", reinterpret_cast<void**>(&fixed), &len) || len < sizeof(*fixed)) {
    return info;
  }
  // Copied by value, since VerQueryValueA only gave a pointer into info.data.
  info.fixed = *fixed;
  info.found = true;
  return info;
}

// Runs a console program of the build and returns what it wrote to stdout.
std::string RunAndRead(const std::string& commandLine, DWORD* exitCode) {
  SECURITY_ATTRIBUTES sa{sizeof(sa), nullptr, TRUE};
  HANDLE readEnd = nullptr, writeEnd = nullptr;
  if (!CreatePipe(&readEnd, &writeEnd, &sa, 0)) return "<no pipe>";
  // The child inherits only the write end; the read end stays with the test.
  SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOA si{};
  si.cb = sizeof(si);
  si.dwFlags = STARTF_USESTDHANDLES;
  si.hStdOutput = writeEnd;
  // Error output goes into the same pipe, so a message on stderr would also turn up in the text
  // compared.
  si.hStdError = writeEnd;
  si.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  PROCESS_INFORMATION pi{};
  std::vector<char> cmd(commandLine.begin(), commandLine.end());
  cmd.push_back('\0');
  BOOL started = CreateProcessA(nullptr, cmd.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi);
  // The parent must drop its own write end before reading. While it stays open, ReadFile would
  // wait for more data even after the child has ended.
  CloseHandle(writeEnd);
  std::string out;
  if (started) {
    char buf[512];
    DWORD got = 0;
    while (ReadFile(readEnd, buf, sizeof(buf), &got, nullptr) && got > 0) out.append(buf, got);
    // Waiting comes after the pipe is drained: a child blocked on a full pipe would not end.
    WaitForSingleObject(pi.hProcess, 30000);
    GetExitCodeProcess(pi.hProcess, exitCode);
    CloseHandle(pi.hProcess);
    CloseHandle(pi.hThread);
  } else {
    out = "<not started>";
  }
  CloseHandle(readEnd);
  return out;
}

TEST(VersionResource, EveryDeliverableCarriesTheBuildVersion) {
  // The three DLLs, and in the 32-bit build the cli and the editor too.
  ASSERT_GE(sizeof(kDeliverables) / sizeof(kDeliverables[0]), 3u);
  const std::string folder = ProgramFolder();
  // MAKELONG takes the low word first. Version 1.2.3 gives ms 0x00010002 and ls 0x00030000, the
  // fourth part being 0.
  const DWORD ms = MAKELONG(BRISVEL_VERSION_MINOR, BRISVEL_VERSION_MAJOR);
  const DWORD ls = MAKELONG(0, BRISVEL_VERSION_PATCH);
  for (const Deliverable& d : kDeliverables) {
    SCOPED_TRACE(d.file);
    VersionInfo v = ReadVersion(folder + d.file);
    // An assertion, not an expectation: the first file without a resource ends the test, and the
    // deliverables after it go unchecked.
    ASSERT_TRUE(v.found) << "no version resource";
    EXPECT_EQ(v.fixed.dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(v.fixed.dwFileVersionMS, ms);
    EXPECT_EQ(v.fixed.dwFileVersionLS, ls);
    EXPECT_EQ(v.fixed.dwProductVersionMS, ms);
    EXPECT_EQ(v.fixed.dwProductVersionLS, ls);
    // The length test comes first because size() - 4 would wrap round for a shorter name. The
    // comparison is case-sensitive, so ".DLL" would be expected to be an application.
    const bool dll = std::string(d.file).size() > 4 && std::string(d.file).substr(std::string(d.file).size() - 4) == ".dll";
    EXPECT_EQ(v.fixed.dwFileType, dll ? static_cast<DWORD>(VFT_DLL) : static_cast<DWORD>(VFT_APP));
    EXPECT_EQ(v.Text("ProductName"), "Brisvel");
    EXPECT_EQ(v.Text("FileVersion"), BRISVEL_VERSION_STRING);
    EXPECT_EQ(v.Text("ProductVersion"), BRISVEL_VERSION_STRING);
    EXPECT_EQ(v.Text("FileDescription"), d.description);
    EXPECT_EQ(v.Text("OriginalFilename"), d.file);
    EXPECT_EQ(v.Text("LegalCopyright"), "Copyright (c) the Brisvel developers");
  }
}

TEST(VersionResource, CliSaysTheVersionOfItsResource) {
  const std::string cli = ProgramFolder() + "brisvel-cli.exe";
  if (GetFileAttributesA(cli.c_str()) == INVALID_FILE_ATTRIBUTES) GTEST_SKIP() << "no brisvel-cli in this build";
  VersionInfo v = ReadVersion(cli);
  ASSERT_TRUE(v.found);
  // Starts as a nonzero value, so that a program that could not be started does not pass for exit
  // code 0.
  DWORD code = 99;
  std::string out = RunAndRead("\"" + cli + "\" --version", &code);
  EXPECT_EQ(code, 0u);
  EXPECT_EQ(out, "brisvel-cli " + v.Text("FileVersion") + "\r\n");
}

// The About dialog's caption and title line (string 24 of the editor).
TEST(VersionResource, AboutTitleNamesTheSameVersion) {
  const std::string editor = ProgramFolder() + "Brisvel.exe";
  if (GetFileAttributesA(editor.c_str()) == INVALID_FILE_ATTRIBUTES) GTEST_SKIP() << "no editor in this build";
  // Mapped as data only: the editor's resources can be read without running its code.
  HMODULE module = LoadLibraryExA(editor.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(module, nullptr);
  char text[256] = {};
  LoadStringA(module, 24, text, sizeof text);
  FreeLibrary(module);
  EXPECT_STREQ(text, "Brisvel - " BRISVEL_VERSION_STRING);
}

}  // namespace
