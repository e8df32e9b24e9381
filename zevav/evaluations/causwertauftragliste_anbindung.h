// What the job-order list needs of the module above this library: the
// designation of a cost assignment (area number, order kind, order text).
// Left empty: the designation cell stays empty.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <functional>

struct SAuftraglisteAnbindung {
    std::function<CQString(const CQString& kokrs_nr, const CQString& art, const CQString& text)>
        gib_abrechnungsbeschreibung;
};

SAuftraglisteAnbindung& gib_auftragliste_anbindung();
