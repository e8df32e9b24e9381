// The damage list over damages handed in through the damage module's
// services: registrations by capture scheme, the cells of the damage table's
// columns, one row per damage (also for equal numbers), details read into a
// record of the run's own, the component filter, cancelling, no module,
// empty results, mode and configuration, the row action and the same rows
// on the server.
#include "tests/support/logmitschnitt.h"
#include "tests/zevav/evaluations/auswertung_testdaten.h"
#include "tests/zevav/evaluations/lokal_server_testhilfe.h"

#include "evaluations/auto/cbasisauswertkonf.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/causwertschadenliste.h"
#include "zevav/model/cinfobasisinterface.h"
#include "zevav/model/cschaden.h"
#include "zevav/model/cvdnmisc.h"

#include <QDateTime>
#include <QRegularExpression>

#include <map>
#include <memory>
#include <vector>

namespace {

using auswertung_test::netzschluessel;

// A catalogue that answers "<name>:<code>" for every code.
class CNamensKatalog : public CInfoBasisInterface {
public:
    explicit CNamensKatalog(QString name) : fname(std::move(name)) {}
    CQString gib_htmltext(const CQString&) const override { return CQString(); }
    CQString gib_langtext(const CQString&) const override { return CQString(); }
    // The answer names both the catalogue and the code it was asked for. An expected cell such as
    // "Masttyp:MT" therefore fails if the right code is looked up in the wrong catalogue; the
    // other text methods return nothing, so using them by mistake shows as well.
    CQString gib_kurztext(const CQString& code) const override { return CQString(fname + ":" + code); }
    CInfoPaarListe gib_kinder_langtext(const CQString&) const override { return {}; }
    CInfoPaarListe gib_alle_langtext(bool) const override { return {}; }
    CInfoPaarListe gib_kinder_kurztext(const CQString&) const override { return {}; }
    CInfoPaarListe gib_alle_kurztext(bool) const override { return {}; }
    bool existiert_code(const CQString&, bool) const override { return true; }

private:
    QString fname;
};

// Replaces the global damage services and catalogues with its own for the length of one test. The
// damages, networks and table description live here, and the destructor puts the former services
// and catalogues back.
class Schadenliste : public auswertung_test::AuswertungTestdaten {
protected:
    // The services are copied into falt in the initialiser list, before the body overwrites them;
    // copied later, the destructor would restore the fixture's own callbacks.
    Schadenliste() : fstruktur(CQString(), CQString(), nullptr), falt(gib_schadenssatz_dienste())
    {
        CDBTabelle* t = fstruktur.neue_tabelle(0, CQString("schaeden"));
        // The ids are those the tests pass as column numbers. Ids missing here, such as 99, serve
        // as unknown columns, and the type letter decides the format: "d" for 47 and "u" for 6
        // lead to different values in the format test.
        const struct {
            unsigned int id;
            const char* typ;
            const char* name;
        } spalten[] = {{1, "i", "ID"},           {2, "s", "Nummer"},      {5, "s", "Komponente"},
                       {6, "u", "Datum"},        {9, "u", "Erstellt"},    {10, "b", "Geschützt"},
                       {14, "s", "Schadensort"}, {17, "s", "Konstruktion"}, {19, "i", "Baujahr"},
                       {20, "s", "Mastmaterial"}, {27, "s", "Ursache"},   {35, "d", "Kosten"},
                       {47, "d", "SR"},          {54, "s", "Masttyp"},    {55, "s", "Störung"},
                       {60, "x", "Bemerkungen"}, {61, "s", "Störungsnr"}};
        for (const auto& s : spalten) {
            t->neue_spalte(s.id, CQString("e_%1").arg(s.id));
            t->setze_datentyp(s.id, QString::fromLatin1(s.typ));
            t->setze_gui_name(s.id, CQString(QString::fromUtf8(s.name)));
        }
        SSchadenssatzDienste& d = gib_schadenssatz_dienste();
        d.datenstruktur = [this] { return &fstruktur; };
        // The callback reads the field at the time of the call, so a test can switch the scheme by
        // setting fschema_c before it constructs an evaluation.
        d.erfassungsschema_c = [this] { return fschema_c; };
        d.oeffne = [this](CSchaden* s) {
            fgeoeffnet = s;
            return true;
        };
        // A write into the shared record: the run must never ask for it.
        d.lade_details = [this](CSchaden& s) {
            ++fgeschrieben;
            s.setze_geladen(true);
            return CQString();
        };
        CVDNmisc* vdn = CVDNmisc::gib_instanz();
        for (int k = 0; k < VDN_KATALOG_ANZAHL; ++k) {
            const auto art = static_cast<EVdnKatalog>(k);
            // The old pointer is saved before the new one is set, and in catalogue order, so the
            // destructor can restore it by the same index k. The replacement is owned by
            // fkataloge, since the registry receives a bare pointer.
            falte_kataloge.push_back(vdn->gib_katalog(art));
            fkataloge.push_back(std::make_unique<CNamensKatalog>(QString::fromLatin1(gib_vdn_katalogname(art))));
            vdn->setze_katalog(art, fkataloge.back().get());
        }
    }
    // The catalogues go back first, while the replacements still exist; the members are destroyed
    // after this body. The damages are released while the fixture's services are still in place,
    // and the services are restored last because their callbacks capture this.
    ~Schadenliste() override
    {
        CVDNmisc* vdn = CVDNmisc::gib_instanz();
        for (int k = 0; k < VDN_KATALOG_ANZAHL; ++k)
            vdn->setze_katalog(static_cast<EVdnKatalog>(k), falte_kataloge[static_cast<size_t>(k)]);
        fschaeden.clear();
        gib_schadenssatz_dienste() = falt;
    }

