// The schemes of tests/GalleryBV.rc: every look of the gallery under its own
// name, the first two with two items (so that the extension block follows an
// item table as well as the colours alone).
#pragma once

#include <string>
#include <vector>

#include "scheme/looks.h"
#include "scheme/output_script.h"
#include "scheme/scheme_record.h"

namespace testing_files {

inline std::vector<Scheme> GallerySchemes() {
  std::vector<Scheme> schemes;
  for (const Look& look : Looks()) {
    Scheme s;
    SetDefaultScheme(s);
    if (schemes.size() < 2) {
      std::uint32_t unused = 0;
      SetItemImage(s, 40001, 3, kAllStates, unused);
      SetItemImage(s, 40002, 7, 3, unused);
    }
    ApplyLook(s, look);
    schemes.push_back(s);
  }
  return schemes;
}

inline std::string GalleryText() {
  std::string out;
  const std::vector<Scheme> schemes = GallerySchemes();
  for (std::size_t i = 0; i < schemes.size(); ++i) {
    const Scheme& s = schemes[i];
    AppendSchemeBlock(out, s.header, s.colors, s.items, PatternFiles{}, std::string(Looks()[i].name) + ".bvs",
                      s.extras);
  }
  return out;
}

}  // namespace testing_files
