/*
 * Lays out the visible children of the layout in rows. The justify and gap setters store the new
 * value and call realign. arrangeChildren works in two passes: it first groups the visible child
 * controls into rows and measures each row, then places the rows top to bottom. Each row is
 * shifted as a whole by the justification.
 */
#include "platform/scene/FlowLayout.h"

#include <algorithm>
#include <vector>

namespace platform {

void FlowLayout::setJustify(FlowJustify justify) {
  justify_ = justify;
  realign();
}

void FlowLayout::setGaps(float horizontal, float vertical) {
  horizontalGap_ = horizontal;
  verticalGap_ = vertical;
  realign();
}

namespace {

struct FlowRow {
  std::vector<Control*> members;
  float width = 0;
  float height = 0;
};

// Sizes include the control's scale, so a scaled child takes the room it visibly covers.
float shownWidth(const Control& c) {
  return c.width() * c.scaleX();
}
float shownHeight(const Control& c) {
  return c.height() * c.scaleY();
}

}  // namespace

void FlowLayout::arrangeChildren() {
  const Bounds inside = padding();
  // room is the width inside the padding. It may be zero or negative, in which case each child
  // gets a row of its own.
  const float room = width() - inside.left - inside.right;
  // Break the visible children into rows.
  std::vector<FlowRow> rows;
  for (Object* child : children()) {
    auto* control = dynamic_cast<Control*>(child);
    if (control == nullptr || !control->visible()) continue;
    const float w = shownWidth(*control);
    // A new row starts only when the current row already has members. So a child wider than room
    // still sits alone in a row, rather than leaving an empty row before it. For example, with
    // room 100, gap 10 and widths 40, 40, 30, the first row reaches 90 and the 30 would make it
    // 130, so the 30 opens a second row.
    if (rows.empty() ||
        (!rows.back().members.empty() && rows.back().width + horizontalGap_ + w > room)) {
      rows.emplace_back();
    }
    FlowRow& row = rows.back();
    // The gap is counted only between members, never before the first one.
    row.width += (row.members.empty() ? 0 : horizontalGap_) + w;
    row.height = std::max(row.height, shownHeight(*control));
    row.members.push_back(control);
  }
  // Place each row, justified as a whole, rows one under the other.
  float top = inside.top;
  for (const FlowRow& row : rows) {
    float x = inside.left;
    // Centering splits the leftover room evenly. For example, room 100 and row width 60 give an
    // offset of 20. A row wider than room gets a negative offset.
    if (justify_ == FlowJustify::Center) x += (room - row.width) / 2;
    if (justify_ == FlowJustify::Right) x += room - row.width;
    for (Control* member : row.members) {
      member->setPosition(x, top);
      x += shownWidth(*member) + horizontalGap_;
    }
    top += row.height + verticalGap_;
  }
}

}  // namespace platform
