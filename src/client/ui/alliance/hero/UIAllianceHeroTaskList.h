#pragma once
// The week's hero tasks: each with its condition, stars, the retainers sent and its state (not
// started: the dispatch button; running: the time left; finished: the badge), redrawn every frame
// from the clock, and the paid or free refresh of the list. A dispatch goes through the retainer
// picker, then reloads the tasks and the hall and reports what it earned in the result popup.
// While the list is open the item push shows no award toasts.

#include "client/gameData/alliance/fetterData.h"
#include "client/ui/UIBase.h"
#include "platform/engine/Engine.h"

#include <cstdint>
#include <map>
#include <vector>

namespace game {

class UIAllianceHeroTaskList final : public UIBase {
public:
    enum Status { kNotStarted = 0, kRunning = 1, kFinished = 2 };
    static Status statusOf(const HeroTask& task, double now);

    void start(const OpenArgs& args) override;
    void onClear() override;
    void reload();
    void update();
    void onClickRefresh();
    void onClickSend(std::size_t index);

private:
    void drawRow(engine::GameObject& cell, std::size_t index);
    void prepareRefresh();
    void doRefresh();
    void dispatch(std::int32_t taskId, const std::vector<std::int32_t>& sids);

    std::map<std::size_t, std::vector<UIBoxPtr>> boxes_;
};

}  // namespace game
