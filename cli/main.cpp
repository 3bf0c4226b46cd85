// brisvel-cli: Brisvel's command-line tool for batch work and inspection.
#include <iostream>

#include "cli/commands.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

int main(int argc, char** argv) {
#ifdef _WIN32
  // The commands choose their own line ends (tab-separated output ends lines
  // with a line feed for the programs that read it), so no translation.
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
#endif
  std::ios::sync_with_stdio(false);
  CommandArgs args(argv + 1, argv + argc);
  int code = RunCli(args, std::cout, std::cerr);
  std::cout.flush();
  return code;
}
