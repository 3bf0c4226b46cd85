// brisvel-cli: Brisvel's command-line tool for batch work and inspection.
#include <exception>
#include <iostream>
#include <new>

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
  try {
    CommandArgs args(argv + 1, argv + argc);
    int code = RunCli(args, std::cout, std::cerr);
    std::cout.flush();
    return code;
  } catch (const std::bad_alloc&) {
    std::cerr << "brisvel-cli: not enough memory" << kTextNewline;
  } catch (const std::exception& e) {
    std::cerr << "brisvel-cli: " << e.what() << kTextNewline;
  }
  return kExitError;
}
