/*
 * Provides list-box and combo-box controls. A ListBox keeps items_, a cached list of its
 * ListBoxItem children in child order, plus a Ref to the selected row and topIndex_, the first row
 * in view. arrangeChildren shows only the rows that fit, stacked inside a 1-pixel border. A
 * ComboBox holds plain strings and an index. Dropping it down creates a ComboPopup parented to the
 * form and sized to cover it. The popup tracks a highlight and scroll position of its own, and a
 * click on it commits or discards the choice through closeUp and setItemIndex.
 */
#include "platform/scene/ListBoxes.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Errors.h"
#include "platform/scene/Form.h"

namespace platform {

namespace {

// Rows scrolled by one notch of the wheel.
constexpr int kRowsPerNotch = 3;

// lround rounds half away from zero. One notch gives 3 rows and half a notch gives 2. Callers
// subtract the result, so positive notches scroll towards the first row.
int rowsForNotches(float notches) {
  return static_cast<int>(std::lround(notches * kRowsPerNotch));
}

}  // namespace

// --- ListBoxItem ----------------------------------------------------------------------------

ListBoxItem::ListBoxItem(Object* owner) : Control(owner) {}

ListBox* ListBoxItem::listBox() const {
  return dynamic_cast<ListBox*>(parent());
}

bool ListBoxItem::isSelected() const {
  const ListBox* list = listBox();
  return list != nullptr && list->selected() == this;
}

// The list is focused and its matching row selected before onItemClick runs. self holds this item
// across the list's handlers and is checked before the item's own onClick.
void ListBoxItem::click() {
  Ref<ListBoxItem> self(this);
  if (ListBox* list = listBox()) {
    list->setFocus();
    for (int row = 0; row < list->count(); ++row) {
      if (list->item(row) == this) list->setItemIndex(row);
    }
    list->onItemClick(list, this);
  }
  if (self) onClick(this);
}

// --- ListBox --------------------------------------------------------------------------------

ListBox::ListBox(Object* owner) : Control(owner) {
  canFocus = true;
  setSize(200, 200);
  fill.color = kListFace;
  stroke.color = kListBorder;
}

// Indexes count ListBoxItem children only. Other children are skipped and do not shift the row
// numbers.
void ListBox::childrenChanged() {
  items_.clear();
  for (Object* child : children()) {
    if (auto* item = dynamic_cast<ListBoxItem*>(child)) items_.push_back(item);
  }
  Control::childrenChanged();
}

// Iterates over a copy so that items_ may be rebuilt while rows are being destroyed.
void ListBox::clear() {
  const std::vector<ListBoxItem*> rows = items_;
  for (ListBoxItem* row : rows) row->destroy();
  selected_.reset();
  topIndex_ = 0;
}

// setParent attaches the row to the list, and the list's rebuilt items_ then holds it.
ListBoxItem* ListBox::addItem(std::string text) {
  auto* row = new ListBoxItem();
  row->setText(std::move(text));
  row->setParent(this);
  return row;
}

ListBoxItem* ListBox::item(int index) const {
  // Unlike setItemIndex, an out-of-range index throws here rather than clearing anything.
  if (index < 0 || index >= count()) throw ListIndexError(index);
  return items_[static_cast<std::size_t>(index)];
}

// Returns -1 when nothing is selected or the selected item is no longer one of the rows.
int ListBox::itemIndex() const {
  const auto found = std::find(items_.begin(), items_.end(), selected_.get());
  return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

// Any index out of range, -1 included, clears the selection without scrolling.
void ListBox::setItemIndex(int index) {
  if (index < 0 || index >= count()) {
    selected_.reset();
    return;
  }
  selected_ = items_[static_cast<std::size_t>(index)];
  scrollIntoView(index);
}

int ListBox::visibleRows() const {
  if (itemHeight <= 0) return 1;
  // Two pixels are taken for the border. For example, height 200 and itemHeight 20 give floor(198
  // / 20) = 9 rows. There is always at least one.
  return std::max(1, static_cast<int>(std::floor((height() - 2) / itemHeight)));
}

void ListBox::scrollTo(int topIndex) {
  topIndex_ = topIndex;
  realign();
}

// For example, with topIndex_ 0, 9 rows in view and index 12, the view scrolls to 4 and shows rows
// 4 to 12 with 12 at the bottom.
void ListBox::scrollIntoView(int index) {
  if (index < topIndex_) {
    scrollTo(index);
  } else if (index >= topIndex_ + visibleRows()) {
    scrollTo(index - visibleRows() + 1);
  }
}

// The first row in view is kept so that the view is full whenever there are rows enough.
void ListBox::arrangeChildren() {
  const int rows = visibleRows();
  // For example, with 20 rows and 9 in view, a top of 15 is cut to 11. With 5 rows the top is
  // always 0.
  topIndex_ = std::clamp(topIndex_, 0, std::max(0, count() - rows));
  for (int i = 0; i < count(); ++i) {
    ListBoxItem* row = items_[static_cast<std::size_t>(i)];
    const int shown = i - topIndex_;
    // Rows out of view are hidden but still positioned and sized.
    row->setVisible(shown >= 0 && shown < rows);
    row->setPosition(1, 1 + static_cast<float>(shown) * itemHeight);
    row->setSize(std::max(0.0f, width() - 2), itemHeight);
  }
}

// With nothing selected, both Up and Down select row 0. The key is left as it was.
void ListBox::keyDownDefault(std::uint16_t& key, char32_t&, ShiftState) {
  if (count() == 0) return;
  const int current = itemIndex();
  if (key == vk::Up) setItemIndex(current < 0 ? 0 : std::max(0, current - 1));
  if (key == vk::Down) setItemIndex(std::min(count() - 1, current + 1));
}

// Reports whether topIndex_ differs after the scroll.
bool ListBox::mouseWheel(float notches) {
  const int before = topIndex_;
  scrollTo(topIndex_ - rowsForNotches(notches));
  return topIndex_ != before;
}

// --- ComboBox -------------------------------------------------------------------------------

ComboBox::ComboBox(Object* owner) : Control(owner) {
  canFocus = true;
  setSize(160, 22);
  fill.color = kListFace;
  stroke.color = kListBorder;
}

// A popup still open on the form is destroyed together with its box.
ComboBox::~ComboBox() {
  closeUp();
}

void ComboBox::clear() {
  // Each change to the items closes the popup first, so an open list never shows rows that have
  // gone.
  closeUp();
  items_.clear();
  setItemIndex(-1);
}

void ComboBox::addItem(std::string text) {
  closeUp();
  items_.push_back(std::move(text));
}

void ComboBox::setItems(std::vector<std::string> items) {
  closeUp();
  items_ = std::move(items);
  // A selection still in range is kept. Otherwise it becomes -1 and onChange fires.
  if (itemIndex_ >= count()) setItemIndex(-1);
}

void ComboBox::setItemIndex(int index) {
  // Out-of-range indexes become -1. Setting the current index again raises no onChange.
  if (index < 0 || index >= count()) index = -1;
  if (index == itemIndex_) return;
  itemIndex_ = index;
  if (ComboPopup* open = popup()) open->setHighlighted(index);
  onChange(this);
}

void ComboBox::selectText(std::string_view text) {
  // Matches whole strings and takes the first equal item.
  const auto found = std::find(items_.begin(), items_.end(), text);
  setItemIndex(found == items_.end() ? -1 : static_cast<int>(found - items_.begin()));
}

std::string ComboBox::selectedText() const {
  return itemIndex_ < 0 ? std::string() : items_[static_cast<std::size_t>(itemIndex_)];
}

bool ComboBox::isDroppedDown() const {
  return static_cast<bool>(popup_);
}

ComboPopup* ComboBox::popup() const {
  return popup_.get();
}

// The list opens under the box when its rows fit there, else above it when they fit there,
// else on the side with more room, with as many rows as that side holds. It keeps within the
// window's width.
void ComboBox::dropDown() {
  Form* form = formOf(this);
  // Nothing opens without a form, without items, while already open, or with a non-positive
  // itemHeight.
  if (form == nullptr || items_.empty() || isDroppedDown() || itemHeight <= 0) return;
  const PointF topLeft = localToAbsolute({0, 0});
  const PointF bottomRight = localToAbsolute({width(), height()});
  const float listWidth = std::min(bottomRight.x - topLeft.x, form->width());
  const float below = form->height() - bottomRight.y;
  const float above = topLeft.y;
  const int wanted = std::min(count(), std::max(1, dropDownCount));
  const float wantedHeight = static_cast<float>(wanted) * itemHeight + 2;
  // For example, 5 wanted rows of 20 need 102. With 80 below and 300 above, the list opens above.
  // With 80 below and 60 above, neither side fits, so it opens below with floor(78 / 20) = 3 rows.
  const bool under = wantedHeight <= below || (wantedHeight > above && below >= above);
  const float room = under ? below : above;
  const int rows = std::clamp(static_cast<int>(std::floor((room - 2) / itemHeight)), 1, wanted);
  const float listHeight = static_cast<float>(rows) * itemHeight + 2;
  // Shifts the list left as needed to stay inside the form's width, but never past its left edge.
  const float left = std::clamp(topLeft.x, 0.0f, std::max(0.0f, form->width() - listWidth));
  const float top = under ? bottomRight.y : topLeft.y - listHeight;
  auto* open = new ComboPopup(
      *this, RectF::fromXYWH(left, std::max(0.0f, top), listWidth, listHeight), rows, itemHeight);
  // The popup covers the whole form, so a press anywhere reaches it. listRect is the part drawn as
  // the list.
  open->setSize(form->width(), form->height());
  open->setParent(form);
  open->setHighlighted(itemIndex_);
  // Centres the selected row. With no selection, -1 - rows / 2 is clamped to 0.
  open->scrollTo(itemIndex_ - rows / 2);
  popup_ = open;
}

// popup_ is cleared before destroy, so isDroppedDown is already false while the popup is torn
// down.
void ComboBox::closeUp() {
  if (ComboPopup* open = popup_.get()) {
    popup_.reset();
    open->destroy();
  }
}

void ComboBox::click() {
  Ref<ComboBox> self(this);
  setFocus();
  if (isDroppedDown()) {
    closeUp();
  } else {
    dropDown();
  }
  if (self) onClick(this);
}

// While closed, Up and Down change the selection at once and fire onChange. While open, they only
// move the highlight. Return commits the highlight and Escape drops it.
void ComboBox::keyDownDefault(std::uint16_t& key, char32_t&, ShiftState) {
  ComboPopup* open = popup();
  if (open == nullptr) {
    if (key == vk::Up && itemIndex_ > 0) setItemIndex(itemIndex_ - 1);
    if (key == vk::Down && itemIndex_ + 1 < count()) setItemIndex(itemIndex_ + 1);
    return;
  }
  const int highlighted = open->highlighted();
  switch (key) {
    case vk::Up:
      open->setHighlighted(std::max(0, highlighted - 1));
      break;
    case vk::Down:
      open->setHighlighted(std::min(count() - 1, highlighted + 1));
      break;
    case vk::Return:
      closeUp();
      if (highlighted >= 0) setItemIndex(highlighted);
      break;
    case vk::Escape:
      closeUp();
      break;
    default:
      break;
  }
}

// --- ComboPopup -----------------------------------------------------------------------------

ComboPopup::ComboPopup(ComboBox& combo, RectF listRect, int rows, float itemHeight)
    : combo_(&combo), listRect_(listRect), rows_(rows), itemHeight_(itemHeight) {
  // The press point is kept for click. Moving over a row highlights it without scrolling.
  onMouseDown = [this](Object*, MouseButton, ShiftState, float x, float y) { lastPress_ = {x, y}; };
  onMouseMove = [this](Object*, ShiftState, float x, float y) {
    const int row = itemAt({x, y});
    if (row >= 0) highlighted_ = row;
  };
}

void ComboPopup::setHighlighted(int index) {
  ComboBox* box = combo();
  const int count = box != nullptr ? box->count() : 0;
  // Without a box the count is 0, so any index clears the highlight.
  highlighted_ = (index >= 0 && index < count) ? index : -1;
  if (highlighted_ < 0) return;
  if (highlighted_ < topIndex_) scrollTo(highlighted_);
  if (highlighted_ >= topIndex_ + rows_) scrollTo(highlighted_ - rows_ + 1);
}

void ComboPopup::scrollTo(int topIndex) {
  ComboBox* box = combo();
  const int count = box != nullptr ? box->count() : 0;
  topIndex_ = std::clamp(topIndex, 0, std::max(0, count - rows_));
}

int ComboPopup::itemAt(PointF local) const {
  ComboBox* box = combo();
  if (box == nullptr || !listRect_.contains(local) || itemHeight_ <= 0) return -1;
  // One pixel of border sits above the first row. For example, with list top 100, itemHeight 20
  // and y 145, floor(44 / 20) = 2, which is row topIndex_ + 2.
  const int row = static_cast<int>(std::floor((local.y - listRect_.top - 1) / itemHeight_));
  if (row < 0 || row >= rows_) return -1;
  const int index = topIndex_ + row;
  return index < box->count() ? index : -1;
}

// A click on a row chooses it; a click anywhere else closes the list unchanged. The popup is
// freed by closeUp, so nothing of it is touched afterwards.
void ComboPopup::click() {
  // The chosen row is read while the popup is alive. closeUp destroys it, so only the local box
  // Ref is used after that call.
  const int chosen = itemAt(lastPress_);
  Ref<ComboBox> box = combo_;
  if (!box) {
    destroy();
    return;
  }
  box->closeUp();
  if (chosen >= 0 && box) box->setItemIndex(chosen);
}

bool ComboPopup::mouseWheel(float notches) {
  scrollTo(topIndex_ - rowsForNotches(notches));
  // The wheel is always reported as handled, even at either end of the list.
  return true;
}

}  // namespace platform
