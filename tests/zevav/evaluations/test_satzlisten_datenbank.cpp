// The fault-location and protection-operation lists over faults read from
// the SQLite test database the way the program loads them.
#include "zevav/evaluations/causwertfortliste.h"
#include "zevav/evaluations/causwertschutzliste.h"

#include "tests/zevav/evaluations/auswertung_datenbank_testhilfe.h"
#include "tests/zevav/evaluations/lokal_server_testhilfe.h"

#include "zevav/db/netze_laden.h"
#include "zevav/db/stoerung_speichern.h"
#include "zevav/db/stoerung_zugriff.h"
#include "zevav/db/stoerungsliste_laden.h"
#include "zevav/model/schutz.h"

#include <gtest/gtest.h>

namespace {

using orvesta::test::CLeseLog;
using orvesta::test::CZevavTestDatenbank;

class SatzlistenDatenbank : public orvesta::test::CAuswertungsDatenbank {
protected:
    // Sets the selection for year 2024, all utilities and level 20. The filter with the identifier
    // 114 is switched off; the loop is needed because filters are switched by position, not by
    // identifier.
    static void waehle(CAuswertungen& a)
    {
        a.setze_jahr(2024);
        a.setze_auswerteevu(CQString("Alle"));
        a.setze_auswertespg(20);
        for (int i = 0; i < a.num_of_settings; ++i)
            if (a.gib_filterkennung(i) == 114) a.setze_filter_gewaehlt(i, false);
    }
    // Chooses the output columns directly. erg_col has to match the length of erg_typ, so both are
    // set together.
    static void zeige(CAuswertungen& a, std::initializer_list<int> ids)
    {
        a.erg_typ = QVector<int>(ids);
        a.erg_col = a.erg_typ.size();
    }
    // Replaces the faults and networks in memory by what the database holds, so the lists are
    // tested on stored values. Networks are read before the faults that belong to them.
    static void lade_neu()
    {
        leere_stoerungsliste();
        leere_netze();
        CLeseLog log;
        CImport::ImpDBNetz(&log);
        CImport::ImpDBStoerung(&log);
    }
};

// F1 with two locations (the second a cable of 1.5 h), F2 with one: three
// rows in key order with the stored codes and durations.
TEST_P(SatzlistenDatenbank, FehlerorteGeladen)
{
    auto netz = gespeichertes_netz(QStringLiteral("N1"));
    CStoerung* f1 = neue_stoerung(netz, QStringLiteral("F1"));
    // The fault already has a location from neue_stoerung, the one listed with code 940 and no
    // duration. This call adds the second.
    CVDNFehlerort* kabel = f1->neuer_fehlerort(true);
    kabel->setze_vdn_code("03C", true);
    kabel->setze_ausdauer_direkt(1.5);
    // An empty text means the fault was stored; otherwise the assertion prints the error.
    ASSERT_EQ(CImport::speichereNeueStoerungPrivat(*f1, false, true), CQString());
    CStoerung* f2 = neue_stoerung(netz, QStringLiteral("F2"));
    ASSERT_EQ(CImport::speichereNeueStoerungPrivat(*f2, false, true), CQString());
    lade_neu();
    ASSERT_EQ(gib_alle_stoerungen().size(), 2u);

    CAuswertFortliste a;
    waehle(a);
    zeige(a, {258, 257});
    ASSERT_TRUE(a.werte_aus(false));
    std::vector<QStringList> zeilen;
    // Cuts off the columns before the chosen ones. var_col counts from 1, hence the minus one.
    for (const QStringList& z : orvesta::test::zeilen_als_text(a)) zeilen.push_back(z.mid(a.var_col - 1));
    const std::vector<QStringList> soll = {{"F1", "940", ""}, {"F1", "03C", "1.5"}, {"F2", "940", ""}};
    EXPECT_EQ(zeilen, soll);
}

// Protection records are stored for customer version 33; the fault read
// back as the fault form reads it lists them by running number.
TEST_P(SatzlistenDatenbank, SchutzsaetzeGeladen)
{
    setze_kundenversion(33);
    auto netz = gespeichertes_netz(QStringLiteral("N1"));
    CStoerung* f1 = neue_stoerung(netz, QStringLiteral("F1"));
    f1->setze_kokrs_nr(CQString("K"));
    // The records are added with the numbers 2, 1, 2, so the list cannot simply show them in the
    // order of entry.
    for (const auto& [nummer, art] : std::vector<std::pair<int, const char*>>{{2, "3"}, {1, "1"}, {2, "6"}}) {
        CSchutz* s = f1->neuer_schutz();
        s->setze_int(CSchutz::SPALTE_NUMMER, nummer);
        s->setze_string(CSchutz::SPALTE_ART, CQString(art));
    }
    ASSERT_EQ(CImport::speichereNeueStoerungPrivat(*f1, false, true), CQString());
    // The id is taken before lade_neu() empties the lists; afterwards f1 must not be used to find
    // the fault.
    const int id = f1->gib_iddatenbank();
    lade_neu();
    ASSERT_EQ(gib_alle_stoerungen().size(), 1u);
    bool gelockt = false, geaendert = false;
    CStoerung* gelesen = nullptr;
    // Reads the single fault by its id after the general load. The assertions that follow make
    // sure that it was found and has all three records before the list is evaluated.
    ASSERT_EQ(CImport::LeseEineStoerung(id, CZeitVDN(), false, gelockt, geaendert, gelesen), CQString());
    ASSERT_TRUE(gelesen);
    ASSERT_EQ(gelesen->gib_schutz().size(), 3u);

    CAuswertSchutzliste a;
    waehle(a);
    zeige(a, {CAuswertSchutzliste::SCHUTZ_OFFSET + 852, CAuswertSchutzliste::SCHUTZ_OFFSET + 853});
    ASSERT_TRUE(a.werte_aus(false));
    std::vector<QStringList> zeilen;
    for (const QStringList& z : orvesta::test::zeilen_als_text(a)) zeilen.push_back(z.mid(a.var_col - 1));
    // Number 1 with type "1" comes first as Buchh. The two records with number 2 follow in the
    // order of entry, "3" as Dist. before "6" as UMZ. The key joins the fault number and the K set
    // above.
    const std::vector<QStringList> soll = {{"F1_K", "1", "Buchh."}, {"F1_K", "2", "Dist."}, {"F1_K", "2", "UMZ"}};
    EXPECT_EQ(zeilen, soll);
}

// The tests above are parameterised and run only through this line, here with SQLite alone.
INSTANTIATE_TEST_SUITE_P(Datenbanken, SatzlistenDatenbank, ::testing::Values(CZevavTestDatenbank::SQLite),
                         orvesta::test::zevav_art_name);

}  // namespace