    std::shared_ptr<CGGDatensatz> netz(const char* evu, const char* nr, uint32_t jahr, int spg = 2)
    {
        auto n = CGGDatensaetze::neuesNetz(netzschluessel(spg, evu, nr, jahr));
        EXPECT_TRUE(n);
        // If the network cannot be created, the failure is reported and an empty record returned,
        // so callers that use the result at once do not dereference null.
        if (!n) return std::make_shared<CGGDatensatz>();
        n->setze_schema(1);
        n->setze_iddatenbank(fid++);
        // Keeps a share of the record, so it outlives calls that pass the result straight on as a
        // temporary, as in schaden(netz(...), "S3").
        fnetze.push_back(n);
        return n;
    }
    // A loaded damage of the network at the location code.
    CSchaden* schaden(const std::shared_ptr<CGGDatensatz>& n, const char* nummer, const char* ort = "1a", int id = -1)
    {
        CSchadenSchluessel k;
        // Without a network the key carries only the number. That is enough for the cell tests,
        // which read a damage directly, and it gives the list tests a damage that has to be left
        // out.
        if (n) k.schluessel = n->gib_schluessel_wert();
        k.nummer = CQString(nummer);
        fschaeden.push_back(std::make_unique<CSchaden>(k));
        // The pointer stays valid when the vector grows, because the vector moves the owning
        // pointers and not the damages. It ends with fschaeden.clear(), so a test must not use it
        // after that.
        CSchaden* s = fschaeden.back().get();
        CSchaeden::fuege_schaden_hinzu(s);
        if (n) s->setze_netz(n);
        s->setze_id(id);
        // Marked as loaded so that a run takes the values from memory. Tests of the reading
        // service set this back to false first.
        s->setze_geladen(true);
        // Column 14 holds the location code, which the component filter and the construction
        // catalogue depend on; column 61 repeats the damage number as text.
        s->setze_string(14, CQString(ort));
        s->setze_string(61, CQString(nummer));
        return s;
    }
    // The widest selection for one year: all operators and, with 20, all voltage groups. Networks
    // of group 2 and group 0 both appear in the server test with it.
    void waehle(CAuswertungen& a, uint32_t jahr = 2016)
    {
        a.setze_jahr(jahr);
        a.setze_auswerteevu(CQString("Alle"));
        a.setze_auswertespg(20);
    }
    // Only the columns given are active, in that order.
    static void spalten(CAuswertungen& a, const QVector<int>& ids)
    {
        // The list and its count are separate fields and have to change together. With {47, 6, 5,
        // 99} the count is 4, so index 4 is the first one out of range.
        a.erg_typ = ids;
        a.erg_col = ids.size();
    }
    static std::vector<QStringList> zeilen(CAuswertungen& a) { return orvesta::test::zeilen_als_text(a); }
    // Translates a filter id into its position, which the filter methods expect. An unknown id
    // gives -1, so tests check the position or use ids that are registered.
    static int filter_index(CAuswertungen& a, unsigned int id)
    {
        for (int i = 0; i < a.num_of_settings; ++i)
            if (a.gib_filterkennung(i) == id) return i;
        return -1;
    }

