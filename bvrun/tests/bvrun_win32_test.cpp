// Bvrun under the real platform: loading a scheme and subclassing, popups made
// owner-drawn and given back, measuring, drawing into memory bitmaps (asserted
// pixel by pixel), and one real popup on the display.
#include <windows.h>
#include <oleacc.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "base/win32/bitmap_file.h"
#include "bvrun.h"
#include "scheme/looks.h"
#include "test_schemes.h"

namespace {

// Clear paints the canvas in this colour, so a pixel that still has it after a request was touched
// by nobody. That reading holds as long as the schemes and strips under test use no such colour
// themselves.
constexpr COLORREF kSentinel = RGB(1, 2, 3);
// Both MakeStrip and BitsOf size their bitmaps from this number, and one image case asks for image
// 7 to get a place beyond the strip. The colour formulas also depend on it: 220 - 30 * n is 40 for
// image 6 but drops below 0 from image 8 on.
constexpr int kStripImages = 6;

// What the application's own procedure saw, after the library.
struct Seen {
  // Plain counters, one per message kind that AppProc handles. SetUp clears them, so an expected
  // count is the number of messages since the test began, not since the last scheme was loaded.
  int initMenuPopup, measure, draw, exitMenuLoop, user;
  UINT measuredWidth;
  ULONG_PTR measuredData, drawnData;  // the item data the application was shown
} g_seen;

// What the application does in its own WM_INITMENUPOPUP: rename an item.
struct RenameOnInit {
  // SetUp leaves this null, so the rename in AppProc stays off for a popup's real handle until a
  // test fills the struct in. The item is looked up by command, not by position.
  HMENU menu;
  UINT id;
  const char* text;
} g_renameOnInit;

// This is the window class's own procedure, so it sits at the end of the subclass chain. It
// answers measuring and drawing with TRUE but leaves the structures and the DC untouched. Any size
// or pixel a test finds changed therefore came from further up the chain, while the counters show
// that the message was still passed down.
LRESULT CALLBACK AppProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_INITMENUPOPUP:
      ++g_seen.initMenuPopup;
      // The rename takes place inside the application's handler. A library that read the item
      // texts before passing WM_INITMENUPOPUP on would keep the old name, and the popup test that
      // expects "Set by the application" to be measured would fail.
      if (g_renameOnInit.menu == reinterpret_cast<HMENU>(wParam)) {
        MENUITEMINFOA mii{};
        mii.cbSize = sizeof(mii);
        mii.fMask = MIIM_STRING;
        mii.dwTypeData = const_cast<char*>(g_renameOnInit.text);
        SetMenuItemInfoA(g_renameOnInit.menu, g_renameOnInit.id, FALSE, &mii);
      }
      break;
    case WM_MEASUREITEM:
      ++g_seen.measure;
      // One test sends WM_MEASUREITEM and WM_DRAWITEM with a zero lParam, hence the checks here
      // and in the drawing case. The request is counted even then, and the recorded values stay
      // those of the last request that had a structure.
      if (lParam) g_seen.measuredWidth = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemWidth;
      if (lParam) g_seen.measuredData = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemData;
      return TRUE;
    case WM_DRAWITEM:
      ++g_seen.draw;
      if (lParam) g_seen.drawnData = reinterpret_cast<DRAWITEMSTRUCT*>(lParam)->itemData;
      return TRUE;
    case WM_EXITMENULOOP: ++g_seen.exitMenuLoop; break;
    // DefWindowProcA answers 0 to a message in the WM_USER range, so a result of 42 proves that
    // the message reached this procedure and that its result came back unchanged through the
    // chain.
    case WM_USER + 1: ++g_seen.user; return 42;
    default: break;
  }
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

// The class is registered on the first call and reused by later ones; after a failed registration
// the flag stays false and the next call tries again. Both the class and the window are made with
// the A functions, which makes this an ANSI window. The caller owns the returned window, which may
// be null.
HWND MakeWindow(DWORD style = WS_OVERLAPPEDWINDOW) {
  static bool registered = false;
  if (!registered) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = AppProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = "BvrunTestApp";
    registered = RegisterClassA(&wc) != 0;
  }
  return CreateWindowA("BvrunTestApp", "Bvrun test", style, 0, 0, 400, 300, nullptr, nullptr,
                       GetModuleHandleA(nullptr), nullptr);
}

// Good for the ANSI windows of MakeWindow. For a Unicode window the A function may return a
// special handle in place of the address, which is why the test with a wide host reads its
// procedure with GetWindowLongPtrW.
WNDPROC ProcOf(HWND hwnd) { return reinterpret_cast<WNDPROC>(GetWindowLongPtrA(hwnd, GWLP_WNDPROC)); }

// Gives every image its own colour, so one pixel tells which image was drawn: image 1 is RGB(30,
// 190, 110), image 2 is RGB(60, 160, 120).
COLORREF StripColor(int n) { return RGB(30 * n, 220 - 30 * n, 100 + 10 * n); }
// Grayish colours that differ from those of StripColor for the same image, image 1 being RGB(100,
// 100, 60). A probe can thus tell the disabled strip from the normal one as well as one image from
// the next.
COLORREF DisabledColor(int n) { return RGB(90 + 10 * n, 90 + 10 * n, 60); }

// A strip of 16 x 16 images, image n solid in color(n) with its top left
// 4 x 4 pixels in the mask colour.
HBITMAP MakeStrip(COLORREF (*color)(int)) {
  HDC screen = GetDC(nullptr);
  // The bitmap is made for the screen DC and not for the memory DC. A new memory DC holds a 1 x 1
  // monochrome bitmap, and a bitmap made compatible with it would be monochrome too, which would
  // lose the image colours.
  HBITMAP strip = CreateCompatibleBitmap(screen, 16 * kStripImages, 16);
  HDC dc = CreateCompatibleDC(screen);
  HGDIOBJ old = SelectObject(dc, strip);
  for (int n = 1; n <= kStripImages; ++n) {
    RECT image{16 * (n - 1), 0, 16 * n, 16};
    HBRUSH brush = CreateSolidBrush(color(n));
    FillRect(dc, &image, brush);
    DeleteObject(brush);
    // Right and bottom edges are exclusive, so image 2 covers x 16 to 31 and its mask square x 16
    // to 19, y 0 to 3. The square is painted after the image because it lies on top of it.
    RECT mask{16 * (n - 1), 0, 16 * (n - 1) + 4, 4};
    brush = CreateSolidBrush(T_MASK);
    FillRect(dc, &mask, brush);
    DeleteObject(brush);
  }
  // The strip has to leave this DC before it is handed out: a bitmap can be selected into just one
  // DC at a time, and GetDIBits wants it in none. The caller owns the strip and deletes it.
  SelectObject(dc, old);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  return strip;
}

// Reads a whole strip as 32-bit words, so that a test can compare it before and after drawing. The
// sizes are those of MakeStrip, 96 x 16 pixels, so the function fits those strips and not the ones
// of MakeDibStrip. The bitmap must not be selected into a DC at the time.
std::vector<std::uint32_t> BitsOf(HBITMAP bitmap) {
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
  bi.bmiHeader.biWidth = 16 * kStripImages;
  bi.bmiHeader.biHeight = -16;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  std::vector<std::uint32_t> bits(16 * kStripImages * 16);
  HDC screen = GetDC(nullptr);
  GetDIBits(screen, bitmap, 0, 16, bits.data(), &bi, DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  return bits;
}

// A 32-bit memory bitmap, first filled with a colour that nothing draws.
class Canvas {
 public:
  // The order matters: Clear paints through the DC, so the bitmap has to be selected first, and
  // the DC's original bitmap is kept for the destructor. At 32 bits per pixel the rows have no
  // padding, which lets At find a pixel at y * width + x.
  Canvas(int width, int height) : width_(width), height_(height) {
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = width;
    // A negative height makes the bitmap top-down. Row 0 of the pixel memory is then the top row,
    // and GDI coordinates can be used as indexes without turning them over.
    bi.bmiHeader.biHeight = -height;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    dc_ = CreateCompatibleDC(nullptr);
    bitmap_ = CreateDIBSection(dc_, &bi, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
    old_ = SelectObject(dc_, bitmap_);
    Clear();
  }
  // The original bitmap goes back in first, because DeleteObject fails on a bitmap that is still
  // selected into a DC.
  ~Canvas() {
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  // The fill goes through the DC and so obeys its clip region. A test that ends with a clipped DC
  // has to remove the region before it clears the canvas again, as the submenu arrow test does.
  void Clear() {
    RECT all{0, 0, width_, height_};
    HBRUSH brush = CreateSolidBrush(kSentinel);
    FillRect(dc_, &all, brush);
    DeleteObject(brush);
  }
  HDC dc() const { return dc_; }
  // GDI may hold drawing calls back in a batch, so they are flushed before the memory is read. The
  // stored word is 0x00RRGGBB while a COLORREF has red in its lowest byte: 0x00010203 in memory
  // comes back as RGB(1, 2, 3), whose value is 0x030201. The coordinates must lie inside the
  // canvas.
  COLORREF At(int x, int y) const {
    GdiFlush();
    std::uint32_t p = bits_[y * width_ + x];
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
  }
  // Right and bottom are exclusive, as in GDI, so the area (10, 4)-(32, 26) has 22 * 22 = 484
  // pixels. The match is exact, and a blended pixel at the edge of a shape does not count.
  int Count(const RECT& area, COLORREF color) const {
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y)
      for (int x = area.left; x < area.right; ++x) n += At(x, y) == color;
    return n;
  }

 private:
  int width_, height_;
  HDC dc_;
  HBITMAP bitmap_;
  HGDIOBJ old_;
  std::uint32_t* bits_ = nullptr;
};

// Colours are compared as text so that a failed expectation prints them readably. The digits
// follow the COLORREF value and so read blue, green, red: RGB(1, 2, 3) gives "030201".
std::string Hex(COLORREF c) {
  char text[16];
  std::snprintf(text, sizeof(text), "%06lX", static_cast<unsigned long>(c));
  return text;
}

// Compares channel by channel, the limit included: with the default tolerance 100 and 108 are
// near, 100 and 109 are not. It serves gradients, blends and smoothed text, where rounding makes
// an exact match too strict.
bool Near(COLORREF a, COLORREF b, int tolerance = 8) {
  return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance && std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
         std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

// The test popup: positions as listed.
enum Position { kPosImages, kPosSeparator, kPosCheckOnly, kPosPast, kPosPlain, kPosRadio, kPosDup, kPosRight,
                // The order has to match the Insert calls in SetUp, since tests use these names as
                // menu positions. kItemCount comes last and so equals the number of items, 10; a
                // new item needs a line in both places.
                kPosSub, kPosBitmap, kItemCount };

// Appends, because the item count is also the position just past the last item. MIIM_TYPE sets
// type and content together, and what `text` means depends on the type: a string, nothing for a
// separator, or a bitmap handle in disguise for MFT_BITMAP. The submenu flag is set just when
// there is one.
void Insert(HMENU menu, UINT type, UINT id, const char* text, HMENU sub = nullptr) {
  MENUITEMINFOA mii{};
  mii.cbSize = sizeof(mii);
  mii.fMask = MIIM_TYPE | MIIM_ID | (sub ? MIIM_SUBMENU : 0);
  mii.fType = type;
  mii.wID = id;
  mii.hSubMenu = sub;
  mii.dwTypeData = const_cast<char*>(text);
  InsertMenuItemA(menu, GetMenuItemCount(menu), TRUE, &mii);
}

// A copy of what the platform reports for an item at one moment. The text is held by value, so a
// snapshot taken before a menu loop can still be compared after it.
struct ItemType {
  UINT type;
  UINT id;
  std::string text;
  HMENU sub;
};

// With MIIM_TYPE the platform fills the buffer for string items only. MFT_STRING is 0 and cannot
// be tested for, so a string is recognised by the absence of the other three flags. An item that
// is owner-drawn at the moment reports an empty text, which is why texts are compared after the
// loop. The buffer takes 255 characters; the longest text used has 200.
ItemType TypeAt(HMENU menu, int position) {
  char text[256] = "";
  MENUITEMINFOA mii{};
  mii.cbSize = sizeof(mii);
  mii.fMask = MIIM_TYPE | MIIM_ID | MIIM_SUBMENU;
  mii.dwTypeData = text;
  mii.cch = sizeof(text);
  GetMenuItemInfoA(menu, position, TRUE, &mii);
  bool isString = (mii.fType & (MFT_BITMAP | MFT_SEPARATOR | MFT_OWNERDRAW)) == 0;
  return ItemType{mii.fType, mii.wID, isString ? text : "", mii.hSubMenu};
}

// The item data of a menu item: the platform passes it with every measuring
// and drawing request, and it is how the library knows its own items.
ULONG_PTR DataOf(HMENU menu, UINT item, BOOL byPosition) {
  MENUITEMINFOA mii{};
  mii.cbSize = sizeof(mii);
  mii.fMask = MIIM_DATA;
  // For an item that does not exist the call fails and the zeroed structure gives 0. Measure(999)
  // relies on this to send a request with no item data.
  GetMenuItemInfoA(menu, item, byPosition, &mii);
  return mii.dwItemData;
}

UINT IdAt(HMENU menu, int position) {
  MENUITEMINFOA mii{};
  mii.cbSize = sizeof(mii);
  mii.fMask = MIIM_ID;
  GetMenuItemInfoA(menu, position, TRUE, &mii);
  return mii.wID;
}

// Each test gets a fresh window, popup and set of strips. The usual order is Load, Open, then
// Measure or Draw, then EndLoop. Open has to come before the requests, because the item data that
// the library recognises its items by is put into the menu when the popup is prepared, and Measure
// and Draw read it from there. EndLoop has to come before a check that the menu is back as it was.
class Bvrun : public ::testing::Test {
 protected:
  void SetUp() override {
    // The records are globals that AppProc writes to, so they would carry counts, and a pending
    // rename, over from the test before.
    g_seen = Seen{};
    g_renameOnInit = RenameOnInit{};
    hwnd_ = MakeWindow();
    ASSERT_NE(hwnd_, nullptr);
    strip_ = MakeStrip(StripColor);
    disabled_ = MakeStrip(DisabledColor);
    itemBitmap_ = MakeStrip(DisabledColor);
    sub_ = CreatePopupMenu();
    Insert(sub_, MFT_STRING, 201, "Inner");
    Insert(sub_, MFT_STRING, 202, "Inner two");
    menu_ = CreatePopupMenu();
    // The tab parts the label from the accelerator, which is drawn at the right. The T_CMD_ names
    // are commands the test schemes may have image entries for; 108 and 109 further down are plain
    // numbers.
    Insert(menu_, MFT_STRING, T_CMD_IMAGES, "&Images\tCtrl+I");
    Insert(menu_, MFT_SEPARATOR, 0, nullptr);
    Insert(menu_, MFT_STRING, T_CMD_CHECKONLY, "Check only");
    Insert(menu_, MFT_STRING, T_CMD_PAST, "Past the end");
    Insert(menu_, MFT_STRING, T_CMD_PLAIN, "Plain");
    Insert(menu_, MFT_STRING | MFT_RADIOCHECK, T_CMD_RADIO, "Radio");
    Insert(menu_, MFT_STRING, T_CMD_DUP, "Duplicate");
    // The justify flag is here to be preserved: the popup test expects the owner-drawn flag to be
    // added to an item's type, and the rest of the type to be the same during and after a loop.
    Insert(menu_, MFT_STRING | MFT_RIGHTJUSTIFY, 108, "Right");
    // The id 0 is the separator's as well, so a lookup by command cannot single this item out.
    // Tests that want it use its position, kPosSub.
    Insert(menu_, MFT_STRING, 0, "Sub", sub_);
    Insert(menu_, MFT_BITMAP, 109, reinterpret_cast<const char*>(itemBitmap_));
  }
  // The window goes first, then the menu, then the bitmaps. A menu does not own the bitmap of a
  // bitmap item, so itemBitmap_ has to outlive menu_ and be deleted separately. This also runs
  // after a failed assertion in SetUp, when some of the handles may still be null.
  void TearDown() override {
    if (IsWindow(hwnd_)) DestroyWindow(hwnd_);
    DestroyMenu(menu_);  // destroys sub_ with it
    DeleteObject(strip_);
    DeleteObject(disabled_);
    DeleteObject(itemBitmap_);
  }

  // Loads a scheme with the fixture's strips, for hwnd_ unless another window is named. The result
  // is 0 when the scheme is refused. Tests that need other strips call BVRInitValues or
  // BVRInitValuesEx themselves.
  LONG_PTR Load(const char* scheme, BOOL systemMenu = FALSE, HWND hwnd = nullptr, bool withDisabled = true) {
    return BVRInitValues(hwnd ? hwnd : hwnd_, GetModuleHandleA(nullptr), strip_, withDisabled ? disabled_ : nullptr,
                         scheme, systemMenu);
  }
  // Plays the platform's part: the popup's handle is in wParam, and the high word of lParam is 1
  // for the window menu. No popup appears on the screen; the library prepares the items when the
  // message passes through it.
  void Open(HMENU menu, bool windowMenu = false) {
    SendMessageA(hwnd_, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), MAKELPARAM(0, windowMenu ? 1 : 0));
  }
  // Stands for the end of the platform's menu loop, the moment at which the prepared popups are
  // expected to be given back to the application.
  void EndLoop() { SendMessageA(hwnd_, WM_EXITMENULOOP, 0, 0); }

  // Requests as the platform makes them, for the item of that command in the
  // test popup (or its submenu), or for the item at a position of a menu.
  MEASUREITEMSTRUCT Measure(UINT id, UINT presetWidth = 77) {
    // A lookup by command also searches submenus, so an item of sub_, such as 202, is found
    // through menu_.
    return MeasureItem(id, DataOf(menu_, id, FALSE), presetWidth);
  }
  MEASUREITEMSTRUCT MeasureAt(HMENU menu, int position, UINT presetWidth = 77) {
    return MeasureItem(IdAt(menu, position), DataOf(menu, position, TRUE), presetWidth);
  }
  // Width and height start from values that no real measurement is expected to give. AppProc does
  // not change them, so a width of 77 or a height of 99 in the result means that nobody answered
  // the request.
  MEASUREITEMSTRUCT MeasureItem(UINT id, ULONG_PTR data, UINT presetWidth) {
    MEASUREITEMSTRUCT mis{};
    mis.CtlType = ODT_MENU;
    mis.itemID = id;
    mis.itemData = data;
    mis.itemWidth = presetWidth;
    mis.itemHeight = 99;
    SendMessageA(hwnd_, WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&mis));
    return mis;
  }
  // Takes the item by its command, which does for items whose id is unique in menu_. For a shared
  // id, or an item of another menu, DrawAt goes by position.
  void Draw(const Canvas& canvas, UINT id, UINT state, RECT rc = kItemRect) {
    DrawItem(canvas, menu_, id, DataOf(menu_, id, FALSE), state, rc);
  }
  void DrawAt(const Canvas& canvas, HMENU menu, int position, UINT state, RECT rc = kItemRect) {
    DrawItem(canvas, menu, IdAt(menu, position), DataOf(menu, position, TRUE), state, rc);
  }
  // For a menu item the platform passes the menu's handle in hwndItem. SendMessage returns after
  // the procedures have run, so the canvas can be read straight away.
  void DrawItem(const Canvas& canvas, HMENU menu, UINT id, ULONG_PTR data, UINT state, RECT rc) {
    DRAWITEMSTRUCT dis{};
    dis.CtlType = ODT_MENU;
    dis.itemID = id;
    dis.itemAction = ODA_DRAWENTIRE;
    dis.itemState = state;
    dis.hwndItem = reinterpret_cast<HWND>(menu);
    dis.hDC = canvas.dc();
    dis.rcItem = rc;
    dis.itemData = data;
    SendMessageA(hwnd_, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&dis));
  }

  // 240 x 22 pixels inside a canvas of 260 x 30. That leaves a border of sentinel pixels, 10 wide
  // at both sides and 4 high above and below, in which drawing outside the item shows up.
  static constexpr RECT kItemRect{10, 4, 250, 26};  // L, T, Rt, B
  HWND hwnd_ = nullptr;
  HMENU menu_ = nullptr;
  HMENU sub_ = nullptr;
  HBITMAP strip_ = nullptr;
  HBITMAP disabled_ = nullptr;
  HBITMAP itemBitmap_ = nullptr;
};

