#include "scheme/scheme_file.h"

#include <cstring>

#include "base/file_read.h"
#include "base/ini_profile.h"
#include "base/little_endian.h"
#include "base/numbers.h"
#include "base/safe_write.h"
#include "scheme/output_script.h"

namespace {

constexpr const char* kSection = "Data";

// The fields change only after all 12 bytes were read, so a failure leaves the previous header
// whole.
bool ReadHeader(const IniDocument& doc, SchemeHeader& header) {
  unsigned char b[12];
  if (!doc.ReadStruct(kSection, "Headers", b, sizeof b)) return false;
  header.itemCount = ReadLe32(b);
  header.shapeSelection = ReadLe32(b + 4);
  header.fillType = ReadLe32(b + 8);
  return true;
}

// The 52 bytes are 13 colours of 4 bytes, colour i at offset 4 * i; on failure the old colours
// stay.
bool ReadColors(const IniDocument& doc, SchemeColors& colors) {
  unsigned char b[52];
  if (!doc.ReadStruct(kSection, "Brushes", b, sizeof b)) return false;
  for (int i = 0; i < kColorCount; ++i) ColorAt(colors, i) = ReadLe32(b + 4 * i);
  return true;
}

// The extra colours and the popup options. A file without them (every file
// written before they existed) reads as the defaults, whatever the target
// held before: they are not carried over from the previously read scheme. A
// "Brushes2" shorter than the seven colours leaves the rest at their defaults
// and a longer one's further colours are skipped, as in the resource.
void ReadExtras(const IniDocument& doc, SchemeExtras& extras, std::vector<std::string>& problems) {
  extras = kDefaultSchemeExtras;
  if (const std::optional<std::size_t> held = doc.StructSize(kSection, "Brushes2")) {
    if (*held % 4 == 0 && *held > 0) {
      std::vector<unsigned char> b(*held);
      doc.ReadStruct(kSection, "Brushes2", b.data(), b.size());
      const std::size_t count = *held / 4 < kExtraColorCount ? *held / 4 : kExtraColorCount;
      for (std::size_t i = 0; i < count; ++i) ExtraColorAt(extras.colors, static_cast<int>(i)) = ReadLe32(&b[4 * i]);
    } else {
      problems.push_back("\"Brushes2\" is damaged");
    }
  } else if (doc.RawValue(kSection, "Brushes2")) {
    problems.push_back("\"Brushes2\" is damaged");
  }
  unsigned char flags[4];
  if (doc.ReadStruct(kSection, "Options", flags, sizeof flags)) {
    extras.popupFlags = ReadLe32(flags);
  } else if (doc.RawValue(kSection, "Options")) {
    problems.push_back("\"Options\" is damaged");
  }
}

// Each entry takes 8 bytes, a little-endian command id and then the four image bytes as they
// stand: 24 bytes give three entries.
std::vector<SchemeItem> DecodeItems(const std::vector<unsigned char>& b) {
  std::vector<SchemeItem> items(b.size() / 8);
  for (std::size_t i = 0; i < items.size(); ++i) {
    items[i].commandId = ReadLe32(&b[8 * i]);
    std::memcpy(items[i].images, &b[8 * i + 4], 4);
  }
  return items;
}

// Replaces the target's table with what the file holds for the header's
// count. A count that the file cannot back up is kept (the entries stay
// zero) as long as it is plausible; an absurd one gives way to what "Items"
// really holds, so a damaged header can never make us allocate gigabytes.
void ReadItems(const IniDocument& doc, SchemeHeader& header, std::vector<SchemeItem>& items,
               std::vector<std::string>& problems) {
  items.clear();
  const std::uint32_t count = header.itemCount;
  if (count == 0) return;
  // Nearly every file holds the table its header counts: one read gives it.
  if (count <= kMaxSchemeItems) {
    std::vector<unsigned char> bytes(8 * static_cast<std::size_t>(count));
    if (doc.ReadStruct(kSection, "Items", bytes.data(), bytes.size())) {
      items = DecodeItems(bytes);
      return;
    }
  }
  const std::optional<std::size_t> held = doc.StructSize(kSection, "Items");
  const bool wellFormed = held && *held % 8 == 0;
  if (wellFormed && *held / 8 == count) {
    std::vector<unsigned char> bytes(*held);
    doc.ReadStruct(kSection, "Items", bytes.data(), bytes.size());
    items = DecodeItems(bytes);
    return;
  }
  const std::size_t heldEntries = wellFormed ? *held / 8 : 0;
  problems.push_back("\"Headers\" counts " + std::to_string(count) + " items but \"Items\" holds " +
                     (wellFormed ? std::to_string(heldEntries) : std::string("no readable")) + " entries");
  if (count <= kMaxSchemeItems) {
    items.assign(count, SchemeItem{});
    return;
  }
  if (heldEntries > 0) {
    std::vector<unsigned char> bytes(*held);
    doc.ReadStruct(kSection, "Items", bytes.data(), bytes.size());
    items = DecodeItems(bytes);
  }
  header.itemCount = static_cast<std::uint32_t>(items.size());
}

void LoadPattern(const SchemeState& state, const std::string& path, LoadedBitmap& bitmap) {
  bitmap.reset();  // the old one goes first, as the platform's handle would
  if (!path.empty() && state.loadPattern) bitmap = state.loadPattern(path);
}

}  // namespace

