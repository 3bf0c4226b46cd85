/*
 * Turns the state of a project's files into sentences for the user, without showing anything or
 * changing a file. Scheme values are checked in two stages: StructValueProblem judges one
 * hex-encoded value, and FindDamagedSchemeValues applies it to the keys of a scheme and pairs each
 * problem with what takes the value's place. DamagedSchemeValuesText then joins those records into
 * one message. The remaining functions choose their wording from a read status, a write result or
 * a strip's size, and several return an empty string to mean there is nothing to report.
 */
#include "scheme/file_messages.h"

#include <cstdio>

#include "base/hex_digit.h"
#include "base/little_endian.h"
#include "scheme/project_file.h"
#include "scheme/scheme_file.h"

namespace {

constexpr const char* kSection = "Data";

std::string Plural(std::int64_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// Ends with a line break after the path, so callers continue the sentence with a verb such as "is
// empty" or "cannot be found".
std::string SchemeFileLead(std::string_view schemePath) {
  return "The scheme file\n" + std::string(schemePath) + "\n";
}

}  // namespace

StripCheck CheckStrip(std::string_view stripPath, std::int64_t width, std::int64_t height) {
  StripCheck check;
  const std::string strip = "The bitmap strip " + std::string(stripPath) + " is ";
  // Whole images only, and a negative width counts as none: 50 pixels give 3 images, 15 give 0.
  check.images = width >= 16 ? width / 16 : 0;
  if (check.images == 0) {
    check.warnings.push_back(strip + Plural(width < 0 ? 0 : width, "pixel", "pixels") +
                             " wide and holds no whole 16 x 16 image: no menu item can be given an image from it.");
  } else if (width % 16 != 0) {
    // For a width of 50 this reports 3 images and 2 pixel columns left out.
    check.warnings.push_back(strip + std::to_string(width) + " pixels wide, no multiple of 16: it gives " +
                             Plural(check.images, "image", "images") + ", and the last " +
                             Plural(width % 16, "pixel column is", "pixel columns are") + " left out.");
  }
  // Independent of the width, so one strip can get two warnings. A height of 12 reports 4
  // transparent rows; zero or a negative height gets no warning.
  if (height > 0 && height < 16) {
    check.warnings.push_back(strip + Plural(height, "pixel", "pixels") + " high, not 16: the lower " +
                             Plural(16 - height, "row", "rows") + " of every image are transparent.");
  } else if (height > 16) {
    check.warnings.push_back(strip + std::to_string(height) +
                             " pixels high, not 16: only its top 16 rows are used.");
  }
  return check;
}

std::optional<std::string> StructValueProblem(const IniDocument& doc, const char* key, std::size_t expectedBytes) {
  const std::optional<std::string> raw = doc.RawValue(kSection, key);
  if (!raw) return std::string("is missing");
  const std::string& v = *raw;
  // Digits are checked before anything is decoded: HexDigitValue is negative for other characters,
  // which would spoil the sums below. The position told to the user counts from 1.
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (HexDigitValue(v[i]) < 0) return "character " + std::to_string(i + 1) + " is no hexadecimal digit";
  }
  if (v.size() % 2 != 0) return "an odd number of digits (" + std::to_string(v.size()) + ")";
  const std::size_t bytes = v.size() / 2;
  // One byte more than the data, for the check byte: 12 expected bytes take 26 digits. With 22
  // digits the text says 10 bytes and a check byte. The test for 0 keeps an empty value from
  // wrapping around in the unsigned subtraction.
  if (bytes != expectedBytes + 1) {
    return "it holds " + std::to_string(bytes == 0 ? 0 : bytes - 1) + " bytes and a check byte, " +
           std::to_string(expectedBytes) + " belong there";
  }
  unsigned sum = 0;
  // Stops before the last pair, which is the check byte itself. Only the low 8 bits of the sum
  // count, so bytes adding up to 0x140 need the check byte 40.
  for (std::size_t i = 0; i + 2 < v.size(); i += 2) {
    sum += static_cast<unsigned>(HexDigitValue(v[i]) * 16 + HexDigitValue(v[i + 1]));
  }
  const unsigned check = static_cast<unsigned>(HexDigitValue(v[v.size() - 2]) * 16 + HexDigitValue(v[v.size() - 1]));
  if ((sum & 0xFFu) != check) {
    char buf[80];
    std::snprintf(buf, sizeof buf, "its check byte is %02X, the bytes add up to %02X", check, sum & 0xFFu);
    return std::string(buf);
  }
  return std::nullopt;
}