    CDBDatenstruktur fstruktur;
    SSchadenssatzDienste falt;
    // Owns the damages; CSchaeden is handed bare pointers. Clearing this vector is how the tests
    // empty the damage list between cases.
    std::vector<std::unique_ptr<CSchaden>> fschaeden;
    std::vector<std::unique_ptr<CNamensKatalog>> fkataloge;
    std::vector<CInfoBasisInterface*> falte_kataloge;
    bool fschema_c = false;
    CSchaden* fgeoeffnet = nullptr;
    int fgeschrieben = 0;
    int32_t fid = 10;
};

TEST_F(Schadenliste, SpaltenFilterUndVariationenJeErfassungsschema)
{
    struct SFall {
        bool schema_c;
        int spalten;
        QVector<int> gezeigt;
        int komponenten;
    };
    for (const SFall& f : {SFall{false, 61, {5, 67, 14}, 25}, SFall{true, 24, {5, 14}, 4}}) {
        SCOPED_TRACE(f.schema_c);
        // Set before the object is constructed, because the columns, filters and variations are
        // checked straight after construction without any run.
        fschema_c = f.schema_c;
        CAuswertSchadenliste a;
        EXPECT_EQ(a.erg_all, f.spalten);
        EXPECT_EQ(a.erg_typ, f.gezeigt);
        const int i84 = filter_index(a, 84);
        ASSERT_EQ(i84, 0);
        EXPECT_EQ(a.gib_filterliste(i84).size(), f.komponenten);
        EXPECT_FALSE(a.ist_filter_gewaehlt(i84));
        // Search columns: the registered string columns of the description
        // (2 is not registered) and the remarks, after the empty entry and
        // the label.
        const int i47 = filter_index(a, 47);
        ASSERT_EQ(i47, 2);
        const QStringList such = a.gib_filterliste(i47);
        ASSERT_GE(such.size(), 2);
        const QStringList klassisch = {"Komponente", "Schadensort", "Konstruktion", "Mastmaterial", "Ursache",
                                       "Masttyp",    "Störung",     "Störungsnr",   "Bemerkungen"};
        const QStringList schema_c = {"Komponente", "Schadensort", "Ursache", "Störung", "Störungsnr", "Bemerkungen"};
        // The first two entries are skipped, leaving nine names in the classic scheme. Scheme C
        // leaves six, without Konstruktion, Mastmaterial and Masttyp, and the remarks come last in
        // both.
        EXPECT_EQ(such.mid(2), f.schema_c ? schema_c : klassisch);
        ASSERT_EQ(a.num_of_variation, 5);
        const std::vector<unsigned> ids = {2, 1, 5, 3, 22};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(a.gib_variationskennung(i), ids[static_cast<size_t>(i)]);
            // Variations 2 and 1 start switched off, while 5, 3 and 22 start switched on. The rows
            // in the later tests therefore begin with three grouping cells, the third being the
            // damage number.
            EXPECT_EQ(a.ist_variation_gewaehlt(i), i >= 2);
        }
    }
    EXPECT_TRUE(ist_auswertungsklasse_registriert(20));
}

