// Adding a scheme to the project and giving the current scheme another strip:
// the files and the document change here, the scheme dialog only asks.
#pragma once

#include <string>

#include "editor/core/scheme_dialog_checks.h"

// The strip path written into the current scheme's file, then into memory.
// False (after telling the user) when the file could not be written: nothing
// changed then.
bool StoreCurrentSchemeBitmap(const std::string& bitmap);
// Selects the current scheme's node anew: the frame applies the scheme again,
// which reads the file and loads its strip.
void ReapplyCurrentScheme();

struct Look;

// Asks about unsaved changes, creates the scheme file for a new scheme, adds
// the scheme to the project and makes it current. False when nothing was added
// (the user cancelled, or the file could not be created).
// A new scheme gets `look` (null: the default scheme); with a dark partner
// the scheme NAME + "Dark" (DarkPartnerPath) comes too, beside it in the
// list, with the same strip and the Dark look, which the run-time library
// uses while the system's apps are dark. The caller has made sure that the
// partner's file and name are free.
bool AddSchemeToProject(SchemeDialogMode mode, const std::string& schemePath, std::string bitmap,
                        const Look* look = nullptr, bool darkPartner = false);

// The dark partner's scheme file: NAME + "Dark" + ".bvs" in the scheme's folder.
std::string DarkPartnerPath(const std::string& schemePath);
// After AddSchemeToProject: the Schemes tree filled again with the new scheme
// selected (which applies it) and the output script written.
void ShowAddedScheme();
