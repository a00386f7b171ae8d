#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "game/platform/host.h"
#include "game/platform/machine.h"
#include "game/platform/pointer_tracker.h"

namespace trumlix {

/// A host in virtual time, whose user is a script.
class TestHost : public Host {
public:
    using Step = std::function<void()>;

    explicit TestHost(Machine& machine) : pointer(machine.mouse), machine_(machine) {}

    Instant Now() override { return Instant(elapsed); }
    LocalTime LocalNow() override;
    void WaitUntil(Instant deadline) override;

    /// Takes the script's next step. With none left it switches the machine off: no test can hang.
    void WaitForInput() override;

    ChildResult RunChild(const std::vector<std::string>& command) override;
    void Report(std::string_view line) override { reports.emplace_back(line); }

    // These add to the script, whose steps happen one by one whenever the program rests for input.
    TestHost& Then(Step step);
    TestHost& Press(std::initializer_list<Key> keys);
    TestHost& Type(std::string_view utf8);
    TestHost& Tap(Point position, std::uint16_t button = LEFT_BUTTON);

    Duration elapsed{};
    Duration timeOfDayAtStart = std::chrono::hours(12);  ///< On 7 March 2031.
    std::deque<Step> script;
    Step onPause;  ///< Called as each timed wait begins.
    std::function<ChildResult(const std::vector<std::string>&)> onChild;
    PointerTracker pointer;

    std::vector<std::string> childrenRun;  ///< Their paths.
    std::vector<std::string> reports;

private:
    Machine& machine_;
};

}  // namespace trumlix
