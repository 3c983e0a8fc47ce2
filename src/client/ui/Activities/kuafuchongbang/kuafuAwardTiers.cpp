/*
 * Fills an award list from tier records while reusing what earlier draws built. A draw walks the
 * tiers by index, copies the template where no live row is held, then swaps the row's award boxes
 * for those of the tier's prize. The rows kept between calls tie one object to one window and one
 * content node, and clearing hands the boxes back to that window.
 */
#include "client/ui/Activities/kuafuchongbang/kuafuAwardTiers.h"

#include "client/common/award/award.h"
#include "client/common/gameTools.h"
#include "client/dataConfig/tables.h"
#include "client/ui/recharge/rechargeWidgets.h"
#include "platform/engine/GameObject.h"

namespace game {

using namespace rechargeWidgets;

KuafuAwardTiers::Title KuafuAwardTiers::rankTitle(std::int64_t single, std::int64_t span) {
    return [single, span](const p_activity_rankaward& t) {
        return t.startrank == t.endrank ? lang(single, t.startrank) : lang(span, t.startrank, t.endrank);
    };
}

void KuafuAwardTiers::draw(UIBase& window, engine::GameObject* content,
                           const std::vector<p_activity_rankaward>& tiers, const Title& title,
                           std::int32_t activityId) {
    engine::GameObject* templ = content ? content->findChild("nodeTier") : nullptr;
    if (!templ) return;
    templ->setActive(false);
    for (std::size_t k = 0; k < tiers.size(); ++k) {
        // Each pass adds at most one row, so k never runs past the end: with 2 rows held and 3
        // tiers, only k = 2 pushes. A held row whose node was destroyed is replaced in its own
        // slot, which keeps index and tier in step.
        if (k == rows_.size() || !rows_[k].panel.alive()) {
            auto panel = engine::instantiate(*templ, content);
            panel->setName("tier" + std::to_string(k + 1));
            if (engine::GameObject* lineTempl = panel->findChild("nodeLine")) lineTempl->setActive(false);
            Row row;
            row.panel = engine::GameObjectRef(panel);
            if (k == rows_.size())
                rows_.push_back(std::move(row));
            else
                rows_[k] = std::move(row);
        }
        Row& row = rows_[k];
        engine::GameObject* panel = row.panel.get();
        panel->setActive(true);
        setTextIn(panel, "txtTitle", title(tiers[k]));
        for (const UIBoxPtr& b : row.boxes) window.unloadAwardBox(b);
        row.boxes.clear();
        // A prize id without a row in t_prize gives no items, so the tier shows its title and no
        // lines.
        const AwardList items =
            t_prize[tiers[k].prizeid] ? gameTools::analyzeAwardConfig(tiers[k].prizeid) : AwardList{};
        // Rounds up to whole lines: 7 items give (7 + 4) / 5 = 2, 5 give 1, and 0 give none.
        const std::size_t lines = (items.size() + kPerLine - 1) / kPerLine;
        while (row.lines.size() < lines)
            row.lines.push_back(engine::GameObjectRef(
                engine::GameObject::create("line" + std::to_string(row.lines.size() + 1), panel)));
        for (std::size_t l = 0; l < row.lines.size(); ++l)
            if (row.lines[l].alive()) row.lines[l]->setActive(l < lines);
        for (std::size_t i = 0; i < items.size(); ++i) {
            engine::GameObject* line = row.lines[i / kPerLine].get();
            row.boxes.push_back(window.loadAwardBox(line, items[i].type, items[i].sid.value_or(0),
                                                    items[i].num.value_or(0), {}, activityId));
        }
    }
    for (std::size_t k = tiers.size(); k < rows_.size(); ++k)
        if (rows_[k].panel.alive()) rows_[k].panel->setActive(false);
}

void KuafuAwardTiers::clear(UIBase& window) {
    for (Row& row : rows_)
        for (const UIBoxPtr& b : row.boxes) window.unloadAwardBox(b);
    rows_.clear();
}

}  // namespace game
