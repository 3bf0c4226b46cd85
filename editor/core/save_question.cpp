/*
 * Folds the modified flag, the user's answer and the save's result into one outcome; each callback
 * runs at most once, the question before the save.
 */
#include "editor/core/save_question.h"

SaveQuestionOutcome RunSaveQuestion(bool modified, const std::function<SaveAnswer()>& ask,
                                    const std::function<bool()>& save) {
  if (!modified) return SaveQuestionOutcome::kNothingToSave;
  switch (ask()) {
    case SaveAnswer::kYes:
      return save() ? SaveQuestionOutcome::kSaved : SaveQuestionOutcome::kStop;
    case SaveAnswer::kNo:
      return SaveQuestionOutcome::kNotSaved;
    case SaveAnswer::kCancel:
      break;
  }
  return SaveQuestionOutcome::kStop;
}
