#pragma once
// The story scripts of t_storyLine read into frames and pages, for the story player and for the
// windows that decide whether a story is worth opening (the stage map's wave stories, the
// guide's dialogs). `content` holds the frames' texts separated by "&#", and a frame's pages
// separated by "#"; the row's lists give each frame its kind, background, speaker, name plate,
// music and sound by frame number.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::config {
class Row;
}

namespace game::storyScript {

// Frame kinds of storyType.
enum class FrameKind : int { Dialogue = 1, Narration = 2, Opening = 3, Poem = 4 };

struct Frame {
    int kind = 0;        // a FrameKind value; anything else is the row's fault
    std::string bg;      // background image; "" none
    std::string npcImg;  // speaker image; "" none, "self" the player's own portrait
    int npcPos = 1;      // 1 left, 2 right
    float width = 0;     // speaker image size (npcSize entries 2i-1 and 2i)
    float height = 0;
    std::string npcName;             // shown unchanged; "" hides the name plate
    std::vector<std::string> pages;  // the pages shown, in order; never empty
    std::string music;               // started looping when the frame begins; "" leaves the music as it is
    std::string audio;               // played when the frame begins; "" none
};

struct Script {
    std::int64_t id = 0;
    bool isNext = false;        // taps on the dialogue or the curtain advance the story
    bool isPrint = false;       // pages are written out character by character
    std::vector<Frame> frames;  // one per "&#" piece of content
};

// The script of a row. With isPrint other than 1 only the first page of every frame is kept, as
// that is all the player shows. Lists shorter than the frames give their defaults.
Script fromRow(const config::Row& row);
// The script of a story id; empty (the lookup logs the miss) when t_storyLine has no such row.
std::optional<Script> read(std::int64_t id);

// The pieces of a text between "&#" (frames) or between "#" (pages); a text without the
// separator is one piece.
std::vector<std::string> framesOf(std::string_view content);
std::vector<std::string> pagesOf(std::string_view frameText);

}  // namespace game::storyScript
