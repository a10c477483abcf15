// The look of the input widgets and group boxes, in their own units.
#include <algorithm>
#include <cmath>

#include "platform/render/SceneRenderer.h"

namespace platform::render {

namespace {

// Room between a box's border and its text.
constexpr float kTextInset = 4;
constexpr float kCaretWidth = 1;
// The drop-down arrow of a combo box and the popup's scroll bar.
constexpr float kArrowSize = 8;
constexpr float kScrollBarWidth = 4;
constexpr AlphaColor kScrollThumb = 0xFFA0A0A0;
// Where a group box's caption starts along its top edge, and the room around it.
constexpr float kCaptionLeft = 8;
constexpr float kCaptionGap = 3;

// The text box inside a widget's border.
RectF textBox(const RectF& bounds) {
  return {bounds.left + kTextInset, bounds.top, bounds.right - kTextInset, bounds.bottom};
}

float leadingOffset(TextAlign align, float room, float size) {
  switch (align) {
    case TextAlign::Leading:
      return 0;
    case TextAlign::Center:
      return (room - size) / 2;
    case TextAlign::Trailing:
      return room - size;
  }
  return 0;
}

TextSettings rowText(TextSettings settings, bool selected) {
  settings.horzAlign = TextAlign::Leading;
  settings.vertAlign = TextAlign::Center;
  settings.wordWrap = false;
  if (selected) settings.fontColor = kListSelectedText;
  return settings;
}

}  // namespace

bool SceneRenderer::drawWidget(Control& control, const DrawState& state) {
  if (const auto* edit = control.as<Edit>()) {
    drawEdit(*edit, state);
  } else if (const auto* list = control.as<ListBox>()) {
    drawBox(list->fill, list->stroke, list->boundsRect(), state);
  } else if (const auto* item = control.as<ListBoxItem>()) {
    drawListBoxItem(*item, state);
  } else if (const auto* combo = control.as<ComboBox>()) {
    drawComboBox(*combo, state);
  } else if (const auto* popup = control.as<ComboPopup>()) {
    drawComboPopup(*popup, state);
  } else if (const auto* group = control.as<GroupBox>()) {
    drawGroupBox(*group, state);
  } else if (const auto* viewport = control.as<Viewport3D>()) {
    drawViewport3D(*viewport, state);
  } else {
    return false;
  }
  return true;
}

void SceneRenderer::drawBox(const Brush& fill, const StrokeBrush& stroke, const RectF& bounds,
                            const DrawState& state) {
  drawShape(fill, stroke, bounds, state,
            [](const RectF& shape, float scale) { return roundedRectOutline(shape, 0, 0, scale); });
}

// Cuts the drawing to a local rectangle while alive, within any cut already in force. Only
// for matrices that neither rotate nor skew; otherwise nothing is cut.
class ClipTo {
 public:
  ClipTo(SDL_Renderer* renderer, const RectF& local, const Matrix& matrix) : renderer_(renderer) {
    if (matrix.m12 != 0 || matrix.m21 != 0) return;
    hadClip_ = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
    SDL_RenderGetClipRect(renderer_, &previous_);
    const PointF a = matrix.map({local.left, local.top});
    const PointF b = matrix.map({local.right, local.bottom});
    const int left = static_cast<int>(std::floor(std::min(a.x, b.x)));
    const int top = static_cast<int>(std::floor(std::min(a.y, b.y)));
    SDL_Rect cut{left, top, static_cast<int>(std::ceil(std::max(a.x, b.x))) - left,
                 static_cast<int>(std::ceil(std::max(a.y, b.y))) - top};
    if (hadClip_ && !SDL_IntersectRect(&cut, &previous_, &cut)) cut = SDL_Rect{0, 0, 0, 0};
    SDL_RenderSetClipRect(renderer_, &cut);
    active_ = true;
  }
  ~ClipTo() {
    if (active_) SDL_RenderSetClipRect(renderer_, hadClip_ ? &previous_ : nullptr);
  }
  ClipTo(const ClipTo&) = delete;
  ClipTo& operator=(const ClipTo&) = delete;