// Measures in a new memory DC, that is, in the font such a DC starts with. The string is taken
// literally: in "&Images\tCtrl+I" the ampersand and the tab are among the 14 characters. The
// measuring tests expect an item to be 24 pixels wider than this.
int TextExtent(const char* text, int length) {
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  SIZE size{};
  GetTextExtentPoint32A(dc, text, length, &size);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  return size.cx;
}

// ---------------------------------------------------------------- loading

TEST_F(Bvrun, FoundSchemeSubclassesAndPassesEveryMessageOn) {
  LONG_PTR previous = Load("s1");  // resource names are case-insensitive
  // The result is the procedure that was replaced, here AppProc. Later tests look just at whether
  // it is 0.
  EXPECT_EQ(previous, reinterpret_cast<LONG_PTR>(&AppProc));
  EXPECT_NE(ProcOf(hwnd_), &AppProc);
  EXPECT_EQ(SendMessageA(hwnd_, WM_USER + 1, 0, 0), 42);
  // One message, counted once: the library passed it on and did not send it down the chain a
  // second time.
  EXPECT_EQ(g_seen.user, 1);
}

// S1 is loaded anew before each bad name, because the test is about a window that is already
// subclassed: the failed call must return 0 and also undo the earlier success. The popup opened
// afterwards then stays untouched. The last two calls cover a null scheme name and a null window.
TEST_F(Bvrun, MissingOrMalformedSchemeIsRefusedAndTheWindowGetsItsProcedureBack) {
  for (const char* name : {"NOSUCH", "SHORT", "TINY", "WRAP"}) {
    ASSERT_NE(Load("S1"), 0);
    ASSERT_NE(ProcOf(hwnd_), &AppProc);
    EXPECT_EQ(Load(name), 0) << name;
    EXPECT_EQ(ProcOf(hwnd_), &AppProc) << name;
    Open(menu_);
    EXPECT_EQ(TypeAt(menu_, kPosImages).type & MFT_OWNERDRAW, 0u) << name;
  }
  EXPECT_EQ(BVRInitValues(hwnd_, GetModuleHandleA(nullptr), nullptr, nullptr, nullptr, FALSE), 0);
  EXPECT_EQ(BVRInitValues(nullptr, GetModuleHandleA(nullptr), nullptr, nullptr, "S1", FALSE), 0);
}

// One window is served at a time, so loading for the second must release the first. The same popup
// is sent to both windows in turn, and its owner-drawn flag tells which of them is served.
TEST_F(Bvrun, SecondWindowTakesOverFromTheFirst) {
  HWND second = MakeWindow();
  ASSERT_NE(Load("S1"), 0);
  ASSERT_NE(Load("S2", FALSE, second), 0);
  EXPECT_EQ(ProcOf(hwnd_), &AppProc);
  EXPECT_NE(ProcOf(second), &AppProc);
  Open(menu_);  // to the first window: nothing happens
  EXPECT_EQ(TypeAt(menu_, kPosImages).type & MFT_OWNERDRAW, 0u);
  SendMessageA(second, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu_), 0);
  EXPECT_NE(TypeAt(menu_, kPosImages).type & MFT_OWNERDRAW, 0u);
  // Ends the loop while the second window still exists, so that menu_, which TearDown destroys
  // later, is given back first.
  SendMessageA(second, WM_EXITMENULOOP, 0, 0);
  DestroyWindow(second);
}

TEST_F(Bvrun, ExportedByPlainNameAndUnloadingGivesTheProcedureBack) {
  // A private copy of the library, so it can really be unloaded here.
  char path[MAX_PATH];
  ASSERT_TRUE(GetModuleFileNameA(GetModuleHandleA("Bvrun.dll"), path, MAX_PATH));
  std::string copy = std::string(path);
  // The text up to and including the last separator is kept, and the new file name is added. The
  // different name is essential: loading the same path again would just raise the reference count
  // of the loaded library, and FreeLibrary would then unload nothing.
  copy = copy.substr(0, copy.find_last_of("\\/") + 1) + "BvrunUnloadCopy.dll";
  ASSERT_TRUE(CopyFileA(path, copy.c_str(), FALSE));
  HMODULE library = LoadLibraryA(copy.c_str());
  ASSERT_NE(library, nullptr);
  auto init = reinterpret_cast<PFN_BVRINITVALUES>(reinterpret_cast<void*>(GetProcAddress(library, "BVRInitValues")));
  ASSERT_NE(init, nullptr);
  // A 32-bit stdcall function is normally exported with the byte count of its arguments, six of 4
  // bytes making @24. Neither decorated form may exist, since programs look the function up by its
  // plain name.
  EXPECT_EQ(GetProcAddress(library, "BVRInitValues@24"), nullptr);
  EXPECT_EQ(GetProcAddress(library, "_BVRInitValues@24"), nullptr);

  ASSERT_NE(init(hwnd_, GetModuleHandleA(nullptr), strip_, nullptr, "S1", FALSE), 0);
  EXPECT_NE(ProcOf(hwnd_), &AppProc);
  Open(menu_);
  EndLoop();
  // This was the copy's one reference, so its code leaves the process here. Had the window kept
  // the library's procedure, the message sent two lines below would jump to an address that is no
  // longer mapped.
  EXPECT_TRUE(FreeLibrary(library));
  EXPECT_EQ(ProcOf(hwnd_), &AppProc);
  EXPECT_EQ(SendMessageA(hwnd_, WM_USER + 1, 0, 0), 42);  // still alive
  DeleteFileA(copy.c_str());
}

// ------------------------------------------------ inside the host application

// Another subclass, put in front of the window after Bvrun's.
WNDPROC g_stackedPrevious;
int g_stackedSeen;

// Does nothing of its own but count, so the tests can tell whether it is still in the chain. What
// it passes on goes to the procedure that Stack found in place.
LRESULT CALLBACK StackedProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  ++g_stackedSeen;
  return CallWindowProcA(g_stackedPrevious, hwnd, msg, wParam, lParam);
}

// After this call the chain runs from StackedProc to Bvrun's procedure to AppProc. The saved
// procedure is needed twice: to pass messages on, and to take this subclass out again later in the
// test.
void Stack(HWND hwnd) {
  g_stackedSeen = 0;
  g_stackedPrevious =
      reinterpret_cast<WNDPROC>(SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&StackedProc)));
}

// With StackedProc in front, Bvrun cannot put AppProc back into the window without cutting the
// other subclass out. The window's procedure must therefore stay StackedProc through a scheme
// switch, a failed load and a new load. The count in g_seen.user guards against the opposite
// mistake, a second entry of Bvrun in the chain that would deliver messages twice or in a circle.
TEST_F(Bvrun, ASubclassStackedOnTopStaysThroughFurtherInits) {
  ASSERT_NE(Load("S1"), 0);
  Stack(hwnd_);
  ASSERT_NE(Load("S2"), 0);  // a scheme switch
  EXPECT_EQ(ProcOf(hwnd_), &StackedProc);
  EXPECT_EQ(SendMessageA(hwnd_, WM_USER + 1, 0, 0), 42);
  EXPECT_EQ(g_seen.user, 1);
  Open(menu_);
  EXPECT_NE(TypeAt(menu_, kPosImages).type & MFT_OWNERDRAW, 0u) << "the window is still served";
  EndLoop();

  // A failed call lets go of the window, but Bvrun stays in the chain,
  // passing everything on.
  EXPECT_EQ(Load("NOSUCH"), 0);
  EXPECT_EQ(ProcOf(hwnd_), &StackedProc);
  EXPECT_EQ(SendMessageA(hwnd_, WM_USER + 1, 0, 0), 42);
  EXPECT_EQ(g_seen.user, 2);
  Open(menu_);
  EXPECT_EQ(TypeAt(menu_, kPosImages).type & MFT_OWNERDRAW, 0u);
  EndLoop();

  // Served again, through the same place in the chain.
  ASSERT_NE(Load("S3"), 0);
  EXPECT_EQ(ProcOf(hwnd_), &StackedProc);
  Open(menu_);
  EXPECT_NE(TypeAt(menu_, kPosImages).type & MFT_OWNERDRAW, 0u);
  EndLoop();
  EXPECT_EQ(Load("NOSUCH"), 0);

  // Once the other subclass has gone, Bvrun leaves the chain at the next message.
  SetWindowLongPtrA(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_stackedPrevious));
  // Noted after the other subclass was removed, so the comparison at the end shows that
  // StackedProc no longer ran. The message itself still goes through Bvrun's procedure, which
  // answers it and then takes itself out.
  const int seen = g_stackedSeen;
  EXPECT_EQ(SendMessageA(hwnd_, WM_USER + 1, 0, 0), 42);
  EXPECT_EQ(ProcOf(hwnd_), &AppProc);
  EXPECT_EQ(g_stackedSeen, seen);
}

// Here FreeLibrary succeeds, yet the code must remain loaded, because StackedProc still holds the
// address of the copy's procedure. The module is looked up by its full path, which tells the copy
// from the Bvrun.dll that the tests are linked to. The copy stays on the disk, since the file of a
// loaded module cannot be deleted.
TEST_F(Bvrun, UnloadedBeneathAStackedSubclassTheLibraryStaysInTheChain) {
  char path[MAX_PATH], temp[MAX_PATH];
  ASSERT_TRUE(GetModuleFileNameA(GetModuleHandleA("Bvrun.dll"), path, MAX_PATH));
  ASSERT_GT(GetTempPathA(MAX_PATH, temp), 0u);
  const std::string copy = std::string(temp) + "BvrunPinnedCopy.dll";
  // FALSE lets the copy overwrite a file of the same name that an earlier run left in the
  // temporary directory.
  ASSERT_TRUE(CopyFileA(path, copy.c_str(), FALSE));
  HMODULE library = LoadLibraryA(copy.c_str());
  ASSERT_NE(library, nullptr);
  auto init = reinterpret_cast<PFN_BVRINITVALUES>(reinterpret_cast<void*>(GetProcAddress(library, "BVRInitValues")));
  ASSERT_NE(init, nullptr);
  ASSERT_NE(init(hwnd_, GetModuleHandleA(nullptr), strip_, nullptr, "S1", FALSE), 0);
  Stack(hwnd_);
  EXPECT_EQ(SendMessageA(hwnd_, WM_USER + 1, 0, 0), 42);

  EXPECT_TRUE(FreeLibrary(library));
  EXPECT_EQ(ProcOf(hwnd_), &StackedProc) << "the other subclass keeps its place";
  EXPECT_NE(GetModuleHandleA(copy.c_str()), nullptr) << "the code in the chain is still there";
  EXPECT_EQ(SendMessageA(hwnd_, WM_USER + 1, 0, 0), 42);
  Open(menu_);
  EndLoop();
  EXPECT_EQ(TypeAt(menu_, kPosImages).type, static_cast<UINT>(MFT_STRING));
}

// A host whose window is a Unicode one, as most are today.
std::wstring g_wideText;

LRESULT CALLBACK WideAppProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  // Keeps the text as it arrived. A conversion to the ANSI code page and back on the way here
  // would show up as changed characters.
  if (msg == WM_SETTEXT && lParam) g_wideText = reinterpret_cast<const wchar_t*>(lParam);
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

// Setting a window procedure with the A function turns a Unicode window into an ANSI one, and the
// platform then converts its message texts. The Chinese and Japanese characters do not survive
// that in a Western code page, so both the window text and the menu text reveal it.
TEST_F(Bvrun, UnicodeHostWindowStaysUnicode) {
  WNDCLASSW wc{};
  wc.lpfnWndProc = WideAppProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = L"BvrunTestWide";
  // The result is not looked at: another test registers a class of the same name with the same
  // procedure, and whichever comes second finds it already there.
  RegisterClassW(&wc);
  HWND wide = CreateWindowW(L"BvrunTestWide", L"", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr,
                            GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(wide, nullptr);
  ASSERT_TRUE(IsWindowUnicode(wide));
  const wchar_t* cjk = L"\u6f22\u5b57\u30c6\u30ad\u30b9\u30c8";  // kanji, katakana
  HMENU popup = CreatePopupMenu();
  AppendMenuW(popup, MF_STRING, 501, cjk);

  ASSERT_NE(Load("S1", FALSE, wide), 0);
  EXPECT_TRUE(IsWindowUnicode(wide));
  SendMessageW(wide, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(cjk));
  EXPECT_TRUE(g_wideText == cjk) << "the text the host received was changed";
  SendMessageW(wide, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), 0);
  SendMessageW(wide, WM_EXITMENULOOP, 0, 0);
  wchar_t text[32] = L"";
  GetMenuStringW(popup, 501, text, 32, MF_BYCOMMAND);
  EXPECT_TRUE(std::wstring(text) == cjk) << "the menu text came back changed";

  ASSERT_NE(Load("S1"), 0);  // lets go of the wide window
  EXPECT_TRUE(IsWindowUnicode(wide));
  // Read with the W function, which gives the plain address for a Unicode procedure.
  EXPECT_EQ(GetWindowLongPtrW(wide, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&WideAppProc));
  DestroyWindow(wide);
  DestroyMenu(popup);
}

// A strip far too large for a 32-bit size: only the rows the images use are read.
TEST_F(Bvrun, HugeStripIsReadOnlyWhereTheImagesAre) {
  // At one bit per pixel this takes 128 MB, but read as 32-bit pixels it would be 32768 * 32768 *
  // 4 = 2^32 bytes, a size that wraps to 0 in 32 bits.
  HBITMAP huge = CreateBitmap(32768, 32768, 1, 1, nullptr);
  ASSERT_NE(huge, nullptr);
  {
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, huge);
    PatBlt(dc, 0, 0, 32768, 32768, BLACKNESS);
    // The Images item shows image 1 normally and image 2 when selected. The white square fills the
    // first 16 columns alone, so the two states must give a white and a black pixel.
    PatBlt(dc, 0, 0, 16, 16, WHITENESS);  // image 1 white, image 2 black
    SelectObject(dc, old);
    DeleteDC(dc);
  }
  ASSERT_NE(BVRInitValues(hwnd_, GetModuleHandleA(nullptr), huge, nullptr, "S1", FALSE), 0);
  Open(menu_);
  Canvas canvas(260, 30);
  Draw(canvas, T_CMD_IMAGES, 0);
  // The image is drawn from (13, 7) to (28, 22), and (21, 15) lies near its centre. Many image
  // probes in this file use the same point.
  EXPECT_EQ(Hex(canvas.At(21, 15)), Hex(RGB(255, 255, 255)));
  canvas.Clear();
  Draw(canvas, T_CMD_IMAGES, ODS_SELECTED);
  EXPECT_EQ(Hex(canvas.At(21, 15)), Hex(RGB(0, 0, 0)));
  EndLoop();

  // Rows too wide to read at all are refused: no image, the rest is drawn.
  HBITMAP wide = CreateBitmap(1 << 21, 16, 1, 1, nullptr);
  ASSERT_NE(wide, nullptr);
  ASSERT_NE(BVRInitValues(hwnd_, GetModuleHandleA(nullptr), wide, nullptr, "S1", FALSE), 0);
  Open(menu_);
  canvas.Clear();
  Draw(canvas, T_CMD_IMAGES, 0);
  // The image's place shows the item's fill while the text to its right is still there: a strip
  // that cannot be read costs the image and not the rest of the item.
  EXPECT_EQ(Hex(canvas.At(21, 15)), Hex(T_MENU));
  EXPECT_GT(canvas.Count(RECT{38, 4, 234, 26}, T_TEXT), 20);
  EndLoop();
  // Loads the fixture's own strip again before the two large bitmaps are deleted, so that they are
  // no longer the strips in use.
  ASSERT_NE(Load("S1"), 0);
  DeleteObject(huge);
  DeleteObject(wide);
}

