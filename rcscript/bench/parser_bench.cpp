// Parser benchmark: generates resource scripts of 1, 10 and 100 MB (many MENU
// and MENUEX resources with their defines, dialogs and string tables between
// them) and prints, for each, the time ReadDefines + ParseMenus take, the
// throughput, and the peak memory of a process that loads the script; for the
// 10 MB script also the time windres takes to compile it, with the ratio.
// Then whole processes, timed from outside and run in turn (the order rotated
// each round, median and range over the rounds): a process that loads the
// 100 MB script as the editor does (mapping, defines, menus) against one that
// maps it and finds its line ends (the floor), and windres against that
// loading process on the 10 MB script.
//
//   parser_bench                 run everything (as `make bench` does)
//   parser_bench --measure FILE  (internal) measure one script in this process
//   parser_bench --load FILE     (internal) load one script, print its counts
//   parser_bench --floor FILE    (internal) map one script, count its lines
#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/file_read.h"
#include "rcscript/defines.h"
#include "rcscript/menu_nodes.h"
#include "rcscript/menu_parser.h"
#include "rcscript/script_load.h"
#include "rcscript/script_text.h"

extern char** environ;

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// AppendBlock indexes this table modulo 6 and kItems modulo 12, both written as literals, so a
// change in either table's length needs the matching divisor changed too. The doubled backslash in
// kItems puts a backslash and a t into the script, not a tab character.
const char* const kPopups[] = {"&File", "&Edit", "&View", "&Tools", "&Window", "&Help"};
const char* const kItems[] = {"&New\\tCtrl+N", "&Open...\\tCtrl+O", "&Save\\tCtrl+S", "Save &As...",
                              "&Print...\\tCtrl+P", "Cu&t\\tCtrl+X", "&Copy\\tCtrl+C", "&Paste\\tCtrl+V",
                              "&Find...\\tCtrl+F", "Select &All", "&Options...", "&About..."};

