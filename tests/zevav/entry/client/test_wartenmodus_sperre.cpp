// The control-room mode window in client mode against the in-process test
// services: the lock taken over from the new-fault command, saving with
// release on the way out, a failed write that keeps the window, deleting
// on cancel, existing faults shown read-only or locked, and a lock conflict.
#include "tests/zevav/db/client/testdienste.h"
#include "tests/zevav/entry/wartenmodus_testhilfe.h"
#include "tests/support/testhilfen.h"

#include "evaluations/cgbrowser.h"
#include "zevav/db/stoerung_zugriff.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/stromglobal.h"

#include "foundation/gui/covmisc.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/verzeichnisse.h"

#include "o2_ux_zevav.pb.h"

#include <QFile>
#include <QPushButton>

using namespace wartenmodus_test;

namespace {

template <class M>
M antwort_mit_fehler(const char* fehler)
{
    M a;
    a.set_errmsg(fehler);
    return a;
}

o2_zevav::MLockStoerungAntwort sperrantwort(bool gelockt, bool geaendert, const char* fehler = "")
{
    o2_zevav::MLockStoerungAntwort a;
    a.set_islocked(gelockt);
    a.set_modified(geaendert);
    a.set_errmsg(fehler);
    return a;
}

// A report template of its own in the test's folder.
const char* const VORLAGE =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<xsl:stylesheet version=\"2.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
    "<xsl:output method=\"html\" encoding=\"UTF-8\"/>"
    "<xsl:template match=\"/\"><html><body><h1>Wartenmeldung "
    "<xsl:value-of select=\"(//Stoerungsnummer_O)[1]\"/></h1></body></html></xsl:template>"
    "</xsl:stylesheet>\n";

class WartenmodusSperre : public ClientTest {
protected:
    void SetUp() override
    {
        ClientTest::SetUp();
        registriere_anwendung_einstellungen();
        registriere_strom_einstellungen();
        fmit_db = mit_datenbank();
        setze_mit_datenbank(true);
        setze_anwender(CQString("anna"));
        falt_arbeit = gib_arbeitsverzeichnis_dir().absolutePath();
        falt_root = gib_orvesta_root().absolutePath();
        setze_arbeitsverzeichnis(CQString(fverz.qpfad()));
        setze_orvesta_root(CQString(fverz.qpfad(QStringLiteral("programm"))));
        falt_dienste = gib_wartenmodus_dienste();
        // The module's deletion through the server.
        gib_wartenmodus_dienste().loesche_stoerung = [this](CStoerung* s) {
            floeschungen.push_back(s);
            return CImport::loescheStoerung(*s, true).isEmpty();
        };
        gib_wartenmodus_dienste().oeffne_stoerungsfenster = [this](CStoerung* s) { fgeoeffnet.push_back(s); };
    }
    void TearDown() override
    {
        for (CZOBRELWarteWidgetImpl* f : fhaupt.fenster()) f->blockiere_signale(true);
        // Deleting one viewer may take another with it (an error page shown
        // over its report): only those still alive are deleted.
        std::vector<QPointer<QWidget>> betrachter;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<CGBrowserDiag*>(w)) betrachter.emplace_back(w);
        for (const QPointer<QWidget>& w : betrachter) delete w.data();
        gib_wartenmodus_dienste() = falt_dienste;
        setze_orvesta_root(CQString(falt_root));
        setze_arbeitsverzeichnis(CQString(falt_arbeit));
        setze_mit_datenbank(fmit_db);
        ClientTest::TearDown();
    }
    CStoerung* stoerung()
    {
        fstoerungen.emplace_back(neue_stoerung());
        return fstoerungen.back().get();
    }
    std::vector<o2_zevav::MSchreibeStoeAnfrage> schreibanfragen() const
    {
        std::vector<o2_zevav::MSchreibeStoeAnfrage> a;
        for (const auto& aufruf : dienste().gib_aufrufe("SchreibeStoerung")) {
            a.emplace_back();
            a.back().CopyFrom(*aufruf.anfrage);
        }
        return a;
    }
    std::vector<std::string> folge() const
    {
        std::vector<std::string> namen;
        for (const auto& a : dienste().gib_aufrufe())
            if (a.methode == "SchreibeStoerung" || a.methode == "loescheStoerung" || a.methode == "lockStoerung")
                namen.push_back(a.methode);
        return namen;
    }
    static std::vector<CGBrowserDiag*> berichte()
    {
        std::vector<CGBrowserDiag*> liste;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<CGBrowserDiag*>(w)) liste.push_back(d);
        return liste;
    }
    CTestDienste& dienste() const { return CTestDienste::gib_instanz(); }

    orvesta::test::TempArbeitsverzeichnis fverz;
    CBoxAntworten fboxen;
    CMdiHaupt fhaupt;
    std::vector<std::unique_ptr<CStoerung>> fstoerungen;
    std::vector<CStoerung*> floeschungen;
    std::vector<CStoerung*> fgeoeffnet;
    SWartenmodusDienste falt_dienste;
    QString falt_arbeit, falt_root;
    bool fmit_db = false;
};

