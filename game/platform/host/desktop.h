#pragma once

#include <cstdint>

#include "game/platform/host/key_events.h"
#include "game/platform/host/sdl.h"
#include "game/platform/host/speaker.h"
#include "game/platform/host/window.h"
#include "game/platform/machine.h"
#include "game/platform/pointer_tracker.h"

namespace trumlix {

/// Connects the machine to the user's window, keyboard, mouse and speaker.
class Desktop {
public:
    /// Throws when there is no display.
    explicit Desktop(Machine& machine);

    /// Carries the user's input into the machine. True when there was any.
    bool TakeInput(Instant now);

    /// Brings picture, pointer and speaker up to date with the machine.
    void ShowOutput(Instant now);

private:
    /// SDL with a display that someone can see.
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video() { SDL_Quit(); }
    };

    void Handle(const SDL_Event& event, Instant now);

    Machine& machine_;
    Video video_;
    Speaker speaker_;
    Window window_;
    KeyTracker keyboard_;
    PointerTracker pointer_;
    std::uint32_t shownFrame_ = 0;
    bool shownBlinkVisible_ = true;
    bool repaintDue_ = true;
};

}  // namespace trumlix
