// The residence's moving scenery (scroll arrows, parallax layers, drifting clouds, floating
// bubbles, the pulsing task icon) and its festival decorations from t_global 135 to 146: pictures
// of the figures and the house, snow and timed fireworks. All of it runs also while the
// residence is hidden.
#include "client/common/gameTools.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/gameData/gameDataManager.h"
#include "client/ui/house/UIHouse.h"
#include "client/ui/house/houseNodes.h"
#include "client/ui/mainCity/mainCityWidgets.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Components.h"
#include "platform/engine/Tween.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <optional>

namespace game {

namespace {

using namespace houseNodes;
using mainCityWidgets::setShown;

// Share of the content's x that the layers kBg1, kBg2 and kBg3 follow, in that order. With the
// content at -710 they stand at -71, -142 and -213.
constexpr float kParallax[] = {0.1f, 0.2f, 0.3f};
struct Cloud {
    std::string_view path;
    // step is added once a frame, not per second, so the drift follows the frame rate: the first
    // cloud needs about 3250 frames for its 1300 units. Beyond bound a cloud jumps back to
    // restart.
    float step, bound, restart;
};
constexpr std::array<Cloud, 2> kClouds = {
    {{kCloud1, 0.4f, 650.0f, -650.0f}, {kCloud2, 0.5f, 600.0f, -550.0f}}};
// The left arrow shows at an x of -2 or less and the right one at -710 or more, so anywhere
// between the two both are shown.
constexpr float kLeftArrowAtMost = -2.0f;
constexpr float kRightArrowAtLeast = -710.0f;
constexpr float kBubbleRise = 10.0f;
constexpr double kBubbleTime = 1.0;
constexpr float kTaskPulse = 0.8f;
constexpr double kTaskPulseTime = 0.5;
constexpr double kFireworksShow = 2.0;

struct FestivalPicture {
    std::int64_t row;
    std::string_view node;  // under the house; "" the house itself
    // Offsets added to the node's current position, not target coordinates.
    float dx, dy;
};
// A picture that dresses several nodes has a line for each of them, as row 138 does, because the
// nodes need different offsets.
constexpr FestivalPicture kPictures[] = {
    {136, "nodeNpc/nodeGuanJia/btnNpc", 0, 0},
    {137, "nodeNpc/nodeShiYe/btnNpc", 0, -8},
    {138, "nodeHongYanTips/BtnNpc", 0, -24},
    {138, "nodeNpc/nodeHongYan/btnNpc", 0, -10},
    {139, "nodeNpc/nodeQingJia/btnNpc", 0, 0},
    {140, "nodeNpc/nodeZiSi/btnNpc", 0, -29},
    {141, "nodeNpc/nodeMeiPo/btnNpc", 0, -7},
    {142, "", 0, 0},
    {143, "btnHuanYiFang", 0, 10},
};

using Stamp = std::array<int, 6>;

// Year, month, day, hour, minute, second of a "%Y-%m-%d %H:%M:%S" text; none when malformed.
std::optional<Stamp> readStamp(std::string_view text) {
    // The fields run from year down to second, so the array's own < compares two stamps in order
    // of time.
    Stamp s{};
    // sscanf needs a terminated string, which a string_view does not promise.
    const std::string copy(text);
    char tail = 0;
    const int n =
        std::sscanf(copy.c_str(), " %d-%d-%d %d:%d:%d %c", &s[0], &s[1], &s[2], &s[3], &s[4], &s[5], &tail);
    // The closing " %c" catches leftovers: a well-formed text fills six fields, while one with
    // more characters after the seconds fills seven and is refused. Trailing blanks still pass.
    if (n != 6) return std::nullopt;
    return s;
}

// The same move there and back, without end; it stops with its node.
void loopTween(engine::GameObject& node, engine::Vec3 there, engine::Vec3 back, double time, bool isScale) {
    engine::Sequence s = engine::tweens->sequence();
    if (isScale)
        s.scale(node, there, time, engine::Ease::Linear).scale(node, back, time, engine::Ease::Linear);
    else
        s.move(node, there, time, engine::Ease::Linear).move(node, back, time, engine::Ease::Linear);
    // The callback starts the next round itself, so the loop is a chain of sequences. It holds a
    // ref because the node may be gone when a round ends; get() then gives null and the chain
    // breaks off.
    engine::GameObjectRef ref = node.ref();
    s.target(node).onComplete([ref, there, back, time, isScale] {
        if (engine::GameObject* n = ref.get()) loopTween(*n, there, back, time, isScale);
    });
    s.play();
}

}  // namespace

void UIHouse::makeLoopTweens() {
    auto start = [](engine::GameObject* node, engine::Vec3 there, engine::Vec3 back, double time,
                    bool isScale) {
        if (node) loopTween(*node, there, back, time, isScale);
    };
    engine::GameObject* icon = getObj(std::string(kTaskButton) + "/imgState");
    // The icon goes to 0.8 and back to the scale it has now, half a second each way.
    if (icon) start(icon, engine::Vec3::uniform(kTaskPulse), icon->scale(), kTaskPulseTime, true);
    for (std::string_view entry : {kGuanJia, kQingJia, kShiYe, kHongYan, kZiSi, kMeiPo}) {
        engine::GameObject* bubble = getObj(npcPath(entry, "btnDialogue"));
        if (!bubble) continue;
        // This position becomes the lower end of every round, so the bubble must be at rest here.
        // A second call in mid-rise would take the raised position as the base and run a rival
        // tween on the same node.
        const engine::Vec3 from = bubble->position();
        start(bubble, engine::Vec3{from.x, from.y + kBubbleRise, from.z}, from, kBubbleTime, false);
    }
}

void UIHouse::findSceneryNodes() {
    auto refOf = [this](std::string_view path) {
        engine::GameObject* node = getObj(path);
        return node ? node->ref() : engine::GameObjectRef{};
    };
    sceneryContent_ = refOf(kContent);
    // NaN is unequal to every number, so the test for a changed x in updateScenery succeeds the
    // first time. A starting value of 0 would skip the placing when the content itself stands at
    // 0.
    parallaxX_ = std::numeric_limits<float>::quiet_NaN();  // the first frame places the layers
    const std::string_view layers[] = {kBg1, kBg2, kBg3};
    for (std::size_t i = 0; i < std::size(layers); ++i) sceneryLayers_[i] = refOf(layers[i]);
    for (std::size_t i = 0; i < kClouds.size(); ++i) sceneryClouds_[i] = refOf(kClouds[i].path);
}

// Works on the refs gathered by findSceneryNodes, which has to run first. Without the content node
// nothing moves, the clouds included.
void UIHouse::updateScenery() {
    engine::GameObject* content = sceneryContent_.get();
    if (!content) return;
    const float x = content->position().x;
    // 1. arrows, switched only on change
    if (const bool left = x <= kLeftArrowAtMost; left != leftArrow_) {
        leftArrow_ = left;
        setShown(*this, kArrowLeft, left);
    }
    if (const bool right = x >= kRightArrowAtLeast; right != rightArrow_) {
        rightArrow_ = right;
        setShown(*this, kArrowRight, right);
    }
    // 2. parallax, only when the scene has scrolled since the last frame
    if (x != parallaxX_) {
        parallaxX_ = x;
        for (std::size_t i = 0; i < sceneryLayers_.size(); ++i) {
            if (engine::GameObject* layer = sceneryLayers_[i].get()) {
                engine::Vec3 p = layer->position();
                p.x = x * kParallax[i];
                layer->setPosition(p);
            }
        }
    }
    // 3. clouds, per frame
    for (std::size_t i = 0; i < sceneryClouds_.size(); ++i) {
        const Cloud& c = kClouds[i];
        engine::GameObject* cloud = sceneryClouds_[i].get();
        if (!cloud) continue;
        engine::Vec3 p = cloud->position();
        // The test comes before the step, so a cloud is drawn once just past its bound. The first
        // cloud then reappears at -650 + 0.4 = -649.6.
        if (p.x > c.bound) p.x = c.restart;
        p.x += c.step;
        cloud->setPosition(p);
    }
}

void UIHouse::applyFestivalChanges() {
    // 1 to 3: inside the period of row 135, both ends included
    const std::vector<std::string_view> period = dataConfigMgr::getGlobalTexts(135);
    if (period.size() != 2) return;
    const std::optional<Stamp> from = readStamp(period[0]);
    const std::optional<Stamp> to = readStamp(period[1]);
    if (!from || !to) {
        gameTools::logError("UIHouse: the festival period (t_global 135) is malformed; no decorations");
        return;
    }
    // Whole seconds are scaled to milliseconds for transDateFormat. Writing the current time in
    // the layout of the configured texts lets one parser read all three stamps, which are then
    // compared field by field.
    const auto nowMs = static_cast<std::int64_t>(std::floor(gameDataManager->serverTime)) * 1000;
    const std::optional<Stamp> now = readStamp(gameTools::transDateFormat(nowMs, "%Y-%m-%d %H:%M:%S"));
    if (!now || *now < *from || *to < *now) return;
    // 4. once per creation
    if (festivalChangesLoaded_) return;
    // Set only after the period check, so a call before the festival leaves the way open for a
    // later one. Without this guard a repeat would add the picture offsets again and queue the
    // fireworks twice.
    festivalChangesLoaded_ = true;
    // 5. pictures
    for (const FestivalPicture& pic : kPictures) {
        const std::string_view image = dataConfigMgr::getGlobalConfigData(pic.row);
        // An empty text or "0" skips the whole entry, so the node keeps its position as well as
        // its picture.
        if (image.empty() || image == "0") continue;
        const std::string path =
            pic.node.empty() ? std::string(kHouse) : std::string(kHouse) + "/" + std::string(pic.node);
        engine::GameObject* node = getObj(path);
        if (!node) continue;
        if (auto* img = node->getComponent<engine::Image>()) img->sprite = std::string(image);
        engine::Vec3 p = node->position();
        p.x += pic.dx;
        p.y += pic.dy;
        node->setPosition(p);
    }
    // 6. snow
    const bool snow = dataConfigMgr::getGlobalNumber(144) == 1;
    setShown(*this, kSnow, snow);
    if (engine::GameObject* node = getObj(kSnow); node && snow) refreshShader(node);
    // 7. fireworks
    const std::pair<std::int64_t, std::string_view> fireworks[] = {{145, kFireworks1}, {146, kFireworks2}};
    // Seconds between two launches, matched by index to the fireworks above.
    const double spans[] = {10.0, 15.0};
    for (std::size_t i = 0; i < std::size(fireworks); ++i) {
        const bool on = dataConfigMgr::getGlobalNumber(fireworks[i].first) == 1;
        setShown(*this, fireworks[i].second, on);
        engine::GameObject* node = getObj(fireworks[i].second);
        if (!on || !node) continue;
        refreshShader(node);
        engine::GameObjectRef ref = node->ref();
        // A due time of 0.0 already lies in the past, so the next fireEffects call launches the
        // effect at once and then again after its span.
        effectTimes_.push_back({0.0, spans[i], [ref] {
                                    engine::GameObject* n = ref.get();
                                    if (!n) return;
                                    n->setActive(true);
                                    // The node is looked up anew after the delay, as it may have
                                    // been destroyed during those two seconds.
                                    engine::tweens->delay(kFireworksShow, [ref] {
                                        if (engine::GameObject* m = ref.get()) m->setActive(false);
                                    });
                                }});
    }
}

void UIHouse::fireEffects() {
    const double now = engine::frameClock->realtimeSinceStartup();
    for (EffectTime& e : effectTimes_) {
        if (now < e.time) continue;
        // The next launch counts from now, not from the missed due time, so a long stall leads to
        // one launch instead of a burst. A fire callback must not add to effectTimes_, because
        // this loop is still walking it.
        e.time = now + e.span;
        if (e.fire) e.fire();
    }
}

}  // namespace game
