/*
 * Checks what the record kinds share: defaults, type tests, the schema, voltage and year rules,
 * display texts, write protection, copying, key changes and location. Most tests build a record
 * with basis() and compare its answers with a table of cases. The rules combine group, year and
 * schema of the record with the customer variant set through kunde(), which lies outside the
 * record and is read when a rule is asked, so it must be set before the query.
 */
#include "tests/zevav/model/netz_testhilfe.h"
#include "tests/zevav/model/eingabe_testhilfe.h"
#include "zevav/model/ceingabeinterface.h"
#include "zevav/model/standorte.h"

#include "foundation/steuer/cqfehler.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

using netz_test::NetzTest;
using netz_test::schluessel;

namespace {

using eingabe_test::Feld;

// The unset mark as an int, because here it is compared with whole-number fields and also passed
// as a voltage group or star point.
const int NG = 99999999;


// Gives a record whose fields other than key and schema keep their defaults. The second part of
// the key is fixed, and star point 2 is the one shown as "kompensiert" in the texts.
CGGDatensatzBasis basis(int spg, uint32_t jahr, uint32_t schema, const char* nr = "00007", int stp = 2)
{
    CGGDatensatzBasis b;
    b.schluessel = schluessel(spg, "10001", nr, jahr, stp);
    b.fschema = schema;
    return b;
}

}  // namespace

TEST_F(NetzTest, NeueBasisHatDieVorgaben)
{
    const auto b = std::make_shared<CGGDatensatzBasis>();
    EXPECT_EQ(b->fiddatenbank, -1);
    EXPECT_EQ(b->fidmutternetz, -1);
    EXPECT_EQ(b->fprotokollaktion, NG);
    EXPECT_TRUE(b->fnschreibrechte);
    EXPECT_TRUE(b->fsschreibrechte);
    EXPECT_FALSE(b->fschreibstatus);
    // Write protection is the opposite of fschreibstatus, so a new record starts out protected
    // although both write permissions are true.
    EXPECT_TRUE(b->ist_schreibgeschuetzt());
    EXPECT_EQ(b->fdatensatzart, 0);
    EXPECT_EQ(b->fstandort, nullptr);
    // The description is empty but not null. QString keeps these two states apart, so both are
    // checked.
    EXPECT_FALSE(b->fbeschr.isNull());
    EXPECT_TRUE(b->fbeschr.isEmpty());
    EXPECT_EQ(b->schluessel.spgruppe, NG);
    EXPECT_FALSE(b->ist_in_datenbank());
    EXPECT_FALSE(b->ist_virtuell());
    EXPECT_FALSE(b->ist_datensatzart_netz());
    EXPECT_FALSE(b->ist_anzahl_netze_null());
    // The constructors set the kind: 0 for the bare base, 1 for a network, 2 for a virtual record.
    EXPECT_EQ(CGGDatensatz().fdatensatzart, 1);
    EXPECT_EQ(CGGDatensatzVirtuell().fdatensatzart, 2);
}

TEST_F(NetzTest, TyptestAllerArtenAntwortetMitDemRecordDerBasis)
{
    const CGGDatensatz netz;
    const CGGDatensatzVirtuell virt;
    // The derived classes answer with the class id of the base, so the id cannot tell a network
    // from a virtual record. That distinction rests on the kind, asked through ist_virtuell and
    // its siblings.
    EXPECT_EQ(netz.gib_klassen_id(), CGGDatensatzBasis::klassen_id());
    EXPECT_EQ(virt.gib_klassen_id(), CGGDatensatzBasis::klassen_id());
    EXPECT_TRUE(netz.ist_typ(CObjekt::klassen_id()));
    EXPECT_FALSE(netz.ist_typ(CSchluessel::klassen_id()));
    EXPECT_TRUE(virt.ist_virtuell());
    EXPECT_FALSE(netz.ist_virtuell());
    EXPECT_TRUE(netz.ist_datensatzart_netz());
    EXPECT_TRUE(virt.ist_datensatzart_virtuell());
}

