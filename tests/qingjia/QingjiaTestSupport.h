/*
 * Writes in-law and care-request lists field by field into a byte buffer and feeds them to the
 * client as a server's answers. A test describes the lists with plain structs whose defaults
 * already make a usable entry, and overrides the few fields it cares about. The fixture registers
 * the window, empties the shared model and hands the structs to the writers. A reply needs a
 * request to answer: load and openWindow take care of both steps, while the bare reply helpers
 * leave the request to the test.
 */
#pragma once
// The in-laws tests' fixture: the marriage fixture with the real in-laws window, a recording
// matchmaker, the player 7 "李大人", two in-laws written as the wire carries them, and three young
// children. Replies are answered with the last request's helpers of the fixture.

#include "marriage/MarriageTestSupport.h"

#include "client/gameData/qingjia/qingjiaData.h"
#include "client/message/qingjia/qingjiaMsgs.h"
#include "client/ui/qingjia/UIQingjia.h"

#include <string>
#include <vector>

namespace qingjiatest {

using childrentest::ChildFields;

inline constexpr std::int64_t kSelf = 7;
inline constexpr std::int64_t kSun = 8'000'000'000'201, kZhou = 8'000'000'000'202;

// The defaults give an unread letter from kSun. Tests fill these structs with designated
// initializers, which must follow the declaration order, so reordering fields breaks their build.
struct Letter {
    std::int64_t sender = kSun;
    std::int64_t mailID = 1;
    std::string content = "亲家安好";
    std::int32_t time = 1'700'000'000;
    bool read = false;
    bool reply = true;
};

struct History {
    std::string father = "孙侍郎";
    std::string child = "赵乾";
    std::string wife = "柳如烟";
    std::int16_t isagree = 1;
    std::int64_t addpower = 1'200;
    std::int64_t afterpower = 4'321;
};

struct InLaw {
    std::int64_t id = kSun;
    std::string name = "孙侍郎";
    std::string alliance = "青云阁";
    // Too large for 32 bits, so a reader that took this field as an int would lose its place in
    // the rest of the message.
    std::int64_t power = 12'345'678'901;
    std::int32_t friendships = 88;
    bool ignore = false;
    std::int64_t childID = 0;
    std::int32_t time = 0;
    std::int32_t relativetime = 1;
    std::string head = "head002";
    std::vector<Letter> letters;
    std::vector<History> histories;
};

struct Request {
    std::int64_t father = kSun;
    std::string fatherName = "孙侍郎";
    std::int64_t child = 6'000'000'000'001;
    std::string name = "孙若兰";
    std::int64_t attribute = 5'678;
};

// The wire carries no field names, so a swapped or missing write shifts everything after it. The
// list and its two nested lists start with a 16-bit count, which turns negative above 32767
// entries.
inline void writeInLaws(host::ByteBuffer& b, const std::vector<InLaw>& list) {
    b.WriteShort(static_cast<std::int16_t>(list.size()));
    for (const InLaw& q : list) {
        b.WriteLong(q.id);
        b.WriteUTF(q.name);
        b.WriteUTF(q.alliance);
        b.WriteLong(q.power);
        b.WriteInt(q.friendships);
        b.WriteBoolean(q.ignore);
        b.WriteLong(q.childID);
        b.WriteInt(q.time);
        b.WriteInt(q.relativetime);
        b.WriteUTF(q.head);
        b.WriteInt(1);
        b.WriteInt(0);
        b.WriteShort(static_cast<std::int16_t>(q.letters.size()));
        for (const Letter& m : q.letters) {
            b.WriteLong(m.sender);
            // The other end of the letter: one sent by kSelf goes to the in-law that holds it, any
            // other goes to kSelf.
            b.WriteLong(m.sender == kSelf ? q.id : kSelf);
            b.WriteLong(m.mailID);
            b.WriteUTF(m.content);
            b.WriteInt(m.time);
            b.WriteBoolean(m.read);
            b.WriteBoolean(m.reply);
        }
        b.WriteShort(static_cast<std::int16_t>(q.histories.size()));
        for (const History& h : q.histories) {
            b.WriteUTF(h.father);
            b.WriteUTF(h.child);
            b.WriteUTF(h.wife);
            b.WriteShort(h.isagree);
            b.WriteLong(h.addpower);
            b.WriteLong(h.afterpower);
        }
    }
}

inline void writeRequests(host::ByteBuffer& b, const std::vector<Request>& list) {
    b.WriteShort(static_cast<std::int16_t>(list.size()));
    for (const Request& a : list) {
        b.WriteLong(a.father);
        b.WriteUTF(a.fatherName);
        b.WriteLong(a.child);
        // These two ints and the string after the name are the same for each request, as Request
        // has no fields for them.
        b.WriteInt(12);
        b.WriteInt(3);
        b.WriteUTF(a.name);
        b.WriteUTF("lag_bsx_zs_nv1_03");
        b.WriteLong(a.attribute);
    }
}

class QingjiaTest : public marriagetest::MarriageTest {
protected:
    QingjiaTest() {
        // The factory builds the real window, so tests press its actual buttons. UILianYin is
        // recorded instead, and tests read its openings through openedOf.
        game::UIConfig->add("UIQingjia", {.resName = "uiQingjia"},
                            [] { return std::make_shared<game::UIQingjia>(); });
        record("UILianYin");
        player().id = kSelf;
        player().name = "李大人";
        // Three young children: named with tours, unnamed, and one the status reply gives no count.
        children({ChildFields{.id = 5'000'000'101, .name = "赵乾"},
                  ChildFields{.id = 5'000'000'102, .name = ""},
                  ChildFields{.id = 5'000'000'103, .name = "赵坤"}});
        // The model is a global object that outlives a test, so leftovers must go before the next
        // test counts rows or reads the order.
        q().qingjias.clear();
        q().applies.clear();
        q().usedWives.clear();
        q().childrenID_studying.clear();
        q().childrenID_studied.clear();
        q().childrenID_count.clear();
    }

    static game::QingjiaData& q() { return *game::qingjiaData; }

    void listReply(const std::vector<InLaw>& list) {
        reply(2500, 1, [&list](host::ByteBuffer& b) { writeInLaws(b, list); });
    }
    void appliesReply(const std::vector<Request>& list) {
        reply(2500, 12, [&list](host::ByteBuffer& b) { writeRequests(b, list); });
    }
    // Each pair in counts is a child's id and its remaining tours. A child may be left out, as
    // 5'000'000'103 is in the study test.
    void statusReply(const std::vector<std::int64_t>& studying, const std::vector<std::int64_t>& studied,
                     const std::vector<std::pair<std::int64_t, std::int16_t>>& counts) {
        reply(2500, 9, [&](host::ByteBuffer& b) {
            b.WriteShort(static_cast<std::int16_t>(studying.size()));
            for (std::int64_t id : studying) b.WriteLong(id);
            b.WriteShort(static_cast<std::int16_t>(studied.size()));
            for (std::int64_t id : studied) b.WriteLong(id);
            b.WriteShort(static_cast<std::int16_t>(counts.size()));
            for (auto [id, n] : counts) {
                b.WriteLong(id);
                b.WriteShort(n);
            }
        });
    }
    // The model holds these in-laws, as the list reply gives them.
    void load(const std::vector<InLaw>& list) {
        q().reloadQingjias();
        listReply(list);
    }
    // The window opened from the residence's entry on this list.
    std::shared_ptr<game::UIQingjia> openWindow(const std::vector<InLaw>& list) {
        // The frame after the reply lets the window draw the list. The cast gives null if the
        // window did not open, so tests assert the pointer before using it.
        game::UIQingjia::openQingjia();
        listReply(list);
        frame();
        return std::dynamic_pointer_cast<game::UIQingjia>(game::uiMgr->getUI("UIQingjia"));
    }
    static std::string panelPath(const std::string& node) { return "nodeWindow/" + node + "/"; }
    // The cancel of the last two-button popup.
    void cancel() {
        const auto popups = openedOf("uiPopupTwoButtons");
        ASSERT_FALSE(popups.empty());
        // The pointer form of any_cast gives null on a wrong type instead of throwing. A failed
        // ASSERT leaves just this helper, and the calling test runs on.
        const auto* f = std::any_cast<game::PopupCancelCallback>(&popups.back().args.at(3));
        ASSERT_NE(f, nullptr);
        (*f)({});
    }
    // The OK of the last use-item popup.
    void useItem() {
        const auto popups = openedOf("uiPopupUse");
        ASSERT_FALSE(popups.empty());
        const auto* f = std::any_cast<std::function<void()>>(&popups.back().args.at(3));
        ASSERT_NE(f, nullptr);
        (*f)();
    }
    // Real time passes in frames of 0.1 s.
    void wait(double seconds) {
        // Ten additions of 0.1 come to slightly less than 1.0, so without the small margin
        // wait(1.0) would run an eleventh frame. Other times are rounded up: 0.25 gives three
        // frames.
        for (double t = 0; t < seconds - 1e-9; t += 0.1) realFrame(0.1);
    }
};

}  // namespace qingjiatest