TEST_F(Schadenliste, UeberschriftenUndFormate)
{
    CAuswertSchadenliste a;
    spalten(a, {47, 6, 5, 99});
    EXPECT_EQ(a.gib_aktive_ueberschrift(0), QString("SR"));
    EXPECT_EQ(a.gib_aktive_ueberschrift(3), QString("?gui?"));
    EXPECT_EQ(a.gib_aktive_ueberschrift(4), QString("???"));
    EXPECT_EQ(a.gib_aktive_ueberschrift(-1), QString("???"));
    EXPECT_EQ(a.gib_ergebnisueberschrift(a.erg_all), QString("???"));
    // The format follows the column's type: 1 for the number in 47, -2 for the date in 6, -1 for
    // the text in 5, and 0 for an index past the end.
    EXPECT_EQ(a.gib_aktives_format(0), 1);
    EXPECT_EQ(a.gib_aktives_format(1), -2);
    EXPECT_EQ(a.gib_aktives_format(2), -1);
    EXPECT_EQ(a.gib_aktives_format(4), 0);
    EXPECT_FALSE(a.ist_summierbar(0));
}

// The cells of one damage: decoded codes in their own catalogue, unset
// numbers empty, the cut SR value, yes/no words.
TEST_F(Schadenliste, ZellenDerSchadenspalten)
{
    struct SFall {
        bool schema_c;
        const char* ort;
        unsigned int spalte;
        const char* text;
    };
    const SFall faelle[] = {
        {false, "1a", 1, "7"},
        {false, "1a", 5, "Trafo"},
        {false, "1a", 10, "Ja"},
        {false, "1a", 14, "AnlageSchadensort:1a"},
        {false, "1a", 17, "Konstruktion_AnlageUW:K1"},
        {false, "4a", 17, "Konstruktion_AnlageNS:K1"},
        {false, "1a", 19, ""},
        {false, "1a", 27, "SchadensursacheALT:U1"},
        {true, "011", 27, "Schadensursache:U1"},
        {false, "1a", 35, ""},
        {false, "1a", 47, "12"},
        {false, "1a", 54, "Masttyp:MT"},
        {false, "1a", 55, "??"},
        {false, "1a", 60, "Mast umgeknickt"},
        {false, "1a", 3, ""},
        {false, "1a", 2, "S1"},
        {false, "1a", 98, ""},
        {true, "20A", 14, "AnlageSchadensort:20., Ort_UW_ONS:A"},
        {true, "20", 14, "??"},
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.spalte) + (f.schema_c ? " C" : ""));
        fschema_c = f.schema_c;
        // Drops the damage of the previous case, since each case creates one with the same number
        // S1.
        fschaeden.clear();
        CSchaden* s = schaden(nullptr, "S1", f.ort, 7);
        s->setze_string(5, CQString("Trafo"));
        s->setze_bool(10, true);
        s->setze_string(17, CQString("K1"));
        s->setze_string(20, CQString("MM"));
        s->setze_string(27, CQString("U1"));
        // 12.9 has to appear as "12": the value is cut, and rounding would give 13.
        s->setze_double(47, 12.9);
        s->setze_string(54, CQString("MT"));
        s->setze_string(55, CQString());
        s->setze_bemerkungen(CQString("Mast umgeknickt"));
        EXPECT_EQ(CAuswertSchadenliste::gib_zelle(*s, f.spalte).toString(), QString::fromUtf8(f.text));
    }
    fschema_c = false;
    fschaeden.clear();
    CSchaden* s = schaden(nullptr, "S1");
    for (const auto& [wert, text] : {std::pair{"1", "Ja"}, {"0", "Nein"}}) {
        s->setze_string(55, CQString(wert));
        EXPECT_EQ(CAuswertSchadenliste::gib_zelle(*s, 55).toString(), QString(text));
    }
    // Unset numbers have no value at all, so nothing can total them.
    EXPECT_FALSE(CAuswertSchadenliste::gib_zelle(*s, 19).isValid());
    EXPECT_FALSE(CAuswertSchadenliste::gib_zelle(*s, 47).isValid());
    s->setze_zeit(9, CZeitVDN(CQString("10.06.2016 12:30:00")));
    // Compared as a date and time rather than as text, so the time of day must survive in the cell
    // and not just the date.
    EXPECT_EQ(CAuswertSchadenliste::gib_zelle(*s, 9).toDateTime(), QDateTime(QDate(2016, 6, 10), QTime(12, 30)));
}

