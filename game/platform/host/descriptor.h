#pragma once

#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace trumlix {

/// Owns a file descriptor.
class Descriptor {
public:
    explicit Descriptor(int number = -1) : number_(number) {}
    Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    Descriptor& operator=(Descriptor&&) = delete;

    ~Descriptor() {
        if (number_ >= 0) {
            close(number_);
        }
    }

    int Number() const { return number_; }

private:
    int number_;
};

/// Passes on the result of a system call, or throws if it tells of a failure.
inline int Checked(int result, const char* call) {
    if (result < 0) {
        throw std::system_error(errno, std::generic_category(), call);
    }
    return result;
}

}  // namespace trumlix
