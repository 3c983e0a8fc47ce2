// The red-packet window on the shipped prefab and texts, over the chat store's packets of the
// red-packet period: the empty window, grabs from the large packet and from a row (what the
// toast, the row and the large packet then show, and what the device keeps), and the claim
// records of a packet with shares left and of one whose shares are gone.

#include "chat/ChatTestSupport.h"

#include "client/common/gameTools.h"
#include "client/dataConfig/dataConfigMgr.h"

#include "client/dataConfig/tables.h"
#include "client/ui/chat/UIHongBao.h"
#include "platform/host/LocalStore.h"
#include "platform/host/UIList.h"

#include <nlohmann/json.hpp>

namespace {

using game::UIHongBao;

// Both ids lie above 2^53 (9'007'199'254'740'992), where a double holds even integers only. The
// odd kOlder would come back as another number from any step that passed it through a double, so
// the id checks below also prove that ids stay whole.
constexpr std::int64_t kOlder = 9'007'199'254'741'105;
constexpr std::int64_t kNewer = 9'007'199'254'741'106;

// One claim as packet() writes it. The defaults let a test that looks only at names and amounts
// leave out vip and fashion; a fashion of 0 is the claimant without an outfit in the last test.
struct Claim {
    std::int64_t playerId;
    std::string name;
    std::int32_t value;
    std::int32_t vip = 3;
    std::int32_t fashion = 0;
};

// Builds the writer for the body of a 2900/1 reply. The lambda captures by value, so the claim
// list given as a temporary still exists when reply() runs it. The fields have no names on the
// wire: a write added, dropped or swapped here shifts everything read after it.
std::function<void(host::ByteBuffer&)> packet(std::int64_t id, std::int32_t shares, std::int32_t total,
                                              const std::vector<Claim>& claims) {
    return [=](host::ByteBuffer& b) {
        b.WriteLong(id);
        b.WriteInt(35718);
        b.WriteLong(1'699'999'000'000);
        b.WriteInt(shares);
        b.WriteInt(total);
        // The count goes ahead of the claims and must match the number of loop passes below, since
        // nothing else marks where the list ends.
        b.WriteShort(static_cast<std::int16_t>(claims.size()));
        std::int64_t claimId = 1;
        for (const Claim& c : claims) {
            b.WriteLong(claimId++);
            // Every claim gets the same time, so no order or best mark that a test expects can
            // come from the claim time.
            b.WriteLong(1'699'999'100'000);
            b.WriteInt(c.value);
            b.WriteLong(c.playerId);
            b.WriteUTF(c.name);
            b.WriteInt(c.vip);
            b.WriteInt(c.fashion);
        }
    };
}

class HongBaoWindowTest : public chat::ChatTest {
protected:
    HongBaoWindowTest() {
        // The order matters: this call brings in the shipped tables, so the t_global row with the
        // test period has to be loaded after it or it would be replaced.
        useWindowBundles();
        // The shipped tables replaced the fixture's period; November 2023 again.
        loadTable(
            "t_global",
            R"({"columns": ["n_sid", "value"], "rows": [[133, "2023-11-01 00:00:00,2023-12-01 00:00:00"]]})");
    }

