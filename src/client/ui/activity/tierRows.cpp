#include "client/ui/activity/tierRows.h"

#include "client/framework/uiManager.h"
#include "client/ui/recharge/rechargeWidgets.h"
#include "platform/engine/GameObject.h"

#include <string>

namespace game::tierRows {

void drawAwardLines(UIBase& window, engine::GameObject* container, const AwardList& awards,
                    std::int64_t activityId, std::vector<UIBoxPtr>& boxes) {
    if (!container) return;
    rechargeWidgets::clearChildren(*container);
    engine::GameObject* line = nullptr;
    for (std::size_t i = 0; i < awards.size(); ++i) {
        if (i % kPerLine == 0)
            line = engine::GameObject::create("line" + std::to_string(i / kPerLine + 1), container).get();
        const AwardItem& a = awards[i];
        boxes.push_back(
            window.loadAwardBox(line, a.type, a.sid.value_or(0), a.num.value_or(0), {}, activityId));
    }
}

void showTierButtons(engine::GameObject* cell, std::int16_t iscollect) {
    rechargeWidgets::setShownIn(cell, "btnGo", iscollect == 0);
    rechargeWidgets::setShownIn(cell, "btnGet", iscollect == 1);
    rechargeWidgets::setShownIn(cell, "imgGot", iscollect == 2);
}

void goRecharge(std::string_view key) {
    uiMgr->openUI("UIRecharge", true);
    uiMgr->closeUIConfig(key);
}

}  // namespace game::tierRows
