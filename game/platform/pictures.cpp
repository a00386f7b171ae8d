/*
 * Loads picture files into numbered slots of fixed size and reads single pixels out of them.
 * ReadPictureFile takes the image's length from the file's header, and FromBytes checks once that
 * the bytes cover the stated size. Width, Height and ColourAt rely on that check and decode the
 * stored bytes at each call.
 */
#include "game/platform/pictures.h"

#include <algorithm>
#include <span>

#include "game/platform/error.h"
#include "game/platform/file.h"

namespace trumlix {
namespace {

// The casts keep bytes from 0x80 on from counting as negative where char is signed. The bytes 0x20
// 0x01 give 32 + 256 = 288.
std::size_t WordAt(std::span<const char> bytes, std::size_t offset) {
    return static_cast<unsigned char>(bytes[offset]) +
           std::size_t{256} * static_cast<unsigned char>(bytes[offset + 1]);
}

std::optional<PlanarImage> ReadPictureFile(File& file) {
    std::array<char, PICTURE_FILE_HEADER_SIZE> header{};
    if (file.ReadAt(0, header) != header.size() ||
        static_cast<unsigned char>(header[0]) != PICTURE_FILE_MARKER) {
        return std::nullopt;
    }
    std::string image(WordAt(header, 5), '\0');
    if (file.ReadAt(PICTURE_FILE_HEADER_SIZE, image) != image.size()) {
        return std::nullopt;
    }
    return PlanarImage::FromBytes(image);
}

}  // namespace

std::optional<PlanarImage> PlanarImage::FromBytes(std::string_view bytes) {
    // The first test must come first, because WordAt needs the four header bytes. A picture of 32
    // by 32 needs 4 + 32 * 4 * 4 = 516 bytes, and surplus bytes up to 520 are accepted.
    if (bytes.size() < IMAGE_HEADER_SIZE || bytes.size() > PICTURE_SLOT_SIZE ||
        bytes.size() < ImageSize(WordAt(bytes, 0), WordAt(bytes, 2))) {
        return std::nullopt;
    }
    PlanarImage image;
    std::ranges::copy(bytes, image.bytes_.begin());
    return image;
}

int PlanarImage::Width() const {
    return static_cast<int>(WordAt(bytes_, 0));
}

int PlanarImage::Height() const {
    return static_cast<int>(WordAt(bytes_, 2));
}

// The pixel must lie within the picture. For width 32, pixel (10, 2) and plane 1, the bit is in
// byte 36 + 4 + 1 = 41 under mask 0x20, and adds 2 to the colour.
int PlanarImage::ColourAt(Point pixel) const {
    const std::size_t width = WordAt(bytes_, 0);
    int colour = 0;
    for (std::size_t plane = 0; plane < IMAGE_PLANES; ++plane) {
        const PlaneBit bit = LocatePlaneBit(width, static_cast<std::size_t>(pixel.x),
                                            static_cast<std::size_t>(pixel.y), plane);
        if ((static_cast<unsigned char>(bytes_[bit.byte]) & bit.mask) != 0) {
            colour |= 1 << plane;
        }
    }
    return colour;
}

void PictureTable::LoadPictureFile(const std::string& fileName, int picture) {
    File file = File::OpenForReading(fileName);
    const std::optional<PlanarImage> image = ReadPictureFile(file);
    if (!image) {
        throw RunTimeError(ErrorNumber::BadFileMode, fileName + ": keine gültige Bilddatei");
    }
    slots_[SlotOf(picture)] = *image;
}

std::size_t PictureTable::SlotOf(int picture) {
    RequireArgument(picture >= 1 && picture <= LAST_PICTURE);
    return static_cast<std::size_t>(picture - 1);
}

}  // namespace trumlix
