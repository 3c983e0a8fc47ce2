#pragma once
// The camp war's battle replay: plays one fight the server decided, bout by bout, on the shared
// team duel playback, from the moment it opens; the skip button jumps to the result panel (won or
// lost, the points), whose button closes the window. Opened by the model's attack through its
// openFight slot with the city id (std::int64_t) and the whole fight reply (sc_BattleFight).

#include "client/message/dwzhengduo/battleMsgs.h"
#include "client/ui/UIBase.h"
#include "client/ui/duel/duelPlayback.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace game {

class UIDWzhengduoFight final : public UIBase, private duel::DuelScript {
public:
    void start(const OpenArgs& args) override;
    void onClear() override;

    void showResult();
    void onClickBtnSkip();

    const sc_BattleFight& serverData() const { return serverData_; }
    const std::array<std::string, 2>& teamNames() const { return teamNames_; }
    duel::DuelPlayback* playback() { return playback_.get(); }

private:
    const p_alliancefight_review_alliance& side(int s) const {
        return s == 0 ? serverData_.left : serverData_.right;
    }
    static bool isNpc(const std::string& name) { return name == "NPC"; }
    // A side's name in the texts: its player's name, or for a garrison its team's name.
    std::string sideName(int s) const;
    // A member's name, picture and title as the replay shows them.
    static std::string memberName(const p_alliancefight_review_member& m);
    static std::string memberPicture(const p_alliancefight_review_member& m);
    static std::string memberTitle(const p_alliancefight_review_member& m);
    // The end of the playback and the skip: the result panel, nothing of the fight left.
    void endFight();
    void shake();

    // duel::DuelScript
    void fillHeader(int side) override;
    std::array<std::string, 2> openingLines() override;
    void showFighter(int side, const DuelStep& step) override;
    std::string dispatchLine(int side, const DuelStep& step) override;
    std::string strikeLine(int side, const DuelStep& own, const DuelStep& enemy, int which) override;
    std::string endLine(int side) override;
    // The attacker (left) won when the reply's iswin is set.
    std::optional<int> winner() override { return serverData_.iswin ? 0 : 1; }
    void showCount(int side, int remaining, int total) override;
    std::string memberRow(int side, const p_alliancefight_review_member& member) override;
    void onHit() override { shake(); }
    void finished() override { endFight(); }

    sc_BattleFight serverData_;
    std::int64_t cityID_ = 0;
    std::array<std::string, 2> teamNames_;
    std::unique_ptr<duel::DuelPlayback> playback_;
    engine::TweenHandle shake_;
};

}  // namespace game
