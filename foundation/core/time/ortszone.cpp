// The local zone named once for the whole process.
//
// Without "TZ" the C library looks at the zone file again at every local
// time conversion (mktime, localtime_r, QDateTime's local time). Set to
// ":/etc/localtime" it reads the file once and keeps the zone the system
// has; a "TZ" that is set (also empty) stays as it is.
#include <cstdlib>

namespace {

struct SOrtszone {
    SOrtszone() { setenv("TZ", ":/etc/localtime", 0); }
};
const SOrtszone g_ortszone;

}  // namespace
