/*
 * Shows one trade city and starts a single trade against it. The opening argument selects a config
 * row, from which start writes the texts and collects the prizes into one award list. A click on
 * the trade button sends the request with that same id kept aside, and the reply opens the result
 * window, stores the new trade state and closes this popup, in that order.
 */
#include "client/ui/trade/UITradeBuildInfo.h"

#include "client/common/award/award.h"
#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/framework/uiManager.h"
#include "client/gameData/trade/tradeData.h"
#include "client/message/trade/tradeMsgs.h"
#include "client/ui/mainCity/mainCityWidgets.h"
#include "client/ui/popup/popupArgs.h"
#include "client/ui/popup/uiPopupWarning.h"
#include "client/ui/trade/tradeAwardList.h"

namespace game {

using mainCityWidgets::setText;

GAME_REGISTER_UI(UITradeBuildInfo, .resName = "uiTradeBuildInfo", .uiLayerType = UILayerType::Popup,
                 .singleton = false, .scale = "nodeWindow");

namespace {
constexpr std::size_t kItemsOfTheSmallBackground = 5;
}

void UITradeBuildInfo::start(const OpenArgs& args) {
    const std::int64_t* sid = popupArgs::at<std::int64_t>(args, 0);
    tradeSid = sid ? *sid : 0;
    addClickByPath("nodeWindow/btnClose", [this](engine::GameObject&) { closeSelf(); });
    addClickByPath("nodeWindow/btnTrade", [this](engine::GameObject&) { onClickTrade(); });
    setText(*this, "nodeWindow/btnTrade/txtName", lang(30296));
    setText(*this, "nodeWindow/txtAwardTitle", lang(30158));
    // The buttons are wired before this lookup, so with no row the popup can still be closed.
    const config::Row* row = dataConfigMgr::getTradeConfig(tradeSid);
    if (!row) return;
    setText(
        *this, "nodeWindow/txtTitle",
        lang(30064, std::to_string(row->getInt("index")), dataConfigMgr::getLanguage(row->getInt("name"))));
    setText(*this, "nodeWindow/txtMoney", lang(30297) + std::to_string(row->getInt("money")));
    setText(*this, "nodeWindow/txtZhili", lang(10003) + std::to_string(row->getInt("intelligence")));

    AwardList awards;
    const config::NumList prizes = row->getNumList("prizeSid");
    for (std::size_t i = 0; i < prizes.size(); ++i) {
        // One prize id can expand to several awards, so the background below is sized by the
        // flattened list: ids giving 2 and 4 awards make 6, which is over 5 and takes the 675-high
        // size.
        const AwardList part = gameTools::analyzeAwardConfig(prizes.intAt(i));
        awards.insert(awards.end(), part.begin(), part.end());
    }
    if (engine::GameObject* bg = getObj("nodeWindow/imgBg"))
        bg->setSize(awards.size() > kItemsOfTheSmallBackground ? engine::Vec2{666, 675}
                                                               : engine::Vec2{666, 565});
    // Count 0 draws no amount.
    tradeAwardList::fill(*this, "nodeWindow/list", awards, false, boxes_);
}

void UITradeBuildInfo::onClear() {
    boxes_.clear();
}

void UITradeBuildInfo::onClickTrade() {
    if (tradeData::playerSilver() <= 0) {
        uiPopupWarning::show(lang(30051));
        return;
    }
    gameDef->IsPlayItemGetEffect = false;
    const std::int32_t city = static_cast<std::int32_t>(tradeSid);
    gameTools::sendMsg(cs_TradeFIGHT(2), [weak = weak_from_this(), city](const MsgData& d) {
        // Put back before the reply is examined, so the early return below cannot skip it.
        gameDef->IsPlayItemGetEffect = true;
        const auto* r = msgAs<sc_TradeFIGHT>(d);
        if (!r) return;
        // Read before setTradeState below replaces the stored state: the result window counts the
        // city's silver down from this old amount.
        const p_trade* before = tradeData::getTradeState();
        tradeData::TradeSilverPair pair{before ? before->money : 0, r->nowTradeMoney};
        uiMgr->openUI(
            "UITradeProcess", true,
            makeArgs(false, r->isWin, static_cast<std::int64_t>(city), r->costMoney, r->award, pair));
        tradeData::setTradeState(r->trade);
        if (auto self = weak.lock(); self && self->isOpen()) self->closeSelf();
    });
}

}  // namespace game
