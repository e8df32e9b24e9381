// The damage record beyond its value store: the copy for a new damage, the
// display text, voltage classes, the location and yes/no texts, the
// lookups over the loaded-damage list, the fault and fault-location links
// and the input-interface registry per capture scheme.
#include "tests/zevav/model/schaden_testhilfe.h"

#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/netzliste.h"

#include "foundation/gui/covmisc.h"

#include <gtest/gtest.h>

namespace {

using schaden_test::SchadenTest;

// Adds nothing to the shared fixture; the type of its own only gives these tests their own suite
// name. SchadenStoerung below extends the same base with a network and faults for the tests that
// need them.
class SchadenSatz : public SchadenTest {};

// The source gets a telling value in each property, so the checks can separate what the copy keeps
// (number, key, check status, damage date, remarks, stored values) from what must start afresh.
TEST_F(SchadenSatz, KopieFuerEinenNeuenSchaden)
{
    CSchaden* quelle = schaden("S-7");
    quelle->setze_id(42);
    quelle->setze_geladen(true);
    quelle->setze_gesperrt(true);
    quelle->setze_pruefstatus(1);
    quelle->setze_ersteller(CQString("anna"));
    quelle->setze_aktuellanwender(CQString("bert"));
    quelle->setze_erstellzeit(CZeitVDN(1, 2, 2021, 3, 4, 5, 0));
    quelle->setze_aenderungszeit(CZeitVDN(2, 2, 2021, 3, 4, 5, 0));
    quelle->setze_datum(CZeitVDN(5, 6, 2021, 7, 8, 9, 0));
    quelle->setze_bemerkungen(CQString("Mast angefahren"));
    quelle->setze_string(e_d_s_seort, CQString("4a"));
    quelle->setze_string(e_d_s_sanlass, CQString("03"));
    quelle->setze_netz(std::make_shared<CGGDatensatz>());
    // With one result entry in the source, the later check for an empty container proves a reset;
    // without it, a plain copy would pass as well.
    quelle->gib_pruefergebnisse()[0] = false;

    CSchaden kopie(*quelle);
    EXPECT_EQ(QString(kopie.gib_nummer()), QStringLiteral("S-7"));
    EXPECT_EQ(kopie.gib_schluessel().schluessel.jahr, 2021u);
    // The check status travels with the copy although the single check results behind it are
    // dropped.
    EXPECT_EQ(kopie.gib_pruefstatus(), 1);
    EXPECT_EQ(kopie.gib_schadensdatum(), quelle->gib_schadensdatum());
    EXPECT_EQ(QString(kopie.gib_bemerkungen()), QStringLiteral("Mast angefahren"));
    // The 17 was never set directly: it is derived from the location code "4a" in the value store,
    // so this also shows that the code was copied.
    EXPECT_EQ(kopie.gib_anlagennummer(), 17);
    EXPECT_EQ(QString(kopie.gib_string(e_d_s_sanlass)), QStringLiteral("03"));
    // Fresh: no network, not stored, not loaded, editable, nobody yet.
    EXPECT_FALSE(kopie.gib_netz());
    EXPECT_EQ(kopie.gib_id(), -1);
    EXPECT_FALSE(kopie.ist_geladen());
    EXPECT_FALSE(kopie.ist_gesperrt());
    EXPECT_TRUE(kopie.gib_ersteller().isEmpty());
    EXPECT_TRUE(kopie.gib_aktuellanwender().isEmpty());
    EXPECT_TRUE(kopie.gib_erstellzeit().ist_ungueltig());
    EXPECT_TRUE(kopie.gib_aenderungszeit().ist_ungueltig());
    EXPECT_TRUE(kopie.gib_pruefergebnisse().empty());
    EXPECT_EQ(kopie.gib_baumeintrag(), nullptr);
    EXPECT_EQ(kopie.fansicht, nullptr);
    // The store is the copy's own.
    kopie.setze_string(e_d_s_sanlass, CQString("09"));
    // Read from the source after the copy was changed to "09"; a shared store would show that
    // value here.
    EXPECT_EQ(QString(quelle->gib_string(e_d_s_sanlass)), QStringLiteral("03"));
}

// Without a data structure there is no store to copy: writes must be ignored, strings read as
// empty and unsigned values as 99999999.
TEST_F(SchadenSatz, KopieOhneWertespeicher)
{
    // Has to happen before both constructions, so that neither the original nor its copy gets a
    // store.
    gib_schadenssatz_dienste().datenstruktur = nullptr;
    CSchaden ohne;
    CSchaden kopie(ohne);
    kopie.setze_string(e_d_s_sanlass, CQString("03"));
    EXPECT_TRUE(kopie.gib_string(e_d_s_sanlass).isEmpty());
    EXPECT_EQ(kopie.gib_uint(e_d_i_fo_nr), 99999999u);
}

TEST_F(SchadenSatz, BezeichnungUndStatustexte)
{
    // The blank inside the number is deliberate: the underscore form must replace it too, not just
    // the separators between the parts.
    CSchaden* s = schaden("S 7", 2021, 2);
    // Taken from the key instead of being written out, so the test fixes the order of the parts
    // but not the wording of the voltage text.
    const QString spannung = s->gib_schluessel().schluessel.gib_spannung_sternpunkt_text();
    EXPECT_EQ(QString(s->gib_bezeichnung()), QStringLiteral("2021 10042 ") + spannung + QStringLiteral(" S 7"));
    EXPECT_FALSE(QString(s->gib_bezeichnung_unterstrich()).contains(QLatin1Char(' ')));
    EXPECT_TRUE(QString(s->gib_bezeichnung_unterstrich()).endsWith(QStringLiteral("_S_7")));

    // 3 and -1 lie just outside the known range 0 to 2 on either side, and both must fall back to
    // the same text.
    const struct {
        int status;
        const char* text;
    } status[] = {{0, "Ungeprüft"}, {1, "Ok"}, {2, "Fehlerhaft"}, {3, "Unbekannt"}, {-1, "Unbekannt"}};
    for (const auto& f : status) {
        s->setze_pruefstatus(f.status);
        EXPECT_EQ(QString(s->gib_pruefstatus_text()), QString::fromUtf8(f.text)) << f.status;
    }
}

TEST_F(SchadenSatz, JaNeinTexte)
{
    CSchaden* s = schaden();
    const struct {
        const char* wert;
        const char* text;
        bool gesetzt;
    } faelle[] = {{"1", "Ja", true}, {"0", "Nein", false}, {"", "??", false}, {"2", "??", false}};
    for (const auto& f : faelle) {
        s->setze_string(e_d_s_ist_stoerung, CQString(f.wert));
        s->setze_string(e_d_s_ist_fehlerort, CQString(f.wert));
        EXPECT_EQ(QString(s->gib_ist_stoerung_text()), QString::fromLatin1(f.text)) << f.wert;
        EXPECT_EQ(QString(s->gib_ist_fehlerort_text()), QString::fromLatin1(f.text)) << f.wert;
        EXPECT_EQ(s->ist_stoerung(), f.gesetzt);
        EXPECT_EQ(s->ist_fehlerort(), f.gesetzt);
    }
}

TEST_F(SchadenSatz, SpannungsklassenNachKundenversion)
{
    // One row is a voltage group, year and customer with the expected classes. Group 4 flips
    // between 2005 and 2006 for customer 0, while group 3 stays medium voltage even in 2005 with
    // customer 19, so the year and customer limits touch group 4 alone.
    struct SFall {
        int spgruppe;
        uint32_t jahr;
        unsigned kunde;
        bool nieder;
        bool mittel;
    };
    // 60 kV counts as medium voltage after 2005, outside 19, 23 and the
    // Austrian variants (4 among them).
    const SFall faelle[] = {
        {0, 2021, 0, true, false},  {1, 2021, 0, false, true},  {3, 2005, 19, false, true},
        {4, 2006, 0, false, true},  {4, 2005, 0, false, false}, {4, 2021, 19, false, false},
        {4, 2021, 23, false, false}, {4, 2021, 4, false, false}, {5, 2021, 0, false, false},
        {7, 2021, 0, false, false},
    };
    for (const SFall& f : faelle) {
        kunde(f.kunde);
        CSchaden* s = schaden("S", f.jahr, f.spgruppe);
        EXPECT_EQ(s->ist_niederspannung(), f.nieder) << f.spgruppe << " " << f.jahr << " " << f.kunde;
        EXPECT_EQ(s->ist_mittelspannung(), f.mittel) << f.spgruppe << " " << f.jahr << " " << f.kunde;
        EXPECT_EQ(s->ist_nieder_oder_mittelspannung(), f.nieder || f.mittel);
    }
    // The last row already uses 0; this keeps the customer at 0 when rows are added or reordered.
    kunde(0);
}

TEST_F(SchadenSatz, FindeSchadenOhneSpannungsgruppe)
{
    geladener_schaden("S-1", 2021, 2);
    CSchaden* zweiter = geladener_schaden("S-2", 2021, 3);
    // Group 5 matches neither loaded damage (2 and 3), so a hit proves that the voltage group is
    // ignored. The checks below then vary year, case and network number one at a time, and each
    // must miss.
    CSchluessel k = netz_test::schluessel(5, "10042", "1", 2021);
    EXPECT_EQ(finde_schaden(k, CQString("S-2")), zweiter);
    EXPECT_EQ(finde_schaden(2021, CQString("10042"), CQString("1"), CQString("S-2")), zweiter);
    EXPECT_EQ(finde_schaden(2020, CQString("10042"), CQString("1"), CQString("S-2")), nullptr);
    EXPECT_EQ(finde_schaden(k, CQString("s-2")), nullptr);
    k.netz_nr = CQString("2");
    EXPECT_EQ(finde_schaden(k, CQString("S-2")), nullptr);
    // A destroyed damage leaves the list.
    delete zweiter;
    // The same lookup succeeded above. If the destructor left its entry behind, the list would
    // hand out a dangling pointer.
    EXPECT_EQ(finde_schaden(2021, CQString("10042"), CQString("1"), CQString("S-2")), nullptr);
    EXPECT_EQ(CSchaeden::gib_liste().size(), 1u);
}

TEST_F(SchadenSatz, SchadenortTextUnterSchemaC)
{
    fschema_c = true;
    CSchaden* s = schaden();
    s->setze_string(e_d_s_seort, CQString("20"));
    EXPECT_EQ(s->gib_anlagennummer(), 67);
    EXPECT_TRUE(s->ist_umspannwerk());
    EXPECT_EQ(QString(s->gib_schadenort_text()), QStringLiteral("??"));
    s->setze_string(e_d_s_seort, CQString("M"));
    EXPECT_EQ(s->gib_anlagennummer(), 99999999);
    EXPECT_EQ(QString(s->gib_schadenort_text()), QStringLiteral("undefiniert"));
    // The scheme is a global switch, and the same damage object is now read under the other one
    // without being rebuilt.
    fschema_c = false;
    s->setze_string(e_d_s_seort, CQString("3b"));
    EXPECT_TRUE(s->ist_kabelanlage());
    EXPECT_EQ(QString(s->gib_anlagentyp_text()), QStringLiteral("Kabelanlage"));
    EXPECT_EQ(QString(s->gib_anlagencode()), QStringLiteral("3b"));
}

// Owns the faults in fstoerungen, while the global fault list holds only raw pointers to them.
// Each fault is tied to the one network in fnetz.
class SchadenStoerung : public SchadenTest {
protected:
    SchadenStoerung()
    {
        gib_netzliste().clear();
        fnetz = netz_test::geladen(netz_test::schluessel(2, "10042", "1", 2021), 1);
    }
    ~SchadenStoerung() override
    {
        // The raw pointers go first, then their owners, so the global list never refers to
        // destroyed faults.
        gib_alle_stoerungen().clear();
        fstoerungen.clear();
        gib_netzliste().clear();
    }
    CStoerung* stoerung(const char* nummer)
    {
        auto st = std::make_unique<CStoerung>(1, 1);
        st->setze_gg(fnetz);
        st->setze_o(CQString(nummer));
        // Must come before the move, which leaves st empty. The pointer stays valid when
        // fstoerungen grows, because only the unique_ptr elements are relocated.
        gib_alle_stoerungen().push_back(st.get());
        fstoerungen.push_back(std::move(st));
        return fstoerungen.back().get();
    }
    // A fault location of the fault listing these damage numbers.
    static CVDNFehlerort* fehlerort(CStoerung* st, std::initializer_list<const char*> nummern)
    {
        auto* fo = new CVDNFehlerort(st);
        for (const char* n : nummern) fo->fuege_schadennr_hinzu(CQString(n));
        st->gib_fehlerorte().push_back(fo);
        return fo;
    }

