// Lists of text items: a list box and a combo box with its drop-down popup.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Types.h"
#include "platform/scene/Control.h"
#include "platform/scene/Event.h"
#include "platform/scene/Shapes.h"
#include "platform/scene/Text.h"

namespace platform {

// The default look of lists: a white face, a grey border, a blue selected row.
inline constexpr AlphaColor kListFace = 0xFFFFFFFF;
inline constexpr AlphaColor kListBorder = 0xFF7A7A7A;
inline constexpr AlphaColor kListSelection = 0xFF3399FF;
inline constexpr AlphaColor kListSelectedText = 0xFFFFFFFF;
inline constexpr float kListItemHeight = 19;

class ListBox;

// One row of a list box: a control child of the list, placed by it.
class ListBoxItem : public Control {
 public:
  explicit ListBoxItem(Object* owner = nullptr);
  const std::string& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); }
  bool isSelected() const;
  ListBox* listBox() const;
  // Selects the row, then runs the list's item-click handler and the row's click handler.
  void click() override;

 private:
  std::string text_;
};

// A list of text rows, unsorted, in the order they were added. No row is selected at first
// (itemIndex -1). A click on a row selects it and fires onItemClick; Up and Down move the
// selection when the list has the focus; the wheel and the selection scroll the rows.
class ListBox : public Control {
 public:
  explicit ListBox(Object* owner = nullptr);

  void clear();
  ListBoxItem* addItem(std::string text);
  int count() const { return static_cast<int>(items_.size()); }
  ListBoxItem* item(int index) const;  // throws ListIndexError
  // -1 for none; an index outside the rows selects none.
  int itemIndex() const;
  void setItemIndex(int index);
  ListBoxItem* selected() const { return selected_.get(); }
  // The first row scrolled into view, and how many rows the height shows.
  int topIndex() const { return topIndex_; }
  void scrollTo(int topIndex);
  int visibleRows() const;

  float itemHeight = kListItemHeight;
  TextSettings textSettings;
  Brush fill;          // solid kListFace by default
  StrokeBrush stroke;  // solid kListBorder, 1 thick, by default

  Event<void(Object*, ListBoxItem*)> onItemClick;

  void keyDownDefault(std::uint16_t& key, char32_t& keyChar, ShiftState shift) override;
  bool mouseWheel(float notches) override;

 protected:
  void childrenChanged() override;
  bool arrangesChildren() const override { return true; }
  void arrangeChildren() override;  // places the rows, shows those in view

 private:
  void scrollIntoView(int index);

  std::vector<ListBoxItem*> items_;
  Ref<ListBoxItem> selected_;
  int topIndex_ = 0;
};

class ComboPopup;

// A closed box showing the selected text; a click opens a popup list of the items below the
// box (or above it when there is more room there), never taller than the window, scrolled to
// the selection. Selection by index or by text; no selection is -1 and shows an empty box.
// Every actual change of the selection fires onChange once, whether the player or code made it.
class ComboBox : public Control {
 public:
  explicit ComboBox(Object* owner = nullptr);
  ~ComboBox() override;

  void clear();  // no items, no selection
  void addItem(std::string text);
  void setItems(std::vector<std::string> items);  // keeps the index when still in range
  const std::vector<std::string>& items() const { return items_; }
  int count() const { return static_cast<int>(items_.size()); }

  int itemIndex() const { return itemIndex_; }
  void setItemIndex(int index);  // an index outside the items selects none
  // Selects the item equal to `text` (exact match), or none when no item is equal.
  void selectText(std::string_view text);
  // The selected item's text, empty when none.
  std::string selectedText() const;

  // Rows the popup shows at most (fewer when the window has no room for them).
  int dropDownCount = 8;
  float itemHeight = kListItemHeight;
  TextSettings textSettings;
  Brush fill;
  StrokeBrush stroke;

  Event<void(Object*)> onChange;

  bool isDroppedDown() const;
  void dropDown();
  void closeUp();
  // The popup while open (tests and the renderer), else nullptr.
  ComboPopup* popup() const;

  void click() override;
  void keyDownDefault(std::uint16_t& key, char32_t& keyChar, ShiftState shift) override;

 private:
  std::vector<std::string> items_;
  int itemIndex_ = -1;
  Ref<ComboPopup> popup_;
};

// The open list of a combo box: a transparent layer over the whole window (a click outside the
// list closes it) holding the list of items at `listRect`.
class ComboPopup : public Control {
 public:
  ComboPopup(ComboBox& combo, RectF listRect, int rows, float itemHeight);
  ComboBox* combo() const { return combo_.get(); }
  RectF listRect() const { return listRect_; }
  int rows() const { return rows_; }
  float itemHeight() const { return itemHeight_; }
  int topIndex() const { return topIndex_; }
  // The row under the pointer or moved to with the keys; -1 for none.
  int highlighted() const { return highlighted_; }
  void setHighlighted(int index);
  void scrollTo(int topIndex);
  // The item at a point of the popup (its own units), or -1.
  int itemAt(PointF local) const;

  void click() override;  // chooses the row under the last press, or closes
  bool mouseWheel(float notches) override;

 private:
  friend class ComboBox;
  Ref<ComboBox> combo_;
  RectF listRect_;
  int rows_ = 0;
  float itemHeight_ = kListItemHeight;
  int topIndex_ = 0;
  int highlighted_ = -1;
  PointF lastPress_;
};

}  // namespace platform
