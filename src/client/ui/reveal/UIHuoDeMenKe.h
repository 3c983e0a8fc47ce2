#pragma once
// The new-retainer popup, opened with the retainer's record when his story ends: a MenkeReveal
// from the retainer model, or the queued p_guest (shown from his t_menke row, without books). A tap
// on the mask after 2 s drops him from the reveal queue, starts the next queued retainer's reveal
// and closes the popup.

#include "client/ui/UIBase.h"
#include "client/ui/reveal/revealPopup.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// One aptitude book as the popup shows it.
struct MenkeRevealBook {
    std::string icon_atlas;
    std::string icon;
    std::string text;      // the book's name with its level
    std::string typeName;  // the attribute it feeds
    std::int64_t value = 0;
    int star = 0;  // 0..9
};

// What the retainer model hands the popup.
struct MenkeReveal {
    std::int64_t sid = 0;
    std::string bsxImg;
    std::string name;
    std::vector<MenkeRevealBook> books;
};

class UIHuoDeMenKe final : public UIBase {
public:
    static constexpr int kStarSlots = 9;

    void start(const OpenArgs& args) override;
    void onClear() override;

    RevealDelay delay;

private:
    void onMaskClicked(engine::GameObject& object);
    void fillBooks(const MenkeReveal& menke);

    std::int64_t sid_ = 0;
};

}  // namespace game
