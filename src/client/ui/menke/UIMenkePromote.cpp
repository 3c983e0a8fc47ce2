/*
 * Shows what a promotion changes and costs, then carries it out. Opening the window compares each
 * cost item with the bag and folds the results into one flag; the promote button tests that flag
 * before it sends the request. The reply handler updates the shared retainer model first and tells
 * the rest of the client afterwards, so listeners and the result popup read the new title.
 */
#include "client/ui/menke/UIMenkePromote.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/tables.h"
#include "client/common/eventManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/itemData.h"
#include "client/gameData/menke/menkeData.h"
#include "client/message/menke/menkeMsgs.h"
#include "client/ui/menke/menkeWidgets.h"
#include "client/ui/menke/menkeOpenArgs.h"

namespace game {

using menkeWidgets::setShown;
using menkeWidgets::setText;

GAME_REGISTER_UI(UIMenkePromote, .resName = "uiMenkePromote", .uiLayerType = UILayerType::Popup,
                 .scale = "nodeWindow");

void UIMenkePromote::start(const OpenArgs& args) {
    addClickByPath("nodeWindow/btnClose", [this](engine::GameObject&) { closeSelf(); });
    addClickByPath("nodeWindow/btnPromote", &UIMenkePromote::onClickPromote);
    m_menke = menkeArgAt(args, 0, "UIMenkePromote");
    if (!m_menke) return;
    const Menke& m = *m_menke;
    menkeWidgets::setLargeImage(*this, nullptr, "nodeWindow/imgBsx", m.bsxImg);
    setText(*this, "nodeWindow/txtName", m.name);
    setText(*this, "nodeWindow/txtCurrentTitle", lang(4924));
    setText(*this, "nodeWindow/txtNextTitle", lang(4925));
    setText(*this, "nodeWindow/txtCurrentCapTitle", lang(4926));
    setText(*this, "nodeWindow/txtNextCapTitle", lang(4926));
    setText(*this, "nodeWindow/txtCurrentName", m.titleNameCurrent);
    setText(*this, "nodeWindow/txtCurrentCap", std::to_string(m.titleValueCurrent));
    setText(*this, "nodeWindow/txtNextName", m.titleNameNext);
    setText(*this, "nodeWindow/txtNextCap", m.titleValueNext);
    // Starts true and is only ever lowered in the loop: holding 3 of 5 for the first item keeps it
    // false even if the others are covered. A retainer without cost items leaves it true.
    isEnough = true;
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string slot = "nodeWindow/nodeCost" + std::to_string(i + 1);
        // The layout has three fixed slots; those beyond the list are hidden, and cost items after
        // the third are neither shown nor counted in isEnough.
        if (i >= m.costItems.size()) {
            setShown(*this, slot, false);
            continue;
        }
        setShown(*this, slot, true);
        const MenkeCostItem& c = m.costItems[i];
        m_boxes.push_back(loadItemBox(getObj(slot + "/nodeItem"), c.sid, 0));
        const std::int64_t held = itemData->getCount(static_cast<std::int32_t>(c.sid));
        const bool enough = held >= c.cost;
        isEnough = isEnough && enough;
        setText(*this, slot + "/txtCount",
                getCostTextWithColor(enough, std::to_string(held) + "/" + std::to_string(c.cost)));
    }
}

void UIMenkePromote::onClear() {
    // Drops the boxes that start appended, so the next opening does not add to the old ones.
    m_boxes.clear();
}

void UIMenkePromote::onClickPromote(engine::GameObject& /*btn*/) {
    if (!m_menke) return;
    if (!isEnough) {
        alert(lang(10037));
        return;
    }
    std::weak_ptr<UIBase> weak = weak_from_this();
    // The handler owns the retainer but holds the window weakly: if the window closes before the
    // reply, the model is still updated and only closeSelf is skipped.
    gameTools::sendMsg(cs_GuestPromote(2, m_menke->sid), [weak, menke = m_menke](const MsgData&) {
        const config::Row* row = t_menkeTitle[menke->title];
        if (!row) return;
        // The row was looked up by the old title, so its nexttitle is the new one. The title is
        // set before refresh, and both come before the broadcast and the popup.
        menke->title = static_cast<std::int32_t>(row->getInt("nexttitle"));
        menke->refresh();
        menkeData->refreshRed();
        eventMgr->broadcastEvent(EventType::Menke_Promote);
        uiMgr->openUIWith("UIMenkePromoteSuccess", true, menke);
        if (auto self = weak.lock(); self && self->isOpen()) self->closeSelf();
    });
}

}  // namespace game
