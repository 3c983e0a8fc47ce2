#pragma once
// The alliance main screen's log: a bar with the newest entry, and on request the whole log
// unfolded, newest first. A child panel of UIAllianceMain (prefab "uiLianMengLog").

#include "client/common/sharedQuery.h"
#include "client/gameData/alliance/allianceData.h"
#include "client/ui/UIBase.h"

#include <functional>

namespace game {

class UIAllianceLog final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    // count 1: the newest entry (the bar only); -1: the whole log (the list too).
    void reloadLogs(std::int32_t count, std::function<void()> callback = {});
    void onClickRecord();
    void onClickRecordClose();

private:
    void draw(const std::vector<allianceRules::LogRow>& rows, bool list);

    SharedQuery newest_;  // count 1: the reply of a build and its push ask once
};

}  // namespace game
