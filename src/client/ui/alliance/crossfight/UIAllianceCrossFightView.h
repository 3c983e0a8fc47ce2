#pragma once
// The war's line-up: the own alliance's dispatch grouped by position (leader first) with each
// position's bonus at the alliance's level, the number of dispatched players and their power. Its
// two buttons open the retainer choice and the tactic boxes, which act through it: after their
// request succeeds the hub reloads, and once that reply is in the line-up redraws from it.

#include "client/ui/UIBase.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace game {

class UIAllianceCrossFightPrepare;

class UIAllianceCrossFightView final : public UIBase {
public:
    // Opened with the hub (std::weak_ptr<UIAllianceCrossFightPrepare>).
    void start(const OpenArgs& args) override;
    // The line-up a choice or box window was opened with (std::weak_ptr<UIAllianceCrossFightView>
    // at `index`); null when missing or closed.
    static std::shared_ptr<UIAllianceCrossFightView> fromArgs(const OpenArgs& args, std::size_t index = 0);
    std::weak_ptr<UIAllianceCrossFightView> handle();
    // The hub it was opened with; null once the hub has closed.
    std::shared_ptr<UIAllianceCrossFightPrepare> hub() const;
    // Redraws from the hub's current data.
    void reload();
    // After an action of the choice or box window `actor` went through: its toast, then the hub
    // reloads and, once that reply is in, the line-up redraws and the actor closes. A refused
    // reload leaves both as they are; without an open line-up or hub the actor just closes.
    static void actionDone(const std::weak_ptr<UIAllianceCrossFightView>& view,
                           const std::weak_ptr<UIBase>& actor, std::int32_t toast);

private:
    std::weak_ptr<UIAllianceCrossFightPrepare> hub_;
    std::vector<engine::GameObjectRef> groups_;
};

}  // namespace game