TEST_F(NetzTest, ItemSchnittstelle)
{
    CGGDatensatzBasis b = basis(1, 2020, 0, "N12");
    b.fiddatenbank = 42;
    CItemInterface& item = b;
    // The interface hands out the address of the record's own key, not a copy, so the pointer is
    // valid only as long as the record lives.
    EXPECT_EQ(item.gib_item_schluessel(), &b.schluessel);
    EXPECT_EQ(item.gib_item_text(), QString("N12"));
    EXPECT_EQ(item.gib_item_id(), 42);
    EXPECT_EQ(b.gib_dbid(), 42u);
}

TEST_F(NetzTest, SchemaPraedikate)
{
    struct Fall {
        uint32_t schema;
        bool a, b, i, oe;
    };
    // Schemas 0 and 2 are A, 1 and 3 are B, and 2 and 3 are also Austrian. Schema 4 is neither A
    // nor B, and an unset schema fits no predicate.
    const Fall faelle[] = {{0, true, false, false, false}, {1, false, true, false, false},
                           {2, true, false, false, true},  {3, false, true, false, true},
                           {4, false, false, true, false}, {99999999, false, false, false, false}};
    for (const Fall& f : faelle) {
        const CGGDatensatzBasis b = basis(1, 2020, f.schema);
        SCOPED_TRACE(f.schema);
        EXPECT_EQ(b.ist_schema_a(), f.a);
        EXPECT_EQ(b.ist_schema_b(), f.b);
        EXPECT_EQ(b.ist_schema_i(), f.i);
        EXPECT_EQ(b.ist_oe_schema(), f.oe);
    }
    // An unset schema has a text of its own, while other unknown numbers such as 5 give "?".
    const std::pair<uint32_t, const char*> texte[] = {
        {0, "FNN Schema A"}, {1, "FNN Schema B"}, {2, "OE Schema A"}, {3, "OE Schema B"},
        {4, "Schema I"},     {99999999, "keine Angabe"}, {5, "?"},   {7, "?"}};
    for (const auto& t : texte) EXPECT_EQ(gib_schema_text(t.first), QString(t.second)) << t.first;
}

TEST_F(NetzTest, SpannungsebenenNachGruppeJahrSchemaUndKunde)
{
    struct Fall {
        int spg;
        uint32_t jahr;
        uint32_t schema;
        unsigned kunde;
        bool ns, ms, hs, hoes;
    };
    // Group 4 is the one that moves. It is medium voltage for schema 0 in 2006, but high voltage
    // in 2005, under Austrian schema 2, or for customers 19 and 23. An unset group belongs to no
    // level.
    const Fall faelle[] = {
        {0, 2020, 0, 0, true, false, false, false},   {1, 2020, 0, 0, false, true, false, false},
        {3, 2004, 2, 0, false, true, false, false},   {4, 2006, 0, 0, false, true, false, false},
        {4, 2005, 0, 0, false, false, true, false},   {4, 2020, 2, 0, false, false, true, false},
        {4, 2020, 0, 19, false, false, true, false},  {4, 2020, 1, 23, false, false, true, false},
        {5, 2020, 0, 0, false, false, true, false},   {6, 2020, 0, 0, false, false, false, true},
        {7, 2020, 0, 0, false, false, false, true},   {NG, 2020, 0, 0, false, false, false, false},
    };
    for (const Fall& f : faelle) {
        // Set anew for each row, so that variant 19 or 23 does not carry over into the rows after
        // it.
        kunde(f.kunde);
        const CGGDatensatzBasis b = basis(f.spg, f.jahr, f.schema);
        SCOPED_TRACE(testing::Message() << f.spg << " " << f.jahr << " " << f.schema << " " << f.kunde);
        EXPECT_EQ(b.ist_niederspannung(), f.ns);
        EXPECT_EQ(b.ist_mittelspannung(), f.ms);
        EXPECT_EQ(b.ist_hochspannung(), f.hs);
        EXPECT_EQ(b.ist_hoechstspannung(), f.hoes);
        EXPECT_EQ(b.ist_ns_oder_ms(), f.ns || f.ms);
    }
}

