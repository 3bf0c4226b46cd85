// Regenerating and writing the output script of a large project: 200 schemes
// of 255 items each, against 20 schemes as the reference, to show that the
// work grows linearly with the number of schemes; and against a floor from
// the same run: reading the same scheme files and writing the same bytes the
// same way, the two run in turn (order rotated) over several rounds.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "base/file_read.h"
#include "base/ini_profile.h"
#include "scheme/output_script.h"
#include "scheme/project_file.h"
#include "scheme/scheme_file.h"

namespace fs = std::filesystem;

namespace {

constexpr int kItems = 255;

// A project folder with n scheme files, each with a full item table.
Project MakeProject(const fs::path& dir, int n) {
  fs::create_directories(dir);
  Project project;
  project.projectPath = (dir / "Bench.bvp").string();
  project.projectFolder = dir.string() + "/";
  project.outputPath = project.projectFolder + "BenchBV.rc";
  SchemeState state;
  std::string unused;
  for (int s = 1; s <= n; ++s) {
    const std::string name = "Scheme" + std::to_string(s) + ".bvs";
    project.schemes.push_back({static_cast<std::uint32_t>(s), name});
    SetDefaultScheme(state.current);
    state.current.bitmapPath = "C:\\Art\\strip.bmp";
    std::uint32_t word = 0;
    for (int i = 0; i < kItems; ++i) {
      SetItemImage(state.current, 40000u + static_cast<std::uint32_t>(i), static_cast<unsigned>(1 + (i * 7) % 255), 0,
                   word);
    }
    Project one = project;
    one.schemes.clear();  // write the file only; no rebuild per scheme
    one.currentNumber = static_cast<std::uint32_t>(s);
    one.currentSchemePath = name;
    const FileWriteResult r = WriteSchemeFile(one, state, unused);
    if (!r.ok) {
      std::fprintf(stderr, "cannot set up %s: %s\n", r.path.c_str(), r.reason.c_str());
      std::exit(1);
    }
  }
  project.currentNumber = 1;
  project.currentSchemePath = project.schemes[0].path;
  return project;
}

// Seconds. The fastest run is the least disturbed by other work on the
// machine, so the ratio is taken from it; the median is shown beside it.
struct Timing {
  double regenerate;
  double write;
  double total;        // fastest whole run
  double medianTotal;  // median whole run
  std::size_t bytes;
};

Timing Measure(const Project& project, int runs) {
  std::vector<double> regen, write, total;
  std::size_t bytes = 0;
  SchemeState state;
  state.loadPattern = LoadBmpFile;
  for (int r = 0; r < runs; ++r) {
    std::string output;
    const auto t0 = std::chrono::steady_clock::now();
    RegenerateOutput(project, state, output);
    const auto t1 = std::chrono::steady_clock::now();
    const FileWriteResult written = WriteOutputScript(project.outputPath, output);
    if (!written.ok) {
      std::fprintf(stderr, "write failed: %s\n", written.reason.c_str());
      std::exit(1);
    }
    const auto t2 = std::chrono::steady_clock::now();
    regen.push_back(std::chrono::duration<double>(t1 - t0).count());
    write.push_back(std::chrono::duration<double>(t2 - t1).count());
    total.push_back(std::chrono::duration<double>(t2 - t0).count());
    bytes = output.size();
  }
  std::sort(regen.begin(), regen.end());
  std::sort(write.begin(), write.end());
  std::sort(total.begin(), total.end());
  return {regen.front(), write.front(), total.front(), total[total.size() / 2], bytes};
}

// ---------------------------------------------------------------------------
// Against the floor.

double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

// One regeneration and write, as saving does; seconds.
double RegenerateAndWrite(const Project& project, std::size_t* bytes) {
  SchemeState state;
  state.loadPattern = LoadBmpFile;
  std::string output;
  const double start = Now();
  RegenerateOutput(project, state, output);
  if (!WriteOutputScript(project.outputPath, output).ok) std::exit(1);
  const double seconds = Now() - start;
  *bytes = output.size();
  return seconds;
}

// The floor: every scheme file read whole, and the same number of bytes
// written to the output file by the same crash-safe writer; seconds.
double ReadAndWrite(const Project& project, const std::string& sameBytes) {
  const double start = Now();
  std::size_t read = 0;
  std::string bytes;
  for (const SchemeListEntry& entry : project.schemes) {
    if (ReadWholeFile(project.projectFolder + entry.path, kMaxProfileFileBytes, &bytes) != FileReadStatus::kOk)
      std::exit(1);
    read += bytes.size();
  }
  if (!WriteOutputScript(project.outputPath, sameBytes).ok || read == 0) std::exit(1);
  return Now() - start;
}

struct Spread {
  double median, low, high;
};

Spread SpreadOf(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return {n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2, v.front(), v.back()};
}

double LoadAverage() {
  double load = 0;
  FILE* f = std::fopen("/proc/loadavg", "r");
  if (f == nullptr) return 0;
  if (std::fscanf(f, "%lf", &load) != 1) load = 0;
  std::fclose(f);
  return load;
}

// Rounds of one regeneration and one floor run, the order swapped every
// round; each round's ratio is taken from its own pair.
void AgainstFloor(const Project& project) {
  constexpr int kRounds = 31;
  std::size_t bytes = 0;
  RegenerateAndWrite(project, &bytes);  // warm the file cache
  SchemeState state;
  std::string sameBytes;
  RegenerateOutput(project, state, sameBytes);
  std::vector<double> regen, floor, ratio;
  for (int r = 0; r < kRounds; ++r) {
    double a, b;
    if (r % 2 == 0) {
      a = RegenerateAndWrite(project, &bytes);
      b = ReadAndWrite(project, sameBytes);
    } else {
      b = ReadAndWrite(project, sameBytes);
      a = RegenerateAndWrite(project, &bytes);
    }
    regen.push_back(a);
    floor.push_back(b);
    ratio.push_back(a / b);
  }
  const Spread g = SpreadOf(regen), f = SpreadOf(floor), q = SpreadOf(ratio);
  std::printf("against the floor, %zu schemes, %d rounds in turn, load average %.1f:\n", project.schemes.size(),
              kRounds, LoadAverage());
  std::printf("  regenerate + write: %.2f ms [%.2f-%.2f]\n", g.median * 1e3, g.low * 1e3, g.high * 1e3);
  std::printf("  floor (read the scheme files, write the same bytes): %.2f ms [%.2f-%.2f]\n", f.median * 1e3,
              f.low * 1e3, f.high * 1e3);
  std::printf("  ratio: %.2f [%.2f-%.2f] (target at most 1.5)\n", q.median, q.low, q.high);
}

}  // namespace

