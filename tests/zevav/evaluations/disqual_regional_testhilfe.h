// Fixture of the DISQUAL evaluations per region: networks and faults in
// memory (of the shared evaluation test data), region records handed in
// through the regional-list hook, and stages given by their duration,
// power, customers and region texts.
#pragma once

#include "auswertung_testdaten.h"

#include "zevav/evaluations/causwertungen.h"
#include "zevav/evaluations/disqual_regional.h"
#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/db/servicegruppen.h"
#include "zevav/model/cggdatensaetze.h"

#include <map>
#include <memory>
#include <vector>

namespace disqual_regional_test {

using namespace disqual_regional;

struct SStufe {
    // Seconds from the fault's begin.
    int dauer = 3600;
    double sr = NICHT_GESETZT_D;
    uint32_t kunden = NICHT_GESETZT_U;
    const char* station = "";
    const char* gemeinde = "";
    int vutyp = 0;
    // Offset of the begin from the fault's begin, seconds.
    int versatz = 0;
};

inline SRegionalsatz satz(int jahr, const char* nummer, const char* bezeichnung, double on, double lv, double wv,
                          uint32_t anz_lv = NICHT_GESETZT_U)
{
    SRegionalsatz s;
    s.jahr = jahr;
    s.nummer = CQString(nummer);
    s.bezeichnung = CQString(bezeichnung);
    s.netz_nr = CQString("N-%1").arg(nummer);
    s.sr_on = on;
    s.sr_lv = lv;
    s.sr_wv = wv;
    s.anz_lv = anz_lv;
    return s;
}

class DisqualRegionalTest : public auswertung_test::AuswertungTestdaten {
protected:
    DisqualRegionalTest() : falt(gib_regionallisten_anbindung())
    {
        gib_regionallisten_anbindung().gib_saetze = [this](EListe liste, int jahr) {
            std::vector<SRegionalsatz> r;
            for (const SRegionalsatz& s : fsaetze[liste])
                if (jahr == 0 || s.jahr == jahr) r.push_back(s);
            return r;
        };
    }
    ~DisqualRegionalTest() override
    {
        gib_regionallisten_anbindung() = falt;
        loesche_servicegruppen();

    }

    // A network of scheme B of operator "0100", registered in the store.
    std::shared_ptr<CGGDatensatz> netz(int spgruppe, int jahr, const char* nr)
    {
        auto n = CGGDatensaetze::neuesNetz(
            auswertung_test::netzschluessel(spgruppe, "0100", nr, static_cast<uint32_t>(jahr), 0, 3));
        EXPECT_TRUE(n);
        if (!n) return std::make_shared<CGGDatensatz>();
        n->setze_schema(1);
        fnetze.push_back(n);
        return n;
    }

    // A VDN-relevant fault of the network with its stages; begin as text
    // "dd.MM.yyyy hh:mm".
    CStoerung& fall(const CGGDatensatz& n, const char* beginn, const std::vector<SStufe>& stufen, int anlass = 1)
    {
        const CSchluessel& s = n.gib_schluessel_wert();
        auto* st = new CStoerung(static_cast<int>(n.gib_schema()), static_cast<int>(s.spgruppe));
        st->setze_schluessel(s);
        for (const auto& g : fnetze)
            if (g.get() == &n) st->setze_gg(g);
        st->setze_anlass_nr(anlass);
        st->gib_anlass1()->setze_anlass(anlass);
        st->setze_vdnrelevant(true);
        // An interruption (code "1").
        st->setze_unterbrechung(1);
        const CZeitVDN t0{CQString(beginn)};
        st->setze_ta(t0);
        for (const SStufe& v : stufen) {
            CVersorgungsstufen* vu = st->neue_versorgungsstufe(true);
            CZeitVDN b = t0;
            b.addiere_sekunden(v.versatz);
            CZeitVDN e = b;
            e.addiere_sekunden(v.dauer);
            vu->setze_beginn_direkt(b);
            vu->setze_ende_direkt(e);
            vu->setze_unterbr_scheinleistung_direkt(v.sr);
            vu->setze_anz_unterbr_kunden_direkt(v.kunden);
            vu->setze_droenmel_station_text_direkt(CQString(v.station));
            vu->setze_gemeindeschluessel(CQString(v.gemeinde));
            vu->setze_vutyp(v.vutyp);
            vu->setze_vdnrelevant(true);
        }
        gib_alle_stoerungen().push_back(st);
        fstoerungen.push_back(st);
        return *st;
    }

    // Chooses the option text of the filter-setting entry with that id.
    static void waehle(CAuswertungen& a, unsigned int id, unsigned int option_text_id)
    {
        for (int i = 0; i < a.num_of_settings; ++i)
            if (a.gib_filterkennung(i) == id) a.waehle_filterwert(i, gib_einstellungs_text(option_text_id));
    }
    static void setze_gewaehlt(CAuswertungen& a, unsigned int id, bool an)
    {
        for (int i = 0; i < a.num_of_settings; ++i)
            if (a.gib_filterkennung(i) == id) a.setze_filter_gewaehlt(i, an);
    }
    // Value of the active column id in the row whose key text column
    // (variant id) reads text.
    static QVariant zelle(CAuswertungen& a, int variante, const QString& text, int spalte)
    {
        int vpos = -1;
        for (int i = 0; i < a.var_col; ++i)
            if (a.var_typ[i] == variante) vpos = i;
        int spos = -1;
        for (int i = 0; i < a.erg_col; ++i)
            if (a.erg_typ[i] == spalte) spos = a.var_col + i;
        if (vpos < 0 || spos < 0) return QVariant(QStringLiteral("?spalte?"));
        for (bool ok = a.erste_zeile(); ok; ok = a.naechste_zeile())
            if (a.value_vector.value(vpos).toString() == text) return a.value_vector.value(spos);
        return QVariant(QStringLiteral("?zeile?"));
    }
    // Activates every result column.
    static void alle_spalten(CAuswertungen& a)
    {
        for (int i = 0; i < a.ergall.size(); ++i) a.ergall[i].second = true;
        a.baue_aktive_varianten();
    }
    // A new evaluation of operator "0100" in 2023 for voltage group spg,
    // every result column active.
    template <class TAuswertung>
    static std::unique_ptr<TAuswertung> neue_auswertung(int spg)
    {
        auto a = std::make_unique<TAuswertung>();
        a->setze_jahr(2023);
        a->setze_auswertespg(spg);
        a->setze_auswerteevu(CQString("0100"));
        alle_spalten(*a);
        return a;
    }

    std::map<EListe, std::vector<SRegionalsatz>> fsaetze;

private:
    SRegionallistenAnbindung falt;
};

}  // namespace disqual_regional_test
