#include "game/platform/clock.h"

#include "game/platform/numbers.h"

namespace trumlix {

int SystemClockHundredths(std::chrono::nanoseconds sinceMidnight) {
    constexpr int STEPS_PER_SECOND = 18;
    const auto steps = sinceMidnight * STEPS_PER_SECOND / std::chrono::seconds(1);
    return static_cast<int>(steps * 100 / STEPS_PER_SECOND);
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
