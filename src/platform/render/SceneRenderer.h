// Draws a scene tree through an SDL_Renderer (a window's, or a software one for snapshots).
//
// Each visible control is drawn in its parent's order (later = on top) with its absolute
// matrix (position, rotation about its centre, scale from its top-left corner) and the product
// of its ancestors' opacities applied per drawn element. Shapes are triangle meshes; pictures
// and text are cut to the output and drawn as plain copies when unrotated (a software renderer
// fills triangles far more slowly than it copies), as meshes otherwise; pictures use
// nearest-neighbour sampling so that scaled level art stays crisp.
// Effects are cheap approximations: glow as a soft halo, inner glow as an additive flash, fill
// colour and monochrome as colour modes of the subtree, pixelate through small render targets,
// dissolve as a picture mixed on the CPU.
#pragma once

#include <SDL2/SDL_render.h>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/core/Bitmap.h"
#include "platform/core/Types.h"
#include "platform/render/CoverRegion.h"
#include "platform/render/Dissolve.h"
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

// What a sphere's shading was made for: where its bounds fell on the output, the direction from
// the camera to its centre, its opacity and the material and light it was lit with.
struct SphereLook {
  RectF bounds;
  float direction[3] = {0, 0, 0};
  float opacity = 0;
  std::array<float, 25> lighting{};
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
  // position, rotation and scale are not applied), running paint handlers in z-order. First
  // clears the output to `background`, if given, unless an opaque picture covers it; what such a
  // picture hides is not drawn. Does not present. Frees cached textures that were not drawn for
  // a while.
  void draw(Control& root, std::optional<SDL_Color> background = std::nullopt);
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
  // Part `source` (texture pixels) of a texture over `destination` (local units), cut to `clip`
  // and to the output; pieces out of view are not drawn, axis-aligned ones are plain copies.
  void drawTexture(const TextureRef& texture, const RectF& source, const RectF& destination,
                   const RectF& clip, SDL_Color tint, const Matrix& matrix,
                   SDL_BlendMode blend = SDL_BLENDMODE_BLEND);
  // The output's area in local units (the bounds of its corners mapped back).
  RectF outputInLocal(const Matrix& matrix) const;

 private:
  struct ActiveEffects {
    const GlowEffect* glow = nullptr;
    const InnerGlowEffect* innerGlow = nullptr;
    const FillRGBEffect* fillColor = nullptr;
    bool monochrome = false;
    const PixelateEffect* pixelate = nullptr;
    const RippleEffect* ripple = nullptr;
    const DissolveTransitionEffect* dissolve = nullptr;
  };
  static ActiveEffects activeEffects(const Control& control);

  // Where an unrotated picture lands on the output: its pixel (0, 0)'s corner and the output
  // pixels per picture pixel across and down. Every piece's edges are taken from it alone, so
  // that neighbouring pieces meet exactly.
  struct Placement {
    PointF origin;
    PointF perPixel;
  };
  void drawPiece(const TextureRef& texture, TexturePiece& piece, const RectF& source,
                 const RectF& destination, const RectF& seen, const Placement& placement,
                 SDL_Color tint, const Matrix& matrix, SDL_BlendMode blend);
  // The pixels of an unrotated copy of a piece.
  struct PieceCopy {
    SDL_Rect from{};              // texture pixels
    SDL_Rect to{};                // output pixels
    std::vector<SDL_Rect> shows;  // if any: the parts of `to` drawn (the rest is hidden later)
    int scaledWidth = 0;          // > 0: copied from the piece kept scaled to this size
    int scaledHeight = 0;         // (a software renderer's copy of a piece drawn scaled)

    // Texture pixels and the output pixels they land on, telling where any of the piece's pixels
    // lands: the copy's own, or for a copy of the piece kept scaled, the whole piece (`piece`, in
    // its texture) and where the whole scaled piece lands.
    struct Mapping {
      SDL_Rect from;
      SDL_Rect to;
    };
    Mapping mapping(const RectI& piece) const;
  };
  // A software renderer's copy of a piece: the piece kept at its output size, copied unscaled.
  // False when nothing of it lands in the output.
  bool scaledCopy(const TexturePiece& piece, const RectF& source, const RectF& destination,
                  const RectF& seen, const Placement& placement, const Matrix& matrix,
                  PieceCopy& copy) const;
  // The whole texture pixels and output pixels of an unrotated copy of `source` over the seen
  // part of `destination`; false when nothing of it lands in the output.
  bool plainCopy(const RectF& source, const RectF& destination, const RectF& seen,
                 const Matrix& matrix, SDL_Rect& from, SDL_Rect& to) const;
  static void applyColorEffects(const ActiveEffects& effects, DrawState& state);

