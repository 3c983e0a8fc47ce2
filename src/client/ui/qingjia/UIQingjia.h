#pragma once
// The in-laws window: one prefab whose nodes carry its panels (the main panel with the in-laws
// list and the selected in-law's figure, the letters, the care requests, the study tour, the
// choice of a confidante for a care, and the two timed message panels), each a UIBanquetWindow
// reached through `windows` by its key. Everything shown comes from the in-laws model; every
// action is a block-2500 request. The panels keep in-law ids, never records: each list reload
// replaces the records, so a panel finds its in-law again at every redraw.

#include "client/gameData/qingjia/qingjiaData.h"
#include "client/message/qingjia/qingjiaMsgs.h"
#include "client/ui/UIBanquetWindow.h"
#include "client/ui/UIBase.h"
#include "client/ui/banquet/UIBanquet.h"
#include "platform/engine/Tween.h"
#include "platform/host/UIList.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct p_children;
struct p_wife;

class UIQingjia final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void onClear() override;

    // The residence's entry: the in-laws list, then the window.
    static void openQingjia();

    UIBanquetWindow* panel(const std::string& key) const;
    template <class P>
    P* panelAs(const std::string& key) const {
        return dynamic_cast<P*>(panel(key));
    }
    void openPanel(const std::string& key, OpenArgs args = {});
    // The stage the model's history replay plays on: this window's care animation while it is
    // open.
    QingjiaReplayStage replayStage();

    std::map<std::string, std::shared_ptr<UIBanquetWindow>> windows;
};

// The in-laws list and the selected in-law's figure.
class UIQingjiaMain final : public UIBanquetWindow {
public:
    using UIBanquetWindow::UIBanquetWindow;
    void onCreate(UIBase& parent, UIBanquetWindow& panel) override;
    void onOpen(const OpenArgs& args) override;
    void onClose(const OpenArgs& args) override;
    void refresh();
    // Once a second (the first frame at once): the countdown and the tour-end watch.
    void update();
    void stop() { hook_.clear(); }

    std::optional<std::int64_t> qingjiaID;
    const p_qingjia* qingjia() const;

private:
    void select(std::int64_t id);
    void showEntry(engine::GameObject* go, std::int64_t id);
    void fillFigure(const p_qingjia& q);
    void onIgnoreChanged();
    void setIgnore(bool on);
    void recall();
    void onMail();
    void onStudy();

    PanelHook hook_;
    double nextTick_ = 0;
    bool guard_ = false;
};

// The letters exchanged with one in-law, the reading view and the writing view.
class UIQingjiaMail final : public UIBanquetWindow {
public:
    using UIBanquetWindow::UIBanquetWindow;
    void onCreate(UIBase& parent, UIBanquetWindow& panel) override;
    // args: the in-law's playerID (std::int64_t).
    void onOpen(const OpenArgs& args) override;
    void reload();

    std::int64_t qingjiaID = 0;
    std::optional<std::int64_t> mailID;  // the letter in the reading view
    bool replyMode = false;

private:
    p_qingjia* record();
    void showEntry(engine::GameObject* go, const p_qingjia_mail& m);
    void openLetter(std::int64_t mailID);
    void startWriting(bool reply);
    void onSend();
    void submit(const std::string& text);
};

// The player's young children to send on a study tour to one in-law.
class UIQingjiaStudy final : public UIBanquetWindow {
public:
    using UIBanquetWindow::UIBanquetWindow;
    void onCreate(UIBase& parent, UIBanquetWindow& panel) override;
    // args: the in-law's playerID (std::int64_t).
    void onOpen(const OpenArgs& args) override;
    void rebuild();

    // 0 free, 1 on a tour now, 2 tour over.
    struct Entry {
        std::int64_t childId = 0;
        int kind = 0;
    };
    // Free, then on tour, then over, each in the children list's order.
    static std::vector<Entry> entries();

    std::int64_t qingjiaID = 0;

private:
    void showEntry(engine::GameObject* go, const Entry& e);
    void startTour(std::int64_t childId);
};

// The care requests of the in-laws' visiting children.
class UIQingjiaAccess final : public UIBanquetWindow {
public:
    using UIBanquetWindow::UIBanquetWindow;
    void onCreate(UIBase& parent, UIBanquetWindow& panel) override;
    void onOpen(const OpenArgs& args) override;
    void rebuild();

private:
    void showEntry(engine::GameObject* go, const p_qingjia_access& a);
    void refuse(const p_qingjia_access& a);
    void refuseAll();
};

// The player's confidantes to choose one for a care: free by intimacy, then those in use.
class UIQingjiaCarefor final : public UIBanquetWindow {
public:
    using UIBanquetWindow::UIBanquetWindow;
    void onCreate(UIBase& parent, UIBanquetWindow& panel) override;
    // args: the care request (p_qingjia_access).
    void onOpen(const OpenArgs& args) override;

    struct Entry {
        std::int32_t sid = 0;
        bool used = false;
    };
    static std::vector<Entry> entries();

    p_qingjia_access child;

private:
    void showEntry(engine::GameObject* go, const Entry& e);
    void choose(std::int32_t sid);
};

// A timed message panel: 1 s fade in, a wait, 1 s fade out, 5 s in all; a click after the fade
// in fades it out at once. The care animation also floats its gain up during the second second.
class UIQingjiaAnimation : public UIBanquetWindow {
public:
    UIQingjiaAnimation(UIBase& parent, engine::GameObject* root, bool withGain);
    void onCreate(UIBase& parent, UIBanquetWindow& panel) override;
    // args: the text, onShow and onHide (std::function<void()>, either may be empty) and, with
    // a gain, the gain (std::int64_t).
    void onOpen(const OpenArgs& args) override;
    // Stops the running sequence without its remaining steps (the window closing).
    void stop();

    float opacity() const;
    bool busy() const { return busy_; }

private:
    void onClick();
    void finish();
    void setOpacity(float a);

    bool withGain_ = false;
    bool busy_ = false;
    bool endedByClick_ = false;
    std::function<void()> onHide_;
    engine::TweenHandle running_;
    engine::TweenHandle rise_;
};

// Draws the cells of a panel's list with `draw`, for entries added as Entry; each cell is named
// "item<k>" after its place, as the guide and the console address them.
template <class Entry>
void bindCells(UIBanquetWindow& panel, std::string_view path,
               std::function<void(engine::GameObject& cell, const Entry& entry)> draw) {
    host::UIList* list = panel.getList(path);
    if (!list) return;
    auto drawEntry = [draw = std::move(draw)](host::UIListItem& item, const std::any& data) {
        engine::GameObject* cell = item.go.get();
        const auto* entry = std::any_cast<Entry>(&data);
        if (!cell || !entry) return;
        cell->setName("item" + std::to_string(item.index));
        draw(*cell, *entry);
    };
    list->setProxy(panel.weak_from_this(), "onItemShow", drawEntry);
    list->setProxy(panel.weak_from_this(), "onItemRefresh", drawEntry);
}

}  // namespace game