// A new fault: the lock of its creation is this window's; leaving writes
// with release, shows the report and deletes nothing.
TEST_F(WartenmodusSperre, WeiterSchreibtMitFreigabeUndZeigtDenBericht)
{
    QFile datei(fverz.qpfad(QStringLiteral("kurzmeldung.xsl")));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(VORLAGE);
    datei.close();
    for (bool standardform : {false, true}) {
        SCOPED_TRACE(standardform);
        dienste().zuruecksetzen();
        fgeoeffnet.clear();
        CStoerung* st = stoerung();
        CZOBRELWarteWidgetImpl* f = fhaupt.oeffne(st, true);
        EXPECT_TRUE(f->haelt_sperre());
        EXPECT_TRUE(f->form.fanlage->isEnabled());
        fuelle_pflicht(*f);
        fboxen.leere();
        (standardform ? f->form.fstoerungButton : f->form.fWarteButton)->click();
        verarbeite();
        EXPECT_TRUE(fboxen.texte().isEmpty()) << fboxen.texte().join('|').toStdString();
        EXPECT_EQ(folge(), std::vector<std::string>{"SchreibeStoerung"});
        ASSERT_EQ(schreibanfragen().size(), 1u);
        EXPECT_TRUE(schreibanfragen()[0].unlock());
        EXPECT_TRUE(QString::fromStdString(schreibanfragen()[0].st().fbemerkung())
                        .contains(QStringLiteral("Ort der Störung:\nUW Nord, Abzweig 3\n")));
        EXPECT_TRUE(st->ist_schreibgeschuetzt());
        EXPECT_TRUE(fhaupt.fenster().empty());
        EXPECT_TRUE(floeschungen.empty());
        // Weiter BS hands the saved, read-only fault to the standard form,
        // which takes its own lock.
        EXPECT_EQ(fgeoeffnet, standardform ? std::vector<CStoerung*>{st} : std::vector<CStoerung*>{});
        const auto offen = berichte();
        ASSERT_EQ(offen.size(), 1u);
        const std::string html = orvesta::test::lese_datei(offen[0]->gib_browser()->gib_ausgabedatei().toStdString());
        EXPECT_NE(html.find("<h1>Wartenmeldung W-1</h1>"), std::string::npos) << html;
        delete offen[0];
    }
}

TEST_F(WartenmodusSperre, OhneBerichtsvorlageEineKlareMeldung)
{
    CStoerung* st = stoerung();
    CZOBRELWarteWidgetImpl* f = fhaupt.oeffne(st, true);
    fuelle_pflicht(*f);
    f->form.fWarteButton->click();
    verarbeite();
    // The report object shows the failure on its error page.
    EXPECT_TRUE(fboxen.texte().isEmpty()) << fboxen.texte().join('|').toStdString();
    const auto offen = berichte();
    ASSERT_EQ(offen.size(), 1u);
    const QString seite =
        QString::fromStdString(orvesta::test::lese_datei(fverz.pfad(".fehler_GXmlBericht.html")));
    EXPECT_TRUE(seite.contains(QStringLiteral("Konnte XSL-Vorlage")) && seite.contains(QStringLiteral("kurzmeldung.xsl")) &&
                seite.contains(QStringLiteral("nicht generieren.")))
        << seite.toStdString();
    // The fault is saved all the same.
    EXPECT_EQ(schreibanfragen().size(), 1u);
    EXPECT_TRUE(fhaupt.fenster().empty());
}

