/*
 * Exports faults, fault locations, supply stages and switching failures to CSV files and compares
 * the text written, often byte for byte. The fixture builds networks and hangs faults on them,
 * puts the faults into the global list the writers read, and sets the export options. Customer
 * version, scheme, report year and options decide the columns and the form of the values, so each
 * test fixes them before it calls an export function. The fixture saves the options and catalogues
 * and puts them back at the end, because they outlive a test. The later tests cover abort, errors
 * while writing, field protection and number format.
 */
#include "tests/zevav/model/netzsammlung_testhilfe.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/stoerung_csv.h"
#include "zevav/model/stromglobal.h"

#include "foundation/gui/ccbaselog.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/einstellungswerte.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLocale>

#include <clocale>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using netz_test::fehler_von;
using netz_test::SammlungTest;
using netz_test::schluessel;

namespace {

// The three bytes of the UTF-8 byte-order mark, which the export puts in front of the header line.
const std::string BOM = "\xEF\xBB\xBF";

// Progress log that records the reported steps and can request an abort at a chosen one, which
// lets a test stop an export at a fixed point.
class TestLog : public CCBaseLog {
public:
    TestLog() : CCBaseLog(nullptr) {}
    void thread_beendet() override {}
    void setze_fortschritt(const unsigned int& schritt) override
    {
        schritte.push_back(schritt);
        // The abort is requested from inside the progress call, so the writer notices it during
        // its run. With abbruch_bei at 0 it never happens.
        if (abbruch_bei != 0 && schritt == abbruch_bei) setze_abbruch();
    }
    void setze_gesamtschritte(const unsigned int& anzahl) override { gesamt = anzahl; }
    void neue_textzeile(const CQString&, int) override {}

    unsigned abbruch_bei = 0;
    // Total number of steps the writer announced. It counts networks and not lines, as the tests
    // below show.
    unsigned gesamt = 0;
    std::vector<unsigned> schritte;
};

// The lines joined by CR LF, each ended by one, after the byte-order mark.
std::string csv(const std::vector<std::string>& zeilen)
{
    std::string text = BOM;
    for (const std::string& z : zeilen) text += z + "\r\n";
    return text;
}

// Number of fields of a line without quoted fields.
size_t felder(const std::string& zeile) { return static_cast<size_t>(std::count(zeile.begin(), zeile.end(), ';')) + 1; }

// Keeps the faults alive for the length of a test and undoes what a test changes in global state.
// Tests that alter an option or a catalogue should go through einstellen and katalog so that this
// works.
class StoerungCsv : public SammlungTest {
protected:
    StoerungCsv()
    {
        kunde(0);
        registriere_anwendung_einstellungen();
        // The current options are read before einstellen overwrites them, otherwise the destructor
        // would put back the test values.
        ftrenner = gib_csv_separator();
        fpunkt = ist_csv_dezimalpunkt();
        faufl = ist_csv_aufl_kennzeichen();
        fvu3 = einstellung_ist_ja("/Orvesta/CSV-VU>3min");
        // Basis for all tests: semicolon, decimal point, and codes written as codes without being
        // resolved to catalogue texts.
        einstellen(";", true, false);
        setze_einstellung_wert("/Orvesta/CSV-VU>3min", false);
    }
    ~StoerungCsv() override
    {
        einstellen(ftrenner, fpunkt, faufl);
        setze_einstellung_wert("/Orvesta/CSV-VU>3min", fvu3);
        for (auto& [k, eintraege] : fkataloge) k->setze_eintraege(eintraege);
        // The global list holds plain pointers into fstoerungen. It is emptied here, in the
        // destructor body, because the members and with them the faults are destroyed right after
        // it.
        gib_alle_stoerungen().clear();
        kunde(0);
    }

    // The arguments are the field separator, whether numbers use a decimal point and not a comma,
    // and whether codes are replaced by catalogue texts.
    static void einstellen(const QString& trenner, bool punkt, bool aufloesen)
    {
        setze_einstellung_wert("/Orvesta/CSV-Seperator", CQString(trenner));
        setze_csv_dezimalpunkt_einstellung(punkt);
        setze_einstellung_wert("/Orvesta/CSV-Aufl. Kennzeichen", aufloesen);
    }

    // Entries code -> text in the named catalogue (restored afterwards).
    void katalog(const char* name, const std::vector<std::pair<const char*, const char*>>& eintraege)
    {
        CInfoBasis* k = finde_infobasis(CQString(name));
        // A catalogue not yet present is created, and its initial entries are then saved like
        // those of any other.
        if (!k) k = new CInfoBasis(CQString(name));
        // Saved before the new entries replace the old ones. The destructor hands this copy back.
        fkataloge.emplace_back(k, k->gib_eintraege());
        CInfoEintraege liste;
        for (const auto& [code, text] : eintraege) {
            CInfoEintrag e;
            e.fcode = CQString(code);
            e.fkurztext = CQString(QString::fromUtf8(text));
            liste.push_back(e);
        }
        k->setze_eintraege(liste);
    }

    // Creates a network for voltage group, operator number, network number, report year and
    // scheme. The scheme belongs to the network here and is given separately to each fault.
    static std::shared_ptr<CGGDatensatz> neu(int spg, const char* evu, const char* nr, uint32_t jahr, uint32_t schema)
    {
        auto n = CGGDatensaetze::neuesNetz(schluessel(spg, evu, nr, jahr));
        n->fschema = schema;
        return n;
    }

    // Creates a fault in a network, enters it in the global list and returns a pointer that stays
    // valid until the test ends. The mode is the fault's own scheme and may differ from that of
    // the network.
    CStoerung* stoerung(const std::shared_ptr<CGGDatensatzBasis>& netz, const char* fo, int modus)
    {
        const CSchluessel k = netz->schluessel;
        auto st = std::make_unique<CStoerung>(modus, static_cast<int>(k.spgruppe));
        st->setze_schluessel(k);
        st->setze_o(CQString(fo));
        // The number is taken before the fault is appended, so the first one gets 700, the second
        // 701. The expected lines with a fault ID rely on this order of creation.
        st->setze_iddatenbank(static_cast<int>(fstoerungen.size()) + 700);
        // A fixed start, which appears in the files as 03.04.2020 05:06:07.
        st->setze_ta(CZeitVDN(3, 4, 2020, 5, 6, 7, 0));
        st->setze_gg(netz);
        gib_alle_stoerungen().push_back(st.get());
        fstoerungen.push_back(std::move(st));
        return fstoerungen.back().get();
    }

    // Adds a stage that starts on 01.02.2020 at 10:00:00 and lasts the given seconds: 90 ends it
    // at 10:01:30. A negative value puts the end before the start.
    static CVersorgungsstufen* stufe(CStoerung* st, int sekunden)
    {
        CVersorgungsstufen* vu = st->neue_versorgungsstufe(true);
        CZeitVDN beginn(1, 2, 2020, 10, 0, 0, 0);
        vu->setze_beginn_direkt(beginn);
        beginn.addiere_sekunden(sekunden);
        vu->setze_ende_direkt(beginn);
        return vu;
    }

