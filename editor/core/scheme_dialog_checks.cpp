/*
 * Judges an OK press from facts gathered beforehand and returns the first verdict that applies, so
 * the order of the tests decides which message the user gets.
 */
#include "editor/core/scheme_dialog_checks.h"

#include "editor/core/scheme_file_names.h"

SchemeOkVerdict CheckSchemeOk(const SchemeOkFacts& facts, const std::function<bool()>& confirmOverwrite) {
  const bool writesData = facts.mode != SchemeDialogMode::kAddExisting;
  if (writesData && !HasSchemeExtension(facts.schemePath)) return SchemeOkVerdict::kInvalidSchemeName;
  if (facts.schemeExists) {
    // The overwrite question comes before the bitmap and name tests, so a Yes can still end in an
    // error verdict.
    if (facts.mode == SchemeDialogMode::kNew && !confirmOverwrite()) return SchemeOkVerdict::kStay;
  } else if (facts.mode != SchemeDialogMode::kNew) {
    return SchemeOkVerdict::kInvalidSchemeName;
  }
  if (writesData && !facts.bitmapExists) return SchemeOkVerdict::kInvalidBitmapName;
  // Mode 2 leaves before the name test, so nameTaken has no effect there.
  if (facts.mode == SchemeDialogMode::kChangeBitmap) return SchemeOkVerdict::kChangeBitmap;
  if (facts.nameTaken) return SchemeOkVerdict::kNameTaken;
  return SchemeOkVerdict::kAddScheme;
}

bool SchemeOkEnabled(SchemeDialogMode mode, bool schemeHasText, bool bitmapHasText) {
  return schemeHasText && (mode == SchemeDialogMode::kAddExisting || bitmapHasText);
}
