/*
 * Models the sound queue by one moment, queueEnd_. Rests and tones both go through Enqueue, which
 * appends an entry and returns its beginning. A rest only moves that moment on; a tone also waits
 * for its beginning, because it overwrites the single Tone in speaker_ and would otherwise cut off
 * the one before it.
 */
#include "game/platform/sound.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "game/platform/code_page.h"
#include "game/platform/error.h"
#include "game/platform/numbers.h"

namespace trumlix {
namespace {

constexpr int TEMPO = 120;
constexpr int LOWEST_FREQUENCY = 37;
constexpr int BELL_FREQUENCY = 880;
constexpr std::chrono::milliseconds BELL_LENGTH{250};

/// An entry of u units lasts u + u div 2 ticks of the queue's timer.
Duration EntryLength(int units) {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<2048, 1'193'182>>;
    return std::chrono::round<Duration>(Ticks(units + units / 2));
}

/// Takes the decimal number at the front of the text off it.
int TakeNumber(std::string_view& text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // A missing digit, or a number too large for an int, ends here as an error.
    RequireArgument(error == std::errc{});
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return number;
}

}  // namespace

void Sound::PlayMusic(std::string_view text) {
    const std::string commands = UpperCase(text);
    std::optional<Instant> lastRestBegins;
    for (std::string_view unread = commands; !unread.empty();) {
        const char command = unread.front();
        unread.remove_prefix(1);
        const int number = TakeNumber(unread);
        if (command == 'L') {
            RequireArgument(number >= 1 && number <= 64);
            restLength_ = number;
        } else {
            RequireArgument(command == 'N' && number == 0);
            // At length 4 this is 96000 / 480 = 200 units, so 300 ticks or about 515 ms. At length
            // 64 the division drops a half and gives 12 units.
            lastRestBegins = Enqueue(EntryLength(96000 / (TEMPO * restLength_)));
        }
    }
    if (lastRestBegins) {
        waiter_.WaitUntil(*lastRestBegins);
    }
}

void Sound::PlayTone(int frequency, float clockTicks) {
    RequireArgument((frequency == 0 || frequency >= LOWEST_FREQUENCY) && clockTicks >= 0);
    // The cap comes before the rounding, so a huge length stays within the integer's range. 5
    // clock ticks give 110 units.
    QueueTone(frequency, EntryLength(RoundToInteger32(std::min(clockTicks * 22, 65535.0f))));
}

void Sound::Beep() {
    QueueTone(BELL_FREQUENCY, BELL_LENGTH);
    // The program usually ends next, which would cut the bell short.
    waiter_.WaitUntil(queueEnd_);
}

void Sound::Reset() {
    OrderTone(0, {});
    queueEnd_ = {};
    restLength_ = DEFAULT_REST_LENGTH;
}

Instant Sound::Enqueue(Duration length) {
    // A queue that has run dry begins again now; counting from its old end would shorten the new
    // entry.
    const Instant begin = std::max(queueEnd_, waiter_.Now());
    queueEnd_ = begin + length;
    return begin;
}

void Sound::QueueTone(int frequency, Duration length) {
    waiter_.WaitUntil(Enqueue(length));
    OrderTone(frequency, length);
    waiter_.Poll();
}

void Sound::OrderTone(int frequency, Duration length) {
    // The new serial tells two equal tones in a row apart. It wraps round after 65535.
    speaker_ = {
        .serial = static_cast<std::uint16_t>(speaker_.load().serial + 1),
        .divisor = static_cast<std::uint16_t>(frequency == 0 ? 0 : SPEAKER_CLOCK_HZ / frequency),
        .microseconds = static_cast<std::uint32_t>(length / std::chrono::microseconds(1)),
    };
}

}  // namespace trumlix