    std::shared_ptr<CGGDatensatz> fnetz;
    std::vector<std::unique_ptr<CStoerung>> fstoerungen;
};

// The fault is found through network and fault number together, and the fault location through the
// damage number among the fault's locations.
TEST_F(SchadenStoerung, StoerungUndFehlerortDesSchadens)
{
    stoerung("ST-1");
    CStoerung* st = stoerung("ST-2");
    CVDNFehlerort* anderer = fehlerort(st, {"S-9"});
    // The wanted number stands second in the second location, so a search that stops at the first
    // location or the first number fails.
    CVDNFehlerort* eigener = fehlerort(st, {"S-8", "S-1"});
    CSchaden* s = schaden("S-1");
    EXPECT_FALSE(s->hat_stoerungsnummer());
    EXPECT_EQ(s->gib_stoerung(), nullptr);
    s->setze_string(e_d_s_stoerungsnr, CQString("ST-2"));
    EXPECT_TRUE(s->hat_stoerungsnummer());
    EXPECT_EQ(s->gib_stoerung(), nullptr) << "no network";
    s->setze_netz(fnetz);
    EXPECT_EQ(s->gib_stoerung(), st);
    EXPECT_EQ(s->suche_fehlerort(), eigener);
    EXPECT_NE(s->suche_fehlerort(), anderer);
    // ST-3 does not exist, so both lookups must turn null again; a result kept from the calls
    // above would show here.
    s->setze_string(e_d_s_stoerungsnr, CQString("ST-3"));
    EXPECT_EQ(s->gib_stoerung(), nullptr);
    EXPECT_EQ(s->suche_fehlerort(), nullptr);
}

TEST_F(SchadenStoerung, FehlerortFrei)
{
    CStoerung* st = stoerung("ST-1");
    CSchaden* s = schaden("S-1");
    EXPECT_FALSE(s->ist_fehlerort_frei()) << "no linked location";
    struct SFall {
        // The list only refers to its backing array, which lives as long as faelle because the
        // rows are initialised in place. Copies of a row must not outlive the table.
        std::initializer_list<const char*> nummern;
        bool erster_geladen;
        bool frei;
    };
    // A location is taken only if its first number belongs to another damage that is loaded. With
    // S-5 before S-1 it is free while S-5 is not loaded and taken once it is; an empty list or S-1
    // in front leaves it free.
    const SFall faelle[] = {
        {{}, false, true}, {{"S-1", "S-5"}, true, true}, {{"S-5", "S-1"}, false, true}, {{"S-5", "S-1"}, true, false},
    };
    for (const SFall& f : faelle) {
        // Drops S-5 from the previous row. The damage s is used again afterwards, so it must not
        // be one of the loaded damages cleared here.
        CSchaeden::loesche_alle_schaeden();
        if (f.erster_geladen) geladener_schaden("S-5");
        s->setze_fehlerort(fehlerort(st, f.nummern));
        EXPECT_EQ(s->ist_fehlerort_frei(), f.frei) << f.nummern.size() << " " << f.erster_geladen;
    }
}

TEST_F(SchadenSatz, EingabeschnittstellenJeSchema)
{
    CSchaden* s = schaden();
    // Made-up addresses that are only stored and compared; calling anything through them would
    // crash.
    auto* a = reinterpret_cast<CEingabeInterface*>(0x10);
    auto* b = reinterpret_cast<CEingabeInterface*>(0x20);
    auto* c = reinterpret_cast<CEingabeInterface*>(0x30);
    EXPECT_EQ(s->gib_ursache_schnittstelle(), nullptr);
    s->setze_ursache_schnittstelle(a);
    s->setze_eingabeschnittstelle(e_d_s_sanlass, c);
    fschema_c = true;
    EXPECT_EQ(s->gib_ursache_schnittstelle(), nullptr) << "scheme C keeps its own";
    EXPECT_EQ(s->gib_eingabeschnittstelle(e_d_s_sanlass), c) << "one reference for both schemes";
    s->setze_ursache_schnittstelle(b);
    s->setze_ortsauswahl_schnittstelle(c);
    EXPECT_EQ(s->gib_ursache_schnittstelle(), b);
    fschema_c = false;
    // Both references survive the switching: a was set with scheme C off, b with it on, and each
    // comes back under its own scheme.
    EXPECT_EQ(s->gib_ursache_schnittstelle(), a);
    // The location selection was set only under scheme C, so nothing may show through here.
    EXPECT_EQ(s->gib_ortsauswahl_schnittstelle(), nullptr);
    // A later hand-over replaces the reference.
    s->setze_eingabeschnittstelle(e_d_s_sanlass, b);
    EXPECT_EQ(s->gib_eingabeschnittstelle(e_d_s_sanlass), b);
}

}  // namespace