// ----------------------------------------------------------------- popups

TEST_F(Bvrun, PopupIsOwnerDrawnDuringTheLoopAndRestoredAfterIt) {
  ASSERT_NE(Load("S1"), 0);
  std::vector<ItemType> before;
  // Taken before the popup is opened, while the texts can still be read; an owner-drawn item would
  // give an empty one.
  for (int i = 0; i < kItemCount; ++i) before.push_back(TypeAt(menu_, i));
  MENUITEMINFOA bitmapItem{};
  bitmapItem.cbSize = sizeof(bitmapItem);
  // TypeAt does not report an item's bitmap, so the handle is fetched on its own here and compared
  // again after both loops.
  bitmapItem.fMask = MIIM_BITMAP;
  ASSERT_TRUE(GetMenuItemInfoA(menu_, kPosBitmap, TRUE, &bitmapItem));
  ASSERT_NE(bitmapItem.hbmpItem, nullptr);

  // Two rounds, because a restoration that left something behind could pass the first and fail the
  // second, when the items are prepared from what the first one put back.
  for (int loop = 0; loop < 2; ++loop) {
    Open(menu_);
    EXPECT_EQ(g_seen.initMenuPopup, loop + 1);  // the application still sees it
    for (int i = 0; i < kItemCount; ++i) {
      ItemType now = TypeAt(menu_, i);
      if (i == kPosBitmap) {
        EXPECT_EQ(now.type, static_cast<UINT>(MFT_BITMAP)) << "bitmap items keep their own look";
      } else {
        // The flag is added to the old type and replaces nothing: the separator is still a
        // separator, and the radio and right-justified items keep their flags.
        EXPECT_EQ(now.type, before[i].type | MFT_OWNERDRAW) << "position " << i;
      }
      EXPECT_EQ(now.id, before[i].id);
      EXPECT_EQ(now.sub, before[i].sub);
    }
    EndLoop();
    for (int i = 0; i < kItemCount; ++i) {
      ItemType now = TypeAt(menu_, i);
      EXPECT_EQ(now.type, before[i].type) << "position " << i;
      EXPECT_EQ(now.text, before[i].text) << "position " << i;
      EXPECT_EQ(now.sub, before[i].sub);
    }
  }
  MENUITEMINFOA mii{};
  mii.cbSize = sizeof(mii);
  mii.fMask = MIIM_BITMAP | MIIM_FTYPE;
  ASSERT_TRUE(GetMenuItemInfoA(menu_, kPosBitmap, TRUE, &mii));
  EXPECT_EQ(mii.hbmpItem, bitmapItem.hbmpItem) << "the application's bitmap item survives every loop";
  EXPECT_EQ(g_seen.exitMenuLoop, 2);
}

// A popup and its submenu are prepared by separate messages within one loop, and the second must
// not disturb the first. The test then sends both messages again without ending the loop, as
// happens when a user moves back and forth. The library has to replace its record of the item and
// still restore it properly at the end.
TEST_F(Bvrun, SubmenusAddTheirRecordsAndAReopenedPopupIsPreparedAfresh) {
  ASSERT_NE(Load("S1"), 0);
  Open(menu_);
  EXPECT_EQ(TypeAt(sub_, 0).type & MFT_OWNERDRAW, 0u) << "a submenu waits for its own message";
  Open(sub_);
  EXPECT_NE(TypeAt(sub_, 0).type & MFT_OWNERDRAW, 0u);
  EXPECT_EQ(Measure(202).itemWidth, static_cast<UINT>(TextExtent("Inner two", 9) + 24));

  // The application renames an item during the loop and the popup opens
  // again: the new name is what is measured, and what the item keeps.
  MENUITEMINFOA rename{};
  rename.cbSize = sizeof(rename);
  rename.fMask = MIIM_STRING;
  rename.dwTypeData = const_cast<char*>("Renamed");
  SetMenuItemInfoA(menu_, T_CMD_PLAIN, FALSE, &rename);
  Open(menu_);
  Open(sub_);
  // Had the library kept the text of the first opening, the width would still be that of "Plain".
  EXPECT_EQ(Measure(T_CMD_PLAIN).itemWidth, static_cast<UINT>(TextExtent("Renamed", 7) + 24));
  EndLoop();
  EXPECT_EQ(TypeAt(menu_, kPosPlain).text, "Renamed");
  EXPECT_EQ(TypeAt(menu_, kPosPlain).type, static_cast<UINT>(MFT_STRING));
  EXPECT_EQ(TypeAt(sub_, 1).text, "Inner two");
  EXPECT_EQ(TypeAt(sub_, 1).type, static_cast<UINT>(MFT_STRING));
}

// GetSystemMenu with FALSE returns the window's own copy of the window menu, the one the platform
// would show. It is opened with the window-menu flag in both halves of the test, so the last
// argument of Load alone makes the difference.
TEST_F(Bvrun, WindowMenuOnlyWhenAskedFor) {
  HMENU windowMenu = GetSystemMenu(hwnd_, FALSE);
  ASSERT_NE(windowMenu, nullptr);
  ASSERT_GT(GetMenuItemCount(windowMenu), 0);
  ItemType first = TypeAt(windowMenu, 0);

  ASSERT_NE(Load("S1", FALSE), 0);
  Open(windowMenu, true);
  EXPECT_EQ(TypeAt(windowMenu, 0).type & MFT_OWNERDRAW, 0u);
  EndLoop();

  ASSERT_NE(Load("S1", TRUE), 0);
  Open(windowMenu, true);
  EXPECT_NE(TypeAt(windowMenu, 0).type & MFT_OWNERDRAW, 0u);
  EndLoop();
  EXPECT_EQ(TypeAt(windowMenu, 0).type, first.type);
  EXPECT_EQ(TypeAt(windowMenu, 0).text, first.text);
}

// The application's menus come back from a loop exactly as they went in: only
// the owner-drawn flag of the library's own items comes and goes.
TEST_F(Bvrun, PopupsComeBackAsTheApplicationHadThem) {
  // Long enough to show a text cut short by a small fixed buffer: the width of 200 letters is
  // expected in full.
  const std::string longText(200, 'W');
  HMENU popup = CreatePopupMenu();
  Insert(popup, MFT_STRING, 301, longText.c_str());
  Insert(popup, MFT_STRING | MFT_MENUBARBREAK, 302, "Second column");
  Insert(popup, MFT_STRING | MFT_MENUBREAK | MFT_RADIOCHECK, 303, "Third column");
  Insert(popup, MFT_OWNERDRAW, 304, nullptr);  // drawn by the application
  Insert(popup, MFT_STRING, 305, "Before");
  MENUITEMINFOA data{};
  data.cbSize = sizeof(data);
  data.fMask = MIIM_DATA;
  // Both marks are item data the application might keep for itself. Item 304 is owner-drawn by the
  // application and must hold its mark throughout; item 305 is taken over by the library, which
  // must put the mark back after the loop.
  data.dwItemData = 0x1234;
  SetMenuItemInfoA(popup, 304, FALSE, &data);
  data.dwItemData = 0x777;
  SetMenuItemInfoA(popup, 305, FALSE, &data);
  g_renameOnInit = RenameOnInit{popup, 305, "Set by the application"};
  std::vector<ItemType> before;
  for (int i = 0; i < 5; ++i) before.push_back(TypeAt(popup, i));
  // The snapshot dates from before the application's handler ran, but the rename is the
  // application's own act and has to last. The expected text is corrected here for that reason.
  before[4].text = "Set by the application";

  ASSERT_NE(Load("S1"), 0);
  Open(popup);
  EXPECT_EQ(TypeAt(popup, 3).type, static_cast<UINT>(MFT_OWNERDRAW));
  EXPECT_EQ(DataOf(popup, 3, TRUE), 0x1234u) << "the application's own item is left alone";
  EXPECT_EQ(TypeAt(popup, 1).type, static_cast<UINT>(MFT_STRING | MFT_MENUBARBREAK | MFT_OWNERDRAW));

  // The whole text is measured, and the text the application's handler set.
  EXPECT_EQ(MeasureAt(popup, 0).itemWidth, static_cast<UINT>(TextExtent(longText.c_str(), 200) + 24));
  EXPECT_EQ(MeasureAt(popup, 4).itemWidth, static_cast<UINT>(TextExtent("Set by the application", 22) + 24));
  // During the loop the menu holds the library's item data, and the request carries that. The
  // application must still find its own value, so the library has to swap it before passing the
  // request on.
  EXPECT_EQ(g_seen.measuredData, 0x777u) << "the application sees its own item data";

  // The application's own item is measured and drawn by the application alone.
  Canvas canvas(260, 30);
  // The preset of 55 comes back, so the library left the request alone and AppProc, which changes
  // nothing, was the last to see it.
  EXPECT_EQ(MeasureAt(popup, 3, 55).itemWidth, 55u);
  DrawAt(canvas, popup, 3, ODS_SELECTED);
  // All 7800 pixels of the canvas are still the sentinel, even though the item was drawn as
  // selected.
  EXPECT_EQ(canvas.Count(RECT{0, 0, 260, 30}, kSentinel), 260 * 30);
  EXPECT_EQ(g_seen.drawnData, 0x1234u);
  DrawAt(canvas, popup, 4, 0);
  EXPECT_EQ(Hex(canvas.At(245, 6)), Hex(T_MENU));
  EXPECT_EQ(g_seen.drawnData, 0x777u);
  EndLoop();

  for (int i = 0; i < 5; ++i) {
    ItemType now = TypeAt(popup, i);
    EXPECT_EQ(now.type, before[i].type) << "position " << i;
    EXPECT_EQ(now.text, before[i].text) << "position " << i;
    EXPECT_EQ(now.id, before[i].id) << "position " << i;
  }
  EXPECT_EQ(DataOf(popup, 3, TRUE), 0x1234u);
  EXPECT_EQ(DataOf(popup, 4, TRUE), 0x777u);
  DestroyMenu(popup);
}

// Items are told apart by their menu and place, not by their command alone.
TEST_F(Bvrun, IdZeroItemsAndEqualIdsInTwoPopups) {
  // Two kinds of confusion are set up here. In the first menu a separator and a text item share
  // the id 0, and the two menus share the command 300 with texts of very different length. Looking
  // a record up by id alone would mix up one of the pairs.
  HMENU first = CreatePopupMenu();
  Insert(first, MFT_STRING, 400, "Top");
  Insert(first, MFT_SEPARATOR, 0, nullptr);
  Insert(first, MFT_STRING, 0, "Zero after a separator");
  Insert(first, MFT_STRING, 300, "Short");
  HMENU second = CreatePopupMenu();
  Insert(second, MFT_STRING, 300, "A much longer text for the same command");
  ASSERT_NE(Load("S1"), 0);
  Open(first);
  Open(second);

  // 22 pixels is the height of a text item and 5 that of a separator, so the height already shows
  // which record was found.
  MEASUREITEMSTRUCT zero = MeasureAt(first, 2);
  EXPECT_EQ(zero.itemHeight, 22u);
  EXPECT_EQ(zero.itemWidth, static_cast<UINT>(TextExtent("Zero after a separator", 22) + 24));
  EXPECT_EQ(MeasureAt(first, 1).itemHeight, 5u);
  EXPECT_EQ(MeasureAt(first, 3).itemWidth, static_cast<UINT>(TextExtent("Short", 5) + 24));
  EXPECT_EQ(MeasureAt(second, 0).itemWidth,
            static_cast<UINT>(TextExtent("A much longer text for the same command", 39) + 24));

  // Drawn with its own text: text pixels where a separator has none.
  Canvas canvas(260, 30);
  DrawAt(canvas, first, 2, 0);
  EXPECT_GT(canvas.Count(RECT{38, 4, 234, 26}, T_TEXT), 20);
  canvas.Clear();
  DrawAt(canvas, first, 3, 0);
  // Pixels in the text colour stand for the amount of text: 5 characters here against 39 in the
  // other menu. A factor of 2 is a wide margin that does not depend on the font.
  const int shortInk = canvas.Count(RECT{38, 4, 234, 26}, T_TEXT);
  canvas.Clear();
  DrawAt(canvas, second, 0, 0);
  EXPECT_GT(canvas.Count(RECT{38, 4, 234, 26}, T_TEXT), 2 * shortInk);
  EndLoop();
  EXPECT_EQ(TypeAt(first, 2).type, static_cast<UINT>(MFT_STRING));
  EXPECT_EQ(TypeAt(first, 2).text, "Zero after a separator");
  EXPECT_EQ(TypeAt(second, 0).text, "A much longer text for the same command");
  DestroyMenu(first);
  DestroyMenu(second);
}

TEST_F(Bvrun, MeasuringInTheDefaultFont) {
  ASSERT_NE(Load("S1"), 0);
  Open(menu_);
  MEASUREITEMSTRUCT mis = Measure(T_CMD_IMAGES);
  EXPECT_EQ(mis.itemWidth, static_cast<UINT>(TextExtent("&Images\tCtrl+I", 14) + 24));
  EXPECT_EQ(mis.itemHeight, 22u);
  mis = MeasureAt(menu_, kPosSeparator, 77);
  EXPECT_EQ(mis.itemHeight, 5u);
  // For a separator the library sets the height and leaves the width as it came in.
  EXPECT_EQ(mis.itemWidth, 77u);
  mis = Measure(999);  // not an item the library prepared: the application's
  EXPECT_EQ(mis.itemWidth, 77u);
  EXPECT_EQ(mis.itemHeight, 99u);
  // Three requests were made, for an image item, a separator and an unknown one, and the
  // application saw the three of them.
  EXPECT_EQ(g_seen.measure, 3);  // and the application still answers too
  EndLoop();
}

// Drawing is shared: the library paints its item and still passes the request on. The second half
// sends requests of a button, with wParam 0 and with wParam 7. The first of these shows that
// wParam 0 alone does not make a request a menu's, and CtlType has to be looked at too.
TEST_F(Bvrun, ApplicationsOwnDrawingRequestsReachItAndOthersAreLeftAlone) {
  ASSERT_NE(Load("S1"), 0);
  Open(menu_);
  Canvas canvas(260, 30);
  Draw(canvas, T_CMD_PLAIN, 0);
  EXPECT_EQ(g_seen.draw, 1);
  // The point (245, 6) lies near the top right corner, inside any frame and right of the text. It
  // serves throughout as a probe of the item's plain background.
  EXPECT_EQ(canvas.At(245, 6), static_cast<COLORREF>(T_MENU));

  // A control's request (wParam = its id) is not a menu's.
  canvas.Clear();
  DRAWITEMSTRUCT dis{};
  dis.CtlType = ODT_BUTTON;
  dis.CtlID = 0;
  dis.hDC = canvas.dc();
  dis.rcItem = kItemRect;
  SendMessageA(hwnd_, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&dis));
  SendMessageA(hwnd_, WM_DRAWITEM, 7, reinterpret_cast<LPARAM>(&dis));
  EXPECT_EQ(canvas.At(245, 6), kSentinel);
  EXPECT_EQ(g_seen.draw, 3);
  EndLoop();
}

// ---------------------------------------------------------------- drawing

struct Probe {
  int x, y;
  COLORREF color;
};

// One drawing request and the pixels expected from it. The scheme is loaded anew for each case, so
// cases do not depend on their order.
struct DrawCase {
  const char* scheme;
  UINT id;
  UINT state;
  std::vector<Probe> probes;
};

