// Shared fixture of the supply-interruption and damage lists: faults of
// year 2024 in one net "00001" of operator E1, the selection "Alle", every
// pressure stage, the key column "Druckstufe" off.
#pragma once

#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/czeitvdn.h"
#include "gas/evaluations/cgasauswertteilliste.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasschluessel.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/registrierung_gas.h"
#include "tests/gas/model/gas_testzugriff.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <memory>
#include <vector>

namespace orvesta::test {

// Month and year are fixed to March 2024, so a test gives only the day and the time, and the times
// fall into the year that lege_an and bereite_vor use.
inline CZeitVDN zeit_um(int tag, int stunde, int minute, int sekunde)
{
    CZeitVDN z;
    z.setze_werte(tag, 3, 2024, stunde, minute, sekunde, 0);
    return z;
}

class GasTeillisteTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { lies_gas_kataloge(); }
    void SetUp() override
    {
        gib_sv_gas_auswertkonf_vuliste();
        gib_sv_gas_auswertkonf_schadenliste();
        gib_sv_gas_druckstufe();
        gib_sv_gas_schadenserfassung();
        // With this key column on, the rows would hold one more key cell, and tests that read the
        // fault number at index 1 or skip three key cells would look at the wrong ones.
        setze_einstellung_wert("/Orvesta/Gas/Druckstufe", false);
        fnetz = CGasNetze::neuesNetz(CGasSchluessel(2, CQString("E1"), CQString("00001"), 2024));
    }
    void TearDown() override
    {
        // The faults go first because each refers to the net that the next line deletes.
        fstoerungen.clear();
        CGasNetze::loesche_alle();
        // Settings outlast a single test, so both are put back here, the second one even if the
        // test never switched it on.
        setze_einstellung_wert("/Orvesta/Gas/Druckstufe", true);
        setze_einstellung_wert("/Orvesta/Gas/Schadenserfassung", false);
    }

    // The fixture owns the fault and the shared collection gets only its address. Moving the
    // unique_ptr into the vector does not move the fault, so the returned pointer stays valid
    // until TearDown.
    CGasStoerung* lege_an(const char* nummer, const char* anlass)
    {
        auto s = std::make_unique<CGasStoerung>(CGasSchluessel(2, CQString("E1"), CQString("00001"), 2024));
        s->setze_nummer(CQString(nummer));
        s->setze_string(e_gs_s_a, CQString(anlass));
        // Without this mark a run would first try to load the details through the database access.
        s->setze_komplett_eingelesen(true);
        s->setze_netz(fnetz);
        CGasStoerung::fuege_geladene_stoerung_hinzu(s.get());
        fstoerungen.push_back(std::move(s));
        return fstoerungen.back().get();
    }

    // Replaces the columns of the list and must be called before the run. The count and the active
    // variants are derived from ergall and have to be renewed with it; the key cells are not
    // affected.
    static void zeige_nur(CGasAuswertTeilliste& liste, const std::vector<int>& spalten)
    {
        liste.ergall.clear();
        for (int s : spalten) liste.ergall.append({s, true});
        liste.erg_all = liste.ergall.size();
        liste.baue_aktive_varianten();
    }

    static std::vector<QStringList> zeilen(CGasAuswertTeilliste& liste)
    {
        std::vector<QStringList> z;
        if (!liste.erste_zeile()) return z;
        // erste_zeile already stands on the first row, so it is read before moving on.
        do {
            QStringList zeile;
            for (const QVariant& v : liste.value_vector) zeile << v.toString();
            z.push_back(zeile);
        } while (liste.naechste_zeile());
        return z;
    }

    // The filter setters take an index, while the tests know the filters by their identifier; -1
    // means the variant does not have it.
    static int filterindex(CGasAuswertTeilliste& liste, int kennung)
    {
        for (int i = 0; i < liste.num_of_settings; ++i)
            if (static_cast<int>(liste.gib_filterkennung(i)) == kennung) return i;
        return -1;
    }

    static void waehle(CGasAuswertTeilliste& liste, int kennung, const QString& text)
    {
        const int i = filterindex(liste, kennung);
        // ASSERT leaves only this helper, not the calling test, but it keeps -1 from being used as
        // an index.
        ASSERT_GE(i, 0) << kennung;
        liste.setze_filter_gewaehlt(i, true);
        liste.waehle_filterwert(i, CQString(text));
    }

    static void bereite_vor(CGasAuswertTeilliste& liste)
    {
        liste.auswertejahr = 2024;
        liste.auswerteevu = CQString("Alle");
        liste.auswertespg = 99;
    }

    CGasTestZugriff fzugriff;
    CGasNetz* fnetz = nullptr;
    std::vector<std::unique_ptr<CGasStoerung>> fstoerungen;
};

}  // namespace orvesta::test
