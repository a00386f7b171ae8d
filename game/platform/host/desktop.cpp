/*
 * Joins SDL's window and events to the machine. TakeInput drains the event queue through Handle,
 * which feeds the key and pointer trackers or sets the flags for power and repainting. ShowOutput
 * goes the other way: it passes on tone and pointer visibility, and captures and repaints the
 * picture only when something has changed. Both are meant to be called again and again, as neither
 * waits.
 */
#include "game/platform/host/desktop.h"

#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace trumlix {
namespace {

// The blink phases follow the clock: text shows from 0 to 229 ms, is hidden from 230 to 459 ms,
// and so on.
constexpr std::chrono::milliseconds BLINK_PHASE{230};

/// Where it finds no display, SDL falls back on drivers that show nothing.
bool FellBackOnInvisibleDriver() {
    // A driver that the user has named is accepted, even one that shows nothing.
    const char* named = std::getenv("SDL_VIDEODRIVER");
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (named == nullptr || *named == '\0') &&
           (driver == "offscreen" || driver == "dummy" || driver == "evdev");
}

std::uint16_t ButtonBit(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return LEFT_BUTTON;
        case SDL_BUTTON_RIGHT:
            return RIGHT_BUTTON;
        case SDL_BUTTON_MIDDLE:
            return MIDDLE_BUTTON;
        default:
            return 0;
    }
}

}  // namespace

Desktop::Video::Video() {
    LoadSdl();
    // Hints come before SDL_Init, which would otherwise install its own handlers for SIGINT and
    // SIGTERM. LinuxHost watches for requests to end itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint("SDL_MOUSE_AUTO_CAPTURE", "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The driver is asked for only after SDL_Init has succeeded, since without one its name is
    // null.
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || FellBackOnInvisibleDriver()) {
        // The destructor does not run for a constructor that throws, so SDL is shut down here.
        SDL_Quit();
        throw std::runtime_error(
            "Kein Bildschirm gefunden: Das Spiel braucht einen Desktop mit X11 oder Wayland.");
    }
}

// video_ is declared before window_, so SDL runs before the window is built and quits after it is
// gone.
Desktop::Desktop(Machine& machine)
    : machine_(machine), keyboard_(machine.keys), pointer_(machine.mouse) {}

bool Desktop::TakeInput(Instant now) {
    pointer_.Update(now);
    bool any = false;
    // Every event counts as input, even one that Handle ignores.
    for (SDL_Event event; SDL_PollEvent(&event) != 0; any = true) {
        Handle(event, now);
    }
    return any;
}

void Desktop::ShowOutput(Instant now) {
    speaker_.Follow(machine_.tone);
    SDL_ShowCursor(machine_.mouse.showCounter == 0 ? SDL_ENABLE : SDL_DISABLE);

    // Read once, before the capture: if a program sharing the machine advances the frame
    // meanwhile, the next call sees a difference and captures again.
    const std::uint32_t frame = machine_.frame;
    // Without blinking text this stays true, so a change of phase causes no repaint. The cells are
    // searched only in the hidden phase.
    const bool blinkVisible =
        now.time_since_epoch() / BLINK_PHASE % 2 == 0 || !HasBlinkingText(machine_.display);
    if (frame != shownFrame_ || blinkVisible != shownBlinkVisible_) {
        window_.Capture(machine_.display, blinkVisible);
        shownFrame_ = frame;
        shownBlinkVisible_ = blinkVisible;
        repaintDue_ = true;
    }
    if (std::exchange(repaintDue_, false)) {
        window_.Repaint();
    }
}

void Desktop::Handle(const SDL_Event& event, Instant now) {
    switch (event.type) {
        case SDL_QUIT:
            machine_.poweredOff = true;
            break;
        case SDL_WINDOWEVENT:
            // An exposed or resized window needs the captured picture again, not a new capture.
            repaintDue_ = repaintDue_ || event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                          event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
            break;
        case SDL_RENDER_DEVICE_RESET:
            window_.DropTextures();
            repaintDue_ = true;
            break;
        case SDL_KEYDOWN:
            keyboard_.Press(event.key);
            break;
        case SDL_KEYUP:
            keyboard_.Release();
            break;
        case SDL_TEXTINPUT:
            keyboard_.Type(event.text.text);
            break;
        case SDL_MOUSEMOTION:
            pointer_.Move(window_.ScreenPixel({event.motion.x, event.motion.y}));
            break;
        case SDL_MOUSEBUTTONDOWN:
            pointer_.Press(ButtonBit(event.button.button),
                           window_.ScreenPixel({event.button.x, event.button.y}), now);
            break;
        case SDL_MOUSEBUTTONUP:
            pointer_.Release(ButtonBit(event.button.button));
            break;
        default:
            break;
    }
}

}  // namespace trumlix
