#pragma once
// The divine-weapon detail window: one weapon at a time, browsed with the arrows or a swipe over
// the browse list (owned weapons ranked by grade). An owned weapon shows its level, grade and
// exclusive pages with level-up and grade-up; a weapon not owned shows the activation view.
// Opened with a weapon id: an owned record's id (above 10000) or a t_equipment row id. Every
// success rebuilds the pavilion's list; a refusal reaches the common failure handler and changes
// nothing. The shown record is the item model's own object, so values follow level and grade.

#include "client/gameData/itemData.h"
#include "client/ui/UIBase.h"
#include "platform/engine/Math.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace host {
class UITabs;
}

namespace game {

struct PointerFrame;

class UIShengBinInfo final : public UIBase {
public:
    static constexpr std::int32_t kResourceItems[4] = {6201, 6202, 6203, 6204};

    void start(const OpenArgs& args) override;
    void onClear() override;

    // Rebuilds the browse list and shows the entry with that id (the first entry when none has it).
    void gotoEquipment(std::int64_t id);
    // The arrows: from the last to the first and back.
    void move(int step);
    // One frame of pointer input (the per-frame hook reads it from pointerInput).
    void onPointer(const PointerFrame& p);

    ShenbingEntry selected;
    std::vector<ShenbingEntry> browse;
    int index = 1;  // from 1
    int length = 0;
    int tab = 0;

private:
    void fill();
    void refillBrowse();
    void fillResources();
    void fillHeader();
    void fillArrows();
    void selectTab(int i);
    void fillLevelPage();
    void fillGradePage();
    void fillExclusivePage();
    void fillActivation();
    void fillValues(engine::GameObject* column, std::int64_t level, const ShenbingValues& v, bool percent,
                    std::int64_t grade);
    void fillSlot(const std::string& page, int i, std::int64_t sid, std::int64_t first, std::int64_t second,
                  bool enough, std::vector<UIBoxPtr>& boxes);
    void replay(const char* a, const char* b);
    void onLevelUp(engine::GameObject& object);
    void onGradeUp(engine::GameObject& object);
    void onActivate(engine::GameObject& object);
    EquipmentRecord* record() const { return selected.owned; }

    host::UITabs* tabs_ = nullptr;
    std::vector<UIBoxPtr> levelBoxes_;
    std::vector<UIBoxPtr> gradeBoxes_;
    std::optional<engine::Vec2> swipeStart_;
    bool movedRight_ = false;
    bool movedLeft_ = false;
    engine::Vec2 canvas_{750.0f, 1334.0f};
};

}  // namespace game
