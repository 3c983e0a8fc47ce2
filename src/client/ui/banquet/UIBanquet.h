#pragma once
// The banquet hall window: one prefab whose nodes carry twelve panels (the hall, one banquet's
// seats, hosting, joining, the points shop, records, arrivals, search, ranking and results), each
// a UIBanquetWindow. Everything shown comes from a block-1600 reply; the panels keep only the
// counts shown between replies. Every per-frame hook a panel holds and the item push's award
// switch end when the window closes, however it closes (a scene change included).

#include "client/gameData/banquet/banquetRules.h"
#include "client/ui/UIBanquetWindow.h"
#include "client/ui/UIBase.h"
#include "platform/engine/Engine.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class UIBanquetOutdoor;
class UIBanquetIndoor;

// A per-frame hook a panel holds: at most one, replaced by set, removed by clear.
class PanelHook {
public:
    PanelHook() = default;
    PanelHook(const PanelHook&) = delete;
    PanelHook& operator=(const PanelHook&) = delete;
    ~PanelHook() = default;  // the owner clears it (the window's onClear): no engine call at teardown
    void set(std::function<void()> tick);
    void clear();
    bool active() const { return static_cast<bool>(handle_); }

private:
    engine::UpdateHandle handle_;
};

// Real time since the application started (the banquet countdowns run on it).
double banquetNow();

class UIBanquet final : public UIBase {
public:
    // args: the list reply (sc_Party_GetList) and optionally the host's player id (std::int64_t).
    void start(const OpenArgs& args) override;
    void onClear() override;

    // The main city's tavern and the banquet notices: the list request, then the window. A host id
    // (a notice's sender) opens that banquet when the hall lists it.
    static void openFromCity(std::optional<std::int64_t> hostId = std::nullopt);

    static std::optional<banquetRules::JoinInfo> getJoinInfo(
        int typeId, std::string_view joinname = {}, double rate = 1,
        std::optional<std::int64_t> score = std::nullopt) {
        return banquetRules::getJoinInfo(typeId, joinname, rate, score);
    }
    static std::string getFlagNunberText(std::int64_t number) {
        return banquetRules::getFlagNunberText(number);
    }

    // The panels by key (Outdoor, Indoor, Create, ...); null for an unknown key.
    UIBanquetWindow* panel(const std::string& key) const;
    template <class P>
    P* panelAs(const std::string& key) const {
        return dynamic_cast<P*>(panel(key));
    }
    UIBanquetOutdoor& outdoor() const;
    UIBanquetIndoor& indoor() const;
    void openPanel(const std::string& key, OpenArgs args = {});
    void closePanel(const std::string& key);

    std::map<std::string, std::shared_ptr<UIBanquetWindow>> windows;

private:
    template <class P>
    void make(const std::string& key, const char* node, bool pop);
};

// ---- the hall ------------------------------------------------------------------------------

class UIBanquetOutdoor final : public UIBanquetWindow {
public:
    using UIBanquetWindow::UIBanquetWindow;
    void onCreate(UIBase& parent, UIBanquetWindow& panel) override;
    // args: sc_Party_GetList, optionally the host id.
    void onOpen(const OpenArgs& args) override;
    void onClose(const OpenArgs& args) override;
    void reload();
    void refreshTitle();
    void refreshComer(bool on);
    void update();
    void onClickCreate();
    // Stops the hook and the walkers (the window closing).
    void stop();
    bool ticking() const { return hook_.active(); }

    bool isopen = false;
    std::int64_t reverts = 0;
    std::int64_t revertsMax = 0;
    std::vector<p_party> banquets;
    bool visible = false;
    // The hall's decoration while the own banquet runs: maids' next bubble times and the walkers.
    bool comerOn = false;
    std::array<double, 4> maidNext{};
    std::array<double, 4> maidUntil{};  // the bubble shows until then; 0 for none
    struct Walker {
        engine::GameObjectRef go;
        int from = 0;
        double walked = 0;  // seconds walked (the walk pauses while the hall is hidden)
    };
    std::vector<Walker> walkers;
    double nextArrival = 0;
    static constexpr std::size_t kMaxWalkers = 5;
    static constexpr double kWalkSeconds = 45;

private:
    void fillList();
    void enterOther(std::int64_t hostId);
    PanelHook hook_;
    double lastTick_ = 0;
};

// ---- one banquet's seats -------------------------------------------------------------------

class UIBanquetIndoor final : public UIBanquetWindow {
public:
    using UIBanquetWindow::UIBanquetWindow;
    void onCreate(UIBase& parent, UIBanquetWindow& panel) override;
    // args: isSelf (bool) and the reply: sc_Party_EnterMain when isSelf, else sc_Party_EnterParty.
    void onOpen(const OpenArgs& args) override;
    void onClose(const OpenArgs& args) override;
    void reload(bool force = true);
    void update();
    // The seat tap's join flow: the joins left, the extra join by item or purchase, the join panel.
    void onClickJoin(int index);
    void stop();
    bool ticking() const { return hook_.active(); }

