/*
 * Turns drawn sprites and text into textures of one SDL renderer and keeps them for reuse. Sprite
 * textures stay until their owner is destroyed, while text textures go once they have been unused
 * for a number of endFrame calls. Both classes own what they hand out, so callers must not destroy
 * it, and both must be destroyed before the renderer, which frees its textures itself.
 */
#include "platform/frontend/Textures.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "platform/core/Services.hpp"
#include "platform/frontend/Settings.hpp"
#include "platform/frontend/Sprites.hpp"

namespace platform::frontend {

SpriteTextures::~SpriteTextures() {
    for (auto& [name, t] : textures_) SDL_DestroyTexture(t);
}

SDL_Texture* SpriteTextures::get(const std::string& requested) {
    // Unknown names become "square" before the lookup, so they share one texture.
    const std::string name = isDrawnSprite(requested) ? requested : "square";
    if (auto it = textures_.find(name); it != textures_.end()) return it->second;
    const Pixels p = drawSprite(name);
    // RGBA32 means the bytes R, G, B, A in memory order on any machine, which is how Pixels stores
    // them.
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, p.width, p.height);
    if (t) {
        SDL_UpdateTexture(t, nullptr, p.rgba.data(), p.width * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    }
    // A failed creation is stored as null too, so it is not tried again at each draw.
    textures_[name] = t;
    return t;
}

TextCache::TextCache(SDL_Renderer* renderer, std::string fontPath, Log& log)
    : renderer_(renderer), fontPath_(std::move(fontPath)), log_(log) {
    // A failure is only logged; font() then finds SDL_ttf not started and get() returns empty
    // images.
    if (!TTF_WasInit() && TTF_Init() != 0) log_.error(std::string("text cannot be drawn: ") + TTF_GetError());
}

TextCache::~TextCache() {
    for (auto& [key, e] : entries_) SDL_DestroyTexture(e.image.texture);
    // Fonts have to be closed while SDL_ttf is still running.
    for (auto& [size, f] : fonts_) TTF_CloseFont(f);
}

TTF_Font* TextCache::font(int pixelHeight) {
    if (auto it = fonts_.find(pixelHeight); it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_WasInit() ? TTF_OpenFont(fontPath_.c_str(), pixelHeight) : nullptr;
    // A file that is no font would make every text vanish; the default font stands in for it.
    const std::string fallback = Settings{}.font;
    if (!f && TTF_WasInit() && fontPath_ != fallback) {
        log_.error("font " + fontPath_ + " cannot be opened: " + TTF_GetError() + " - using " + fallback);
        reported_ = true;
        // Replacing the path makes later sizes open the fallback directly, without a second
        // message.
        fontPath_ = fallback;
        f = TTF_OpenFont(fontPath_.c_str(), pixelHeight);
    }
    if (!f && !reported_) {
        reported_ = true;
        log_.error("font " + fontPath_ + " cannot be opened: " + TTF_GetError());
    }
    if (f) TTF_SetFontWrappedAlign(f, TTF_WRAPPED_ALIGN_CENTER);
    // Null is stored as well, so a font that fails is tried once per height, not once per text.
    fonts_[pixelHeight] = f;
    return f;
}

TextImage TextCache::get(const std::string& text, int pixelHeight, int wrapWidth) {
    if (text.empty()) return {};
    // Clamped before the key is built, so heights 3 and 6 share one entry.
    pixelHeight = std::clamp(pixelHeight, 6, 240);
    // Both numbers come first, each closed by a colon, so text that itself contains colons cannot
    // imitate another key.
    const std::string key = std::to_string(pixelHeight) + ":" + std::to_string(wrapWidth) + ":" + text;
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastUsed = frame_;
        return it->second.image;
    }
    TTF_Font* f = font(pixelHeight);
    if (!f) return {};
    const SDL_Color white{255, 255, 255, 255};
    // The wrapping renderer also breaks at newlines; a width of 0 breaks only there.
    SDL_Surface* s =
        TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), white, static_cast<Uint32>(std::max(wrapWidth, 0)));
    ++renders_;
    TextImage image;
    if (s) {
        image.texture = SDL_CreateTextureFromSurface(renderer_, s);
        image.width = s->w;
        image.height = s->h;
        SDL_FreeSurface(s);
        if (image.texture) {
            SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(image.texture, SDL_ScaleModeLinear);
        }
    }
    // Stored even if rendering failed, so the same text is not rendered again each frame.
    entries_[key] = {image, frame_};
    return image;
}

void TextCache::endFrame() {
    ++frame_;
    constexpr long keepFrames = 180;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // Text last fetched in frame 10 goes when the count reaches 191. Fetch an image again each
        // frame instead of keeping it, since this destroys its texture.
        if (frame_ - it->second.lastUsed > keepFrames) {
            SDL_DestroyTexture(it->second.image.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform::frontend