  // Opaque covers (Occlusion.cpp). A cover is a control whose own look is opaque over most of
  // the output: what is drawn before it shows only in the border it leaves.
  struct Cover {
    Control* control = nullptr;
    SDL_Rect pixels{};  // the output pixels it hides
  };
  // A control near the top of the tree that may hide what is drawn before it.
  struct Candidate {
    Control* control = nullptr;
    DrawState state;
    int depth = 0;
    bool plain = false;     // no glow, pixelate or paint handler
    bool reshaped = false;  // rippled or dissolving: its pixels are not the picture's
  };
  // Finds this frame's covers and clears the output (or only its border) to `background`.
  void startFrame(Control& root, std::optional<SDL_Color> background);
  void findCandidates(Control& control, const DrawState& parent, bool isRoot, int depth,
                      std::vector<Candidate>& found);
  Cover largestCover(const std::vector<Candidate>& candidates);
  // The opaque pieces of the pictures from the first candidate on: what each hides of what is
  // drawn before it.
  void findCoveringPieces(const std::vector<Candidate>& candidates, std::size_t first);
  static bool isCoveringPicture(const Candidate& candidate);
  // Counts the covering pictures drawn so far, when `control` is drawn.
  void passCoveringPicture(const Control& control);
  // Clips a copy to the parts of it that no picture drawn later hides (to nothing: false); a copy
  // a software renderer scales is left whole.
  bool cutToUncovered(PieceCopy& copy) const;
  // Cuts what is drawn of a blended copy to the output pixels of the picture pixels of it that show
  // (to nothing: false).
  bool cutToContent(const ContentGrid& content, const RectI& pieceArea, const RectI& inTexture,
                    PieceCopy& copy) const;
  // Makes a copy, clipped to each part of it that shows, if it is cut.
  void renderCopy(SDL_Texture* texture, const PieceCopy& copy, SDL_Color tint, SDL_BlendMode blend);
  // A run's copy made part by part: flat parts filled with their colour, other opaque parts
  // without blending, empty ones not at all, see-through ones cut to where their pixels show; and,
  // finding covers, the output pixels its opaque parts paint over.
  void drawParts(SDL_Texture* texture, const TexturePiece& piece, const PieceCopy& copy,
                 SDL_Color tint, const ContentGrid* content);
  // The same on a software renderer: the copy made once clipped to its opaque parts, without
  // blending, and once clipped to its see-through parts where their pixels show.
  void copyParts(SDL_Texture* texture, const TexturePiece& piece, const PieceCopy& copy,
                 SDL_Color tint, const ContentGrid* content);
  void collectOpaqueParts(const TexturePiece& piece, const PieceCopy& copy);
  SDL_Rect opaquePixels(Control& control, const DrawState& state);
  bool isOpaquePicture(const Bitmap& bitmap, TextureVariant variant);
  SDL_Rect coveredPixels(const Matrix& matrix, const RectF& area) const;

  // Traversal (SceneRenderer.cpp).
  // A picture wholly outside the output, holding nothing that could draw elsewhere (controls,
  // enabled effects, a paint handler): skipped with its subtree, so that a frame costs what is
  // in view.
  bool isOutOfView(const Control& control, const Matrix& matrix) const;
  void drawControl(Control& control, const DrawState& parent, bool isRoot);
  void drawContent(Control& control, const DrawState& state, const ActiveEffects& effects);
  // The control's own look with its glows.
  void drawLook(Control& control, const DrawState& state, const ActiveEffects& effects);
  void runPaintHandler(Control& control, const DrawState& state);
  // The children of a control being drawn, read in place (a level's layer holds thousands): a
  // paint handler may free or move controls, so before one runs, every walk in progress keeps
  // handles to the rest of its list and skips what is gone.
  class ChildWalk;
  void holdWalks();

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
  // A radial fill of an unrotated plain rectangle: a driver shades its triangle fan, a software
  // renderer copies a layer painted row by row (RadialFill.h), kept until its
  // size or colours change; false (nothing drawn) for other shapes.
  bool fillRadialRectangle(const Gradient& gradient, const RectF& shape,
                           const std::vector<PointF>& outline, const DrawState& state);
  // The layer painted for that size and those colours unless it is already; false when it
  // cannot be made.
  bool paintRadialLayer(int width, int height, AlphaColor centre, AlphaColor rim);
  // A linear fill whose colour changes only from row to row of the output (a gradient down an
  // unrotated shape), as one run of pixels per row; false (nothing drawn) for other fills, and on
  // a GL renderer for a gradient linear over the whole shape (drawn as a mesh instead).
  bool fillRowGradient(const Gradient& gradient, const RectF& shape,
                       const std::vector<PointF>& outline, const DrawState& state);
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
  struct SphereLayer;
  // A sphere's kept shading drawn scaled to the sphere's bounds on the output now.
  void drawKeptSphere(SphereLayer& layer, const RectF& bounds);
  // A software renderer's copy of a kept shading at a size of its own; nullptr when it cannot
  // be made.
  SDL_Texture* scaledKeptSphere(SphereLayer& layer, int width, int height);
  // Frees the layers of spheres and radial fills not drawn in the frame just ended.
  void forgetUndrawnLayers();