std::vector<DamagedSchemeValue> FindDamagedSchemeValues(const IniDocument& doc) {
  std::vector<DamagedSchemeValue> damaged;
  // Without this, a file with no keys would be reported as having each value missing.
  if (doc.ReadSection(kSection).empty()) return damaged;
  unsigned char header[12];
  if (const auto problem = StructValueProblem(doc, "Headers", sizeof header)) {
    damaged.push_back({"Headers", "style, fill and number of items", *problem,
                       "the default style and no fill are used, and no menu item has images"});
  }
  if (const auto problem = StructValueProblem(doc, "Brushes", 52)) {
    damaged.push_back({"Brushes", "colours", *problem, "the default colours are used"});
  }
  // A damaged header is always pushed first, so looking at the front is enough. The buffer is
  // filled only here, after the header value has passed its check, and the item count is its first
  // four bytes.
  if (damaged.empty() || damaged.front().key != "Headers") {
    doc.ReadStruct(kSection, "Headers", header, sizeof header);
    const std::uint32_t count = ReadLe32(header);
    if (count > kMaxSchemeItems) {
      // The reader does not believe such a count and takes what "Items" holds.
      const std::optional<std::size_t> held = doc.StructSize(kSection, "Items");
      // An entry takes 8 bytes: 24 bytes held are 3 entries, while 20 bytes are no whole number of
      // entries and count as none.
      const std::size_t entries = held && *held % 8 == 0 ? *held / 8 : 0;
      damaged.push_back({"Headers", "number of items",
                         "it counts " + std::to_string(count) + " items, more than a menu can hold",
                         entries == 0   ? std::string("no menu item has images")
                         : entries == 1 ? std::string("the one entry \"Items\" holds is used")
                                        : "the " + std::to_string(entries) + " entries \"Items\" holds are used"});
    } else if (count > 0) {
      // Reached only with a count within kMaxSchemeItems; 3 items must hold 24 bytes plus the
      // check byte.
      if (const auto problem = StructValueProblem(doc, "Items", 8u * count)) {
        damaged.push_back({"Items", "images of the " + Plural(count, "menu item", "menu items"), *problem,
                           count == 1 ? "that item has no images" : "those items have no images"});
      }
    }
  }
  return damaged;
}

std::vector<DamagedSchemeValue> FindDamagedSchemeValues(const std::string& schemePath) {
  IniDocument doc;
  // An unreadable file gives the same empty list as an undamaged one, so the read status has to be
  // reported separately through SchemeFileFaultText.
  if (!LoadIniFile(schemePath, &doc, nullptr)) return {};
  return FindDamagedSchemeValues(doc);
}

std::string DamagedSchemeValuesText(std::string_view schemePath, const std::vector<DamagedSchemeValue>& damaged) {
  if (damaged.empty()) return std::string();
  std::string text = SchemeFileLead(schemePath) + "holds damaged values:\n";
  for (const DamagedSchemeValue& v : damaged) {
    text += "\"" + v.key + "\" (" + v.meaning + "): " + v.problem + "; " + v.replacedBy + ".\n";
  }
  text += "The file stays as it is until you change the scheme and save it.";
  return text;
}

std::string SchemeFileFaultText(std::string_view schemePath, FileReadStatus status, bool hasData) {
  const std::string defaults = "the scheme has the default style and colours, no images and no bitmap strip.";
  switch (status) {
    case FileReadStatus::kOk:
      if (hasData) return std::string();
      return SchemeFileLead(schemePath) + "is empty (no values in section \"Data\"): " + defaults +
             "\nSaving the project writes it anew.";
    case FileReadStatus::kNotFound:
      return SchemeFileLead(schemePath) + "cannot be found: " + defaults + "\nSaving the project writes it anew.";
    // Unlike the two cases above, this text makes no promise that saving writes the file anew.
    default:
      return SchemeFileLead(schemePath) + "cannot be read (" + FileReadStatusText(status) + "): " + defaults;
  }
}

// Has no empty answer for kOk, unlike ChosenScriptFaultText, so it is meant to be called only
// after a failed read.
std::string InputScriptFaultText(std::string_view scriptPath, FileReadStatus status) {
  const std::string lead = "The input resource script\n" + std::string(scriptPath) + "\n";
  const std::string fault = status == FileReadStatus::kNotFound
                                ? std::string("cannot be found")
                                : std::string("cannot be read (") + FileReadStatusText(status) + ")";
  return lead + fault + ": the Menu Items tree stays empty.\nDo you want to locate it?";
}

std::string ChosenScriptFaultText(std::string_view scriptPath, FileReadStatus status) {
  if (status == FileReadStatus::kOk) return std::string();
  const std::string lead = "The resource script\n" + std::string(scriptPath) + "\n";
  if (status == FileReadStatus::kNotFound) return lead + "cannot be found. Please, choose another file.";
  return lead + "cannot be read (" + FileReadStatusText(status) + "). Please, choose another file.";
}

std::string FileWriteFailureText(const FileWriteResult& result, bool folderExists) {
  std::string text = result.message;
  if (!result.path.empty()) text += "\n" + result.path;
  // A missing folder replaces the system's reason, but only when a path is known; with an empty
  // path the reason is still given. A path without a folder part is shown as ".".
  if (!folderExists && !result.path.empty()) {
    const std::string folder = FolderOfPath(result.path);
    text += "\nThe folder " + (folder.empty() ? std::string(".") : folder) + " does not exist.";
  } else if (!result.reason.empty()) {
    text += "\n" + result.reason;
  }
  return text;
}
