/*
 * Lists a child's fields for a visitor as one flat sequence: the marriage fields follow the wire
 * fields under their own names, not nested, and are left out while marriage is empty.
 */
#include "client/message/records/childrenRecords.h"

namespace game {

bool p_children::visitFields(FieldVisitor& v) const {
    p_children_fields::visitFields(v);
    if (marriage) {
        v("marriagestate", marriage->marriagestate);
        v("requestid", marriage->requestid);
        v("requestname", marriage->requestname);
        v("requestcountdown", marriage->requestcountdown);
        v("marriagename", marriage->marriagename);
        v("marriagebsx", marriage->marriagebsx);
        v("marriagefathername", marriage->marriagefathername);
        v("marriageattr", marriage->marriageattr);
    }
    return true;
}

}  // namespace game
