#pragma once
// The alliance windows' fixture: the estate windows' context (shipped tables and texts, a
// logged-in player, recording probes), the main city's alliance slots
// installed as the framework installs them, probes for the windows other features own, and
// writers of the alliance replies. The bundle root holds links to the shipped bundles.

#include "alliance/WireBytes.h"
#include "estate/EstateTestSupport.h"

#include "client/common/UiHooks.h"
#include "client/gameData/alliance/allianceData.h"
#include "client/message/alliance/allianceMsgs.h"
#include "client/ui/alliance/allianceEntry.h"
#include "client/ui/popup/popupArgs.h"
#include "platform/host/UIList.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace alliancetest {

inline constexpr std::int64_t kSelf = 9007199254740993LL;  // beyond 2^53

inline game::p_alliance_member member(std::int64_t id, std::string name, std::int32_t position,
                                      std::int32_t loginTime = 60, std::int64_t power = 1000) {
    game::p_alliance_member m;
    m.id = id;
    m.name = std::move(name);
    m.head = "head_nan01";
    m.level = 1;
    m.position = position;
    m.power = power;
    m.score = 40;
    m.scoreMax = 90;
    m.loginTime = loginTime;
    return m;
}

// An alliance of level `level` with the player as a member of `ownPosition` and others.
inline game::p_alliance alliance(std::int32_t level, std::int32_t ownPosition,
                                 std::vector<game::p_alliance_member> others = {}) {
    game::p_alliance a;
    a.id = 8800000000000123LL;
    a.name = "凌云阁";
    a.innotice = "每日建设不可忘";
    a.outnotice = "欢迎加入";
    a.level = level;
    a.exp = 4500;
    a.money = 9876543210LL;
    a.members.push_back(member(kSelf, "我自己", ownPosition));
    for (auto& m : others) a.members.push_back(m);
    return a;
}

class AllianceTest : public estatetest::WindowTest {
protected:
    AllianceTest() {
        const std::string root = std::string(GAME_SOURCE_DIR) + "/tests/alliance/fixtures/bundles/";
        engine::bundles->setBundleRoot(root);
        game::gameDef->setResRootPath(root);
        for (const char* key : {"uiPopupTwoButtons", "UIChat", "UIRecharge"}) record(key);
        game::installAllianceEntry();
        game::gameDataManager->playerInfo.id = kSelf;
        game::gameDataManager->playerInfo.name = "我自己";
    }

    static void writeInfo(host::ByteBuffer& b, std::int32_t status, const game::p_alliance& a,
                          std::int32_t cd = 0, bool isAuto = false) {
        b.WriteInt(status);
        b.WriteByte(0);
        b.WriteBoolean(isAuto);
        b.WriteInt(cd);
        game::wire::write(b, a);
        b.WriteBoolean(false);
        b.WriteBoolean(false);
    }
    // Answers the last information request.
    void answerInfo(std::int32_t status, const game::p_alliance& a, std::int32_t cd = 0) {
        reply(8100, 1, [&](host::ByteBuffer& b) { writeInfo(b, status, a, cd); });
    }
    // Keeps the reply in the model as reload would.
    static void hold(std::int32_t status, const game::p_alliance& a, std::int32_t cd = 0) {
        game::sc_AllianceInfo r;
        r.status = status;
        r.cd = cd;
        r.allianceInfo = a;
        game::allianceData->apply(r);
    }
    void push(int id) { net->deliverNow(test::FakeNetwork::pushHead(id)); }

    // Presses OK on the newest two-button popup.
    void confirmTwoButtons() {
        const game::OpenArgs* args = lastOpened("uiPopupTwoButtons");
        ASSERT_NE(args, nullptr);
        const auto* ok = game::popupArgs::at<game::PopupConfirmCallback>(*args, 1);
        ASSERT_NE(ok, nullptr);
        (*ok)({}, {});
        frame();
    }
    std::string twoButtonsText() {
        const game::OpenArgs* args = lastOpened("uiPopupTwoButtons");
        const auto* s = args ? std::any_cast<std::string>(&args->at(0)) : nullptr;
        return s ? *s : std::string();
    }
    // The rows of a list, top to bottom: each cell's node.
    std::vector<engine::GameObject*> rows(game::UIBase& w, const std::string& list) {
        std::vector<engine::GameObject*> out;
        auto* l = w.getCom<host::UIList>(list);
        for (std::size_t i = 0; l && i < l->getItemCount(); ++i) out.push_back(l->getItem(i)->go.get());
        return out;
    }
    static std::string cellText(engine::GameObject* cell, const char* path) {
        auto* t = cell->find(path)->getComponent<engine::Text>();
        return t ? t->text : std::string();
    }
    // Taps the speech bubble at path and follows its pop in 0.1 s frames: faded out, its text
    // with it, after 0.2 s, opaque at scale 0 after a 0.2 s pause, 1.1 after 0.2 s more, settled
    // to 1 after 0.1 s. midway runs while it is at scale 0.
    void expectBubblePop(game::UIBase& w, const std::string& path, const std::function<void()>& midway = {}) {
        engine::GameObject* bubble = node(w, path);
        ASSERT_NE(bubble, nullptr);
        engine::GameObject* text = node(w, path + "/txtBubble");
        ASSERT_NE(text, nullptr);
        ASSERT_TRUE(tap(w, path));
        const struct {
            double run;
            float alpha, scale;
        } steps[] = {{0.2, 0.0f, 1.0f}, {0.2, 1.0f, 0.0f}, {0.2, 1.0f, 1.1f}, {0.1, 1.0f, 1.0f}};
        for (const auto& s : steps) {
            run(s.run, 0.1);
            EXPECT_FLOAT_EQ(bubble->getComponent<engine::Image>()->color.a, s.alpha) << s.run;
            EXPECT_FLOAT_EQ(text->getComponent<engine::Text>()->color.a, s.alpha) << "the text fades with it";
            EXPECT_FLOAT_EQ(bubble->scale().x, s.scale) << s.run;
            if (s.scale == 0.0f && midway) midway();
        }
    }
    bool input(game::UIBase& w, const std::string& path, const std::string& t) {
        auto* f = w.getCom<engine::InputField>(path);
        if (!f) return false;
        f->setText(t);
        return true;
    }
};

}  // namespace alliancetest
