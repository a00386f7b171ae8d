#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>

namespace trumlix {

/// A character of code page 437 or, for an extended key, character 0 and a scan code.
struct Key {
    char character = 0;
    std::uint8_t scanCode = 0;

    bool operator==(const Key&) const = default;
    constexpr bool IsExtended() const { return character == 0; }
};

constexpr Key BACKSPACE_KEY{8};
constexpr Key TAB_KEY{9};
constexpr Key ENTER_KEY{13};
constexpr Key ESCAPE_KEY{27};
constexpr Key UP_KEY{0, 'H'};
constexpr Key DOWN_KEY{0, 'P'};

/// The type-ahead buffer. The window's owner puts keys in while the running program takes them.
class KeyRing {
public:
    static constexpr std::uint32_t CAPACITY = 64;

    bool IsEmpty() const { return taken_ == put_; }

    /// A full buffer drops the key.
    void Put(Key key) {
        if (put_ - taken_ < CAPACITY) {
            keys_[put_ % CAPACITY] = key;
            ++put_;
        }
    }

    std::optional<Key> Take() {
        if (IsEmpty()) {
            return std::nullopt;
        }
        const Key key = keys_[taken_ % CAPACITY];
        ++taken_;
        return key;
    }

private:
    std::array<Key, CAPACITY> keys_{};
    std::atomic<std::uint32_t> put_ = 0;
    std::atomic<std::uint32_t> taken_ = 0;
};

}  // namespace trumlix