// Two damages of one number in one network each keep their row; a damage
// without network and one of another year are left out.
TEST_F(Schadenliste, GleicheNummernUeberschreibenKeineZeile)
{
    auto n1 = netz("0100", "1", 2016);
    // The two damages differ in their id, 11 and 12, and in column 5, but share network and
    // number. Column 5 shows which damage each row came from.
    schaden(n1, "S1", "1a", 11)->setze_string(5, CQString("erster"));
    schaden(n1, "S1", "1a", 12)->setze_string(5, CQString("zweiter"));
    schaden(nullptr, "S2");
    schaden(netz("0100", "3", 2017), "S3");
    CAuswertSchadenliste a;
    waehle(a);
    spalten(a, {5});
    ASSERT_TRUE(a.werte_aus(false));
    // The text for group 2 is the default voltage group of netz(), so the expectation does not
    // repeat a fixed wording.
    const QString spg = gib_spannung_text(static_cast<ESpannungsgruppe>(2));
    // The operator leads no cell of its own, so it follows the others.
    const std::vector<QStringList> erwartet = {{"1", spg, "S1", "0100", "erster"}, {"1", spg, "S1", "0100", "zweiter"}};
    EXPECT_EQ(zeilen(a), erwartet);
}

// Details not loaded are read into a record of the run's own; the shared
// damage is never written and a read error is logged, the damage listed.
TEST_F(Schadenliste, DetailsInEigenenSatzOhneSchreibenDesGeteilten)
{
    auto n = netz("0100", "1", 2016);
    CSchaden* s1 = schaden(n, "S1");
    CSchaden* s2 = schaden(n, "S2");
    s1->setze_geladen(false);
    s2->setze_geladen(false);
    // This text is what the list has to fall back on when reading the details of s2 fails.
    s2->setze_string(5, CQString("im Speicher"));
    int gelesen = 0;
    // Plays the database: s1 gets a new record with its own text, s2 an error and no record.
    // Comparing addresses works because the run passes the shared damage itself to the service.
    gib_schadenssatz_dienste().lies_details = [&](const CSchaden& s, CQString& fehler) -> std::unique_ptr<CSchaden> {
        ++gelesen;
        if (&s == s2) {
            fehler = CQString("Datenbank ist nicht verbunden!");
            return nullptr;
        }
        auto kopie = std::make_unique<CSchaden>(s.gib_schluessel());
        // The new record starts with nothing but the key, so the network is carried over from the
        // shared damage.
        kopie->setze_netz(s.gib_netz());
        kopie->setze_string(5, CQString("aus der Datenbank"));
        return kopie;
    };
    orvesta::test::CLogMitschnitt log;
    CAuswertSchadenliste a;
    waehle(a);
    spalten(a, {5});
    ASSERT_TRUE(a.werte_aus(false));
    EXPECT_EQ(gelesen, 2);
    EXPECT_EQ(fgeschrieben, 0);
    // The details that were read must stay in the separate record. The shared damage is still
    // marked as not loaded and its column 5 is still empty, although the row shows the text from
    // the database.
    EXPECT_FALSE(s1->ist_geladen());
    EXPECT_EQ(QString(s1->gib_string(5)), QString());
    ASSERT_EQ(a.num_of_rows, 2);
    const std::vector<QStringList> z = zeilen(a);
    EXPECT_EQ(z[0].last(), QString("aus der Datenbank"));
    EXPECT_EQ(z[1].last(), QString("im Speicher"));
    EXPECT_TRUE(log.zeilen.contains("ERROR|Datenbank ist nicht verbunden!")) << log.zeilen.join("\n").toStdString();

    // Without a reading service the damages are listed from memory and the
    // log says why their details are missing.
    gib_schadenssatz_dienste().lies_details = nullptr;
    // Emptied so that the count below covers the second run alone. Two damages lack their details,
    // but the log is to hold one message for the run, not one per damage.
    log.zeilen.clear();
    ASSERT_TRUE(a.werte_aus(false));
    EXPECT_EQ(a.num_of_rows, 2);
    EXPECT_EQ(fgeschrieben, 0);
    EXPECT_EQ(log.zeilen.filter("ohne geladene Einzelheiten").size(), 1);
}

