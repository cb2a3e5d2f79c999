// The settings record as shipped. The install screen saves new values into a copy of the
// executable at the place of this text, so it must be the only occurrence of its marker.
#include "scrtidy/settings.h"

namespace scrtidy {

extern const volatile char kEmbeddedRecord[kRecordSize];
const volatile char kEmbeddedRecord[kRecordSize] = {'U', 'n', 'I', 'q', 'K', 'V', 'F', 'B', 'A',
                                                    'K', '2', 'F', ' ', 'C', 'L', 'U', ' ', ' '};

}  // namespace scrtidy
