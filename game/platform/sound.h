#pragma once

#include <atomic>
#include <string_view>

#include "game/platform/machine.h"
#include "game/platform/waiter.h"

namespace trumlix {

/// A program's sound queue. Every call waits until its last entry begins, so the whole queue is
/// known by one moment: the end of that entry, which plays on beside the program.
class Sound {
public:
    Sound(std::atomic<Tone>& speaker, Waiter& waiter) : speaker_(speaker), waiter_(waiter) {}

    /// Plays "Ln" (rests from now on are 1/n notes, n from 1 to 64) and "N0" (one rest), in either
    /// case, and returns when the last rest begins. Anything else is error 5.
    void PlayMusic(std::string_view text);

    /// Returns when the tone begins. It lasts for a number of system clock ticks of 1/18.2 s.
    /// Frequency 0 is silent; any other below 37 is error 5.
    void PlayTone(int frequency, float clockTicks);

    /// Lets the queue play out, then rings the bell and returns when it has faded.
    void Beep();

    /// Cuts short what is playing and returns to the rest length of a program's start.
    void Reset();

private:
    static constexpr int DEFAULT_REST_LENGTH = 4;

    /// Appends an entry and returns the moment at which it begins.
    Instant Enqueue(Duration length);
    void QueueTone(int frequency, Duration length);
    void OrderTone(int frequency, Duration length);

    std::atomic<Tone>& speaker_;
    Waiter& waiter_;
    Instant queueEnd_;
    int restLength_ = DEFAULT_REST_LENGTH;
};

}  // namespace trumlix