TEST_F(Schadenliste, KomponentenfilterJeWahl)
{
    auto n = netz("0100", "1", 2016);
    // Location codes of the classic scheme: 1a substation (1), 2a network
    // station (6), 3a cable (10), 4b overhead line (18), 4i (21).
    for (const char* ort : {"1a", "2a", "3a", "4b", "4i"}) schaden(n, ort, ort);
    struct SFall {
        unsigned int wahl;
        QStringList nummern;
    };
    // 84 and 88 both find the substation 1a. 87 covers the overhead line as a whole and finds 4b
    // and 4i, while 105 and 108 pick one of them each. 100 matches none of the five damages and
    // must give an empty list.
    const SFall faelle[] = {{84, {"1a"}}, {85, {"2a"}}, {86, {"3a"}}, {87, {"4b", "4i"}},
                            {88, {"1a"}}, {105, {"4b"}}, {108, {"4i"}}, {100, {}}};
    for (const SFall& f : faelle) {
        SCOPED_TRACE(f.wahl);
        CAuswertSchadenliste a;
        waehle(a);
        // Without result columns a row still has its grouping cells, so the damage number can be
        // read at index 2. The number equals the location code here, which makes the expected
        // lists readable as locations.
        spalten(a, {});
        const int i = filter_index(a, 84);
        a.setze_filter_gewaehlt(i, true);
        // The filter is chosen by its label and not by its id, so two choices with the same label
        // cannot be told apart.
        a.waehle_filterwert(i, CAuswertSchadenliste::gib_komponentenfilter_text(f.wahl));
        ASSERT_TRUE(a.werte_aus(false));
        QStringList nummern;
        for (const QStringList& z : zeilen(a)) nummern << z.value(2);
        EXPECT_EQ(nummern, f.nummern);
    }
    // Switched off, every damage is listed.
    CAuswertSchadenliste a;
    waehle(a);
    ASSERT_TRUE(a.werte_aus(false));
    EXPECT_EQ(a.num_of_rows, 5);
}

// Scheme C offers the cable components 97 to 99 only; the plant-type entry
// and 98 (code 11, no scheme-C code) both read "undefiniert", and that
// label selects the substations.
TEST_F(Schadenliste, KomponentenfilterImSchemaC)
{
    fschema_c = true;
    auto n = netz("0100", "1", 2016);
    for (const char* ort : {"04A", "04B", "20A", "011"}) schaden(n, ort, ort);
    EXPECT_EQ(CAuswertSchadenliste::gib_komponentenfilter_text(84), QString("undefiniert"));
    EXPECT_EQ(CAuswertSchadenliste::gib_komponentenfilter_text(98), QString("undefiniert"));
    EXPECT_EQ(CAuswertSchadenliste::gib_komponentenfilter_text(97), QString("AnlageSchadensort:04A"));
    struct SFall {
        unsigned int wahl;
        QStringList nummern;
    };
    // Choosing 84 passes the label "undefiniert" and finds 20A. The damage at 011 is in the
    // network too but belongs to none of the three choices, so a filter that lets too much through
    // is noticed.
    for (const SFall& f : {SFall{97, {"04A"}}, SFall{99, {"04B"}}, SFall{84, {"20A"}}}) {
        SCOPED_TRACE(f.wahl);
        CAuswertSchadenliste a;
        waehle(a);
        spalten(a, {});
        const int i = filter_index(a, 84);
        EXPECT_EQ(a.gib_filterliste(i).size(), 4);
        a.setze_filter_gewaehlt(i, true);
        a.waehle_filterwert(i, CAuswertSchadenliste::gib_komponentenfilter_text(f.wahl));
        ASSERT_TRUE(a.werte_aus(false));
        QStringList nummern;
        for (const QStringList& z : zeilen(a)) nummern << z.value(2);
        EXPECT_EQ(nummern, f.nummern);
    }
}

