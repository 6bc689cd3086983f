#pragma once
#include <SDL.h>

#include <span>
#include <vector>

namespace platform::frontend {

/// Gathers the frame's triangles and sends those of one texture in one SDL_RenderGeometry call.
/// Each texture carries its own blend mode, so a run of one texture is a run of one blend mode
/// too; a change of texture sends what was gathered, so the drawing order stays as given.
/// Pictures that lie wholly outside the screen are dropped.
class DrawBatch {
public:
    /// One call sent to SDL: a texture (null for flat colour) and its triangles.
    struct Call {
        SDL_Texture* texture = nullptr;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };

    explicit DrawBatch(SDL_Renderer* renderer) : renderer_(renderer) {}

    /// Starts a frame on a screen of this many pixels; 0 by 0 drops nothing.
    void beginFrame(int width, int height);
    /// A picture stretched over four corners (top-left, top-right, bottom-right, bottom-left).
    void addQuad(SDL_Texture* texture, const SDL_Vertex (&corners)[4]);
    /// Triangles by index into `vertices`.
    void addTriangles(SDL_Texture* texture, std::span<const SDL_Vertex> vertices, std::span<const int> indices);
    /// Sends what was gathered; called before drawing with SDL directly and at the end of a frame.
    void flush();

    SDL_Renderer* renderer() const { return renderer_; }
    /// Calls sent since the frame began.
    int callCount() const { return calls_; }
    /// With `keep`, every call of a frame is also kept (the drawing benchmark replays them).
    void keepCalls(bool keep) { keep_ = keep; }
    const std::vector<Call>& keptCalls() const { return kept_; }

private:
    bool offScreen(const SDL_Vertex (&corners)[4]) const;
    void send(SDL_Texture* texture, const SDL_Vertex* vertices, int count, const int* indices, int indexCount);

    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    float width_ = 0.0f, height_ = 0.0f;
    int calls_ = 0;
    bool keep_ = false;
    std::vector<Call> kept_;
};

}  // namespace platform::frontend
