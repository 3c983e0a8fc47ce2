#pragma once
// The visit window: the town as a street of 13 buildings that scrolls sideways under a slower
// sky, the player's resources, the visit stamina and fortune of the visit model, one visit at a
// time with a staged result card, the one-key visit (VIP 2 and above) with its list of results,
// stamina pills (or a direct purchase of pills when none is left), a panel per building with the
// characters met there, and the relief panel. Opened by the main city's visit building once the
// visit state is loaded, without open arguments.
//
// Everything that ends after the window closed (a reply, an animation, a purchase) touches no
// widget: replies still load the visit model, animations are killed at close. A refused visit or
// one-key visit frees its button again.

#include "client/message/xunfang/xunfangMsgs.h"
#include "client/ui/UIBase.h"
#include "client/ui/xunfang/XunfangReliefPanel.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Tween.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

namespace config {
class Row;
}

class UIXunfang final : public UIBase {
public:
    static constexpr int kOneKeyVipLevel = 2;
    static constexpr int kTopGrade = 18;
    static constexpr float kLineHeight = 50.0f;  // one line of the one-key list

    UIXunfang();

    void start(const OpenArgs& args) override;
    void onClear() override;

    // The main city's visit building behind its gate: command 1, load the state, open the window.
    static void openFromMainCity();

    void onClickTouxiang();
    void onClickAddYuanbao();
    void onClickClose();
    void onClickTips();
    void onClickBuilding(std::int64_t id);
    void onClickBuildingClose();
    void onClickXunfang();
    void onClickOneKey();
    void onClickRecover();
    void onClickAutoXunfang(bool isOn);
    void onClickRecoverAll(bool isOn);
    void onClickResultClose();
    void onClickOneKeyResultClose();
    void update();

    void refresh();
    void refreshNumbers();
    void refreshButtons();
    void refreshHead();
    void isHavePower();

    void onEventXunfang(const sc_xunfangXUNFANG& reply);
    void doEventXunfang(const p_xunfangmodel& record);
    void onEventOneKeyXunfang(const sc_xunfangXUNFANG& reply);
    void doEventOnekeyXunfang(const std::vector<std::string>& lines);

    XunfangReliefPanel& relief() { return relief_; }

    bool clicking_xunfang = false;
    bool clicking_onkey = false;
    bool waitingXunfangAnimation = false;
    double m_skyMoveRate = 0.5;
    std::map<std::int64_t, engine::GameObjectRef> m_btnBuildings;

private:
    void stageCard(const config::Row& event, const config::Row& building, const config::Row& role,
                   const p_xunfangmodel& record, std::int64_t h, std::int64_t q, const std::string& say);
    void playResult(std::int64_t type, std::int64_t h, std::int64_t q, engine::GameObject& buildingButton);
    // Command 2 behind the guard flag, which a refusal clears; the reply goes to onReply while the
    // window is open, else only into the model.
    void sendVisit(std::int8_t subType, bool UIXunfang::*guard,
                   void (UIXunfang::*onReply)(const sc_xunfangXUNFANG&));
    void buyPills();
    void usePills(std::int64_t count);
    void afterPills(std::int64_t count);
    void killTweens();

    XunfangReliefPanel relief_;
    std::string audioSound_;  // the staged result's sound
    std::vector<engine::TweenHandle> tweens_;
};

}  // namespace game
