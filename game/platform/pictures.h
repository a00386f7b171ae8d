#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "game/platform/geometry.h"
#include "game/platform/picture_format.h"
#include "game/platform/picture_numbers.h"

namespace trumlix {

/// A picture in 16 colours, as four bit planes.
class PlanarImage {
public:
    /// The empty picture.
    PlanarImage() = default;

    /// Nothing when the bytes overflow a slot or are too few for the size that they state.
    static std::optional<PlanarImage> FromBytes(std::string_view bytes);

    bool operator==(const PlanarImage&) const = default;

    int Width() const;
    int Height() const;
    int ColourAt(Point pixel) const;

private:
    std::array<char, PICTURE_SLOT_SIZE> bytes_{};
};

/// A program's pictures, by their numbers.
class PictureTable {
public:
    /// Error 53 for a missing file and 54 for a damaged one; the slot then stays as it was.
    void LoadPictureFile(const std::string& fileName, int picture);

    /// Loads the picture from the file in which it is delivered.
    void Load(int picture) { LoadPictureFile(PictureFileName(picture), picture); }

    const PlanarImage& operator[](int picture) const { return slots_[SlotOf(picture)]; }

private:
    static std::size_t SlotOf(int picture);

    std::array<PlanarImage, LAST_PICTURE> slots_;
};

}  // namespace trumlix
