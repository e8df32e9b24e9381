/*
 * Tests the structure record CStruktur and the collection CStrukturen, whose static functions work
 * on one shared set of records. The collection makes records, refuses a second one with the same
 * key, and finds them by key, id or number. Changing the key of a record must also reach the index
 * and the years of the collection, either at once or deferred while a CIndexAufschub lives. The
 * tests count records from zero, so they rely on starting with an empty collection.
 */
#include "tests/zevav/model/netzsammlung_testhilfe.h"
#include "tests/zevav/model/struktur_testhilfe.h"

#include "zevav/model/cggdatensatz.h"

#include "foundation/core/cfehler.h"

#include <gtest/gtest.h>

#include <memory>

using struktur_test::schluessel;
using struktur_test::StrukturTest;

namespace {

class Struktur : public StrukturTest {};

// ---- record ----

TEST_F(Struktur, SpannungsgruppeIstImmer20AusserBeimSetzenDesSchluessels)
{
    CStruktur leer;
    EXPECT_EQ(leer.gib_schluessel().spgruppe, E_SPG_ALLE);
    // The constructor replaces the voltage group 3 by E_SPG_ALLE; setze_schluessel() below keeps
    // the 3 it is given.
    CStruktur s(schluessel("0815", "3", 2014, 3));
    EXPECT_EQ(s.gib_schluessel().spgruppe, E_SPG_ALLE);
    EXPECT_EQ(s.gib_schluessel().evunummer, QStringLiteral("0815"));
    s.setze_schluessel(schluessel("0815", "4", 2015, 3));
    EXPECT_EQ(s.gib_schluessel().spgruppe, 3);
    EXPECT_EQ(s.gib_item_text(), QStringLiteral("4"));
    EXPECT_EQ(s.gib_jahr(), 2015u);
    EXPECT_EQ(*s.gib_item_schluessel(), s.gib_schluessel());
}

TEST_F(Struktur, AnfangswerteUndRoheWerte)
{
    CStruktur s;
    EXPECT_EQ(s.gib_iddatenbank(), -1);
    EXPECT_EQ(s.gib_item_id(), -1);
    EXPECT_EQ(s.gib_marke(), 99999999);
    EXPECT_EQ(s.gib_status(), 2);
    EXPECT_FALSE(s.ist_ungesichert());
    EXPECT_TRUE(s.gib_schalter());
    EXPECT_FALSE(s.gib_pruefergebnis(0));
    // 99999999 marks a column that is not set. Read with true the marker comes back as it is, with
    // false it becomes 0, so only the raw read can tell an unset column from a stored 0.
    EXPECT_EQ(s.gib_uint(edbk_i_lv_ms, true), 99999999);
    EXPECT_EQ(s.gib_uint(edbk_i_lv_ms, false), 0);
    EXPECT_EQ(s.gib_double(edbk_d_flaeche_ms, true), 99999999.0);
    EXPECT_EQ(s.gib_double(edbk_d_flaeche_ms, false), 0.0);
    s.setze_uint(edbk_i_lv_ms, 12);
    s.setze_double(edbk_d_flaeche_ms, 1.5);
    s.setze_string(edbk_s_netz_name, CQString("Nord"));
    EXPECT_EQ(s.gib_uint(edbk_i_lv_ms, false), 12);
    EXPECT_EQ(s.gib_double(edbk_d_flaeche_ms, false), 1.5);
    EXPECT_EQ(s.gib_string(edbk_s_netz_name), QStringLiteral("Nord"));

    // A column the description lacks: not set, and writing is ignored.
    s.setze_uint(999, 5);
    EXPECT_EQ(s.gib_uint(999, true), 99999999);
    EXPECT_EQ(s.gib_uint(999, false), 0);
    EXPECT_TRUE(s.gib_string(999).isEmpty());
    EXPECT_TRUE(s.gib_zeit(999).ist_ungueltig());
}

TEST_F(Struktur, OhneTabellenbeschreibungHatDerSatzKeineSpalten)
{
    // The services are switched before the record is made, as they decide which columns it has.
    // The 12 written below is then dropped, while the database id still works because it does not
    // need a column.
    setze_netzxml_dienste(falt);
    CStruktur s;
    s.setze_uint(edbk_i_lv_ms, 12);
    EXPECT_EQ(s.gib_uint(edbk_i_lv_ms, true), 99999999);
    s.setze_iddatenbank(4);
    EXPECT_EQ(s.gib_iddatenbank(), 4);
}

TEST_F(Struktur, Schluesseltext)
{
    // The blanks between the parts stay even when the parts are empty: one before the number and
    // two after it, so the empty key gives 0 and three blanks. An additional text follows after
    // one more blank, and an empty one adds nothing.
    EXPECT_EQ(gib_struktur_schluessel_text(CSchluessel(), CQString()), QStringLiteral("0   "));
    EXPECT_EQ(gib_struktur_schluessel_text(schluessel("0815", "3", 2014), CQString()), QStringLiteral("2014 0815  3"));
    CStruktur s(schluessel("0815", "3", 2014));
    EXPECT_EQ(s.gib_schluessel_text(CQString("neu")), QStringLiteral("2014 0815  3 neu"));
}

TEST_F(Struktur, KopieIstEinNeuerSatzOhneDieIdDesOriginals)
{
    CStruktur s(schluessel("0815", "3", 2014));
    s.setze_iddatenbank(42);
    s.setze_double(edbk_d_flaeche_ms, 7.25);
    s.setze_bnanummer(CQString("BNA1"));
    s.setze_status(1, true);
    s.setze_marke(17);
    CQString text;
    s.pruefe(text);
    // Makes sure that the id has reached its column too; otherwise the -1 in the copy would prove
    // nothing about copying.
    ASSERT_EQ(s.gib_uint(edbk_r_rid, true), 42);

    // Key, columns and status are taken over. The id is reset both in the record and in its
    // column, and the copy counts as unsaved, so it cannot pass for the stored original.
    const CStruktur kopie(s);
    EXPECT_EQ(kopie.gib_iddatenbank(), -1);
    EXPECT_EQ(kopie.gib_uint(edbk_r_rid, true), -1);
    EXPECT_TRUE(kopie.ist_ungesichert());
    EXPECT_EQ(kopie.gib_schluessel(), s.gib_schluessel());
    EXPECT_EQ(kopie.gib_double(edbk_d_flaeche_ms, true), 7.25);
    EXPECT_EQ(kopie.gib_status(), 1);
    EXPECT_TRUE(kopie.gib_bnanummer().isEmpty());
    EXPECT_EQ(kopie.gib_marke(), 99999999);
    EXPECT_FALSE(kopie.gib_pruefergebnis(0));
}

TEST_F(Struktur, StatusNurMitSchalter)
{
    CStruktur s;
    // With false the 1 has no effect: the column still reads as unset and gib_status() stays at
    // its initial 2.
    s.setze_status(1, false);
    EXPECT_EQ(s.gib_status(), 2);
    EXPECT_EQ(s.gib_uint(edbk_i_status, true), 99999999);
    s.setze_status(1, true);
    EXPECT_EQ(s.gib_status(), 1);
    EXPECT_EQ(s.gib_uint(edbk_i_status, true), 1);
    s.setze_gesichert(false);
    EXPECT_TRUE(s.ist_ungesichert());
    s.setze_gesichert(true);
    EXPECT_FALSE(s.ist_ungesichert());
}

// ---- collection ----

TEST_F(Struktur, NeueStrukturMitVorhandenemSchluesselWirft)
{
    CStruktur* s = CStrukturen::neueStruktur(schluessel("0815", "3", 2014));
    EXPECT_EQ(s->gib_uint(edbk_i_jahr, true), 2014);
    // The error is fetched as an object, since its type, class, method and text are all checked.
    const CQFehler f = netz_test::fehler_von([] { CStrukturen::neueStruktur(schluessel("0815", "3", 2014)); });
    EXPECT_EQ(f.gib_typ(), E_EINGABEFEHLER);
    EXPECT_EQ(f.gib_klasse(), kurzausgabe_klasse());
    EXPECT_EQ(f.gib_methode(), QStringLiteral("neueStruktur"));
    EXPECT_EQ(f.gib_text(), QStringLiteral("Struktur 2014 0815  3 ist bereits vorhanden !"));
    // The refused record must not be left behind in the list.
    EXPECT_EQ(CStrukturen::gib_anzahl(), 1);
}

TEST_F(Struktur, IndexNachNeuaufbauUndEntfernen)
{
    const CSchluessel ohne = schluessel("0815", "3", 2014, E_SPG_NICHT_GESETZT);
    // Until the index is rebuilt, the record is found under the key as given, without a voltage
    // group.
    CStruktur* s = CStrukturen::neueStruktur(ohne);
    CStrukturen::aktualisiere_index();
    // The rebuilt index holds the record under voltage group 20.
    CStruktur* zweite = CStrukturen::neueStruktur(ohne);
    // This key meets the entry under which the rebuild filed s and is refused, whereas the key
    // without a voltage group did not meet it and gave a second record.
    EXPECT_THROW(CStrukturen::neueStruktur(schluessel("0815", "3", 2014)), CQFehler);
    EXPECT_EQ(CStrukturen::gib_anzahl(), 2);

    // Taken out without a rebuild: its key without voltage group is free.
    CStrukturen::entferne_struktur(zweite);
    // Taking a record out does not free it; that falls to the caller, here to the unique_ptr.
    std::unique_ptr<CStruktur> eigen(zweite);
    EXPECT_EQ(CStrukturen::gib_anzahl(), 1);
    EXPECT_NO_THROW(CStrukturen::neueStruktur(ohne));
    // Neither null nor a record that is already out changes anything: the count stays at 2, for s
    // and the record just made.
    CStrukturen::entferne_struktur(nullptr);
    CStrukturen::entferne_struktur(eigen.get());
    EXPECT_EQ(CStrukturen::gib_anzahl(), 2);
    EXPECT_EQ(CStrukturen::gib_strukturen().front(), s);
}

TEST_F(Struktur, SchluesselwechselFolgtImIndexUndInDenJahren)
{
    CStruktur* s = CStrukturen::neueStruktur(schluessel("0815", "3", 2014));
    EXPECT_EQ(CStrukturen::gib_letztes_jahr(), 2014u);
    // Without a deferral the change counts at once: the latest year drops from 2014 to 2012, the
    // old key becomes free and the new one is taken.
    s->setze_schluessel(schluessel("0815", "3", 2012));
    EXPECT_EQ(CStrukturen::gib_letztes_jahr(), 2012u);
    EXPECT_NO_THROW(CStrukturen::neueStruktur(schluessel("0815", "3", 2014)));
    EXPECT_THROW(CStrukturen::neueStruktur(schluessel("0815", "3", 2012)), CQFehler);

    // Deferred: only the changed record's entries move; the end rebuilds.
    {
        // The deferral lasts as long as this object, so the checks after the block see the rebuilt
        // index.
        CStrukturen::CIndexAufschub aufschub;
        s->setze_schluessel(schluessel("0815", "5", 2011));
        EXPECT_NO_THROW(CStrukturen::neueStruktur(schluessel("0815", "3", 2012)));
        EXPECT_THROW(CStrukturen::neueStruktur(schluessel("0815", "5", 2011)), CQFehler);
    }
    // The three records now have the years 2014, 2012 and 2011, so the latest comes from the
    // second one and no longer from s.
    EXPECT_EQ(CStrukturen::gib_letztes_jahr(), 2014u);
    EXPECT_THROW(CStrukturen::neueStruktur(schluessel("0815", "5", 2011)), CQFehler);
    EXPECT_EQ(CStrukturen::gib_anzahl(), 3);
}

TEST_F(Struktur, Suchen)
{
    CStruktur* a = CStrukturen::neueStruktur(schluessel("0815", "3", 2014));
    CStruktur* b = CStrukturen::neueStruktur(schluessel("0815", "7", 2014));
    CStruktur* c = CStrukturen::neueStruktur(schluessel("0999", "3", 2014));
    b->setze_iddatenbank(12);
    c->setze_bnanummer(CQString("10001"));

    // The voltage group in the searched key does not matter here: 3 still finds a.
    EXPECT_EQ(CStrukturen::suche_struktur(schluessel("0815", "3", 2014, 3)), a);
    // Year 0 sets no limit to a year, so b of 2014 is found.
    EXPECT_EQ(CStrukturen::suche_struktur(schluessel("0815", "7", 0)), b);
    EXPECT_EQ(CStrukturen::suche_struktur(schluessel("0815", "9", 2014)), nullptr);
    EXPECT_EQ(CStrukturen::suche_struktur_id(12), b);
    EXPECT_EQ(CStrukturen::suche_struktur_id(13), nullptr);
    // An empty last argument leaves the choice open; a and b both fit, and a was made first.
    EXPECT_EQ(CStrukturen::suche_struktur_evu(2014, CQString("0815"), CQString()), a);
    EXPECT_EQ(CStrukturen::suche_struktur_evu(2014, CQString("0815"), CQString("7")), b);
    EXPECT_EQ(CStrukturen::suche_struktur_evu(2015, CQString("0815"), CQString()), nullptr);
    EXPECT_EQ(CStrukturen::suche_struktur_bna(CQString("10001"), CQString(), 2014), c);
    // The number fits c, but the 7 does not, as c was made with 3; both conditions must hold.
    EXPECT_EQ(CStrukturen::suche_struktur_bna(CQString("10001"), CQString("7"), 2014), nullptr);

    CGGDatensatz netz;
    netz.schluessel = schluessel("0815", "N1", 2014, 1);
    netz.setze_BNA_NetzNr(CQString("7"));
    // The key of the network names N1, for which there is no structure. The match with b comes
    // from 0815, 2014 and the separately set number 7.
    EXPECT_EQ(CStrukturen::suche_struktur_zu_netz(netz), b);
}

TEST_F(Struktur, ListenUndJahre)
{
    EXPECT_EQ(CStrukturen::gib_letztes_jahr(), 0u);
    CStruktur* a = CStrukturen::neueStruktur(schluessel("0815", "1", 2016));
    CStruktur* b = CStrukturen::neueStruktur(schluessel("0815", "2", 2014));
    CStruktur* c = CStrukturen::neueStruktur(schluessel("0999", "3", 2016));
    // One record for each year, ordered by year: b for 2014, and for 2016 the first made of a and
    // c.
    EXPECT_EQ(CStrukturen::gib_strukturen_je_jahr(), (CStrukturListe{b, a}));
    EXPECT_EQ(CStrukturen::gib_strukturen_jahr(2016), (CStrukturListe{a, c}));
    EXPECT_EQ(CStrukturen::gib_strukturen_jahr(0), (CStrukturListe{a, b, c}));
    EXPECT_EQ(CStrukturen::gib_strukturen_jahr_evu(2016, CQString("0999")), (CStrukturListe{c}));
    EXPECT_EQ(CStrukturen::gib_letztes_jahr(), 2016u);

    // The record passed last is left out of the comparison: a does not clash with itself, but for
    // b, or for no record at all, the name 1 is taken by a.
    EXPECT_TRUE(CStruktur::ist_eindeutig(CQString("1"), a->gib_schluessel(), a));
    EXPECT_FALSE(CStruktur::ist_eindeutig(CQString("1"), a->gib_schluessel(), b));
    EXPECT_FALSE(CStruktur::ist_eindeutig(CQString("1"), a->gib_schluessel(), nullptr));
    EXPECT_TRUE(CStruktur::ist_eindeutig(CQString("9"), a->gib_schluessel(), nullptr));

    CStrukturen::loesche_alle();
    EXPECT_EQ(CStrukturen::gib_anzahl(), 0);
    EXPECT_EQ(CStrukturen::gib_letztes_jahr(), 0u);
    // The index must be emptied together with the list, or this key would be refused as a
    // duplicate.
    EXPECT_NO_THROW(CStrukturen::neueStruktur(schluessel("0815", "1", 2016)));
}

TEST_F(Struktur, SammlungWirdNichtKopiert)
{
    CStrukturen sammlung;
    // Caught by hand, since the fields of the error are checked; FAIL() covers the case that the
    // copy succeeds.
    try {
        CStrukturen kopie(sammlung);
        FAIL() << "kein Fehler";
    } catch (const CFehler& f) {
        EXPECT_EQ(f.gib_typ(), E_PROGRAMMIERFEHLER);
        EXPECT_EQ(f.gib_klasse(), CStrukturen::klassen_id());
        EXPECT_EQ(f.gib_methode(), "Copy-Konstruktor");
        EXPECT_EQ(f.gib_text(), "Copy-Konstruktor ist noch nicht implementiert!");
    }
    // ist_typ() accepts the class's own id as well as that of the more general CObjekt.
    EXPECT_TRUE(sammlung.ist_typ(CStrukturen::klassen_id()));
    EXPECT_TRUE(sammlung.ist_typ(CObjekt::klassen_id()));
    EXPECT_EQ(gib_klassenname(CStrukturen::klassen_id()), "CStrukturen");
}

}  // namespace