    CQString datei(const char* name) const { return CQString(fverz.qpfad(QString::fromLatin1(name))); }
    std::string inhalt(const char* name) const { return orvesta::test::lese_datei(fverz.pfad(name)); }
    // The lines without their ends, the first without the byte-order mark.
    std::vector<std::string> zeilen(const char* name) const
    {
        std::vector<std::string> z = orvesta::test::lese_zeilen(fverz.pfad(name));
        // The mark is removed from the first line so that the tests can compare header texts
        // without it.
        if (!z.empty() && z[0].rfind(BOM, 0) == 0) z[0].erase(0, BOM.size());
        return z;
    }
    // Names in the test folder but the error log.
    QStringList dateien() const
    {
        // Hidden files are included, so a temporary file left behind under a dotted name would be
        // noticed as well.
        QStringList namen = QDir(fverz.qpfad()).entryList(QDir::Files | QDir::Hidden);
        namen.removeAll(QStringLiteral("fehler.txt"));
        return namen;
    }

    // Owner of the faults. The vector may move its pointers when it grows, but the faults stay
    // where they are, so the pointers in the global list remain valid.
    std::vector<std::unique_ptr<CStoerung>> fstoerungen;
    std::vector<std::pair<CInfoBasis*, CInfoEintraege>> fkataloge;
    CQString ftrenner;
    bool fpunkt = true;
    bool faufl = false;
    bool fvu3 = false;
};

// ---- the fault file ----

TEST_F(StoerungCsv, StoerungsdateiSchemaBExakt)
{
    // The 2021 network is created first but written second: the lines come in order of the report
    // year.
    auto n21 = neu(2, "10042", "N1", 2021, 1);
    auto n20 = neu(5, "10042", "H1", 2020, 1);
    CStoerung* a = stoerung(n21, "F;1", 1);
    // Covers the treatment of a remark in one text: line break and tab become blanks, the
    // separator becomes a comma, quotes are doubled and the field is put in quotes.
    a->setze_bemerkung(CQString("zwei\nZeilen; mit \"Zitat\"\tTab"));
    // Numbers are stored and codes are written: cause 13 appears as 20, effect 3 as 23 and fault
    // type 11 as 72.
    a->setze_anlass_nr(13);
    a->setze_auswirkung(3);
    a->setze_fehlerart(11);
    a->setze_unterbrechung(1);
    a->setze_hr(5);
    CStoerung* b = stoerung(n20, "F2", 1);
    b->setze_unterbrechung(0);
    b->setze_vdnrelevant(false);
    b->setze_naturkatastrophe(CQString("Sturm"));
    stoerung(n21, "SV", 1)->setze_schaltversager(true);
    stoerung(n21, "OB", 3);  // another scheme

    // Two of four faults count. The switching failure goes to a file of its own and the last fault
    // belongs to another scheme.
    EXPECT_EQ(exportiere_csv_s(datei("s.csv"), 1, nullptr), 2);
    // Compares the whole content, with byte-order mark and CR LF. An unset force majeure text is
    // written as a single blank, not as an empty field.
    EXPECT_EQ(inhalt("s.csv"),
              csv({"Störungsnummer;Berichtsjahr;Netzbetreibernummer;Netznummer;Spannungsgruppe;Netzart;"
                   "Sternpunktbehandlung;Erfassung selbserl Erdschlüsse;Störungsbeginn;Störungsanlass;"
                   "Störungsauswirkung;Fehlerart;Versorgungsunterbrechung;Rückwirkung;Bemerkungen;Höhere Gewalt;"
                   "Text Höhere Gewalt;FNN-relevant",
                   "F2;2020;10042;H1;5;3;2;2;03.04.2020 05:06:07;;;;Nein;;;0;Sturm;Nein",
                   "F,1;2021;10042;N1;2;3;2;2;03.04.2020 05:06:07;20;23;72;Ja;5;\"zwei Zeilen, mit \"\"Zitat\"\" "
                   "Tab\";0; ;Ja"}));
}

TEST_F(StoerungCsv, StoerungsdateiSchemaAMitAufloesung)
{
    // With a comma as separator and resolution switched on, texts that contain a comma have to
    // arrive in quotes.
    einstellen(",", true, true);
    katalog("Netzart", {{"3", "Kabelnetz"}});
    katalog("Fehlerort_A", {{"940", "fremdes Netz, Teil"}});
    katalog("Rueckwirkung aus nicht betrachtetem Netz", {{"5", "aus 110 kV"}});
    // The two years differ on purpose. The 2005 line leaves both force majeure fields empty, the
    // 2006 lines write Nein or Ja.
    auto n = neu(2, "10042", "N1", 2005, 0);
    auto m = neu(2, "10042", "N2", 2006, 0);
    CStoerung* alt = stoerung(n, "A1", 0);
    alt->neuer_fehlerort(true)->setze_vdn_code("940", true);
    alt->setze_hr(5);
    alt->setze_bemerkung(CQString("a,b"));
    stoerung(m, "A2", 4);  // scheme I goes with scheme A; no fault location
    CStoerung* a3 = stoerung(m, "A3", 0);
    a3->setze_hoehere_gewalt(true);
    a3->setze_anlass_nr(13);
    // The catalogue's name depends on the fault's scheme and year, so it is asked from the fault.
    // Cause 13 has the code "20", which this entry turns into Blitz.
    katalog(a3->gib_anlasskatalog_name().toUtf8().constData(), {{"20", "Blitz"}});

    EXPECT_EQ(exportiere_csv_s(datei("a.csv"), 0, nullptr), 3);
    EXPECT_EQ(zeilen("a.csv"), (std::vector<std::string>{
                                   "Störungsnummer,Berichtsjahr,Netzbetreibernummer,Netznummer,Spannungsgruppe,"
                                   "Netzart,Störungsanlass,Rückwirkung,Bemerkungen,Fehlerort,Höhere Gewalt,"
                                   "Text Höhere Gewalt,FNN-relevant",
                                   "A1,2005,10042,N1, 20,Kabelnetz,,aus 110 kV,\"a,b\",\"fremdes Netz, Teil\",,,Ja",
                                   "A2,2006,10042,N2, 20,Kabelnetz,, ,,,Nein, ,Ja",
                                   "A3,2006,10042,N2, 20,Kabelnetz,Blitz, ,,,Ja, ,Ja"}));
    // Scheme 4 and any other value write the same file.
    for (unsigned schema : {4u, 99999999u}) {
        EXPECT_EQ(exportiere_csv_s(datei("i.csv"), schema, nullptr), 3);
        // Scheme 0, scheme 4 and an unknown number share one layout and one selection of faults,
        // so the files are equal to the byte.
        EXPECT_EQ(inhalt("i.csv"), inhalt("a.csv")) << schema;
    }
}

TEST_F(StoerungCsv, OesterreichischeSpaltenUndSpaltenzahl)
{
    auto oa = neu(2, "10042", "O1", 2020, 2);
    auto ob = neu(2, "10042", "O2", 2020, 3);
    CStoerung* a = stoerung(oa, "OA", 2);
    a->setze_leitsystem(CQString("Anm;erkung"));
    a->setze_naturkatastrophe(CQString("Hochwasser"));
    stoerung(ob, "OB", 3);
    // This fault has mode 0 but lies in a network of scheme 2. It is not exported, so the fault's
    // own scheme decides and not that of the network.
    stoerung(oa, "A", 0);

    EXPECT_EQ(exportiere_csv_s(datei("oa.csv"), 2, nullptr), 1);
    const std::vector<std::string> z = zeilen("oa.csv");
    ASSERT_EQ(z.size(), 2u);
    EXPECT_EQ(z[0], "Störungsnummer;Berichtsjahr;Netzbetreibernummer;Netznummer;Spannungsgruppe;Netzart;"
                    "Störungsanlass;Rückwirkung;Bemerkungen;Fehlerort;Sonstige_ECG_Anmerkung;Naturkatastrophe;"
                    "XÜV-relevant");
    // The separator in the remark became a comma. The last column carries XÜV-relevant in place of
    // the German FNN-relevant.
    EXPECT_EQ(z[1], "OA;2020;10042;O1;2;3;;;;;Anm,erkung;Hochwasser;Ja");
    EXPECT_EQ(exportiere_csv_s(datei("ob.csv"), 3, nullptr), 1);
    // Header and data line are built separately, so both are counted. A column added to one alone
    // would shift the values.
    EXPECT_EQ(felder(zeilen("ob.csv")[0]), 18u);
    EXPECT_EQ(felder(zeilen("ob.csv")[1]), 18u);
}

TEST_F(StoerungCsv, LeereDateiOhneNetze)
{
    EXPECT_EQ(exportiere_csv_s(datei("s.csv"), 1, nullptr), 0);
    // Without faults the file is still written and holds the header line alone. The return value
    // counts data lines, hence 0.
    EXPECT_EQ(zeilen("s.csv").size(), 1u);
    EXPECT_EQ(exportiere_csv_f(datei("f.csv"), 1, nullptr), 0);
    EXPECT_EQ(exportiere_csv_v(datei("v.csv"), 1, nullptr), 0);
    EXPECT_EQ(exportiere_csv_sf(datei("sf.csv"), nullptr), 0);
    for (const char* name : {"f.csv", "v.csv", "sf.csv"}) EXPECT_EQ(zeilen(name).size(), 1u) << name;
}

// ---- customer columns ----

TEST_F(StoerungCsv, Kundenversion2SchemaB)
{
    kunde(2);
    auto hs = neu(6, "10042", "H1", 2020, 1);
    auto ms = neu(3, "10042", "M1", 2020, 1);
    CStoerung* h = stoerung(hs, "H", 1);
    // The values set here turn up in differently named columns: this one is L1, the AWE count is
    // km_anzstat, fortimpedanz is km_leistung and vadroueber is km_sp110.
    h->setze_vadrol1(true);
    h->setze_murvask_zwangslage(1);
    h->setze_murvask_meldung(0);
    // The two operating-error fields hold names and not Ja or Nein: 1 gives Leitstelle in the
    // first and 0 gives Murvask in the second.
    h->setze_murvask_fehlbedienung_leitst(1);
    h->setze_murvask_fehlbedienung_kunde(0);
    // Only hour and minute reach the file: 07:08:09 is written as 07:08.
    h->setze_km_vubeginn(CZeitVDN(1, 2, 2020, 7, 8, 9, 0));
    h->setze_anzahl_awe(0);
    h->setze_fortimpedanz(1.5);
    h->setze_vadroueber(true);
    h->setze_murvask_ortung(CQString("a;b"));
    h->neuer_fehlerort(true)->setze_int0(4);  // no station count of the fault
    stoerung(ms, "M", 1);

    EXPECT_EQ(exportiere_csv_s(datei("k.csv"), 1, nullptr), 2);
    const std::vector<std::string> z = zeilen("k.csv");
    ASSERT_EQ(z.size(), 3u);
    const std::string standard = "Störung-ID;Störungsnummer;Berichtsjahr;Netzbetreibernummer;Netznummer;"
                                 "Spannungsgruppe;Netzart;Sternpunktbehandlung;Erfassung selbserl Erdschlüsse;"
                                 "Störungsbeginn;Störungsanlass;Störungsauswirkung;Fehlerart;"
                                 "Versorgungsunterbrechung;Rückwirkung;Bemerkungen;Höhere Gewalt;"
                                 "Text Höhere Gewalt;FNN-relevant;";
    EXPECT_EQ(z[0], standard +
                        "Meldestelle;Eintreffen;Bekanntgabe;Zeit Bekanntgabe;Sonstiges;Fehlbed. Leitst./vor Ort;"
                        "Fehlbed. Kunde/Murvask;sonstige Fehlbed.;Mitarb. vor VU vor Ort;Ortung;"
                        "Netzgruppen gekuppel in;Erschlussdauer;L1;L2;L3;Zwangslage;Meldung;km_vubeginn;km_vuende1;"
                        "km_vuende2;km_vuende3;km_vuende;km_regzentrum;km_fehlerbeschr;km_bm;km_fo;km_uwbemerkung;"
                        "km_anzstat;km_anzkunde;km_vudauer1;km_vudauer2;km_vudauer3;km_vudauer;km_leistung;"
                        "km_gemeinde;km_vugemeinde1;km_vugemeinde2;km_vugemeinde3;km_vugemeinde;km_bemerkung;"
                        "km_sp10;km_sp20;km_sp30;km_sp110");
    EXPECT_EQ(z[1], "700;H;2020;10042;H1;6;3;2;2;03.04.2020 05:06:07;;;;;;;0; ;Ja;"
                    " ; ; ; ; ;Leitstelle;Murvask;;Nein;a,b; ; ;Ja;Nein;Nein;Ja;Nein;07:08; ; ; ; ; ; ; ; ; ;"
                    "0;;-1;-1;-1;-1;1.5; ; ; ; ; ; ;Nein;Nein;Nein;Ja");
    // Shows how unset values look under this version: blanks for texts and times, empty L1 to L3
    // fields, -1 for durations and Nein for the last four columns.
    EXPECT_EQ(z[2], "701;M;2020;10042;M1;3;3;2;2;03.04.2020 05:06:07;;;;;;;0; ;Ja;"
                    " ; ; ; ; ; ; ;;Nein; ; ; ;;;; ; ; ; ; ; ; ; ; ; ; ; ;"
                    ";;-1;-1;-1;-1;; ; ; ; ; ; ;Nein;Nein;Nein;Nein");
    // 19 standard columns including the leading fault ID, 9 shared customer columns and 35 for
    // scheme B, 63 in all.
    EXPECT_EQ(felder(z[0]), 19u + 9u + 35u);
}

TEST_F(StoerungCsv, Kundenversion2SchemaAMitUndOhneFehlerort)
{
    kunde(2);
    auto n = neu(2, "10042", "N1", 2020, 0);
    CStoerung* mit = stoerung(n, "MIT", 0);
    CVDNFehlerort* fe = mit->neuer_fehlerort(true);
    fe->setze_vdn_code("940", true);
    // Cause number 1 is written as code 11, and damage 1 as Ja.
    fe->setze_ursache(1);
    fe->setze_schaden(1);
    fe->fbetriebsmittelkenn = CQString("S;1");
    fe->fstrasse = CQString("Hauptstr.");
    fe->setze_strategie(true);
    CStoerung* leer = stoerung(n, "OHNE", 0);
    leer->neuer_fehlerort(true);  // a location whose cause has no code
    // Three cases that must not be confused: a filled location, an empty one and none at all.
    stoerung(n, "KEIN", 0);

    EXPECT_EQ(exportiere_csv_s(datei("k.csv"), 0, nullptr), 3);
    const std::vector<std::string> z = zeilen("k.csv");
    ASSERT_EQ(z.size(), 4u);
    EXPECT_EQ(z[0].substr(z[0].find("Fehlerort;")),
              "Fehlerort;Begin VU;Höhere Gewalt;Text Höhere Gewalt;FNN-relevant;Meldestelle;Eintreffen;Bekanntgabe;"
              "Zeit Bekanntgabe;Sonstiges;Fehlbed. Leitst./vor Ort;Fehlbed. Kunde/Murvask;sonstige Fehlbed.;"
              "Mitarb. vor VU vor Ort;Fehlerursache;Schäden;Schadens-Nr;Station/Inselnetz;Name Station/Inselnetz;"
              "Abgang;KSV1;KSV2;Ort;Teilort;Ortskürzel;Strasse;Strategie");
    // The column Begin VU carries the start of the fault itself, since no stage exists here.
    EXPECT_EQ(z[1], "700;MIT;2020;10042;N1;2;3;;;;940;03.04.2020 05:06:07;0; ;Ja; ; ; ; ; ; ; ;;Nein;"
                    "11;Ja;S,1; ; ; ; ; ; ; ; ;Hauptstr.;Ja");
    EXPECT_EQ(z[2], "701;OHNE;2020;10042;N1;2;3;;;;;03.04.2020 05:06:07;0; ;Ja; ; ; ; ; ; ; ;;Nein;"
                    ";; ; ; ; ; ; ; ; ; ; ;");
    // Without a location the 13 location columns are empty. An empty location above writes blanks
    // in most of them instead.
    EXPECT_EQ(z[3], "702;KEIN;2020;10042;N1;2;3;;;;;03.04.2020 05:06:07;0; ;Ja; ; ; ; ; ; ; ;;Nein;"
                    ";;;;;;;;;;;;");
    // 15 standard, 9 shared and 13 location columns make 37 in the header and in each data line,
    // with or without a location.
    for (const std::string& zeile : z) EXPECT_EQ(felder(zeile), 15u + 9u + 13u);
}

TEST_F(StoerungCsv, KopfDerKundenversionen)
{
    auto a = neu(2, "10042", "A", 2020, 0);
    auto b = neu(2, "10042", "B", 2020, 1);
    stoerung(a, "FA", 0);
    stoerung(b, "FB", 1);
    // Customer version, scheme, expected end of the header and number of columns.
    struct Fall {
        unsigned kv;
        unsigned schema;
        const char* ende;
        size_t spalten;
    };
    // The counts add up from the standard width: version 20 has 18 + 5 = 23 for scheme 1 and 13 +
    // 5 + 6 = 24 for scheme 0. Version 11 extends scheme 0 alone, and version 3 nothing.
    for (const Fall& f : {Fall{20, 1, ";FNN-relevant;Meldende Stelle;Netzbereich;Eintreffen;Bekanntgabe;Zeit Bekanntgabe", 23},
                          Fall{20, 0, ";Zeit Bekanntgabe;Fehlerursache;Gemeinde;Ortsteil;Strasse;Sonstige Ortsangaben;"
                                      "Ausfallbereiche", 24},
                          Fall{11, 1, ";Text Höhere Gewalt;FNN-relevant", 18},
                          Fall{11, 0, ";FNN-relevant;Fehlertyp;Betroffene Orte;Indirekt betroffene Orte;"
                                      "Störungsbeginn;Störungsende;Eintreffen", 19},
                          Fall{25, 0, ";FNN-relevant;Ersterfassser Name;Ersterfassser Datum;modifiziert Name;"
                                      "modifiziert Datum;abgeschlossen", 18},
                          Fall{3, 0, ";Fehlerort;Höhere Gewalt;Text Höhere Gewalt;FNN-relevant", 13}}) {
        kunde(f.kv);
        ASSERT_EQ(exportiere_csv_s(datei("k.csv"), f.schema, nullptr), 1);
        const std::vector<std::string> z = zeilen("k.csv");
        ASSERT_EQ(z.size(), 2u);
        const std::string ende(f.ende);
        // The length is limited by std::min because the subtraction is unsigned. A header shorter
        // than the expected end is compared as a whole and does not wrap round to a huge position.
        EXPECT_EQ(z[0].substr(z[0].size() - std::min(z[0].size(), ende.size())), ende) << f.kv << " " << f.schema;
        EXPECT_EQ(felder(z[0]), f.spalten) << f.kv << " " << f.schema;
        EXPECT_EQ(felder(z[1]), f.spalten) << f.kv << " " << f.schema;
    }
}

TEST_F(StoerungCsv, Kundenversionen20Und11Und25Werte)
{
    auto n = neu(2, "10042", "N1", 2020, 0);
    // One fault is exported under three customer versions. Each picks other fields from it, so
    // values meant for one version must not show up in another.
    CStoerung* st = stoerung(n, "F", 0);
    st->setze_murvask_meldestelle(CQString("Leitwarte"));
    st->setze_te(CZeitVDN(3, 4, 2020, 6, 0, 0, 0));
    st->setze_moart(CQString("Ort;A"));
    st->setze_userersteaenderung(CQString("Erika"));
    st->setze_zeitletzteaenderung(CZeitVDN(4, 4, 2020, 8, 9, 10, 0));
    st->setze_closed(true);
    CVDNFehlerort* fe = st->neuer_fehlerort(true);
    fe->fort = CQString("Dorf");
    fe->fstkabk = CQString("B1");

    kunde(20);
    ASSERT_EQ(exportiere_csv_s(datei("k.csv"), 0, nullptr), 1);
    std::string z = zeilen("k.csv")[1];
    // Cuts after the first ";Ja;", which is the relevance field, so that only the customer columns
    // are compared. A Ja in an earlier column would move the cut.
    EXPECT_EQ(z.substr(z.find(";Ja;") + 4), "Leitwarte; ; ; ; ;;Dorf; ; ; ;B1");
    kunde(11);
    ASSERT_EQ(exportiere_csv_s(datei("k.csv"), 0, nullptr), 1);
    z = zeilen("k.csv")[1];
    EXPECT_EQ(z.substr(z.find(";Ja;") + 4), " ;Ort,A; ;03.04.2020 05:06:07;03.04.2020 06:00:00; ");
    kunde(25);
    ASSERT_EQ(exportiere_csv_s(datei("k.csv"), 0, nullptr), 1);
    z = zeilen("k.csv")[1];
    // A missing date of first entry is written as 00.00.0000 00:00:00, whereas a missing name of
    // the last editor leaves the field empty.
    EXPECT_EQ(z.substr(z.find(";Ja;") + 4), "Erika;00.00.0000 00:00:00;;04.04.2020 08:09:10;Ja");
}

// ---- switching failures ----

TEST_F(StoerungCsv, SchaltversagerAllerSchemataNurInIhrerDatei)
{
    std::vector<std::shared_ptr<CGGDatensatz>> netze;
    // One switching failure in each of the schemes 0 to 4, with names SV0 to SV4 and IDs 700 to
    // 704.
    for (int schema = 0; schema <= 4; ++schema) {
        netze.push_back(neu(2, "10042", std::to_string(schema).c_str(), 2020, static_cast<uint32_t>(schema)));
        CStoerung* st = stoerung(netze.back(), ("SV" + std::to_string(schema)).c_str(), schema);
        st->setze_schaltversager(true);
        st->setze_ereignisart("3");
        st->setze_einsatz("2");
    }
    CVDNFehlerort* fe = fstoerungen[1]->neuer_fehlerort(true);
    fe->fbetriebsmittel = CQString("Schalter\nQ1");
    fe->fereignisursache = CQString("E7");
    fe->fbetriebsstelle = CQString("B2");
    fe->fnetzgrp = CQString("G;1");

    // This writer takes no scheme and puts the failures of all five schemes into one file.
    EXPECT_EQ(exportiere_csv_sf(datei("sf.csv"), nullptr), 5);
    const std::vector<std::string> z = zeilen("sf.csv");
    ASSERT_EQ(z.size(), 6u);
    EXPECT_EQ(z[0], "Störung-ID;Störungsnummer;Berichtsjahr;Netzbetreibernummer;Netznummer;Spannungsgruppe;Netzart;"
                    "Sternpunktbehandlung;Erfassung selbserl Erdschlüsse;Beginn;Ereignisart;Einsatz;"
                    "Gestörtes Betriebsmittel;Ereignisursache;Zuständige Betriebsstelle;UWSW;Netzgruppe;STK-Kennung;"
                    "STK-Bezeichung");
    // SV0 has no location, so the seven location columns are empty. SV1 below has one and writes
    // blanks for those not filled.
    EXPECT_EQ(z[1], "700;SV0;2020;10042;0;2;3;2;2;03.04.2020 05:06:07;3;2;;;;;;;");
    EXPECT_EQ(z[2], "701;SV1;2020;10042;1;2;3;2;2;03.04.2020 05:06:07;3;2;Schalter Q1;E7;B2; ;G,1; ; ");
    for (int schema = 0; schema <= 4; ++schema)
        EXPECT_EQ(z[static_cast<size_t>(schema) + 1].substr(4, 4), "SV" + std::to_string(schema) + ";");

    // Counter-check: the other two exports return 0 for these same faults in every scheme.
    for (unsigned schema : {0u, 1u, 2u, 3u, 4u}) {
        EXPECT_EQ(exportiere_csv_s(datei("s.csv"), schema, nullptr), 0) << schema;
        EXPECT_EQ(exportiere_csv_f(datei("f.csv"), schema, nullptr), 0) << schema;
    }

    einstellen(";", true, true);
    // The fault carries E7 but the catalogue holds just E8. With resolution on, a code without an
    // entry yields an empty field and not the code.
    katalog("Ereignisursache", {{"E8", "anderes"}});
    katalog("Betriebsstelle", {{"B2", "Nord"}});
    katalog("Ereignisart", {{"3", "Versagen"}});
    EXPECT_EQ(exportiere_csv_sf(datei("sf.csv"), nullptr), 5);
    EXPECT_EQ(zeilen("sf.csv")[2], "701;SV1;2020;10042;1; 20;;;;03.04.2020 05:06:07;Versagen;;Schalter Q1;;Nord; ;G,1; ; ");
}

// ---- writing through a temporary file ----

TEST_F(StoerungCsv, AbbruchLaesstAlteDateiUnveraendert)
{
    auto n1 = neu(2, "10042", "N1", 2020, 1);
    auto n2 = neu(2, "10042", "N2", 2021, 1);
    // Each fault gets a location and a stage, so that all three writers have one line to write for
    // each network.
    stoerung(n1, "F1", 1)->neuer_fehlerort(true);
    stoerung(n2, "F2", 1)->neuer_fehlerort(true);
    stufe(fstoerungen[0].get(), 600);
    stufe(fstoerungen[1].get(), 600);
    // Brings the three exports to one signature with scheme 1, so that the same steps can run for
    // each.
    const std::vector<std::function<int(const CQString&, CCBaseLog*)>> schreiber = {
        [](const CQString& d, CCBaseLog* log) { return exportiere_csv_s(d, 1, log); },
        [](const CQString& d, CCBaseLog* log) { return exportiere_csv_f(d, 1, log); },
        [](const CQString& d, CCBaseLog* log) { return exportiere_csv_v(d, 1, log); },
    };
    for (const auto& schreibe : schreiber) {
        orvesta::test::schreibe_datei(fverz.pfad("alt.csv"), "alt\n");
        TestLog log;
        // The abort comes at the second of two networks, when the export is already under way.
        log.abbruch_bei = 2;
        EXPECT_EQ(schreibe(datei("alt.csv"), &log), 0);
        EXPECT_EQ(log.gesamt, 2u);
        // An aborted export returns 0 and the previous file keeps its content. The new text must
        // therefore not go straight into the target.
        EXPECT_EQ(inhalt("alt.csv"), "alt\n");
        // Nothing else may remain in the folder, so the temporary file is removed after an abort
        // as well as after success.
        EXPECT_EQ(dateien(), QStringList{QStringLiteral("alt.csv")});

        TestLog ganz;
        EXPECT_EQ(schreibe(datei("alt.csv"), &ganz), 2);
        EXPECT_EQ(ganz.schritte, (std::vector<unsigned>{1, 2}));
        // The header and one line for each of the two networks have replaced the old text.
        EXPECT_EQ(zeilen("alt.csv").size(), 3u);
        EXPECT_EQ(dateien(), QStringList{QStringLiteral("alt.csv")});
    }
}

TEST_F(StoerungCsv, FehlerBeimZeilenbauLaesstAlteDateiUnveraendert)
{
    auto n = neu(2, "10042", "N1", 2020, 1);
    // The cast stores a number outside the code table, which makes the conversion throw while the
    // line is being built.
    stoerung(n, "F1", 1)->schluessel().sternpunkt = static_cast<ESternpunkt>(9);  // no code
    orvesta::test::schreibe_datei(fverz.pfad("alt.csv"), "alt\n");
    // Unlike the code getters of the record, the export passes the error on to its caller. The old
    // file and the folder must still be as before.
    EXPECT_ANY_THROW(exportiere_csv_s(datei("alt.csv"), 1, nullptr));
    EXPECT_EQ(inhalt("alt.csv"), "alt\n");
    EXPECT_EQ(dateien(), QStringList{QStringLiteral("alt.csv")});
}

TEST_F(StoerungCsv, DateiNichtZuOeffnen)
{
    // The folder fehlt does not exist, so no file can be created at this path.
    const CQString name(fverz.qpfad(QStringLiteral("fehlt/s.csv")));
    struct Fall {
        const char* methode;
        std::function<void()> aufruf;
    };
    for (const Fall& f : {Fall{"exportiere_csv_s", [&] { exportiere_csv_s(name, 1, nullptr); }},
                          Fall{"exportiere_csv_sf", [&] { exportiere_csv_sf(name, nullptr); }},
                          Fall{"exportiere_csv_f", [&] { exportiere_csv_f(name, 1, nullptr); }},
                          Fall{"exportiere_csv_v", [&] { exportiere_csv_v(name, 1, nullptr); }}}) {
        const CQFehler fehler = fehler_von(f.aufruf);
        EXPECT_EQ(fehler.gib_typ(), E_EINGABEFEHLER);
        // The exports are free functions, yet they report the class ID of CStoerung together with
        // their own function name.
        EXPECT_EQ(fehler.gib_klasse(), CStoerung::klassen_id());
        EXPECT_EQ(fehler.gib_methode().toStdString(), f.methode);
        EXPECT_EQ(fehler.gib_text(), QStringLiteral("Kann Datei '%1' nicht zum Schreiben oeffnen!").arg(name));
    }
    EXPECT_TRUE(dateien().isEmpty());
}

// ---- the fault-location file ----

TEST_F(StoerungCsv, FehlerortdateiExakt)
{
    einstellen(";", false, false);
    auto mutter = neu(2, "10042", "N1", 2021, 1);
    // A virtual network under N1. Its fault is written with the network number V1 but with the
    // operator and year of the mother.
    auto virt = CGGDatensaetze::erzeuge_virtuelles_netz(mutter, CQString("V1"), CQString("Teilnetz"));
    CStoerung* a = stoerung(virt, "F;1", 1);
    CVDNFehlerort* fe = a->neuer_fehlerort(true);
    fe->setze_vdn_code("940", true);
    fe->setze_ausfallart_code("1", true);
    fe->setze_ausdauer_direkt(1.5);
    fe->setze_schaden(0);
    // Stored as 2 and written as 12. The damage value has three outcomes in the expected lines: 0
    // is Nein, 1 is Ja and unset is Undefiniert.
    fe->setze_ursache(2);
    // The equipment identifier keeps its semicolon and is put in quotes, while the fault number
    // "F;1" gets a comma instead. The tab becomes a blank in both styles.
    fe->fbetriebsmittelkenn = CQString("K;1\t2");
    fe->fbetriebsmittelname = CQString("Kabel");
    CVDNFehlerort* zweiter = a->neuer_fehlerort(true);
    // Numbers are written with six significant digits, so 1234567 becomes 1,23457e+06 with the
    // decimal comma.
    zweiter->setze_ausdauer_direkt(1234567.0);
    zweiter->setze_schaden(1);
    stoerung(mutter, "OHNE", 1);  // no fault location: no line
    stoerung(mutter, "F3", 1)->neuer_fehlerort(true);

    TestLog log;
    // The result counts locations, here 2 + 0 + 1, while the log counts networks.
    EXPECT_EQ(exportiere_csv_f(datei("f.csv"), 1, &log), 3);
    EXPECT_EQ(log.gesamt, 2u);  // the virtual network counts as a step
    EXPECT_EQ(inhalt("f.csv"), csv({"Störungsnummer;Berichtsjahr;Netzbetreibernummer;Netznummer;Fehlerort;Ausfallart;"
                                    "Aus-Dauer;Schäden;Betriebsmittelkennung;Betriebsmittelname;Fehlerursache",
                                    "F,1;2021;10042;V1;940;1;1,5;Nein;\"K;1 2\";Kabel;12",
                                    "F,1;2021;10042;V1;;;1,23457e+06;Ja;;;",
                                    "F3;2021;10042;N1;;;;Undefiniert;;;"}));
}

TEST_F(StoerungCsv, FehlerortdateiKundenversionen)
{
    // Location texts come from the location catalogues: none here, whatever
    // earlier tests loaded.
    std::vector<std::string> namen;
    // The names are collected first and the catalogues emptied afterwards, so that the list is not
    // being walked while katalog works on it.
    for (const CInfoBasis* k : gib_infobasis_liste())
        if (k && QString(k->gib_name()).startsWith(QLatin1String("Fehlerort"))) namen.push_back(QString(k->gib_name()).toStdString());
    for (const std::string& name : namen) katalog(name.c_str(), {});
    auto n = neu(2, "10042", "N1", 2020, 1);
    CStoerung* a = stoerung(n, "A", 1);
    // The first location stays empty and the second is filled, which shows the numbering and the
    // unset values side by side.
    a->neuer_fehlerort(true);
    CVDNFehlerort* fe = a->neuer_fehlerort(true);
    fe->fbetriebsmittelname = CQString("Name;1");
    fe->fzwischenstat = CQString("ZS");
    fe->fundstat = CQString("US");
    fe->fnetzgrp = CQString("G;2");
    fe->fuwsw = CQString("U;W");
    fe->setze_strategie(true);
    // Damage slot 2 gets the count 3 and the kind 0, whose code is 000. Slot 1 stays empty, so the
    // pair has to appear in the second pair of columns.
    fe->setze_anzschaden_direkt(2, 3);
    fe->setze_schadenart_direkt(2, 0);
    fe->setze_schadenart_direkt(3, 1);  // a kind without count is not written
    stoerung(n, "B", 1)->neuer_fehlerort(true);

    kunde(2);
    ASSERT_EQ(exportiere_csv_f(datei("f.csv"), 1, nullptr), 3);
    std::vector<std::string> z = zeilen("f.csv");
    EXPECT_EQ(z[0], "FO-ID;Störung-ID;FE-Num;Störungsnummer;Berichtsjahr;Netzbetreibernummer;Netznummer;Fehlerort;"
                    "Ausfallart;Aus-Dauer;Schäden;Fehlerursache;Schadens-Nr;UWSW;Netzgruppe;STK-Kennung;"
                    "STK-Bezeichung;zwischenStat (Kennung);undStat (Kennung);zwischenStat (Name);undStat (Name);"
                    "Strategie");
    // FO-ID runs on through the whole file, while FE-Num starts at 1 again for each fault: 1, 2
    // and then 3 with FE-Num 1.
    EXPECT_EQ(z[1], "1;700;1;A;2020;10042;N1;;;;Undefiniert;; ; ; ; ; ; ; ; ; ;Nein");
    EXPECT_EQ(z[2], "2;700;2;A;2020;10042;N1;;;;Undefiniert;; ;\"U;W\";G,2; ; ;ZS;US; ; ;Ja");
    EXPECT_EQ(z[3], "3;701;1;B;2020;10042;N1;;;;Undefiniert;; ; ; ; ; ; ; ; ; ;Nein");

    kunde(20);
    ASSERT_EQ(exportiere_csv_f(datei("f.csv"), 1, nullptr), 3);
    z = zeilen("f.csv");
    EXPECT_EQ(z[0].substr(z[0].find(";UW;")),
              ";UW;Abgang;Gemeinde1;Ortsteil1;zwischen Station;Gemeinde2;Ortsteil2;und Station;"
              "Anzahl Schaden1;Schaden1;Anzahl Schaden2;Schaden2;Anzahl Schaden3;Schaden3;Anzahl Schaden4;Schaden4;"
              "Anzahl Schaden5;Schaden5");
    // Version 20 joins equipment name and intermediate station into one field, "Name,1 ZS". Inside
    // it the separator becomes a comma, though the name's own column keeps it in quotes.
    EXPECT_EQ(z[2], "A;2020;10042;N1;;;;Undefiniert;;\"Name;1\";;\"U;W\";\"G;2\"; ; ;Name,1 ZS; ; ; ; ; ;3;000; ; ; ; ; ; ");
    // 11 standard columns, 8 for the place and 5 pairs of damage count and kind.
    EXPECT_EQ(felder(z[0]), 29u);

    kunde(1);
    einstellen(";", true, true);
    // Resolved texts are protected too: the semicolon of the catalogue text becomes a comma in the
    // file.
    katalog("VDN-Schaden", {{"000", "Mast; Holz"}});
    ASSERT_EQ(exportiere_csv_f(datei("f.csv"), 1, nullptr), 3);
    z = zeilen("f.csv");
    EXPECT_EQ(z[0], "Störungsnummer;Berichtsjahr;Netzbetreibernummer;Netznummer;Fehlerort;Ausfallart;Aus-Dauer;"
                    "Schäden;Betriebsmittelkennung;Betriebsmittelname;UWSW;zwischenStat;undStat;Anzahl Schaden1;"
                    "Schaden1;Anzahl Schaden2;Schaden2;Anzahl Schaden3;Schaden3;Anzahl Schaden4;Schaden4;"
                    "Anzahl Schaden5;Schaden5");
    // The same value "U;W" is written as U,W here but was quoted under versions 2 and 20. How a
    // field is protected depends on the version.
    EXPECT_EQ(z[2], "A;2020;10042;N1;;;;Undefiniert;;\"Name;1\";U,W;ZS;US; ; ;3;Mast, Holz; ; ; ; ; ; ");

    kunde(3);
    ASSERT_EQ(exportiere_csv_f(datei("f.csv"), 1, nullptr), 3);
    // Version 3 adds nothing, so this is the standard width.
    EXPECT_EQ(felder(zeilen("f.csv")[0]), 11u);
}

// ---- the stage file ----

TEST_F(StoerungCsv, StufendateiExakt)
{
    einstellen(";", false, false);
    auto n = neu(2, "10042", "N1", 2020, 1);
    auto alt = neu(2, "10042", "N0", 2005, 1);
    CStoerung* a = stoerung(n, "F;1", 1);
    // 90 seconds are 1,5 minutes, the factor for the minute columns: 10 customers give 15, 2
    // stations give 3 and 0,5 of active power gives 0,75.
    CVersorgungsstufen* vu = stufe(a, 90);
    vu->setze_anz_unterbr_kunden_direkt(10);
    vu->setze_anz_unterbr_stationen_direkt(2);
    vu->setze_unterbr_wirkleistung_direkt(0.5);
    vu->setze_stkennung(CQString("K\t1"));
    vu->setze_sttext(CQString("Haupt;straße"));
    vu->setze_vdnrelevant(false);
    // A stage without an end has empty duration and customer minutes, yet the active power minutes
    // still read 0.
    CVersorgungsstufen* offen = a->neue_versorgungsstufe(true);
    offen->setze_beginn_direkt(CZeitVDN(1, 2, 2020, 10, 0, 0, 0));
    offen->setze_vutyp(2);
    // The end lies one minute before the start. The duration is written as 0 and not as -1.
    CVersorgungsstufen* rueckwaerts = stufe(a, -60);
    // Type 9 has no name, so its field stays empty, while type 2 above gives Weiterverteiler.
    rueckwaerts->setze_vutyp(9);
    // In the 2005 network the type field is empty, although a stage of 2020 with its type left
    // alone is written as ONS-Trafo.
    stufe(stoerung(alt, "ALT", 1), 600);

    EXPECT_EQ(exportiere_csv_v(datei("v.csv"), 1, nullptr), 4);
    EXPECT_EQ(inhalt("v.csv"),
              csv({"Störungsnummer;Berichtsjahr;Netzbetreibernummer;Netznummer;Beginn;Ende;Dauer;"
                   "Unterbrochene Kunden;Unterbrochene KundenMinuten;Unterbrochene Stationen;"
                   "Unterbrochene StationenMinuten;Unterbrochene Bemessungsscheinleistung;"
                   "Unterbrochene BemessungsscheinleistungMinuten;Unterbrochene Wirkleistung;"
                   "Unterbrochene WirkleistungMinuten;Stationskennung;Stationsname;Unterbrechungstyp;FNN-relevant",
                   "ALT;2005;10042;N0;01.02.2020 10:00:00;01.02.2020 10:10:00;10;;;;;;;;0;;;;Ja",
                   "F,1;2020;10042;N1;01.02.2020 10:00:00;01.02.2020 10:01:30;1,5;10;15;2;3;;;0,5;0,75;K 1;"
                   "Haupt,straße;ONS-Trafo;Nein",
                   "F,1;2020;10042;N1;01.02.2020 10:00:00;;;;;;;;;;0;;;Weiterverteiler;Ja",
                   "F,1;2020;10042;N1;01.02.2020 10:00:00;01.02.2020 09:59:00;0;;;;;;;;0;;;;Ja"}));
}

TEST_F(StoerungCsv, StufendateiNurUeber3Minuten)
{
    kunde(2);
    setze_einstellung_wert("/Orvesta/CSV-VU>3min", true);
    auto n = neu(2, "10042", "N1", 2020, 1);
    CStoerung* a = stoerung(n, "A", 1);
    // Exactly three minutes is not over three minutes: 180 seconds are left out and 181 are kept.
    stufe(a, 180);
    stufe(a, 60);
    stufe(a, 181)->setze_gemeindeschluessel(CQString("T1"));
    stufe(stoerung(n, "B", 1), 100);
    stufe(stoerung(n, "C", 1), 200);

    // Two of five stages remain. Fault B has none above the limit and therefore no line at all.
    EXPECT_EQ(exportiere_csv_v(datei("v.csv"), 1, nullptr), 2);
    const std::vector<std::string> z = zeilen("v.csv");
    ASSERT_EQ(z.size(), 3u);
    EXPECT_EQ(z[0].substr(0, 25), "VU-ID;Störung-ID;VU-Num;");
    EXPECT_EQ(z[0].substr(z[0].find(";Stationsname;")),
              ";Stationsname;Trafokennung;Trafoklasse;Netzbetreibername-Trafo;Netzbetreibernummer-Trafo;"
              "Unterbrechungstyp;FNN-relevant");
    // The stage is the third of its fault but gets VU-Num 1, so the numbers count the lines
    // written and not the stages stored. 181 seconds give 3.01667 minutes.
    EXPECT_EQ(z[1], "1;700;1;A;2020;10042;N1;01.02.2020 10:00:00;01.02.2020 10:03:01;3.01667;;;;;;;;0;;;T1;;;;"
                    "ONS-Trafo;Ja");
    EXPECT_EQ(z[2], "2;702;1;C;2020;10042;N1;01.02.2020 10:00:00;01.02.2020 10:03:20;3.33333;;;;;;;;0;;;;;;;"
                    "ONS-Trafo;Ja");
}

TEST_F(StoerungCsv, StufendateiOesterreichUndKundenversion20)
{
    kunde(20);
    auto n = neu(2, "10042", "O1", 2020, 3);
    CStoerung* a = stoerung(n, "OB", 3);
    CVersorgungsstufen* vu = stufe(a, 600);
    // In the Austrian layout the type becomes a yes or no column: 1 is written as Ja under
    // MSMS_Trafo, and the untouched second stage as Nein.
    vu->setze_vutyp(1);
    vu->setze_gemeinde(CQString("Ort;Nord"));
    vu->setze_uw(CQString("UW1"));
    stufe(a, 600);

    EXPECT_EQ(exportiere_csv_v(datei("v.csv"), 3, nullptr), 2);
    const std::vector<std::string> z = zeilen("v.csv");
    ASSERT_EQ(z.size(), 3u);
    // Version 20 appends four columns for the place behind the relevance column. Unset ones hold a
    // blank.
    EXPECT_EQ(z[0].substr(z[0].find(";Stationsname;")),
              ";Stationsname;MSMS_Trafo;XÜV-relevant;UW;Abgang;Gemeinde;Ortsteil");
    EXPECT_EQ(z[1], "OB;2020;10042;O1;01.02.2020 10:00:00;01.02.2020 10:10:00;10;;;;;;;;0;;;Ja;Ja;UW1; ;Ort,Nord; ");
    EXPECT_EQ(z[2], "OB;2020;10042;O1;01.02.2020 10:00:00;01.02.2020 10:10:00;10;;;;;;;;0;;;Nein;Ja; ; ; ; ");
}

// ---- separators and numbers ----

TEST_F(StoerungCsv, AndererTrennerWirdGeschuetzt)
{
    einstellen("|", false, false);
    auto n = neu(2, "10|42", "N1", 2020, 1);
    // Holds a semicolon and the current separator. The semicolon still turns into a comma, and the
    // bar makes the field quoted.
    CStoerung* a = stoerung(n, "F;1|2", 1);
    a->setze_bemerkung(CQString("a|b;c"));
    CVDNFehlerort* fe = a->neuer_fehlerort(true);
    fe->setze_ausdauer_direkt(0.25);
    fe->fbetriebsmittelkenn = CQString("K|1");

    ASSERT_EQ(exportiere_csv_s(datei("s.csv"), 1, nullptr), 1);
    // The remark is treated the other way round from the fault number: the bar becomes a comma,
    // and the semicolon stays because it separates nothing here.
    EXPECT_EQ(zeilen("s.csv")[1], "\"F,1|2\"|2020|\"10|42\"|N1|2|3|2|2|03.04.2020 05:06:07||||Nein||a,b;c|0| |Ja");
    ASSERT_EQ(exportiere_csv_f(datei("f.csv"), 1, nullptr), 1);
    EXPECT_EQ(zeilen("f.csv")[1], "\"F,1|2\"|2020|\"10|42\"|N1|||0,25|Undefiniert|\"K|1\"||");
}

TEST_F(StoerungCsv, ZahlenUnabhaengigVomGebietsschema)
{
    auto n = neu(2, "10042", "N1", 2020, 1);
    // Chosen to show a decimal sign and a possible thousands separator: 1234.5 over 1.5 minutes
    // makes 1851.75.
    stufe(stoerung(n, "F", 1), 90)->setze_unterbr_wirkleistung_direkt(1234.5);
    // Copied into a string, because a later setlocale call may overwrite the text behind the
    // returned pointer.
    const std::string alt = setlocale(LC_NUMERIC, nullptr);
    const QLocale qt_alt;
    // A failed setlocale changes nothing, so the test can be skipped here without restoring
    // anything.
    if (!setlocale(LC_NUMERIC, "de_DE.utf8")) GTEST_SKIP() << "kein deutsches Gebietsschema";
    // The C library and Qt keep separate locales, and a writer might use either for numbers. Both
    // are switched to German.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const int anzahl = exportiere_csv_v(datei("v.csv"), 1, nullptr);
    // Both locales are put back before the first assertion, since a failing ASSERT leaves the test
    // at once and would carry the German setting into later tests.
    setlocale(LC_NUMERIC, alt.c_str());
    QLocale::setDefault(qt_alt);
    ASSERT_EQ(anzahl, 1);
    EXPECT_EQ(zeilen("v.csv")[1], "F;2020;10042;N1;01.02.2020 10:00:00;01.02.2020 10:01:30;1.5;;;;;;;1234.5;1851.75;;;"
                                  "ONS-Trafo;Ja");
}

}  // namespace
