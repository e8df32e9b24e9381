// The exchange-file import jobs: summary lines and their levels, the
// error line of a failed read, which follow-up saves run, the removal of
// new empty networks after a cancelled network import; on SQLite and
// MariaDB the binary fault import's save by import mode.
#include "tests/users/db/bv_logsammler.h"
#include "tests/zevav/db/job_testlog.h"
#include "tests/zevav/db/stoerungsliste_testdatenbank.h"
#include "tests/zevav/model/struktur_testhilfe.h"

#include "zevav/db/austausch_import.h"
#include "zevav/db/importthread.h"
#include "zevav/db/stoerung_speichern.h"
#include "zevav/db/strukturen_erzeugen.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatzvirtuell.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/stoerung_binaer.h"
#include "zevav/model/stromglobal.h"
#include "zevav/model/struktur.h"

#include "foundation/core/sessionvars.h"
#include "foundation/steuer/cqfehler.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using orvesta::test::CJobTestLog;

// Access mode 1 and the database flag as a test sets them; both come back.
class CModusSicherung {
public:
    // Both values are saved before the body changes the mode. The database flag is saved but not
    // set, so a test that depends on it has to set it itself.
    CModusSicherung() : fmodus(CSessionVars::gib_instanz().gib_modus()), fmit_db(mit_datenbank())
    {
        CSessionVars::gib_instanz().setze_modus_wert(1);
    }
    // As a fixture member this runs after TearDown, so clean-up code there still sees mode 1.
    ~CModusSicherung()
    {
        setze_mit_datenbank(fmit_db);
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
    }

private:
    int fmodus;
    bool fmit_db;
};

// ---------------------------------------------------------------------------
// Structure records

class StrukturImport : public struktur_test::StrukturTest {
protected:
    // The service set by a test refers to local variables of that test, so it must be gone before
    // another test can call it.
    ~StrukturImport() override { setze_struktur_dienste({}); }

    // Four records of 2016, one of them (0815/3) held already: 3 read, 1
    // skipped.
    CQString datei()
    {
        // Record 3 has to be held before the import reads the file: 1, 2 and 4 are then new and 3
        // is skipped. Calling this again without emptying CStrukturen would find all four held and
        // change the counts.
        CStrukturen::neueStruktur(struktur_test::schluessel("0815", "3", 2016));
        std::string xml = "<FNN-Daten><Strukturdaten><Berichtsjahr>2016</Berichtsjahr>";
        for (const char* nr : {"1", "2", "3", "4"})
            xml += std::string("<Netzgebiet><Netzbetreibernummer>0815</Netzbetreibernummer><Netzgebietsnummer>") + nr +
                   "</Netzgebietsnummer></Netzgebiet>";
        xml += "</Strukturdaten></FNN-Daten>";
        schreibe("s.xml", xml);
        return pfad("s.xml");
    }

    CModusSicherung fmodus;
};

// Compared character by character, including the two spaces before the dash. The counts follow
// from datei().
const QString kStrukturSumme =
    QStringLiteral("Import aus XML-Strukturdatei - gelesen: 3 Stuktur(en)  - überlesen: 1 Stuktur(en)");

TEST_F(StrukturImport, OhneDatenbankNurDieZusammenfassung)
{
    setze_mit_datenbank(false);
    const CQString d = datei();
    CJobTestLog log;
    CImport::ImpStruktur(&log, d);
    // A summary that reports skipped records is logged at level 1; the imports below that skip
    // nothing log theirs at 0.
    EXPECT_EQ(log.level(kStrukturSumme), 1);
    EXPECT_EQ(CStrukturen::gib_anzahl(), 4);
    // The summary being the last line shows that no save was started without a database. The four
    // records are the one held before and the three read.
    EXPECT_EQ(log.texte().last(), kStrukturSumme);
    EXPECT_TRUE(log.ist_offen_halten());
}

