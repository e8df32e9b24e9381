// Stand-in until the fault-list select list is merged; the merge deletes
// this file.
#include "foundation/steuer/cqstring.h"

namespace CImport {

__attribute__((weak)) CQString selectStoerung(const CQString& tabelle)
{
    (void)tabelle;
    return CQString("SELECT * FROM stoerungen");
}

}  // namespace CImport
