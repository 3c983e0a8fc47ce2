/*
 * Builds the academy window and is the way into it. openHanlin asks for the hall first, and for
 * the room too when the player sits in one, then opens the window with those replies as arguments,
 * so start sends no request. start wraps the prefab's nodes in panels kept by key, and the panels
 * reach one another through the window by that key. The room id, level and exp are copied into the
 * window before the hall opens, as the room panel reads the id from there. onClear stops the hooks
 * and drops the panels.
 */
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
    windows["Indoor"] = std::make_shared<UIHanlinIndoor>(*this, getObj("nodeIndoor"), false);
    windows["Books"] = std::make_shared<UIHanlinBooks>(*this, getObj("nodeBooks"), true, "nodeWindow");
    windows["Create"] = std::make_shared<UIHanlinCreate>(*this, getObj("nodeCreate"), true, "nodeWindow");
    windows["Query"] = std::make_shared<UIHanlinQuery>(*this, getObj("nodeQuery"), true, "nodeWindow");
    windows["Fight"] = std::make_shared<UIHanlinFight>(*this, getObj("nodeFight"), false);
    // For the two outcome panels the last argument is the outcome they stand for, not the flag the
    // other panels hand to UIBanquetWindow.
    windows["Success"] = std::make_shared<UIHanlinResult>(*this, getObj("nodeSuccess"), true);
    windows["Fail"] = std::make_shared<UIHanlinResult>(*this, getObj("nodeFail"), false);
    // A second pass, after the map is filled: each panel is then owned by a shared_ptr, which the
    // weak_from_this calls in onCreate need.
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
    if (const auto* room = args.size() > 1 ? std::any_cast<sc_hanlinGetTeam>(&args[1]) : nullptr)
        openPanel("Indoor", makeArgs(*room, hall->teamID));
}

void UIHanlin::onClear() {
    // However the window closes (its button, a scene change, a logout): no panel's hook runs on.
    if (auto* o = outdoor()) o->stop();
    if (auto* i = indoor()) i->stop();
    if (auto* f = panelAs<UIHanlinFight>("Fight")) f->stop();
    if (auto* q = panelAs<UIHanlinQuery>("Query")) q->stop();
    // Comes last, because the lookups above find the panels in this map.
    windows.clear();
}

UIHanlinOutdoor* UIHanlin::outdoor() const {
    return panelAs<UIHanlinOutdoor>("Outdoor");
}

UIHanlinIndoor* UIHanlin::indoor() const {
    return panelAs<UIHanlinIndoor>("Indoor");
}

// Null for an unknown key, and for every key before start or after onClear, so callers check the
// result.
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
        // The inner callback takes its own copy of the hall reply, since it can run after this one
        // has returned.
        if (hall->teamID > 0) {
            // A player still in a room lands in it and hears nothing of an earlier stay.
            gameTools::sendMsg(cs_hanlinGetTeam(2, hall->teamID), [hall = *hall](const MsgData& r) {
                if (const auto* room = msgAs<sc_hanlinGetTeam>(r))
                    uiMgr->openUI("UIHanlin", true, makeArgs(hall, *room));
            });
            return;
        }
        uiMgr->openUI("UIHanlin", true, makeArgs(*hall));
        // A lost desk says it all.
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