// A cancel while the second damage is read ends the walk: false, the first
// row stays.
TEST_F(Schadenliste, AbbruchBehaeltZeilenUndAntwortetFalsch)
{
    auto n = netz("0100", "1", 2016);
    // Marked as not loaded so that each damage passes through the reading service, which is where
    // the test can cancel in the middle of a run.
    for (const char* nr : {"S1", "S2", "S3"}) schaden(n, nr)->setze_geladen(false);
    CAuswertSchadenliste a;
    waehle(a);
    int gelesen = 0;
    gib_schadenssatz_dienste().lies_details = [&](const CSchaden&, CQString&) -> std::unique_ptr<CSchaden> {
        // The flag is set during the second read. The run finishes that damage and stops before
        // the third, so there are two reads and two rows. The counter keeps rising in the later
        // run, so this condition does not hold again.
        if (++gelesen == 2) a.fabbruch = true;
        return nullptr;
    };
    EXPECT_FALSE(a.werte_aus(false));
    EXPECT_EQ(gelesen, 2);
    EXPECT_EQ(a.num_of_rows, 2);
    // The flag is cleared by hand before the second run, which then lists all three damages.
    a.fabbruch = false;
    ASSERT_TRUE(a.werte_aus(false));
    EXPECT_EQ(a.num_of_rows, 3);
}

TEST_F(Schadenliste, OhneModulUndLeereListeWerdenGemeldet)
{
    orvesta::test::CLogMitschnitt log;
    CAuswertSchadenliste a;
    waehle(a);
    // Damages outside the year: nothing listed, the log says why.
    schaden(netz("0100", "1", 2017), "S1");
    ASSERT_TRUE(a.werte_aus(false));
    EXPECT_EQ(a.num_of_rows, 0);
    // The message carries two counts: one damage known, and one of them outside the selected year.
    // An empty result is not a failure, so the run still answers true.
    EXPECT_EQ(log.zeilen.filter(QRegularExpression("Schadensliste leer: 1 .*1 außerhalb")).size(), 1)
        << log.zeilen.join("\n").toStdString();

    // No damage loaded (no damage module): an empty list, said so.
    fschaeden.clear();
    log.zeilen.clear();
    ASSERT_TRUE(a.werte_aus(false));
    EXPECT_EQ(a.num_of_rows, 0);
    EXPECT_EQ(log.zeilen.filter("Schadensliste leer: 0 ").size(), 1) << log.zeilen.join("\n").toStdString();
}

TEST_F(Schadenliste, ModusTitelUndKonfiguration)
{
    CQStringSteuer& menue = gib_sv_privat_auswertung_konfiguration_schadenliste();
    CQStringSteuer& modul = gib_sv_privat_auswertung_konfiguration_schadenliste_hm();
    // Both texts are global settings, so the former values are kept and written back at the end of
    // the test.
    const CQString alt1 = menue.gib_qwert();
    const CQString alt2 = modul.gib_qwert();
    CAuswertSchadenliste a;
    a.setze_auswertungsname(CQString("Schadensliste"));
    EXPECT_EQ(a.gib_titel(), a.CAuswertungen::gib_titel());
    a.schreibe_konfiguration(CQString("menue"));
    // The mode decides where a configuration is written: the text before this call goes to the
    // menu's variable, the one after it to the module's. Reading in mode 1 still returns the
    // menu's text, and the title shrinks to the plain evaluation name.
    a.setze_modus(1);
    EXPECT_EQ(a.gib_titel(), QString("Schadensliste"));
    a.schreibe_konfiguration(CQString("modul"));
    EXPECT_EQ(modul.gib_qwert(), QString("modul"));
    EXPECT_EQ(a.lese_konfiguration(), QString("menue"));

    const CQString standard = CAuswertSchadenliste::gib_standardkonfiguration();
    EXPECT_EQ(QString(standard).split(';').size(), 9);

    // The damage module's command: the default while nothing is stored in
    // its variable, then the stored text; always method 20, all operators
    // and voltage groups, mode 1.
    struct SFall {
        const char* gespeichert;
        QList<int> spalten;
    };
    // The second text asks for operator 0100 and group 2, yet the result must say "Alle" and 20.
    // Of the stored choices checked here only the columns are kept, in their stored order 60, 5
    // rather than sorted.
    for (const SFall& f : {SFall{"", {5, 14, 55, 61}}, SFall{"7;Meine;Blatt;0100;2;60,5;47;22;", {60, 5}}}) {
        SCOPED_TRACE(f.gespeichert);
        modul.setze_qwert(CQString(f.gespeichert));
        const std::unique_ptr<CBasisAuswertKonf> konf = CAuswertSchadenliste::gib_modulkonfiguration();
        ASSERT_TRUE(konf);
        EXPECT_EQ(konf->gib_nummer(), 20);
        EXPECT_EQ(konf->gib_evu(), QString("Alle"));
        EXPECT_EQ(konf->gib_spg(), 20);
        EXPECT_EQ(konf->gib_awmode(), 1);
        EXPECT_EQ(konf->gib_spalten(), f.spalten);
    }
    // A text that cannot be read as a configuration gives no object, and the command answers false
    // instead of falling back to the default.
    modul.setze_qwert(CQString("kaputt"));
    EXPECT_FALSE(CAuswertSchadenliste::gib_modulkonfiguration());
    EXPECT_FALSE(CAuswertSchadenliste::starte_vom_schadensmodul());
    menue.setze_qwert(alt1);
    modul.setze_qwert(alt2);
}

