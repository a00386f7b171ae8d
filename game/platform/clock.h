#pragma once

#include <chrono>
#include <string>

namespace trumlix {

/// A reading of the system clock.
struct LocalTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hundredths = 0;  ///< Since midnight.
};

/// The system clock's hundredths at a time of day. It moves in steps of 1/18.2 s, and the die,
/// which is seeded from it, depends on that.
int SystemClockHundredths(std::chrono::nanoseconds sinceMidnight);

float SecondsSinceMidnight(const LocalTime& now);

/// MM-DD-YYYY.
std::string DateText(const LocalTime& now);

/// HH:MM:SS, rounded to the nearest second.
std::string TimeText(const LocalTime& now);

}  // namespace trumlix
