// A container that places its children in rows, like words in a paragraph.
#pragma once

#include "platform/scene/Shapes.h"

namespace platform {

// Where the children of a row go within the row.
enum class FlowJustify { Left, Center, Right };

// Lays out its visible children left to right in list order, starting a new row when the next
// child would pass the right edge (inside the padding); children are horizontalGap apart in a
// row, rows verticalGap apart, each row as high as its tallest child and justified as a whole.
// A child wider than the layout has a row of its own. Children's own alignment is ignored.
class FlowLayout : public Layout {
 public:
  explicit FlowLayout(Object* owner = nullptr) : Layout(owner) {}

  FlowJustify justify() const { return justify_; }
  void setJustify(FlowJustify justify);
  float horizontalGap() const { return horizontalGap_; }
  float verticalGap() const { return verticalGap_; }
  void setGaps(float horizontal, float vertical);

 protected:
  bool arrangesChildren() const override { return true; }
  void arrangeChildren() override;

 private:
  FlowJustify justify_ = FlowJustify::Left;
  float horizontalGap_ = 0;
  float verticalGap_ = 0;
};

}  // namespace platform
