/*
 * Turns a story row into frames, with the content text alone deciding how many there are; the
 * row's other lists are read at the same index. read finds the row by id and hands it to fromRow,
 * which cuts content with framesOf and each frame with pagesOf. The finished script holds its own
 * strings and does not point back into the row.
 */
#include "client/gameData/guanqia/storyScript.h"

#include "client/common/gameTools.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/dataConfigMgr.h"

namespace game::storyScript {

namespace {
template <class List>
std::string textAt(const List& list, std::size_t i) {
    return i < list.size() ? std::string(list[i]) : std::string();
}
}  // namespace

// Frames have to be cut before pages, because "#" is also the second half of "&#". "a#b&#c" gives
// the frames "a#b" and "c", and the first then gives the pages "a" and "b"; cutting at "#" first
// would leave "b&" as a page.
std::vector<std::string> framesOf(std::string_view content) {
    return splitToString(content, "&#");
}

std::vector<std::string> pagesOf(std::string_view frameText) {
    return splitToString(frameText, "#");
}

Script fromRow(const config::Row& row) {
    Script s;
    s.id = row.getInt("Id");
    s.isNext = row.getInt("isNext") == 1;
    s.isPrint = row.getInt("isPrint") == 1;
    const config::NumList kinds = row.getNumList("storyType");
    const config::TextList bgs = row.getTextList("storyBg");
    const config::TextList imgs = row.getTextList("npcImg");
    const config::NumList pos = row.getNumList("npcPos");
    const config::NumList sizes = row.getNumList("npcSize");
    const config::TextList names = row.getTextList("npcName");
    const config::TextList music = row.getTextList("bgMusic");
    const config::TextList audio = row.getTextList("npcAudio");
    const std::vector<std::string> texts = framesOf(row.getText("content"));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        Frame f;
        f.kind = static_cast<int>(kinds.intAt(i));
        f.bg = textAt(bgs, i);
        f.npcImg = textAt(imgs, i);
        f.npcPos = i < pos.size() ? static_cast<int>(pos.intAt(i)) : 1;
        // npcSize is one flat list of width and height couples: frame 0 reads entries 0 and 1,
        // frame 2 reads entries 4 and 5. A missing entry gives 0, each half checked on its own.
        f.width = static_cast<float>(2 * i < sizes.size() ? sizes[2 * i] : 0.0);
        f.height = static_cast<float>(2 * i + 1 < sizes.size() ? sizes[2 * i + 1] : 0.0);
        f.npcName = textAt(names, i);
        f.pages = pagesOf(texts[i]);
        if (!s.isPrint) f.pages.resize(1);  // shown whole: the first page stands for the frame
        f.music = textAt(music, i);
        f.audio = textAt(audio, i);
        s.frames.push_back(std::move(f));
    }
    return s;
}

std::optional<Script> read(std::int64_t id) {
    const config::Row* row = dataConfigMgr::getStoryLineConfig(id);
    if (!row) return std::nullopt;
    return fromRow(*row);
}

}  // namespace game::storyScript
