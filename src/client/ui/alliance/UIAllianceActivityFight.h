#pragma once
// One alliance boss: for a running boss the player picks a retainer that has not fought yet and
// attacks; the blow plays for about two seconds (the attack button hidden meanwhile), then the
// result or the kill panel shows. A fought retainer can be reset with item 5712. For a killed or
// expired boss the window shows how it ended and leads to the damage ranking. It learns that a
// running boss closed only from an attack answered `closed`. Leaving reloads the alliance model,
// then closes and has the boss list ask again.

#include "client/gameData/alliance/allianceBossRules.h"
#include "client/ui/UIBase.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace game {

class UIAllianceActivityFight final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void onClear() override;

    void onClickAttack();
    void openChooser(bool popIn);
    void onClickSort();
    void choose(std::int32_t sid);
    void onClickReset(std::int32_t sid);
    void closeResult();
    void closeKill();
    void leave();
    // Asks for the log with count (1 the newest entry, -1 all); then runs `then`.
    void reloadLog(std::int32_t count, std::function<void()> then = {});
    void onClickRank();

    const allianceBoss::BossRow& data() const { return data_; }
    std::optional<std::int32_t> chosen() const { return chosen_; }
    const std::vector<allianceBoss::ChooserEntry>& chooser() const { return chooser_; }

private:
    void showBoss();
    void buildChooser();
    void fillChooser();
    void chooseFirstAvailable();
    void showChosen();
    void playEffect(const sc_AllianceActivityFight& reply);

    std::weak_ptr<UIBase> parent_;
    allianceBoss::BossRow data_;
    bool strongestFirst_ = true;
    std::optional<std::int32_t> chosen_;
    std::vector<allianceBoss::ChooserEntry> chooser_;
    UIBoxPtr killBox_;
    bool leaving_ = false;
};

}  // namespace game
