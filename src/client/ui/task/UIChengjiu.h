#pragma once
// The achievements window: one entry a category of the player's achievement list (in the
// server's order) with its progress bar, texts and red dot; tapping one opens the steps popup,
// current step first. The window works on the store's list itself and rebuilds both lists on
// Red_Achievement (push 30016 and its own claims).

#include "client/ui/UIBase.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct p_achievement;
struct AchievementRowInfo;

class UIChengjiu final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void onClear() override;

    // "value/need", grade names for category 2, big numbers elsewhere; unwrapped.
    static std::string progressText(int kind, std::int64_t value, std::int64_t need);
    // The popup's order of a category's rows (ascending sid): from the record's step to the end,
    // then the steps before it; all in order once the chain is finished.
    static std::vector<std::size_t> stepOrder(const std::vector<AchievementRowInfo>& rows,
                                              const p_achievement& record);

    std::optional<int> selectedKind;

private:
    void fillCategories();
    void fillSteps();
    void select(int kind);
    void onClaim(int kind);

    std::vector<UIBoxPtr> boxes_;
};

}  // namespace game