  // Effects (DrawEffects.cpp).
  void drawGlow(Control& control, const DrawState& state, const GlowEffect& glow);
  void drawInnerGlow(Control& control, const DrawState& state, const InnerGlowEffect& glow);
  void drawPixelated(Control& control, const DrawState& state, const ActiveEffects& effects);
  // A picture drawn in horizontal bands shifted by a sine wave.
  void drawRippled(const Image& image, const DrawState& state, const RippleEffect& ripple);
  SDL_Texture* targetTexture(SDL_Texture*& slot, int width, int height);
  // A picture or picture fill dissolving into the effect's target (DrawDissolve.cpp).
  void drawDissolved(Control& control, const DrawState& state,
                     const DissolveTransitionEffect& dissolve);
  // A streaming texture of at least width x height in `slot`, grown when too small, in the
  // format for pixels all `opaque` or not (TextureStorage.h).
  SDL_Texture* streamingTexture(SDL_Texture*& slot, int width, int height, bool opaque = false);

  SDL_Renderer* renderer_;
  TextEngine& text_;
  bool software_;  // copies scale pixel by pixel: pieces are kept at their output size
  TextureCache textures_;
  PaintGuard paintGuard_;
  Control* cover_ = nullptr;      // this frame's cover
  std::vector<SDL_Rect> border_;  // the output it leaves uncovered
  bool beneathCover_ = false;     // the cover is still to come: looks show only in the border
  CoverRegion coveringPieces_;    // the opaque pieces of this frame's pictures, in drawing order
  std::vector<const Control*> coveringPictures_;  // their pictures, in drawing order
  std::size_t picturesPassed_ = 0;                // of them, those drawn so far
  std::vector<SDL_Rect>* collecting_ = nullptr;   // finding covers: opaque copies land here
  std::vector<ChildWalk*> walks_;                 // innermost last
  bool pixelating_ = false;
  SDL_Texture* pixelateFull_ = nullptr;
  SDL_Texture* pixelateSmall_ = nullptr;
  // The last dissolved picture, made again only when what it was made from changes.
  struct DissolveKey {
    std::uintptr_t base = 0;
    std::uint64_t baseVersion = 0;
    std::uintptr_t target = 0;
    std::uint64_t targetVersion = 0;
    float progress = 0, seed = 0;
    int width = 0, height = 0;
    bool sameSize(int w, int h) const { return width == w && height == h; }
    friend bool operator==(const DissolveKey&, const DissolveKey&) = default;
  };
  DissolveKey dissolveKey_;
  Dissolve dissolver_;
  SDL_Texture* dissolveTexture_ = nullptr;
  // A sphere's shading, kept and drawn again scaled while the sphere looks the same (Draw3D.cpp).
  struct SphereLayer {
    SDL_Texture* texture = nullptr;
    SDL_Rect box{};      // the output pixels it was shaded for, from (0, 0) of the texture
    SphereLook look;     // what it was shaded for (opacity below 0: never drawn again)
    bool drawn = false;  // in this frame
    // A software renderer's: the shading's pixels, row by row, and the shading scaled to the
    // size it was last drawn at (0 x 0: none yet), from (0, 0) of its texture.
    std::vector<std::uint32_t> pixels;
    SDL_Texture* scaled = nullptr;
    int scaledWidth = 0;
    int scaledHeight = 0;
  };
  static void releaseSphereLayer(SphereLayer& layer);
  std::map<std::pair<const Viewport3D*, const Sphere*>, SphereLayer> sphereLayers_;
  struct RadialLayer {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    AlphaColor centre = 0, rim = 0;
    bool drawn = false;  // in this frame
  };
  RadialLayer radialLayer_;  // a software renderer's last radial fill
};

// Where an image's picture lands in its own units for its wrap mode (Tile: the whole control).
RectF imageDestination(const Image& image);

}  // namespace platform::render
