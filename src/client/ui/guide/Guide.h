#pragma once
// One step of the new-player guide, built from a row of t_guide. It waits for its prerequisites
// and open conditions, has the overlay dim the screen with holes over the controls it points at,
// may play a story, waits for the player's click and for its close conditions, saves progress and
// runs its closing operations. Which step is current and how steps follow each other is the
// driver's (GuideData); drawing is the overlay's (UIGuide). docs/guide.md has the whole machine.

#include "client/gameData/guide/guideCommand.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game::config {
class Row;
}

namespace game {

class UIBase;

enum class GuideType { Force = 0, Common = 1, Empty = 2 };

enum class GuideStatus {
    Enable = 0,
    Active = 1,
    Delay = 2,
    Dialog = 3,
    Click = 4,
    Check = 5,
    Operation = 6,
    Complete = -1
};

// A target of a shown step: where its node came from, so that it can be put back.
struct LiftedTarget {
    GuideTarget target;
    engine::GameObjectRef node;
    engine::GameObjectRef parent;
    int siblingIndex = 0;
    engine::Vec3 screenPosition{};
};

class Guide : public std::enable_shared_from_this<Guide> {
public:
    // Builds the step of a t_guide row. A window key the registry does not know (GuideError
    // lang(30381) + key) or an unknown command name is raised; malformed entries are dropped.
    Guide(const config::Row& row, const CommandData& commands);

    // Runs check until nothing changes.
    void update();
    // One transition of the current status; true when the status changed.
    bool check();
    bool isActive() const { return status == GuideStatus::Active; }
    bool isFinish() const { return status == GuideStatus::Complete; }
    void onStatus(GuideStatus newStatus);
    void showWindow();
    void hideWindow();
    bool usesOverlay() const { return type != GuideType::Empty; }

    int sid = 0;
    GuideType type = GuideType::Force;
    std::string window;
    int alpha = 0;
    int dialog = -1;
    double delay = 0;  // seconds
    GuideStatus status = GuideStatus::Enable;
    std::vector<int> last, next, save;
    std::vector<GuideEntry> openCondition, closeCondition, operation;
    std::vector<GuideHole> holes;
    std::vector<GuideTarget> targets;
    std::optional<GuideTip> tips;
    bool fullDialog = true;

    // Run-time fields.
    double delayTime = 0;
    bool dialogOpen = false;
    bool storyStarted = false;  // the story was opened (once per step)
    bool waitingClick = false;
    std::vector<LiftedTarget> lifted;  // filled by the overlay while the step is shown

private:
    bool conditionsHold(const std::vector<GuideEntry>& entries) const;
    bool prerequisitesComplete() const;
    bool leaveDelay();
    void openStory();
    const CommandData* commands_ = nullptr;
};

using GuidePtr = std::shared_ptr<Guide>;

}  // namespace game