// One block of a realistic script, with names unique to block n. With
// expressions, every define is written as a base plus an offset and every
// menu id as an expression of defines, as large programs keep their ids.
void AppendBlock(std::string& s, unsigned n, bool expressions) {
  // snprintf cuts what does not fit, without any error here, so each piece formatted below has to
  // stay under 256 characters or the script would come out damaged.
  char line[256];
  // Blocks step by 64 and use 48 ids, so neighbours do not overlap: block 0 has 1000 to 1047,
  // block 1 has 1064 to 1111. The modulo keeps the values within 16 bits. After it wraps, numbers
  // repeat (block 938 starts at 1032), but the names stay unique because they carry n.
  const unsigned base = 1000 + (n * 64) % 60000;
  std::snprintf(line, sizeof line, "\r\n// ---- Module %u ----\r\n", n);
  s += line;
  if (expressions) {
    // IDM_FIRST is defined as 1000 by Generate, hence the subtraction: both modes give a command
    // the same value. For block 2, base is 1128, the offset written is 128, and IDM_M2_CMD05 comes
    // to 1000 + 128 + 5 = 1133.
    std::snprintf(line, sizeof line, "#define IDM_M%u_BASE                (IDM_FIRST + %u)\r\n", n, base - 1000);
    s += line;
  }
  for (unsigned i = 0; i < 48; ++i) {
    if (expressions) {
      std::snprintf(line, sizeof line, "    #define IDM_M%u_CMD%02u          (IDM_M%u_BASE + %u)\r\n", n, i, n, i);
    } else if (i % 3 == 2) {
      // Every third define is hexadecimal, so both number forms get parsed; in block 0, CMD02 is
      // written as 0x3EA, which is 1002.
      std::snprintf(line, sizeof line, "#define IDM_M%u_CMD%02u                0x%X\r\n", n, i, base + i);
    } else {
      std::snprintf(line, sizeof line, "#define IDM_M%u_CMD%02u                %u\r\n", n, i, base + i);
    }
    s += line;
  }
  std::snprintf(line, sizeof line, "\r\nIDR_MENU_%u MENU DISCARDABLE\r\nBEGIN\r\n", n);
  s += line;
  // Counts on across the four popups, from 0 to 31, so each item refers to a different define. The
  // separators do not advance it. The MENUEX below takes 40 to 46, still within the 48 defined.
  unsigned item = 0;
  for (int p = 0; p < 4; ++p) {
    std::snprintf(line, sizeof line, "    POPUP \"%s\"\r\n    BEGIN\r\n", kPopups[(n + p) % 6]);
    s += line;
    for (int i = 0; i < 8; ++i, ++item) {
      if (i == 4) s += "        MENUITEM SEPARATOR\r\n";
      if (expressions) {
        // The %*s with width 20 and an empty string writes 20 spaces. Adding 0 turns the id into
        // an expression without changing its value.
        std::snprintf(line, sizeof line, "        MENUITEM \"%s\",%*sIDM_M%u_CMD%02u + 0\r\n", kItems[(item + n) % 12],
                      20, "", n, item);
      } else if (i == 6) {
        // One item in each popup gives its id as a plain number, the same value its define has, so
        // that the menus mix numeric and named ids.
        std::snprintf(line, sizeof line, "        MENUITEM \"%s\",%*s%u, GRAYED\r\n", kItems[(item + n) % 12], 20, "",
                      base + item);
      } else {
        std::snprintf(line, sizeof line, "        MENUITEM \"%s\",%*sIDM_M%u_CMD%02u\r\n", kItems[(item + n) % 12],
                      20, "", n, item);
      }
      s += line;
    }
    s += "    END\r\n";
  }
  s += "END\r\n\r\n";
  std::snprintf(line, sizeof line,
                "IDR_MENUEX_%u MENUEX\r\nBEGIN\r\n    POPUP \"&Tools\", IDM_M%u_CMD40, MFT_STRING, MFS_ENABLED\r\n"
                "    BEGIN\r\n",
                n, n);
  // Overwrites the header formatted just above, which has not been appended yet, so only one of
  // the two reaches the script.
  if (expressions) {
    std::snprintf(line, sizeof line,
                  "IDR_MENUEX_%u MENUEX\r\nBEGIN\r\n    POPUP \"&Tools\", (IDM_M%u_BASE + 40), MFT_STRING, MFS_ENABLED\r\n"
                  "    BEGIN\r\n",
                  n, n);
  }
  s += line;
  for (unsigned i = 41; i < 47; ++i) {
    if (expressions) {
      std::snprintf(line, sizeof line, "        MENUITEM \"%s\", IDM_M%u_BASE + %u, MFT_STRING, MFS_ENABLED\r\n",
                    kItems[i % 12], n, i);
    } else {
      std::snprintf(line, sizeof line, "        MENUITEM \"%s\", IDM_M%u_CMD%02u, MFT_STRING, MFS_ENABLED\r\n",
                    kItems[i % 12], n, i);
    }
    s += line;
    if (i == 43) s += "        MENUITEM \"\", 0, MFT_SEPARATOR\r\n";
  }
  s += "    END\r\nEND\r\n\r\n";
  std::snprintf(line, sizeof line,
                "IDD_DIALOG_%u DIALOGEX 0, 0, 240, 120\r\nSTYLE 0x80C80000\r\nCAPTION \"Module %u Settings\"\r\n"
                "FONT 8, \"MS Shell Dlg\", 400, 0, 0x1\r\nBEGIN\r\n",
                n, n);
  s += line;
  for (int i = 0; i < 6; ++i) {
    std::snprintf(line, sizeof line, "    LTEXT           \"Setting %d:\", %d, 7, %d, 60, 8\r\n", i, 2000 + i,
                  10 + 16 * i);
    s += line;
    std::snprintf(line, sizeof line, "    EDITTEXT        %d, 70, %d, 120, 14, 0x80\r\n", 2100 + i, 8 + 16 * i);
    s += line;
  }
  s += "    DEFPUSHBUTTON   \"OK\", 1, 130, 100, 50, 14\r\n    PUSHBUTTON      \"Cancel\", 2, 184, 100, 50, 14\r\n"
       "END\r\n\r\nSTRINGTABLE\r\nBEGIN\r\n";
  for (unsigned i = 0; i < 4; ++i) {
    // The modulo keeps string ids within 16 bits; from block 16384 on they start again at 0.
    std::snprintf(line, sizeof line, "    %u  \"Status text %u of module %u, with a comma, and a | bar\"\r\n",
                  (n * 4 + i) % 65536, i, n);
    s += line;
  }
  s += "END\r\n";
}

