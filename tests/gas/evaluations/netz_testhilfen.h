// What the tests of the net and odorisation evaluations share: the record
// stores from the shipped table description, a German customer version,
// nets and odorisation records of a small fixture and faults linked to
// them, all removed again after each test.
#pragma once

#include "gas/evaluations/cgasauswertungen.h"
#include "gas/model/cgasmisc.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/codorierung.h"
#include "gas/model/codorierungen.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/registrierung_gas.h"

#include "tests/gas/model/gas_testzugriff.h"
#include "tests/support/testhilfen.h"

#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqstringsteuer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace orvesta::test {

class NetzauswertungTest : public ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        ImTempVerzeichnis::SetUp();
        fmodus = CSessionVars::gib_instanz().gib_modus();
        CSessionVars::gib_instanz().setze_modus_wert(1);
        fversion = gib_ovmisc_kundenversion();
        setze_kundenversion(11);
        fplausi = gib_sv_gas_plausi_classes().gib_qwert();
        fdruckstufe = gib_sv_gas_druckstufe().gib_wert();
        fvorher = CGasStoerung::geladene_stoerungen();
        CGasStoerung::geladene_stoerungen().clear();
        CGasNetze::loesche_alle();
        COdorierungen::loesche_alle();
    }
    void TearDown() override
    {
        CGasStoerung::geladene_stoerungen() = fvorher;
        fstoerungen.clear();
        CGasNetze::loesche_alle();
        COdorierungen::loesche_alle();
        gib_sv_gas_plausi_classes().setze_qwert(fplausi);
        gib_sv_gas_druckstufe().setze_wert(fdruckstufe);
        setze_kundenversion(fversion);
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
        ImTempVerzeichnis::TearDown();
    }

    // A complete net of the collection.
    static CGasNetz& netz(int stufe, const char* evu, const char* nr, int jahr)
    {
        CGasNetz* n = CGasNetze::neuesNetz(CGasSchluessel(stufe, CQString(evu), CQString(nr), jahr));
        n->setze_komplett_eingelesen(true);
        return *n;
    }
    // A fault of the net held in memory (not owned by the list).
    CGasStoerung& stoerung(CGasNetz& netz, bool relevant, int pstatus)
    {
        auto st = std::make_unique<CGasStoerung>(netz.gib_schluessel());
        st->setze_netz(&netz);
        st->setze_bool(e_gs_b_BNArelevant, relevant);
        st->setze_pstatus(pstatus, true);
        CGasStoerung::fuege_geladene_stoerung_hinzu(st.get());
        fstoerungen.push_back(std::move(st));
        return *fstoerungen.back();
    }

    CGasTestZugriff fzugriff;
    std::vector<CGasStoerung*> fvorher;
    std::vector<std::unique_ptr<CGasStoerung>> fstoerungen;
    unsigned fversion = 0;
    int fmodus = 0;
    CQString fplausi;
    EBool fdruckstufe = E_JA;
};

// Every delivered row's values of a computed evaluation.
inline std::vector<QVector<QVariant>> gelieferte_zeilen(CGasAuswertungen& a)
{
    std::vector<QVector<QVariant>> ergebnis;
    if (a.gib_anzahl_zeilen() <= 0) return ergebnis;
    for (bool weiter = a.erste_zeile(); weiter; weiter = a.naechste_zeile()) ergebnis.push_back(a.value_vector);
    return ergebnis;
}

// Shows exactly the offered columns with these ids.
inline void zeige_nur(CGasAuswertungen& a, std::initializer_list<int> ids)
{
    for (auto& e : a.ergall) e.second = std::find(ids.begin(), ids.end(), e.first) != ids.end();
    a.baue_aktive_varianten();
}

}  // namespace orvesta::test
