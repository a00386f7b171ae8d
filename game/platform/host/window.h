#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/platform/display.h"
#include "game/platform/host/sdl.h"

namespace trumlix {

/// The window: shows a `Display` at 4:3 on black, with sharp pixels at every size.
class Window {
public:
    /// Needs SDL's video subsystem. Throws when no window can be opened.
    Window();

    /// Takes a new picture, to be seen at the next `Repaint`.
    void Capture(const Display& display, bool blinkVisible);

    void Repaint();

    /// Forgets the textures, after the graphics device has lost them.
    void DropTextures();

    /// The screen pixel at a position that a mouse event gives.
    Point ScreenPixel(Point inWindow) const;

private:
    struct Destroyer {
        void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
        void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
        void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    };
    template <typename Handle>
    using Owned = std::unique_ptr<Handle, Destroyer>;

    Owned<SDL_Texture> CreateTexture(SDL_TextureAccess access, int multiple, SDL_ScaleMode mode);
    SDL_Texture* Upload();
    SDL_Texture* Enlarge(SDL_Texture* screen, int multiple);

    std::vector<std::uint32_t> picture_ = std::vector<std::uint32_t>(SCREEN_PIXELS);
    Owned<SDL_Window> window_;
    Owned<SDL_Renderer> renderer_;
    Owned<SDL_Texture> screen_;
    Owned<SDL_Texture> enlarged_;
    int enlargedMultiple_ = 0;
};

}  // namespace trumlix