SchemeReadReport ReadSchemeFile(const Project& project, SchemeState& state, SchemeTarget target,
                                const std::string& storedPath, std::string* output) {
  SchemeReadReport report;
  report.path = ResolveSchemePath(project.projectFolder, storedPath);
  Scheme& scheme = target == SchemeTarget::kCurrent ? state.current : state.scratch;

  IniDocument doc;
  std::string reason;
  if (!LoadIniFile(report.path, &doc, &reason)) {
    report.problems.push_back(reason);
  } else if (doc.Empty()) {
    report.problems.push_back("no such scheme file, or it is empty");
  }

  if (ReadHeader(doc, scheme.header)) {
    ReadItems(doc, scheme.header, scheme.items, report.problems);
  } else {
    if (!doc.Empty()) report.problems.push_back("\"Headers\" is missing or damaged");
    // The kept header still describes the kept table; make sure it does.
    scheme.items.resize(scheme.header.itemCount <= kMaxSchemeItems ? scheme.header.itemCount : 0);
    scheme.header.itemCount = static_cast<std::uint32_t>(scheme.items.size());
  }
  if (!ReadColors(doc, scheme.colors) && !doc.Empty()) report.problems.push_back("\"Brushes\" is missing or damaged");
  ReadExtras(doc, scheme.extras, report.problems);

  if (target == SchemeTarget::kCurrent) {
    LocatedFile strip = LocateProjectFile(project.projectFolder, doc.ReadString(kSection, "Bitmaps", ""), IsExistingFile);
    scheme.bitmapPath = std::move(strip.path);
    report.relocatedStrip = std::move(strip.relocated);
  }

  if (scheme.header.fillType == kFillPattern) {
    scheme.patternPathN = doc.ReadString(kSection, "Pattern_n", "");
    scheme.patternPathS = doc.ReadString(kSection, "Pattern_s", "");
    LoadPattern(state, scheme.patternPathN, scheme.patternBitmapN);
    LoadPattern(state, scheme.patternPathS, scheme.patternBitmapS);
    if (!scheme.patternBitmapN) report.problems.push_back("the normal pattern bitmap cannot be loaded");
    if (!scheme.patternBitmapS) report.problems.push_back("the selected pattern bitmap cannot be loaded");
  }

  if (output) {
    PatternFiles patterns{scheme.patternPathN, scheme.patternBitmapN != nullptr, scheme.patternPathS,
                          scheme.patternBitmapS != nullptr};
    AppendSchemeBlock(*output, scheme.header, scheme.colors, scheme.items, patterns, report.path, scheme.extras);
  }
  return report;
}

void ClearScratchScheme(SchemeState& state) {
  Scheme& s = state.scratch;
  s.header = SchemeHeader{};
  s.colors = SchemeColors{};
  s.items.clear();
  s.items.shrink_to_fit();
  s.patternBitmapN.reset();
  s.patternBitmapS.reset();
  s.patternPathN.clear();
  s.patternPathS.clear();
  s.extras = kDefaultSchemeExtras;
}

std::vector<SchemeReadReport> RegenerateOutput(const Project& project, SchemeState& state, std::string& output) {
  output.clear();
  std::vector<SchemeReadReport> reports;
  reports.reserve(project.schemes.size());
  for (const SchemeListEntry& entry : project.schemes) {
    if (entry.number == project.currentNumber) {
      reports.push_back(ReadSchemeFile(project, state, SchemeTarget::kCurrent, entry.path, &output));
    } else {
      ClearScratchScheme(state);
      reports.push_back(ReadSchemeFile(project, state, SchemeTarget::kScratch, entry.path, &output));
    }
    // A project's schemes mostly have tables of a like size: room for all of
    // them after the first, rather than growing a large text step by step.
    if (reports.size() == 1) output.reserve(output.size() * project.schemes.size() + 4096);
  }
  ClearScratchScheme(state);
  return reports;
}

bool OpenProjectFiles(const std::string& projectFile, Project& project, SchemeState& state, std::string& output,
                      std::string* error, std::vector<SchemeReadReport>* reports) {
  output.clear();
  // A refused project leaves state untouched, but output is already empty and project already
  // reset.
  if (!ReadProjectFile(projectFile, project, error)) return false;
  std::vector<SchemeReadReport> found = RegenerateOutput(project, state, output);
  if (reports) *reports = std::move(found);
  return true;
}

