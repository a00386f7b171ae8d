#include "tests/support/test_host.h"

#include "game/platform/code_page.h"

namespace trumlix {

LocalTime TestHost::LocalNow() {
    return {2031, 3, 7, SystemClockHundredths((timeOfDayAtStart + elapsed) % std::chrono::days(1))};
}

void TestHost::WaitUntil(Instant deadline) {
    if (deadline > Now()) {
        if (onPause) {
            onPause();
        }
        elapsed = deadline.time_since_epoch();
    }
    pointer.Update(Now());
}

void TestHost::WaitForInput() {
    if (script.empty()) {
        machine_.poweredOff = true;
        return;
    }
    elapsed += std::chrono::milliseconds(200);
    pointer.Update(Now());
    const Step step = std::move(script.front());
    script.pop_front();
    step();
}

ChildResult TestHost::RunChild(const std::vector<std::string>& command) {
    childrenRun.push_back(command.front());
    return onChild(command);
}

TestHost& TestHost::Then(Step step) {
    script.push_back(std::move(step));
    return *this;
}

TestHost& TestHost::Press(std::initializer_list<Key> keys) {
    for (const Key key : keys) {
        Then([this, key] { machine_.keys.Put(key); });
    }
    return *this;
}

TestHost& TestHost::Type(std::string_view utf8) {
    for (const char character : ToCodePage(utf8)) {
        Press({Key{character}});
    }
    return *this;
}

TestHost& TestHost::Tap(Point position, std::uint16_t button) {
    return Then([this, position, button] {
        pointer.Press(button, position, Now());
        pointer.Release(button);
    });
}

}  // namespace trumlix