// The two kinds need different names, since Generate judges an existing file by its size alone and
// would take one 10 MB script for the other.
std::string ScriptPath(const fs::path& dir, int megabytes, bool expressions = false) {
  return (dir / ((expressions ? "script_expr_" : "script_") + std::to_string(megabytes) + "MB.rc")).string();
}

void Generate(const std::string& path, std::size_t bytes, bool expressions = false) {
  std::error_code ec;
  // A script from an earlier run is reused if its size lies where the loop below would stop: at
  // least bytes, and past it by less than one block, which must therefore stay under 8192. If
  // file_size fails it returns the largest value, which falls outside the range, so the file is
  // written anew. After a change to AppendBlock, delete the old scripts, or they will still be
  // used.
  if (fs::exists(path, ec) && fs::file_size(path, ec) >= bytes && fs::file_size(path, ec) < bytes + 8192) return;
  // Generated scripts do not include windows.h: the few constants they use are defined here.
  std::string s =
      "// Generated by parser_bench.\r\n#define MFT_STRING 0x0\r\n#define MFT_SEPARATOR 0x800\r\n"
      "#define MFS_ENABLED 0x0\r\n#define IDM_FIRST 1000\r\n";
  s.reserve(bytes + 8192);
  for (unsigned n = 0; s.size() < bytes; ++n) AppendBlock(s, n, expressions);
  std::ofstream(path, std::ios::binary).write(s.data(), static_cast<std::streamsize>(s.size()));
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// This is a high-water mark that never falls during a process's life, which is why each script is
// measured in a process of its own.
long PeakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;  // kilobytes on Linux
}

// The resident size of this process now, in kilobytes.
long ResidentKilobytes() {
  long pages = 0, resident = 0;
  FILE* f = std::fopen("/proc/self/statm", "r");
  if (f == nullptr) return 0;
  if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
  std::fclose(f);
  // The second field of statm counts pages, taken here as 4 KB each. When the read fails the
  // result is 0, and the added memory then equals the whole peak.
  return resident * 4;
}

