// The owning and borrowing GDI wrappers every Win32 module paints with.
#include "base/win32/gdi_handles.h"

#include <gtest/gtest.h>

TEST(GdiHandles, AnOwnerDeletesOnceAndMoves) {
  HBRUSH raw = CreateSolidBrush(RGB(1, 2, 3));
  {
    gdi::Brush first(raw);
    gdi::Brush second(std::move(first));
    // The moved-from owner is empty, so its destructor has nothing to delete.
    EXPECT_FALSE(first);
    EXPECT_EQ(second.get(), raw);
    gdi::Brush third;
    third = std::move(second);
    EXPECT_EQ(third.get(), raw);
    EXPECT_EQ(GetObjectType(raw), static_cast<DWORD>(OBJ_BRUSH));
  }
  // GetObjectType gives 0 for a handle that names no object, so the raw value reveals the
  // deletion.
  EXPECT_EQ(GetObjectType(raw), 0u) << "deleted when its last owner went";

  HFONT font = CreateFontA(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Tahoma");
  gdi::Font owner(font);
  EXPECT_EQ(owner.release(), font);
  EXPECT_EQ(owner.Reset(), TRUE) << "nothing held";
  EXPECT_EQ(GetObjectType(font), static_cast<DWORD>(OBJ_FONT)) << "released, not deleted";
  // After release() the test owns the font again and must delete it itself.
  EXPECT_TRUE(DeleteObject(font));
}

TEST(GdiHandles, SelectionsAndStateGuardsPutTheDcBack) {
  gdi::WindowDC screen;
  ASSERT_TRUE(screen);
  gdi::MemoryDC dc(screen.get());
  ASSERT_TRUE(dc);
  const HGDIOBJ brushBefore = GetCurrentObject(dc.get(), OBJ_BRUSH);
  const COLORREF textBefore = GetTextColor(dc.get());
  POINT positionBefore{};
  // Away from the initial (0, 0), so that a guard resetting to the default would fail.
  MoveToEx(dc.get(), 7, 9, nullptr);
  {
    // Locals go in reverse order: the selection ends before the brush is deleted, as GDI requires
    // of an object selected into a DC.
    gdi::Brush brush(CreateSolidBrush(RGB(4, 5, 6)));
    gdi::SelectedObject selected(dc.get(), brush.get());
    EXPECT_TRUE(selected.ok());
    EXPECT_EQ(GetCurrentObject(dc.get(), OBJ_BRUSH), brush.get());

    gdi::TextStateGuard text(dc.get());
    gdi::CurrentPositionGuard position(dc.get());
    SetTextColor(dc.get(), RGB(9, 9, 9));
    SetBkMode(dc.get(), TRANSPARENT);
    MoveToEx(dc.get(), 100, 100, nullptr);

    // A failed selection must also leave the DC alone when it ends; the brush check after the
    // block covers that.
    gdi::SelectedObject nothing(dc.get(), nullptr);
    EXPECT_FALSE(nothing.ok());
  }
  EXPECT_EQ(GetCurrentObject(dc.get(), OBJ_BRUSH), brushBefore);
  EXPECT_EQ(GetTextColor(dc.get()), textBefore);
  // A new DC starts out OPAQUE, so no saved value is needed.
  EXPECT_EQ(GetBkMode(dc.get()), OPAQUE);
  GetCurrentPositionEx(dc.get(), &positionBefore);
  EXPECT_EQ(positionBefore.x, 7);
  EXPECT_EQ(positionBefore.y, 9);
}