// With a database the new records are created; a record that cannot be
// created fails the job in its own log.
TEST_F(StrukturImport, MitDatenbankWerdenDieNeuenErzeugt)
{
    setze_mit_datenbank(true);
    for (bool erzeugbar : {false, true}) {
        SCOPED_TRACE(erzeugbar);
        // Each round starts empty; otherwise the records of the first round would be skipped in
        // the second and the summary would not match.
        CStrukturen::loesche_alle();
        int erzeugt = 0;
        if (erzeugbar)
            setze_struktur_dienste({[&](CStruktur&) {
                // The returned text is the error message, so an empty one reports success.
                ++erzeugt;
                return CQString();
            }});
        else
            setze_struktur_dienste({});
        const CQString d = datei();
        CJobTestLog log;
        CImport::ImpStruktur(&log, d);
        const QStringList t = log.texte();
        // The position splits the log into the lines of the import and those of the save that
        // follows; a line with a single space separates them.
        const int summe = t.indexOf(kStrukturSumme);
        ASSERT_GE(summe, 0);
        ASSERT_GT(t.size(), summe + 1);
        EXPECT_EQ(t[summe + 1], QStringLiteral(" "));
        // every record without database id, the one held before as well
        EXPECT_EQ(erzeugt, erzeugbar ? 4 : 0);
        // The search starts behind the summary, so only errors of the save count. It uses an index
        // from texte() on log.zeilen, which works as long as both hold the same lines in the same
        // order.
        const bool fehler_danach = std::any_of(log.zeilen.begin() + summe + 1, log.zeilen.end(),
                                               [](const CJobTestLog::SZeile& z) { return z.level == 2; });
        EXPECT_EQ(fehler_danach, !erzeugbar);
        // level() gives -1 for a line that is not in the log. With no service set, creation fails
        // with "nicht implementiert" and the line appears at level 2.
        EXPECT_EQ(log.level(QStringLiteral("Fehler beim Erzeugen von Strukturdatensatz 2016 0815 4 in Datenbank: "
                                           "nicht implementiert")),
                  erzeugbar ? -1 : 2);
    }
}

// ---------------------------------------------------------------------------
// Damages

class SchadenImport : public orvesta::test::ImTempVerzeichnis {
protected:
    // The services set by these tests capture local variables by reference and would outlive them
    // if they were not cleared here.
    void TearDown() override
    {
        setze_schaden_import_dienste({});
        setze_schaden_dienste({});
    }
    CModusSicherung fmodus;
};

// No service is set and no file exists. The job has to stop with its error line before it reaches
// a summary.
TEST_F(SchadenImport, OhneSchadensmodulFehlgeschlagen)
{
    CJobTestLog log;
    CImport::ImpSchaeden(&log, CQString("schaeden.xml"));
    EXPECT_FALSE(log.ist_fehlerfrei());
    EXPECT_EQ(log.level(QStringLiteral("Fehler beim Import aus Zel-Schadensdatei: kein Schadensmodul vorhanden")), 2);
    EXPECT_FALSE(log.hat_teil(QStringLiteral("gelesen:")));
}

