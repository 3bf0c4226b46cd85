// The checks the scheme dialog makes when OK is pressed, in their order,
// before anything is changed.
#pragma once

#include <functional>
#include <string>

constexpr const char* kOverwriteSchemeQuestion =
    "The file already exists and will be overriden (all data will be lost).\r\nContinue?\r\n"
    "If you want to add existing file, choose 'Schemes-->Add Scheme-->Existing'";
constexpr const char* kInvalidSchemeNameText = "Invalide scheme file name!";
constexpr const char* kInvalidBitmapNameText = "Invalide bitmap file name!";
constexpr const char* kSchemeNameTakenText = "The scheme with this name already exists.";
constexpr const char* kCreateSchemeErrorText = "Error creating scheme file.";
constexpr const char* kChangeSchemeBitmapTitle = "Change Scheme Bitmap";
// The template says "New Scheme"; adding an existing file says so in the title.
constexpr const char* kAddExistingSchemeTitle = "Add Existing Scheme";
constexpr const char* kRemoveSchemeQuestion = "Remove current scheme?";

enum class SchemeDialogMode { kNew = 0, kAddExisting = 1, kChangeBitmap = 2 };

// What the dialog knows when OK is pressed.
struct SchemeOkFacts {
  SchemeDialogMode mode = SchemeDialogMode::kNew;
  std::string schemePath;  // S, resolved against the project folder
  bool schemeExists = false;
  bool bitmapExists = false;
  bool nameTaken = false;  // SchemeNameTaken(S)
};

enum class SchemeOkVerdict {
  kStay,                 // the user answered No to the overwrite question
  kInvalidSchemeName,    // kInvalidSchemeNameText
  kInvalidBitmapName,    // kInvalidBitmapNameText
  kNameTaken,            // kSchemeNameTakenText
  kChangeBitmap,         // mode 2: write the new strip into the scheme file
  kAddScheme,            // modes 0 and 1: the save question, then the new entry
};

// confirmOverwrite is asked (only in mode 0, only for an existing file that
// may be replaced) and gives true for Yes. Scheme data is written only into
// ".bvs" files: in modes 0 and 2 any other name is invalid, existing or not.
SchemeOkVerdict CheckSchemeOk(const SchemeOkFacts& facts, const std::function<bool()>& confirmOverwrite);

// OK is enabled when the scheme field holds text and, except when adding an
// existing scheme (which brings its own strip), the bitmap field too.
bool SchemeOkEnabled(SchemeDialogMode mode, bool schemeHasText, bool bitmapHasText);