    // Two packets of the period, announced oldest first.
    void announceTwo() {
        // Both send times must lie inside the period that the constructor loads into row 133; move
        // one of them together with the other.
        chat::Line older{.type = 105,
                         .name = "王将军",
                         .sendTime = 1'699'000'000'000,
                         .text = "红包",
                         .activityDbId = kOlder};
        // The copy keeps the type and the text, so the two packets differ just in what is set
        // below: sender, send time, id and title.
        chat::Line newer = older;
        newer.name = "钱御史";
        newer.sendTime = 1'699'500'000'000;
        newer.activityDbId = kNewer;
        // The newer packet alone gets a title id, the same number that packet() writes into its
        // replies.
        newer.titleId = 35718;
        // Stored oldest first on purpose: the tests expect row 0 to be the newer packet and row 1
        // the older, so the list cannot simply repeat the order of arrival.
        store().addHonBaoData(older.message());
        store().addHonBaoData(newer.message());
    }
    // Returns null for a missing row after recording the failure with its index. ASSERT_NE would
    // not compile here, because googletest's fatal checks need a function that returns void, so a
    // caller that dereferences the result has to check it first.
    host::UIListItem* row(UIHongBao& w, std::size_t i) {
        host::UIListItem* item = w.getCom<host::UIList>("nodeWindow/list")->getItem(i);
        EXPECT_NE(item, nullptr) << i;
        return item;
    }
    std::string rowText(UIHongBao& w, std::size_t i, const std::string& path) {
        host::UIListItem* item = row(w, i);
        return item ? test::probeText(w, path, item->go.get()) : std::string();
    }
    // Asks activeInHierarchy, so a node under a hidden parent counts as not shown even when its
    // own flag is on. A missing row or path also gives false.
    bool rowShows(UIHongBao& w, std::size_t i, const std::string& path) {
        host::UIListItem* item = row(w, i);
        engine::GameObject* o = item ? item->go->find(path) : nullptr;
        return o && o->activeInHierarchy();
    }
    // Reads the packet id, the first field of the claim request. The result of findSent is
    // dereferenced unchecked, so call this only after a tap that has sent 2900/1.
    std::int64_t claimedId() { return net->fields(*net->findSent(2900, 1)).ReadLong(); }
    // The device's state of a packet: {state, getNum} as stored.
    std::pair<std::string, std::string> stored(std::int64_t id) {
        // The last argument turns exceptions off: text that is not JSON gives a discarded value,
        // which the next line turns into an empty pair, so the test fails in its comparison and
        // not by a throw.
        const nlohmann::json doc =
            nlohmann::json::parse(host::localStore->GetString("hongBaoData7playerId4242"), nullptr, false);
        if (doc.is_discarded()) return {};
        // The device keeps id, state and getNum as strings. The id is therefore compared as
        // decimal text, and a state or getNum stored as a number would throw in the conversion to
        // std::string.
        for (const auto& e : doc["hongbaoData"])
            if (e["id"] == std::to_string(id)) return {e["state"], e["getNum"]};
        // An unknown packet gives two empty strings, which differ from {"1", "0"}, the pair of a
        // packet that was grabbed and brought nothing.
        return {};
    }
};

TEST_F(HongBaoWindowTest, WithoutPacketsTheHintShowsAndTheOpenButtonOnlyTells) {
    auto w = open<UIHongBao>("UIHongBao");
    ASSERT_TRUE(w);
    EXPECT_TRUE(shown(*w, "nodeWindow/txtEmpty"));
    EXPECT_EQ(text(*w, "nodeWindow/txtEmpty"), "暂无红包");
    EXPECT_TRUE(shown(*w, "nodeWindow/nodeTop/imgClosed"));
    EXPECT_TRUE(shown(*w, "nodeWindow/nodeTop/btnOpen"));
    EXPECT_FALSE(shown(*w, "nodeWindow/nodeTop/imgOpened"));
    EXPECT_EQ(text(*w, "nodeWindow/nodeTop/txtTitle"), "");
    // The button is active even with nothing to grab, so the tap itself succeeds. What is refused
    // is the request: none goes out and a toast explains why.
    ASSERT_TRUE(tap(*w, "nodeWindow/nodeTop/btnOpen"));
    EXPECT_EQ(sentOf(2900, 1), 0u);
    EXPECT_EQ(toasts(), (std::vector<std::string>{"暂无可抢的红包"}));
}

TEST_F(HongBaoWindowTest, TheLargePacketIsTheNewestAndAGrabThatBringsNothingSaysSo) {
    announceTwo();
    auto w = open<UIHongBao>("UIHongBao");
    ASSERT_TRUE(w);
    EXPECT_FALSE(shown(*w, "nodeWindow/txtEmpty"));
    EXPECT_EQ(text(*w, "nodeWindow/nodeTop/txtTitle"), "万事如意，步步高升");
    ASSERT_EQ(w->getCom<host::UIList>("nodeWindow/list")->getItemCount(), 2u);
    // The row carries its packet id as std::int64_t. any_cast needs exactly that type and throws
    // for any other, even another integer type.
    EXPECT_EQ(std::any_cast<std::int64_t>(row(*w, 0)->data), kNewer) << "newest first";
    EXPECT_EQ(rowText(*w, 0, "txtState"), "未领取");
    EXPECT_TRUE(rowShows(*w, 0, "btnGet"));
    EXPECT_FALSE(rowShows(*w, 0, "btnView"));

    ASSERT_TRUE(tap(*w, "nodeWindow/nodeTop/btnOpen"));
    EXPECT_EQ(claimedId(), kNewer);
    // Neither claimant is player 4242, the id in the device's storage key, so the grab brought
    // nothing. The two claims of 300 also use up the whole 600.
    reply(2900, 1, packet(kNewer, 3, 600, {{11, "王将军", 300}, {12, "赵侍郎", 300}}));
    EXPECT_EQ(toasts(), (std::vector<std::string>{"手慢了，红包已被抢完"}));
    EXPECT_TRUE(shown(*w, "nodeWindow/nodeTop/imgOpened"));
    EXPECT_FALSE(shown(*w, "nodeWindow/nodeTop/btnOpen"));
    EXPECT_TRUE(shown(*w, "nodeWindow/nodeTop/nodeNothing"));
    EXPECT_FALSE(shown(*w, "nodeWindow/nodeTop/nodeGot"));
    // One reply changes three places: the large packet turns to its opened face, the row swaps its
    // grab button for the view button, and the device keeps state 1 with an amount of 0.
    EXPECT_EQ(rowText(*w, 0, "txtState"), "未抢到");
    EXPECT_FALSE(rowShows(*w, 0, "btnGet"));
    EXPECT_TRUE(rowShows(*w, 0, "btnView"));
    EXPECT_EQ(stored(kNewer), (std::pair<std::string, std::string>{"1", "0"}));
}

TEST_F(HongBaoWindowTest, AGrabFromARowLeavesTheLargePacketOnTheNewest) {
    announceTwo();
    auto w = open<UIHongBao>("UIHongBao");
    // Row 1 is the older packet, since the list runs newest first.
    host::UIListItem* older = row(*w, 1);
    ASSERT_TRUE(older && test::probeTap(*w, "btnGet", older->go.get()));
    EXPECT_EQ(claimedId(), kOlder);
    // The player's own claim stands second, behind one of 300. The expected 88 shows that the
    // amount is found by player id and not taken from the first claim.
    reply(2900, 1, packet(kOlder, 5, 1000, {{11, "王将军", 300}, {4242, "欧阳修", 88}}));
    EXPECT_EQ(toasts(), (std::vector<std::string>{"恭喜抢到88元宝"}));
    EXPECT_EQ(rowText(*w, 1, "txtState"), "已抢到88元宝");
    EXPECT_EQ(rowText(*w, 0, "txtState"), "未领取");
    EXPECT_TRUE(shown(*w, "nodeWindow/nodeTop/btnOpen")) << "the newest is still closed";
    EXPECT_EQ(stored(kOlder), (std::pair<std::string, std::string>{"1", "88"}));

    // Grabbed, the large packet shows what it brought; the older one kept its title.
    ASSERT_TRUE(tap(*w, "nodeWindow/nodeTop/btnOpen"));
    reply(2900, 1, packet(kNewer, 5, 1000, {{4242, "欧阳修", 120}}));
    // A grab from the large packet is worded differently from one from a row: 恭喜大人抢到 here, 恭喜抢到
    // above. back() picks the newest toast, whatever earlier ones are still listed.
    EXPECT_EQ(toasts().back(), "恭喜大人抢到120元宝");
    EXPECT_TRUE(shown(*w, "nodeWindow/nodeTop/nodeGot"));
    EXPECT_EQ(text(*w, "nodeWindow/nodeTop/nodeGot/txt"), "抢到120元宝");
    close("UIHongBao");
    // A window opened anew has to fill its rows from the store, so the amount seen here cannot be
    // a leftover of the row changed by the reply.
    w = open<UIHongBao>("UIHongBao");
    EXPECT_EQ(rowText(*w, 1, "txtState"), "已抢到88元宝") << "the store kept the grab";
}

TEST_F(HongBaoWindowTest, ClaimRecordsMarkEveryBestClaimOnlyOnceTheSharesAreGone) {
    struct Case {
        const char* what;
        std::int32_t shares, total;
        std::vector<Claim> claims;
        std::vector<std::string> names;  // as listed
        std::vector<bool> best;
        // The line under the list, worked out from the reply. First case: 5 shares less 2 claims
        // leaves 3, and 1000 less 200 and 300 leaves 500. Second case: 3 claims use up 3 shares
        // and 100 + 250 + 250 makes the full 600, so the text says that all is gone.
        std::string left;
    };
    // The first case has a clear highest claim of 300, yet no mark and the order as sent, because
    // a later claim could still beat it. In the second the two claims of 250 are both marked and
    // move ahead of the 100, keeping their order between themselves.
    const std::vector<Case> cases = {
        {"shares left",
         5,
         1000,
         {{11, "王将军", 200}, {12, "赵侍郎", 300}},
         {"王将军", "赵侍郎"},
         {false, false},
         "剩余3个红包，共500元宝"},
        {"all gone, two equal best",
         3,
         600,
         {{11, "王将军", 100}, {12, "赵侍郎", 250}, {13, "钱御史", 250}},
         {"赵侍郎", "钱御史", "王将军"},
         {true, true, false},
         "红包已被领完"},
    };
    announceTwo();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // State 1 with an amount of 0 makes the packet a finished one, so its row offers btnView,
        // which the tap below needs, in place of btnGet.
        store().updateHongBaoState(kOlder, 1, 0);
        auto w = open<UIHongBao>("UIHongBao");
        host::UIListItem* older = row(*w, 1);
        ASSERT_TRUE(older && test::probeTap(*w, "btnView", older->go.get()));
        // Checked before the reply is delivered: the record panel opens with the tap and is filled
        // when the claims arrive.
        EXPECT_TRUE(shown(*w, "nodeRecord")) << "shown at the tap";
        // Viewing the records sends the same 2900/1 request as a grab does, which is why the check
        // further down makes sure that the reply is not booked as a grab.
        EXPECT_EQ(claimedId(), kOlder);
        reply(2900, 1, packet(kOlder, k.shares, k.total, k.claims));
        EXPECT_EQ(text(*w, "nodeRecord/nodeWindow/txtLeft"), k.left);
        auto* list = w->getCom<host::UIList>("nodeRecord/nodeWindow/list");
        ASSERT_EQ(list->getItemCount(), k.names.size());
        for (std::size_t i = 0; i < k.names.size(); ++i) {
            engine::GameObject* cell = list->getItem(i)->go.get();
            EXPECT_EQ(test::probeText(*w, "txtName", cell), k.names[i]) << i;
            EXPECT_EQ(cell->find("imgBest")->activeSelf(), k.best[i]) << i;
        }
        // Index 1 is the older packet here too: the store hands its packets out newest first, like
        // the rows.
        EXPECT_EQ(store().getAllHongBaoData()[1].getNum, 0) << "a view changes no state";
        ASSERT_TRUE(tap(*w, "nodeRecord/nodeWindow/btnClose"));
        EXPECT_FALSE(shown(*w, "nodeRecord"));
        // The packets stay in the store from case to case, but the window is closed so that the
        // next case starts without the records of this one.
        close("UIHongBao");
    }
}