TEST_F(SchadenImport, ZusammenfassungUndSicherungNachDatenbank)
{
    const QString summe =
        QStringLiteral("Import aus Zel-Schadensdatei - gelesen: 2 Schäden  - überlesen: 1 Schäden");
    CQString gelesene_datei;
    // Stands in for the reader and returns the number read and the number skipped: the pair (2, 1)
    // becomes "gelesen: 2" and "überlesen: 1". The path is kept to check that the job passes it on
    // unchanged.
    setze_schaden_import_dienste({[&](const CQString& d, CCBaseLog*) {
        gelesene_datei = d;
        return std::make_pair(2, 1);
    }});
    // One damage the database refuses.
    SSchadenDienste dienste;
    SSchaden schaden;
    schaden.schluessel.jahr = 2024;
    schaden.schluessel.evunummer = CQString("0815");
    schaden.schluessel.netz_nr = CQString("N1");
    schaden.schluessel.spgruppe = static_cast<ESpannungsgruppe>(2);
    schaden.eigener_text = CQString("S-1");
    schaden.text = CQString("2024 0815 S-1");
    schaden.hat_netz = true;
    dienste.gib_schaeden = [&] { return std::vector<SSchaden>{schaden}; };
    // The refusal text has to come back at the end of the error line, after "in Datenbank: ".
    dienste.erzeuge_schaden = [](const SSchaden&) { return CQString("abgelehnt"); };
    setze_schaden_dienste(dienste);

    // The summary is the same in both rounds. Only with a database is the damage handed to
    // erzeuge_schaden, so only then does the refusal turn up and make the job fail.
    for (bool mit_db : {false, true}) {
        SCOPED_TRACE(mit_db);
        setze_mit_datenbank(mit_db);
        CJobTestLog log;
        CImport::ImpSchaeden(&log, CQString("schaeden.xml"));
        EXPECT_EQ(gelesene_datei, CQString("schaeden.xml"));
        EXPECT_EQ(log.level(summe), 1);
        const QString fehler =
            QStringLiteral("Fehler beim Erzeugen von Schaden 2024 0815 S-1 in Datenbank: abgelehnt");
        EXPECT_EQ(log.level(fehler), mit_db ? 2 : -1);
        EXPECT_EQ(log.ist_fehlerfrei(), !mit_db);
    }
}

TEST_F(SchadenImport, LesefehlerOhneZusammenfassungUndSicherung)
{
    setze_mit_datenbank(true);
    // The return type has to be written out: the body only throws, so the compiler would deduce
    // void and the lambda would not fit the service.
    setze_schaden_import_dienste({[](const CQString&, CCBaseLog*) -> std::pair<int, int> {
        throw CQFehler(E_WARNUNG, nullptr, CQString("lies"), CQString("Datei kaputt"));
    }});
    // Set as soon as the save asks for the damages. It has to stay false, because a failed read
    // must not be followed by a save.
    bool gesichert = false;
    SSchadenDienste dienste;
    dienste.gib_schaeden = [&] {
        gesichert = true;
        return std::vector<SSchaden>();
    };
    setze_schaden_dienste(dienste);
    // The error has to reach two places, the log of the job and the general log gathered here.
    orvesta::test::CBVLogSammler kategorie;
    CJobTestLog log;
    CImport::ImpSchaeden(&log, CQString("schaeden.xml"));
    // The exception is only a warning: the job fails through its error line.
    EXPECT_EQ(log.level(QStringLiteral("Fehler beim Import aus Zel-Schadensdatei")), 2);
    EXPECT_TRUE(kategorie.enthaelt(QStringLiteral("Fehler beim Import aus Zel-Schadensdatei"), 300));
    EXPECT_TRUE(log.hat_teil(QStringLiteral("Datei kaputt")));
    EXPECT_FALSE(log.hat_teil(QStringLiteral("gelesen:")));
    EXPECT_FALSE(gesichert);
}

// ---------------------------------------------------------------------------
// User administration and binary networks

TEST(AnwenderImport, UnlesbareDateiIstFehlgeschlagen)
{
    // The directory is fresh and the file is never created, so the read has to fail.
    orvesta::test::TempArbeitsverzeichnis verz;
    CJobTestLog log;
    CImport::ImpAnwenderverwaltung(&log, CQString(verz.qpfad(QStringLiteral("fehlt.xml"))));
    // Unlike the damage import, this job writes its summary even after a failed read, with zeros
    // and at level 0. The failure shows only in ist_fehlerfrei().
    EXPECT_EQ(log.level(QStringLiteral("Import aus Anwenderverwaltung - gelesen: 0 Gruppen  - gelesen: 0 Anwender")),
              0);
    EXPECT_FALSE(log.ist_fehlerfrei());
    EXPECT_TRUE(log.ist_offen_halten());
}

