#pragma once
// The award tier rows of the cross-server windows: one row a tier, copied from the hidden
// "nodeTier" template under the list's content, titled by the caller and holding the prize's
// award boxes five to a line ("line1", "line2" ...). Rows and lines are made when first needed
// and kept: a later draw with fewer tiers hides the rows past them.

#include "client/message/records/activityRecords.h"
#include "client/ui/UIBase.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace game {

class KuafuAwardTiers {
public:
    static constexpr std::size_t kPerLine = 5;
    using Title = std::function<std::string(const p_activity_rankaward&)>;

    // Draws `tiers` under `content`; the boxes show the amounts at the activity's reward rate.
    void draw(UIBase& window, engine::GameObject* content, const std::vector<p_activity_rankaward>& tiers,
              const Title& title, std::int32_t activityId);
    // Gives the boxes back and forgets the rows (the window's prefab goes with them).
    void clear(UIBase& window);

    // The two title rules: one rank ("第1名") or a span ("第2-3名").
    static Title rankTitle(std::int64_t single, std::int64_t span);

private:
    struct Row {
        engine::GameObjectRef panel;
        std::vector<engine::GameObjectRef> lines;
        std::vector<UIBoxPtr> boxes;
    };
    std::vector<Row> rows_;
};

}  // namespace game
