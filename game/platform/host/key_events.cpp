/*
 * Turns SDL key events into keys for the type-ahead buffer. Press handles those that type no text,
 * while Type converts the text that SDL delivers separately. Both share pressDropped_, so a
 * dropped repeat loses its text too.
 */
#include "game/platform/host/key_events.h"

#include <array>

#include "game/platform/code_page.h"

namespace trumlix {
namespace {

struct Binding {
    SDL_Keycode code;
    Key key;
    SDL_Keycode keypadCode = SDLK_UNKNOWN;  ///< Stands for the same key unless it types a digit.
};

constexpr auto BINDINGS = std::to_array<Binding>({
    {SDLK_RETURN, ENTER_KEY},
    {SDLK_KP_ENTER, ENTER_KEY},
    {SDLK_ESCAPE, ESCAPE_KEY},
    {SDLK_BACKSPACE, BACKSPACE_KEY},
    {SDLK_TAB, TAB_KEY},
    {SDLK_HOME, {0, 'G'}, SDLK_KP_7},
    {SDLK_UP, UP_KEY, SDLK_KP_8},
    {SDLK_PAGEUP, {0, 'I'}, SDLK_KP_9},
    {SDLK_LEFT, {0, 'K'}, SDLK_KP_4},
    {SDLK_RIGHT, {0, 'M'}, SDLK_KP_6},
    {SDLK_END, {0, 'O'}, SDLK_KP_1},
    {SDLK_DOWN, DOWN_KEY, SDLK_KP_2},
    {SDLK_PAGEDOWN, {0, 'Q'}, SDLK_KP_3},
    {SDLK_INSERT, {0, 'R'}, SDLK_KP_0},
    {SDLK_DELETE, {0, 'S'}, SDLK_KP_PERIOD},
    {SDLK_F11, {0, 133}},
    {SDLK_F12, {0, 134}},
});

constexpr int F1_SCAN_CODE = 59;

}  // namespace

std::optional<Key> KeyWithoutText(const SDL_Keysym& press) {
    const bool numLock = (press.mod & KMOD_NUM) != 0;
    const bool shift = (press.mod & KMOD_SHIFT) != 0;
    // The keypad moves when NumLock is off, or when it is on and Shift is held. Bindings without a
    // keypad code hold SDLK_UNKNOWN, so without the second condition an unknown key would match
    // the first of them and act as Enter.
    const bool keypadMoves = numLock == shift && press.sym != SDLK_UNKNOWN;
    for (const Binding& binding : BINDINGS) {
        if (press.sym == binding.code || (keypadMoves && press.sym == binding.keypadCode)) {
            return binding.key;
        }
    }
    // F1 to F10 run from 59 to 68; F11 and F12 do not continue the row and stand in the table.
    if (press.sym >= SDLK_F1 && press.sym <= SDLK_F10) {
        return Key{0, static_cast<std::uint8_t>(F1_SCAN_CODE + (press.sym - SDLK_F1))};
    }
    if ((press.mod & KMOD_CTRL) != 0 && press.sym >= SDLK_a && press.sym <= SDLK_z) {
        // Ctrl+A to Ctrl+Z give 1 to 26, so Ctrl+C gives 3.
        return Key{static_cast<char>(press.sym - SDLK_a + 1)};
    }
    return std::nullopt;
}

void KeyTracker::Press(const SDL_KeyboardEvent& press) {
    // Set for presses that type text as well, because Type relies on it. A first press is never
    // dropped.
    pressDropped_ = press.repeat != 0 && !keys_.IsEmpty();
    if (const auto key = KeyWithoutText(press.keysym); key && !pressDropped_) {
        keys_.Put(*key);
    }
}

void KeyTracker::Type(std::string_view utf8) {
    if (pressDropped_) {
        return;
    }
    for (const char character : ToCodePage(utf8)) {
        keys_.Put({character});
    }
}

}  // namespace trumlix
