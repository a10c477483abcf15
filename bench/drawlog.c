// drawlog: counts the pixels a program's SDL renderer is asked to cover, loaded before SDL
// (LD_PRELOAD) by bench/side-by-side. Every copy, fill, clear and mesh a program hands its
// renderer is measured on the output: its area within the clip rectangle and the viewport, after
// the renderer's scale; a rotated copy counts its rectangle's area. Pixels drawn into a texture
// count as well as those drawn to the window. Each present ends a frame. Every 30 frames the
// totals are written to the file named by DRAWLOG_FILE, one "name value" a line: frames, draws,
// pixels, blended (pixels drawn with blending) and window (the window's pixels). DRAWLOG_TRACE
// lists the draws of one frame.
//
// Calls SDL makes to itself do not pass through here (its public functions are entered once), so
// nothing is counted twice.
#define _GNU_SOURCE
#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>

static struct {
  unsigned long long frames, draws;
  double pixels, blended, window;
} totals;

#define REAL(name) ((__typeof__(&name))dlsym(RTLD_NEXT, #name))

static void save(void) {
  const char* path = getenv("DRAWLOG_FILE");
  if (path == NULL) return;
  char temporary[4096];
  snprintf(temporary, sizeof temporary, "%s.part", path);
  FILE* out = fopen(temporary, "w");
  if (out == NULL) return;
  fprintf(out, "frames %llu\ndraws %llu\npixels %.0f\nblended %.0f\nwindow %.0f\n", totals.frames,
          totals.draws, totals.pixels, totals.blended, totals.window);
  fclose(out);
  rename(temporary, path);
}

// The part of the output a draw may touch, in the renderer's own units (before its scale): the
// viewport's size, cut by the clip rectangle when one is set.
typedef struct {
  double left, top, right, bottom, scale;
} Area;

static Area areaOf(SDL_Renderer* renderer) {
  SDL_Rect viewport;
  SDL_RenderGetViewport(renderer, &viewport);
  float sx = 1, sy = 1;
  SDL_RenderGetScale(renderer, &sx, &sy);
  Area area = {0, 0, viewport.w, viewport.h, (double)sx * sy};
  if (SDL_RenderIsClipEnabled(renderer)) {
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer, &clip);
    area.left = fmax(area.left, clip.x);
    area.top = fmax(area.top, clip.y);
    area.right = fmin(area.right, clip.x + clip.w);
    area.bottom = fmin(area.bottom, clip.y + clip.h);
  }
  return area;
}

// DRAWLOG_TRACE=N lists each draw of frame N on the standard error: its pixels, blended or not.
static void trace(double pixels, int blended) {
  static long long frame = -2;
  if (frame == -2) frame = getenv("DRAWLOG_TRACE") ? atoll(getenv("DRAWLOG_TRACE")) : -1;
  if ((long long)totals.frames == frame)
    fprintf(stderr, "drawlog: draw %llu: %.0f pixels%s\n", totals.draws, pixels,
            blended ? " blended" : "");
}

static void count(SDL_Renderer* renderer, double units, int blended) {
  if (units <= 0) return;
  const double pixels = units * areaOf(renderer).scale;
  trace(pixels, blended);
  totals.draws++;
  totals.pixels += pixels;
  if (blended) totals.blended += pixels;
}

static double rectangle(SDL_Renderer* renderer, double x, double y, double w, double h) {
  const Area a = areaOf(renderer);
  const double width = fmin(x + w, a.right) - fmax(x, a.left);
  const double height = fmin(y + h, a.bottom) - fmax(y, a.top);
  return width > 0 && height > 0 ? width * height : 0;
}

static double wholeArea(SDL_Renderer* renderer) {
  const Area a = areaOf(renderer);
  return a.right > a.left && a.bottom > a.top ? (a.right - a.left) * (a.bottom - a.top) : 0;
}

static int textureBlends(SDL_Texture* texture) {
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  SDL_GetTextureBlendMode(texture, &mode);
  return mode != SDL_BLENDMODE_NONE;
}

static int drawBlends(SDL_Renderer* renderer) {
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  SDL_GetRenderDrawBlendMode(renderer, &mode);
  return mode != SDL_BLENDMODE_NONE;
}

// A triangle's area within the area (the triangle cut by each side in turn).
static double triangle(const Area* a, const double xs[3], const double ys[3]) {
  double px[12], py[12], qx[12], qy[12];
  int n = 3;
  for (int i = 0; i < 3; ++i) px[i] = xs[i], py[i] = ys[i];
  for (int side = 0; side < 4 && n > 0; ++side) {
    int m = 0;
    for (int i = 0; i < n; ++i) {
      const int j = (i + 1) % n;
      const double limit = side == 0   ? a->left
                           : side == 1 ? a->right
                           : side == 2 ? a->top
                                       : a->bottom;
      const double vi = side < 2 ? px[i] : py[i];
      const double vj = side < 2 ? px[j] : py[j];
      const int inI = side % 2 == 0 ? vi >= limit : vi <= limit;
      const int inJ = side % 2 == 0 ? vj >= limit : vj <= limit;
      if (inI) qx[m] = px[i], qy[m] = py[i], ++m;
      if (inI != inJ) {
        const double t = (limit - vi) / (vj - vi);
        qx[m] = px[i] + (px[j] - px[i]) * t;
        qy[m] = py[i] + (py[j] - py[i]) * t;
        ++m;
      }
    }
    n = m;
    for (int i = 0; i < n; ++i) px[i] = qx[i], py[i] = qy[i];
  }
  double twice = 0;
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    twice += px[i] * py[j] - px[j] * py[i];
  }
  return fabs(twice) / 2;
}

