// The commands of brisvel-cli. Each command lives in a file of its own and is
// listed in the table in main.cpp; it gets its arguments (after the command
// name) and the streams to write to, and returns the process exit code.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// Exit codes shared by every command.
constexpr int kExitOk = 0;
constexpr int kExitNothingFound = 1;  // the input was read but holds nothing to show
constexpr int kExitError = 2;         // bad arguments, or an input that cannot be read

using CommandArgs = std::vector<std::string>;
using CommandFunction = int (*)(const CommandArgs& args, std::ostream& out, std::ostream& err);

struct CliCommand {
  const char* name;
  const char* synopsis;  // "menus [--tsv] SCRIPT.rc"
  const char* summary;   // one line for the overview
  CommandFunction run;
};

// The end of a line of human-readable output: what a text file has on the platform.
#ifdef _WIN32
constexpr const char* kTextNewline = "\r\n";
#else
constexpr const char* kTextNewline = "\n";
#endif

int RunMenusCommand(const CommandArgs& args, std::ostream& out, std::ostream& err);
int RunNewCommand(const CommandArgs& args, std::ostream& out, std::ostream& err);
int RunBuildCommand(const CommandArgs& args, std::ostream& out, std::ostream& err);
int RunShowCommand(const CommandArgs& args, std::ostream& out, std::ostream& err);
int RunSetCommand(const CommandArgs& args, std::ostream& out, std::ostream& err);
int RunStripCommand(const CommandArgs& args, std::ostream& out, std::ostream& err);

// The whole program: argument 0 is the command name.
int RunCli(const CommandArgs& args, std::ostream& out, std::ostream& err);
