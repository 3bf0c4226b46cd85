// What the project commands (new, build, show) share: their argument parsing,
// help text output and one-line error messages.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include "cli/commands.h"

namespace cli_support {

// Writes a help text written with "\n", ending its lines as the platform does.
inline void PrintText(std::ostream& out, const char* text) {
  for (const char* p = text; *p; ++p) {
    if (*p == '\n') {
      out << kTextNewline;
    } else {
      out << *p;
    }
  }
}

// "brisvel-cli build: D:\Work\Demo.bvp: what is wrong", one line.
inline void Fail(std::ostream& err, const char* command, const std::string& what) {
  std::string line = what;
  for (char& c : line) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  err << "brisvel-cli " << command << ": " << line << kTextNewline;
}

// "brisvel-cli build: warning: what may be wrong", one line.
inline void Warn(std::ostream& err, const char* command, const std::string& what) {
  Fail(err, command, "warning: " + what);
}

// A path made absolute, as projects store their files' paths.
inline std::string FullPath(const std::string& path) {
  std::error_code ec;
  const std::filesystem::path full = std::filesystem::absolute(std::filesystem::path(path), ec);
  return ec ? path : full.string();
}

inline bool EndsWithNoCase(const std::string& s, const char* suffix) {
  const std::string x(suffix);
  if (s.size() < x.size()) return false;
  for (std::size_t i = 0; i < x.size(); ++i) {
    char a = s[s.size() - x.size() + i];
    if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
    if (a != x[i]) return false;
  }
  return true;
}

struct ParsedArgs {
  std::vector<std::string> positional;
  std::vector<std::pair<std::string, std::string>> options;  // --name value
  std::vector<std::string> flags;                            // --name
  bool help = false;
  std::string error;  // set when the arguments cannot be understood

  const std::string* Option(const std::string& name) const {
    for (const auto& o : options) {
      if (o.first == name) return &o.second;
    }
    return nullptr;
  }
  bool Flag(const std::string& name) const {
    for (const auto& f : flags) {
      if (f == name) return true;
    }
    return false;
  }
};

// Options that take a value ("--folder DIR" or "--folder=DIR") and flags are
// named by the caller; anything else starting with "-" is an error.
inline ParsedArgs ParseArgs(const CommandArgs& args, const std::vector<std::string>& valueOptions,
                            const std::vector<std::string>& flagOptions) {
  ParsedArgs parsed;
  bool optionsDone = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (optionsDone || arg.size() < 2 || arg[0] != '-') {
      parsed.positional.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsDone = true;
      continue;
    }
    if (arg == "-h" || arg == "--help") {
      parsed.help = true;
      continue;
    }
    const std::size_t eq = arg.find('=');
    const std::string name = arg.substr(0, eq);
    bool known = false;
    for (const std::string& v : valueOptions) {
      if (v != name) continue;
      known = true;
      if (eq != std::string::npos) {
        parsed.options.emplace_back(name, arg.substr(eq + 1));
      } else if (i + 1 < args.size()) {
        parsed.options.emplace_back(name, args[++i]);
      } else {
        parsed.error = "option '" + name + "' needs a value";
        return parsed;
      }
    }
    for (const std::string& f : flagOptions) {
      if (f == arg) {
        known = true;
        parsed.flags.push_back(arg);
      }
    }
    if (!known) {
      parsed.error = "unknown option '" + arg + "'";
      return parsed;
    }
  }
  return parsed;
}

}  // namespace cli_support
