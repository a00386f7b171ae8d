/*
 * A captured display is kept as plain pixels, and each repaint uploads them to a texture and
 * scales that to the window's present size. Keeping the pixels apart from the textures lets a
 * repaint happen at any time, even after the textures were dropped. Textures are created on first
 * need, and mouse positions are mapped back through the same area calculation that places the
 * picture.
 */
#include "game/platform/host/window.h"

#include <stdexcept>
#include <string>

#include "game/platform/host/layout.h"

namespace trumlix {
namespace {

template <typename Handle>
Handle* Required(Handle* handle) {
    if (handle == nullptr) {
        throw std::runtime_error(std::string("Das Fenster lässt sich nicht öffnen: ") +
                                 SDL_GetError());
    }
    return handle;
}

SDL_Window* OpenHiddenWindow() {
    SDL_Rect desktop{};
    SDL_Rect usable{};
    SDL_GetDisplayBounds(0, &desktop);
    SDL_GetDisplayUsableBounds(0, &usable);
    const int multiple = FirstWindowMultiple({desktop.w, desktop.h}, {usable.w, usable.h});
    return Required(
        SDL_CreateWindow("TRUMLIX BOSANE", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         SCREEN_WIDTH * multiple, SCREEN_HEIGHT * multiple,
                         SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
}

SDL_Renderer* CreateRenderer(SDL_Window* window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    // Only when the software renderer fails as well does Required throw.
    return Required(renderer ? renderer : SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
}

}  // namespace

// The renderer needs the window, so the members' declaration order matters: the window is created
// first, and on destruction the textures go first, then the renderer, then the window.
Window::Window() : window_(OpenHiddenWindow()), renderer_(CreateRenderer(window_.get())) {
    // Only now: creating the renderer may have replaced the window, which would have flashed.
    SDL_ShowWindow(window_.get());
}

void Window::Capture(const Display& display, bool blinkVisible) {
    RenderDisplay(display, blinkVisible, std::span<std::uint32_t, SCREEN_PIXELS>(picture_));
}

void Window::Repaint() {
    int width = 0;
    int height = 0;
    // The size is asked for anew each time, so a resized window needs no other handling than a
    // repaint.
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    const Rect area = PictureArea(width, height);

    SDL_Texture* texture = Upload();
    // At 2.5 times the screen width, the division gives 2 and the picture is first enlarged 3
    // times. An exact multiple is drawn directly from the small texture.
    if (area.Width() % SCREEN_WIDTH != 0) {
        // Up to the next multiple with hard edges and then smoothly down keeps all pixels equal.
        texture = Enlarge(texture, area.Width() / SCREEN_WIDTH + 1);
    }
    const SDL_Rect target{area.left, area.top, area.Width(), area.Height()};
    SDL_RenderClear(renderer_.get());
    SDL_RenderCopy(renderer_.get(), texture, nullptr, &target);
    SDL_RenderPresent(renderer_.get());
}

void Window::DropTextures() {
    // Upload and Enlarge create whatever is empty, so the next repaint restores both. The
    // remembered multiple may stay, because the empty pointer is tested first.
    screen_.reset();
    enlarged_.reset();
}

Point Window::ScreenPixel(Point inWindow) const {
    // Events count in the window's own units, which on a high-density display are not its pixels.
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return ScreenPixelAt(inWindow, PictureArea(width, height));
}

Window::Owned<SDL_Texture> Window::CreateTexture(SDL_TextureAccess access, int multiple,
                                                 SDL_ScaleMode mode) {
    Owned<SDL_Texture> texture(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB888, access,
                                                 SCREEN_WIDTH * multiple,
                                                 SCREEN_HEIGHT * multiple));
    SDL_SetTextureScaleMode(texture.get(), mode);
    return texture;
}

SDL_Texture* Window::Upload() {
    if (!screen_) {
        screen_ = CreateTexture(SDL_TEXTUREACCESS_STREAMING, 1, SDL_ScaleModeNearest);
    }
    // The last argument is the length of a row in bytes, not in pixels.
    SDL_UpdateTexture(screen_.get(), nullptr, picture_.data(), SCREEN_WIDTH * sizeof picture_[0]);
    return screen_.get();
}

SDL_Texture* Window::Enlarge(SDL_Texture* screen, int multiple) {
    // The enlarged texture is reused until the window needs another multiple.
    if (!enlarged_ || enlargedMultiple_ != multiple) {
        enlarged_ = CreateTexture(SDL_TEXTUREACCESS_TARGET, multiple, SDL_ScaleModeLinear);
        enlargedMultiple_ = multiple;
    }
    if (!enlarged_ || SDL_SetRenderTarget(renderer_.get(), enlarged_.get()) != 0) {
        return screen;  // Uneven pixels are better than none.
    }
    SDL_RenderCopy(renderer_.get(), screen, nullptr, nullptr);
    // Drawing must return to the window here, or Repaint would clear and draw into the texture
    // instead.
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    return enlarged_.get();
}

}  // namespace trumlix
