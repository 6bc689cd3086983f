#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;

namespace platform::frontend {

/// A frame read back from a drawing surface: RGBA, 8 bits a channel, rows from the top.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    /// The pixel's red, green, blue and alpha, 0..255.
    std::array<int, 4> at(int x, int y) const;
};

/// A software renderer drawing into memory: needs no display, no video driver and no GPU.
class OffscreenTarget {
public:
    /// Raises std::runtime_error when SDL cannot make the surface or the renderer.
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    /// Finishes the drawing so far.
    void finish() const;
    /// Finishes the drawing so far and copies the pixels out.
    Picture read() const;
    /// Writes the drawing so far as a PNG file; raises std::runtime_error when it cannot.
    void savePng(const std::string& path) const;

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

/// Reads a PNG file (the screenshots); raises std::runtime_error when it cannot.
Picture loadPng(const std::string& path);

}  // namespace platform::frontend
