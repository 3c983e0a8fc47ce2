#pragma once
// The retainer picker of one hero task: the retainers that may go (none already sent this week,
// none exiled; the suited first), chosen up to the task's number, with the merit points the
// choice is expected to earn. Confirming hands the chosen sids to the caller, after a question
// when a chosen retainer lacks the task's specialty; the close button hands nothing.

#include "client/gameData/alliance/fetterData.h"
#include "client/ui/UIBase.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace game {

class Menke;

class UIAllianceHeroMenkeList final : public UIBase {
public:
    using Callback = std::function<void(std::vector<std::int32_t>)>;
    // A listed retainer by sid: the retainer model may rebuild its records while the picker is
    // open (a new login), so none is held across calls.
    struct Entry {
        std::int32_t sid = 0;
        bool selected = false;
    };

    void start(const OpenArgs& args) override;
    void onAfterStart() override;
    void refreshPreviewPoint();
    void onClickChoose(std::size_t index, bool choose);
    void onClickConfirm();
    const std::vector<Entry>& entries() const { return entries_; }

private:
    void drawRow(engine::GameObject& cell, std::size_t index);
    static const Menke* menkeOf(const Entry& entry);
    void doConfirm(const std::vector<std::int32_t>& idList);

    HeroTask task_;
    Callback callback_;
    std::vector<Entry> entries_;
    std::int64_t selectedCount_ = 0;
    std::int64_t maxCount_ = 0;
};

}  // namespace game
