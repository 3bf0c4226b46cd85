// The built-in scheme with which the editor draws its own menus: a horizontal
// gradient in the caption colours, images from the editor's menu bitmaps.
#include "scheme/scheme_record.h"

Scheme TorvaneScheme() {
  Scheme s;
  s.header = SchemeHeader{0, 1, kFillHorizontal};
  s.colors = SchemeColors{
      0x00FF00FF,  // maskColor: magenta
      0x01000005,  // menuColor: COLOR_MENU
      0x01000003,  // menuSelColor: COLOR_ACTIVECAPTION
      0x01000008,  // textColor: COLOR_MENUTEXT
      0x0100000A,  // textSelColor: COLOR_CAPTIONTEXT
      0x01000005,  // menu2Color: COLOR_MENU
      0x0100001C,  // menuSel2Color: COLOR_GRADIENTACTIVECAPTION
      0x0099A8AE,  // frameColor
      0x01900011,  // imgFrameColor: an index no platform has, so black
      0x009B9B9B,  // imgBackColor
      0x009B9B9B,  // imgBack2Color
      0x00B9C0C6,  // imgBackSelColor
      0x0100000E,  // imgBackSel2Color: COLOR_HIGHLIGHT
  };
  struct Entry {
    std::uint32_t id;
    std::uint8_t unchecked, checked;  // each the same selected or not
  };
  static const Entry kEntries[] = {
      {10003, 2, 2},   {10004, 3, 3},   {10007, 4, 4},   {10008, 5, 5},   {10009, 6, 6},
      {10010, 7, 7},   {10011, 8, 8},   {10024, 9, 9},   {10025, 20, 20}, {10026, 21, 21},
      {10028, 22, 22}, {10018, 0, 17},  {10019, 0, 17},  {10020, 0, 17},  {10021, 0, 17},
      {10022, 0, 17},  {10023, 0, 17},  {10013, 16, 16}, {10014, 18, 18}, {10002, 1, 1},
      {10031, 23, 23},
  };
  for (const Entry& e : kEntries) s.items.push_back(SchemeItem{e.id, {e.unchecked, e.unchecked, e.checked, e.checked}});
  s.header.itemCount = static_cast<std::uint32_t>(s.items.size());
  return s;
}

// The dark partner: the same images and items, a dark grey menu with a deep
// blue gradient selection, and check marks, lines and margins in the dark
// colours, so that nothing of the platform's light look is left.
Scheme TorvaneDarkScheme() {
  Scheme s = TorvaneScheme();
  s.colors = SchemeColors{
      0x00FF00FF,  // maskColor: magenta
      0x002B2B2B,  // menuColor
      0x00704A2A,  // menuSelColor: #2A4A70
      0x00F0F0F0,  // textColor
      0x00FFFFFF,  // textSelColor
      0x002B2B2B,  // menu2Color
      0x00A0723E,  // menuSel2Color: #3E72A0
      0x00606060,  // frameColor
      0x00000000,  // imgFrameColor
      0x003A3A3A,  // imgBackColor
      0x003A3A3A,  // imgBack2Color
      0x00505050,  // imgBackSelColor
      0x00A0723E,  // imgBackSel2Color
  };
  s.extras = SchemeExtras{{
                              0x00F0F0F0,  // checkColor
                              0x00FFFFFF,  // checkSelColor
                              0x00808080,  // grayTextColor
                              0x00505050,  // separatorColor
                              0x002B2B2B,  // separator2Color: the menu's own colour, one line shows
                              0x002B2B2B,  // popupBackColor
                              0x00484848,  // popupBorderColor
                          },
                          kPopupBorderColor};
  return s;
}

const std::vector<std::uint8_t>& TorvaneDarkResourceBytes() {
  static const std::vector<std::uint8_t> bytes = SerializeSchemeResource(TorvaneDarkScheme());
  return bytes;
}

const std::vector<std::uint8_t>& TorvaneResourceBytes() {
  static const std::vector<std::uint8_t> bytes = SerializeScheme(TorvaneScheme());
  return bytes;
}
