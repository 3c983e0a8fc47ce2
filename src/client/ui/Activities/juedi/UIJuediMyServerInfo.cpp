/*
 * Shows the player's own server from the city data given at opening, combined with the live model
 * for the round, the server count and the fight log. start() stores the arguments, registers for
 * log changes and calls reload(), which fills every part and ends by asking for the log. After
 * that only two things change by themselves: the countdown through the gated tick, and the log
 * line through the event.
 */
#include "client/ui/Activities/juedi/UIJuediMyServerInfo.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/dataConfig/tables.h"
#include "client/framework/uiManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/ui/Activities/juedi/juediMemberRows.h"
#include "client/ui/Activities/juedi/juediRankRows.h"
#include "client/ui/recharge/rechargeWidgets.h"
#include "platform/engine/Components.h"

namespace game {

GAME_REGISTER_UI(UIJuediMyServerInfo, .resName = "uiJuediMyServerInfo", .scale = "nodeWindow");

using namespace rechargeWidgets;

namespace {
constexpr const char* kKey = "UIJuediMyServerInfo";
constexpr const char* kList = "nodeWindow/list";
constexpr const char* kSelf = "nodeWindow/nodeSelf";
}  // namespace

// Forwards to the shared row helper, so ranks here are coloured by the same rule as in the member
// rows.
std::string UIJuediMyServerInfo::getSelfRankWithColor(bool isSafe, std::int64_t rank) {
    return juediMemberRows::getSelfRankWithColor(isSafe, rank);
}

void UIJuediMyServerInfo::start(const OpenArgs& args) {
    const auto* data = args.empty() ? nullptr : std::any_cast<JuediServerInfoArgs>(&args[0]);
    if (!data) gameTools::logError("UIJuediMyServerInfo opened without its server and city data");
    // Falls back to empty data on missing or mistyped arguments, so reload() then finds no own
    // entry and takes its blank branches.
    data_ = data ? *data : JuediServerInfoArgs{};

    const config::Row* activity = t_activity[juedi::kActivityId];
    setText(*this, "nodeWindow/txtTitle",
            lang(14672, activity ? lang(activity->getInt("name")) : std::string()));
    setText(*this, "nodeWindow/btnTips/txt", lang(13310));
    setText(*this, "nodeWindow/txtServerRankTitle", lang(15401));
    setText(*this, "nodeWindow/txtServerStatusTitle", lang(17918));
    setText(*this, "nodeWindow/txtRankHead", lang(13228));
    setText(*this, "nodeWindow/txtNameHead", lang(17919));
    setText(*this, "nodeWindow/txtScoreHead", lang(17921));
    setText(*this, "nodeWindow/btnAccessLog/txt", lang(35502));
    // The way to the arena logs is offered just to players who take part.
    setShown(*this, "nodeWindow/btnAccessLog", juediData->qualified != 0);

    addClickByPath("nodeWindow/btnClose", [](engine::GameObject&) { uiMgr->closeUIConfig(kKey); });
    addClickByPath("nodeWindow/btnTips", [this](engine::GameObject&) { onClickTips(); });
    addClickByPath("nodeWindow/btnAccessLog", [this](engine::GameObject&) { onClickAccessLog(); });
    addClickByPath("nodeWindow/nodeLog/btnMore", [this](engine::GameObject&) { onClickFightLog(); });
    // Registered before reload() asks for the log, so a refresh raised by that request finds its
    // listener.
    registerEvent(EventType::RefreshJuediFightLog, this, [this](const EventParams&) { refreshFightLog(); });
    if (!isTicking()) startTick(&UIJuediMyServerInfo::onUpdate);
    refreshFightLog();
    reload();
    gate_.reset();
    // Takes this second's turn, because the countdown is written directly below.
    gate_.due();
    writeCountdown();
}

void UIJuediMyServerInfo::onClear() {
    stopTick();
}

void UIJuediMyServerInfo::onUpdate() {
    if (gate_.due()) writeCountdown();
}

void UIJuediMyServerInfo::writeCountdown() {
    setText(*this, "nodeWindow/txtCountdown", juediWindows::roundCountdown());
}

void UIJuediMyServerInfo::reload() {
    const JuediCity& server = data_.server;
    const sc_JuediGetCityInfo& city = data_.cityData;
    const JuediData& m = *juediData;

    juediMemberRows::fillMembers(*this, kList, city.players, server.serverID);

    // The own entry by the ids in decimal, as the server writes them.
    const std::string me = std::to_string(gameDataManager->getId());
    // Points into data_.cityData.players, so it holds only as long as data_ is not replaced; it is
    // used within this method alone. The first match wins.
    const p_juedi_player* own = nullptr;
    for (const p_juedi_player& p : city.players)
        if (!own && std::to_string(p.playerID) == me) own = &p;

    std::string desc, personal;
    if (own) {
        // The place counts as safe up to and including roundNumber: with a roundNumber of 50,
        // place 50 is coloured safe and place 51 is not.
        const std::string standing = getSelfRankWithColor(city.mySort <= m.roundNumber, city.mySort);
        // Taking part is tested before elimination, so a listed player with qualified 0 gets the
        // not-taking-part line whatever the entry's eliminate flag says.
        if (m.qualified == 0) {
            desc = lang(17923);
            personal = "大人，您未参与本次活动！";
        } else if (!own->eliminate) {
            desc = lang(17923);
            personal = lang(17924, standing);
        } else {
            desc = lang(17925);
            personal = lang(17926, standing);
        }
    } else {
        // A player missing from the list gets this line whatever qualified says, and the
        // description above it stays empty.
        personal = lang(17927);
    }
    setText(*this, "nodeWindow/txtDesc", desc);
    setText(*this, "nodeWindow/txtMyRank", personal);

    // One living member is enough: the same flag picks the tip and colours the server's rank.
    const bool living = server.currentMemberCount > 0;
    setText(*this, "nodeWindow/txtTip", lang(living ? 17928 : 17929));
    setText(*this, "nodeWindow/txtServerRankLine",
            lang(17930, getSelfRankWithColor(living, city.serverSort)));

    setText(*this, "nodeWindow/txtRound", lang(17903, m.roundNumber));
    setText(*this, "nodeWindow/txtServerName", lang(17904, server.areaID, server.serverName));
    // Place over number of servers, such as "3/16". The place comes from the data given at
    // opening, the total from the live model.
    setText(*this, "nodeWindow/txtServerRank", stringFormat("%s/%s", city.serverSort, m.servers.size()));
    setText(*this, "nodeWindow/txtServerStatus",
            stringFormat("%s/%s", server.currentMemberCount, server.totalMemberCount));

    engine::GameObject* self = node(*this, kSelf);
    if (own) {
        juediMemberRows::drawMember(self, *own, true);
    } else {
        // The pinned row stays in the layout, so its rank cell and texts are blanked instead of
        // showing leftover content.
        juediRankRows::blankRankCell(self);
        setTextIn(self, "txtRank", "");
        setTextIn(self, "txtName", "");
        setTextIn(self, "txtScore", "");
    }

    juediData->loadFightLog();
}

// Reads the newest line already held by the model, so start() can show it before any new log
// arrives.
void UIJuediMyServerInfo::refreshFightLog() {
    const juediMemberRows::LogLines lines = juediMemberRows::newestLog();
    setText(*this, "nodeWindow/nodeLog/txtName", lines.name);
    setText(*this, "nodeWindow/nodeLog/txtText", lines.text);
}

void UIJuediMyServerInfo::onClickTips() {
    uiMgr->openUIWith("UIMenkeTips", true, lang(17908));
}

// Opens the same arena as the map's fight button, but with hideMain and fromAccessLog set, and
// without the round checks made there.
void UIJuediMyServerInfo::onClickAccessLog() {
    JuediYamenParam param;
    param.hideMain = true;
    param.fromAccessLog = true;
    juediData->openYamen(param);
}

void UIJuediMyServerInfo::onClickFightLog() {
    openJuediFightLog();
}

}  // namespace game
