#pragma once

#include <string>

// The one numbering of the pictures that all programs share. A `colourIndex` is 1 for GRUEN,
// 2 for ROT, 3 for BLAU and 4 for LILA.

namespace trumlix {

/// Width and height of every picture but the big letters.
constexpr int PICTURE_SIZE = 32;

/// The distance from one of the board's pictures to the next.
constexpr int BOARD_PITCH = 35;

constexpr int PieceOnTrackPicture(int colourIndex) {
    return 2 * colourIndex - 1;
}

/// On a home or goal square.
constexpr int PieceOnColourPicture(int colourIndex) {
    return 2 * colourIndex;
}

constexpr int EMPTY_TRACK_PICTURE = 9;

/// A home or goal square.
constexpr int EmptyColourPicture(int colourIndex) {
    return 9 + colourIndex;
}

constexpr int DiePicture(int face) {
    return 13 + face;
}

constexpr int EMPTY_START_PICTURE = 24;

constexpr int PieceOnStartPicture(int colourIndex) {
    return 24 + colourIndex;
}

constexpr int BALL_PICTURE = 31;
constexpr int LOGO_PICTURE = 32;

/// For a capital from A to Z.
constexpr int LetterPicture(char letter) {
    return letter - 32;
}

constexpr int FULL_STOP_PICTURE = 59;
constexpr int COLON_PICTURE = 60;
constexpr int COMMA_PICTURE = 61;
constexpr int LAST_PICTURE = COMMA_PICTURE;

/// The file in which a picture is delivered; empty for number 29, which is not in use.
std::string PictureFileName(int picture);

}  // namespace trumlix
