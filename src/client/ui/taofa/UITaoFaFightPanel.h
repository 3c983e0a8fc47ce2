#pragma once
// One expedition fight played as the soldier battle after the server has decided it: the target's
// soldiers left against the player's soldiers before the fight, the two headers draining to the
// result, then the result panel for either outcome. Opened by the main window with the fight
// reply (TaoFaFightData); the close button is refused while the battle runs.

#include "client/gameData/taofa/taofaData.h"
#include "client/ui/UIBase.h"
#include "client/unit/soilder/SoilderBattle.h"

#include <memory>

namespace game {

class UITaoFaFightPanel final : public UIBase, public SoilderBattleHost {
public:
    void start(const OpenArgs& args) override;
    void onClear() override;

    std::shared_ptr<engine::GameObject> instSoilderModel(std::string_view model,
                                                         engine::GameObject& parent) override;
    void playFightEffectAudio() override;
    void showEnemyStrength(std::int64_t value) override;
    void showSelfStrength(std::int64_t value) override;
    void fightEnd() override;
    void onCloseBtnClick();

    // For tests and the console's reader.
    const TaoFaFightData& data() const { return data_; }
    bool isFighting() const { return battle_ && battle_->isFighting(); }
    const SoilderBattle* battle() const { return battle_.get(); }

private:
    void onUpdate();

    TaoFaFightData data_;
    std::unique_ptr<SoilderBattle> battle_;
    bool isPlayFightEffectAudio_ = false;
    bool ended_ = false;
};

}  // namespace game
