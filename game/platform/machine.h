#pragma once

#include <atomic>
#include <cstdint>
#include <utility>

#include "game/platform/display.h"
#include "game/platform/key.h"

namespace trumlix {

constexpr std::uint16_t LEFT_BUTTON = 1;
constexpr std::uint16_t RIGHT_BUTTON = 2;
constexpr std::uint16_t MIDDLE_BUTTON = 4;

/// The mouse driver's state.
struct MouseDriver {
    /// Position and buttons change together, so that a press is never seen at an older place.
    struct alignas(8) Sample {
        std::int16_t x = SCREEN_WIDTH / 2;
        std::int16_t y = SCREEN_HEIGHT / 2;
        std::uint32_t buttons = 0;
    };

    bool present = true;
    std::atomic<Sample> sample;
    std::atomic<int> showCounter = -1;      ///< The pointer is visible at 0.
    std::atomic<bool> centred = false;      ///< From a reset to the next movement or press.
    std::atomic<bool> pressUnread = false;  ///< The visible pointer was clicked, and not yet read.
};

/// The speaker's latest order. It names a length and no moment: each process has its own clock.
struct alignas(8) Tone {
    std::uint16_t serial = 0;   ///< Tells an order from an equal one before it.
    std::uint16_t divisor = 0;  ///< Of `SPEAKER_CLOCK_HZ`; 0 is silence.
    std::uint32_t microseconds = 0;
};

constexpr int SPEAKER_CLOCK_HZ = 1'193'180;

/// All that carries over from one program to the next. It lives in memory shared by the programs
/// and holds no pointer and no lock, so a program that dies leaves nothing stuck.
struct Machine {
    Display display;
    bool drawnOn = false;                  ///< The display has changed since the last frame.
    std::atomic<std::uint32_t> frame = 0;  ///< Rises whenever a picture is ready to be shown.
    KeyRing keys;
    MouseDriver mouse;
    std::atomic<Tone> tone;
    std::atomic<bool> poweredOff = false;

    /// Offers what has been drawn to the window.
    void RaiseFrame() {
        if (std::exchange(drawnOn, false)) {
            ++frame;
        }
    }
};

static_assert(std::atomic<MouseDriver::Sample>::is_always_lock_free &&
                  std::atomic<Tone>::is_always_lock_free,
              "only lock-free atomics work between processes");

}  // namespace trumlix