 private:
  SDL_Renderer* renderer_;
  SDL_Rect previous_{};
  bool hadClip_ = false;
  bool active_ = false;
};

// The face, the text, and while focused the caret after the caret's character. Text wider than
// the box scrolls so that the caret stays in view, and is cut at the box.
void SceneRenderer::drawEdit(const Edit& edit, const DrawState& state) {
  const RectF bounds = edit.boundsRect();
  drawBox(edit.fill, edit.stroke, bounds, state);
  const RectF box = textBox(bounds);
  const std::string text = edit.text();
  TextSettings settings = edit.textSettings;
  const float textWidth = text_.measure(text, settings, 0).width;
  const float caretOffset = text_.measure(edit.textBefore(edit.caretPosition()), settings, 0).width;
  float left = box.left + leadingOffset(settings.horzAlign, box.width(), textWidth);
  if (textWidth > box.width()) {
    left = box.left - std::max(0.0f, caretOffset + kCaretWidth + 1 - box.width());
    settings.horzAlign = TextAlign::Leading;
  }
  {
    const ClipTo cut(renderer_, box, state.matrix);
    const RectF line{left, box.top, std::max(box.right, left + textWidth), box.bottom};
    drawText(text, settings, textWidth > box.width() ? line : box, state);
  }
  if (!edit.isFocused()) return;
  const float fontHeight = text_.measure("Ag", settings, 0).height;
  const float caretX = 1 + left + caretOffset;
  const float top = bounds.top + std::max(2.0f, (bounds.height() - fontHeight) / 2);
  const float bottom = bounds.bottom - (top - bounds.top);
  Mesh mesh;
  addLine(mesh, {caretX, top}, {caretX, bottom}, kCaretWidth, state.matrix,
          shade(settings.fontColor, 1, state));
  drawMesh(mesh);
}

void SceneRenderer::drawListBoxItem(const ListBoxItem& item, const DrawState& state) {
  const ListBox* list = item.listBox();
  if (list == nullptr) return;
  const bool selected = item.isSelected();
  const RectF bounds = item.boundsRect();
  if (selected) {
    Brush highlight;
    highlight.color = kListSelection;
    fillShape(highlight, bounds, roundedRectOutline(bounds, 0, 0, 1), state);
  }
  drawText(item.text(), rowText(list->textSettings, selected), textBox(bounds), state);
}

// The face, the selected text, and an arrow pointing down at the right end.
void SceneRenderer::drawComboBox(const ComboBox& combo, const DrawState& state) {
  const RectF bounds = combo.boundsRect();
  drawBox(combo.fill, combo.stroke, bounds, state);
  const float arrowRoom = std::min(bounds.height(), bounds.width() / 2);
  RectF box = textBox(bounds);
  box.right = std::max(box.left, bounds.right - arrowRoom);
  drawText(combo.selectedText(), rowText(combo.textSettings, false), box, state);
  const float cx = bounds.right - arrowRoom / 2;
  const float cy = bounds.top + bounds.height() / 2;
  const float half = std::min(kArrowSize, arrowRoom) / 2;
  Mesh mesh;
  const SDL_Color color = shade(combo.textSettings.fontColor, 1, state);
  addConvexFill(mesh, {{cx - half, cy - half / 2}, {cx + half, cy - half / 2}, {cx, cy + half / 2}},
                state.matrix, [color](PointF) { return color; });
  drawMesh(mesh);
}

// The open list: its rows from the first in view, the highlighted one marked, and a scroll
// bar when not every item shows.
void SceneRenderer::drawComboPopup(const ComboPopup& popup, const DrawState& state) {
  const ComboBox* combo = popup.combo();
  if (combo == nullptr) return;
  const RectF list = popup.listRect();
  drawBox(combo->fill, combo->stroke, list, state);
  const float rowHeight = popup.itemHeight();
  for (int row = 0; row < popup.rows(); ++row) {
    const int index = popup.topIndex() + row;
    if (index >= combo->count()) break;
    const RectF rowBounds =
        RectF::fromXYWH(list.left + 1, list.top + 1 + static_cast<float>(row) * rowHeight,
                        list.width() - 2, rowHeight);
    const bool highlighted = index == popup.highlighted();
    if (highlighted) {
      Brush highlight;
      highlight.color = kListSelection;
      fillShape(highlight, rowBounds, roundedRectOutline(rowBounds, 0, 0, 1), state);
    }
    drawText(combo->items()[static_cast<std::size_t>(index)],
             rowText(combo->textSettings, highlighted), textBox(rowBounds), state);
  }
  if (combo->count() <= popup.rows()) return;
  const float track = list.height() - 2;
  const float thumbHeight = track * static_cast<float>(popup.rows()) / combo->count();
  const float thumbTop =
      list.top + 1 + track * static_cast<float>(popup.topIndex()) / combo->count();
  const RectF thumb =
      RectF::fromXYWH(list.right - 1 - kScrollBarWidth, thumbTop, kScrollBarWidth, thumbHeight);
  Brush brush;
  brush.color = kScrollThumb;
  fillShape(brush, thumb, roundedRectOutline(thumb, 0, 0, 1), state);
}

// A thin border whose top edge runs through the caption's middle, broken where the caption is.
void SceneRenderer::drawGroupBox(const GroupBox& group, const DrawState& state) {
  // The lines run through the middle of the edge pixels.
  const RectF whole = group.boundsRect();
  const RectF bounds{whole.left + 0.5f, whole.top, whole.right - 0.5f, whole.bottom - 0.5f};
  const SizeF caption =
      group.text().empty() ? SizeF{} : text_.measure(group.text(), group.textSettings, 0);
  const float lineY = bounds.top + caption.height / 2;
  const SDL_Color color = shade(group.borderColor, 1, state);
  const float breakLeft = bounds.left + kCaptionLeft - kCaptionGap;
  const float breakRight =
      std::min(bounds.right, bounds.left + kCaptionLeft + caption.width + kCaptionGap);
  Mesh mesh;
  addLine(mesh, {bounds.left, lineY}, {bounds.left, bounds.bottom}, 1, state.matrix, color);
  addLine(mesh, {bounds.left, bounds.bottom}, {bounds.right, bounds.bottom}, 1, state.matrix,
          color);
  addLine(mesh, {bounds.right, bounds.bottom}, {bounds.right, lineY}, 1, state.matrix, color);
  if (caption.width > 0) {
    addLine(mesh, {bounds.left, lineY}, {breakLeft, lineY}, 1, state.matrix, color);
    addLine(mesh, {breakRight, lineY}, {bounds.right, lineY}, 1, state.matrix, color);
  } else {
    addLine(mesh, {bounds.left, lineY}, {bounds.right, lineY}, 1, state.matrix, color);
  }
  drawMesh(mesh);
  TextSettings settings = group.textSettings;
  settings.horzAlign = TextAlign::Leading;
  settings.vertAlign = TextAlign::Leading;
  settings.wordWrap = false;
  drawText(group.text(), settings,
           RectF::fromXYWH(bounds.left + kCaptionLeft, bounds.top, caption.width, caption.height),
           state);
}

}  // namespace platform::render
