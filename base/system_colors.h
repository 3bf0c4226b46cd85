// The names of the platform's system colours, by GetSysColor index: the
// constant a programmer knows (brisvel-cli shows these) and the label a user
// reads (the colour dialog's swatches). Header-only, so that the libraries can
// use it without linking anything of ours.
#pragma once

struct SystemColorName {
  const char* constant;  // "COLOR_SCROLLBAR"; nullptr for index 25, which names no colour
  const char* label;     // "Scrollbar"
};

inline constexpr SystemColorName kSystemColorNames[] = {
    {"COLOR_SCROLLBAR", "Scrollbar"},
    {"COLOR_BACKGROUND", "Desktop"},
    {"COLOR_ACTIVECAPTION", "Active caption"},
    {"COLOR_INACTIVECAPTION", "Inactive caption"},
    {"COLOR_MENU", "Menu"},
    {"COLOR_WINDOW", "Window"},
    {"COLOR_WINDOWFRAME", "Window frame"},
    {"COLOR_MENUTEXT", "Menu text"},
    {"COLOR_WINDOWTEXT", "Window text"},
    {"COLOR_CAPTIONTEXT", "Caption text"},
    {"COLOR_ACTIVEBORDER", "Active border"},
    {"COLOR_INACTIVEBORDER", "Inactive border"},
    {"COLOR_APPWORKSPACE", "Application workspace"},
    {"COLOR_HIGHLIGHT", "Highlight"},
    {"COLOR_HIGHLIGHTTEXT", "Highlight text"},
    {"COLOR_BTNFACE", "Button face"},
    {"COLOR_BTNSHADOW", "Button shadow"},
    {"COLOR_GRAYTEXT", "Gray text"},
    {"COLOR_BTNTEXT", "Button text"},
    {"COLOR_INACTIVECAPTIONTEXT", "Inactive caption text"},
    {"COLOR_BTNHIGHLIGHT", "Button highlight"},
    {"COLOR_3DDKSHADOW", "3D dark shadow"},
    {"COLOR_3DLIGHT", "3D light"},
    {"COLOR_INFOTEXT", "Info text"},
    {"COLOR_INFOBK", "Info back"},
    {nullptr, nullptr},
    {"COLOR_HOTLIGHT", "Hotlight"},
    {"COLOR_GRADIENTACTIVECAPTION", "Gradient active caption"},
    {"COLOR_GRADIENTINACTIVECAPTION", "Gradient inactive caption"},
    {"COLOR_MENUHILIGHT", "Menu highlight"},
    {"COLOR_MENUBAR", "Menu bar"},
};
inline constexpr unsigned kSystemColorNameCount = sizeof kSystemColorNames / sizeof kSystemColorNames[0];

// nullptr for an index that names no colour.
constexpr const char* SystemColorConstant(unsigned index) {
  return index < kSystemColorNameCount ? kSystemColorNames[index].constant : nullptr;
}
constexpr const char* SystemColorLabel(unsigned index) {
  return index < kSystemColorNameCount ? kSystemColorNames[index].label : nullptr;
}
