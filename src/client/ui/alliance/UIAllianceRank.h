#pragma once
// The alliance rankings of one power-ranking reply: tab 0 the server's alliances by power (with an
// apply button for a player outside any alliance), tab 1 the cross-server war ranking with the own
// alliance's war entry. Opened with the reply (sc_AlliancePowerRank); its isCrossFight starts on
// tab 1. Tabs rebuild from the kept reply and send nothing.

#include "client/message/alliance/allianceMsgs.h"
#include "client/ui/UIBase.h"

#include <cstdint>
#include <set>
#include <vector>

namespace game {

class UIAllianceRank final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void onAfterStart() override;
    void onSelect(int tab);
    void showPower();
    void showFight();
    void onClickName(std::int64_t id);
    void onClickApply(std::int64_t id);

private:
    sc_AlliancePowerRank data_;
    std::vector<p_alliance_rank> rows_;
    // Alliances applied to while the window is open: their rows keep the apply button hidden.
    std::set<std::int64_t> applied_;
};

}  // namespace game
