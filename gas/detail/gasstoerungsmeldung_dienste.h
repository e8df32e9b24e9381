// What the report and Austrian damage pages ask of the later gas customer
// functions, which register their answers when they start. Until then the
// lists are empty, no sub-network number or description is known and the
// account-assignment dialog is not available.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <functional>
#include <list>

class CGasStoerung;
class QWidget;

struct SGasMeldungsseitenDienste {
    // The entries of a list kind of the report lists (1 results, 2 leak
    // answers, 3 measures, 4 detection methods, 5 faults, 6 causes, 7
    // report kinds) in table order; empty when they cannot be read.
    std::function<std::list<CQString>(int art)> gib_liste;
    // Customer version 1: the sub-network number of a fault location.
    std::function<CQString(int jahr, const CQString& plz, const CQString& ort, const CQString& ortsteil)>
        gib_teilnetz_nr;
    // Customer version 24: the order reasons (mode 0 only an empty entry,
    // 1 only "Ereignisvorfall", 2 an empty entry and the others).
    std::function<std::list<CQString>(int modus)> lese_auftragsgruende;
    // Customer version 24: the description of an account assignment.
    std::function<CQString(const CQString& kokrs, const CQString& typ, const CQString& nr)>
        gib_abrechnungsbeschreibung;
};

SGasMeldungsseitenDienste& gib_gas_meldungsseiten_dienste();
