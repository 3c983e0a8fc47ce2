/*
 * Shows management entries according to the player's position and opens the window behind each
 * one. The position is read from allianceData when the menu starts, while the applications dot is
 * asked from the server at start and again on each AllianceApply event. Dissolving passes through
 * a confirmation, a password dialog and a request, a chain that holds no reference to this menu.
 */
#include "client/ui/alliance/UIAllianceMenu.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/framework/uiManager.h"
#include "client/gameData/alliance/allianceData.h"
#include "client/gameData/gameDataManager.h"
#include "client/ui/alliance/allianceDialogs.h"
#include "client/ui/alliance/allianceWindows.h"
#include "client/ui/mainCity/mainCityWidgets.h"
#include "client/ui/preloadLanguageData.h"
#include "client/ui/popup/uiPopupTwoButtons.h"

namespace game {

using mainCityWidgets::setShown;

GAME_REGISTER_UI(UIAllianceMenu, .resName = "uiLianMengMenu", .uiLayerType = UILayerType::Popup);
GAME_PRELOAD_TEXTS("uiLianMengMenu", {{"btnInfo/txtName", 14788},
                                      {"btnApply/txtName", 14789},
                                      {"btnTransfer/txtName", 14790},
                                      {"btnDissolve/txtName", 14791}});

void UIAllianceMenu::start(const OpenArgs&) {
    const int position = allianceData->ownPosition();
    // Position 3 is the leader and 2 a deputy: at most one frame shows, and transfer and dissolve
    // need exactly 3.
    setShown(*this, "imgLeaderFrame", position == 3);
    setShown(*this, "imgDeputyFrame", position == 2);
    setShown(*this, "btnTransfer", position == 3);
    setShown(*this, "btnDissolve", position == 3);
    addClickByPath("btnClose", [this](engine::GameObject&) { closeSelf(); });
    addClickByPath("btnInfo", [](engine::GameObject&) { allianceWindows::open("UIAllianceInfoEdit"); });
    addClickByPath("btnApply", [](engine::GameObject&) { allianceWindows::open("UIAllianceApply"); });
    addClickByPath("btnTransfer", [](engine::GameObject&) { allianceWindows::open("UIAllianceSetLeader"); });
    addClickByPath("btnDissolve", [this](engine::GameObject&) { onInputPassword(); });
    // The event serves only as a signal; the dot's state comes from a fresh request.
    registerEvent(EventType::AllianceApply, this, [this](const EventParams&) { refreshRed(); });
    registerEvent(EventType::ClearAlliance, this, [this](const EventParams&) { closeSelf(); });
    refreshRed();
}

void UIAllianceMenu::refreshRed() {
    // Below deputy the dot is hidden without sending a request.
    if (allianceData->ownPosition() < 2) {
        setShown(*this, "btnApply/imgRed", false);
        return;
    }
    auto weak = std::weak_ptr<UIBase>(weak_from_this());
    gameTools::sendMsg(cs_AllianceApplyList(22), [weak](const MsgData& data) {
        const auto* reply = msgAs<sc_AllianceApplyList>(data);
        // The reply can arrive after the menu has closed, hence the weak pointer and the isOpen
        // test. A reply of another type leaves the dot as it was.
        if (auto s = weak.lock(); s && s->isOpen() && reply)
            setShown(*s, "btnApply/imgRed", !reply->applies.empty());
    });
}

void UIAllianceMenu::onInputPassword() {
    // Each step starts inside the callback of the one before, so nothing is sent until the player
    // has confirmed and then entered a password. The lambdas capture nothing from the menu and
    // work even after it closes.
    uiPopupTwoButtons::show(lang(14680), [](const std::any&, const std::any&) {
        AlliancePasswordOptions o;
        // Makes the password dialog show its cancel button, giving a second way out before the
        // request.
        o.CANCEL = true;
        o.Title = lang(14681);
        o.Notice = lang(14682);
        o.OnOk = [](const std::string& password) {
            // The alliance windows close when the dissolution push reaches the main screen.
            gameTools::sendMsg(cs_AllianceDissolve(11, password),
                               [](const MsgData&) { gameDataManager->setIsAllianceMemberState(false); });
        };
        // The options, callback included, travel as the window argument; the dialog calls OnOk
        // with the text after closing itself.
        uiMgr->openUI("UIAlliancePassword", true, makeArgs(o));
    });
}

}  // namespace game
