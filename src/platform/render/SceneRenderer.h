// Draws a scene tree through an SDL_Renderer (a window's, or a software one for snapshots).
//
// Each visible control is drawn in its parent's order (later = on top) with its absolute
// matrix (position, rotation about its centre, scale from its top-left corner) and the product
// of its ancestors' opacities applied per drawn element. Shapes, pictures and text are triangle
// meshes; pictures use nearest-neighbour sampling so that scaled level art stays crisp.
// Effects are cheap approximations: glow as a soft halo, inner glow as an additive flash, fill
// colour and monochrome as colour modes of the subtree, pixelate through small render targets.
#pragma once

#include <SDL2/SDL_render.h>

#include <functional>

#include "platform/core/Bitmap.h"
#include "platform/core/Types.h"
#include "platform/render/Geometry.h"
#include "platform/render/TextEngine.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Control.h"
#include "platform/scene/EditBoxes.h"
#include "platform/scene/Effects.h"
#include "platform/scene/Form.h"
#include "platform/scene/ListBoxes.h"
#include "platform/scene/Shapes.h"
#include "platform/scene/Text.h"
#include "platform/scene/Viewport3D.h"
#include "platform/scene/Widgets.h"

namespace platform::render {

// How the colours of a subtree are changed by a colour effect on it or an ancestor.
enum class ColorMode {
  Normal,
  FillColor,  // every colour replaced by one, alpha kept
  Grey,       // every colour replaced by its luma
};

struct DrawState {
  Matrix matrix;  // local units -> output pixels
  float opacity = 1;
  ColorMode mode = ColorMode::Normal;
  AlphaColor modeColor = colors::White;
};

class SceneRenderer {
 public:
  // Runs a paint handler; a host passes its guarded dispatch so that a failing handler is shown
  // and drawing goes on.
  using PaintGuard = std::function<void(const std::function<void()>&)>;

  SceneRenderer(SDL_Renderer* renderer, TextEngine& text);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Draws `root` and its subtree, root's top-left corner at the output's origin (the root's own
  // position, rotation and scale are not applied), running paint handlers in z-order. Neither
  // clears nor presents. Frees cached textures that were not drawn for a while.
  void draw(Control& root);
  void setPaintGuard(PaintGuard guard) { paintGuard_ = std::move(guard); }

  SDL_Renderer* sdl() const { return renderer_; }
  TextureCache& textures() { return textures_; }

  // Primitives shared by the shapes and the paint canvas.
  SDL_Color shade(AlphaColor color, float opacity, const DrawState& state) const;
  void drawMesh(const Mesh& mesh, SDL_Texture* texture = nullptr,
                SDL_BlendMode blend = SDL_BLENDMODE_BLEND);
  // Part `source` (picture pixels) of a picture over `destination` (local units), cut to `clip`.
  void drawPicture(const Bitmap& bitmap, const RectF& source, const RectF& destination,
                   const RectF& clip, float opacity, const DrawState& state, Sampling sampling);
  void drawTiledPicture(const Bitmap& bitmap, const RectF& area, const DrawState& state);

 private:
  struct ActiveEffects {
    const GlowEffect* glow = nullptr;
    const InnerGlowEffect* innerGlow = nullptr;
    const FillRGBEffect* fillColor = nullptr;
    bool monochrome = false;
    const PixelateEffect* pixelate = nullptr;
    const RippleEffect* ripple = nullptr;
  };
  static ActiveEffects activeEffects(const Control& control);
  static void applyColorEffects(const ActiveEffects& effects, DrawState& state);

  // Traversal (SceneRenderer.cpp).
  void drawControl(Control& control, const DrawState& parent, bool isRoot);
  void drawContent(Control& control, const DrawState& state, const ActiveEffects& effects);
  void runPaintHandler(Control& control, const DrawState& state);

  // Own look of each kind of control (DrawControls.cpp).
  void drawOwn(Control& control, const DrawState& state);
  void drawImage(const Image& image, const DrawState& state);
  void drawRectangle(const Rectangle& rectangle, const DrawState& state);
  // The outline of a shape (local units) at a pixel scale.
  using OutlineOf = std::function<std::vector<PointF>(const RectF& shape, float scale)>;
  // A filled and stroked shape within `bounds`; the shape is inset by half the stroke so that
  // the stroke stays inside.
  void drawShape(const Brush& fill, const StrokeBrush& stroke, const RectF& bounds,
                 const DrawState& state, const OutlineOf& outlineOf);
  void strokeShape(const StrokeBrush& stroke, const RectF& shape,
                   const std::vector<PointF>& outline, const DrawState& state);
  void fillShape(const Brush& fill, const RectF& shape, const std::vector<PointF>& outline,
                 const DrawState& state);
  void drawText(const std::string& text, const TextSettings& settings, const RectF& box,
                const DrawState& state);
  void drawButton(const Button& button, const DrawState& state);
  void drawForm(const Form& form, const DrawState& state);

  // Input widgets and containers (DrawWidgets.cpp); false when the control is none of them.
  bool drawWidget(Control& control, const DrawState& state);
  void drawBox(const Brush& fill, const StrokeBrush& stroke, const RectF& bounds,
               const DrawState& state);
  void drawEdit(const Edit& edit, const DrawState& state);
  void drawListBoxItem(const ListBoxItem& item, const DrawState& state);
  void drawComboBox(const ComboBox& combo, const DrawState& state);
  void drawComboPopup(const ComboPopup& popup, const DrawState& state);
  void drawGroupBox(const GroupBox& group, const DrawState& state);
  // The 3D objects of a viewport, lit and projected on the CPU (Draw3D.cpp).
  void drawViewport3D(const Viewport3D& viewport, const DrawState& state);

  // Effects (DrawEffects.cpp).
  void drawGlow(Control& control, const DrawState& state, const GlowEffect& glow);
  void drawInnerGlow(Control& control, const DrawState& state, const InnerGlowEffect& glow);
  void drawPixelated(Control& control, const DrawState& state, const ActiveEffects& effects);
  // A picture drawn in horizontal bands shifted by a sine wave.
  void drawRippled(const Image& image, const DrawState& state, const RippleEffect& ripple);
  SDL_Texture* targetTexture(SDL_Texture*& slot, int width, int height);

  SDL_Renderer* renderer_;
  TextEngine& text_;
  TextureCache textures_;
  PaintGuard paintGuard_;
  bool pixelating_ = false;
  SDL_Texture* pixelateFull_ = nullptr;
  SDL_Texture* pixelateSmall_ = nullptr;
};

// Where an image's picture lands in its own units for its wrap mode (Tile: the whole control).
RectF imageDestination(const Image& image);

}  // namespace platform::render
