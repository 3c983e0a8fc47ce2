/*
 * Packs a tier request in one of two shapes, sid alone when awardid is empty or sid with awardid
 * when it is set, for the caller's module and type.
 */
#include "client/message/activity/tierRequest.h"

#include "client/message/Request.h"

namespace game {

BuiltRequest buildTierRequest(RequestModule& module, int type, std::int32_t sid,
                              std::optional<std::int32_t> awardid) {
    // Presence decides, not value: an awardid of 0 still builds the claim.
    if (!awardid) {
        cs_tierInfo_fields fields;
        fields.sid = sid;
        return buildRequest(module, type, fields);
    }
    cs_tierClaim_fields fields;
    fields.sid = sid;
    fields.awardid = *awardid;
    return buildRequest(module, type, fields);
}

}  // namespace game