TEST_F(HongBaoWindowTest, AClaimantsRowShowsShareVipAndTheTitleOfTheOutfit) {
    announceTwo();
    store().updateHongBaoState(kOlder, 1, 0);
    auto w = open<UIHongBao>("UIHongBao");
    ASSERT_TRUE(test::probeTap(*w, "btnView", row(*w, 1)->go.get()));
    // Three claims that differ in amount, vip and outfit: 5601 is an outfit with a title, 0 is
    // none, and 7401 is one without a title. With 3 of 5 shares taken the rows keep the order
    // sent, so the indices 0 to 2 below match it.
    reply(2900, 1,
          packet(kOlder, 5, 1000,
                 {{11, "王将军", 300, 6, 5601}, {12, "赵侍郎", 200, 2, 0}, {13, "钱御史", 100, 1, 7401}}));
    auto* list = w->getCom<host::UIList>("nodeRecord/nodeWindow/list");
    ASSERT_EQ(list->getItemCount(), 3u);
    engine::GameObject* titled = list->getItem(0)->go.get();
    // The expected title is looked up through the same table and texts that the window is loaded
    // with, so a reworded text does not break the test. The row must exist before its nameid is
    // read.
    const auto* palace = game::t_palace[5601];
    ASSERT_TRUE(palace);
    EXPECT_EQ(test::probeText(*w, "txtTitle", titled), game::lang(palace->getInt("nameid")));
    EXPECT_EQ(test::probeText(*w, "txtValue", titled), "300元宝");
    EXPECT_EQ(titled->find("imgVip")->getComponent<engine::Image>()->sprite, "vip6");
    EXPECT_EQ(test::probeText(*w, "txtTitle", list->getItem(1)->go.get()), "") << "no outfit";
    EXPECT_EQ(test::probeText(*w, "txtTitle", list->getItem(2)->go.get()), "") << "an outfit without a title";
}

}  // namespace
