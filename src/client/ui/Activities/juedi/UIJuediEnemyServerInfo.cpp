/*
 * Shows another server's members from the city data passed at opening and leads on to the choice
 * of a target. start() copies that data into data_, and the fight button later hands the same
 * player list to the targets window, so the two agree. The list stays locked between start() and
 * onAfterStart().
 */
#include "client/ui/Activities/juedi/UIJuediEnemyServerInfo.h"

#include "client/common/gameTools.h"
#include "client/framework/uiManager.h"
#include "client/ui/Activities/juedi/juediMemberRows.h"
#include "client/ui/recharge/rechargeWidgets.h"
#include "platform/engine/Components.h"

namespace game {

GAME_REGISTER_UI(UIJuediEnemyServerInfo, .resName = "uiJuediEnemyServerInfo", .scale = "nodeWindow");

using namespace rechargeWidgets;

namespace {
constexpr const char* kKey = "UIJuediEnemyServerInfo";
constexpr const char* kList = "nodeWindow/list";
constexpr const char* kFight = "nodeWindow/btnFight";
}  // namespace

void UIJuediEnemyServerInfo::start(const OpenArgs& args) {
    // The pointer form of any_cast gives null for a wrong type instead of throwing. Missing or
    // wrong arguments thus end in the logged error and an empty default, and the rest of start()
    // can run.
    const auto* data = args.empty() ? nullptr : std::any_cast<JuediServerInfoArgs>(&args[0]);
    if (!data) gameTools::logError("UIJuediEnemyServerInfo opened without its server and city data");
    data_ = data ? *data : JuediServerInfoArgs{};
    const JuediCity& server = data_.server;

    setText(*this, "nodeWindow/txtTitle", lang(17915));
    setText(*this, std::string(kFight) + "/txt", lang(30308));
    setText(*this, "nodeWindow/txtServerName", lang(17916, server.areaID, server.serverName));
    setText(*this, "nodeWindow/txtServerStatus",
            lang(17917, server.currentMemberCount, server.totalMemberCount));

    const JuediData& m = *juediData;
    enableButtonGray(node(*this, kFight));
    setButtonGray(node(*this, kFight), m.qualified == 0 || m.isRoundEnd() || JuediData::isRoundNotStart());
    addClickByPath("nodeWindow/btnClose", [](engine::GameObject&) { uiMgr->closeUIConfig(kKey); });
    addClickByPath(kFight, [this](engine::GameObject&) { onClickFight(); });

    // Keeps the list from taking input until onAfterStart() unlocks it; without that second step
    // it would stay dead.
    if (auto* scroll = getCom<engine::CanvasGroup>(kList)) scroll->interactable = false;
    juediMemberRows::fillMembers(*this, kList, data_.cityData.players, server.serverID);
}

void UIJuediEnemyServerInfo::onAfterStart() {
    if (auto* scroll = getCom<engine::CanvasGroup>(kList)) scroll->interactable = true;
}

// The model may have changed since the button was coloured, so the conditions are read anew.
void UIJuediEnemyServerInfo::onClickFight() {
    const JuediData& m = *juediData;
    if (m.qualified == 0) return alert(lang(17909));
    if (m.isRoundEnd() || JuediData::isRoundNotStart()) return alert(lang(17910));
    uiMgr->openUIWith("UIJuediTargets", true, data_.server.serverID, data_.cityData.players);
}

}  // namespace game