// A failed write keeps the window open and the fault open and locked;
// leaving again retries.
TEST_F(WartenmodusSperre, SchreibfehlerLaesstFensterUndSperre)
{
    struct Fall {
        const char* name;
        std::function<void(CZOBRELWarteWidgetImpl&)> verlasse;
    };
    const Fall faelle[] = {
        {"Weiter HSL", [](CZOBRELWarteWidgetImpl& f) { f.form.fWarteButton->click(); }},
        {"Abbrechen, Ja", [](CZOBRELWarteWidgetImpl& f) { f.form.fquit->click(); }},
        {"Rahmen, Ja", [](CZOBRELWarteWidgetImpl& f) { f.gib_subfenster()->close(); }},
    };
    fboxen.antworte(QStringLiteral("Ja"));
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        dienste().zuruecksetzen();
        floeschungen.clear();
        CStoerung* st = stoerung();
        CZOBRELWarteWidgetImpl* f = fhaupt.oeffne(st, true);
        fuelle_pflicht(*f);
        dienste().antworte("SchreibeStoerung", antwort_mit_fehler<o2_zevav::MSchreibeStoeAntwort>("Platte voll"));
        fboxen.leere();
        fall.verlasse(*f);
        verarbeite();
        ASSERT_EQ(fhaupt.fenster().size(), 1u);
        EXPECT_FALSE(st->ist_schreibgeschuetzt());
        EXPECT_TRUE(f->haelt_sperre());
        EXPECT_TRUE(fboxen.texte().contains(QStringLiteral("Fehler beim Schreiben in DB")))
            << fboxen.texte().join('|').toStdString();
        EXPECT_EQ(dienste().anzahl("loescheStoerung"), 0);
        EXPECT_TRUE(floeschungen.empty());

        dienste().antworte("SchreibeStoerung", antwort_mit_fehler<o2_zevav::MSchreibeStoeAntwort>(""));
        fall.verlasse(*f);
        verarbeite();
        EXPECT_TRUE(fhaupt.fenster().empty());
        EXPECT_EQ(schreibanfragen().size(), 2u);
        EXPECT_TRUE(st->ist_schreibgeschuetzt());
    }
    fboxen.antworte(QString());
}

// Cancelled with "Ja": written with release, then deleted on the server
// (the module's deletion locks first).
TEST_F(WartenmodusSperre, AbbrechenGibtFreiUndLoescht)
{
    CStoerung* st = stoerung();
    CZOBRELWarteWidgetImpl* f = fhaupt.oeffne(st, true);
    fboxen.antworte(QStringLiteral("Nein"));
    f->form.fquit->click();
    verarbeite();
    EXPECT_EQ(fhaupt.fenster().size(), 1u);
    EXPECT_TRUE(folge().empty());

    fboxen.antworte(QStringLiteral("Ja"));
    f->form.fquit->click();
    verarbeite();
    fboxen.antworte(QString());
    EXPECT_TRUE(fhaupt.fenster().empty());
    EXPECT_EQ(folge(), (std::vector<std::string>{"SchreibeStoerung", "lockStoerung", "loescheStoerung"}));
    EXPECT_TRUE(schreibanfragen()[0].unlock());
    EXPECT_EQ(dienste().letzte_anfrage<o2_zevav::MLoescheStoerungAnfrage>("loescheStoerung").dbid(), 9);
    EXPECT_EQ(floeschungen, std::vector<CStoerung*>{st});
}

// An existing fault as the module reads it (read-only): shown with every
// input off; no lock is asked for, nothing written, nothing deleted.
TEST_F(WartenmodusSperre, VorhandeneStoerungNurAnzeigen)
{
    CStoerung* st = stoerung();
    st->setze_schreibschutz(true);
    CZOBRELWarteWidgetImpl* f = fhaupt.oeffne(st, false);
    EXPECT_FALSE(f->haelt_sperre());
    EXPECT_FALSE(f->form.fanlage->isEnabled());
    EXPECT_FALSE(f->form.fquit->isEnabled());
    f->gib_subfenster()->close();
    verarbeite();
    EXPECT_TRUE(fhaupt.fenster().empty());
    EXPECT_TRUE(folge().empty());
    EXPECT_TRUE(fboxen.texte().isEmpty()) << fboxen.texte().join('|').toStdString();
    EXPECT_TRUE(floeschungen.empty());
}

