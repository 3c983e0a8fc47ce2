#pragma once
// The elimination contest's arena: the cross-server arena window on the contest's own arena store
// and the block-3100 requests, which name no activity database id. Opened only through the
// model's openYamen with 1310, the contest's database id and the opener's options: the main panel
// may be bound unseen (`hideMain`) while the window serves one panel, the own logs, a challenge
// or a pursuit, and closing that panel closes the window. Its differences from the cross-server
// arena: the contest's texts for the cooldown, the day's missions and the rules, the opponent's
// server on the normal mission's question, no purchase of extra missions or cooldown clears, a
// cost confirmation (items 5722, 5714 and daily counters 33, 32, 31) before a revenge, pursuit or
// challenge, one-key hidden and refused (17947) in the round's last 30 minutes, the opponent's
// score without its band offset, the item-gain effect back on after every one-key outcome, an
// arrest panel whose close ends an unseen-main opening after a cities load, the revenge and
// pursuit buttons grey outside the round or for a player who takes no part, no pursuit of one's
// own server or once the contest is over, and every close reloading the map.

#include "client/gameData/juedi/juediData.h"
#include "client/ui/yamen/UIKuaFuYaMen.h"

namespace game {

class UIJuediYamenWrap final : public UIKuaFuYaMen {
public:
    // The item shown for a revenge, pursuit or challenge after `n` of the day: 1 for none, else
    // twice n up to 8, a 6 shown as 8.
    static std::int32_t missionCost(std::int32_t n);
    // The player daily state that counts a mission type's sends today (0 for a free type).
    static int dailyCounterKey(int missionType);

    void onClear() override;

    JuediYamenParam extra;  // the opening's options
    // The counter read when the revenge, pursuit or challenge confirmation was last shown.
    std::int32_t fuchou = 0;
    std::int32_t zhuisha = 0;
    std::int32_t tiaozhan = 0;

protected:
    YamenStore& store() const override;
    void beforeStart(const OpenArgs& args) override;
    void afterOpen() override;
    void sendInfo() override;
    void sendMission(std::int8_t missionType, std::int32_t server, std::int64_t pid,
                     std::int32_t sid) override;
    void sendFight(std::int32_t sid) override;
    void sendBuy(std::int8_t index) override;
    void sendServerLog() override;
    void sendMyLog() override;
    void sendOneKey() override;
    void sendAddMission() override {}
    void sendClearCd() override {}
    void sendLookup(std::int32_t server, std::int64_t id) override;
    bool isOneKeyRefused() const override;
    bool offersOneKey() const override;
    std::string oneKeyRefusalText() const override;
    std::int64_t shownEnemyScore(std::int64_t score) const override;
    void closeJibuPanel() override;
    std::string cooldownText(std::int32_t seconds) const override;
    std::string missionsSpentText(int left, int cap) const override;
    std::string rulesText() const override;
    std::string normalMissionText(const YamenPlayer* enemy) const override;
    bool sellsExtraMissions() const override { return false; }
    void dispatchMission(int type) override;
    void onMissionReply(int missionType) override;
    void finishChain() override;
    void chainEnded() override;
    void closeMenkeList() override;
    void closeVisitPanel() override;
    bool isActionLocked() const override;
    bool pursuitRefused(const sc_YaMenGET_TARGET_YAMEN* target) const override;

private:
    std::int32_t& counterField(int missionType);
};

}  // namespace game
