// Networks with customers and transformer power, faults with one timed
// stage of given customers and power, and the settings of an evaluation by
// identifier, for the DISQUAL and outage-duration tests.
#pragma once

#include "tests/zevav/evaluations/auswertung_testdaten.h"

#include "zevav/evaluations/causwertungen.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/vdnnetzwerte.h"

#include <QVariant>

#include <vector>

namespace disqual_test {

constexpr double KW = 99999999.0;

// One stage of a fault: times, interrupted customers, rated power and
// stations; the minutes are these times the stage's minutes.
struct SStufe {
    const char* von;
    const char* bis;
    unsigned kunden;
    double sr;
    unsigned stationen = 0;
    int vutyp = 0;
};

class DisqualDaten : public auswertung_test::AuswertungTestdaten {
protected:
    // A network of 2016 (schema B) of the operator with its voltage group.
    std::shared_ptr<CGGDatensatz> netz(const char* evu, int spg, double kunden, double sr, double stationen = 0,
                                       uint32_t jahr = 2016, uint32_t schema = 1)
    {
        auto n = lade_netz({evu, "N", spg, schema, 2, 1, 1}, jahr);
        if (kunden > 0) n->addiere_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, kunden);
        if (sr > 0) n->addiere_vdn_scheinleistungwert(E_VDN_SL_NETZTRAFOS, sr);
        if (stationen > 0) n->addiere_vdn_stationstypwert(15, stationen);
        return n;
    }

    // A fault of the network with the stages; cause 1 (stochastic).
    CStoerung& fall(const std::shared_ptr<CGGDatensatz>& n, const std::vector<SStufe>& stufen, int hr = 99999999)
    {
        const CSchluessel& s = n->gib_schluessel_wert();
        auto* st = new CStoerung(static_cast<int>(n->gib_schema()), static_cast<int>(s.spgruppe));
        st->setze_schluessel(s);
        st->setze_gg(n);
        st->setze_anlass_nr(1);
        st->gib_anlass1()->setze_anlass(1);
        st->setze_o(CQString("S%1").arg(fstoerungen.size() + 1));
        st->setze_unterbrechung(1);
        st->setze_vu_gruppiert(false);
        if (hr != 99999999) st->setze_hr(hr);
        for (const SStufe& z : stufen) {
            CVersorgungsstufen* vu = st->neue_versorgungsstufe(true);
            if (z.von) vu->setze_beginn_direkt(CZeitVDN(z.von));
            if (z.bis) vu->setze_ende_direkt(CZeitVDN(z.bis));
            vu->setze_vutyp(z.vutyp);
            const double minuten = vu->gib_dauer_sekunden() / 60.0;
            vu->setze_anz_unterbr_kunden_direkt(z.kunden);
            vu->setze_unterbr_scheinleistung_direkt(z.sr);
            vu->setze_anz_unterbr_stationen_direkt(z.stationen);
            vu->setze_ausgef_kundenmin(z.kunden * minuten);
            vu->setze_ausgef_mvamin(z.sr * minuten);
            vu->setze_ausgef_stationenmin(z.stationen * minuten);
        }
        gib_alle_stoerungen().push_back(st);
        fstoerungen.push_back(st);
        return *st;
    }
};

// Index of the setting / variation with the identifier; -1 when none.
inline int einstellung(CAuswertungen& a, unsigned id)
{
    for (int i = 0; i < a.num_of_settings; ++i)
        if (a.gib_filterkennung(i) == id) return i;
    return -1;
}
inline int variation(CAuswertungen& a, unsigned id)
{
    for (int i = 0; i < a.num_of_variation; ++i)
        if (a.gib_variationskennung(i) == id) return i;
    return -1;
}
// Chooses the entry of a choice setting.
inline void waehle(CAuswertungen& a, unsigned id, const CQString& text)
{
    const int i = einstellung(a, id);
    ASSERT_GE(i, 0) << id;
    a.waehle_filterwert(i, text);
}
inline void setze(CAuswertungen& a, unsigned id, bool an)
{
    const int i = einstellung(a, id);
    ASSERT_GE(i, 0) << id;
    a.setze_filter_gewaehlt(i, an);
}
// A date setting ("von"/"bis") ticked with its text.
inline void datum(CAuswertungen& a, unsigned id, const char* text)
{
    const int i = einstellung(a, id);
    ASSERT_GE(i, 0) << id;
    a.setze_filter_gewaehlt(i, true);
    a.setze_filtertext(i, CQString(text));
}

// The rows of a computed evaluation (key columns, then value cells).
inline std::vector<QVector<QVariant>> zeilen_von(CAuswertungen& a)
{
    std::vector<QVector<QVariant>> z;
    if (a.num_of_rows <= 0 || !a.erste_zeile()) return z;
    do z.push_back(a.value_vector);
    while (a.naechste_zeile());
    return z;
}

}  // namespace disqual_test
