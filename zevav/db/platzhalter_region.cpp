// Stand-in until the database availability checks are merged; deleted then.
#include "foundation/steuer/cqstring.h"

#include <QCoreApplication>

namespace CImport {

__attribute__((weak)) CQString gib_text_nicht_verbunden()
{
    return CQString(QCoreApplication::translate("CImport", "Datenbank NICHT verbunden !"));
}

}  // namespace CImport
