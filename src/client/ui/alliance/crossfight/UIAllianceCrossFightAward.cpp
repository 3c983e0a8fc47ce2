/*
 * Shows the alliance's and the player's own cross-server war award and claims them. The data
 * belongs to the hub window, reached through the link kept in parent_; award_ is a copy taken from
 * it. A claim sends the request, has the hub reload, copies the award again and redraws, while a
 * popup shows what was gained. claiming_ blocks a second claim of the same award until that round
 * is done or refused.
 */
#include "client/ui/alliance/crossfight/UIAllianceCrossFightAward.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/framework/uiManager.h"
#include "client/message/item/itemPushes.h"
#include "client/ui/mainCity/mainCityWidgets.h"

namespace game {

using mainCityWidgets::setShown;
using mainCityWidgets::setText;

GAME_REGISTER_UI(UIAllianceCrossFightAward, .resName = "uiLianMengCrossFightAward", .scale = "nodeWindow");

namespace {

// Gives an empty reply when the hub has no data, so callers need no null check. The result refers
// to the hub's own reply and may change with its next reload; what must last is copied.
const sc_AllianceFightEntry& hubData(const AllianceFightHubLink& hub) {
    static const sc_AllianceFightEntry kNone;
    const sc_AllianceFightEntry* data = hub.data ? hub.data() : nullptr;
    return data ? *data : kNone;
}

}  // namespace

void UIAllianceCrossFightAward::start(const OpenArgs& args) {
    const auto* hub = args.empty() ? nullptr : std::any_cast<AllianceFightHubLink>(&args.front());
    parent_ = hub ? *hub : AllianceFightHubLink{};
    if (!parent_.data || !parent_.data())
        gameTools::logError("UIAllianceCrossFightAward: opened without the hub's reply");
    award_ = hubData(parent_).award;
    // Slot 1 is the alliance award and slot 0 the personal one, so the two can be claimed
    // independently.
    claiming_ = {};
    addClickByPath("nodeWindow/btnClose", [this](engine::GameObject&) { closeSelf(); });
    registerEvent(EventType::ClearAlliance, this, [this](const EventParams&) { closeSelf(); });
    addClickByPath("nodeWindow/nodeAlliance/btnGet",
                   [this](engine::GameObject&) { onClickGet(kAllianceWay); });
    addClickByPath("nodeWindow/nodePersonal/btnGet",
                   [this](engine::GameObject&) { onClickGet(kPersonalWay); });
    setText(*this, "nodeWindow/txtTitle", lang(30737));
    struct Notes {
        const char* node;
        std::int64_t lines[2];
    };
    // Both halves of the window have the same child names and differ only in the node path and the
    // two note lines.
    for (const Notes& n : {Notes{"nodeWindow/nodeAlliance", {30741, 30742}},
                           Notes{"nodeWindow/nodePersonal", {30743, 30744}}}) {
        const std::string at = n.node;
        setText(*this, at + "/btnGet/txtName", lang(35006));
        setText(*this, at + "/nodeNote/txtHead", lang(30740));
        setText(*this, at + "/nodeNote/txtLine1", lang(n.lines[0]));
        setText(*this, at + "/nodeNote/txtLine2", lang(n.lines[1]));
    }
    reload();
}

// The enemy and the state are read from the hub at each call, but the awards come from award_.
// After a hub reload award_ must therefore be copied again before this runs.
void UIAllianceCrossFightAward::reload() {
    const sc_AllianceFightEntry& data = hubData(parent_);
    // An enemy area of 0 or less means there is no opponent to name.
    setText(
        *this, "nodeWindow/txtEnemy",
        data.enemyareaid > 0 ? lang(30745, data.enemyareaid, data.enemyname, data.enemylevel) : lang(30746));
    setText(*this, "nodeWindow/nodeAlliance/txtTitle", lang(30747));
    setText(*this, "nodeWindow/nodePersonal/txtTitle", lang(15417));
    // While matched the awards wait for the meeting: no claim button and no claimed mark.
    const bool claimable = data.state != allianceFightState::kMatched;
    // Outside the matched state exactly one of button and mark shows: the button for an unclaimed
    // award, the mark for a claimed one.
    auto drawOne = [&](const std::string& at, const p_alliancefight_award_item& a,
                       crossFightAwardSlots::PrizeBoxes& boxes) {
        setText(*this, at + "/txtClaimer", a.got ? lang(30748, a.name) : std::string());
        setShown(*this, at + "/btnGet", claimable && !a.got);
        setShown(*this, at + "/imgGot", claimable && a.got);
        crossFightAwardSlots::draw(*this, at, a, boxes);
    };
    drawOne("nodeWindow/nodeAlliance", award_.alliance, allianceBoxes_);
    drawOne("nodeWindow/nodePersonal", award_.personal, personalBoxes_);
}

void UIAllianceCrossFightAward::onClickGet(std::int32_t way) {
    const std::size_t slot = way == kAllianceWay ? 1 : 0;
    if (claiming_[slot]) return;
    claiming_[slot] = true;
    // The popup shows the award as this window held it before the claim.
    const p_alliancefight_award_item claimed = way == kAllianceWay ? award_.alliance : award_.personal;
    std::weak_ptr<UIBase> weak = weak_from_this();
    // The link is copied because the reply may arrive after this window is gone, and the hub
    // should still reload then.
    const AllianceFightHubLink hub = parent_;
    // The popup shows the gains, so the item push that brings them shows no toasts of its own.
    itemPushGlobals->ItemBoxUpdateHide = true;
    gameTools::sendMsg(
        cs_AllianceFightGetAward(36, way),
        [weak, hub, way, slot, claimed](const MsgData&) {
            itemPushGlobals->ItemBoxUpdateHide = false;
            if (hub.reload)
                hub.reload([weak, hub, slot] {
                    auto self = std::static_pointer_cast<UIAllianceCrossFightAward>(weak.lock());
                    if (!self || !self->isOpen()) return;
                    self->award_ = hubData(hub).award;
                    // Released only once the new award is in place. Between the reply and the end
                    // of the reload the button is still drawn, and a click there would send the
                    // claim again.
                    self->claiming_[slot] = false;
                    self->reload();
                });
            // Opens without waiting for the hub's reload, which is why it gets the copy taken at
            // the click.
            uiMgr->openUI(allianceFightKeys::kGetAward, true, makeArgs(claimed, way));
        },
        [weak, slot](const MsgData& data) {
            // A refusal leaves the window as it was and lets the player try again.
            itemPushGlobals->ItemBoxUpdateHide = false;
            if (auto self = std::static_pointer_cast<UIAllianceCrossFightAward>(weak.lock()))
                self->claiming_[slot] = false;
            // The window passes its own refusal handler, so the common one is called from here.
            ProtocolManager::failedFuncCommon(data);
        });
}

}  // namespace game