// Loads one script as the editor does (read, defines, menus) in this process.
int Measure(const std::string& path, int repeats) {
  long baseKb = ResidentKilobytes();
  double best = 1e30;
  std::vector<double> ratios;  // each run against the floor run right after it
  std::size_t size = 0, nodeCount = 0, defineCount = 0;
  for (int r = 0; r < repeats; ++r) {
    std::string bytes;
    if (ReadWholeFile(path, kMaxScriptFileBytes, &bytes) != FileReadStatus::kOk) {
      std::fprintf(stderr, "cannot read %s\n", path.c_str());
      return 1;
    }
    std::string text = ScriptTextFromBytes(std::move(bytes));
    size = text.size();
    Clock::time_point start = Clock::now();
    DefineTable defines;
    NodeList nodes;
    // What loading a script runs: the defines and the menus in one pass.
    ReadDefinesAndParseMenus(text, path, nullptr, defines, nodes);
    double t = Seconds(Clock::now() - start);
    best = std::min(best, t);
    // The floor in the same process: one look at every byte (its line ends).
    start = Clock::now();
    std::size_t lines = 0;
    for (const char* p = text.data(); (p = static_cast<const char*>(
                                            std::memchr(p, '\n', text.size() - (p - text.data())))) != nullptr;
         ++p) {
      ++lines;
    }
    const double floorSeconds = Seconds(Clock::now() - start);
    if (lines > 0) ratios.push_back(t / floorSeconds);
    nodeCount = nodes.size();
    defineCount = defines.size();
  }
  std::sort(ratios.begin(), ratios.end());
  if (ratios.empty()) return 1;
  const std::size_t n = ratios.size();
  const double median = n % 2 ? ratios[n / 2] : (ratios[n / 2 - 1] + ratios[n / 2]) / 2;
  std::printf("%zu %zu %zu %.6f %ld %ld %.4f %.4f %.4f\n", size, defineCount, nodeCount, best, PeakKilobytes(), baseKb,
              median, ratios.front(), ratios.back());
  return 0;
}

struct Figures {
  double mb = 0, seconds = 0;
  double floorMedian = 0, floorLow = 0, floorHigh = 0;  // the runs against the floor
  std::size_t defines = 0, nodes = 0;
  long peakKb = 0, baseKb = 0;
  bool ok = false;
};

Figures MeasureInChild(const std::string& self, const std::string& path, int repeats) {
  Figures f;
  std::string cmd = "'" + self + "' --measure '" + path + "' " + std::to_string(repeats);
  FILE* pipe = popen(cmd.c_str(), "r");
  if (!pipe) return f;
  std::size_t size = 0;
  if (std::fscanf(pipe, "%zu %zu %zu %lf %ld %ld %lf %lf %lf", &size, &f.defines, &f.nodes, &f.seconds, &f.peakKb,
                  &f.baseKb, &f.floorMedian, &f.floorLow, &f.floorHigh) == 9)
    f.ok = true;
  if (pclose(pipe) != 0) f.ok = false;
  f.mb = size / 1048576.0;
  return f;
}

// ---------------------------------------------------------------------------
// Whole processes, timed from outside.

// What a user waits for: the script loaded as the editor loads it.
int LoadOnly(const std::string& path) {
  NodeList nodes;
  DefineTable defines;
  if (LoadMenuScriptFile(path, nodes, &defines) != FileReadStatus::kOk) return 1;
  std::printf("%zu %zu\n", defines.size(), nodes.size());
  return 0;
}

// The floor: map the file and look at every byte once (its line ends).
int FloorOnly(const std::string& path) {
  int fd = open(path.c_str(), O_RDONLY);
  struct stat info;
  if (fd < 0 || fstat(fd, &info) != 0 || info.st_size == 0) return 1;
  const std::size_t size = static_cast<std::size_t>(info.st_size);
  void* view = mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
  if (view == MAP_FAILED) return 1;
  const char* p = static_cast<const char*>(view);
  const char* end = p + size;
  std::size_t lines = 0;
  while ((p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)))) != nullptr) {
    ++lines;
    ++p;
  }
  std::printf("%zu\n", lines);
  return 0;
}

// Runs argv as a process with its output thrown away; seconds from start to
// exit, or a negative value when it failed.
double RunProcess(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const Clock::time_point start = Clock::now();
  const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  const double seconds = Seconds(Clock::now() - start);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? seconds : -1;
}

struct Spread {
  double median = 0, low = 0, high = 0;
};

Spread SpreadOf(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  Spread s;
  if (v.empty()) return s;
  s.low = v.front();
  s.high = v.back();
  s.median = v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
  return s;
}

