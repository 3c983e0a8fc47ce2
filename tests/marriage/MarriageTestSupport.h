#pragma once
// The marriage tests' fixture: the children fixture with the real matchmaker window in place of
// its recording stand-in, grown children made with grown(), their marriage states put into the
// store through a marriage list, as the residence's matchmaker entry does, and the proposals as
// the wire carries them.

#include "children/ChildrenTestSupport.h"
#include "records/RecordWriter.h"

#include "client/framework/uiManager.h"
#include "client/message/marriage/marriageMsgs.h"
#include "client/ui/lianyin/UILianYin.h"
#include "client/ui/popup/popupArgs.h"
#include "platform/host/UIList.h"

#include <string>
#include <vector>

namespace marriagetest {

using childrentest::ChildFields;

using Bytes = std::vector<std::uint8_t>;

// Child 5'000'000'101 as a Long.
inline const Bytes kChild = {0, 0, 0, 0x01, 0x2A, 0x05, 0xF2, 0x65};

inline Bytes cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// A request's header: the block twice, the unique id, the command type.
inline Bytes requestHead(int block, const game::BuiltRequest& r, int command) {
    const auto u = static_cast<std::uint32_t>(r.uniqueId);
    const auto hi = static_cast<std::uint8_t>(block >> 8), lo = static_cast<std::uint8_t>(block);
    return {hi,
            lo,
            hi,
            lo,
            static_cast<std::uint8_t>(u >> 24),
            static_cast<std::uint8_t>(u >> 16),
            static_cast<std::uint8_t>(u >> 8),
            static_cast<std::uint8_t>(u),
            static_cast<std::uint8_t>(command >> 8),
            static_cast<std::uint8_t>(command)};
}

// A grown child of exam identity 3 (portraits lag_bsx_zs_nan2_03 / nv2_03).
inline ChildFields grownChild(std::int64_t id, const std::string& name, std::int16_t sex, std::int64_t total,
                              std::int32_t identity = 3) {
    return ChildFields{.id = id,
                       .name = name,
                       .sex = sex,
                       .grownstage = 2,
                       .identity = identity,
                       .level = 10,
                       .fight = total,
                       .intelligence = 0,
                       .politics = 0,
                       .charm = 0};
}

struct Proposal {
    std::int64_t id = 0;
    std::string name;
    std::int16_t identity = 3;
    std::int16_t sex = 2;
    std::string bsx = "lag_bsx_zs_nv2_03";
    std::int64_t attr = 0;
    std::string player;
};

inline void writeProposal(host::ByteBuffer& b, const Proposal& p) {
    b.WriteLong(p.id);
    b.WriteUTF(p.name);
    b.WriteShort(p.identity);
    b.WriteShort(p.sex);
    b.WriteUTF(p.bsx);
    b.WriteLong(p.attr);
    b.WriteUTF(p.player);
}

inline void writeProposals(host::ByteBuffer& b, const std::vector<Proposal>& list) {
    b.WriteShort(static_cast<std::int16_t>(list.size()));
    for (const Proposal& p : list) writeProposal(b, p);
}

inline game::p_marriageinfo info(const Proposal& p) {
    host::ByteBuffer out;
    writeProposal(out, p);
    host::ByteBuffer in(out.bytes());
    return game::wire::read<game::p_marriageinfo>(in);
}

// A reward record with gold and items (sid, count pairs), zero elsewhere.
inline test::RecordWriter award(std::int64_t gold, const std::vector<std::int32_t>& items) {
    test::RecordWriter w;
    w.i32("reasonType", 0).i32("state", 0).i64("money", 0).i64("gold", gold);
    w.i32("exp", 0).i32("vipExp", 0).i64("food", 0).i64("soldier", 0);
    w.i32("energy", 0).i32("businessCount", 0).i32("agricultureCount", 0).i32("recruitCount", 0);
    w.ints("itemList", items).ints("wifeSid", {});
    for (const char* list : {"menkeWuLi", "menkeZhiLi", "menkeZhengZhi", "menkeMeiLi", "menkeBookExp",
                             "menkeSkillExp", "wifeSkillExp", "wifeMeiLi"})
        w.ints(list, {});
    w.longs("wifeIntimacy", {});
    w.i32("xunfangEnergy", 0).i32("prestigeMax", 0).i32("prestige", 0);
    w.longs("childrenEnergy", {});
    w.i32("yamenCurrency", 0).i32("governmentCount", 0).ints("menkeSid", {});
    w.i32("fetterPoint", 0).i32("gm_level_exp", 0).ints("menkeSkin", {}).ints("wifeSkin", {});
    return w;
}
inline void put(host::ByteBuffer& b, const test::RecordWriter& r) {
    for (std::uint8_t c : r.bytes()) b.WriteByte(static_cast<std::int8_t>(c));
}

class MarriageTest : public childrentest::ChildrenTest {
protected:
    MarriageTest() {
        game::UIConfig->add("UILianYin", {.resName = "uiLianYin"},
                            [] { return std::make_shared<game::UILianYin>(); });
        for (const char* key : {"uiPopupTwoButtons", "uiPopupIconAward"}) record(key);
        bag({{5904, 2}});
    }

    // The store's children, then a marriage list giving `states` (id, state) and partner data.
    void marriageList(const std::vector<game::p_children_marriage>& mlist) {
        cd().setChidren_Marrialist(mlist);
    }
    static game::p_children_marriage state(std::int64_t id, std::int16_t s) {
        game::p_children_marriage m;
        m.id = id;
        m.marriagestate = s;
        return m;
    }
    static game::p_children_marriage married(std::int64_t id, const std::string& partner, std::int64_t attr,
                                             const std::string& inlaw) {
        game::p_children_marriage m = state(id, 4);
        m.marriagename = partner;
        m.marriagebsx = "lag_bsx_zs_nv2_03";
        m.marriagefathername = inlaw;
        m.marriageattr = attr;
        return m;
    }
    std::shared_ptr<game::UILianYin> openWindow() { return open<game::UILianYin>("UILianYin"); }
    // The OK of the last two-button popup.
    void confirm() {
        const auto popups = openedOf("uiPopupTwoButtons");
        ASSERT_FALSE(popups.empty());
        const auto* f = std::any_cast<game::PopupConfirmCallback>(&popups.back().args.at(1));
        ASSERT_NE(f, nullptr);
        (*f)({}, {});
    }
    // The texts of a list's cells at a path under each cell.
    std::vector<std::string> column(game::UIBase& w, const std::string& list, const std::string& path) {
        std::vector<std::string> out;
        auto* l = w.getCom<host::UIList>(list);
        for (std::size_t k = 0; l && k < l->getItemCount(); ++k)
            out.push_back(text(w, list + "/View/Content/item" + std::to_string(k) + "/" + path));
        return out;
    }
    std::string cell(const std::string& list, std::size_t k) {
        return list + "/View/Content/item" + std::to_string(k) + "/";
    }
    // The last request's bytes after its header (block, block, unique id, command type).
    std::vector<std::uint8_t> lastFields() {
        const auto& sent = net->sent();
        if (sent.empty()) return {};
        return {sent.back().begin() + 10, sent.back().end()};
    }
};

}  // namespace marriagetest
