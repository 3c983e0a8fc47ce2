/*
 * Draws both sides of a coming alliance meeting from a copy of the hub's data and counts down to
 * it. start takes the copy and calls load, which fills the left and right nodes through the same
 * drawSide and then draws the time once through update. After that update runs as the tick and
 * rewrites the time line alone, so portraits and member lists stay as first drawn.
 */
#include "client/ui/alliance/crossfight/UIAllianceCrossFightFight.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/gameData/alliance/allianceData.h"
#include "client/gameData/itemData.h"
#include "client/ui/menke/menkeWidgets.h"
#include "platform/engine/Clock.h"
#include "platform/host/UIList.h"

#include <algorithm>

namespace game {

using menkeWidgets::setText;

GAME_REGISTER_UI(UIAllianceCrossFightFight, .resName = "uiLianMengCrossFightFight", .scale = "nodeWindow");

namespace {
// The end time and the clock are sums of doubles: a whole second left must not show one less.
constexpr double kClockSlack = 1e-6;
}  // namespace

void UIAllianceCrossFightFight::start(const OpenArgs& args) {
    const auto* hub = args.empty() ? nullptr : std::any_cast<AllianceFightHubData>(&args[0]);
    // The pointer form of any_cast gives null for a wrong type instead of throwing. The error is
    // logged and the window still opens, with two empty sides and an end time of 0.
    if (!hub) gameTools::logError("the alliance war matchup was opened without the hub's data");
    data_ = hub ? hub->reply.waiting : p_alliancefight_waiting{};
    endTime_ = hub ? hub->endTime : 0;
    // Lets the update inside load draw at once, whatever the clock reads, so the time line is
    // filled before the first tick.
    ticked_ = false;
    updateTime_ = 0;
    setText(*this, "nodeWindow/txtTitle", lang(30731));
    addClickByPath("nodeWindow/btnClose", [this](engine::GameObject&) { closeSelf(); });
    registerEvent(EventType::ClearAlliance, this, [this](const EventParams&) { closeSelf(); });
    load();
    startTick(&UIAllianceCrossFightFight::update);
}

void UIAllianceCrossFightFight::load() {
    drawSide("nodeWindow/nodeLeft", data_.left);
    drawSide("nodeWindow/nodeRight", data_.right);
    update();
}

void UIAllianceCrossFightFight::drawSide(const char* node, const p_alliancefight_waiting_alliance& side) {
    engine::GameObject* base = getObj(node);
    if (!base) {
        getCom<engine::Text>(node);  // logs the missing node
        return;
    }
    const OtherFashionLook look =
        itemData->getOtherFashionData(side.level, side.allPalaceSid, side.fashionSid);
    // The pictures are named even when their bundle is not in this build, as the other cards do.
    if (auto* body = getCom<engine::Image>("imgBody", base)) {
        body->sprite = look.image;
        if (!look.image.empty()) loadLargeImg(look.image);
    }
    if (auto* head = getCom<engine::Image>("imgHead", base)) {
        head->sprite = side.head;
        if (!side.head.empty()) loadSprite("atlas_zhujue", side.head);
    }
    menkeWidgets::setCellText(base, "txtServer", lang(30750, side.area));
    menkeWidgets::setCellText(base, "txtName", side.allianceName);
    menkeWidgets::setCellText(base, "txtCount", lang(30751, side.members.size()));
    // Sorted in a copy, since side is const and belongs to data_. The highest position comes
    // first, and members of equal position keep the reply's order.
    std::vector<p_alliancefight_waiting_member> members = side.members;
    std::stable_sort(members.begin(), members.end(),
                     [](const auto& a, const auto& b) { return a.position > b.position; });
    auto* list = getCom<host::UIList>("listMember", base);
    if (!list) return;
    list->clear();
    for (const p_alliancefight_waiting_member& m : members) {
        host::UIListItem* item = list->addItem(m.position);
        if (item && item->go)
            menkeWidgets::setCellText(
                item->go.get(), "txtName",
                stringFormat("【%s】%s", allianceRules::positionName(m.position), m.name));
    }
}

void UIAllianceCrossFightFight::update() {
    const double now = engine::frameClock->realtimeSinceStartup();
    if (ticked_ && now < updateTime_) return;
    ticked_ = true;
    // Counted from this drawing, not from the end time: a drawing at clock 100.4 makes the next
    // one due at 101.4.
    updateTime_ = now + 1.0;
    setText(*this, "nodeWindow/txtTime", lang(30749, gameTools::transHMS(endTime_ - now + kClockSlack)));
}

}  // namespace game
