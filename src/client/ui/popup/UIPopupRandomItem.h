#pragma once
// The result of a random-reward item: the retainers and confidantes who gained book or skill
// experience, charm or intimacy, one row each with a large portrait and "<label> +<amount>".
// Awards of other kinds get no row. A tap on the mask or on a portrait closes every instance.

#include "client/common/award/award.h"
#include "client/ui/UIBase.h"

#include <cstdint>
#include <optional>
#include <string>

namespace game {

// The open argument: the item used, how many, and the award items it gave.
struct PopupRandomItemResult {
    std::int64_t sid = 0;
    std::int64_t count = 0;
    AwardList awards;
};

// One row of the list.
struct PopupRandomItemRow {
    std::string bsxImg;
    std::string detail;
    std::int64_t value = 0;
};

class UIPopupRandomItem final : public UIBase {
public:
    // The row an award item gives, or none for a kind without a portrait (or a missing row).
    static std::optional<PopupRandomItemRow> rowOf(const AwardItem& award);

    void start(const OpenArgs& args) override;

private:
    void closeAll(engine::GameObject& object);
};

}  // namespace game