// Item (10,4)-(250,26): image column x 10..31, selection of styles 3 and 4
// from x = 34, text part of styles 5 and 6 from x = 32; the image at (13,7).
TEST_F(Bvrun, BackgroundsAndFramesOfTheSixStyles) {
  const COLORREF menu = T_MENU, sel = T_MENUSEL, frame = T_FRAME, imgFrame = T_IMGFRAME, imgBack = T_IMGBACK,
                 imgSel = T_IMGBACKSEL;
  // The two commands matter as much as the states. With Images the column at the left is occupied,
  // and S3 frames it on its own, leaves x 32 and 33 in the menu's colour and starts the selection
  // at 34. With Plain there is no image, and the selection runs across from x 10. A check mark
  // counts as occupying the column too. Probes at x 10 and 249 read the outermost columns, where a
  // frame would be.
  const DrawCase cases[] = {
      {"S1", T_CMD_PLAIN, 0, {{245, 6, menu}, {11, 5, menu}, {10, 15, menu}}},
      {"S1", T_CMD_PLAIN, ODS_SELECTED, {{245, 6, sel}, {11, 5, sel}, {249, 15, sel}, {10, 15, sel}}},
      {"S2", T_CMD_PLAIN, ODS_SELECTED, {{245, 6, sel}, {249, 15, frame}, {10, 15, frame}, {100, 4, frame},
                                         {100, 25, frame}, {100, 5, sel}}},
      {"S2", T_CMD_PLAIN, 0, {{249, 15, menu}, {10, 15, menu}}},
      {"S3", T_CMD_IMAGES, ODS_SELECTED, {{11, 5, imgSel}, {10, 15, imgFrame}, {31, 15, imgFrame},
                                          {32, 15, menu}, {33, 15, menu}, {34, 15, frame}, {35, 6, sel},
                                          {249, 15, frame}, {245, 6, sel}}},
      {"S3", T_CMD_PLAIN, ODS_SELECTED, {{11, 5, sel}, {10, 15, frame}, {33, 15, sel}}},
      {"S4", T_CMD_IMAGES, ODS_SELECTED, {{11, 5, imgSel}, {10, 15, imgFrame}, {32, 15, menu},
                                          {34, 15, sel}, {249, 15, sel}}},
      {"S4", T_CMD_PLAIN, ODS_SELECTED | ODS_CHECKED, {{11, 5, imgSel}, {10, 15, imgFrame}, {34, 15, sel}}},
      {"S4", T_CMD_PLAIN, ODS_SELECTED, {{11, 5, sel}, {10, 15, sel}, {33, 15, sel}}},
      // (0, 0, 5, 0) checked and selected: the framed column stays, with nothing in it.
      {"S4", T_CMD_CHECKONLY, ODS_SELECTED | ODS_CHECKED, {{11, 5, imgSel}, {21, 15, imgSel}, {10, 15, imgFrame}}},
      {"S5", T_CMD_PLAIN, 0, {{11, 5, imgBack}, {31, 15, imgBack}, {32, 15, menu}, {245, 6, menu}}},
      {"S5", T_CMD_PLAIN, ODS_SELECTED, {{11, 5, sel}, {10, 15, frame}, {249, 15, frame}, {32, 15, sel}}},
      {"S6", T_CMD_PLAIN, 0, {{11, 5, imgBack}, {32, 15, menu}}},
      {"S6", T_CMD_PLAIN, ODS_SELECTED, {{11, 5, imgSel}, {31, 15, imgSel}, {32, 15, sel}, {10, 15, frame},
                                         {249, 15, frame}, {20, 4, frame}, {245, 6, sel}}},
      {"S9", T_CMD_PLAIN, ODS_SELECTED, {{245, 6, sel}, {249, 15, sel}, {10, 15, sel}}},
  };
  Canvas canvas(260, 30);
  for (const DrawCase& c : cases) {
    ASSERT_NE(Load(c.scheme), 0) << c.scheme;
    Open(menu_);
    canvas.Clear();
    Draw(canvas, c.id, c.state);
    for (const Probe& p : c.probes) {
      EXPECT_EQ(Hex(canvas.At(p.x, p.y)), Hex(p.color))
          << c.scheme << " id " << c.id << " state " << c.state << " at (" << p.x << "," << p.y << ")";
    }
    // Nothing outside the item.
    for (Probe outside : {Probe{9, 15, 0}, Probe{250, 15, 0}, Probe{100, 3, 0}, Probe{100, 26, 0}}) {
      EXPECT_EQ(canvas.At(outside.x, outside.y), kSentinel) << c.scheme << " at " << outside.x << "," << outside.y;
    }
    EndLoop();
  }
}

TEST_F(Bvrun, ImagesPerStateWithTheMaskTransparent) {
  ASSERT_NE(Load("S1"), 0);
  Open(menu_);
  // Read back after the drawing to show that masking works on a copy. Drawing that changed the
  // strip itself would spoil the next item that uses it.
  const std::vector<std::uint32_t> stripBefore = BitsOf(strip_);
  // Each state is drawn with its own image number, and the strip's colours turn that into
  // something one pixel can show. Where no image applies, `image` is simply the item's fill.
  struct Case {
    UINT id;
    UINT state;
    COLORREF image;       // at (L + 11, T + 11)
    COLORREF background;  // the item's fill, seen through the mask
  } cases[] = {
      {T_CMD_IMAGES, 0, StripColor(1), T_MENU},
      {T_CMD_IMAGES, ODS_SELECTED, StripColor(2), T_MENUSEL},
      {T_CMD_IMAGES, ODS_CHECKED, StripColor(3), T_MENU},
      {T_CMD_IMAGES, ODS_CHECKED | ODS_SELECTED, StripColor(4), T_MENUSEL},
      {T_CMD_IMAGES, ODS_GRAYED, DisabledColor(1), T_MENU},
      {T_CMD_IMAGES, ODS_GRAYED | ODS_SELECTED, DisabledColor(2), T_MENUSEL},
      {T_CMD_CHECKONLY, ODS_CHECKED, StripColor(5), T_MENU},
      {T_CMD_CHECKONLY, ODS_CHECKED | ODS_SELECTED, T_MENUSEL, T_MENUSEL},  // nothing, no check mark
      {T_CMD_PAST, 0, T_MENU, T_MENU},                                      // image 7 of 6
      {T_CMD_DUP, 0, StripColor(2), T_MENU},                                // the first entry decides
  };
  Canvas canvas(260, 30);
  for (const Case& c : cases) {
    canvas.Clear();
    Draw(canvas, c.id, c.state);
    // Five probes mark out the image: one near the centre, one in its last column (13 + 15 = 28),
    // both ends of the 4 x 4 mask square, (13, 7) and (16, 10), and one just right of it at x 29.
    // The last three must show the fill.
    EXPECT_EQ(Hex(canvas.At(21, 15)), Hex(c.image)) << "id " << c.id << " state " << c.state;
    EXPECT_EQ(Hex(canvas.At(28, 18)), Hex(c.image)) << "image's last pixel, id " << c.id;
    EXPECT_EQ(Hex(canvas.At(13, 7)), Hex(c.background)) << "mask pixel at (L + 3, T + 3), id " << c.id;
    EXPECT_EQ(Hex(canvas.At(16, 10)), Hex(c.background)) << "last mask pixel, id " << c.id;
    EXPECT_EQ(Hex(canvas.At(29, 19)), Hex(c.background)) << "just past the image, id " << c.id;
  }
  EXPECT_EQ(BitsOf(strip_), stripBefore) << "the strip is left as it was";
  EndLoop();

  // Without a disabled strip, disabled items come from the normal one.
  ASSERT_NE(Load("S1", FALSE, nullptr, false), 0);
  Open(menu_);
  canvas.Clear();
  Draw(canvas, T_CMD_IMAGES, ODS_GRAYED);
  EXPECT_EQ(Hex(canvas.At(21, 15)), Hex(StripColor(1)));
  EndLoop();
}

// The text area runs from x 38, which is the item's left edge + 28, to 234, its right edge - 16.
// Gray wins over selected: both grayed states expect the same colour.
TEST_F(Bvrun, TextColoursByState) {
  ASSERT_NE(Load("S1"), 0);
  Open(menu_);
  const RECT text{38, 4, 234, 26};
  Canvas canvas(260, 30);
  struct Case {
    UINT state;
    COLORREF expected;
  } cases[] = {{0, T_TEXT}, {ODS_SELECTED, T_TEXTSEL}, {ODS_GRAYED, GetSysColor(COLOR_GRAYTEXT)},
               {ODS_GRAYED | ODS_SELECTED, GetSysColor(COLOR_GRAYTEXT)}};
  for (const Case& c : cases) {
    canvas.Clear();
    Draw(canvas, T_CMD_IMAGES, c.state);
    // A threshold and not an exact number, because the glyph shapes depend on the font that is
    // installed.
    EXPECT_GT(canvas.Count(text, c.expected), 20) << "state " << c.state;
    // Both halves: the left part at L + 28 and the accelerator right-aligned to Rt - 16.
    EXPECT_GT(canvas.Count(RECT{38, 4, 60, 26}, c.expected), 0) << "state " << c.state;
    EXPECT_GT(canvas.Count(RECT{200, 4, 234, 26}, c.expected), 0) << "state " << c.state;
    EXPECT_EQ(canvas.Count(RECT{234, 4, 250, 26}, c.expected), 0) << "the last 16 pixels stay free";
  }
  EndLoop();
}

// The platform's own mark, drawn at (0, 0): what the library must reproduce.
std::vector<bool> ReferenceMark(UINT kind, int cx, int cy) {
  HDC dc = CreateCompatibleDC(nullptr);
  // On a monochrome bitmap the control is drawn in pure black on white, so each pixel is either
  // mark or ground, whatever the system colours are.
  HBITMAP mono = CreateBitmap(cx, cy, 1, 1, nullptr);
  HGDIOBJ old = SelectObject(dc, mono);
  RECT rc{0, 0, cx, cy};
  DrawFrameControl(dc, &rc, DFC_MENU, kind);
  std::vector<bool> mark(cx * cy);
  for (int y = 0; y < cy; ++y)
    for (int x = 0; x < cx; ++x) mark[y * cx + x] = GetPixel(dc, x, y) == RGB(0, 0, 0);
  SelectObject(dc, old);
  DeleteObject(mono);
  DeleteDC(dc);
  return mark;
}

// The platform's own mark is drawn first as a pattern, and the item is then compared with it pixel
// by pixel, in the ink and ground of the state. Ink, ground, position and shape thus all have to
// be right for zero mismatches.
TEST_F(Bvrun, CheckMarksAndBulletsInTheColourOfTheState) {
  const int cx = GetSystemMetrics(SM_CXMENUCHECK), cy = GetSystemMetrics(SM_CYMENUCHECK);
  // More than 3, since the last 3 columns are left out of the comparison's ink and something has
  // to remain. The two checks on the shapes below have a like purpose: equal or blank patterns
  // would let the test pass without proving anything.
  ASSERT_GT(cx, 3);
  const std::vector<bool> check = ReferenceMark(DFCS_MENUCHECK, cx, cy);
  const std::vector<bool> bullet = ReferenceMark(DFCS_MENUBULLET, cx, cy);
  ASSERT_NE(check, bullet);
  ASSERT_NE(std::count(check.begin(), check.end(), true), 0);

  ASSERT_NE(Load("S1"), 0);
  Open(menu_);
  struct Case {
    UINT id;
    UINT state;
    const std::vector<bool>* mark;
    COLORREF ink, ground;
  } cases[] = {
      {T_CMD_PLAIN, ODS_CHECKED, &check, GetSysColor(COLOR_MENUTEXT), T_MENU},
      {T_CMD_PLAIN, ODS_CHECKED | ODS_SELECTED, &check, GetSysColor(COLOR_HIGHLIGHTTEXT), T_MENUSEL},
      {T_CMD_PLAIN, ODS_CHECKED | ODS_GRAYED, &check, GetSysColor(COLOR_GRAYTEXT), T_MENU},
      {T_CMD_RADIO, ODS_CHECKED, &bullet, GetSysColor(COLOR_MENUTEXT), T_MENU},
  };
  Canvas canvas(260, 30);
  // The mark is centred in the item's 22 pixels of height. For a mark 13 pixels high, top is 4 + 9
  // / 2 = 8, the division rounding down.
  const int left = 13, top = 4 + (22 - cy) / 2;
  for (const Case& c : cases) {
    canvas.Clear();
    Draw(canvas, c.id, c.state);
    int mismatches = 0;
    for (int y = 0; y < cy; ++y) {
      for (int x = 0; x < cx; ++x) {
        // The mark's rightmost 3 columns are not drawn.
        bool ink = x < cx - 3 && (*c.mark)[y * cx + x];
        COLORREF expected = ink ? c.ink : c.ground;
        if (canvas.At(left + x, top + y) != expected) ++mismatches;
      }
    }
    EXPECT_EQ(mismatches, 0) << "id " << c.id << " state " << c.state;
  }
  // No check mark when unchecked.
  canvas.Clear();
  Draw(canvas, T_CMD_PLAIN, 0);
  // The full 22 x 22 image column is in the menu's colour, so neither a mark nor an image was
  // drawn.
  EXPECT_EQ(canvas.Count(RECT{10, 4, 32, 26}, T_MENU), 22 * 22);
  EndLoop();

  // A scheme without items (64 bytes): a checked item that has images
  // elsewhere gets the platform's mark here.
  ASSERT_NE(Load("EMPTY"), 0);
  Open(menu_);
  canvas.Clear();
  Draw(canvas, T_CMD_IMAGES, ODS_CHECKED);
  int inked = 0;
  for (int y = 0; y < cy; ++y)
    for (int x = 0; x < cx - 3; ++x) inked += check[y * cx + x] && canvas.At(left + x, top + y) == GetSysColor(COLOR_MENUTEXT);
  EXPECT_GT(inked, 0);
  // This is the last pixel of an image's place, (13 + 15, 7 + 15). With S1 a checked Images item
  // has image 3 in that column.
  EXPECT_EQ(Hex(canvas.At(28, 22)), Hex(T_MENU)) << "no image";
  EndLoop();
}

TEST_F(Bvrun, SeparatorShadowAndHighlightLines) {
  const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW), light = GetSysColor(COLOR_BTNHIGHLIGHT);
  Canvas canvas(260, 30);
  // A separator's item is 5 pixels high, here y 4 to 8. The dark line is its third row, y 6, and
  // the light line its fourth, y 7; the rows around them stay in the menu's colour.
  const RECT rc{10, 4, 250, 9};
  for (const char* scheme : {"S2", "S5"}) {
    ASSERT_NE(Load(scheme), 0);
    Open(menu_);
    canvas.Clear();
    DrawAt(canvas, menu_, kPosSeparator, 0, rc);
    // The digit in the scheme's name tells the style. In S5 the image column has a colour of its
    // own, and the lines start to the right of it, at x 32 instead of 10.
    const int lineLeft = scheme[1] == '5' ? 32 : 10;
    EXPECT_EQ(Hex(canvas.At(lineLeft, 6)), Hex(shadow)) << scheme;
    EXPECT_EQ(Hex(canvas.At(249, 6)), Hex(shadow)) << scheme;
    EXPECT_EQ(Hex(canvas.At(lineLeft, 7)), Hex(light)) << scheme;
    EXPECT_EQ(Hex(canvas.At(249, 7)), Hex(light)) << scheme;
    EXPECT_EQ(Hex(canvas.At(100, 5)), Hex(T_MENU)) << scheme;
    EXPECT_EQ(Hex(canvas.At(100, 8)), Hex(T_MENU)) << scheme;
    EXPECT_EQ(canvas.At(250, 6), kSentinel) << scheme;
    if (lineLeft == 32) {
      EXPECT_EQ(Hex(canvas.At(31, 6)), Hex(T_IMGBACK));
    }
    EndLoop();
  }
}

// The ends are checked with a tolerance, because the first and last pixel need not hit the two
// colours exactly. The middle has to differ from both, which rules out a solid fill, and a second
// probe in the same column or row shows which way the gradient runs.
TEST_F(Bvrun, GradientsRunFromFirstToSecondColour) {
  Canvas canvas(260, 30);
  ASSERT_NE(Load("HORIZONTAL"), 0);
  Open(menu_);
  Draw(canvas, T_CMD_PLAIN, 0);
  EXPECT_TRUE(Near(canvas.At(10, 20), T_MENU)) << Hex(canvas.At(10, 20));
  EXPECT_TRUE(Near(canvas.At(249, 20), T_MENU2)) << Hex(canvas.At(249, 20));
  COLORREF middle = canvas.At(130, 20);
  EXPECT_FALSE(Near(middle, T_MENU, 4) || Near(middle, T_MENU2, 4)) << Hex(middle);
  EXPECT_EQ(canvas.At(130, 5), middle) << "horizontal: the same down a column";
  canvas.Clear();
  Draw(canvas, T_CMD_PLAIN, ODS_SELECTED);
  EXPECT_TRUE(Near(canvas.At(10, 20), T_MENUSEL)) << Hex(canvas.At(10, 20));
  EXPECT_TRUE(Near(canvas.At(249, 20), T_MENUSEL2)) << Hex(canvas.At(249, 20));
  EndLoop();

  ASSERT_NE(Load("VERTICAL"), 0);  // style 6
  Open(menu_);
  canvas.Clear();
  Draw(canvas, T_CMD_PLAIN, 0);
  // In style 6 the image column has a gradient of its own, from T_IMGBACK to T_IMGBACK2. It is
  // probed at x 15 and the text part at x 200, both in the first row, y 4, and the last, y 25.
  EXPECT_TRUE(Near(canvas.At(15, 4), T_IMGBACK)) << Hex(canvas.At(15, 4));
  EXPECT_TRUE(Near(canvas.At(15, 25), T_IMGBACK2)) << Hex(canvas.At(15, 25));
  EXPECT_TRUE(Near(canvas.At(200, 4), T_MENU)) << Hex(canvas.At(200, 4));
  EXPECT_TRUE(Near(canvas.At(200, 25), T_MENU2)) << Hex(canvas.At(200, 25));
  EXPECT_EQ(canvas.At(150, 14), canvas.At(240, 14)) << "vertical: the same along a row";
  EndLoop();

  // A fill type that is no gradient mode leaves the base fill, selected or not.
  for (const char* scheme : {"TRIANGLE", "NOPATTERN"}) {
    ASSERT_NE(Load(scheme), 0);
    Open(menu_);
    // The selected state expects T_MENU as well: with such a fill type the item looks the same in
    // both states.
    for (UINT state : {0u, static_cast<UINT>(ODS_SELECTED)}) {
      canvas.Clear();
      Draw(canvas, T_CMD_PLAIN, state);
      EXPECT_EQ(Hex(canvas.At(245, 6)), Hex(T_MENU)) << scheme << " state " << state;
      EXPECT_EQ(Hex(canvas.At(11, 5)), Hex(T_MENU)) << scheme << " state " << state;
    }
    EndLoop();
  }
}

