// Shared test data of the electricity evaluations: three operators in two
// regions, their networks of 2016 and 2017 and one fault per network with a
// cause, two supply stages and two fault locations, all in the in-memory
// lists. Server mode, the standard catalogue and customer version 0 while a
// test runs; networks, faults, operator tables, mode and version are put
// back afterwards.
//
//   operator  region        voltage group       schema  star point / earth fault
//   "0100"    "N" "Nord"    2 (20 kV, MS)       B (1)   2 / 1
//   "0200"    "N" "Nord"    0 (NS)              A (0)   0 / 3
//   "0300"    "S" "Süd"     5 (110 kV, HS)      B (1)   1 / 1
//
// Network numbers are "<operator>-<year>"; the faults' causes are 1 (0100),
// 13 (0200) and 42 (0300), their fault locations "03C" and "001".
#pragma once

#include "zevav/model/ca_stanlass.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/netzbetreiber.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/vdncodes.h"

#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"
#include "foundation/widgets/czeitvdn.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace auswertung_test {

struct SBetreiber {
    const char* nummer;
    const char* region;
    int spgruppe;
    uint32_t schema;
    int sternpunkt;
    int erdschluss;
    int anlass;
};

inline const std::vector<SBetreiber>& betreiber()
{
    static const std::vector<SBetreiber> liste = {
        {"0100", "N", 2, 1, 2, 1, 1},
        {"0200", "N", 0, 0, 0, 3, 13},
        {"0300", "S", 5, 1, 1, 1, 42},
    };
    return liste;
}

inline const std::vector<uint32_t>& jahre()
{
    static const std::vector<uint32_t> liste = {2016, 2017};
    return liste;
}

// A network key; netzart 2 (mixed).
inline CSchluessel netzschluessel(int spg, const char* evu, const char* nr, uint32_t jahr, int stp = 2,
                                  int schluss = 1, int art = 2)
{
    CSchluessel s;
    s.spgruppe = static_cast<ESpannungsgruppe>(spg);
    s.sternpunkt = static_cast<ESternpunkt>(stp);
    s.evunummer = CQString(evu);
    s.netz_nr = CQString(nr);
    s.netzart = static_cast<ENetzart>(art);
    s.erdseil = E_ERDSEIL_1;
    s.erdschluss = static_cast<EErdschlusserfassung>(schluss);
    s.jahr = jahr;
    return s;
}

class AuswertungTestdaten : public ::testing::Test {
protected:
    AuswertungTestdaten()
        : fmodus(CSessionVars::gib_instanz().gib_modus()),
          fnicht_23(ist_nicht_variante_23()),
          fregionstexte(CNetzBetreiberData::regionstexte()),
          fbetreiberregionen(CNetzBetreiberData::betreiberregionen()),
          fnamen(CNetzBetreiberData::namen())
    {
        CSessionVars::gib_instanz().setze_modus_wert(1);
        fversion = gib_ovmisc_kundenversion();
        setze_kundenversion(0);
        setze_nicht_variante_23(true);
        leere();
        CNetzBetreiberData::regionstexte()[CQString("N")] = CQString("Nord");
        CNetzBetreiberData::regionstexte()[CQString("S")] = CQString("Süd");
        for (const SBetreiber& b : betreiber()) {
            CNetzBetreiberData::betreiberregionen()[CQString(b.nummer)] = CQString(b.region);
            CNetzBetreiberData::namen()[CQString(b.nummer)] = CQString("Betreiber %1").arg(b.nummer);
        }
    }
    ~AuswertungTestdaten() override
    {
        leere();
        CNetzBetreiberData::regionstexte() = fregionstexte;
        CNetzBetreiberData::betreiberregionen() = fbetreiberregionen;
        CNetzBetreiberData::namen() = fnamen;
        setze_nicht_variante_23(fnicht_23);
        CSessionVars::gib_instanz().setze_modus_wert(1);
        setze_kundenversion(fversion);
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
    }

    // Every network of the table for both years, in memory; one fault each.
    void lade_alles()
    {
        for (uint32_t jahr : jahre())
            for (const SBetreiber& b : betreiber()) {
                auto n = lade_netz(b, jahr);
                stoerung(*n, b.anlass);
            }
    }

    // The network of the operator and year, registered in the network store.
    std::shared_ptr<CGGDatensatz> lade_netz(const SBetreiber& b, uint32_t jahr)
    {
        const CQString nr = CQString("%1-%2").arg(b.nummer).arg(jahr);
        auto n = CGGDatensaetze::neuesNetz(netzschluessel(b.spgruppe, b.nummer, nr.toUtf8().constData(), jahr,
                                                          b.sternpunkt, b.erdschluss));
        EXPECT_TRUE(n) << "network " << nr.toStdString();
        if (!n) return std::make_shared<CGGDatensatz>();
        n->setze_schema(b.schema);
        fnetze.push_back(n);
        return n;
    }

    // A fault of the network's key in the fault list: cause, two stages of
    // one hour from 3 March 10:00 of the key year, locations "03C" and "001".
    CStoerung& stoerung(const CGGDatensatz& netz, int anlass)
    {
        const CSchluessel& s = netz.gib_schluessel_wert();
        auto* st = new CStoerung(static_cast<int>(netz.gib_schema()), static_cast<int>(s.spgruppe));
        st->setze_schluessel(s);
        st->setze_anlass_nr(anlass);
        st->gib_anlass1()->setze_anlass(anlass);
        const QString jahr = QString::number(s.jahr);
        for (int i = 0; i < 2; ++i) {
            CVersorgungsstufen* vu = st->neue_versorgungsstufe(true);
            vu->setze_beginn_direkt(CZeitVDN(CQString("03.03.%1 1%2:00").arg(jahr).arg(i)));
            vu->setze_ende_direkt(CZeitVDN(CQString("03.03.%1 1%2:00").arg(jahr).arg(i + 1)));
        }
        st->neuer_fehlerort(true)->setze_vdn_code("03C", true);
        st->neuer_fehlerort(true)->setze_vdn_code("001", true);
        gib_alle_stoerungen().push_back(st);
        fstoerungen.push_back(st);
        return *st;
    }

    // A VDN-relevant fault of the network with an interruption (cause 1),
    // without stages, in the in-memory list.
    CStoerung* unterbrechungsstoerung(const std::shared_ptr<CGGDatensatz>& netz)
    {
        const CSchluessel& s = netz->gib_schluessel_wert();
        auto* st = new CStoerung(static_cast<int>(netz->gib_schema()), static_cast<int>(s.spgruppe));
        st->setze_schluessel(s);
        st->setze_gg(netz);
        st->setze_vdnrelevant(true);
        st->setze_anlass_nr(1);
        st->setze_unterbrechung(1);
        gib_alle_stoerungen().push_back(st);
        fstoerungen.push_back(st);
        return st;
    }

    // Faults first (they point at nothing the networks own), then networks.
    void leere()
    {
        for (CStoerung* st : fstoerungen) delete st;
        fstoerungen.clear();
        fnetze.clear();
        leere_netze();
        setze_auswertungsnetze({}, false);
    }

    std::vector<std::shared_ptr<CGGDatensatz>> fnetze;
    // Owned; each one leaves gib_alle_stoerungen when deleted.
    std::vector<CStoerung*> fstoerungen;

private:
    int fmodus;
    unsigned fversion = 0;
    bool fnicht_23;
    CNetzbetreiberMap fregionstexte;
    CNetzbetreiberMap fbetreiberregionen;
    CNetzbetreiberMap fnamen;
};

}  // namespace auswertung_test