TEST(NetzBinImport, NichtMoeglichUndNichtsGespeichert)
{
    CModusSicherung modus;
    setze_mit_datenbank(true);
    QStringList meldungen;
    // The message display is replaced so that the text can be compared. The lambda refers to
    // meldungen and is therefore taken out again before the test ends.
    setze_netz_meldungsanzeige([&](const CQString& titel, const CQString& text) { meldungen << titel + ": " + text; });
    CJobTestLog log;
    CImport::ImpNetzBin(nullptr, &log, CQString("netze.dat"));
    setze_netz_meldungsanzeige({});
    EXPECT_EQ(meldungen, QStringList{QStringLiteral("Import: Importiere binaer nicht moeglich.")});
    // The summary is the only line: although a database is set, nothing was read and so no save is
    // logged.
    EXPECT_EQ(log.texte(),
              QStringList{QStringLiteral("Import aus binärer Netzdatei - gelesen: 0 Netz(e)  - überlesen: 0 Netz(e)")});
    EXPECT_EQ(log.zeilen[0].level, 0);
}

TEST(AustauschImport, AlleVorgaengeRegistriert)
{
    // A job is looked up by its code, so a code without a registered function could not be
    // started. A new import job belongs in this list.
    for (int code : {VORGANG_NETZE_XML, VORGANG_STRUKTUREN_XML, VORGANG_SCHAEDEN_EINLESEN, VORGANG_ANWENDER_EINLESEN,
                     VORGANG_NETZE_BINAER, VORGANG_STOERUNGEN_BINAER, VORGANG_STOERUNGEN_XML})
        EXPECT_TRUE(static_cast<bool>(CImport::gib_vorgang(code))) << code;
}

// ---------------------------------------------------------------------------
// New empty networks after a cancelled network import

class NeueNetze : public ::testing::Test {
protected:
    // Networks and faults live in global lists, so they are emptied before the test as well as
    // after it.
    void SetUp() override { leere(); }
    void TearDown() override { leere(); }
    // The global fault list holds plain pointers to objects owned by fstoerungen(). It is cleared
    // first so that it never points to destroyed faults; the networks go last, when no fault
    // refers to them any more.
    static void leere()
    {
        gib_alle_stoerungen().clear();
        fstoerungen().clear();
        leere_netze();
    }
    // Owns the faults of a test, since the global list does not. A function-local static lets the
    // static helpers reach it.
    static std::vector<std::unique_ptr<CStoerung>>& fstoerungen()
    {
        static std::vector<std::unique_ptr<CStoerung>> s;
        return s;
    }
    // Only the network number varies, so two networks with different numbers never share a key.
    static CSchluessel schluessel(const char* nr)
    {
        CSchluessel k;
        k.jahr = 2016;
        k.evunummer = CQString("0012");
        k.netz_nr = CQString(nr);
        k.spgruppe = static_cast<ESpannungsgruppe>(2);
        k.netzart = static_cast<ENetzart>(1);
        return k;
    }
    // A network as the reader leaves it: not stored, marked unsaved.
    static std::shared_ptr<CGGDatensatz> neues_netz(const char* nr)
    {
        auto netz = CGGDatensaetze::neuesNetz(schluessel(nr));
        netz->setze_schreibschutz(false);
        return netz;
    }
    // Ties the fault to the network twice, by an equal key and by the pointer.
    static void stoerung_in(const CNetzZeiger& netz)
    {
        auto st = std::make_unique<CStoerung>(0, 2);
        st->setze_schluessel(netz->schluessel);
        st->setze_o(CQString("S1"));
        st->setze_gg(netz);
        // The plain pointer has to be taken before the move, after which st is empty.
        gib_alle_stoerungen().push_back(st.get());
        fstoerungen().push_back(std::move(st));
    }
    // Virtual networks get a "v" behind their number, so the comparison also shows which kind is
    // left.
    static QStringList netznummern()
    {
        QStringList n;
        for (const CNetzZeiger& netz : gib_netzliste())
            n << netz->schluessel.netz_nr + (netz->ist_virtuell() ? QStringLiteral("v") : QString());
        return n;
    }
    CModusSicherung fmodus;
};