// The row action opens the damage of the row's operator, network, number
// and the evaluation's year.
TEST_F(Schadenliste, MaskeOeffnetDenSchadenDerZeile)
{
    // Same operator, network number and damage number as the next one; only the year differs.
    // Opening this damage would mean the lookup had ignored the evaluation's year.
    schaden(netz("0100", "1", 2015), "S1");
    CSchaden* s = schaden(netz("0100", "1", 2016), "S1");
    CAuswertSchadenliste a;
    waehle(a);
    ASSERT_TRUE(a.werte_aus(false));
    ASSERT_EQ(a.num_of_rows, 1);
    a.zeige_maske(0);
    EXPECT_EQ(fgeoeffnet, s);
    // Reset so that the pointer from the first call cannot hide the result of the second. Row 4
    // does not exist in a list of one row, so nothing may be opened.
    fgeoeffnet = nullptr;
    a.zeige_maske(4);
    EXPECT_EQ(fgeoeffnet, nullptr);
}

TEST_F(Schadenliste, ServerRechnetDieselbenZeilen)
{
    auto n1 = netz("0100", "1", 2016);
    auto n2 = netz("0200", "2", 2016, 0);
    // The three damages cover a cut number, unset values and a plain text, so the comparison also
    // shows that empty cells come back from the server unchanged.
    schaden(n1, "S1", "1a", 1)->setze_double(47, 12.9);
    schaden(n1, "S1", "2a", 2);
    schaden(n2, "S4", "3a", 3)->setze_string(5, CQString("Kabel"));
    const auto erzeuge = [this] {
        auto a = std::make_unique<CAuswertSchadenliste>();
        waehle(*a);
        spalten(*a, {1, 5, 14, 47, 55});
        return std::unique_ptr<CAuswertungen>(a.release());
    };
    const orvesta::test::SLokalUndServer r = orvesta::test::rechne_lokal_und_am_server(erzeuge);
    // The count is checked before the comparison, so two empty or equally shortened lists cannot
    // pass.
    ASSERT_EQ(r.lokal.size(), 3u);
    EXPECT_EQ(r.server, r.lokal);

    // A session that may not read network 0200's record leaves it out.
    SAuswertungsSitzung sitzung;
    const int32_t verboten = n2->fiddatenbank;
    // Reading rights are decided by the network's database id, which netz() numbers uniquely from
    // 10. Refusing the id of n2 removes S4 and leaves the two damages of operator 0100, whose
    // number stands in cell 3 behind the grouping cells.
    sitzung.darf_lesen = [verboten](int32_t id) { return id != verboten; };
    const orvesta::test::SLokalUndServer eingeschraenkt = orvesta::test::rechne_lokal_und_am_server(erzeuge, sitzung);
    ASSERT_EQ(eingeschraenkt.server.size(), 2u);
    for (const QStringList& z : eingeschraenkt.server) EXPECT_EQ(z.value(3), QString("0100"));
}

}  // namespace
