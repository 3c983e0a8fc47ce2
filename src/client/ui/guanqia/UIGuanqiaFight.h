#pragma once
// The fight window of one stage's soldier waves: the stage's wave points, the enemy's and the
// player's panels with their strength bars, and the battlefield on which the soldier battle
// stages the server's outcome. A won fight sets up the next wave of the stage after its win
// panel, or closes back to the stage map when the stage is done; a lost one shows the loss panel
// and the way to the estate. Opened without arguments; it reads the stage state from the store.

#include "client/message/guanqia/guanqiaMsgs.h"
#include "client/ui/UIBase.h"
#include "client/unit/soilder/SoilderBattle.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace game {

class UIGuanqiaFight final : public UIBase, public SoilderBattleHost {
public:
    static constexpr double kWinCloseDelay = 1.0;
    static constexpr double kLevelUpCheckDelay = 0.7;

    void start(const OpenArgs& args) override;
    void onClear() override;

    void init();
    void bindPanel();
    void onFight();
    void onClose();
    void onWinMask();
    void onFailMask();
    void sendMsgFightSuccess(const MsgData& data);
    void sendMsgFightFailed(const MsgData& data);
    void openWinPanel();
    void openFailPanel();
    void playGuanQiaPointEffect(int index);

    // SoilderBattleHost
    std::shared_ptr<engine::GameObject> instSoilderModel(std::string_view model,
                                                         engine::GameObject& parent) override;
    void playFightEffectAudio() override;
    void showEnemyStrength(std::int64_t value) override;
    void showSelfStrength(std::int64_t value) override;
    void fightEnd() override;

    SoilderBattle* battle() const { return battle_.get(); }
    bool isFighting() const { return battle_ && battle_->isFighting(); }

    // Kept by the singleton for the whole run.
    bool oneKeyFightState = false;
    std::int32_t curTollgateId = 0;
    int isWin = 0;
    std::int64_t lossSoilder = 0;
    std::int64_t enemyLossSoldier = 0;
    p_award fightAward;
    double winCloseTime = 0.0;
    bool win_closing = false;

private:
    void onUpdate();
    void showStrength(std::string_view panel, std::int64_t value, std::int64_t max);
    void setPanel(std::string_view panel, const std::string& name, std::int64_t force,
                  const std::string& office, std::string_view atlas, std::string_view head);

    std::unique_ptr<SoilderBattle> battle_;
    bool soundPlayed_ = false;
    std::vector<UIBoxPtr> awardBoxes_;
};

}  // namespace game
