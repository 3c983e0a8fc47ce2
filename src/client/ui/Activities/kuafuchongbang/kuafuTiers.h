#pragma once
// What the cross-server windows share of their award and ranking panels: the tier list (one
// block per award tier, titled by the caller, its awards five to a line) and the rank cell (the
// medals of positions 1 to 3, else the position's number). The elimination contest's details,
// the rank rush and the server war all draw through these.

#include "client/message/records/activityRecords.h"
#include "client/ui/UIBase.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace game::kuafuTiers {

inline constexpr std::size_t kPerLine = 5;

using TierTitle = std::function<std::string(const p_activity_rankaward&)>;

// The two usual title rules: text `single` for a tier of one rank ("第1名"), else text `span`
// filled with both ends ("第2-3名").
TierTitle rankTitle(std::int64_t single, std::int64_t span);

// The blocks of one tier list. Each block is a copy of the hidden child "nodeTier" of the list's
// content, named tier1, tier2, ...; its awards are award boxes of the activity, in children
// line1, line2, ... of five cells each. A tier whose prize has no row shows its title alone.
// Blocks and lines are made when first needed and kept: a later draw refills them and hides
// the blocks and lines past what it needs, so switching tabs or redrawing makes no new nodes.
class TierBlocks {
public:
    void draw(UIBase& window, engine::GameObject* content, const std::vector<p_activity_rankaward>& tiers,
              const TierTitle& title, std::int64_t activityId);
    // Gives back the boxes and removes the blocks.
    void clear(UIBase& window);

private:
    struct Block {
        engine::GameObjectRef panel;
        std::vector<engine::GameObjectRef> lines;
        std::vector<UIBoxPtr> boxes;
    };
    std::vector<Block> blocks_;
};

// The medal "com_paihang00<n>" for positions 1 to 3, else `text` (the position).
void drawRankCell(engine::GameObject* cell, std::int64_t position, const std::string& text);
// Hides the medal and the number.
void blankRankCell(engine::GameObject* cell);

}  // namespace game::kuafuTiers
