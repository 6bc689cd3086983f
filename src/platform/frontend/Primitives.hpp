#pragma once
// Textured and coloured shapes drawn with SDL_RenderGeometry, so any turn or mirror shows.
#include <SDL.h>

#include <array>

#include "platform/core/Math.hpp"
#include "platform/frontend/DrawBatch.hpp"
#include "platform/frontend/Layout.hpp"

namespace platform::frontend {

SDL_Color toSdl(Color c);

/// Corners in the order top-left, top-right, bottom-right, bottom-left of the picture.
using Quad = std::array<Vec2, 4>;

// Each shape goes into a batch (the renderer's frame), or, given an SDL renderer, is drawn at once.

/// A picture (or, with a null texture, a flat colour) stretched over four screen corners.
/// `uv` are the picture coordinates of the corners (0..1, y down).
void drawQuad(DrawBatch& b, SDL_Texture* t, const Quad& corners, const Quad& uv, SDL_Color c);
void drawQuad(SDL_Renderer* r, SDL_Texture* t, const Quad& corners, const Quad& uv, SDL_Color c);
/// An axis-aligned rectangle showing the part `uv` of the picture.
void drawRect(DrawBatch& b, SDL_Texture* t, const Rect& at, const Rect& uv, SDL_Color c);
void drawRect(SDL_Renderer* r, SDL_Texture* t, const Rect& at, const Rect& uv, SDL_Color c);
/// A nine-slice picture: corners keep `corner` pixels, edges and middle stretch.
void drawSliced(DrawBatch& b, SDL_Texture* t, const Rect& at, float corner, SDL_Color c);
void drawSliced(SDL_Renderer* r, SDL_Texture* t, const Rect& at, float corner, SDL_Color c);
/// A pie of the rectangle: `fraction` of a turn, clockwise from the top.
void drawRadial(DrawBatch& b, SDL_Texture* t, const Rect& at, float fraction, SDL_Color c);
void drawRadial(SDL_Renderer* r, SDL_Texture* t, const Rect& at, float fraction, SDL_Color c);
/// A texture at its own size times `scale`, centred on a point, tinted.
void drawCentred(DrawBatch& b, SDL_Texture* t, int w, int h, Vec2 centre, SDL_Color c, float scale = 1.0f);
void drawCentred(SDL_Renderer* r, SDL_Texture* t, int w, int h, Vec2 centre, SDL_Color c, float scale = 1.0f);

}  // namespace platform::frontend
