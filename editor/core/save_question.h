// The question asked before unsaved changes would be lost (opening another
// project, creating one, adding a scheme): Yes saves first, No goes on
// without saving, Cancel stays where the user was.
#pragma once

#include <functional>

constexpr const char* kSaveQuestionText = "The project file has been changed.\n\rDo you want to save the changes?";
constexpr const char* kBrisvelCaption = "Brisvel";
constexpr const char* kProgramErrorCaption = "Program Error";

enum class SaveAnswer { kYes, kNo, kCancel };

enum class SaveQuestionOutcome {
  kNothingToSave,  // not modified: nobody was asked
  kSaved,          // Yes, and the save succeeded
  kNotSaved,       // No: go on, the changes are dropped or kept by the caller
  kStop,           // Cancel, or Yes with a save that failed (its warning was shown)
};

// Asks only when modified; save is called only on Yes.
SaveQuestionOutcome RunSaveQuestion(bool modified, const std::function<SaveAnswer()>& ask,
                                    const std::function<bool()>& save);

inline bool GoesOn(SaveQuestionOutcome outcome) { return outcome != SaveQuestionOutcome::kStop; }
