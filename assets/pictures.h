// The one list of pictures: name and exact size in pixels (width, height).
// The generator draws each at its size and lists the files it wrote in the resource list; the
// library knows the names from it.
#pragma once

#include <algorithm>
#include <string_view>

namespace assets {

struct PictureSpec {
    const char* name;
    int width;
    int height;
};

// The part of a card face's bitmap that a player sees: the boxes that show the faces clip them at
// their right and bottom edges. A card slot on the table is 81 x 105 pixels; the name panel shows
// the ace of spades in an 81 x 101 box and the jack of clubs in a 79 x 102 box. Each card is drawn
// whole inside the smallest box that shows it, with its frame on that part's last column and row;
// the rest of its bitmap is transparent, so a larger box shows its own back colour there.
struct ShownPart {
    int width;
    int height;
};
inline constexpr ShownPart kCardSlotShows{81, 105};

struct FaceShownSmaller {
    const char* name;
    ShownPart part;
};
// clang-format off
inline constexpr FaceShownSmaller kFacesShownSmaller[] = {
    {"asp", {81, 101}},
    {"jc", {79, 102}},
};
// clang-format on

// The part of a face's bitmap that holds the card: what the smallest box showing that face shows.
constexpr ShownPart shownPart(std::string_view face) {
    ShownPart part = kCardSlotShows;
    for (const FaceShownSmaller& smaller : kFacesShownSmaller) {
        if (face != smaller.name) continue;
        part.width = std::min(part.width, smaller.part.width);
        part.height = std::min(part.height, smaller.part.height);
    }
    return part;
}

// clang-format off
inline constexpr PictureSpec kPictures[] = {
    // Card faces, each at its own size.
    {"ac", 80, 103},
    {"ad", 83, 105},
    {"ah", 80, 105},
    {"asp", 80, 103},
    {"c2", 78, 102},
    {"d2", 80, 103},
    {"h2", 80, 105},
    {"s2", 83, 107},
    {"c3", 79, 103},
    {"d3", 82, 106},
    {"h3", 79, 103},
    {"s3", 79, 105},
    {"c4", 80, 103},
    {"d4", 81, 105},
    {"h4", 80, 103},
    {"s4", 77, 102},
    {"c5", 80, 103},
    {"d5", 84, 103},
    {"h5", 80, 103},
    {"s5", 80, 104},
    {"c6", 78, 103},
    {"d6", 80, 104},
    {"h6", 77, 104},
    {"s6", 79, 103},
    {"c7", 78, 103},
    {"d7", 80, 103},
    {"h7", 80, 103},
    {"s7", 80, 103},
    {"c8", 81, 105},
    {"d8", 80, 108},
    {"h8", 77, 100},
    {"s8", 80, 103},
    {"c9", 80, 104},
    {"d9", 80, 103},
    {"h9", 77, 103},
    {"s9", 82, 108},
    {"c10", 80, 103},
    {"d10", 80, 103},
    {"h10", 77, 101},
    {"s10", 85, 109},
    {"jc", 80, 103},
    {"jd", 78, 103},
    {"jh", 85, 104},
    {"js", 77, 102},
    {"qc", 80, 103},
    {"qd", 80, 105},
    {"qh", 77, 105},
    {"qs", 80, 103},
    {"kc", 77, 106},
    {"kd", 80, 107},
    {"kh", 79, 107},
    {"ks", 80, 104},
    // Card backs.
    {"fish", 81, 102},
    {"roses", 78, 102},
    {"graff", 77, 101},
    {"palm", 77, 101},
    {"castle", 77, 101},
    // The About dialog's pictures and the program icons.
    {"aboutace", 37, 46},
    {"notepage", 32, 32},
    {"icon32", 32, 32},
    {"icon16", 16, 16},
    // The board-game demo.
    {"board", 645, 446},
    {"die1", 44, 42},
    {"die2", 44, 42},
    {"die3", 44, 42},
    {"die4", 44, 42},
    {"die5", 44, 42},
    {"die6", 44, 42},
    {"navybar", 9, 40},
    {"bluebar", 9, 60},
};
// clang-format on

}  // namespace assets
