/*
 * Turns a picture number into a file name by looking it up in a table whose order is the numbering
 * itself. An entry put in or taken out would shift every later picture.
 */
#include "game/platform/picture_numbers.h"

#include <array>
#include <cstddef>

namespace trumlix {
namespace {

// clang-format off
constexpr std::array<const char*, LAST_PICTURE> FILE_NAMES = {
    /*  1 */ "GRUEN.IKO", "GRUEN2.IKO", "ROT.IKO", "ROT2.IKO",
    /*  5 */ "BLAU.IKO", "BLAU2.IKO", "LILA.IKO", "LILA2.IKO",
    /*  9 */ "LEER.IKO", "LEER2.IKO", "LEER3.IKO", "LEER4.IKO", "LEER5.IKO",
    /* 14 */ "1.IKO", "2.IKO", "3.IKO", "4.IKO", "5.IKO", "6.IKO",
    /* 20 */ "PFEIL4.IKO", "PFEIL3.IKO", "PFEIL2.IKO", "PFEIL1.IKO",
    /* 24 */ "LEER10.IKO", "LEER11.IKO", "LEER12.IKO", "LEER13.IKO", "LEER14.IKO",
    /* 29 */ "", "POKAL.IKO", "BALL.BLD", "ZEMARIS.BLD",
    /* 33 */ "A.BLD", "B.BLD", "C.BLD", "D.BLD", "E.BLD", "F.BLD", "G.BLD", "H.BLD", "I.BLD",
    /* 42 */ "J.BLD", "K.BLD", "L.BLD", "M.BLD", "N.BLD", "O.BLD", "P.BLD", "Q.BLD", "R.BLD",
    /* 51 */ "S.BLD", "T.BLD", "U.BLD", "V.BLD", "W.BLD", "X.BLD", "Y.BLD", "Z.BLD",
    /* 59 */ "PUNKT.BLD", "DPUNKT.BLD", "KOMMA.BLD",
};
// clang-format on

}  // namespace

// Numbers count from 1 and the table from 0, so 14 reads entry 13, "1.IKO". Both 0, a huge index
// after the cast, and 62 make at() throw std::out_of_range.
std::string PictureFileName(int picture) {
    return FILE_NAMES.at(static_cast<std::size_t>(picture - 1));
}

}  // namespace trumlix
