#pragma once
// The elimination contest's details: its name, dates and activity countdown; the award tiers of
// the personal and of the server ranking with the claim of each; the table of rounds. Its rank
// button opens the personal or the server ranking once the model has loaded it.

#include "client/ui/Activities/juedi/juediWindows.h"
#include "client/ui/Activities/kuafuchongbang/kuafuTiers.h"
#include "client/ui/UIBase.h"
#include "platform/engine/Engine.h"

namespace game {

class UIJuediDetail final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void onClear() override;

    // Info lines, tab dots, and the current tab drawn again.
    void reload();
    int tabIndex() const { return tabIndex_; }

private:
    void onSelect(int index);
    void loadAwardPannel(int index);
    void loadRoundPannel();
    void onClickGet();
    void onClickRank();
    void onUpdate();
    void writeCountdown();

    int tabIndex_ = 0;
    kuafuTiers::TierBlocks tiers_;
    juediWindows::OncePerSecond gate_;
};

}  // namespace game
