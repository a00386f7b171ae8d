#pragma once

#include <cstddef>

// A picture file, with little-endian words:
//
//     marker byte, two unused words, the image's length in bytes
//     the image: width, height, then for each row its four bit planes, leftmost pixel in bit 7

namespace trumlix {

constexpr unsigned char PICTURE_FILE_MARKER = 0xFD;
constexpr std::size_t PICTURE_FILE_HEADER_SIZE = 7;
constexpr std::size_t IMAGE_HEADER_SIZE = 4;
constexpr std::size_t IMAGE_PLANES = 4;

/// The most bytes that an image may have.
constexpr std::size_t PICTURE_SLOT_SIZE = 520;

constexpr std::size_t PlaneRowSize(std::size_t width) {
    return (width + 7) / 8;
}

constexpr std::size_t ImageSize(std::size_t width, std::size_t height) {
    return IMAGE_HEADER_SIZE + height * IMAGE_PLANES * PlaneRowSize(width);
}

/// Where in the image one plane's bit of the pixel (x, y) lies.
struct PlaneBit {
    std::size_t byte;
    unsigned mask;
};

constexpr PlaneBit LocatePlaneBit(std::size_t width, std::size_t x, std::size_t y,
                                  std::size_t plane) {
    return {ImageSize(width, y) + plane * PlaneRowSize(width) + x / 8, 0x80u >> x % 8};
}

}  // namespace trumlix