TEST_F(NetzTest, SternpunktUndXuevNetz)
{
    // Star point 3 lies between accepted values, so a plain range check would be wrong; 0 and the
    // unset mark are refused too.
    for (int s : {0, 1, 2, 3, 4, NG}) EXPECT_EQ(basis(1, 2020, 0, "1", s).ist_sternpunkt_1_2_4(), s == 1 || s == 2 || s == 4);
    // Three things must hold together: group 0, an Austrian schema and the number in capitals.
    // Each following line breaks one of them.
    EXPECT_TRUE(basis(0, 2020, 2, "XUEV_NS_1").ist_xuev_ns_netz());
    EXPECT_FALSE(basis(0, 2020, 2, "xuev_ns_1").ist_xuev_ns_netz());
    EXPECT_FALSE(basis(0, 2020, 0, "XUEV_NS_1").ist_xuev_ns_netz());
    EXPECT_FALSE(basis(1, 2020, 3, "XUEV_NS_1").ist_xuev_ns_netz());
}

TEST_F(NetzTest, Jahresschwellen)
{
    struct Fall {
        uint32_t jahr;
        uint32_t schema;
        bool ab2006, ab2012, ab2014, ab2020, ab2024;
    };
    // The limits are inclusive: 2006 itself passes the 2006 gate, while 2005 does not. Austrian
    // schemas 2 and 3 fail these gates whatever the year, even 2030, whereas schema 4 is treated
    // like 0 and 1.
    const Fall faelle[] = {
        {2005, 0, false, false, false, false, false}, {2006, 0, true, false, false, false, false},
        {2012, 1, true, true, false, false, false},   {2014, 0, true, true, true, false, false},
        {2020, 4, true, true, true, true, false},     {2024, 0, true, true, true, true, true},
        {2024, 2, false, false, false, false, false}, {2030, 3, false, false, false, false, false},
    };
    for (const Fall& f : faelle) {
        const CGGDatensatzBasis b = basis(1, f.jahr, f.schema);
        SCOPED_TRACE(testing::Message() << f.jahr << " " << f.schema);
        EXPECT_EQ(b.gilt_ab_2006(), f.ab2006);
        EXPECT_EQ(b.gilt_ab_2012(), f.ab2012);
        EXPECT_EQ(b.gilt_ab_2014(), f.ab2014);
        EXPECT_EQ(b.gilt_ab_2020(), f.ab2020);
        EXPECT_EQ(b.gilt_ab_2024(), f.ab2024);
    }
    // Variant 23: every gate is open, also for an Austrian network of 1999.
    kunde(23);
    const CGGDatensatzBasis alt = basis(1, 1999, 2);
    EXPECT_TRUE(alt.gilt_ab_2006());
    EXPECT_TRUE(alt.gilt_ab_2013(true));
    EXPECT_TRUE(alt.gilt_ab_2024());
}

TEST_F(NetzTest, Ab2013MitKunde1Und2012NurOhneStrengeFlagge)
{
    const CGGDatensatzBasis b = basis(1, 2012, 0);
    EXPECT_FALSE(b.gilt_ab_2013(false));
    // The record was built before this call and still changes its answer, so the variant is looked
    // up at query time and not stored in the record.
    kunde(1);
    EXPECT_TRUE(b.gilt_ab_2013(false));
    // The strict flag removes the exception for customer 1. Without it the exception reaches back
    // one year, to 2012 but not to 2011.
    EXPECT_FALSE(b.gilt_ab_2013(true));
    EXPECT_FALSE(basis(1, 2011, 0).gilt_ab_2013(false));
    kunde(0);
    EXPECT_TRUE(basis(1, 2013, 0).gilt_ab_2013(true));
    EXPECT_FALSE(basis(1, 2013, 3).gilt_ab_2013(true));
}