TEST_F(Bvrun, PatternFillTilesFromTheItemsCorner) {
  Canvas canvas(260, 30);
  ASSERT_NE(Load("SP"), 0);  // style 3 with both pattern bitmaps
  Open(menu_);
  Draw(canvas, T_CMD_PLAIN, 0);
  const COLORREF nCorner = T_PAT_N_CORNER, nGround = T_PAT_N_GROUND;
  // The tile is 8 x 8 with a 2 x 2 corner, and it starts at the item's corner (10, 4). So (18, 12)
  // begins a new tile, and (242, 20) does too, since 232 = 29 * 8 and 16 = 2 * 8. Tiles aligned to
  // the canvas origin would put the corners elsewhere.
  for (Probe p : {Probe{10, 4, nCorner}, Probe{11, 5, nCorner}, Probe{12, 4, nGround}, Probe{18, 4, nCorner},
                  Probe{18, 12, nCorner}, Probe{19, 13, nCorner}, Probe{20, 14, nGround}, Probe{242, 20, nCorner},
                  Probe{249, 25, nGround}}) {
    EXPECT_EQ(Hex(canvas.At(p.x, p.y)), Hex(p.color)) << "at " << p.x << "," << p.y;
  }
  // Selected, with an occupied column: the selected pattern under both frames.
  canvas.Clear();
  Draw(canvas, T_CMD_IMAGES, ODS_SELECTED);
  const COLORREF sCorner = T_PAT_S_CORNER, sGround = T_PAT_S_GROUND;
  for (Probe p : {Probe{130, 20, sCorner}, Probe{132, 20, sGround}, Probe{34, 15, T_FRAME}, Probe{249, 15, T_FRAME},
                  Probe{10, 15, T_IMGFRAME}, Probe{31, 15, T_IMGFRAME}, Probe{11, 5, sCorner}, Probe{13, 5, sGround},
                  Probe{21, 15, StripColor(2)}}) {
    EXPECT_EQ(Hex(canvas.At(p.x, p.y)), Hex(p.color)) << "at " << p.x << "," << p.y;
  }
  EndLoop();
}

TEST_F(Bvrun, TheBorrowedDcGetsBackWhatWasSelectedAndSet) {
  Canvas canvas(260, 30);
  HDC dc = canvas.dc();
  // Colours, brush origin and position are set to values that a new DC does not have. A library
  // that reset them to the defaults, and did not put back what it found, would be noticed.
  SetTextColor(dc, RGB(9, 8, 7));
  SetBkMode(dc, OPAQUE);
  SetDCBrushColor(dc, RGB(6, 5, 4));
  SetBrushOrgEx(dc, 3, 2, nullptr);
  MoveToEx(dc, 17, 19, nullptr);
  const HGDIOBJ pen = GetCurrentObject(dc, OBJ_PEN), brush = GetCurrentObject(dc, OBJ_BRUSH),
                font = GetCurrentObject(dc, OBJ_FONT), bitmap = GetCurrentObject(dc, OBJ_BITMAP);
  for (const char* scheme : {"S3", "SP", "HORIZONTAL"}) {
    ASSERT_NE(Load(scheme), 0);
    Open(menu_);
    // Id 0 finds the separator by its command, so an image item, a separator and a radio item are
    // drawn, each plain and then selected and checked. Together with the three schemes this
    // exercises frames, patterns and gradients, which use different objects of the DC.
    for (UINT id : {static_cast<UINT>(T_CMD_IMAGES), 0u, static_cast<UINT>(T_CMD_RADIO)}) {
      for (UINT state : {0u, static_cast<UINT>(ODS_SELECTED | ODS_CHECKED)}) {
        Draw(canvas, id, state);
        EXPECT_EQ(GetTextColor(dc), RGB(9, 8, 7)) << scheme << " id " << id;
        EXPECT_EQ(GetBkMode(dc), OPAQUE);
        EXPECT_EQ(GetDCBrushColor(dc), RGB(6, 5, 4));
        POINT origin{}, position{};
        GetBrushOrgEx(dc, &origin);
        GetCurrentPositionEx(dc, &position);
        EXPECT_EQ(origin.x, 3);
        EXPECT_EQ(origin.y, 2);
        EXPECT_EQ(position.x, 17);
        EXPECT_EQ(position.y, 19);
        EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), pen);
        EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), brush);
        EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), font);
        EXPECT_EQ(GetCurrentObject(dc, OBJ_BITMAP), bitmap);
      }
    }
    EndLoop();
  }
}

TEST_F(Bvrun, HostileHandlesAndRequestsNeverTakeTheHostDown) {
  // Strips that are no bitmaps, a menu that is no menu, requests without data.
  auto bogusBitmap = reinterpret_cast<HBITMAP>(static_cast<UINT_PTR>(0x7A5A0001));
  ASSERT_NE(BVRInitValues(hwnd_, GetModuleHandleA(nullptr), bogusBitmap, bogusBitmap, "S3", TRUE), 0);
  SendMessageA(hwnd_, WM_INITMENUPOPUP, static_cast<WPARAM>(0x7A5A0002), 0);
  SendMessageA(hwnd_, WM_MEASUREITEM, 0, 0);
  SendMessageA(hwnd_, WM_DRAWITEM, 0, 0);
  Open(menu_);
  Canvas canvas(260, 30);
  // The item data stays 0 in these requests, and the menu handle names nothing. The rectangle is
  // first reversed and then far larger than the canvas, and at last the DC is null.
  DRAWITEMSTRUCT dis{};
  dis.CtlType = ODT_MENU;
  dis.itemID = T_CMD_RADIO;
  dis.itemState = ODS_CHECKED | ODS_SELECTED;
  dis.hwndItem = reinterpret_cast<HWND>(static_cast<UINT_PTR>(0x7A5A0003));
  dis.hDC = canvas.dc();
  dis.rcItem = RECT{250, 26, 10, 4};  // upside down
  SendMessageA(hwnd_, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&dis));
  dis.rcItem = RECT{-100000, -100000, 100000, 100000};
  SendMessageA(hwnd_, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&dis));
  Draw(canvas, T_CMD_IMAGES, ODS_SELECTED);  // its strip is no bitmap: no image, the rest drawn
  // The framed image column of S3 is there with nothing in it, so the item is still drawn when its
  // strip cannot be read.
  EXPECT_EQ(Hex(canvas.At(21, 15)), Hex(T_IMGBACKSEL));
  dis.hDC = nullptr;
  SendMessageA(hwnd_, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&dis));
  EndLoop();
  // The final message shows that the window still answers and that the chain is whole after the
  // requests above.
  EXPECT_EQ(SendMessageA(hwnd_, WM_USER + 1, 0, 0), 42);
}

// ------------------------------------------------ screen readers, strips, alpha

// Each owner-drawn item's data leads a screen reader to its text: an
// MSAAMENUINFO at the very address the item data holds, pointing to the text
// in UTF-16, the accelerator behind its tab included.
TEST_F(Bvrun, ItemDataStartsWithAnMsaaMenuInfoPointingToTheText) {
  // Screen readers read the structure straight from memory, so no padding may creep in: 12 bytes
  // in a 32-bit program, 16 in a 64-bit one.
  static_assert(sizeof(MSAAMENUINFO) == 4 + 4 + sizeof(void*), "signature, length, text");
  // The text mixes characters that no single ANSI code page is likely to hold, so a detour through
  // the A functions would damage it. The tab and the accelerator belong to the expected text.
  const wchar_t kWide[] = L"\u00d6ffnen \u65b0\tStrg+\u00d6";
  MENUITEMINFOW mii{};
  mii.cbSize = sizeof(mii);
  mii.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STRING | MIIM_DATA;
  mii.fType = MFT_STRING;
  mii.wID = 301;
  mii.dwItemData = 0x5150;  // the application's own data: it comes back after the loop
  mii.dwTypeData = const_cast<wchar_t*>(kWide);
  // Inserted at position 0, which moves the fixture's items down by one. The cases below therefore
  // add 1 to the kPos names.
  ASSERT_TRUE(InsertMenuItemW(menu_, 0, TRUE, &mii));
  ASSERT_NE(Load("S1"), 0);
  Open(menu_);
  struct Case {
    int position;
    std::wstring text;
  } cases[] = {{0, kWide}, {1 + kPosImages, L"&Images\tCtrl+I"}, {1 + kPosSeparator, L""},
               {1 + kPosPlain, L"Plain"}};
  for (const Case& c : cases) {
    const auto* info = reinterpret_cast<const MSAAMENUINFO*>(DataOf(menu_, c.position, TRUE));
    ASSERT_NE(info, nullptr) << c.position;
    EXPECT_EQ(info->dwMSAASignature, static_cast<DWORD>(MSAA_MENU_SIG)) << c.position;
    // The length leaves out the terminating zero, which is checked separately below. A separator
    // has length 0 but still a valid pointer to an empty text.
    EXPECT_EQ(info->cchWText, c.text.size()) << c.position;
    ASSERT_NE(info->pszWText, nullptr);
    EXPECT_EQ(std::wstring(info->pszWText, info->cchWText), c.text) << c.position;
    EXPECT_EQ(info->pszWText[info->cchWText], L'\0') << "zero-terminated";
  }
  EndLoop();
  EXPECT_EQ(DataOf(menu_, 0, TRUE), 0x5150u);
}

// A 32-bit DIB section strip of `count` images `side` pixels square, each
// pixel 0xAARRGGBB (straight alpha) from pixel(n, x, y).
HBITMAP MakeDibStrip(int side, int count, const std::function<std::uint32_t(int, int, int)>& pixel) {
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
  bi.bmiHeader.biWidth = side * count;
  bi.bmiHeader.biHeight = -side;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP strip = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!strip) return nullptr;
  // The words can be written directly because a 32-bit row has no padding. Image numbers start at
  // 1: for a side of 16, x = 20 belongs to image 2, column 4.
  auto* words = static_cast<std::uint32_t*>(bits);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side * count; ++x) words[y * side * count + x] = pixel(x / side + 1, x % side, y);
  GdiFlush();
  return strip;
}

// Turns a COLORREF, red in the lowest byte, into the word a DIB holds, red above green above blue.
// Argb(128, RGB(255, 0, 0)) is 0x80FF0000; the colour is not multiplied by the alpha.
std::uint32_t Argb(std::uint32_t alpha, COLORREF c) {
  return (alpha << 24) | (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}

// The colour `color` at `alpha` (0 to 255) over `ground`.
COLORREF Over(COLORREF color, int alpha, COLORREF ground) {
  // Adding 127 before the division rounds to the nearest value. For 255 at alpha 128 over 100 it
  // is (32640 + 12700 + 127) / 255 = 178.
  auto mix = [alpha](int c, int g) { return (c * alpha + g * (255 - alpha) + 127) / 255; };
  return RGB(mix(GetRValue(color), GetRValue(ground)), mix(GetGValue(color), GetGValue(ground)),
             mix(GetBValue(color), GetBValue(ground)));
}

TEST_F(Bvrun, SeveralStripsRefusedBeyondTheLimitAndTheFittingOneServes) {
  // Alpha 0 in every pixel makes these strips count as having no alpha, so they are drawn solid.
  // Each size has its own colour, and one pixel tells which strip was chosen.
  auto solid = [](COLORREF c) { return [c](int, int, int) { return Argb(0, c); }; };
  HBITMAP s16 = MakeDibStrip(16, 4, solid(RGB(200, 10, 10)));
  HBITMAP s24 = MakeDibStrip(24, 4, solid(RGB(10, 200, 10)));
  HBITMAP s32 = MakeDibStrip(32, 4, solid(RGB(10, 10, 200)));
  // The array has one entry more than the limit, so the refused call can pass a count that matches
  // real memory. The sizes stand in falling order, and the 16-pixel strip that has to serve at 96
  // DPI is the last of the three, not the first.
  BVRSTRIP strips[BVR_MAX_STRIPS + 1] = {{s32, nullptr}, {s24, nullptr}, {s16, nullptr}};
  EXPECT_EQ(BVRInitValuesEx(hwnd_, GetModuleHandleA(nullptr), strips, BVR_MAX_STRIPS + 1, "S1", FALSE), 0);
  EXPECT_EQ(ProcOf(hwnd_), &AppProc) << "nothing subclassed";
  // A null array is refused when the count says there are strips, but is accepted further down
  // together with a count of 0.
  EXPECT_EQ(BVRInitValuesEx(hwnd_, GetModuleHandleA(nullptr), nullptr, 2, "S1", FALSE), 0);
  EXPECT_EQ(BVRInitValuesEx(hwnd_, GetModuleHandleA(nullptr), strips, 3, "NOSUCH", FALSE), 0);

  // By plain name too, as a program without the import library finds it.
  auto ex = reinterpret_cast<PFN_BVRINITVALUESEX>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("Bvrun.dll"), "BVRInitValuesEx")));
  ASSERT_NE(ex, nullptr);
  ASSERT_NE(ex(hwnd_, GetModuleHandleA(nullptr), strips, 3, "S1", FALSE), 0);
  Open(menu_);
  Canvas canvas(260, 30);
  Draw(canvas, T_CMD_IMAGES, 0);
  // 96 DPI: the 16-pixel strip, 16 x 16 at (L + 3, T + 3), its mask colour-free pixels all shown.
  EXPECT_EQ(Hex(canvas.At(13, 7)), Hex(RGB(200, 10, 10)));
  EXPECT_EQ(Hex(canvas.At(28, 22)), Hex(RGB(200, 10, 10)));
  EXPECT_EQ(Hex(canvas.At(29, 22)), Hex(T_MENU));
  EXPECT_EQ(Hex(canvas.At(28, 23)), Hex(T_MENU));
  EndLoop();

  // No strips at all: no images, check marks as usual.
  ASSERT_NE(BVRInitValuesEx(hwnd_, GetModuleHandleA(nullptr), nullptr, 0, "S1", FALSE), 0);
  Open(menu_);
  canvas.Clear();
  Draw(canvas, T_CMD_IMAGES, 0);
  EXPECT_EQ(Hex(canvas.At(20, 15)), Hex(T_MENU));
  EXPECT_GT(canvas.Count(RECT{38, 4, 234, 26}, T_TEXT), 20);
  EndLoop();
  // The last successful call passed no strips, so these three are out of use by now.
  DeleteObject(s16);
  DeleteObject(s24);
  DeleteObject(s32);
}

// Columns 0-3 transparent, 4-7 red at half alpha, 8-15 opaque in the scheme's
// mask colour, which an alpha strip does not make transparent.
std::uint32_t AlphaImage(int, int x, int) {
  // On the canvas the image starts at x 13, so the probes at x 15, 18 and 23 read columns 2, 5 and
  // 10: one in each of the three bands.
  return x < 4 ? Argb(0, RGB(255, 255, 255)) : x < 8 ? Argb(128, RGB(255, 0, 0)) : Argb(255, T_MASK);
}

TEST_F(Bvrun, AlphaStripsAreBlendedAndGrayedFromTheirShape) {
  HBITMAP alpha = MakeDibStrip(16, 4, AlphaImage);
  ASSERT_NE(alpha, nullptr);
  const COLORREF gray = GetSysColor(COLOR_GRAYTEXT);
  for (UINT state : {0u, static_cast<UINT>(ODS_SELECTED)}) {
    // Through the first entry point and the second: the same strip.
    for (int entry = 0; entry < 2; ++entry) {
      BVRSTRIP strip{alpha, nullptr};
      ASSERT_NE(entry == 0 ? BVRInitValues(hwnd_, GetModuleHandleA(nullptr), alpha, nullptr, "S1", FALSE)
                           : BVRInitValuesEx(hwnd_, GetModuleHandleA(nullptr), &strip, 1, "S1", FALSE),
                0);
      Open(menu_);
      Canvas canvas(260, 30);
      const UINT id = state ? static_cast<UINT>(T_CMD_DUP) : static_cast<UINT>(T_CMD_IMAGES);  // images 2 and 1
      const COLORREF ground = state ? T_MENUSEL : T_MENU;
      Draw(canvas, id, state);
      EXPECT_EQ(Hex(canvas.At(15, 15)), Hex(ground)) << "transparent, entry " << entry;
      EXPECT_TRUE(Near(canvas.At(18, 15), Over(RGB(255, 0, 0), 128, ground), 2))
          << Hex(canvas.At(18, 15)) << " half red over " << Hex(ground);
      EXPECT_EQ(Hex(canvas.At(23, 15)), Hex(T_MASK)) << "no mask colour in an alpha strip";
      canvas.Clear();
      // No disabled strip was given, so the grayed image is made from the strip's alpha: the gray
      // text colour takes the place of the image's colours, at the same opacity. The half-opaque
      // band becomes half gray, and the opaque band solid gray.
      Draw(canvas, id, state | ODS_GRAYED);
      EXPECT_EQ(Hex(canvas.At(15, 15)), Hex(ground));
      EXPECT_TRUE(Near(canvas.At(18, 15), Over(gray, 128, ground), 2)) << Hex(canvas.At(18, 15));
      EXPECT_EQ(Hex(canvas.At(23, 15)), Hex(gray)) << "grayed from the alpha";
      EndLoop();
    }
  }

  // A 32-bit strip whose alpha bytes are all 0 has no alpha: the mask rule.
  HBITMAP plain = MakeDibStrip(16, 4, [](int, int x, int) { return Argb(0, x < 8 ? T_MASK : RGB(0, 90, 0)); });
  ASSERT_NE(BVRInitValues(hwnd_, GetModuleHandleA(nullptr), plain, nullptr, "S1", FALSE), 0);
  Open(menu_);
  Canvas canvas(260, 30);
  Draw(canvas, T_CMD_IMAGES, 0);
  EXPECT_EQ(Hex(canvas.At(15, 15)), Hex(T_MENU));
  EXPECT_EQ(Hex(canvas.At(23, 15)), Hex(RGB(0, 90, 0)));
  canvas.Clear();
  Draw(canvas, T_CMD_IMAGES, ODS_GRAYED);
  EXPECT_EQ(Hex(canvas.At(23, 15)), Hex(RGB(0, 90, 0))) << "no disabled strip: the normal image";
  EndLoop();
  DeleteObject(alpha);
  DeleteObject(plain);
}

