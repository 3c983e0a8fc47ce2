/*
 * Plays the marriage side of a role: it lists proposals and candidates, marries a grown child, and
 * opens or withdraws the child's own proposal. marriageReply() first seeds the incoming proposals
 * and lapses overdue ones, so each command below works on current state. The state is split
 * between the list of incoming proposals and one record per child. A child's record goes from 0
 * (free) to 1 (proposing), to 2 once the time runs out, and to 4 when married; a withdrawal brings
 * it back to 0. Payments go through pay() with the terms of the child's identity.
 */
#include "MarriageReplies.h"

#include "Purse.h"
#include "Awards.h"
#include "SandboxLog.h"

#include "client/message/children/childrenMsgs.h"
#include "client/message/marriage/marriageMsgs.h"

#include <algorithm>

namespace sandbox {

namespace {

// Also sent when the child exists but already has a proposal or a marriage on record.
constexpr std::int16_t kNoChild = 1101;     // no such single grown child
constexpr std::int16_t kNoProposal = 1102;  // no such proposal
constexpr std::int16_t kNoMatch = 1103;     // the two children do not match
constexpr std::int16_t kNotProposing = 1104;
constexpr std::int16_t kBadPayment = 1105;
constexpr std::int16_t kNoSuchPlayer = 9946;  // 目标不存在

constexpr std::int16_t kPayGold = 1;
constexpr std::int16_t kPayItem = 2;
constexpr std::int32_t kWeddingItem = 5901;

// A marriage's price and the wedding's gift by the exam identity of the player's child
// (t_childrenKejuIdentity): gold or one item, and the silver that comes with the item 5901.
struct IdentityTerms {
    std::int64_t gold;
    std::int32_t item;
    std::int64_t silver;
};
// Row i holds identity i + 1, so the order of the rows matters.
constexpr IdentityTerms kTerms[] = {{50'000, 5904, 500'000},     {100'000, 5904, 1'000'000},
                                    {200'000, 5904, 1'500'000},  {300'000, 5905, 2'000'000},
                                    {400'000, 5905, 2'500'000},  {500'000, 5906, 3'000'000},
                                    {1'000'000, 5906, 3'500'000}};

// Identity 3 reads index 2: 200'000 gold or one item 5904, with 1'500'000 silver as the gift.
// Values below 1 use the first row and values above 7 the last, so the index stays inside the
// table.
const IdentityTerms& termsOf(std::int32_t identity) {
    return kTerms[static_cast<std::size_t>(std::clamp<std::int32_t>(identity, 1, std::size(kTerms)) - 1)];
}

// Takes the price in the chosen kind; the refusal code when it cannot be paid, else 0.
std::int16_t pay(Purse& purse, std::int16_t kind, const IdentityTerms& t) {
    // The kind must be checked beforehand, because anything other than gold is charged as the
    // item.
    if (kind == kPayGold) return purse.chargeGold(t.gold) ? 0 : kShortOfGold;
    return purse.chargeItem(t.item, 1) ? 0 : kShortOfItems;
}

// Only logs and builds the reply, undoing nothing, so a caller has to refuse before it records a
// marriage or a proposal.
Bytes refuse(const Request& r, std::int16_t code, const std::string& why) {
    logWarning("block " + std::to_string(r.block) + " command " + std::to_string(r.command) +
               " refused: " + why);
    return beginReply(r, code).bytes();
}

std::vector<game::p_marriageinfo> proposalsOf(const std::vector<SandboxProposal>& list) {
    std::vector<game::p_marriageinfo> out;
    for (const SandboxProposal& p : list) {
        game::p_marriageinfo info;
        info.requestchildrenId = p.childId;
        info.requestchildrenName = p.name;
        info.requestchildrenIdentity = p.identity;
        info.requestchildrenSex = p.sex;
        info.requestchildrenBsx = p.portrait;
        info.requestchildrenAttr = p.attr;
        info.requestplayerName = p.player;
        out.push_back(info);
    }
    return out;
}

// Returns the stored child itself, so a caller can write to it, or null when the id is unknown or
// the child is not at stage 2. It does not look at marriages; callers that need a single child
// check the record's state as well.
SandboxChild* grown(ChildrenState& s, std::int64_t id) {
    for (SandboxChild& c : s.children)
        if (c.id == id && c.grownstage == 2) return &c;
    return nullptr;
}

// The zero before the number is fixed: sex 1 with identity 5 gives lag_bsx_zs_nan2_05.
std::string portraitOf(std::int16_t identity, std::int16_t sex) {
    return std::string(sex == 1 ? "lag_bsx_zs_nan2_0" : "lag_bsx_zs_nv2_0") + std::to_string(identity);
}

}  // namespace

std::vector<SandboxProposal> seedRequests() {
    return {
        {8'000'000'000'001, "林婉儿", 3, 2, "child_girl_03", 12'345'678'901, "苏大人"},
        {8'000'000'000'002, "赵子轩", 5, 1, "child_boy_05", 98'765, "钱尚书"},
    };
}

// Nothing is stored or drawn at random, so an agreement can rebuild the same three that were
// listed. The id comes from the last six digits of the child's id, times ten to leave room for k:
// child 1'234'567 with k = 2 gives 9'000'002'345'672. The attributes run 3'000, 3'700, 4'400.
std::vector<SandboxProposal> candidatesFor(std::int64_t childId, std::int16_t identity, std::int16_t sex) {
    const std::int16_t other = sex == 1 ? 2 : 1;
    const char* names[2][3] = {{"孙若兰", "周雨桐", "吴婉清"}, {"郑景行", "王慕白", "冯子墨"}};
    const char* players[] = {"孙侍郎", "周学士", "吴太守"};
    std::vector<SandboxProposal> out;
    for (int k = 0; k < 3; ++k)
        out.push_back({9'000'000'000'000 + (childId % 1'000'000) * 10 + k, names[other == 2 ? 0 : 1][k],
                       identity, other, portraitOf(identity, other), 3'000 + 700 * k, players[k]});
    return out;
}

bool servesMarriage(const Request& r) {
    return r.block == 1100 || (r.block == 5000 && r.command == 9);
}

std::optional<Bytes> marriageReply(MarriageState& s, ChildrenState& children, Request& r, std::int64_t nowMs,
                                   std::vector<Bytes>& pushes, Purse& purse,
                                   const OtherPlayerCheck& otherPlayer) {
    if (!servesMarriage(r)) return std::nullopt;
    // A flag is used instead of testing for an empty list, since a player who refused every
    // proposal would otherwise get them back on the next request.
    if (!s.seeded) {
        s.seeded = true;
        s.requests = seedRequests();
    }
    // A proposal nobody answered in 72 hours counts as refused.
    for (auto& [id, m] : s.byChild)
        if (m.state == 1 && nowMs >= m.deadlineMs) m.state = 2;

    // servesMarriage() lets only command 9 of this block through, so the command needs no further
    // test.
    if (r.block == 5000) {
        if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
        std::vector<const SandboxChild*> list;
        for (const SandboxChild& c : children.children)
            if (c.grownstage == 2) list.push_back(&c);
        game::sc_Children_all_Marriage all;
        // The countdown rounds up, so 1 ms left still shows as 1 second. Overdue proposals were
        // moved to state 2 above, so a child in state 1 has at least 1 second to show.
        for (const SandboxChild* c : list) {
            // The count() test keeps a mere listing from creating records through operator[].
            const SandboxMarriage m = s.byChild.count(c->id) ? s.byChild[c->id] : SandboxMarriage{};
            game::p_children_marriage state;
            state.id = c->id;
            state.marriagestate = m.state;
            state.requestid = m.requestid;
            state.requestname = m.requestname;
            // The seconds the proposal has left.
            state.requestcountdown =
                m.state == 1 ? static_cast<std::int32_t>((m.deadlineMs - nowMs + 999) / 1000) : 0;
            state.marriagename = m.marriagename;
            state.marriagebsx = m.marriagebsx;
            state.marriagefathername = m.marriagefathername;
            state.marriageattr = m.marriageattr;
            all.mlist.push_back(state);
        }
        host::ByteBuffer out = beginReply(r, result::kOk);
        game::wire::writeFields(out, all);
        return out.bytes();
    }

    switch (r.command) {
        case 1: {
            if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
            game::sc_marriage_requestMyList mine;
            mine.infolist = proposalsOf(s.requests);
            host::ByteBuffer out = beginReply(r, result::kOk);
            game::wire::writeFields(out, mine);
            return out.bytes();
        }
        case 2: {
            const std::int64_t id =
                game::wire::read<game::cs_marriage_requestAllList_fields>(r.fields).childid;
            if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
            const SandboxChild* c = grown(children, id);
            if (!c) return refuse(r, kNoChild, "child " + std::to_string(id));
            game::sc_marriage_requestAllList all;
            all.infolist = proposalsOf(candidatesFor(c->id, static_cast<std::int16_t>(c->identity), c->sex));
            host::ByteBuffer out = beginReply(r, result::kOk);
            game::wire::writeFields(out, all);
            return out.bytes();
        }
        case 3: {
            const std::int64_t id =
                game::wire::read<game::cs_marriage_requestRefuse_fields>(r.fields).childid;
            if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
            // An unchanged size means no proposal had this id, so refusing the same one twice
            // succeeds once and then gets 1102.
            const auto before = s.requests.size();
            std::erase_if(s.requests, [id](const SandboxProposal& p) { return p.childId == id; });
            if (s.requests.size() == before) return refuse(r, kNoProposal, "proposal " + std::to_string(id));
            return beginReply(r, result::kOk).bytes();
        }
        // Every check runs before pay(), and the marriage is recorded only after the payment went
        // through.
        case 4: {
            const auto agree = game::wire::read<game::cs_marriage_requestAgree_fields>(r.fields);
            const std::int16_t mtype = agree.mtype;
            const std::int64_t mine = agree.mychildid;
            const std::int64_t other = agree.otherchildid;
            if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
            if (mtype != kPayGold && mtype != kPayItem)
                return refuse(r, kBadPayment, "payment kind " + std::to_string(mtype));
            SandboxChild* c = grown(children, mine);
            SandboxMarriage& m = s.byChild[mine];
            if (!c || m.state != 0) return refuse(r, kNoChild, "child " + std::to_string(mine));
            // Holds a copy, because the candidates searched below live in a temporary list that is
            // gone after the loop.
            std::optional<SandboxProposal> found;
            for (const SandboxProposal& p : s.requests)
                if (p.childId == other) found = p;
            for (const SandboxProposal& p :
                 candidatesFor(c->id, static_cast<std::int16_t>(c->identity), c->sex))
                if (p.childId == other) found = p;
            if (!found) return refuse(r, kNoProposal, "proposal " + std::to_string(other));
            // Candidates pass by construction, so this matters for the seeded proposals: the
            // first, of sex 2 and identity 3, suits only a child of identity 3 and another sex.
            if (found->sex == c->sex || found->identity != c->identity)
                return refuse(r, kNoMatch, "proposal " + std::to_string(other));
            const IdentityTerms& terms = termsOf(c->identity);
            if (const std::int16_t code = pay(purse, mtype, terms))
                return refuse(r, code, "the price of the marriage");
            purse.creditMoney(terms.silver);
            purse.creditItems({{kWeddingItem, 1}});
            // State 4 blocks a further agreement or proposal for this child, and lies outside the
            // states 1 to 3 that can be withdrawn.
            m.state = 4;
            m.marriagename = found->name;
            m.marriagebsx = found->portrait;
            m.marriagefathername = found->player;
            m.marriageattr = found->attr;
            // Must be set before the record for the push is built from the child below.
            c->marriagetime = nowMs;
            host::ByteBuffer push = beginPush(30027);
            game::wire::write(push, childRecord(*c, children.fatherId, nowMs));
            pushes.push_back(push.bytes());
            game::sc_marriage_requestAgree agreed;
            // Tells the client what the two credits above already put in the purse, so the amounts
            // here and there must agree.
            agreed.award = awardOf(AwardFields{.money = terms.silver, .items = {kWeddingItem, 1}});
            host::ByteBuffer out = beginReply(r, result::kOk);
            game::wire::writeFields(out, agreed);
            return out.bytes();
        }
        case 5: {
            if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
            // Clears only the incoming proposals; one the player's own child has open stays in its
            // record.
            s.requests.clear();
            return beginReply(r, result::kOk).bytes();
        }
        case 6: {
            const auto proposal = game::wire::read<game::cs_marriage_setrequest_fields>(r.fields);
            const std::int64_t mine = proposal.mychildid;
            const std::int64_t otherid = proposal.otherid;
            const std::int16_t kind = proposal.itemorgold;
            if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
            if (kind != kPayGold && kind != kPayItem)
                return refuse(r, kBadPayment, "payment kind " + std::to_string(kind));
            SandboxChild* c = grown(children, mine);
            SandboxMarriage& m = s.byChild[mine];
            if (!c || m.state != 0) return refuse(r, kNoChild, "child " + std::to_string(mine));
            // Id 0 means no particular player and skips the check. With no check supplied, every
            // other id is refused. This stands before the payment, so a bad target costs nothing.
            if (otherid != 0 && (!otherPlayer || !otherPlayer(otherid)))
                return refuse(r, kNoSuchPlayer, "player " + std::to_string(otherid));
            if (const std::int16_t code = pay(purse, kind, termsOf(c->identity)))
                return refuse(r, code, "the price of the proposal");
            // Kept so that a withdrawal can return the price in the same kind.
            m.paidKind = kind;
            m.state = 1;
            m.requestid = otherid;
            m.requestname = otherid == 0 ? std::string() : "玩家" + std::to_string(otherid);
            // No timer runs: the proposal lapses when the first marriage request at or after this
            // moment passes the sweep at the top.
            m.deadlineMs = nowMs + kProposalMs;
            game::sc_marriage_setrequest proposed;
            proposed.mychild.push_back(childRecord(*c, children.fatherId, nowMs));
            host::ByteBuffer out = beginReply(r, result::kOk);
            game::wire::writeFields(out, proposed);
            return out.bytes();
        }
        case 8:
        case 9: {
            // The getgifeback (8) and the cancel (9) carry the same field.
            const std::int64_t mine =
                game::wire::read<game::cs_marriage_requestcancel_fields>(r.fields).mychildid;
            if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
            auto it = s.byChild.find(mine);
            // State 2 is accepted as well, so the price of a lapsed proposal can still be fetched
            // back. Until then the child is not free for a new one.
            if (it == s.byChild.end() || it->second.state < 1 || it->second.state > 3)
                return refuse(r, kNotProposing, "child " + std::to_string(mine));
            // Command 8 shares the checks but changes nothing; the price and the state wait for
            // command 9.
            if (r.command == 8) return beginReply(r, result::kOk).bytes();
            // The price comes back as it was paid.
            const SandboxChild* c = grown(children, mine);
            // The record keeps only the kind paid, so the amount is looked up again from the
            // child's identity, with the first row used when no grown child has that id.
            const IdentityTerms& terms = termsOf(c ? c->identity : 1);
            AwardFields back;
            if (it->second.paidKind == kPayGold) {
                purse.creditGold(terms.gold);
                back.gold = terms.gold;
            } else {
                purse.creditItems({{terms.item, 1}});
                back.items = {terms.item, 1};
            }
            // Frees the child for a new proposal or agreement, and makes a second withdrawal fail
            // the state check above, so the price comes back once.
            it->second.state = 0;
            it->second.paidKind = 0;
            game::sc_marriage_requestcancel cancelled;
            cancelled.award = awardOf(back);
            host::ByteBuffer out = beginReply(r, result::kOk);
            game::wire::writeFields(out, cancelled);
            return out.bytes();
        }
        // The whole block 1100 is claimed by servesMarriage(), so an unknown command gets a
        // refusal here and not nullopt.
        default:
            return refuse(r, result::kNotHandled, "unknown command");
    }
}

}  // namespace sandbox