TEST_F(NetzTest, Netztexte)
{
    CGGDatensatzBasis b = basis(1, 2021, 0, "00007", 2);
    b.fbeschr = CQString("Nord");
    // The first argument chooses the parts: 0 gives the full text, 1 drops the year, 2 drops the
    // 10001 as well, and 3 keeps the year but leaves out the description.
    EXPECT_EQ(b.gib_text(0, false), QString("2021 10001 1 00007 Nord"));
    EXPECT_EQ(b.gib_text(1, false), QString("10001 1 00007 Nord"));
    EXPECT_EQ(b.gib_text(2, false), QString("1 00007 Nord"));
    EXPECT_EQ(b.gib_text(3, false), QString("2021 10001 1 00007"));
    EXPECT_EQ(b.gib_text(3, false), gib_netztext(b.schluessel, CQString(""), 0, false));
    // With true the group and star point appear in words. The voltage text brings its own leading
    // blank, hence the two blanks after 10001.
    EXPECT_EQ(b.gib_text(0, true), QString("2021 10001  10 kV kompensiert 00007 Nord"));
    b.schluessel.spgruppe = E_SPG_NICHT_GESETZT;
    EXPECT_EQ(b.gib_text(2, false), QString("'keine Angabe zur Spannung' 00007 Nord"));
    b.schluessel.spgruppe = E_SPG_10KV;
    b.schluessel.sternpunkt = static_cast<ESternpunkt>(9);
    EXPECT_EQ(b.gib_text(2, true), QString(" 10 kV ?? 00007 Nord"));
}

TEST_F(NetzTest, AnzeigetextModus4)
{
    CGGDatensatz n;
    n.schluessel = schluessel(1, "10001", "00007", 2021, 2);
    n.fbeschr = CQString("Nord");
    // Mode 4 leaves out the 10001 and puts "Nr." before the number. The flag switches between
    // words and the bare group number.
    EXPECT_EQ(n.gib_nr_anzeigetext(4, true), QString("10 kV kompensiert Nr. 00007 Nord"));
    EXPECT_EQ(n.gib_nr_anzeigetext(4, false), QString("1 Nr. 00007 Nord"));
    // With an empty description the blank before it must go too, so the text ends right after the
    // number.
    n.fbeschr = CQString("");
    EXPECT_EQ(n.gib_nr_anzeigetext(4, false), QString("1 Nr. 00007"));
    EXPECT_EQ(n.gib_nr_anzeigetext(1, false), QString("10001 1 00007"));
}

TEST_F(NetzTest, ObergrenzeDerMittelspannung)
{
    // The upper limit follows the rule for group 4: where that group counts as medium voltage the
    // limit is 72,5 kV, otherwise 36 kV, or 24 kV for customer 23. The false form gives another
    // figure, with a leading blank.
    EXPECT_EQ(basis(1, 2020, 0).gib_ms_obergrenze_text(true), QString("72,5 kV"));
    EXPECT_EQ(basis(1, 2020, 0).gib_ms_obergrenze_text(false), QString(" 60 kV"));
    EXPECT_EQ(basis(1, 2005, 0).gib_ms_obergrenze_text(true), QString("36 kV"));
    EXPECT_EQ(basis(1, 2020, 2).gib_ms_obergrenze_text(true), QString("36 kV"));
    kunde(19);
    EXPECT_EQ(basis(1, 2020, 0).gib_ms_obergrenze_text(true), QString("36 kV"));
    kunde(23);
    EXPECT_EQ(basis(1, 2020, 0).gib_ms_obergrenze_text(true), QString("24 kV"));
}