int main() {
  std::random_device rd;
  const fs::path root = fs::temp_directory_path() / ("brisvel-bench-" + std::to_string(rd()));
  const Project small = MakeProject(root / "s20", 20);
  const Project large = MakeProject(root / "s200", 200);

  Measure(large, 1);  // warm the file cache
  const Timing t20 = Measure(small, 61);
  const Timing t200 = Measure(large, 21);

  const double per20 = t20.total / 20;
  const double per200 = t200.total / 200;
  std::printf("output script, %d items per scheme (fastest run; median in brackets)\n", kItems);
  std::printf("  200 schemes: regenerate %.2f ms, write %.2f ms, whole %.2f ms [%.2f ms], %zu bytes\n",
              t200.regenerate * 1e3, t200.write * 1e3, t200.total * 1e3, t200.medianTotal * 1e3, t200.bytes);
  std::printf("   20 schemes: regenerate %.2f ms, write %.2f ms, whole %.2f ms [%.2f ms], %zu bytes\n",
              t20.regenerate * 1e3, t20.write * 1e3, t20.total * 1e3, t20.medianTotal * 1e3, t20.bytes);
  std::printf("  per scheme: %.1f us at 20, %.1f us at 200; ratio 200/20 = %.2f (linear within 1.3x: %s)\n",
              per20 * 1e6, per200 * 1e6, per200 / per20, per200 / per20 <= 1.3 ? "yes" : "NO");
  AgainstFloor(large);
  fs::remove_all(root);
  return 0;
}