FileWriteResult WriteSchemeData(const std::string& path, const Scheme& scheme, std::string_view projectFolder) {
  std::string reason;
  IniDocument doc;
  if (!LoadIniFile(path, &doc, &reason)) return FileWriteResult{false, kSchemeWriteErrorText, path, reason};
  // The header's count is written as the table's length, so the file can
  // never announce entries it does not hold.
  const std::vector<std::uint8_t> bytes = SerializeScheme(scheme.header, scheme.colors, scheme.items);
  std::vector<std::uint8_t> header(bytes.begin(), bytes.begin() + 12);
  const auto count = static_cast<std::uint32_t>(scheme.items.size());
  WriteLe32(header.data(), count);
  doc.WriteStruct(kSection, "Headers", header.data(), header.size());
  doc.WriteStruct(kSection, "Brushes", bytes.data() + 12, 52);
  if (count > 0) doc.WriteStruct(kSection, "Items", bytes.data() + kResourceHeaderSize, 8u * count);
  doc.WriteString(kSection, "Bitmaps",
                  projectFolder.empty()
                      ? scheme.bitmapPath
                      : StoredPathToKeep(projectFolder, doc.ReadString(kSection, "Bitmaps", ""), scheme.bitmapPath));
  // Written only when set, so that a scheme that uses none of them keeps the
  // file it always had.
  bool extraColorsSet = false;
  unsigned char extra[4 * kExtraColorCount];
  for (int i = 0; i < kExtraColorCount; ++i) {
    WriteLe32(extra + 4 * i, ExtraColorAt(scheme.extras.colors, i));
    if (ExtraColorAt(scheme.extras.colors, i) != ExtraColorAt(kDefaultSchemeExtras.colors, i)) extraColorsSet = true;
  }
  if (extraColorsSet) {
    doc.WriteStruct(kSection, "Brushes2", extra, sizeof extra);
  } else {
    doc.DeleteKey(kSection, "Brushes2");
  }
  if (scheme.extras.popupFlags != 0) {
    unsigned char flags[4];
    WriteLe32(flags, scheme.extras.popupFlags);
    doc.WriteStruct(kSection, "Options", flags, sizeof flags);
  } else {
    doc.DeleteKey(kSection, "Options");
  }
  const bool pattern = scheme.header.fillType == kFillPattern;
  if (pattern && scheme.patternBitmapN) {
    doc.WriteString(kSection, "Pattern_n", scheme.patternPathN);
  } else {
    doc.DeleteKey(kSection, "Pattern_n");
  }
  if (pattern && scheme.patternBitmapS) {
    doc.WriteString(kSection, "Pattern_s", scheme.patternPathS);
  } else {
    doc.DeleteKey(kSection, "Pattern_s");
  }
  if (!SaveIniFile(path, doc, &reason)) return FileWriteResult{false, kSchemeWriteErrorText, path, reason};
  return FileWriteResult{};
}

FileWriteResult WriteSchemeFile(const Project& project, SchemeState& state, std::string& output) {
  FileWriteResult result;
  const Scheme& scheme = state.current;
  const std::string path = ResolveSchemePath(project.projectFolder, project.currentSchemePath);

  std::string reason;
  const bool listed = project.schemeKeysRenumbered
                          ? WriteSchemeList(project, &reason)
                          : ini::WriteString(project.projectPath, "Schemes",
                                             IntToDecimal(static_cast<std::int32_t>(project.currentNumber)),
                                             project.currentSchemePath, &reason);
  if (!listed) {
    result = FileWriteResult{false, kProjectWriteErrorText, project.projectPath, reason};
  }
  // The first failure is the one to tell.
  const FileWriteResult data = WriteSchemeData(path, scheme, project.projectFolder);
  if (result.ok && !data.ok) result = data;

  // Rebuilding reads the current scheme back from its file: after a failed
  // write that is the old file (or nothing, when the file is held open), and
  // the user's edits would be gone before the retry could write them.
  if (result.ok && !project.schemes.empty()) RegenerateOutput(project, state, output);
  return result;
}

FileWriteResult CreateProject(const std::string& projectFile, const std::string& folder, const std::string& name,
                              const std::string& inputPath, const std::string& bitmapPath, Project& project,
                              SchemeState& state) {
  // A fresh file: keys merged into an old project file would keep its other
  // scheme lines, which name schemes the new project does not have.
  IniDocument doc;
  std::string reason;
  doc.WriteString("Input", "Resource", StoredPathForProject(folder, inputPath));
  doc.WriteString("Output", "Resource", name + "BV.rc");
  doc.WriteString("Schemes", "1", name + ".bvs");
  if (!SaveIniFile(projectFile, doc, &reason)) return FileWriteResult{false, kProjectWriteErrorText, projectFile, reason};

  state.current.items.clear();
  SetDefaultScheme(state.current);
  project = Project();
  project.currentNumber = 1;
  project.currentSchemePath = name + ".bvs";
  state.current.bitmapPath = StoredPathForProject(folder, bitmapPath);
  project.projectPath = projectFile;
  project.projectFolder = folder;

  // A new scheme file starts empty, whatever a file of that name held.
  const std::string schemePath = folder + name + ".bvs";
  if (!WriteFileSafely(schemePath, "", &reason)) {
    return FileWriteResult{false, kDefaultSchemeErrorText, schemePath, reason};
  }
  std::string unusedOutput;  // the scheme list is empty until the project is opened
  return WriteSchemeFile(project, state, unusedOutput);
}