// Each round runs every command once, starting with a different one each
// round; gives each command's times, or an empty list when one failed.
std::vector<std::vector<double>> Interleave(const std::vector<std::vector<std::string>>& commands, int rounds) {
  std::vector<std::vector<double>> times(commands.size());
  for (int r = 0; r < rounds; ++r) {
    for (std::size_t k = 0; k < commands.size(); ++k) {
      const std::size_t c = (k + static_cast<std::size_t>(r)) % commands.size();
      const double t = RunProcess(commands[c]);
      if (t < 0) return {};
      times[c].push_back(t);
    }
  }
  return times;
}

// Figure / floor per round.
std::vector<double> Ratios(const std::vector<double>& figure, const std::vector<double>& floor) {
  std::vector<double> r;
  for (std::size_t i = 0; i < figure.size() && i < floor.size(); ++i) r.push_back(figure[i] / floor[i]);
  return r;
}

double LoadAverage() {
  double load = 0;
  FILE* f = std::fopen("/proc/loadavg", "r");
  if (f == nullptr) return 0;
  if (std::fscanf(f, "%lf", &load) != 1) load = 0;
  std::fclose(f);
  return load;
}

int WholeProcesses(const std::string& self, const fs::path& dir, const std::string& windres) {
  constexpr int kRounds = 7;
  const std::string script100 = ScriptPath(dir, 100), script10 = ScriptPath(dir, 10);
  const double mb100 = fs::file_size(script100) / 1048576.0;
  std::printf("\nWhole processes, timed from start to exit, run in turn (order rotated), %d rounds, load average "
              "%.1f:\n", kRounds, LoadAverage());
  auto times = Interleave({{self, "--load", script100}, {self, "--floor", script100}}, kRounds);
  if (times.empty()) {
    std::printf("a whole-process run failed\n");
    return 1;
  }
  const Spread load = SpreadOf(times[0]), floor = SpreadOf(times[1]);
  std::vector<double> throughput;
  for (double t : times[0]) throughput.push_back(mb100 / t);
  const Spread mbs = SpreadOf(throughput), ratio = SpreadOf(Ratios(times[0], times[1]));
  std::printf("  100 MB script loaded: %.0f ms [%.0f-%.0f], %.0f MB/s [%.0f-%.0f] (target at least 1024)\n",
              load.median * 1e3, load.low * 1e3, load.high * 1e3, mbs.median, mbs.low, mbs.high);
  std::printf("  floor (map, find every line end): %.0f ms [%.0f-%.0f]\n", floor.median * 1e3, floor.low * 1e3,
              floor.high * 1e3);
  std::printf("  loading / floor: %.2f [%.2f-%.2f]\n", ratio.median, ratio.low, ratio.high);

  constexpr int kWindresRounds = 5;
  const std::string res = (dir / "script_10MB.res").string();
  times = Interleave({{windres, "-O", "res", "-o", res, script10}, {self, "--load", script10}}, kWindresRounds);
  if (times.empty()) {
    std::printf("windres or the loading process failed on the 10 MB script\n");
    return 1;
  }
  const Spread wr = SpreadOf(times[0]), ours = SpreadOf(times[1]), faster = SpreadOf(Ratios(times[0], times[1]));
  std::printf("  10 MB script, %d rounds: windres %.0f ms [%.0f-%.0f], loading %.1f ms [%.1f-%.1f]; "
              "windres / loading: %.0f [%.0f-%.0f] (target at least 20)\n",
              kWindresRounds, wr.median * 1e3, wr.low * 1e3, wr.high * 1e3, ours.median * 1e3, ours.low * 1e3,
              ours.high * 1e3, faster.median, faster.low, faster.high);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::string(argv[1]) == "--measure") return Measure(argv[2], argc >= 4 ? std::atoi(argv[3]) : 3);
  if (argc >= 3 && std::string(argv[1]) == "--load") return LoadOnly(argv[2]);
  if (argc >= 3 && std::string(argv[1]) == "--floor") return FloorOnly(argv[2]);

  std::string self = fs::canonical("/proc/self/exe").string();
  fs::path dir = fs::path(self).parent_path().parent_path() / "bench-data";
  fs::create_directories(dir);
  const int sizes[] = {1, 10, 100};
  for (int mb : sizes) Generate(ScriptPath(dir, mb), static_cast<std::size_t>(mb) * 1048576);

  std::printf("ReadDefines + ParseMenus (one pass, as loading a script runs them), one core, best of several runs.\n"
              "peak: the whole process's peak resident size; added: peak less the process before it read the file.\n");
  std::printf("x floor: each run against one memchr pass over the same text right after it, in the same process;\n"
              "median [range] over the runs.\n");
  std::printf("%8s %10s %10s %10s %10s %10s %18s %9s %9s %10s\n", "script", "defines", "entries", "time ms", "MB/s",
              "ms/MB", "x floor", "peak MB", "added MB", "added/size");
  double msPerMb1 = 0, msPerMb100 = 0, seconds10 = 0;
  for (int mb : sizes) {
    Figures f = MeasureInChild(self, ScriptPath(dir, mb), mb == 100 ? 3 : 7);
    if (!f.ok) {
      std::printf("%6d MB  measurement failed\n", mb);
      return 1;
    }
    double msPerMb = f.seconds * 1000 / f.mb;
    if (mb == 1) msPerMb1 = msPerMb;
    if (mb == 10) seconds10 = f.seconds;
    if (mb == 100) msPerMb100 = msPerMb;
    double addedMb = (f.peakKb - f.baseKb) / 1024.0;
    std::printf("%6d MB %10zu %10zu %10.2f %10.0f %10.3f %6.1f [%4.1f-%4.1f] %9.1f %9.1f %10.2f\n", mb, f.defines,
                f.nodes, f.seconds * 1000, f.mb / f.seconds, msPerMb, f.floorMedian, f.floorLow, f.floorHigh,
                f.peakKb / 1024.0, addedMb, addedMb / f.mb);
  }
  std::printf("time per MB at 100 MB / at 1 MB: %.2f (target at most 1.3)\n", msPerMb100 / msPerMb1);

  // Every define and every menu id an expression (IDM_BASE + 1), 10 MB.
  Generate(ScriptPath(dir, 10, true), 10u * 1048576, true);
  Figures e = MeasureInChild(self, ScriptPath(dir, 10, true), 7);
  if (!e.ok) {
    std::printf("expressions: measurement failed\n");
    return 1;
  }
  std::printf("%6d MB %10zu %10zu %10.2f %10.0f %10.3f %6.1f [%4.1f-%4.1f] %9.1f %9.1f %10.2f  (every id an expression)\n",
              10, e.defines, e.nodes, e.seconds * 1000, e.mb / e.seconds, e.seconds * 1000 / e.mb, e.floorMedian,
              e.floorLow, e.floorHigh, e.peakKb / 1024.0,
              (e.peakKb - e.baseKb) / 1024.0, (e.peakKb - e.baseKb) / 1024.0 / e.mb);

  // The platform's resource compiler on the 10 MB script, as a reference.
  const char* windres = std::getenv("WINDRES");
  std::string tool = windres ? windres : "i686-w64-mingw32-windres";
  std::string res = (dir / "script_10MB.res").string();
  std::string cmd = tool + " -O res -o '" + res + "' '" + ScriptPath(dir, 10) + "' >/dev/null 2>&1";
  Clock::time_point start = Clock::now();
  int rc = std::system(cmd.c_str());
  double windresSeconds = Seconds(Clock::now() - start);
  if (rc != 0) {
    std::printf("windres could not compile the 10 MB script (exit %d): %s\n", rc, cmd.c_str());
    return 1;
  }
  std::printf("windres on the 10 MB script: %.2f s; the parser is %.0fx faster (target at least 20x)\n",
              windresSeconds, windresSeconds / seconds10);
  return WholeProcesses(self, dir, tool);
}
