/*
 * Answers a role's block 2500 requests and plays the other households' side, with letters, study
 * tours and care requests all kept in one QingjiaState. qingjiaReply first brings that state up to
 * date (seeding, tour counts, expired tours) and then runs the case of the command; qingjiaPush
 * and qingjiaWedding change the same state on demand and return the push that announces it. A
 * running tour lives in several places at once, the in-law's childID and tourEndMs and the
 * studying set: case 4 starts it and endTour closes it. Seeding must come before a wedding or a
 * push, because it assigns the in-law list and the care requests whole and would drop earlier
 * additions.
 */
#include "QingjiaReplies.h"

#include "SandboxLog.h"

#include "client/message/qingjia/qingjiaMsgs.h"

#include <algorithm>
#include <functional>

namespace sandbox {

namespace {

constexpr std::int16_t kNoInLaw = 2521;
constexpr std::int16_t kBlocked = 2522;
constexpr std::int16_t kNoChild = 2523;    // no such young child free to tour, or none on tour
constexpr std::int16_t kNoRequest = 2524;  // no such care request
constexpr std::int16_t kNoWife = 2525;     // no such confidante free to care
constexpr std::int16_t kBadLetter = 2526;  // empty letter, or no such letter
// One gain for both directions: a touring child's intelligence rises by it in endTour, and a
// visiting child's attribute in case 6. The seeded history and push 30045 quote it too.
constexpr std::int64_t kCareGain = 1'200;
// The confidante of the in-laws' households who cares for a touring child: none of the role's own.
constexpr const char* kInLawCarer = "苏婉";

// Logs the reason on the server only; the client gets the bare code. Callers refuse before they
// change the state the request is about, so a refusal needs no undoing.
Bytes refuse(const Request& r, std::int16_t code, const std::string& why) {
    logWarning("block 2500 command " + std::to_string(r.command) + " refused: " + why);
    return beginReply(r, code).bytes();
}

// Drops the fraction of a second. The 32-bit result holds epoch seconds until early 2038.
std::int32_t seconds(std::int64_t ms) {
    return static_cast<std::int32_t>(ms / 1000);
}

// The pointer leads into the vector, so it must not be kept across anything that adds an in-law,
// such as qingjiaWedding.
SandboxInLaw* inLaw(QingjiaState& s, std::int64_t id) {
    for (SandboxInLaw& q : s.inLaws)
        if (q.id == id) return &q;
    return nullptr;
}

// A child past grownstage 1 counts as not found here, which keeps grown children from starting a
// tour and from gaining by one.
SandboxChild* young(ChildrenState& c, std::int64_t id) {
    for (SandboxChild& k : c.children)
        if (k.id == id && k.grownstage == 1) return &k;
    return nullptr;
}

// The sum of the four attributes, reported as a child's power after a tour.
std::int64_t total(const SandboxChild& c) {
    return c.fight + c.intelligence + c.politics + c.charm;
}

// The tour at q ends with its outcome (a care, unless refused; a recall has none).
void endTour(QingjiaState& s, ChildrenState& children, SandboxInLaw& q, std::optional<bool> cared) {
    // Zero means no tour is running, so a second call for the same in-law does nothing.
    if (q.childID == 0) return;
    // The child may be gone or grown by now. Then no history is written and nothing is gained, but
    // the tour is still closed below.
    SandboxChild* c = young(children, q.childID);
    if (cared && c) {
        SandboxHistory h{
            q.name, c->name, *cared ? kInLawCarer : "", static_cast<std::int16_t>(*cared ? 1 : 2), 0, 0};
        if (*cared) {
            h.addpower = kCareGain;
            c->intelligence += kCareGain;
        }
        // Taken after the gain, so the record shows the new total: a child at 2,800 who is cared
        // for gets 4,000 here, and one who is refused stays at 2,800.
        h.afterpower = total(*c);
        q.histories.push_back(h);
    }
    // Runs for a recall as well: the child moves from studying to studied whatever the outcome.
    // childID is cleared last because both sets need it.
    s.studying.erase(q.childID);
    s.studied.insert(q.childID);
    q.childID = 0;
    q.tourEndMs = 0;
}

game::p_qingjia inLawRecord(const SandboxInLaw& q, std::int64_t nowMs) {
    game::p_qingjia rec;
    rec.playerID = q.id;
    rec.playerName = q.name;
    rec.allianceName = q.alliance;
    rec.power = q.power;
    rec.friendships = q.friendships;
    rec.ignore = q.ignore;
    rec.childID = q.childID;
    // Adding 999 rounds the remaining time up, so the countdown does not reach 0 while the tour
    // still runs: 1 ms left gives 1000 / 1000 = 1, and a full 1,800,000 ms gives 1,800. The lower
    // bound of 0 covers a tour whose end has passed.
    rec.time = q.childID ? std::max<std::int32_t>(0, seconds(q.tourEndMs - nowMs + 999)) : 0;
    rec.relativetime = q.relativetime;
    rec.head = q.head;
    rec.level = q.level;
    rec.newFashionSid = q.newFashionSid;
    for (const SandboxLetter& m : q.letters) {
        game::p_qingjia_mail mail;
        mail.senderID = m.senderID;
        mail.recieverID = m.recieverID;
        mail.mailID = m.mailID;
        mail.content = m.content;
        mail.time = m.time;
        mail.read = m.read;
        mail.reply = m.reply;
        rec.mails.push_back(mail);
    }
    for (const SandboxHistory& h : q.histories) {
        game::p_qingjia_studyhistory history;
        history.fathername = h.fathername;
        history.childname = h.childname;
        history.wifename = h.wifename;
        history.isagree = h.isagree;
        history.addpower = h.addpower;
        history.afterpower = h.afterpower;
        rec.histores.push_back(history);
    }
    return rec;
}

// Each request takes a fresh child id from the state's counter, so two requests from one father
// can be told apart in cases 6 and 7.
SandboxCareRequest visitor(QingjiaState& s, const SandboxInLaw& q, const std::string& name,
                           const std::string& head, std::int64_t attribute) {
    return {q.id, q.name, s.nextVisitorId++, 12, 3, name, head, attribute};
}

// The two flags make it an unread letter that can be answered; case 2 accepts an answer only while
// the second one is set.
SandboxLetter letterFrom(QingjiaState& s, const SandboxInLaw& q, std::int64_t roleId, const std::string& text,
                         std::int64_t nowMs) {
    return {q.id, roleId, s.nextMailId++, text, seconds(nowMs), false, true};
}

}  // namespace

void seedQingjia(QingjiaState& s, std::int64_t roleId, std::int64_t nowMs) {
    // The flag lets every request call this at no cost and protects what the player has changed
    // since.
    if (s.seeded) return;
    s.seeded = true;
    SandboxInLaw sun{
        8'000'000'000'201, "孙侍郎", "青云阁", "head002", 12'345'678'901, 88, false, 0, 0, 1, 5, 0, {}, {}};
    const std::int32_t day = 24 * 60 * 60;
    const std::int32_t t = seconds(nowMs);
    // The ids come from the same counter as later letters. Braces evaluate their elements from
    // left to right, so the ids rise in the order written even though the dates fall.
    sun.letters = {
        {sun.id, roleId, s.nextMailId++, "亲家安好，府上孩子们近来可好？", t - day, false, true},
        {roleId, sun.id, s.nextMailId++, "一切安好，改日登门拜访。", t - 2 * day, true, false},
        {sun.id, roleId, s.nextMailId++, "喜结良缘，可喜可贺！", t - 3 * day, true, false},
    };
    // Both of the grown 钱穆's tours there when he was young: one refused, then one cared for,
    // which left him at the total he still has (1,200 + 1,100 + 900 + 800).
    sun.histories = {
        {sun.name, "钱穆", "", 2, 0, 0},
        {sun.name, "钱穆", kInLawCarer, 1, kCareGain, 4'000},
    };
    SandboxInLaw zhou{8'000'000'000'202, "周学士", "", "head001", 98'765, 12, false, 0, 0, 2, 3, 0, {}, {}};
    // Copies both in-laws into the state; the locals are used below only for their id and name.
    s.inLaws = {sun, zhou};
    s.applies = {visitor(s, sun, "孙若兰", "lag_bsx_zs_nv1_03", 5'678),
                 visitor(s, zhou, "周景行", "lag_bsx_zs_nan1_02", 3'210)};
}

bool servesQingjia(const Request& r) {
    // Accepts 1 to 9 and 11 to 14. It must stay in step with the cases of qingjiaReply.
    return r.block == 2500 && r.command >= 1 && r.command <= 14 && r.command != 10;
}

std::optional<Bytes> qingjiaReply(QingjiaState& s, ChildrenState& children, const ConfidanteState& wives,
                                  std::int64_t roleId, Request& r, std::int64_t nowMs, Purse& purse) {
    if (!servesQingjia(r)) return std::nullopt;
    seedQingjia(s, roleId, nowMs);
    // Only a child without an entry gets the full count, so one who has used up all tours keeps
    // the 0. This also picks up children who came after the seeding.
    for (const SandboxChild& c : children.children)
        if (c.grownstage == 1 && !s.toursLeft.count(c.id)) s.toursLeft[c.id] = kToursPerChild;
    // A tour whose time ran out ends as cared for.
    for (SandboxInLaw& q : s.inLaws)
        if (q.childID && nowMs >= q.tourEndMs) endTour(s, children, q, true);

    auto ok = [&r] { return beginReply(r, result::kOk); };
    switch (r.command) {
        case 1: {
            if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
            game::sc_QingjiaList list;
            for (const SandboxInLaw& q : s.inLaws) list.qingjias.push_back(inLawRecord(q, nowMs));
            return okReply(r, list);
        }
        case 2: {
            // As in the other cases, the fields are read first and complete() is checked next,
            // before the case changes anything or looks at the values.
            const auto letter = game::wire::read<game::cs_QingjiaMail_fields>(r.fields);
            const std::int64_t id = letter.playerID;
            const std::string& content = letter.content;
            const std::int64_t replyID = letter.replyID;
            if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
            SandboxInLaw* q = inLaw(s, id);
            if (!q) return refuse(r, kNoInLaw, "in-law " + std::to_string(id));
            if (q->ignore) return refuse(r, kBlocked, "in-law " + std::to_string(id) + " is blocked");
            if (content.empty()) return refuse(r, kBadLetter, "empty letter");
            // A replyID of 0 marks a new letter. Any other must name a letter in this in-law's own
            // list that is still open to an answer.
            if (replyID != 0 &&
                std::none_of(q->letters.begin(), q->letters.end(),
                             [replyID](const SandboxLetter& m) { return m.mailID == replyID && m.reply; }))
                return refuse(r, kBadLetter, "no letter " + std::to_string(replyID) + " to answer");
            // A new letter takes the letter item its prompt names; an answer is free.
            if (replyID == 0 && !purse.chargeItem(kLetterItem, 1))
                return refuse(r, kShortOfItems, "no letter item");
            // Closes the answered letter, so a second answer to it is refused by the check above.
            for (SandboxLetter& m : q->letters)
                if (m.mailID == replyID) m.reply = false;
            // Unread until the in-law reads it.
            q->letters.push_back({roleId, q->id, s.nextMailId++, content, seconds(nowMs), false, false});
            return ok().bytes();
        }
        case 3: {
            const auto block = game::wire::read<game::cs_QingjiaIgnore_fields>(r.fields);
            const std::int64_t id = block.playerID;
            const bool ignore = block.ignore;
            if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
            SandboxInLaw* q = inLaw(s, id);
            if (!q) return refuse(r, kNoInLaw, "in-law " + std::to_string(id));
            // The block is tested only when the player writes a letter; the tour checks in case 4
            // do not look at it.
            q->ignore = ignore;
            return ok().bytes();
        }
        case 4: {
            const auto tour = game::wire::read<game::cs_QingjiaStudy_fields>(r.fields);
            const std::int64_t id = tour.playerID;
            const std::int64_t child = tour.childID;
            if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
            SandboxInLaw* q = inLaw(s, id);
            if (!q) return refuse(r, kNoInLaw, "in-law " + std::to_string(id));
            const SandboxChild* c = young(children, child);
            // The order matters: toursLeft[child] would create an entry for an unknown id, but !c
            // has ended the test by then, and a young child already has one. A child in studied is
            // barred even with tours left, and an in-law hosts one child at a time.
            if (!c || c->name.empty() || s.studying.count(child) || s.studied.count(child) ||
                s.toursLeft[child] <= 0 || q->childID != 0)
                return refuse(r, kNoChild, "child " + std::to_string(child) + " cannot tour");
            // The prompt asks for one tour token.
            if (!purse.chargeItem(kTourToken, 1)) return refuse(r, kShortOfItems, "no tour token");
            // Reached only once the token is paid. The count, the studying set and the in-law's
            // fields change together, as endTour expects to find them.
            --s.toursLeft[child];
            s.studying.insert(child);
            q->childID = child;
            q->tourEndMs = nowMs + kTourMs;
            return ok().bytes();
        }
        case 5: {
            const auto recall = game::wire::read<game::cs_QingjiaBack_fields>(r.fields);
            const std::int64_t id = recall.playerID;
            const std::int64_t child = recall.childID;
            if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
            SandboxInLaw* q = inLaw(s, id);
            // The in-law must be hosting exactly this child. A tour that ran out was settled
            // before the switch, so recalling it too late ends here.
            if (!q || q->childID == 0 || q->childID != child)
                return refuse(r, kNoChild, "no tour of child " + std::to_string(child));
            // No outcome means no history and no gain. Neither the token nor the spent tour is
            // given back.
            endTour(s, children, *q, std::nullopt);
            return ok().bytes();
        }
        // Care and rejection look up the same request by father and child; only care goes on to
        // need a confidante, so wife stays 0 for command 7.
        case 6:
        case 7: {
            std::int64_t father = 0;
            std::int64_t child = 0;
            std::int32_t wife = 0;
            if (r.command == 6) {
                const auto care = game::wire::read<game::cs_QingjiaCarefor_fields>(r.fields);
                father = care.playerID;
                child = care.childID;
                wife = care.wifeID;
            } else {
                const auto reject = game::wire::read<game::cs_QingjiaCareforReject_fields>(r.fields);
                father = reject.playerID;
                child = reject.childID;
            }
            if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
            auto it = std::find_if(s.applies.begin(), s.applies.end(), [&](const SandboxCareRequest& a) {
                return a.fatherID == father && a.childID == child;
            });
            if (it == s.applies.end()) return refuse(r, kNoRequest, "care request " + std::to_string(child));
            if (r.command == 7) {
                s.applies.erase(it);
                return ok().bytes();
            }
            const bool owned = std::any_of(wives.wives.begin(), wives.wives.end(),
                                           [wife](const SandboxWife& w) { return w.sid == wife; });
            // A confidante in usedWives cannot care again while she is listed there.
            if (!owned || s.usedWives.count(wife))
                return refuse(r, kNoWife, "confidante " + std::to_string(wife) + " cannot care");
            // Must be read before the erase below, which invalidates the iterator. A visitor at
            // 5,678 gives 5,678 + 1,200 = 6,878.
            const std::int64_t after = it->childAttribute + kCareGain;
            s.usedWives.insert(wife);
            s.applies.erase(it);
            game::sc_QingjiaCarefor cared;
            cared.attribute_addition = kCareGain;
            cared.attribute_current = after;
            return okReply(r, cared);
        }
        case 8: {
            if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
            s.applies.clear();
            return ok().bytes();
        }
        case 9: {
            if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
            game::sc_QingjiaChildrenStatus status;
            status.childrenID_studying.assign(s.studying.begin(), s.studying.end());
            status.childrenID_studied.assign(s.studied.begin(), s.studied.end());
            // Children whose count is down to 0 are listed too.
            for (const auto& [id, n] : s.toursLeft) {
                game::p_children_study_count left;
                left.childid = id;
                left.count = n;
                status.childrenID_studycount.push_back(left);
            }
            return okReply(r, status);
        }
        case 11: {
            if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
            game::sc_QingjiaCareforStatus used;
            used.wifesID.assign(s.usedWives.begin(), s.usedWives.end());
            return okReply(r, used);
        }
        case 12: {
            if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
            game::sc_QingjiaAccess access;
            for (const SandboxCareRequest& a : s.applies) {
                game::p_qingjia_access apply;
                apply.fatherID = a.fatherID;
                apply.fatherName = a.fatherName;
                apply.childID = a.childID;
                apply.childLevel = a.childLevel;
                apply.aptitude = a.aptitude;
                apply.childName = a.childName;
                apply.childHead = a.childHead;
                apply.childAttribute = a.childAttribute;
                access.applies.push_back(apply);
            }
            return okReply(r, access);
        }
        case 13: {
            const std::int64_t mail = game::wire::read<game::cs_QingjiaMailRead_fields>(r.fields).mailid;
            if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
            // The request names no in-law, so all lists are searched; one counter numbers every
            // letter, which makes the id enough. Marking a letter that is already read succeeds
            // again.
            for (SandboxInLaw& q : s.inLaws)
                for (SandboxLetter& m : q.letters)
                    if (m.mailID == mail) {
                        m.read = true;
                        return ok().bytes();
                    }
            return refuse(r, kBadLetter, "no letter " + std::to_string(mail));
        }
        case 14: {
            const std::int64_t id =
                game::wire::read<game::cs_QingjiaStudyHistoryRead_fields>(r.fields).playerid;
            if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
            SandboxInLaw* q = inLaw(s, id);
            if (!q) return refuse(r, kNoInLaw, "in-law " + std::to_string(id));
            // Reading the outcomes removes them, so the next list from case 1 carries none for
            // this in-law until another tour ends.
            q->histories.clear();
            return ok().bytes();
        }
        // servesQingjia has already turned other commands away, so this is reached only if the two
        // fall out of step.
        default:
            return refuse(r, result::kNotHandled, "unknown command");
    }
}

Bytes qingjiaWedding(QingjiaState& s, const std::string& fatherName, std::int64_t nowMs) {
    // Fathers are matched by name alone. A known one is not added again, yet the push is still
    // returned.
    const bool known = std::any_of(s.inLaws.begin(), s.inLaws.end(),
                                   [&](const SandboxInLaw& q) { return q.name == fatherName; });
    if (!known) {
        // Unique as long as in-laws are only ever added: with the two seeded ones the first
        // wedding gives an id ending in 302, the next 303.
        const std::int64_t id = 8'000'000'000'300 + static_cast<std::int64_t>(s.inLaws.size());
        s.inLaws.push_back(
            {id, fatherName, "", "head003", 456'789, 0, false, 0, 0, s.nextRelative++, 4, 0, {}, {}});
    }
    (void)nowMs;
    return beginPush(30043).bytes();
}

std::optional<Bytes> qingjiaPush(QingjiaState& s, ChildrenState& children, std::int64_t roleId,
                                 const std::string& kind, std::int64_t nowMs) {
    // Comes before the empty check because it needs no in-law. The name is fixed, so repeating the
    // command adds nobody.
    if (kind == "create") return qingjiaWedding(s, "吴太守", nowMs);
    if (s.inLaws.empty()) return std::nullopt;
    SandboxInLaw& first = s.inLaws.front();
    if (kind == "mail") {
        first.letters.push_back(letterFrom(s, first, roleId, "新岁将至，亲家可有闲暇来府上一叙？", nowMs));
        return beginPush(30044).bytes();
    }
    if (kind == "visit") {
        s.applies.push_back(visitor(s, first, "孙慕白", "lag_bsx_zs_nan1_04", 4'444));
        return beginPush(30048).bytes();
    }
    if (kind == "agree" || kind == "refuse") {
        // Answers only the first in-law in the list with a tour running; further tours need
        // further commands.
        for (SandboxInLaw& q : s.inLaws) {
            if (q.childID == 0) continue;
            // Looked up before endTour, which sets q.childID to 0. A child who is no longer young
            // goes out with an empty name.
            const SandboxChild* c = young(children, q.childID);
            const std::string childName = c ? c->name : std::string();
            const bool cared = kind == "agree";
            endTour(s, children, q, cared);
            game::sc_broadcast_QingjiaAgreeStudyOrNot answer;
            answer.isagree = cared;
            answer.childname = childName;
            answer.wifename = cared ? kInLawCarer : "";
            answer.addpower = cared ? kCareGain : 0;
            return pushOf(30045, answer);
        }
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace sandbox