TEST_F(NetzTest, SchreibschutzMeldetDieFelderUndSchlucktIhreFehler)
{
    CGGDatensatzBasis b;
    // No input field is attached yet, and switching the protection must work all the same. The
    // status is the reverse of the argument.
    b.setze_schreibschutz(false);
    EXPECT_TRUE(b.fschreibstatus);
    b.setze_schreibschutz(true);
    EXPECT_FALSE(b.fschreibstatus);

    // The second field is built to throw when it gets the message, which shows what becomes of the
    // fields after it.
    Feld a, wirft(true), c;
    b.setze_eingabe_interface1(&a);
    b.setze_eingabe_interface2(&wirft);
    b.setze_eingabe_interface4(&c);
    EXPECT_NO_THROW(b.setze_schreibschutz(false));
    // The exception is swallowed and the new status stays. The fields are told in slot order and
    // the round ends at the first failure, so a has its message and c has none.
    EXPECT_TRUE(b.fschreibstatus);
    EXPECT_EQ(a.meldungen, std::vector<bool>{false});
    EXPECT_EQ(wirft.meldungen, std::vector<bool>{false});
    EXPECT_TRUE(c.meldungen.empty());
    // Once the throwing field is detached, the next round gets past the empty slot 2 and reaches c
    // in slot 4.
    b.setze_eingabe_interface2(nullptr);
    b.setze_schreibschutz(true);
    EXPECT_EQ(c.meldungen, std::vector<bool>{true});
}

TEST_F(NetzTest, KopieBehaeltDieWerteAberKeineEingabefelder)
{
    Feld f;
    CGGDatensatzBasis b = basis(2, 2022, 1, "N1");
    b.fiddatenbank = 5;
    b.fbeschr = CQString("Süd");
    b.fuserersteaenderung = CQString("anna");
    b.fzeitersteaenderung = CZeitVDN(1, 2, 2022, 3, 4, 5, 0);
    // The setters count slots from 1 and gib_eingabe from 0, so interface 3 is read back with
    // index 2. The copy must have nothing there, or it would report to a field attached to another
    // record.
    b.setze_eingabe_interface3(&f);
    const CGGDatensatzBasis kopie(b);
    EXPECT_EQ(kopie.schluessel, b.schluessel);
    EXPECT_EQ(kopie.fiddatenbank, 5);
    EXPECT_EQ(kopie.fbeschr, QString("Süd"));
    EXPECT_EQ(kopie.fuserersteaenderung, QString("anna"));
    EXPECT_EQ(kopie.fzeitersteaenderung, b.fzeitersteaenderung);
    EXPECT_EQ(kopie.schluessel.gib_eingabe(2), nullptr);

    // Assignment keeps the target's kind and its own fields.
    Feld g;
    CGGDatensatz ziel;
    ziel.setze_eingabe_interface1(&g);
    // The cast selects the assignment of the base. Values such as the description come over, but
    // the target stays kind 1, keeps g in its first slot and does not take f from the source.
    static_cast<CGGDatensatzBasis&>(ziel) = b;
    EXPECT_EQ(ziel.fdatensatzart, 1);
    EXPECT_EQ(ziel.schluessel.gib_eingabe(0), &g);
    EXPECT_EQ(ziel.schluessel.gib_eingabe(2), nullptr);
    EXPECT_EQ(ziel.fbeschr, QString("Süd"));
}

TEST_F(NetzTest, SetzeSchluesselBautDieIndizesNeu)
{
    auto n = netz_test::geladen(schluessel(1, "1", "1", 2020), 1);
    CGGDatensaetze::aktualisiere_felder();
    const CSchluessel s = schluessel(1, "1", "2", 2020);
    // The key is also the lookup key of the index, so it has to be changed through this method. A
    // plain write to the field would leave the network filed under its old key.
    n->setze_schluessel(s);
    EXPECT_EQ(n->schluessel, s);
    // the network is found under its new key only
    EXPECT_EQ(gib_netz_index().count(s), 1u);
    EXPECT_EQ(gib_netz_index().at(s), n);
    EXPECT_EQ(gib_netz_index().count(schluessel(1, "1", "1", 2020)), 0u);
    // a second network taking the same key is reported
    auto zweites = netz_test::geladen(schluessel(1, "1", "3", 2020), 1);
    EXPECT_THROW(zweites->setze_schluessel(s), CQFehler);
    // The new key is stored before the duplicate is reported and is not rolled back. A caller that
    // catches the CQFehler is left with a network already carrying the shared key.
    EXPECT_EQ(zweites->schluessel, s);
}

