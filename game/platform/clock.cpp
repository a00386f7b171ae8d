#include "game/platform/clock.h"

#include "game/platform/numbers.h"

namespace trumlix {

int SystemClockHundredths(std::chrono::nanoseconds sinceMidnight) {
    // A whole number of steps a second would fall into a pattern with the pauses and skew the die.
    constexpr int STEPS_IN_TEN_SECONDS = 182;
    const auto steps = sinceMidnight * STEPS_IN_TEN_SECONDS / std::chrono::seconds(10);
    return static_cast<int>(steps * 1000 / STEPS_IN_TEN_SECONDS);
}

float SecondsSinceMidnight(const LocalTime& now) {
    return static_cast<float>(now.hundredths) / 100.0f;
}

std::string DateText(const LocalTime& now) {
    return ZeroPadded(now.month, 2) + '-' + ZeroPadded(now.day, 2) + '-' + ZeroPadded(now.year, 4);
}

std::string TimeText(const LocalTime& now) {
    const int seconds = (now.hundredths + 50) / 100;
    return ZeroPadded(seconds / 3600 % 24, 2) + ':' + ZeroPadded(seconds / 60 % 60, 2) + ':' +
           ZeroPadded(seconds % 60, 2);
}

}  // namespace trumlix
