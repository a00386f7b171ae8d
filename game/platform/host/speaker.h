#pragma once

#include "game/platform/host/sdl.h"
#include "game/platform/machine.h"

namespace trumlix {

/// Plays the machine's tones as square waves. Without a sound device it does nothing.
class Speaker {
public:
    Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker();

    /// Carries out the order if it is a new one, cutting short what still sounds.
    void Follow(Tone tone);

private:
    SDL_AudioDeviceID device_ = 0;
    std::uint16_t lastSerial_ = 0;
};

}  // namespace trumlix