    struct Header {
        std::string name;
        int size = 0;
        std::int64_t score = 0;
        std::int64_t id = 0;
        std::int64_t time = 0;  // milliseconds left at the reply
        int type = 1;
    };
    bool isSelf = false;
    bool isJoin = false;
    int type = 1;
    double rate = 1;
    Header player;
    std::vector<std::optional<p_party_guest>> tables;
    std::optional<double> endTime;
    // An extra join taken with item 5956: counted in daily state 29 when the join it allows
    // succeeds (the item is spent with that join, not before).
    bool extraByItem = false;

private:
    void show(bool self, const std::vector<p_party_guest>& glist, std::int64_t score, std::int64_t countdown,
              const std::string& name, std::int64_t id, int banquetType);
    void drawSeat(engine::GameObject& cell, int seat);
    void extraJoin(int index, bool byItem);
    PanelHook hook_;
    int opening_ = 0;  // the doubling-event reply of an older opening builds nothing
};

// ---- hosting and joining -------------------------------------------------------------------

class UIBanquetCreate final : public UIBanquetWindow {
public:
    using UIBanquetWindow::UIBanquetWindow;
    void onCreate(UIBase& parent, UIBanquetWindow& panel) override;
    void onOpen(const OpenArgs& args) override;
    void onClickCreateSmall() { host(1); }
    void onClickCreateBig() { host(2); }
    void onCreateSuccess();
    std::array<bool, 2> isPublic{true, true};
    int type = 0;

private:
    void host(int banquetType);
    std::vector<UIBoxPtr> boxes_;
};

class UIBanquetCreateSuccess final : public UIBanquetWindow {
public:
    using UIBanquetWindow::UIBanquetWindow;
    void onCreate(UIBase& parent, UIBanquetWindow& panel) override;
    void onOpen(const OpenArgs& args) override;  // the banquet type
};

class UIBanquetJoin final : public UIBanquetWindow {
public:
    using UIBanquetWindow::UIBanquetWindow;
    void onCreate(UIBase& parent, UIBanquetWindow& panel) override;
    void onOpen(const OpenArgs& args) override;  // seat (int), host id (std::int64_t)
    // Whether the player can pay the kind (toasts the shortfall).
    static bool checkCondition(const banquetRules::JoinInfo& data);
    void onClickKind(const banquetRules::JoinInfo& data);
    int selectedIndex = 0;
    std::int64_t selectedPlayerID = 0;

private:
    std::vector<banquetRules::JoinInfo> kinds_;
};

class UIBanquetJoinSuccess final : public UIBanquetWindow {
public:
    using UIBanquetWindow::UIBanquetWindow;
    void onCreate(UIBase& parent, UIBanquetWindow& panel) override;
    void onOpen(const OpenArgs& args) override;  // sc_Party_JoinParty
    void onClose(const OpenArgs& args) override;
    void stop() { hook_.clear(); }
    // The 4.5-second sequence's step reached (1 to 9), 0 before the first ends.
    int step = 0;

private:
    void tick();
    sc_Party_JoinParty reply_;
    double began_ = 0;
    PanelHook hook_;
};

// ---- shop, records, arrivals, search, ranking, results -------------------------------------

class UIBanquetExchange final : public UIBanquetWindow {
public:
    using UIBanquetWindow::UIBanquetWindow;
    void onCreate(UIBase& parent, UIBanquetWindow& panel) override;
    void onOpen(const OpenArgs& args) override;  // sc_Party_GetShop
    void onClose(const OpenArgs& args) override;
    void reload();
    void update();
    void refreshShop();
    void doRefresh();
    void onClickRefresh();
    void onClickBuy(const p_partyshopitem& slot, std::int64_t price);
    void stop() { hook_.clear(); }

    std::int64_t m_score = 0;
    std::int64_t m_flashcount = 0;
    std::int64_t m_flashcountMax = 0;
    std::int64_t m_refreshCost = 0;
    double m_time = 0;
    bool reloading = false;  // the automatic refresh asked and its reply has not come

private:
    PanelHook hook_;
};

class UIBanquetLogs final : public UIBanquetWindow {
public:
    using UIBanquetWindow::UIBanquetWindow;
    void onCreate(UIBase& parent, UIBanquetWindow& panel) override;
    void onOpen(const OpenArgs& args) override;  // sc_Party_GetRecord
    void onSelect(int index);
    int tab = 0;

private:
    sc_Party_GetRecord data_;
};

class UIBanquetMessage final : public UIBanquetWindow {
public:
    using UIBanquetWindow::UIBanquetWindow;
    void onCreate(UIBase& parent, UIBanquetWindow& panel) override;
    void onOpen(const OpenArgs& args) override;  // std::vector<p_party_guest>
};

class UIBanquetQuery final : public UIBanquetWindow {
public:
    using UIBanquetWindow::UIBanquetWindow;
    void onCreate(UIBase& parent, UIBanquetWindow& panel) override;
    void onOpen(const OpenArgs& args) override;
    void onClose(const OpenArgs& args) override;
    void update();
    void onClickQuery();
    void onClickJoin();
    void stop() { hook_.clear(); }
    std::int64_t m_queryID = 0;
    std::optional<double> endTime;

private:
    void clearLines();
    PanelHook hook_;
};

class UIBanquetRank final : public UIBanquetWindow {
public:
    using UIBanquetWindow::UIBanquetWindow;
    void onCreate(UIBase& parent, UIBanquetWindow& panel) override;
    void onOpen(const OpenArgs& args) override;  // sc_Party_GetRack
};

class UIBanquetReward final : public UIBanquetWindow {
public:
    using UIBanquetWindow::UIBanquetWindow;
    void onCreate(UIBase& parent, UIBanquetWindow& panel) override;
    // sc_Party_GetList or sc_Party_EnterMain with state 2.
    void onOpen(const OpenArgs& args) override;
};

}  // namespace game