// An existing fault open for editing is locked for the window; a refused
// lock leaves it unwritten and shows it again read-only, once.
TEST_F(WartenmodusSperre, VorhandeneOffeneStoerungWirdGesperrt)
{
    {
        CStoerung* st = stoerung();
        CZOBRELWarteWidgetImpl* f = fhaupt.oeffne(st, false);
        EXPECT_EQ(dienste().letzte_anfrage<o2_zevav::MLockStoerungAnfrage>("lockStoerung").dbid(), 9);
        EXPECT_TRUE(f->haelt_sperre());
        EXPECT_TRUE(f->form.fanlage->isEnabled());
        fuelle_pflicht(*f);
        f->form.fWarteButton->click();
        verarbeite();
        EXPECT_EQ(folge(), (std::vector<std::string>{"lockStoerung", "SchreibeStoerung"}));
    }
    struct Fall {
        const char* name;
        o2_zevav::MLockStoerungAntwort antwort;
        QString meldung;
    };
    const Fall faelle[] = {
        {"gelockt", sperrantwort(true, false), QStringLiteral("Die Störung wird bereits BEARBEITET von 'berta' !")},
        {"geändert", sperrantwort(false, true),
         QStringLiteral("Die Störung wurde seit dem letzten Lesen von 'berta' bearbeitet !")},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        dienste().zuruecksetzen();
        dienste().antworte("lockStoerung", fall.antwort);
        o2_zevav::MLeseEineStoerungAntwort gelesen;
        gelesen.set_ok(true);
        gelesen.set_islocked(fall.antwort.islocked());
        gelesen.set_modified(fall.antwort.modified());
        gelesen.mutable_stoer()->mutable_b()->set_fo("W-1");
        gelesen.mutable_stoer()->mutable_st()->set_fiddatenbank(9);
        gelesen.mutable_stoer()->mutable_st()->set_fuserletzteaenderung("berta");
        gelesen.mutable_stoer()->mutable_st()->set_fbemerkung("von berta");
        dienste().antworte("LeseEineStoerung", gelesen);
        CStoerung* st = stoerung();
        fboxen.leere();
        fhaupt.oeffne(st, false);
        verarbeite();
        EXPECT_EQ(dienste().anzahl("lockStoerung"), 1);
        EXPECT_EQ(dienste().anzahl("SchreibeStoerung"), 0);
        EXPECT_TRUE(st->ist_schreibgeschuetzt());
        EXPECT_TRUE(fboxen.texte().contains(fall.meldung)) << fboxen.texte().join('|').toStdString();
        const auto offen = fhaupt.fenster();
        ASSERT_FALSE(offen.empty());
        for (CZOBRELWarteWidgetImpl* f : offen) {
            EXPECT_EQ(f->gib_stoerung(), st);
            EXPECT_FALSE(f->form.fanlage->isEnabled());
            EXPECT_FALSE(f->haelt_sperre());
        }
        EXPECT_EQ(offen.back()->form.bemerkungentextEdit->toPlainText(), QString());
        for (CZOBRELWarteWidgetImpl* f : offen) f->gib_subfenster()->close();
        verarbeite();
        EXPECT_TRUE(fhaupt.fenster().empty());
        EXPECT_EQ(dienste().anzahl("SchreibeStoerung"), 0);
        EXPECT_EQ(dienste().anzahl("loescheStoerung"), 0);
    }
}

TEST_F(WartenmodusSperre, AbgelehnteSperreMitFehler)
{
    dienste().antworte("lockStoerung", sperrantwort(false, false, "Keine Schreibberechtigung für Störung W-1"));
    CStoerung* st = stoerung();
    CZOBRELWarteWidgetImpl* f = fhaupt.oeffne(st, false);
    EXPECT_EQ(fboxen.texte(), QStringList{QStringLiteral("Fehler beim Locken der Störung")});
    EXPECT_FALSE(f->haelt_sperre());
    // No input without the lock, and nothing written or deleted on close.
    EXPECT_FALSE(f->form.fanlage->isEnabled());
    fboxen.antworte(QStringLiteral("Ja"));
    f->gib_subfenster()->close();
    verarbeite();
    fboxen.antworte(QString());
    EXPECT_TRUE(fhaupt.fenster().empty());
    EXPECT_EQ(folge(), std::vector<std::string>{"lockStoerung"});
    EXPECT_TRUE(floeschungen.empty());
}

}  // namespace
