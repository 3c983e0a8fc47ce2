#pragma once
// What the war's side windows (fight log, member ranking, awards) take from the windows around
// them, kept to plain values so that each side window opens and is tested without the hub: the
// award window reaches the hub through AllianceFightHubLink; the replay is opened by its key with
// the review reply and AllianceFightReviewResult (allianceFightArgs.h). docs/alliancewar-windows.md
// lists the seam.

#include "client/message/alliance/allianceFightMsgs.h"
#include "client/ui/alliance/crossfight/allianceFightArgs.h"

#include <functional>
#include <memory>

namespace game {

// The hub as the award window uses it. data gives the hub's last entry reply, nullptr once the
// hub has closed; reload sends the entry request again and, on success, calls its callback after
// the hub has kept and drawn the new reply (a refusal never calls it; a closed hub does nothing).
struct AllianceFightHubLink {
    std::function<const sc_AllianceFightEntry*()> data;
    std::function<void(std::function<void()>)> reload;
};

// The link to a hub held weakly: any window with isOpen(), data().reply and reload(callback).
template <class Hub>
AllianceFightHubLink allianceFightHubLink(std::weak_ptr<Hub> hub) {
    return {[hub]() -> const sc_AllianceFightEntry* {
                const std::shared_ptr<Hub> h = hub.lock();
                return h && h->isOpen() ? &h->data().reply : nullptr;
            },
            [hub](std::function<void()> callback) {
                if (const std::shared_ptr<Hub> h = hub.lock(); h && h->isOpen())
                    h->reload(std::move(callback));
            }};
}

namespace allianceFightKeys {
inline constexpr const char* kReview = "UIAllianceCrossFightReview";
inline constexpr const char* kGetAward = "UIAllianceCrossFightGetAward";
}  // namespace allianceFightKeys

}  // namespace game
