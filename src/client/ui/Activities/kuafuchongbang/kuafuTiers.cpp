/*
 * Draws the tier blocks and rank cells for windows that pass in their own nodes. A tier draw
 * matches blocks to tiers by position, makes the missing ones from the template, refills titles
 * and boxes, and hides the surplus. The blocks hold the box handles, so drawing and clearing must
 * use the same window. The rank cell functions keep no state and only switch a cell's child nodes.
 */
#include "client/ui/Activities/kuafuchongbang/kuafuTiers.h"

#include "client/common/award/award.h"
#include "client/common/gameTools.h"
#include "client/dataConfig/tables.h"
#include "client/ui/recharge/rechargeWidgets.h"
#include "platform/engine/Components.h"
#include "platform/engine/GameObject.h"

namespace game::kuafuTiers {

using namespace rechargeWidgets;

TierTitle rankTitle(std::int64_t single, std::int64_t span) {
    return [single, span](const p_activity_rankaward& t) {
        return t.startrank == t.endrank ? lang(single, t.startrank) : lang(span, t.startrank, t.endrank);
    };
}

void TierBlocks::clear(UIBase& window) {
    for (Block& b : blocks_) {
        // The boxes go back while the panel that carries them still exists; the line nodes are its
        // children and go with it.
        for (const UIBoxPtr& box : b.boxes) window.unloadAwardBox(box);
        if (b.panel.alive()) engine::destroyImmediate(*b.panel);
    }
    // With the list empty, the next draw starts again at tier1 with new copies.
    blocks_.clear();
}

void TierBlocks::draw(UIBase& window, engine::GameObject* content,
                      const std::vector<p_activity_rankaward>& tiers, const TierTitle& title,
                      std::int64_t activityId) {
    engine::GameObject* templ = content ? content->findChild("nodeTier") : nullptr;
    if (!templ) return;
    templ->setActive(false);
    for (std::size_t k = 0; k < tiers.size(); ++k) {
        // The first half covers a tier beyond the blocks held, the second a block whose node was
        // destroyed meanwhile. The order matters, as blocks_[k] may only be read once k is known
        // to be in range.
        if (k == blocks_.size() || !blocks_[k].panel.alive()) {
            auto panel = engine::instantiate(*templ, content);
            panel->setName("tier" + std::to_string(k + 1));
            if (engine::GameObject* lineTempl = panel->findChild("nodeLine")) lineTempl->setActive(false);
            Block made;
            made.panel = engine::GameObjectRef(panel);
            if (k == blocks_.size())
                blocks_.push_back(std::move(made));
            else
                blocks_[k] = std::move(made);
        }
        Block& block = blocks_[k];
        engine::GameObject* panel = block.panel.get();
        panel->setActive(true);
        setTextIn(panel, "txtTitle", title(tiers[k]));
        // The handles are needed to unload the old boxes, so the list is emptied only afterwards.
        for (const UIBoxPtr& b : block.boxes) window.unloadAwardBox(b);
        block.boxes.clear();
        const AwardList items =
            t_prize[tiers[k].prizeid] ? gameTools::analyzeAwardConfig(tiers[k].prizeid) : AwardList{};
        const std::size_t lines = (items.size() + kPerLine - 1) / kPerLine;
        while (block.lines.size() < lines)
            block.lines.push_back(engine::GameObjectRef(
                engine::GameObject::create("line" + std::to_string(block.lines.size() + 1), panel)));
        // Lines left from a larger prize stay but are hidden: after 12 items (3 lines), a prize of
        // 4 shows line1 alone.
        for (std::size_t l = 0; l < block.lines.size(); ++l)
            if (block.lines[l].alive()) block.lines[l]->setActive(l < lines);
        for (std::size_t i = 0; i < items.size(); ++i) {
            // Integer division picks the line: items 0 to 4 go to line1, item 5 to line2.
            block.boxes.push_back(window.loadAwardBox(block.lines[i / kPerLine].get(), items[i].type,
                                                      items[i].sid.value_or(0), items[i].num.value_or(0), {},
                                                      activityId));
            showBoxEffect(block.boxes.back(), true);
        }
    }
    for (std::size_t k = tiers.size(); k < blocks_.size(); ++k)
        if (blocks_[k].panel.alive()) blocks_[k].panel->setActive(false);
}

void drawRankCell(engine::GameObject* cell, std::int64_t position, const std::string& text) {
    // Position 2 shows the sprite com_paihang002 and no number; position 4 shows the text. Zero
    // and negative positions count as no medal, so they show the text too.
    const bool medal = position >= 1 && position <= 3;
    setShownIn(cell, "imgMedal", medal);
    setShownIn(cell, "txtRank", !medal);
    if (auto* img = componentIn<engine::Image>(cell, "imgMedal"); img && medal)
        img->sprite = "com_paihang00" + std::to_string(position);
    setTextIn(cell, "txtRank", medal ? std::string() : text);
}

// A blanked cell can be drawn again, because drawRankCell sets the visibility of both nodes each
// time.
void blankRankCell(engine::GameObject* cell) {
    setShownIn(cell, "imgMedal", false);
    setShownIn(cell, "txtRank", false);
}

}  // namespace game::kuafuTiers