// Each network but "leer" and "virt" has one reason to stay: a fault, a database id, the write
// protection that marks it as unchanged, or a virtual network below it.
TEST_F(NeueNetze, NurNeueLeereWerdenEntfernt)
{
    neues_netz("leer");
    stoerung_in(neues_netz("mit_stoerung"));
    neues_netz("gespeichert")->setze_iddatenbank(41);
    neues_netz("unveraendert")->setze_schreibschutz(true);
    auto mutter = neues_netz("mutter");
    // The new virtual network is itself empty and unsaved, so it goes. Its mother stays even
    // though it is empty afterwards, because it is judged while the virtual one still exists.
    CGGDatensaetze::erzeuge_virtuelles_netz(mutter, CQString("virt"), CQString())->setze_schreibschutz(false);
    auto mutter2 = neues_netz("mutter2");
    stoerung_in(CGGDatensaetze::erzeuge_virtuelles_netz(mutter2, CQString("virt2"), CQString()));

    // The two removed are "leer" and "virt".
    EXPECT_EQ(CImport::entferne_neue_leere_netze(), 2);
    // the mother network counts as not empty while its virtual one is there
    EXPECT_EQ(netznummern(), (QStringList{"mit_stoerung", "gespeichert", "unveraendert", "mutter", "mutter2", "virt2v"}));
    // The network must also be gone from the lookup by key, not just from the list.
    EXPECT_EQ(gib_netz_zu_schluessel(schluessel("leer")), nullptr);
}

class NetzXmlImport : public NeueNetze {
protected:
    // The base part empties the global lists first. The file then holds two networks, 7 and 8,
    // that are not known yet, so the import reads both and skips none.
    void SetUp() override
    {
        NeueNetze::SetUp();
        fdatei = CQString(fverz.qpfad(QStringLiteral("netze.xml")));
        std::string xml = "<FNN-Daten><Version>FNN-2016-01-A</Version><Netzdaten><Berichtsjahr>2016</Berichtsjahr>";
        for (const char* nr : {"7", "8"})
            xml += std::string("<Netz><Netzbetreibernummer>12</Netzbetreibernummer><Spannungsgruppe>2</Spannungsgruppe>"
                               "<Netzart>1</Netzart><Netznummer>") +
                   nr + "</Netznummer></Netz>";
        xml += "</Netzdaten></FNN-Daten>";
        orvesta::test::schreibe_datei(fdatei.toStdString(), xml);
    }
    orvesta::test::TempArbeitsverzeichnis fverz;
    CQString fdatei;
};

// Only a cancelled import with a database takes its new networks out again.
TEST_F(NetzXmlImport, AbbruchEntferntDieNeuenNetze)
{
    const QString summe = QStringLiteral("Import aus XML-Netzdatei - gelesen: 2 Netz(e)  - überlesen: 0 Netz(e)");
    // Of the three cases only the one with both a cancel and a database ends with 0 networks;
    // either condition alone leaves both in the list.
    const struct {
        bool abbruch;
        bool mit_db;
        int netze_danach;
    } faelle[] = {{false, true, 2}, {true, false, 2}, {true, true, 0}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.abbruch << f.mit_db);
        // Without this the two networks left by the round before would count as known and be
        // skipped, giving 0 read instead of 2.
        leere();
        setze_mit_datenbank(f.mit_db);
        CJobTestLog log;
        // the user cancels once the file is read
        log.beim_schreiben = [&](const QString& zeile) {
            // The summary is written once reading is over, so cancelling at this line makes sure
            // that both networks are already in the list and there is something to remove.
            if (f.abbruch && zeile == summe)
                log.setze_abbruch();
        };
        CImport::ImpNetzVDN(&log, fdatei);
        // The summary still reports two networks read at level 0 when they are removed afterwards,
        // since it is written before the removal.
        EXPECT_EQ(log.level(summe), 0) << log.texte().join('\n').toStdString();
        EXPECT_EQ(static_cast<int>(gib_netzliste().size()), f.netze_danach);
        EXPECT_TRUE(log.ist_offen_halten());
    }
}

