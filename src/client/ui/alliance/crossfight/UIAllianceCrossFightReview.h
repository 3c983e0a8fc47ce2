#pragma once
// One meeting of the cross-server alliance war: a result panel (won or lost, the score) whose
// review button plays the meeting back duel by duel on the shared team duel playback, and whose
// ranking button opens the meeting's member ranking. Each playback compiles the unchanged review
// reply again and starts from the first duel with an empty log.
//
// Opened by its key with the review reply and its AllianceFightReviewResult as two arguments
// (allianceFightArgs.h).

#include "client/ui/UIBase.h"
#include "client/ui/alliance/crossfight/crossFightLinks.h"
#include "client/ui/duel/duelPlayback.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace game {

class UIAllianceCrossFightReview final : public UIBase, private duel::DuelScript {
public:
    void start(const OpenArgs& args) override;
    void onClear() override;

    void showResult();
    void showFight();
    void onClickRank();

    const sc_AllianceFightReview& serverData() const { return serverData_; }
    duel::DuelPlayback* playback() { return playback_.get(); }

private:
    const p_alliancefight_review_alliance& side(int s) const {
        return s == 0 ? serverData_.left : serverData_.right;
    }

    // duel::DuelScript
    void fillHeader(int side) override;
    std::array<std::string, 2> openingLines() override;
    void showFighter(int side, const DuelStep& step) override;
    std::string dispatchLine(int side, const DuelStep& step) override;
    std::string strikeLine(int side, const DuelStep& own, const DuelStep& enemy, int which) override;
    std::string endLine(int side) override;
    std::optional<int> winner() override;
    void showCount(int side, int remaining, int total) override;
    std::string memberRow(int side, const p_alliancefight_review_member& member) override;
    void finished() override { showResult(); }

    sc_AllianceFightReview serverData_;
    AllianceFightReviewResult result_;
    std::unique_ptr<duel::DuelPlayback> playback_;
};

}  // namespace game