// -------------------------------------------------------------- real popup

struct PopupRun {
  HWND owner;
  HMENU menu;
  // Ticks of the 150 ms timer. They decide what PopupTimer does next, and `captured` tells the
  // test that the screen was really read.
  int ticks;
  bool captured;
  // Both rectangles are in screen coordinates, as are the points that the colours below are
  // sampled from.
  RECT selectedItem, plainItem;
  COLORREF column, textPart, rightFrame, plainTextPart;
  std::string shot;
} g_run;

// TrackPopupMenu blocks the test until the menu closes, but its message loop still serves timers,
// so the work is done from here. Tick 1 presses the key, ticks 2 and 3 give the popup time to
// repaint, tick 4 reads the screen and tick 5 closes the menu.
void CALLBACK PopupTimer(HWND, UINT, UINT_PTR, DWORD) {
  ++g_run.ticks;
  if (g_run.ticks == 1) {
    // Highlight the first item the way a user would, with the keyboard.
    keybd_event(VK_DOWN, 0, 0, 0);
    keybd_event(VK_DOWN, 0, KEYEVENTF_KEYUP, 0);
    return;
  }
  if (g_run.ticks == 4 && !g_run.captured) {
    // A popup's item rectangles, in screen coordinates, come with no owner.
    GetMenuItemRect(nullptr, g_run.menu, kPosImages, &g_run.selectedItem);
    GetMenuItemRect(nullptr, g_run.menu, kPosPlain, &g_run.plainItem);
    const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP shot = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ old = SelectObject(dc, shot);
    // The whole screen is copied first, so the four samples and the saved picture show the same
    // moment.
    BitBlt(dc, 0, 0, width, height, screen, 0, 0, SRCCOPY);
    const RECT& s = g_run.selectedItem;
    // The points avoid text and image: 1 pixel in from the corner for the image column, 5 pixels
    // from the right edge for the text part, and the rightmost column for the frame.
    g_run.column = GetPixel(dc, s.left + 1, s.top + 1);
    g_run.textPart = GetPixel(dc, s.right - 5, s.top + 2);
    g_run.rightFrame = GetPixel(dc, s.right - 1, s.top + 10);
    g_run.plainTextPart = GetPixel(dc, g_run.plainItem.right - 5, g_run.plainItem.top + 2);
    // The bitmap leaves the DC before it is written to a file and deleted; a bitmap that is still
    // selected cannot be deleted.
    SelectObject(dc, old);
    gdi::WriteBitmapFile(shot, g_run.shot.c_str());
    DeleteObject(shot);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    g_run.captured = true;
  }
  if (g_run.ticks >= 5) EndMenu();  // also the way out should anything go wrong
}

TEST_F(Bvrun, RealPopupIsDrawnByTheScheme) {
  // The fixture's window is hidden. A real popup needs a visible owner in the foreground, or the
  // key press would go to another window. TearDown destroys the new window through the same
  // member.
  DestroyWindow(hwnd_);
  hwnd_ = MakeWindow(WS_POPUP | WS_VISIBLE);
  ASSERT_NE(hwnd_, nullptr);
  SetForegroundWindow(hwnd_);
  ASSERT_NE(Load("S3"), 0);

  char exe[MAX_PATH];
  GetModuleFileNameA(nullptr, exe, MAX_PATH);
  std::string dir(exe);
  dir = dir.substr(0, dir.find_last_of("\\/") + 1);
  g_run = PopupRun{};
  g_run.owner = hwnd_;
  g_run.menu = menu_;
  g_run.shot = dir + "bvrun_popup.bmp";
  // With no window given, the timer's messages go to the thread's queue, and the returned id is
  // the one KillTimer needs. TrackPopupMenu comes back after EndMenu, so g_run is complete from
  // then on.
  UINT_PTR timer = SetTimer(nullptr, 0, 150, PopupTimer);
  TrackPopupMenu(menu_, TPM_LEFTALIGN | TPM_TOPALIGN, 60, 40, 0, hwnd_, nullptr);
  KillTimer(nullptr, timer);

  ASSERT_TRUE(g_run.captured);
  EXPECT_GT(g_seen.draw, 0) << "the application's WM_DRAWITEM ran after the library's";
  EXPECT_EQ(g_seen.exitMenuLoop, 1);
  EXPECT_EQ(Hex(g_run.column), Hex(T_IMGBACKSEL)) << "the highlighted item's image column";
  EXPECT_EQ(Hex(g_run.textPart), Hex(T_MENUSEL));
  EXPECT_EQ(Hex(g_run.rightFrame), Hex(T_FRAME));
  EXPECT_EQ(Hex(g_run.plainTextPart), Hex(T_MENU));
  EXPECT_EQ(TypeAt(menu_, kPosImages).type, static_cast<UINT>(MFT_STRING)) << "restored after the loop";
  std::printf("screenshot: %s, highlighted item (%ld,%ld)-(%ld,%ld)\n", g_run.shot.c_str(), g_run.selectedItem.left,
              g_run.selectedItem.top, g_run.selectedItem.right, g_run.selectedItem.bottom);
}

// ------------------------------------------------------ dark schemes
//
// A scheme's extension block gives the colours the platform used to paint:
// check marks, separators, grayed text, the popup's margins and border. A
// scheme without the block draws as it always did (the tests above).

// Pixels of the canvas in the check mark's place that differ from the
// platform's mark drawn in `ink` on `ground` (its rightmost 3 columns are not
// drawn).
int MarkMismatches(const Canvas& canvas, const std::vector<bool>& mark, int cx, int cy, COLORREF ink,
                   COLORREF ground) {
  // The same place as in the check mark test: 3 pixels from the item's left edge and centred in
  // its 22 rows.
  const int left = 13, top = 4 + (22 - cy) / 2;
  int mismatches = 0;
  for (int y = 0; y < cy; ++y)
    for (int x = 0; x < cx; ++x) {
      const bool inked = x < cx - 3 && mark[y * cx + x];
      mismatches += canvas.At(left + x, top + y) != (inked ? ink : ground);
    }
  return mismatches;
}

TEST_F(Bvrun, ExtensionColoursForSeparatorsCheckMarksAndGrayedText) {
  const int cx = GetSystemMetrics(SM_CXMENUCHECK), cy = GetSystemMetrics(SM_CYMENUCHECK);
  const std::vector<bool> check = ReferenceMark(DFCS_MENUCHECK, cx, cy);
  const std::vector<bool> bullet = ReferenceMark(DFCS_MENUBULLET, cx, cy);
  // NIGHT and UNKNOWNTAG expect identical colours, because skipping one record must not lose the
  // others. DAMAGED expects the system colours for whatever the block would have given.
  struct Case {
    const char* scheme;
    COLORREF menu, sel, sep, sep2, ink, inkSel, gray;
  } cases[] = {
      {"NIGHT", T_D_MENU, T_D_MENUSEL, T_SEP, T_SEP2, T_CHECK, T_CHECKSEL, T_GRAY},
      // A record of a tag this version does not know is stepped over.
      {"UNKNOWNTAG", T_D_MENU, T_D_MENUSEL, T_SEP, T_SEP2, T_CHECK, T_CHECKSEL, T_GRAY},
      // A block that does not hold together is left out: the defaults.
      {"DAMAGED", T_MENU, T_MENUSEL, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT),
       GetSysColor(COLOR_MENUTEXT), GetSysColor(COLOR_HIGHLIGHTTEXT), GetSysColor(COLOR_GRAYTEXT)},
  };
  Canvas canvas(260, 30);
  for (const Case& c : cases) {
    ASSERT_NE(Load(c.scheme), 0) << c.scheme;
    Open(menu_);
    canvas.Clear();
    DrawAt(canvas, menu_, kPosSeparator, 0, RECT{10, 4, 250, 9});
    EXPECT_EQ(Hex(canvas.At(10, 6)), Hex(c.sep)) << c.scheme;
    EXPECT_EQ(Hex(canvas.At(249, 6)), Hex(c.sep)) << c.scheme;
    EXPECT_EQ(Hex(canvas.At(10, 7)), Hex(c.sep2)) << c.scheme;
    EXPECT_EQ(Hex(canvas.At(249, 7)), Hex(c.sep2)) << c.scheme;
    EXPECT_EQ(Hex(canvas.At(100, 5)), Hex(c.menu)) << c.scheme;
    EXPECT_EQ(Hex(canvas.At(100, 8)), Hex(c.menu)) << c.scheme;

    struct Mark {
      UINT id, state;
      const std::vector<bool>* shape;
      COLORREF ink, ground;
    } marks[] = {
        {T_CMD_PLAIN, ODS_CHECKED, &check, c.ink, c.menu},
        {T_CMD_PLAIN, ODS_CHECKED | ODS_SELECTED, &check, c.inkSel, c.sel},
        {T_CMD_PLAIN, ODS_CHECKED | ODS_GRAYED, &check, c.gray, c.menu},
        {T_CMD_PLAIN, ODS_CHECKED | ODS_GRAYED | ODS_SELECTED, &check, c.gray, c.sel},
        {T_CMD_RADIO, ODS_CHECKED, &bullet, c.ink, c.menu},
    };
    for (const Mark& m : marks) {
      canvas.Clear();
      Draw(canvas, m.id, m.state);
      EXPECT_EQ(MarkMismatches(canvas, *m.shape, cx, cy, m.ink, m.ground), 0)
          << c.scheme << " id " << m.id << " state " << m.state;
    }

    const RECT text{38, 4, 234, 26};
    // Gray text is expected on the selected item as well, so the scheme's gray goes before its
    // selected text colour.
    for (UINT state : {ODS_GRAYED, ODS_GRAYED | ODS_SELECTED}) {
      canvas.Clear();
      Draw(canvas, T_CMD_IMAGES, state);
      EXPECT_GT(canvas.Count(text, c.gray), 20) << c.scheme << " grayed text, state " << state;
    }
    EndLoop();
  }
}

// The platform draws a submenu's arrow after the item, in the DC's colours:
// black on white in a dark menu. A scheme with the extension block draws the
// arrow itself and keeps the platform out of its place; one without leaves
// the place free as it always did.
TEST_F(Bvrun, SubmenuArrowOfASchemeWithTheBlock) {
  Canvas canvas(260, 30);
  // The last 16 columns of the item, 16 * 22 = 352 pixels. The text tests expect this strip to
  // stay free.
  const RECT arrow{234, 4, 250, 26};
  struct Case {
    const char* scheme;
    UINT state;
    COLORREF ink, ground;
    bool own;
  } cases[] = {
      {"NIGHT", 0, T_D_TEXT, T_D_MENU, true},
      {"NIGHT", ODS_SELECTED, T_D_TEXTSEL, T_D_MENUSEL, true},
      {"NIGHT", ODS_GRAYED, T_GRAY, T_D_MENU, true},
      {"S1", 0, T_TEXT, T_MENU, false},
  };
  for (const Case& c : cases) {
    ASSERT_NE(Load(c.scheme), 0);
    Open(menu_);
    canvas.Clear();
    DrawAt(canvas, menu_, kPosSub, c.state);
    const int area = (arrow.right - arrow.left) * (arrow.bottom - arrow.top);
    const int ink = canvas.Count(arrow, c.ink), ground = canvas.Count(arrow, c.ground);
    if (c.own) {
      EXPECT_GT(ink, 5) << c.scheme << " state " << c.state;
      // Ink and ground together fill the place exactly, so there is no third colour in it, neither
      // a stray white box nor a blended pixel.
      EXPECT_EQ(ink + ground, area) << c.scheme << ": nothing but the arrow on the item's colour";
      // What the platform would paint there now lands nowhere.
      HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
      // Plays the platform, which paints its own arrow after the item. The library is expected to
      // have shut this place out of the DC's clip region, so none of the white may arrive.
      FillRect(canvas.dc(), &arrow, white);
      DeleteObject(white);
      EXPECT_EQ(canvas.Count(arrow, RGB(255, 255, 255)), 0) << c.scheme;
    } else {
      EXPECT_EQ(ground, area) << "the place stays free for the platform's arrow";
      HRGN clip = CreateRectRgn(0, 0, 0, 0);
      // GetClipRgn returns 0 when the DC has no clip region and 1 when it has one.
      EXPECT_EQ(GetClipRgn(canvas.dc(), clip), 0) << "and the DC is not clipped";
      DeleteObject(clip);
    }
    // Lifts the clipping that the library left on purpose. Without this the next Clear could not
    // reach the arrow's place, and the count there would include pixels of the case before.
    SelectClipRgn(canvas.dc(), nullptr);
    EndLoop();
  }
}

// A null handle or one that is not a brush gives CLR_INVALID, which equals no real colour, so a
// missing brush fails the comparison and is not taken for black.
COLORREF BrushColor(HBRUSH brush) {
  LOGBRUSH info{};
  if (!brush || GetObjectA(brush, sizeof(info), &info) != sizeof(info)) return CLR_INVALID;
  return info.lbColor;
}

HBRUSH BackOf(HMENU menu) {
  MENUINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = MIM_BACKGROUND;
  GetMenuInfo(menu, &info);
  return info.hbrBack;
}

// Changes the background and no other property of the menu. The menu just refers to the brush,
// which still belongs to the caller.
void SetBack(HMENU menu, HBRUSH brush) {
  MENUINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = MIM_BACKGROUND;
  info.hbrBack = brush;
  SetMenuInfo(menu, &info);
}

// The popup starts with a brush of the application, and the submenu with none, so both have
// something different to come back to. While the scheme is served the brushes are compared by
// colour, since the library uses its own; afterwards by handle, because the application's very
// brush has to return.
TEST_F(Bvrun, PopupBackgroundIsTheSchemesWhileServedAndTheApplicationsAfter) {
  HBRUSH own = CreateSolidBrush(RGB(1, 100, 1));
  SetBack(menu_, own);

  // A scheme without a popup colour leaves the popup's brush alone.
  ASSERT_NE(Load("S1"), 0);
  Open(menu_);
  EXPECT_EQ(BackOf(menu_), own);
  EndLoop();

  ASSERT_NE(Load("NIGHT"), 0);
  Open(menu_);
  Open(sub_);
  EXPECT_EQ(Hex(BrushColor(BackOf(menu_))), Hex(T_POPUPBACK));
  EXPECT_EQ(Hex(BrushColor(BackOf(sub_))), Hex(T_POPUPBACK));
  // On this second opening the popup already carries the library's brush. Saving that one as the
  // brush to restore would lose the application's, which the check after EndLoop would reveal.
  Open(menu_);  // opened again within the loop: prepared afresh
  EXPECT_EQ(Hex(BrushColor(BackOf(menu_))), Hex(T_POPUPBACK));
  EndLoop();
  EXPECT_EQ(BackOf(menu_), own) << "the application's brush, not ours kept from the reopening";
  EXPECT_EQ(BackOf(sub_), nullptr);

  // Another scheme loaded in the middle of a loop gives the brush back too.
  Open(menu_);
  ASSERT_NE(Load("S1"), 0);
  EXPECT_EQ(BackOf(menu_), own);
  // The menu lives on until TearDown, so the brush is detached from it before it is deleted.
  SetBack(menu_, nullptr);
  DeleteObject(own);
}

// The run's own registry (tools/wine-run gives each run a private copy):
// AppsUseLightTheme set, or removed; removed again at the end.
class ThemeSetting {
 public:
  ~ThemeSetting() { Remove(); }
  // Creates the key if it is missing and opens it otherwise; 0 means dark and 1 light. A failed
  // assertion leaves this function and not the calling test, but it is still reported.
  void Set(DWORD value) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegSetValueExA(key, "AppsUseLightTheme", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof(value));
    RegCloseKey(key);
  }
  // A key or value that is not there is no error, so this can run twice: once from a test and
  // again from the destructor.
  void Remove() {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kKey, 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS) return;
    RegDeleteValueA(key, "AppsUseLightTheme");
    RegCloseKey(key);
  }

 private:
  static constexpr char kKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
};

