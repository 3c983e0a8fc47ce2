#include "client/ui/academy/UIHanlin.h"

#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/framework/frameworkLoad.h"
#include "client/framework/uiManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/mainCity/mainCityData.h"

namespace game {

GAME_REGISTER_UI(UIHanlin, .resName = "uiHanlin");

void UIHanlin::start(const OpenArgs& args) {
    windows.clear();
    windows["Outdoor"] = std::make_shared<UIHanlinOutdoor>(*this, getObj("nodeOutdoor"), false);
    windows["Books"] = std::make_shared<UIHanlinBooks>(*this, getObj("nodeBooks"), true, "nodeWindow");
    for (auto& [key, p] : windows) p->onCreate(*this, *p);
    const auto* hall = args.empty() ? nullptr : std::any_cast<sc_hanlinGetList>(&args[0]);
    if (!hall) {
        gameTools::logError("UIHanlin opened without the hall reply; the hall shows nothing");
        openPanel("Outdoor", makeArgs(sc_hanlinGetList{}));
        return;
    }
    teamID = hall->teamID;
    bookLevel = hall->level;
    bookExp = hall->exp;
    gameDataManager->playerInfo.hanlinlevel = hall->level;
    openPanel("Outdoor", makeArgs(*hall));
}

void UIHanlin::onClear() {
    // However the window closes (its button, a scene change, a logout): no panel's hook runs on.
    if (auto* o = panelAs<UIHanlinOutdoor>("Outdoor")) o->stop();
    windows.clear();
}

UIBanquetWindow* UIHanlin::panel(const std::string& key) const {
    auto it = windows.find(key);
    return it == windows.end() ? nullptr : it->second.get();
}

void UIHanlin::openPanel(const std::string& key, OpenArgs args) {
    if (UIBanquetWindow* p = panel(key))
        p->open(std::move(args));
    else
        gameTools::logError("UIHanlin has no panel " + key);
}

void UIHanlin::openHanlin() {
    gameTools::sendMsg(cs_hanlinGetList(1), [](const MsgData& d) {
        const auto* hall = msgAs<sc_hanlinGetList>(d);
        if (!hall) return;
        uiMgr->openUI("UIHanlin", true, makeArgs(*hall));
        // A player still in a room hears nothing of an earlier stay; a lost desk says it all.
        if (hall->teamID > 0) return;
        if (hall->lost)
            gameTools::showSingleConfirm(lang(5146, hall->lostByPName, hall->learnTime, hall->learnExp));
        else if (hall->finish)
            gameTools::showSingleConfirm(lang(5147, hall->learnTime, hall->learnExp));
    });
}

namespace {
void installAcademyEntry() {
    mainCityHooks->openHanlin = [] { UIHanlin::openHanlin(); };
}
}  // namespace
GAME_ON_FRAMEWORK_LOAD(installAcademyEntry)

}  // namespace game