TEST_F(NetzTest, StandortUndRegionDesNetzes)
{
    CGGDatensatzBasis b;
    // Without a location the names and keys come back empty and the region is null, so callers
    // need no check of their own before asking for a text.
    EXPECT_TRUE(b.gib_standortname().isEmpty());
    EXPECT_TRUE(b.gib_standortkey().isEmpty());
    EXPECT_EQ(b.gib_region(), nullptr);
    EXPECT_TRUE(b.gib_regionname().isEmpty());
    EXPECT_TRUE(b.gib_regionkey().isEmpty());
    CRegion region(CQString("0012"), CQString("R9"), CQString("Region Ost"));
    // Built from a plain number instead of a region, this location has name and key but no region,
    // and the region texts stay empty.
    CStandort direkt(CQString("0012"), CQString("S2"), CQString("Lager"));
    b.setze_standort(&direkt);
    EXPECT_EQ(b.gib_standortname(), QString("Lager"));
    EXPECT_EQ(b.gib_standortkey(), QString("S2"));
    EXPECT_EQ(b.gib_region(), nullptr);
    EXPECT_TRUE(b.gib_regionname().isEmpty());
    // Built from a region pointer, the location leads to that very object: gib_region returns its
    // address, and name and key are read from it.
    CStandort in_region(&region, CQString("S1"), CQString("Werk"));
    b.setze_standort(&in_region);
    EXPECT_EQ(b.gib_region(), &region);
    EXPECT_EQ(b.gib_regionname(), QString("Region Ost"));
    EXPECT_EQ(b.gib_regionkey(), QString("R9"));
}

TEST_F(NetzTest, PruefstatusText)
{
    CGGDatensatzBasis b;
    // The status is a number with fixed texts: 1 reads "Ok" and 2 reads "Fehler".
    b.fpruefstatus = 1;
    EXPECT_EQ(b.gib_pruefstatus_text(), QString("Ok"));
    b.fpruefstatus = 2;
    EXPECT_EQ(b.gib_pruefstatus_text(), QString("Fehler"));
}

TEST_F(NetzTest, GesperrtesJahrNurUnterKunde2)
{
    EXPECT_FALSE(basis(1, 2020, 0).ist_jahr_gesperrt());
}

TEST_F(NetzTest, ZugriffeDerNetzdaten)
{
    CGGDatensatz n;
    n.setze_iddatenbank(3);
    EXPECT_TRUE(n.ist_in_datenbank());
    // The getter returns a reference into the record, so an assignment to its result changes the
    // field itself. The comment text below works the same way.
    n.gib_idmutternetz() = 8;
    EXPECT_EQ(n.fidmutternetz, 8);
    const CZeitVDN zeit(2, 3, 2024, 4, 5, 6, 0);
    n.setze_zeitletzteaenderung(zeit);
    n.gib_zeitletzteaenderung().setze_millisek(0);
    EXPECT_EQ(n.fzeitletzteaenderung, zeit);
    n.setze_userersteaenderung(CQString("a"));
    EXPECT_EQ(n.gib_userersteaenderung(), QString("a"));
    n.gib_kommentar() = CQString("k");
    EXPECT_EQ(n.fkommentar, QString("k"));
    CSchluessel einspeisung = schluessel(2, "1", "E", 2024);
    n.setze_keyeinspeisenetz(einspeisung);
    EXPECT_EQ(n.gib_keyeinspeisenetz(), einspeisung);
    n.setze_ideinspeisenetz(4);
    EXPECT_EQ(n.gib_ideinspeisenetz(), 4);
    int standort = 0;
    // The address of an int merely serves as a distinct pointer value. It must never be
    // dereferenced as a location, so this test compares addresses and asks for no location name or
    // region.
    n.setze_standort(reinterpret_cast<CStandort*>(&standort));
    EXPECT_EQ(n.fstandort, reinterpret_cast<CStandort*>(&standort));
    EXPECT_EQ(n.gib_beschreibung(), n.fbeschr);
}