// The theme is read when a scheme is loaded and again when the setting's message arrives, and the
// registry is changed separately from sending the message to tell the two apart. A scheme's two
// halves are recognised by the menu colour alone, T_MENU or T_D_MENU.
TEST_F(Bvrun, DarkPartnerFollowsTheSystemThemeBothWays) {
  ThemeSetting theme;
  Canvas canvas(260, 30);
  // The colour an unselected item is drawn in, in a fresh menu loop.
  auto drawn = [&]() {
    Open(menu_);
    canvas.Clear();
    Draw(canvas, T_CMD_PLAIN, 0);
    EndLoop();
    return Hex(canvas.At(245, 6));
  };
  // The platform passes the name of the changed setting as a string in lParam, or null. The test
  // expects a reaction to "ImmersiveColorSet" alone, not to "intl" or null.
  auto changed = [&](const char* what) {
    SendMessageA(hwnd_, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(what));
  };

  theme.Set(0);
  ASSERT_NE(Load("Theme"), 0);  // its partner is "ThemeDark"
  EXPECT_EQ(drawn(), Hex(T_D_MENU)) << "dark from the start";
  EXPECT_EQ(g_seen.user, 0);

  theme.Set(1);
  EXPECT_EQ(drawn(), Hex(T_D_MENU)) << "nothing changes before the message";
  changed("ImmersiveColorSet");
  EXPECT_EQ(drawn(), Hex(T_MENU)) << "light again";

  theme.Set(0);
  changed("intl");
  EXPECT_EQ(drawn(), Hex(T_MENU)) << "another setting's change";
  changed(nullptr);
  EXPECT_EQ(drawn(), Hex(T_MENU));
  changed("ImmersiveColorSet");
  EXPECT_EQ(drawn(), Hex(T_D_MENU)) << "dark again";

  // During a menu loop the open popups keep their look; the switch comes
  // with the next loop.
  Open(menu_);
  theme.Set(1);
  changed("ImmersiveColorSet");
  canvas.Clear();
  Draw(canvas, T_CMD_PLAIN, 0);
  EXPECT_EQ(Hex(canvas.At(245, 6)), Hex(T_D_MENU));
  EndLoop();
  // The message came during the loop and was not sent again, so the library must have kept the
  // change in mind and carried it out by now.
  EXPECT_EQ(drawn(), Hex(T_MENU));

  // No value at all is the light theme; a scheme without a partner stays.
  theme.Remove();
  ASSERT_NE(Load("Theme"), 0);
  EXPECT_EQ(drawn(), Hex(T_MENU));
  theme.Set(0);
  ASSERT_NE(Load("S1"), 0);
  EXPECT_EQ(drawn(), Hex(T_MENU));
  changed("ImmersiveColorSet");
  EXPECT_EQ(drawn(), Hex(T_MENU));

  // A Unicode window gets the setting's name in UTF-16.
  WNDCLASSW wc{};
  wc.lpfnWndProc = WideAppProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = L"BvrunTestWide";
  RegisterClassW(&wc);
  HWND wide = CreateWindowW(L"BvrunTestWide", L"", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr,
                            GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(wide, nullptr);
  // Loaded while the theme is light, so the dark colour at the end can come only from the message
  // that follows.
  theme.Set(1);
  ASSERT_NE(Load("Theme", FALSE, wide), 0);
  theme.Set(0);
  SendMessageW(wide, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"ImmersiveColorSet"));
  // The fixture's helpers send to hwnd_ with the A function, so opening, drawing and ending the
  // loop are written out here for the wide window.
  SendMessageW(wide, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu_), 0);
  canvas.Clear();
  DRAWITEMSTRUCT dis{};
  dis.CtlType = ODT_MENU;
  dis.itemID = T_CMD_PLAIN;
  dis.itemAction = ODA_DRAWENTIRE;
  dis.hwndItem = reinterpret_cast<HWND>(menu_);
  dis.hDC = canvas.dc();
  dis.rcItem = kItemRect;
  dis.itemData = DataOf(menu_, T_CMD_PLAIN, FALSE);
  SendMessageW(wide, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&dis));
  SendMessageW(wide, WM_EXITMENULOOP, 0, 0);
  EXPECT_EQ(Hex(canvas.At(245, 6)), Hex(T_D_MENU)) << "dark after the message in UTF-16";
  // Serving hwnd_ again releases the wide window before it is destroyed.
  ASSERT_NE(Load("S1"), 0);
  DestroyWindow(wide);
}

TEST_F(Bvrun, FollowingTheThemeTurnedOffAndOnAgain) {
  ThemeSetting theme;
  Canvas canvas(260, 30);
  auto drawn = [&]() {
    Open(menu_);
    canvas.Clear();
    Draw(canvas, T_CMD_PLAIN, 0);
    EndLoop();
    return Hex(canvas.At(245, 6));
  };
  theme.Set(0);
  ASSERT_NE(Load("Theme"), 0);
  ASSERT_EQ(drawn(), Hex(T_D_MENU));

  // The result is the previous setting: TRUE here, FALSE when it is turned off once more. Unlike a
  // theme change, switching needs no message, so the next popup already has the new colours.
  EXPECT_TRUE(BVRFollowSystemTheme(FALSE)) << "followed until now";
  EXPECT_EQ(drawn(), Hex(T_MENU)) << "the named scheme at once";
  EXPECT_FALSE(BVRFollowSystemTheme(FALSE));
  SendMessageA(hwnd_, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>("ImmersiveColorSet"));
  EXPECT_EQ(drawn(), Hex(T_MENU));
  ASSERT_NE(Load("Theme"), 0);
  EXPECT_EQ(drawn(), Hex(T_MENU)) << "the choice holds through a new BVRInitValues";

  // Turned off while a popup is open: the change waits for the loop's end.
  EXPECT_FALSE(BVRFollowSystemTheme(TRUE));
  EXPECT_EQ(drawn(), Hex(T_D_MENU)) << "on again, at once";
  Open(menu_);
  BVRFollowSystemTheme(FALSE);
  canvas.Clear();
  Draw(canvas, T_CMD_PLAIN, 0);
  EXPECT_EQ(Hex(canvas.At(245, 6)), Hex(T_D_MENU));
  EndLoop();
  EXPECT_EQ(drawn(), Hex(T_MENU));

  // Before any window is served: the partner is never loaded.
  ASSERT_NE(Load("EMPTY"), 0);
  ASSERT_NE(Load("Theme"), 0);
  EXPECT_EQ(drawn(), Hex(T_MENU));
  // The choice outlasts a new BVRInitValues, as shown above, and would therefore reach later tests
  // in this process. It is left turned on, as it was found.
  BVRFollowSystemTheme(TRUE);
}

// Values from kSystemColorBase upwards stand for a system colour, the difference being its index;
// smaller ones are the colour itself. kSystemColorBase + COLOR_MENU thus gives whatever the menu
// colour is on this machine.
COLORREF LookColor(ColorValue value) {
  return value >= kSystemColorBase ? GetSysColor(static_cast<int>(value - kSystemColorBase)) : value;
}

// A real popup of a dark scheme, of one without the block and of every look
// of the gallery: separators, check mark, grayed text, the submenu's arrow
// and margins captured from the screen.
// The whole screen's pixels, top row first, as 0x00RRGGBB words; saved as a
// BMP file too when `savePath` is given.
void ReadScreen(int& width, int& height, std::vector<std::uint32_t>& pixels, const char* savePath) {
  width = GetSystemMetrics(SM_CXSCREEN);
  height = GetSystemMetrics(SM_CYSCREEN);
  gdi::WindowDC screen;
  gdi::MemoryDC dc(screen.get());
  gdi::Bitmap bitmap(CreateCompatibleBitmap(screen.get(), width, height));
  {
    // The inner block ends the life of `selected` before GetDIBits is called below, since that
    // function needs a bitmap that is in no DC.
    gdi::SelectedObject selected(dc.get(), bitmap.get());
    BitBlt(dc.get(), 0, 0, width, height, screen.get(), 0, 0, SRCCOPY);
  }
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
  bi.bmiHeader.biWidth = width;
  bi.bmiHeader.biHeight = -height;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  // The size is computed as std::size_t, so a large screen cannot overflow an int, and the buffer
  // is zeroed so that a failed read gives black and not leftovers.
  pixels.assign(static_cast<std::size_t>(width) * height, 0);
  GetDIBits(dc.get(), bitmap.get(), 0, static_cast<UINT>(height), pixels.data(), &bi, DIB_RGB_COLORS);
  if (savePath) gdi::WriteBitmapFile(bitmap.get(), savePath);
}

struct DarkRun {
  HMENU menu;
  int ticks;
  bool captured;
  // In the order of the test's own menu: image item, separator, checked item, grayed item,
  // submenu.
  RECT items[5];
  RECT window;
  std::vector<std::uint32_t> pixels;
  int width, height;
  std::string shot;
  // Points outside the screen give CLR_INVALID and match no colour, so a popup that reaches past
  // the edge fails its checks without reading outside the buffer.
  COLORREF At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return CLR_INVALID;
    std::uint32_t p = pixels[static_cast<std::size_t>(y) * width + x];
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
  }
  int Count(const RECT& area, COLORREF color) const {
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y)
      for (int x = area.left; x < area.right; ++x) n += At(x, y) == color;
    return n;
  }
} g_dark;

void CALLBACK DarkTimer(HWND, UINT, UINT_PTR, DWORD) {
  ++g_dark.ticks;
  // The first two ticks let the popup finish painting. No item is highlighted here, so no key is
  // pressed, and the next tick closes the menu.
  if (g_dark.ticks == 3 && !g_dark.captured) {
    for (int i = 0; i < 5; ++i) GetMenuItemRect(nullptr, g_dark.menu, i, &g_dark.items[i]);
    // "#32768" is the platform's window class for menus. If none is found the rectangle stays
    // empty, and the test stops at its check of the window's width.
    HWND popup = FindWindowA("#32768", nullptr);
    if (popup) GetWindowRect(popup, &g_dark.window);
    ReadScreen(g_dark.width, g_dark.height, g_dark.pixels, g_dark.shot.c_str());
    g_dark.captured = true;
  }
  if (g_dark.ticks >= 4) EndMenu();
}

TEST_F(Bvrun, RealPopupsOfADarkSchemeAndEveryLookInTheirColours) {
  DestroyWindow(hwnd_);
  hwnd_ = MakeWindow(WS_POPUP | WS_VISIBLE);
  ASSERT_NE(hwnd_, nullptr);
  SetForegroundWindow(hwnd_);
  HMENU menu = CreatePopupMenu();
  Insert(menu, MFT_STRING, T_CMD_IMAGES, "&Images\tCtrl+I");
  Insert(menu, MFT_SEPARATOR, 0, nullptr);
  Insert(menu, MFT_STRING, T_CMD_PLAIN, "Plain, checked");
  Insert(menu, MFT_STRING, T_CMD_RADIO, "Grayed");
  HMENU more = CreatePopupMenu();
  Insert(more, MFT_STRING, 301, "Inside");
  Insert(menu, MFT_STRING, 0, "More", more);
  // Check mark and gray state are set in the menu itself, so the platform passes them on in its
  // drawing requests and the test does not make them up.
  CheckMenuItem(menu, T_CMD_PLAIN, MF_BYCOMMAND | MF_CHECKED);
  EnableMenuItem(menu, T_CMD_RADIO, MF_BYCOMMAND | MF_GRAYED);

  char exe[MAX_PATH];
  GetModuleFileNameA(nullptr, exe, MAX_PATH);
  std::string dir(exe);
  dir = dir.substr(0, dir.find_last_of("\\/") + 1);
  struct Case {
    std::string scheme;
    std::string shot;
    COLORREF menu, sep, sep2, ink, gray, margin, text;
    bool own;  // draws the submenu arrow
    // Is 4 for looks of the inset style, whose separator line stops short of the item's edge, and
    // 0 for the rest.
    int lineInset = 0;  // the separator's line ends this far left of the item's right edge
  };
  std::vector<Case> cases = {
      {"NIGHT", "bvrun_popup_dark.bmp", T_D_MENU, T_SEP, T_SEP2, T_CHECK, T_GRAY, T_POPUPBACK, T_D_TEXT, true},
      {"S1", "bvrun_popup_light.bmp", T_MENU, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT),
       GetSysColor(COLOR_MENUTEXT), GetSysColor(COLOR_GRAYTEXT), GetSysColor(COLOR_MENU), T_TEXT, false},
  };
  // Every look of the gallery, as the output script carries it
  // (scheme/tests/GalleryBV.rc), in the colours the look gives.
  for (const Look& look : Looks()) {
    ASSERT_EQ(look.header.fillType, kFillNone) << look.name << ": the probes expect solid fills";
    const SchemeExtraColors& x = look.extras.colors;
    // The expected colours come from the look's own data, not from a table here, so a changed or
    // added look is covered without editing the test. A look whose extras differ from the defaults
    // is expected to draw its own submenu arrow.
    cases.push_back(Case{look.name, std::string("bvrun_popup_look_") + look.name + ".bmp",
                         LookColor(look.colors.menuColor), LookColor(x.separatorColor),
                         LookColor(x.separator2Color), LookColor(x.checkColor), LookColor(x.grayTextColor),
                         LookColor(x.popupBackColor), LookColor(look.colors.textColor), !IsDefaultExtras(look.extras),
                         look.header.shapeSelection == kStyleInset ? 4 : 0});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scheme);
    ASSERT_NE(Load(c.scheme.c_str()), 0);
    // Clears the ticks and the `captured` flag of the case before; with the flag still set, the
    // timer would not read the screen again.
    g_dark = DarkRun{};
    g_dark.menu = menu;
    g_dark.shot = dir + c.shot;
    UINT_PTR timer = SetTimer(nullptr, 0, 150, DarkTimer);
    TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_TOPALIGN, 60, 40, 0, hwnd_, nullptr);
    KillTimer(nullptr, timer);
    ASSERT_TRUE(g_dark.captured) << c.scheme;
    EXPECT_EQ(GetMenuItemCount(menu), 5);

    const RECT& sep = g_dark.items[1];
    // The middle of the line lies well right of the image column and clear of any inset, so it is
    // the same probe for all styles.
    const int mid = (sep.left + sep.right) / 2;
    EXPECT_EQ(Hex(g_dark.At(mid, sep.top + 2)), Hex(c.sep)) << c.scheme;
    EXPECT_EQ(Hex(g_dark.At(sep.right - 1 - c.lineInset, sep.top + 2)), Hex(c.sep)) << c.scheme;
    EXPECT_EQ(Hex(g_dark.At(mid, sep.top + 3)), Hex(c.sep2)) << c.scheme;
    EXPECT_EQ(Hex(g_dark.At(mid, sep.top + 1)), Hex(c.menu)) << c.scheme;

    const RECT& checked = g_dark.items[2];
    // The image column is 22 pixels wide. A few pixels in the mark's colour are enough here, since
    // the exact shape is compared in the tests that draw into memory.
    const RECT column{checked.left, checked.top, checked.left + 22, checked.bottom};
    EXPECT_GT(g_dark.Count(column, c.ink), 5) << c.scheme << ": the check mark";
    const RECT& grayed = g_dark.items[3];
    EXPECT_GT(g_dark.Count(RECT{grayed.left + 28, grayed.top, grayed.right - 16, grayed.bottom}, c.gray), 10)
        << c.scheme << ": the grayed text";

    if (c.own) {
      // The submenu's arrow: ours, in the text colour, and nothing of the
      // platform's white box around it.
      const RECT& sub = g_dark.items[4];
      const RECT place{sub.right - 16, sub.top, sub.right, sub.bottom};
      EXPECT_GT(g_dark.Count(place, c.text), 5) << c.scheme << ": the arrow";
      EXPECT_EQ(g_dark.Count(place, c.text) + g_dark.Count(place, c.menu),
                (place.right - place.left) * (place.bottom - place.top))
          << c.scheme << ": only the arrow on the menu's colour";
    }

    // The margins: every pixel of the popup window that no item covers,
    // inside its one-pixel border. The border is the platform's: Wine draws
    // it in its own colour whatever the window manager is asked.
    const RECT& w = g_dark.window;
    ASSERT_GT(w.right - w.left, 0) << c.scheme;
    int margin = 0, marginInColour = 0;
    for (int y = w.top + 1; y < w.bottom - 1; ++y) {
      for (int x = w.left + 1; x < w.right - 1; ++x) {
        bool inItem = false;
        // Right and bottom are exclusive, so neighbouring items leave no doubtful pixels. What
        // remains was filled by the popup's background brush and not by an item.
        for (const RECT& item : g_dark.items) inItem = inItem || (x >= item.left && x < item.right && y >= item.top && y < item.bottom);
        if (inItem) continue;
        ++margin;
        marginInColour += g_dark.At(x, y) == c.margin;
      }
    }
    std::printf("%s: popup (%ld,%ld)-(%ld,%ld), %d margin pixels, %d in the colour; border %06lX, item 0 (%ld,%ld)\n",
                c.scheme.c_str(), w.left, w.top, w.right, w.bottom, margin, marginInColour,
                static_cast<unsigned long>(g_dark.At(w.left, (w.top + w.bottom) / 2)), g_dark.items[0].left,
                g_dark.items[0].top);
    EXPECT_GT(margin, 0) << c.scheme;
    // Every margin pixel has to match, and the check before this one makes sure that there are
    // some, as 0 of 0 would pass as well.
    EXPECT_EQ(marginInColour, margin) << c.scheme;
  }
  DestroyMenu(menu);
}


// ------------------------------------------------------------ every DPI
//
// The DPI is the process's, read when it starts. RealPopupAtDpi runs here at
// the prefix's 96 DPI, and again in children of this program started after
// HKCU\Control Panel\Desktop\LogPixels was set to 144 and to 192 (each run
// has a private copy of the registry, so nothing leaks out of it).

namespace dpi {

// RunSelfAt sets this variable for the children it starts. Its presence marks a child, and its
// value is the DPI the child should find.
constexpr char kDpiVariable[] = "BVRUN_TEST_DPI";

// MulDiv rounds to the nearest integer and does not cut off: at 144 DPI 22 becomes 33, 5 becomes 8
// (from 7.5) and 3 becomes 5 (from 4.5).
int Scaled(int value, int dpi) { return MulDiv(value, dpi, 96); }

int ProcessDpi(HWND hwnd) {
  using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
  // Looked up at run time because older versions of Windows lack the function, and a direct import
  // would keep the program from starting there. Without it the DPI of the screen is used.
  auto get = reinterpret_cast<GetDpiForWindowFn>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("user32.dll"), "GetDpiForWindow")));
  if (get) return static_cast<int>(get(hwnd));
  HDC screen = GetDC(nullptr);
  const int value = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return value;
}

// The popup the tests open: what each position holds.
enum { kImages, kSeparator, kRecent, kPlain, kCount };

// Filled by ShotTimer while the menu is open and read by the tests after Track returns.
struct Shot {
  HMENU menu;
  int ticks;
  bool captured;
  bool selectFirst;  // highlight the first item with the keyboard before the capture
  RECT items[kCount];
  int width, height;
  std::vector<std::uint32_t> pixels;  // the screen, 0x00RRGGBB, top row first
  COLORREF At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return CLR_INVALID;
    std::uint32_t p = pixels[static_cast<std::size_t>(y) * width + x];
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
  }
} g_shot;

