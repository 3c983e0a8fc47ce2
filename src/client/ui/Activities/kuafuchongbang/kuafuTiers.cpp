#include "client/ui/Activities/kuafuchongbang/kuafuTiers.h"

#include "client/common/award/award.h"
#include "client/common/gameTools.h"
#include "client/dataConfig/tables.h"
#include "client/ui/recharge/rechargeWidgets.h"
#include "platform/engine/Components.h"
#include "platform/engine/GameObject.h"

namespace game::kuafuTiers {

using namespace rechargeWidgets;

void TierBlocks::clear(UIBase& window) {
    for (const UIBoxPtr& b : boxes_) window.unloadAwardBox(b);
    boxes_.clear();
    for (engine::GameObjectRef& t : blocks_)
        if (t.alive()) engine::destroyImmediate(*t);
    blocks_.clear();
}

void TierBlocks::draw(UIBase& window, engine::GameObject* content,
                      const std::vector<p_activity_rankaward>& tiers, const TierTitle& title,
                      std::int64_t activityId) {
    clear(window);
    engine::GameObject* templ = content ? content->findChild("nodeTier") : nullptr;
    if (!templ) return;
    templ->setActive(false);
    for (std::size_t k = 0; k < tiers.size(); ++k) {
        const p_activity_rankaward& tier = tiers[k];
        auto panel = engine::instantiate(*templ, content);
        panel->setName("tier" + std::to_string(k + 1));
        panel->setActive(true);
        blocks_.push_back(engine::GameObjectRef(panel));
        setTextIn(panel.get(), "txtTitle", title(tier));
        if (engine::GameObject* lineTempl = panel->findChild("nodeLine")) lineTempl->setActive(false);
        const AwardList items =
            t_prize[tier.prizeid] ? gameTools::analyzeAwardConfig(tier.prizeid) : AwardList{};
        engine::GameObject* line = nullptr;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i % kPerLine == 0)
                line =
                    engine::GameObject::create("line" + std::to_string(i / kPerLine + 1), panel.get()).get();
            boxes_.push_back(window.loadAwardBox(line, items[i].type, items[i].sid.value_or(0),
                                                 items[i].num.value_or(0), {}, activityId));
        }
    }
}

void drawRankCell(engine::GameObject* cell, std::int64_t position, const std::string& text) {
    const bool medal = position >= 1 && position <= 3;
    setShownIn(cell, "imgMedal", medal);
    setShownIn(cell, "txtRank", !medal);
    if (auto* img = componentIn<engine::Image>(cell, "imgMedal"); img && medal)
        img->sprite = "com_paihang00" + std::to_string(position);
    setTextIn(cell, "txtRank", medal ? std::string() : text);
}

void blankRankCell(engine::GameObject* cell) {
    setShownIn(cell, "imgMedal", false);
    setShownIn(cell, "txtRank", false);
}

}  // namespace game::kuafuTiers
