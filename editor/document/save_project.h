// Saving the open project and the question before its changes would be lost.
#pragma once

#include "editor/core/save_question.h"

// The pattern check, then the scheme file and the output script; false (after
// telling the user) when any of them fails.
bool SaveProject();

// The save question about the open project, owned by the frame: the box alone.
SaveAnswer AskSaveQuestion();
// The box when the project is modified, and the save on Yes.
SaveQuestionOutcome AskToSaveProject();

// Scheme data goes only into ".bvs" files, whatever a project file names:
// false, after telling the user which file, for any other current scheme file.
bool CurrentSchemeFileWritable();
