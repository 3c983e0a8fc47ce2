#pragma once
// The award toast: an icon and an amount that rise and fade, one after another from a queue so a
// reward of many kinds reads as a sequence. Each toast lives 0.8 s (0.5 s rising, 0.3 s rising and
// fading) and the next queued toast opens as it leaves the queue. The queue lives for the whole run
// of the context; queue ids are never reset.

#include "client/common/award/award.h"
#include "client/ui/UIBase.h"
#include "platform/engine/Context.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

namespace game {

struct p_award;

struct IconAwardEntry {
    std::int64_t id = 0;
    int type = 0;
    std::optional<std::int64_t> sid;
    std::int64_t num = 0;
    std::optional<engine::Vec3> pos;
};

// The toasts waiting or on screen, in order; the first is the one on screen (or about to be).
struct IconAwardQueue {
    std::deque<IconAwardEntry> cache;
    std::int64_t cacheId = 0;
};
inline constexpr engine::Singleton<IconAwardQueue> iconAwardQueue{};

class uiPopupIconAward final : public UIBase {
public:
    static constexpr double kLife = 0.8;
    static constexpr double kFadeFrom = 0.5;
    static constexpr float kRiseSpeed = 100.0f;
    static constexpr double kAsyncStep = 0.5;
    static constexpr float kRightEdge = 360.0f;

    // Queues one toast; without pos it takes the position of the last tapped object, if any. The
    // first entry of an empty queue opens at once.
    static void showWithSIDAndNum(int type, std::optional<std::int64_t> sid, std::int64_t num,
                                  std::optional<engine::Vec3> pos = std::nullopt);
    static void showWithAward(const p_award& award);
    // Queues every item in order and calls callback 0.5 s per item after the call (not waiting for
    // the toasts, which take 0.8 s each). The callback's extra arguments are what it captures.
    static void showAsyncAwards(const AwardList& awards, std::function<void()> callback = {});
    static void showAsyncAwardsAtPos(const AwardList& awards, std::function<void()> callback,
                                     std::optional<engine::Vec3> pos);
    // The same; the amounts are shown as given (unmultiplied).
    static void showAsyncAwardsAtPos_Rated(std::int64_t activityID, const AwardList& awards,
                                           std::function<void()> callback, std::optional<engine::Vec3> pos);
    // The UI canvas's position, where claim windows put the toasts of what a claim granted (the
    // screen centre); nothing before the canvas exists.
    static std::optional<engine::Vec3> canvasPosition();
    // Empties the queue: the toast on screen finishes, nothing follows it.
    static void clearCache();
    static void showFromCache();
    static void removeFromCache(std::int64_t id);

    // The measured text of a toast (what its width is taken from) and whether it has an icon item.
    struct Texts {
        std::string measured;
        std::string shown;
        std::int64_t iconItem = -1;  // the item whose icon is shown, -1 none
    };
    static Texts textsOf(int type, std::optional<std::int64_t> sid, std::int64_t num);

    // Takes the queue id at once, so the toast is known by it from its opening.
    void resourceLoaded(const OpenArgs& args) override;
    void start(const OpenArgs& args) override;
    void onClear() override;

    std::int64_t id = -1;
    bool alreadyRemoved = false;
    double acc = 0.0;

private:
    void tick();
    engine::GameObjectRef txt_;
    engine::GameObjectRef icon_;
};

// The position of a node in the canvas: its local position plus every ancestor's.
engine::Vec3 popupCanvasPosition(const engine::GameObject& node);
// The width a text takes on one line: half its font size for a single-byte character, the full
// size for any other (the headless engine lays nothing out).
float popupTextWidth(const engine::Text& text);

}  // namespace game
