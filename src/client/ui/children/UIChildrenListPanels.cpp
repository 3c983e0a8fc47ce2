// The children window's naming panel and exam result panel.
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/common/shieldWord.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/framework/audioManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/children/childrenData.h"
#include "client/message/children/childrenMsgs.h"
#include "client/ui/children/UIChildrenList.h"
#include "client/ui/confidante/confidanteViews.h"
#include "client/ui/house/UIHouse.h"
#include "platform/engine/Tween.h"

namespace game {

namespace {

using confidanteView::setShown;
using confidanteView::setText;

constexpr const char* kName = "nodeName";
constexpr const char* kNameWindow = "nodeName/nodeWindow";
constexpr const char* kInput = "nodeName/nodeWindow/input";
constexpr const char* kKeju = "nodeKeju";
constexpr const char* kKejuWindow = "nodeKeju/nodeWindow";
constexpr std::int64_t kRenameGold = 20;

}  // namespace

// Joins a family name and a given name from the config tables and redraws until the pair passes
// the word check. The draw count is capped so that tables with no acceptable pair end in a log
// line and "" instead of an endless loop. Callers must accept "", which leaves the input box blank
// and is then refused by nameRefusal with 9004.
std::string UIChildrenList::randomChildName() {
    for (std::size_t k = 0; k < kMaxNameDraws; ++k) {
        std::string name = dataConfigMgr::getRandomChildFamilyName() + dataConfigMgr::getRandomChildName();
        if (!name.empty() && gameTools::shieldStr(name)) return name;
    }
    gameTools::logError("no random child name passed the banned-word check in " +
                        std::to_string(kMaxNameDraws) + " draws");
    return {};
}

// The result is the language id of the message to show, and nullopt means the name may be sent.
// The checks run in order and the first failure wins, so an empty name gets its own message and
// never the one for an unchanged name.
std::optional<std::int64_t> UIChildrenList::nameRefusal(const std::string& name, const std::string& current) {
    if (name.empty()) return 9004;
    // The limit is inclusive and uses the count from getStringWordNum, not the byte length: a
    // count of 7 passes and 8 is refused.
    if (gameTools::getStringWordNum(name) > 7) return 9003;
    // shieldStr returns true for an acceptable name, hence the negation; randomChildName relies on
    // the same sense.
    if (!gameTools::shieldStr(name)) return 30195;
    if (name == current) return 9009;
    return std::nullopt;
}

void UIChildrenList::bindPanels() {
    setShown(*this, kName, false);
    setShown(*this, kKeju, false);
    addClickByPath("nodeCentre/nodeChild/btnName", [this](engine::GameObject&) { openChangeNamePanel(); });
    addClickByPath("nodeCentre/nodeChild/txtName", [this](engine::GameObject&) { openChangeNamePanel(); });
    addClickByPath("nodeCentre/nodeChild/btnKeju", [this](engine::GameObject&) { onKeju(); });
    // Only the text in the box changes here; nothing is sent until btnOk runs onNameOk.
    addClickByPath("nodeName/nodeWindow/btnRandom", [this](engine::GameObject&) {
        if (auto* input = getCom<engine::InputField>(kInput)) input->setText(randomChildName());
    });
    addClickByPath("nodeName/nodeWindow/btnOk", [this](engine::GameObject&) { onNameOk(); });
    addClickByPath("nodeName/nodeWindow/btnCancel",
                   [this](engine::GameObject&) { setShown(*this, kName, false); });
    addClickByPath("nodeKeju/imgMask", [this](engine::GameObject&) { onKejuBackdrop(); });
    refreshShader(getObj("nodeKeju/nodeWindow/effParticle"));
}

// Serves both first naming and renaming. An unnamed child gets a random suggestion with no cost
// shown, while a named one gets its present name and the gold cost. Without a selected child the
// panel stays hidden.
void UIChildrenList::openChangeNamePanel() {
    const p_children* c = selectedChild();
    if (!c) return;
    auto* input = getCom<engine::InputField>(kInput);
    if (input) input->setText(randomChildName());
    setShown(*this, kName, true);
    if (engine::GameObject* window = getObj(kNameWindow)) {
        // The scale has to start at zero for the 0.3 second tween to show the window growing.
        window->setScale({0, 0, 1});
        engine::tweens->scale(*window, {1, 1, 1}, 0.3, engine::Ease::InSine);
    }
    // The same nodes serve each child, so the cost left by an earlier opening is cleared before
    // the named case fills it in again.
    setShown(*this, "nodeName/nodeWindow/imgGold", false);
    setText(*this, "nodeName/nodeWindow/txtCost", "");
    if (c->isNamed()) {
        // This replaces the random suggestion, so pressing OK without editing is refused with 9009
        // and sends nothing.
        if (input) input->setText(c->name);
        setShown(*this, "nodeName/nodeWindow/imgGold", true);
        setText(*this, "nodeName/nodeWindow/txtCost", lang(30192, kRenameGold));
    }
}

void UIChildrenList::onNameOk() {
    const p_children* c = selectedChild();
    auto* input = getCom<engine::InputField>(kInput);
    if (!c || !input) return;
    const std::string name = input->text();
    if (const auto refusal = nameRefusal(name, c->name)) {
        alert(lang(*refusal));
        return;
    }
    // The reply can arrive after the window has gone, so the callback holds a weak pointer and
    // redraws only if the window still exists and is open.
    std::weak_ptr<UIBase> weak = weak_from_this();
    gameTools::sendMsg(cs_Children_SetName, std::tuple{1, c->id, name}, [weak](const MsgData& data) {
        const auto* reply = msgAs<sc_Children_SetName>(data);
        if (!reply) return;
        // The store is updated even when the window is closed, and before the redraw that shows
        // the new name. The child is found by the reply's id because the selection may have
        // changed since the request.
        childrenData->changeChildNameData(reply->sid, reply->name);
        if (auto self = std::static_pointer_cast<UIChildrenList>(weak.lock()); self && self->isOpen())
            self->bindPanelData();
    });
}

void UIChildrenList::onKeju() {
    const p_children* c = selectedChild();
    if (!c) return;
    isFromPeiYang = true;
    std::weak_ptr<UIBase> weak = weak_from_this();
    gameTools::sendMsg(cs_Children_Keju, std::tuple{4, c->id}, [weak](const MsgData& data) {
        const auto* reply = msgAs<sc_Children_Keju>(data);
        if (!reply) return;
        audioMgr->playSound("up_bgm");
        childrenData->setChildKejuData(reply->sid, reply->identity);
        if (auto self = std::static_pointer_cast<UIChildrenList>(weak.lock()); self && self->isOpen()) {
            // The selection goes back to the first position and the remembered id is dropped, so
            // the redraw does not hold on to the child that has just taken the exam.
            self->curSelectIndex = 1;
            self->curSelectChildInfo.reset();
            self->isCheckCd = false;
            self->bindPanelData();
            self->openKejuPanel(*reply);
        }
        if (auto house = uiMgr->getUIAs<UIHouse>("UIHouse")) house->refreshNpc();
    });
}

// Fills the result panel from the reply's identity and the child's stored record, looked up among
// all children. Either lookup may fail, and the texts that depend on it are then blank. The
// backdrop cannot close the panel until the portrait has faded in.
void UIChildrenList::openKejuPanel(const sc_Children_Keju& reply) {
    isCouldCloseKejuPanel = false;
    setShown(*this, kKeju, true);
    if (engine::GameObject* window = getObj(kKejuWindow)) scaleNode(true, *window);
    const config::Row* row = dataConfigMgr::getChildKejuConfigData(reply.identity);
    const p_children* c = childrenData->getChildDataFromAllChildren(reply.sid);
    const std::string base = std::string(kKejuWindow) + "/";
    // An identity with no row draws the panel empty rather than with another's look.
    const bool girl = c && c->sex == 2;
    const std::string portrait = row ? std::string(row->getText(girl ? "girlBsx" : "boyBsx")) : std::string();
    if (!row) gameTools::logError("exam identity " + std::to_string(reply.identity) + " has no row");
    confidanteView::setLargeImage(*this, base + "imgPortrait", portrait);
    setText(
        *this, base + "txtIdentity",
        row ? stringFormat(dataConfigMgr::getGlobalConfigData(31), lang(row->getInt("identityName"))) : "");
    setText(*this, base + "txtName", c ? c->name : "");
    setText(*this, base + "txtMother", c ? lang(30181, confidanteView::nameOf(c->motherid)) : "");
    // The total is the plain sum of the four attributes: 10, 20, 30 and 40 show as 100.
    setText(*this, base + "txtTotal",
            c ? lang(30450) + std::to_string(c->fight + c->intelligence + c->politics + c->charm) : "");
    setText(*this, base + "txtFight", c ? lang(13410, c->fight) : "");
    setText(*this, base + "txtIntelligence", c ? lang(13411, c->intelligence) : "");
    setText(*this, base + "txtPolitics", c ? lang(13412, c->politics) : "");
    setText(*this, base + "txtCharm", c ? lang(13413, c->charm) : "");
    std::weak_ptr<UIBase> weak = weak_from_this();
    auto closable = [weak] {
        if (auto self = std::static_pointer_cast<UIChildrenList>(weak.lock()))
            self->isCouldCloseKejuPanel = true;
    };
    if (engine::GameObject* image = getObj(base + "imgPortrait")) {
        // The portrait starts transparent so that the fade to 1 is visible over its two seconds.
        if (auto* img = image->getComponent<engine::Image>()) img->color.a = 0;
        engine::tweens->sequence().fade(*image, 1, kKejuFade).call(closable).play();
    } else {
        // With no portrait node there is no fade to wait for, so closing is allowed at once;
        // otherwise onKejuBackdrop would ignore every click.
        closable();
    }
}

void UIChildrenList::onKejuBackdrop() {
    if (!isCouldCloseKejuPanel) return;
    engine::GameObject* window = getObj(kKejuWindow);
    if (!window) {
        setShown(*this, kKeju, false);
        return;
    }
    std::weak_ptr<UIBase> weak = weak_from_this();
    // The panel is hidden in the callback given to scaleNode, because hiding it here would cut the
    // closing animation short.
    scaleNode(false, *window, [weak] {
        if (auto self = std::static_pointer_cast<UIChildrenList>(weak.lock())) setShown(*self, kKeju, false);
    });
}

}  // namespace game