void CALLBACK ShotTimer(HWND, UINT, UINT_PTR, DWORD) {
  ++g_shot.ticks;
  if (g_shot.ticks == 1 && g_shot.selectFirst) {
    keybd_event(VK_DOWN, 0, 0, 0);
    keybd_event(VK_DOWN, 0, KEYEVENTF_KEYUP, 0);
  }
  if (g_shot.ticks == 3 && !g_shot.captured) {
    for (int i = 0; i < kCount; ++i) GetMenuItemRect(nullptr, g_shot.menu, i, &g_shot.items[i]);
    // Outside a child the variable is not set, getenv returns null, and ReadScreen then writes no
    // file.
    ReadScreen(g_shot.width, g_shot.height, g_shot.pixels, std::getenv("BVRUN_DPI_SHOT"));
    g_shot.captured = true;
  }
  if (g_shot.ticks >= 4) EndMenu();
}

// Image 1 of a strip of `side`: opaque `color`, its last column at half alpha.
std::function<std::uint32_t(int, int, int)> EdgeImage(int side, COLORREF color) {
  // Both values are captured by copy, because the function object outlives this call. The
  // half-transparent last column shows whether the alpha is blended at the image's edge.
  return [side, color](int, int x, int) { return Argb(x == side - 1 ? 128 : 255, color); };
}

// One colour per strip size, so a single pixel shows which strip an image was taken from. Sizes
// other than 16 and 24 count as 32.
COLORREF ColorOfSide(int side) { return side == 16 ? RGB(200, 30, 30) : side == 24 ? RGB(30, 160, 30) : RGB(30, 30, 220); }

// Separate from the Bvrun fixture, so that a child can run this group alone by its name. The
// window is visible and in the foreground because real popups are opened on it.
class RealPopupAtDpi : public ::testing::Test {
 protected:
  void SetUp() override {
    g_seen = Seen{};
    hwnd_ = MakeWindow(WS_POPUP | WS_VISIBLE);
    ASSERT_NE(hwnd_, nullptr);
    SetForegroundWindow(hwnd_);
    dpi_ = ProcessDpi(hwnd_);
    if (const char* wanted = std::getenv(kDpiVariable)) {
      // Without this check a child in which the registry value had no effect would run at 96 DPI
      // and pass without having tested anything new.
      ASSERT_EQ(dpi_, std::atoi(wanted)) << "LogPixels did not reach this process";
    }
    sub_ = CreatePopupMenu();
    Insert(sub_, MFT_STRING, 201, "First.txt");
    menu_ = CreatePopupMenu();
    Insert(menu_, MFT_STRING, T_CMD_IMAGES, "&Images\tCtrl+I");
    Insert(menu_, MFT_SEPARATOR, 0, nullptr);
    Insert(menu_, MFT_STRING, 0, "Recent &Files", sub_);
    Insert(menu_, MFT_STRING, T_CMD_PLAIN, "Plain");
  }
  void TearDown() override {
    DestroyWindow(hwnd_);
    DestroyMenu(menu_);
    for (HBITMAP b : strips_) DeleteObject(b);
  }
  // The fixture keeps the strip and deletes it in TearDown, after the window is gone; a test just
  // passes the handle on.
  HBITMAP Strip(int side, std::function<std::uint32_t(int, int, int)> pixel) {
    strips_.push_back(MakeDibStrip(side, 4, pixel));
    return strips_.back();
  }
  // Opens the popup, lets ShotTimer read the screen and returns when the menu has closed. The
  // assertion at the end leaves this function alone, not the test that called it.
  void Track(bool selectFirst = false) {
    g_shot = Shot{};
    g_shot.menu = menu_;
    g_shot.selectFirst = selectFirst;
    UINT_PTR timer = SetTimer(nullptr, 0, 150, ShotTimer);
    TrackPopupMenu(menu_, TPM_LEFTALIGN | TPM_TOPALIGN, 40, 30, 0, hwnd_, nullptr);
    KillTimer(nullptr, timer);
    ASSERT_TRUE(g_shot.captured);
  }
  // The columns of an item's row that hold its text colour.
  std::vector<int> InkColumns(const RECT& item, COLORREF ink) const {
    std::vector<int> columns;
    for (int x = item.left; x < item.right; ++x) {
      for (int y = item.top; y < item.bottom; ++y) {
        // Text on the screen may be smoothed, so colours up to 60 away from the ink count, as long
        // as they are not close to the menu's colour. One such pixel is enough for a column, and
        // the columns come out in rising order without repeats.
        if (Near(g_shot.At(x, y), ink, 60) && !Near(g_shot.At(x, y), T_MENU, 20)) {
          columns.push_back(x);
          break;
        }
      }
    }
    return columns;
  }
  // The width of a text in the menu font of this DPI, as the platform gives it.
  int MenuTextWidth(const wchar_t* text) const {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
    // Uses the menu font of the system's settings, and not the default font of a memory DC that
    // the measuring tests work with.
    HFONT font = CreateFontIndirectW(&metrics.lfMenuFont);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, text, static_cast<int>(wcslen(text)), &size);
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(font);
    return size.cx;
  }

  HWND hwnd_ = nullptr;
  HMENU menu_ = nullptr;
  HMENU sub_ = nullptr;
  int dpi_ = 96;
  std::vector<HBITMAP> strips_;
};

TEST_F(RealPopupAtDpi, SizesTextAndImagesFromTheFittingStrip) {
  BVRSTRIP strips[3];
  const int sides[3] = {32, 16, 24};
  // Handed over in the order 32, 16, 24, so neither the first nor the last strip fits at all three
  // DPI values. The library has to choose by size.
  for (int i = 0; i < 3; ++i) strips[i] = BVRSTRIP{Strip(sides[i], EdgeImage(sides[i], ColorOfSide(sides[i]))), nullptr};
  ASSERT_NE(BVRInitValuesEx(hwnd_, GetModuleHandleA(nullptr), strips, 3, "S1", FALSE), 0);
  Track();
  const RECT& images = g_shot.items[kImages];
  const RECT& separator = g_shot.items[kSeparator];
  const RECT& recent = g_shot.items[kRecent];
  EXPECT_EQ(images.bottom - images.top, Scaled(22, dpi_)) << "item height at " << dpi_;
  EXPECT_EQ(separator.bottom - separator.top, Scaled(5, dpi_)) << "separator height at " << dpi_;

  // The image: exactly 16 * dpi / 96 square at (L + 3, T + 3) scaled, from
  // the strip of that size (each strip has a colour of its own), its
  // half-transparent last column blended with the item's colour.
  const int side = Scaled(16, dpi_), inset = Scaled(3, dpi_);
  const int x0 = images.left + inset, y0 = images.top + inset;
  const COLORREF color = ColorOfSide(side == 16 || side == 24 || side == 32 ? side : 32);
  EXPECT_EQ(Hex(g_shot.At(x0, y0)), Hex(color)) << dpi_;
  // Column side - 2 is the last opaque one. The column after it is half transparent and is checked
  // against the blend, and the one after that must show the plain menu colour.
  EXPECT_EQ(Hex(g_shot.At(x0 + side - 2, y0 + side - 1)), Hex(color)) << dpi_;
  EXPECT_TRUE(Near(g_shot.At(x0 + side - 1, y0 + side / 2), Over(color, 128, T_MENU), 3))
      << Hex(g_shot.At(x0 + side - 1, y0 + side / 2)) << " at " << dpi_;
  EXPECT_EQ(Hex(g_shot.At(x0 + side, y0 + side / 2)), Hex(T_MENU)) << "just right of the image, " << dpi_;
  EXPECT_EQ(Hex(g_shot.At(x0, y0 + side)), Hex(T_MENU)) << "just below the image, " << dpi_;
  EXPECT_EQ(Hex(g_shot.At(x0 - 1, y0)), Hex(T_MENU)) << dpi_;

  // Text from L + 28 (scaled), the accelerator apart from it and clear of
  // the right margin where a submenu's arrow goes.
  const std::vector<int> ink = InkColumns(images, T_TEXT);
  ASSERT_GT(ink.size(), 10u) << dpi_;
  EXPECT_GE(ink.front(), images.left + Scaled(28, dpi_)) << dpi_;
  EXPECT_LT(ink.back(), images.right - Scaled(16, dpi_)) << dpi_;
  int gap = 0;
  // Looks for the widest run of empty columns: ink at 50 and next at 61 makes a gap of 10. Neither
  // part of the item's text contains a space, so the widest gap is the one between label and
  // accelerator.
  for (std::size_t i = 1; i < ink.size(); ++i) gap = std::max(gap, ink[i] - ink[i - 1] - 1);
  EXPECT_GE(gap, Scaled(8, dpi_)) << "text and accelerator apart at " << dpi_;
  // Room for the whole submenu text before the arrow's margin.
  EXPECT_GE(recent.right - Scaled(16, dpi_) - (recent.left + Scaled(28, dpi_)), MenuTextWidth(L"Recent Files"))
      << dpi_;
}

// With only 16-pixel images, a larger DPI enlarges them smoothly: a hard edge
// between two colours becomes a ramp, which repeating pixels never gives.
TEST_F(RealPopupAtDpi, OnlySmallImagesAreEnlargedSmoothly) {
  const COLORREF left = RGB(250, 250, 250), right = RGB(0, 0, 120);
  BVRSTRIP strip{Strip(16, [=](int, int x, int) { return Argb(255, x < 8 ? left : right); }), nullptr};
  ASSERT_NE(BVRInitValuesEx(hwnd_, GetModuleHandleA(nullptr), &strip, 1, "S1", FALSE), 0);
  Track();
  const RECT& images = g_shot.items[kImages];
  const int side = Scaled(16, dpi_), inset = Scaled(3, dpi_);
  // The row through the middle of the image, which crosses the hard edge between the two colours.
  const int x0 = images.left + inset, y = images.top + inset + side / 2;
  EXPECT_EQ(Hex(g_shot.At(x0, y)), Hex(left));
  EXPECT_EQ(Hex(g_shot.At(x0 + side - 1, y)), Hex(right));
  EXPECT_EQ(Hex(g_shot.At(x0 + side, y)), Hex(T_MENU));
  int between = 0;
  for (int x = x0; x < x0 + side; ++x) {
    COLORREF c = g_shot.At(x, y);
    // Counts pixels that belong to neither colour. Copying or repeating pixels gives none;
    // smoothing gives at least one at the edge.
    between += !Near(c, left, 6) && !Near(c, right, 6);
  }
  if (side == 16) {
    EXPECT_EQ(between, 0) << "at 96 DPI the images are copied as they are";
  } else {
    EXPECT_GE(between, 1) << "a ramp at " << dpi_;
  }
}

// The gallery's Windows11 look (style 7): the selected item's edges keep the
// menu's colour, the selection starts 4 pixels in (scaled), 1 pixel down,
// its corners are rounded, and the separator's line keeps to the inset.
TEST_F(RealPopupAtDpi, InsetStyleSelectionKeepsOffTheEdges) {
  const Look* look = FindLook("Windows11");
  ASSERT_NE(look, nullptr);
  // The probes below are laid out for this style, and the next check covers their second
  // assumption. A look changed in the gallery then stops the test here with a clear reason.
  ASSERT_EQ(look->header.shapeSelection, kStyleInset);
  const COLORREF menu = LookColor(look->colors.menuColor), selection = LookColor(look->colors.menuSelColor);
  ASSERT_EQ(LookColor(look->colors.frameColor), selection) << "the probes read frame pixels as the selection";
  ASSERT_NE(BVRInitValuesEx(hwnd_, GetModuleHandleA(nullptr), nullptr, 0, "Windows11", FALSE), 0);
  Track(true);
  const RECT& item = g_shot.items[kImages];
  // 4 and 1 at 96 DPI, 6 and 2 at 144, 8 and 2 at 192. The selection covers left + dx to right -
  // dx - 1, and top + dy to bottom - dy - 1.
  const int dx = Scaled(4, dpi_), dy = Scaled(1, dpi_);
  const int mid = (item.top + item.bottom) / 2, centre = (item.left + item.right) / 2;
  std::printf("inset style at %d DPI: item (%ld,%ld)-(%ld,%ld)\n", dpi_, item.left, item.top, item.right, item.bottom);
  // The probes come in pairs on either side of an edge, so a selection that is off by one pixel
  // fails in one of the two. The four corner pixels expect the menu's colour because rounding cuts
  // them away.
  struct Probe {
    int x, y;
    COLORREF expected;
    const char* what;
  } probes[] = {
      {item.left, mid, menu, "the item's left edge"},
      {item.left + dx - 1, mid, menu, "last pixel left of the inset"},
      {item.left + dx, mid, selection, "the selection's left edge"},
      {item.left + dx + 1, mid, selection, "5 pixels in (scaled: inset + 1)"},
      {item.right - 1, mid, menu, "the item's right edge"},
      {item.right - dx, mid, menu, "first pixel right of the selection"},
      {item.right - dx - 1, mid, selection, "the selection's right edge"},
      {centre, item.top + dy - 1, menu, "the row above the selection"},
      {centre, item.top + dy, selection, "the selection's top row"},
      {centre, item.bottom - dy - 1, selection, "the selection's bottom row"},
      {centre, item.bottom - dy, menu, "the row below the selection"},
      {item.left + dx, item.top + dy, menu, "rounded top left corner"},
      {item.right - dx - 1, item.top + dy, menu, "rounded top right corner"},
      {item.left + dx, item.bottom - dy - 1, menu, "rounded bottom left corner"},
      {item.right - dx - 1, item.bottom - dy - 1, menu, "rounded bottom right corner"},
      {item.left + dx + Scaled(4, dpi_), item.top + dy + Scaled(4, dpi_), selection, "inside past the corner"},
  };
  for (const Probe& p : probes) EXPECT_EQ(Hex(g_shot.At(p.x, p.y)), Hex(p.expected)) << p.what << " at " << dpi_;

  // The unselected item keeps the menu's colour edge to edge.
  const RECT& plain = g_shot.items[kPlain];
  EXPECT_EQ(Hex(g_shot.At(plain.left + dx + 1, (plain.top + plain.bottom) / 2)), Hex(menu));
  // The separator's line keeps to the selection's width.
  const RECT& sep = g_shot.items[kSeparator];
  const int lineY = sep.top + Scaled(2, dpi_);
  const COLORREF sepColor = LookColor(look->extras.colors.separatorColor);
  EXPECT_EQ(Hex(g_shot.At(sep.left + dx - 1, lineY)), Hex(menu));
  EXPECT_EQ(Hex(g_shot.At(sep.left + dx, lineY)), Hex(sepColor));
  EXPECT_EQ(Hex(g_shot.At(sep.right - dx - 1, lineY)), Hex(sepColor));
  EXPECT_EQ(Hex(g_shot.At(sep.right - dx, lineY)), Hex(menu));
}

// Returns the child's exit code, which Google Test makes 0 when all its tests pass. Trouble on the
// way gives something else: -1 if the registry key cannot be opened, 1000 if the child does not
// start, and a child that hangs for 60 seconds is ended with 999.
int RunSelfAt(int logPixels, const char* shot) {
  HKEY key = nullptr;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, "Control Panel\\Desktop", 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                      nullptr) != ERROR_SUCCESS)
    return -1;
  DWORD value = static_cast<DWORD>(logPixels);
  RegSetValueExA(key, "LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof(value));
  char exe[MAX_PATH];
  GetModuleFileNameA(nullptr, exe, MAX_PATH);
  // The path is quoted because it may contain spaces. The filter limits the child to the popup
  // tests and leaves out the one that starts children.
  std::string command = std::string("\"") + exe + "\" --gtest_filter=RealPopupAtDpi.*";
  char number[16];
  std::snprintf(number, sizeof(number), "%d", logPixels);
  // Set in this process and inherited by the child. Both variables are removed again afterwards,
  // so they do not reach the next child or other programs.
  SetEnvironmentVariableA(kDpiVariable, number);
  SetEnvironmentVariableA("BVRUN_DPI_SHOT", shot);
  STARTUPINFOA si{};
  si.cb = sizeof(si);
  PROCESS_INFORMATION pi{};
  DWORD code = 1000;
  if (CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
    // The wait has a limit because an open menu that nobody closes would block the child, and with
    // it this test, for good.
    if (WaitForSingleObject(pi.hProcess, 60000) != WAIT_OBJECT_0) TerminateProcess(pi.hProcess, 999);
    GetExitCodeProcess(pi.hProcess, &code);
    CloseHandle(pi.hProcess);
    CloseHandle(pi.hThread);
  }
  SetEnvironmentVariableA(kDpiVariable, nullptr);
  SetEnvironmentVariableA("BVRUN_DPI_SHOT", nullptr);
  // The value is set back after the child has ended, since a process reads its DPI when it starts.
  value = 96;
  RegSetValueExA(key, "LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof(value));
  RegCloseKey(key);
  return static_cast<int>(code);
}

TEST(EveryDpi, RealPopupsAt144And192) {
  // The filter already keeps children away from this test; the check also stops a program started
  // by hand with the variable set from starting children of its own.
  if (std::getenv(kDpiVariable)) GTEST_SKIP() << "a child runs only the popups";
  char exe[MAX_PATH];
  GetModuleFileNameA(nullptr, exe, MAX_PATH);
  std::string dir(exe);
  dir = dir.substr(0, dir.find_last_of("\\/") + 1);
  for (int logPixels : {144, 192}) {
    const std::string shot = dir + "bvrun_popup_" + std::to_string(logPixels) + ".bmp";
    EXPECT_EQ(RunSelfAt(logPixels, shot.c_str()), 0) << "the popups at " << logPixels << " DPI (see above)";
  }
}

}  // namespace dpi
}  // namespace
