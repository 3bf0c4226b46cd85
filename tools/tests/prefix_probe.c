/* Writes to the places of a Wine prefix that programs change (the registry,
   win.ini, system.ini, a file under C:\windows) or looks whether such writes
   are there. tools/tests/wine_run_test.sh runs it through tools/wine-run.

     prefix_probe write TAG    write every value; exit 0 when each reads back
     prefix_probe check TAG    exit 0 when none of TAG's values is there,
                               1 when any is (its name on stderr)
     prefix_probe sleep        wait forever (to be killed) */
#include <windows.h>
#include <stdio.h>
#include <string.h>

static const char kKey[] = "Software\\Brisvel\\PrefixProbe";

static int RegistryValue(HKEY root, const char* tag, int write) {
  HKEY key;
  char value[64] = "";
  DWORD size = sizeof value;
  DWORD type = 0;
  LONG rc;
  if (write) {
    if (RegCreateKeyExA(root, kKey, 0, NULL, 0, KEY_ALL_ACCESS, NULL, &key, NULL) != ERROR_SUCCESS)
      return 0;
    RegSetValueExA(key, tag, 0, REG_SZ, (const BYTE*)tag, (DWORD)strlen(tag) + 1);
    RegCloseKey(key);
  }
  if (RegOpenKeyExA(root, kKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return 0;
  rc = RegQueryValueExA(key, tag, NULL, &type, (BYTE*)value, &size);
  RegCloseKey(key);
  return rc == ERROR_SUCCESS && type == REG_SZ && strcmp(value, tag) == 0;
}

static int WinIniValue(const char* tag, int write) {
  char value[64] = "";
  if (write) WriteProfileStringA("BrisvelProbe", tag, tag);
  GetProfileStringA("BrisvelProbe", tag, "", value, sizeof value);
  return strcmp(value, tag) == 0;
}

static int SystemIniValue(const char* tag, int write) {
  char value[64] = "";
  if (write) WritePrivateProfileStringA("BrisvelProbe", tag, tag, "system.ini");
  GetPrivateProfileStringA("BrisvelProbe", tag, "", value, sizeof value, "system.ini");
  return strcmp(value, tag) == 0;
}

/* Appends a line to a file that comes with the prefix, in place. */
static int WindowsFileLine(const char* tag, int write) {
  char path[MAX_PATH];
  char text[8192];
  DWORD got = 0;
  HANDLE file;
  GetWindowsDirectoryA(path, MAX_PATH - 32);
  strcat(path, "\\inf\\input.inf");
  if (write) {
    DWORD done;
    file = CreateFileA(path, GENERIC_WRITE, 0, NULL, OPEN_EXISTING, 0, NULL);
    if (file == INVALID_HANDLE_VALUE) return 0;
    SetFilePointer(file, 0, NULL, FILE_END);
    WriteFile(file, tag, (DWORD)strlen(tag), &done, NULL);
    CloseHandle(file);
  }
  file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
  if (file == INVALID_HANDLE_VALUE) return 0;
  {
    DWORD size = GetFileSize(file, NULL);
    DWORD tail = (DWORD)strlen(tag);
    if (size >= tail && tail < sizeof text) {
      SetFilePointer(file, (LONG)(size - tail), NULL, FILE_BEGIN);
      ReadFile(file, text, tail, &got, NULL);
    }
  }
  CloseHandle(file);
  text[got] = 0;
  return got == strlen(tag) && strcmp(text, tag) == 0;
}

int main(int argc, char** argv) {
  struct { const char* name; int (*probe)(const char*, int); } places[] = {
    {"win.ini", WinIniValue},
    {"system.ini", SystemIniValue},
    {"C:\\windows\\inf\\input.inf", WindowsFileLine},
  };
  const char* tag;
  int write, i, failures = 0;
  if (argc == 2 && strcmp(argv[1], "sleep") == 0) {
    for (;;) Sleep(1000);
  }
  if (argc != 3 || (strcmp(argv[1], "write") != 0 && strcmp(argv[1], "check") != 0)) {
    fprintf(stderr, "usage: prefix_probe write|check TAG | sleep\n");
    return 2;
  }
  write = strcmp(argv[1], "write") == 0;
  tag = argv[2];
  /* write: every value must read back (else the test proves nothing);
     check: none may be there. */
  if (RegistryValue(HKEY_CURRENT_USER, tag, write) != write) {
    fprintf(stderr, "HKCU value: %s\n", write ? "not written" : "present");
    ++failures;
  }
  if (RegistryValue(HKEY_LOCAL_MACHINE, tag, write) != write) {
    fprintf(stderr, "HKLM value: %s\n", write ? "not written" : "present");
    ++failures;
  }
  for (i = 0; i < (int)(sizeof places / sizeof places[0]); ++i) {
    if (places[i].probe(tag, write) != write) {
      fprintf(stderr, "%s: %s\n", places[i].name, write ? "not written" : "present");
      ++failures;
    }
  }
  return failures ? 1 : 0;
}