// ---------------------------------------------------------------------------
// Binary faults into the database

class StoerungBinImport : public orvesta::test::CListenDatenbank {
protected:
    // The import mode is global and would otherwise carry over into later tests.
    void TearDown() override
    {
        setze_mode_stoerungs_import(0);
        CListenDatenbank::TearDown();
    }
    // Reads the remarks straight from the table and joins them in the order of the fault ids, so
    // one string shows both the number of rows and their content: "neu|neu" means two faults.
    static QString bemerkung_in_db()
    {
        QSqlQuery q(CIDataBase::gib_datenbank()->gib_qsqldatabase());
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT coment FROM ux_stoerungen ORDER BY stid")));
        QStringList b;
        while (q.next())
            b << q.value(0).toString().trimmed();
        return b.join('|');
    }
};

// The file holds the stored fault with a changed remark: mode 2 saves it
// over the row, mode 1 as a new fault, mode 0 skips it and saves nothing.
TEST_P(StoerungBinImport, SpeichernNachImportmodus)
{
    auto netz = gespeichertes_netz(QStringLiteral("N1"));
    CStoerung* st = neue_stoerung(netz, QStringLiteral("B-1"));
    st->setze_bemerkung(CQString("alt"));
    // The fault has to be in the table with "alt" before the file is written; an empty text means
    // that the save worked.
    ASSERT_EQ(CImport::speichereNeueStoerungPrivat(*st, false, true), CQString());
    const QString datei = fverz.qpfad(QStringLiteral("stoerungen.dat"));
    // The new remark is set only for the export. Afterwards the fault in memory is put back to
    // "alt" and write-protected, so it matches its row and "neu" can reach the table only through
    // the file.
    st->setze_bemerkung(CQString("neu"));
    exportiere(CQString(datei));
    st->setze_bemerkung(CQString("alt"));
    st->setze_schreibschutz(true);

    // The rounds share one table, so their order matters: mode 0 leaves "alt", mode 2 turns it
    // into "neu", mode 1 adds a second row. With mode 1 before mode 2 the first row would still be
    // "alt" at that point.
    const struct {
        unsigned modus;
        const char* summe;
        int summenlevel;
        const char* bemerkungen;
    } faelle[] = {
        {0, "gelesen: 0 Störung(en)  - überlesen: 1 Störung(en)", 1, "alt"},
        {2, "gelesen: 1 Störung(en)  - überlesen: 0 Störung(en)", 0, "neu"},
        {1, "gelesen: 1 Störung(en)  - überlesen: 0 Störung(en)", 0, "neu|neu"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.modus);
        setze_mode_stoerungs_import(f.modus);
        CJobTestLog log;
        CImport::ImpStoerungBin(nullptr, &log, CQString(datei));
        const QString summe = QStringLiteral("Import aus binärer Störungsdatei - ") + QString::fromUtf8(f.summe);
        EXPECT_EQ(log.level(summe), f.summenlevel) << log.texte().join('\n').toStdString();
        // The save writes its "Export von " line only if the import read something, so it must be
        // missing in mode 0.
        EXPECT_EQ(log.hat_teil(QStringLiteral("Export von ")), f.modus != 0);
        // -1 means that the line is absent: no fault failed to be saved.
        EXPECT_EQ(log.level(QStringLiteral("Fehler beim Export - Störung")), -1);
        EXPECT_EQ(log.ist_fehlerfrei(), true) << log.texte().join('\n').toStdString();
        EXPECT_EQ(bemerkung_in_db(), QString::fromUtf8(f.bemerkungen));
    }
}

// Only this fixture touches a real database and is run on both kinds; the other tests in the file
// run once.
INSTANTIATE_TEST_SUITE_P(Datenbanken, StoerungBinImport,
                         testing::Values(orvesta::test::CZevavTestDatenbank::SQLite,
                                         orvesta::test::CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

}  // namespace
