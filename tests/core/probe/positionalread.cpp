// Built only by the test core.a_field_read_by_place_does_not_build: a read of
// a field by its place, as a change to the program might add one. Outside the
// tests the record set's readers by place are deprecated, and this target
// holds that warning an error: the build must refuse it, naming the rule.

#include "core/recordset.h"

namespace hotel {

QString firstField(const RecordSet& rs) { return rs.text(0); }

}  // namespace hotel
