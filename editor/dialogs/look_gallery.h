// The gallery of ready looks in the New Scheme dialog: a list of the looks,
// each with a picture of a small popup drawn in it, and a check box for a
// dark partner. The controls are added when the dialog opens, below the
// template's own, and the dialog grows to hold them.
#pragma once

#include <windows.h>

struct Look;

// Adds the gallery to the dialog, Classic chosen, no dark partner.
void AddLookGallery(HWND dialog);

// The look chosen in the gallery (Classic when none is), or null when the
// dialog has no gallery.
const Look* ChosenLook(HWND dialog);
bool DarkPartnerChosen(HWND dialog);

// A picture of `look` (kLookPictureWidth x kLookPictureHeight, 24-bit): a
// popup's margins and border, a plain item, a selected one, a separator and a
// checked item, painted as the Preview paints the scheme, in `font`. The
// caller owns the bitmap; null when the platform refuses it.
constexpr int kLookPictureWidth = 104;
constexpr int kLookPictureHeight = 80;
HBITMAP MakeLookPicture(const Look& look, HFONT font);
