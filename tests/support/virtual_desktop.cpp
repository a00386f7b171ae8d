#include "tests/support/virtual_desktop.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xfixes.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <span>
#include <stdexcept>

#include "game/platform/host/layout.h"
#include "tests/support/folder.h"

namespace trumlix {
namespace {

std::uint8_t NearestColour(std::uint32_t pixel) {
    static const auto colours = [] {
        std::array<std::uint32_t, 16> shown{};
        std::ranges::transform(DEFAULT_PALETTE, shown.begin(), TrueColour);
        return shown;
    }();
    const auto distance = [pixel](std::uint32_t colour) {
        int sum = 0;
        for (const int shift : {0, 8, 16}) {
            sum += std::abs(static_cast<int>(pixel >> shift & 255) -
                            static_cast<int>(colour >> shift & 255));
        }
        return sum;
    };
    const auto* nearest = std::ranges::find(colours, pixel);
    if (nearest == colours.end()) {
        nearest = std::ranges::min_element(colours, {}, distance);
    }
    return static_cast<std::uint8_t>(nearest - colours.begin());
}

Point MiddleOf(Point screenPixel, Rect area) {
    return area.TopLeft() + Point{(2 * screenPixel.x + 1) * area.Width() / (2 * SCREEN_WIDTH),
                                  (2 * screenPixel.y + 1) * area.Height() / (2 * SCREEN_HEIGHT)};
}

/// Waits for the server, and points the environment at it and away from the user's own devices.
::Display* ConnectTo(RunningProgram& server) {
    server.AwaitWhileRunning("the X server", [&] { return ReadFile("display").ends_with('\n'); });
    setenv("DISPLAY", (":" + std::to_string(std::stoi(ReadFile("display")))).c_str(), 1);
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("ALSA_CONFIG_PATH", "/dev/null", 1);
    for (const char* name : {"WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "XMODIFIERS", "SESSION_MANAGER",
                             "SDL_VIDEODRIVER", "COMSPEC"}) {
        unsetenv(name);
    }
    ::Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        throw std::runtime_error("no connection to the X server: " + server.Output());
    }
    // A window may vanish between two requests.
    XSetErrorHandler([](::Display*, XErrorEvent*) { return 0; });
    return display;
}

}  // namespace

struct VirtualDesktop::Connection {
    explicit Connection(RunningProgram& server) : display(ConnectTo(server)) {}
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { XCloseDisplay(display); }

    ::Window FocusedWindow() const {
        ::Window window = 0;
        int revertTo = 0;
        XGetInputFocus(display, &window, &revertTo);
        return window;
    }

    ::Display* display;
};

VirtualDesktop::VirtualDesktop(int width, int height)
    : server_({"sh", "-c",
               "exec Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 " + std::to_string(width) +
                   'x' + std::to_string(height) + "x24 3>display"},
              "server.log"),
      x_(std::make_unique<Connection>(server_)),
      // A home of its own keeps the user's settings out, and is where it runs the command.
      windowManager_(
          {"sh", "-c", "XDG_CONFIG_HOME= HOME=$PWD exec openbox --startup 'touch managed'"},
          "manager.log") {
    RunCommand({"setxkbmap", "de"});
    windowManager_.AwaitWhileRunning("the window manager",
                                     [] { return std::filesystem::exists("managed"); });
}

VirtualDesktop::~VirtualDesktop() = default;

unsigned long VirtualDesktop::GameWindow() const {
    // Going by the focus means that a window that is found also gets the keys.
    const ::Window window = x_->FocusedWindow();
    XTextProperty title{};
    if (window <= PointerRoot || XGetWMName(x_->display, window, &title) == 0) {
        return 0;
    }
    const bool isGame = std::strcmp(reinterpret_cast<char*>(title.value), "TRUMLIX BOSANE") == 0;
    XFree(title.value);
    return isGame ? window : 0;
}

Point VirtualDesktop::WindowSize() const {
    XWindowAttributes attributes{};
    XGetWindowAttributes(x_->display, GameWindow(), &attributes);
    return {attributes.width, attributes.height};
}

Point VirtualDesktop::InWindow(Point screenPixel) const {
    const Point size = WindowSize();
    return MiddleOf(screenPixel, PictureArea(size.x, size.y));
}

std::vector<std::uint32_t> VirtualDesktop::Grab(Rect inWindow) const {
    const auto width = static_cast<unsigned>(inWindow.Width());
    const auto height = static_cast<unsigned>(inWindow.Height());
    XImage* image = XGetImage(x_->display, GameWindow(), inWindow.left, inWindow.top, width, height,
                              0xFFFFFF, ZPixmap);
    if (image == nullptr) {
        return {};
    }
    std::vector<std::uint32_t> pixels(std::size_t{width} * height);
    std::memcpy(pixels.data(), image->data, std::span(pixels).size_bytes());
    XDestroyImage(image);
    return pixels;
}

const Display& VirtualDesktop::Look() {
    const Point size = WindowSize();
    const Rect area = PictureArea(size.x, size.y);
    const std::vector<std::uint32_t> pixels = Grab(Rect::At({0, 0}, size.x, size.y));
    seen_->mode = ScreenMode::GraphicsScreen;
    seen_->rows = GRAPHICS_ROWS;
    seen_->pixels.fill(BLACK);
    for (int y = 0; y < SCREEN_HEIGHT && !pixels.empty(); ++y) {
        for (int x = 0; x < SCREEN_WIDTH; ++x) {
            const Point sample = MiddleOf({x, y}, area);
            const int index = sample.y * size.x + sample.x;
            seen_->pixels[PixelIndex({x, y})] =
                NearestColour(pixels[static_cast<std::size_t>(index)]);
        }
    }
    return *seen_;
}

bool VirtualDesktop::PointerVisible() const {
    XFixesCursorImage* cursor = XFixesGetCursorImage(x_->display);
    if (cursor == nullptr) {
        return false;
    }
    const std::span pixels(cursor->pixels, std::size_t{cursor->width} * cursor->height);
    const bool visible = std::ranges::any_of(pixels, [](auto pixel) { return pixel >> 24 != 0; });
    XFree(cursor);
    return visible;
}

void VirtualDesktop::PressKeyAtOnce(const char* name) const {
    for (const int down : {True, False}) {
        XTestFakeKeyEvent(x_->display, XKeysymToKeycode(x_->display, XStringToKeysym(name)), down,
                          0);
    }
    XFlush(x_->display);
}

void VirtualDesktop::ClickAtOnce(Point screenPixel) const {
    const Point target = InWindow(screenPixel);
    XWarpPointer(x_->display, None, GameWindow(), 0, 0, 0, 0, target.x, target.y);
    for (const int down : {True, False}) {
        XTestFakeButtonEvent(x_->display, Button1, down, 0);
    }
    XFlush(x_->display);
}

}  // namespace trumlix