static double mesh(SDL_Renderer* renderer, const float* xy, int stride, int vertices,
                   const void* indices, int indexCount, int indexSize) {
  const Area a = areaOf(renderer);
  const int corners = indices != NULL ? indexCount : vertices;
  double sum = 0;
  for (int t = 0; t + 2 < corners; t += 3) {
    double xs[3], ys[3];
    for (int k = 0; k < 3; ++k) {
      int v = t + k;
      if (indices != NULL) {
        v = indexSize == 4   ? ((const int*)indices)[t + k]
            : indexSize == 2 ? ((const Uint16*)indices)[t + k]
                             : ((const Uint8*)indices)[t + k];
      }
      const float* p = (const float*)((const char*)xy + (size_t)v * stride);
      xs[k] = p[0];
      ys[k] = p[1];
    }
    sum += triangle(&a, xs, ys);
  }
  return sum;
}

int SDL_RenderCopy(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* src, const SDL_Rect* dst) {
  count(r, dst ? rectangle(r, dst->x, dst->y, dst->w, dst->h) : wholeArea(r), textureBlends(t));
  return REAL(SDL_RenderCopy)(r, t, src, dst);
}

int SDL_RenderCopyF(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* src, const SDL_FRect* dst) {
  count(r, dst ? rectangle(r, dst->x, dst->y, dst->w, dst->h) : wholeArea(r), textureBlends(t));
  return REAL(SDL_RenderCopyF)(r, t, src, dst);
}

static double turned(SDL_Renderer* r, double x, double y, double w, double h, double angle) {
  if (fmod(angle, 360) == 0) return rectangle(r, x, y, w, h);
  const double bound = fmax(w, h) * 1.5;
  const double inside = rectangle(r, x + w / 2 - bound / 2, y + h / 2 - bound / 2, bound, bound);
  return inside * (w * h) / (bound * bound);
}

int SDL_RenderCopyEx(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* src, const SDL_Rect* dst,
                     const double angle, const SDL_Point* centre, const SDL_RendererFlip flip) {
  count(r, dst ? turned(r, dst->x, dst->y, dst->w, dst->h, angle) : wholeArea(r), textureBlends(t));
  return REAL(SDL_RenderCopyEx)(r, t, src, dst, angle, centre, flip);
}

int SDL_RenderCopyExF(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* src, const SDL_FRect* dst,
                      const double angle, const SDL_FPoint* centre, const SDL_RendererFlip flip) {
  count(r, dst ? turned(r, dst->x, dst->y, dst->w, dst->h, angle) : wholeArea(r), textureBlends(t));
  return REAL(SDL_RenderCopyExF)(r, t, src, dst, angle, centre, flip);
}

int SDL_RenderFillRect(SDL_Renderer* r, const SDL_Rect* rect) {
  count(r, rect ? rectangle(r, rect->x, rect->y, rect->w, rect->h) : wholeArea(r), drawBlends(r));
  return REAL(SDL_RenderFillRect)(r, rect);
}

int SDL_RenderFillRectF(SDL_Renderer* r, const SDL_FRect* rect) {
  count(r, rect ? rectangle(r, rect->x, rect->y, rect->w, rect->h) : wholeArea(r), drawBlends(r));
  return REAL(SDL_RenderFillRectF)(r, rect);
}

int SDL_RenderFillRects(SDL_Renderer* r, const SDL_Rect* rects, int n) {
  for (int i = 0; i < n; ++i)
    count(r, rectangle(r, rects[i].x, rects[i].y, rects[i].w, rects[i].h), drawBlends(r));
  return REAL(SDL_RenderFillRects)(r, rects, n);
}

int SDL_RenderFillRectsF(SDL_Renderer* r, const SDL_FRect* rects, int n) {
  for (int i = 0; i < n; ++i)
    count(r, rectangle(r, rects[i].x, rects[i].y, rects[i].w, rects[i].h), drawBlends(r));
  return REAL(SDL_RenderFillRectsF)(r, rects, n);
}

int SDL_RenderClear(SDL_Renderer* r) {
  SDL_Rect viewport;
  SDL_RenderGetViewport(r, &viewport);
  count(r, (double)viewport.w * viewport.h, 0);
  return REAL(SDL_RenderClear)(r);
}

int SDL_RenderGeometry(SDL_Renderer* r, SDL_Texture* t, const SDL_Vertex* vertices, int n,
                       const int* indices, int indexCount) {
  count(r, mesh(r, &vertices->position.x, sizeof *vertices, n, indices, indexCount, 4),
        t ? textureBlends(t) : drawBlends(r));
  return REAL(SDL_RenderGeometry)(r, t, vertices, n, indices, indexCount);
}

int SDL_RenderGeometryRaw(SDL_Renderer* r, SDL_Texture* t, const float* xy, int xyStride,
                          const SDL_Color* color, int colorStride, const float* uv, int uvStride,
                          int n, const void* indices, int indexCount, int indexSize) {
  count(r, mesh(r, xy, xyStride, n, indices, indexCount, indexSize),
        t ? textureBlends(t) : drawBlends(r));
  return REAL(SDL_RenderGeometryRaw)(r, t, xy, xyStride, color, colorStride, uv, uvStride, n,
                                     indices, indexCount, indexSize);
}

void SDL_RenderPresent(SDL_Renderer* r) {
  int w = 0, h = 0;
  if (SDL_GetRenderTarget(r) == NULL) SDL_GetRendererOutputSize(r, &w, &h);
  if (w > 0) totals.window = (double)w * h;
  totals.frames++;
  if (totals.frames % 30 == 0) save();
  REAL(SDL_RenderPresent)(r);
}
