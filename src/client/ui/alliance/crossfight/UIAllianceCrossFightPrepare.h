#pragma once
// The hub of the cross-server alliance war: the war's state and countdown, what the NPC says of
// the player's and the alliance's part, the dispatch's power, the player's retainer, the newest
// meeting of the fight log and the award chest. Every other war window reads the war through it
// (data, my, enemy, the end times) and has it reload after each action: docs/alliancewar.md.
//
// The entry request keeps one request in flight. A passed countdown asks again at most once a
// second; a refused or lost answer waits 1, 2, 4 ... up to 30 seconds before the next automatic
// ask, so a failing server never gets a request a second.

#include "client/gameData/alliance/allianceFightRules.h"
#include "client/ui/UIBase.h"
#include "client/ui/alliance/crossfight/allianceFightArgs.h"
#include "platform/engine/Engine.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace game {

class UIAllianceCrossFightPrepare final : public UIBase {
public:
    // Opened with the entry reply (sc_AllianceFightEntry) as its one argument.
    void start(const OpenArgs& args) override;
    void onClear() override;

    // ---- what the other war windows use
    // The hub a window was opened with: argument `index` holding a
    // std::weak_ptr<UIAllianceCrossFightPrepare>; null when missing or the hub has closed.
    static std::shared_ptr<UIAllianceCrossFightPrepare> fromArgs(const OpenArgs& args, std::size_t index = 0);
    // This hub as the open argument the war windows take.
    std::weak_ptr<UIAllianceCrossFightPrepare> handle();
    // The last entry reply with its end times; replaced whole at each reload.
    const AllianceFightHubData& data() const { return data_; }
    // The own and the opposing side of data().reply.waiting.
    const p_alliancefight_waiting_alliance& my() const;
    const p_alliancefight_waiting_alliance& enemy() const;
    double endTime() const { return data_.endTime; }
    double endTime_award() const { return data_.endTime_award; }
    // Asks for the entry reply again; on success keeps it, redraws and then calls callback. With
    // a request already in flight the callback waits for that one's reply instead (the server
    // answers in order, so it reflects every action answered before). A refusal drops the
    // callbacks (the common failure toast shows) and leaves the hub as it was.
    void reload(std::function<void()> callback = {});

    // ---- drawing and input (public for the tests)
    void load();
    void onTick();
    void onClickNpc();
    void onClickLog();
    void onClickChest();
    void onClickRank();
    bool logOpen() const;
    const allianceFight::RequestBackoff& entryRequests() const { return entry_; }

private:
    void keep(const sc_AllianceFightEntry& reply);
    void drawLogLines(const std::vector<p_alliancefight_log>& logs);
    void showLogLines(bool shown);
    void setLogArrow(bool open);
    void openReplay();

    AllianceFightHubData data_;
    bool myIsLeft_ = true;
    allianceFight::RequestBackoff entry_;
    std::vector<std::function<void()>> waiting_;  // callbacks of the reload in flight
    std::weak_ptr<UIBase> log_;                   // the fight log while open
    bool logOpen_ = false;
    bool ticked_ = false;
    double tickTime_ = 0;
    bool chestTimeShown_ = false;
};

}  // namespace game
