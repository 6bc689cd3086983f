#pragma once
#include <map>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace platform {
class Log;
}

namespace platform::frontend {

/// The drawn sprites as textures of one renderer, made on first use.
class SpriteTextures {
public:
    explicit SpriteTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    /// The texture of a sprite name (an unknown name shares the square's).
    SDL_Texture* get(const std::string& name);

private:
    SDL_Renderer* renderer_;
    std::map<std::string, SDL_Texture*> textures_;
};

/// A rendered line (or block) of text.
struct TextImage {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

/// Text rendered with SDL_ttf, kept as textures while it is drawn: a counter re-renders only when
/// its text changes. Entries unused for a few seconds are dropped.
class TextCache {
public:
    TextCache(SDL_Renderer* renderer, std::string fontPath, Log& log);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    /// White text of a pixel height; `wrapWidth` > 0 breaks lines to fit. Empty when there is no font.
    TextImage get(const std::string& text, int pixelHeight, int wrapWidth = 0);
    /// Called once a frame: forgets what was not drawn lately.
    void endFrame();
    std::size_t size() const { return entries_.size(); }
    /// Texts rendered since the cache was made (for the tests of the cache itself).
    int renders() const { return renders_; }

private:
    struct Entry {
        TextImage image;
        long lastUsed = 0;
    };
    TTF_Font* font(int pixelHeight);

    SDL_Renderer* renderer_;
    std::string fontPath_;
    Log& log_;
    std::map<int, TTF_Font*> fonts_;
    std::map<std::string, Entry> entries_;
    long frame_ = 0;
    int renders_ = 0;
    bool reported_ = false;
};

}  // namespace platform::frontend
