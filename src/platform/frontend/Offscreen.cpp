/*
 * Draws through SDL's software renderer into a surface in memory, then hands the pixels out as a
 * packed picture or a PNG file. SDL queues drawing commands, so each way out flushes the renderer
 * before it touches the surface. Loaded PNG files pass through the same conversion as frames read
 * back, which gives both one pixel layout.
 */
#include "platform/frontend/Offscreen.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <stdexcept>

namespace platform::frontend {

namespace {

// RGBA32 means red, green, blue, alpha in byte order on any machine, which Picture::at relies on.
// The source surface stays the caller's to free.
Picture copyOut(SDL_Surface* surface) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) throw std::runtime_error(std::string("cannot read the picture: ") + SDL_GetError());
    Picture p{rgba->w, rgba->h,
              std::vector<std::uint8_t>(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h) * 4)};
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // A surface row can be padded to a pitch wider than its pixels; copying row by row leaves
        // the padding out.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        std::copy(row, row + rgba->w * 4, p.rgba.begin() + static_cast<std::ptrdiff_t>(y) * rgba->w * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return p;
}

}  // namespace

std::array<int, 4> Picture::at(int x, int y) const {
    // A point outside the picture reads as transparent black.
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    const auto* px =
        &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4];
    return {px[0], px[1], px[2], px[3]};
}

OffscreenTarget::OffscreenTarget(int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) throw std::runtime_error(std::string("cannot make an offscreen surface: ") + SDL_GetError());
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        // The destructor does not run when a constructor throws, so the surface is freed here.
        SDL_FreeSurface(surface_);
        throw std::runtime_error(std::string("cannot make a software renderer: ") + SDL_GetError());
    }
}

OffscreenTarget::~OffscreenTarget() {
    // The renderer draws into the surface, so it goes first.
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

void OffscreenTarget::finish() const { SDL_RenderFlush(renderer_); }

Picture OffscreenTarget::read() const {
    SDL_RenderFlush(renderer_);
    return copyOut(surface_);
}

void OffscreenTarget::savePng(const std::string& path) const {
    SDL_RenderFlush(renderer_);
    if (IMG_SavePNG(surface_, path.c_str()) != 0)
        throw std::runtime_error("cannot write " + path + ": " + IMG_GetError());
}

Picture loadPng(const std::string& path) {
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> s(IMG_Load(path.c_str()), SDL_FreeSurface);
    if (!s) throw std::runtime_error("cannot read " + path + ": " + IMG_GetError());
    return copyOut(s.get());
}

}  // namespace platform::frontend
