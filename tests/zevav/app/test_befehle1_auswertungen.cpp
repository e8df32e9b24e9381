// Evaluation commands: the BNetzA definitions and their start flags, the
// generic evaluation's lifetime, the daily reports' windows, the DISQUAL
// result window, the reliability notice and the batch evaluations.
#include "tests/zevav/app/menues_testhilfen.h"

#include "zevav/app/befehle1_dienste.h"
#include "zevav/app/tagesbericht_registrierung.h"
#include "zevav/app/zuverlaessigkeit_registrierung.h"
#include "zevav/evaluations/ctagesbericht.h"
#include "zevav/evaluations/czuvthread.h"
#include "zevav/model/cstoerung.h"
#include "zevav/evaluations/ckabelfehlertabelle.h"
#include "zevav/model/ca_stanlass.h"
#include "zevav/model/cvdnfehlerort.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cqtableview.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/cbatchlauf.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/einstellungswerte.h"

#include "tests/support/boxantworten.h"
#include "tests/support/testhilfen.h"

#include <QApplication>
#include <QFile>
#include <QTextEdit>
#include <QTranslator>

#include <QAbstractItemModel>
#include <QMdiSubWindow>
#include <QTest>
#include <QPointer>

using namespace orvesta::test;

namespace {

// One recorded call of the start service, so a test can check what the command handed over without
// running an evaluation.
struct SBnaStart {
    CQString definition;
    int typ = 0;
    bool zweiter_start = false;
};

// Runs the module's commands against replaceable services. SetUp installs a recorder for the
// BNetzA start; a test that needs other services installs its own set, which replaces the recorder
// as a whole.
class AuswertungsBefehl : public MenueModulTest {
protected:
    void SetUp() override
    {
        // The base goes first, because fmodul is used on the next line.
        MenueModulTest::SetUp();
        fmodul->fmdi = ffenster.fmdi;
        SBefehlsDienste d;
        // The recorder captures this, so it must not stay installed beyond the fixture; TearDown
        // replaces it.
        d.starte_bna_auswertung = [this](const CQString& definition, int typ, bool zweiter) {
            fstarts.push_back({definition, typ, zweiter});
            return true;
        };
        setze_befehlsdienste(d);
    }
    void TearDown() override
    {
        // subWindowList() returns its list by value, so deleting windows inside the loop does not
        // disturb the iteration. The widgets shown in them go with them.
        for (QMdiSubWindow* f : ffenster.fmdi->subWindowList()) delete f;
        // A test may have left its own definition in these four settings, which would otherwise
        // replace the built-in one in the next test.
        for (auto* e : {&gib_sv_privat_auswertung_konfiguration_bnanetz, &gib_sv_privat_auswertung_konfiguration_bnastoe,
                        &gib_sv_privat_auswertung_konfiguration_q_element,
                        &gib_sv_privat_auswertung_konfiguration_bnacompstoe})
            e().setze_wert("");
        // The list can still point to faults that were local to the test body and no longer exist.
        // It is emptied before the base class ends the test.
        gib_alle_stoerungen().clear();
        setze_befehlsdienste({});
        MenueModulTest::TearDown();
    }
    // Finds the menu action by its id, which is the evaluation type. Call baue() first, since the
    // menu is read here. Entries that are not a CQAction are passed over, and null means that no
    // entry has this id.
    QAction* bna_aktion(int typ)
    {
        for (QAction* a : fmodul->fmenue_regulierung->actions())
            if (auto* cq = qobject_cast<CQAction*>(a); cq && cq->gib_id() == typ) return a;
        return nullptr;
    }

    std::vector<SBnaStart> fstarts;
};

}  // namespace

// Runs each type twice: first with the setting untouched, which must hand over the built-in text,
// then with a user text, which must arrive unchanged. The first field of each built-in text
// repeats the type, as in 25 and "25;BNetzA-Netze".
TEST_F(AuswertungsBefehl, BnaDefinitionAusEinstellungSonstEingebaut)
{
    baue(0);
    ASSERT_NE(fmodul->fmenue_regulierung, nullptr);
    const struct {
        int typ;
        CQStringSteuer& (*einstellung)();
        const char* eingebaut;
    } faelle[] = {
        {25, &gib_sv_privat_auswertung_konfiguration_bnanetz,
         "25;BNetzA-Netze;BNetzA-Netze;;20;5001,5002,5003,5004,5005,5006,5007,5008;;3:Spannungsgruppe;"},
        {26, &gib_sv_privat_auswertung_konfiguration_bnastoe,
         "26;BNetzA-Störungen;BNetzA-Störungen;;20;5002,5003,5004,5005,5006,5007,302,5008,5009,5010,5011,5012,5013,"
         "5014;0;1,5,9;"},
        {31, &gib_sv_privat_auswertung_konfiguration_q_element,
         "31;BNetzA Q-Element;BNetzA Q-Element;;20;5011,5012,5013,5014,5015;;;"},
        {41, &gib_sv_privat_auswertung_konfiguration_bnacompstoe,
         "41;BNetzA Vergleich Störungen;BNetzA Vergleich Störungen;;20;5002,5003,5004,5005,5006,5007,5008,5009,"
         "5010,5011,5012;0;1,5,9;"},
    };
    for (const auto& f : faelle) {
        QAction* aktion = bna_aktion(f.typ);
        ASSERT_NE(aktion, nullptr) << f.typ;
        // Emptied before each trigger, so a size of 1 proves exactly one start for that trigger.
        fstarts.clear();
        fmodul->SlotBNAAuswertung(aktion);
        ASSERT_EQ(fstarts.size(), 1u) << f.typ;
        EXPECT_EQ(QString(fstarts[0].definition), QString::fromUtf8(f.eingebaut));
        EXPECT_EQ(fstarts[0].typ, f.typ);
        // A user definition replaces the built-in one, even a malformed one.
        f.einstellung().setze_wert("kaputt");
        fstarts.clear();
        fmodul->SlotBNAAuswertung(aktion);
        ASSERT_EQ(fstarts.size(), 1u);
        EXPECT_EQ(QString(fstarts[0].definition), QString("kaputt"));
    }
}

TEST_F(AuswertungsBefehl, BnaOhneDefinitionOderFremdeAktionStartetNichts)
{
    baue(0);
    CQAction fremd(nullptr);
    // Id 25 does start an evaluation when the action belongs to the menu. Here the action is a
    // stranger, so the id alone must not be enough.
    fremd.setze_id(25);
    fmodul->SlotBNAAuswertung(&fremd);
    fmodul->SlotBNAAuswertung(nullptr);
    for (QAction* a : fmodul->fmenue_regulierung->actions()) {
        auto* cq = qobject_cast<CQAction*>(a);
        // Leaves out the four types that have a definition, and entries without an id such as
        // plain actions. What remains must start nothing.
        if (!cq || cq->gib_id() == 25 || cq->gib_id() == 26 || cq->gib_id() == 31 || cq->gib_id() == 41) continue;
        fmodul->SlotBNAAuswertung(a);
    }
    EXPECT_TRUE(fstarts.empty());
}

// Pins the limit for the second start on both sides: 0 and 1000 faults still ask for it, 1001 do
// not. The evaluation itself starts in all three cases.
TEST_F(AuswertungsBefehl, ZweiterStartNurBisTausendStoerungen)
{
    baue(0);
    QAction* aktion = bna_aktion(26);
    ASSERT_NE(aktion, nullptr);
    // Created at full size at once, so the element addresses stay put while the global list points
    // to them.
    std::vector<CStoerung> stoerungen(1001);
    for (size_t anzahl : {size_t{0}, size_t{1000}, size_t{1001}}) {
        gib_alle_stoerungen().clear();
        for (size_t i = 0; i < anzahl; ++i) gib_alle_stoerungen().push_back(&stoerungen[i]);
        fstarts.clear();
        fmodul->SlotBNAAuswertung(aktion);
        ASSERT_EQ(fstarts.size(), 1u);
        EXPECT_EQ(fstarts[0].zweiter_start, anzahl <= 1000) << anzahl;
    }
}

// The object made for the evaluation must be gone after a failed start and must stay, as a child
// of the module, after a successful one.
TEST_F(AuswertungsBefehl, GenerischeAuswertungLebtNurNachGelungenemStart)
{
    bool gelingt = false;
    // Becomes null by itself when the object is deleted, so the check never touches a dead object.
    // As no events are processed before the check, the deletion has to happen within the command.
    QPointer<QObject> objekt;
    SBefehlsDienste d;
    d.erzeuge_auswertungen = [&](QObject* eltern) {
        objekt = new QObject(eltern);
        return objekt.data();
    };
    d.starte_auswertungen = [&](QObject* o) {
        // The factory above sets no name, so the command has to set it between creating and
        // starting the object.
        EXPECT_EQ(o->objectName(), "CAuswertungen");
        return gelingt;
    };
    setze_befehlsdienste(d);
    fmodul->SlotGenericAuswertung();
    EXPECT_TRUE(objekt.isNull());
    gelingt = true;
    fmodul->SlotGenericAuswertung();
    ASSERT_FALSE(objekt.isNull());
    EXPECT_EQ(objekt->parent(), fmodul.get());
}

// Calling the same command twice must give two windows, not bring the first one back to the front.
// The NS command uses the same service with another name.
TEST_F(AuswertungsBefehl, ZweiTagesberichteInEigenenFenstern)
{
    QStringList namen;
    SBefehlsDienste d;
    d.erzeuge_tagesbericht = [&](QWidget*, const QString& name) {
        namen << name;
        // Created without a parent; the MDI sub window that shows it takes ownership, and TearDown
        // deletes the sub windows.
        auto* w = new QWidget;
        w->setObjectName(name);
        return w;
    };
    setze_befehlsdienste(d);
    fmodul->SlotVadroTagesbericht();
    fmodul->SlotVadroTagesbericht();
    fmodul->SlotVadroTagesberichtNS();
    EXPECT_EQ(namen, (QStringList{"Tagesbericht", "Tagesbericht", "TagesberichtNS"}));
    const QList<QMdiSubWindow*> fenster = ffenster.fmdi->subWindowList();
    ASSERT_EQ(fenster.size(), 3);
    // The list is in creation order, so these are the two windows of the same command.
    EXPECT_NE(fenster[0]->widget(), fenster[1]->widget());
    for (QMdiSubWindow* f : fenster) {
        EXPECT_EQ(f->size(), QSize(900, 500));
        EXPECT_TRUE(f->testAttribute(Qt::WA_DeleteOnClose));
    }
}

namespace {

// Translates every text of every context.
class CAllesUebersetzer : public QTranslator {
public:
    // Installed for the lifetime of the object: a local instance translates until the end of its
    // scope, and the destructor takes it out before the object is gone.
    CAllesUebersetzer() { QCoreApplication::installTranslator(this); }
    ~CAllesUebersetzer() override { QCoreApplication::removeTranslator(this); }
    QString translate(const char*, const char* quelle, const char* = nullptr, int = -1) const override
    {
        // Turns "Tagesbericht" into "T:Tagesbericht", so code that picked a variant by comparing
        // translated text would no longer find it.
        return QStringLiteral("T:") + QString::fromUtf8(quelle);
    }
    // No translation file is loaded, so the base class would report an empty translator; this one
    // counts as filled.
    bool isEmpty() const override { return false; }
};

}  // namespace

// The commands open the report window of the customer version; the variant
// follows the command, also under a translation.
TEST_F(AuswertungsBefehl, TagesberichtVariantenAusDenBefehlen)
{
    // Registers the real report windows, as the test asks a CTagesBericht for its variant instead
    // of recording a call.
    registriere_tagesbericht(fmodul.get());
    CAllesUebersetzer uebersetzer;
    struct SFall {
        unsigned kv;
        bool ns_befehl;
        CTagesBericht::EVariante variante;
    };
    // Both the customer version and the command decide: version 1 gives ms and ns, while under
    // version 17 the NS command leads to grevtal_hs.
    const SFall faelle[] = {{1, false, CTagesBericht::EVariante::ms},
                            {1, true, CTagesBericht::EVariante::ns},
                            {17, false, CTagesBericht::EVariante::grevtal_ms},
                            {17, true, CTagesBericht::EVariante::grevtal_hs}};
    for (const SFall& f : faelle) {
        setze_kundenversion(f.kv);
        if (f.ns_befehl)
            fmodul->SlotVadroTagesberichtNS();
        else
            fmodul->SlotVadroTagesbericht();
        // No window is closed between the cases, so the list grows from one to four and the last
        // entry is the one just opened.
        const QList<QMdiSubWindow*> fenster = ffenster.fmdi->subWindowList();
        ASSERT_FALSE(fenster.isEmpty());
        auto* bericht = qobject_cast<CTagesBericht*>(fenster.last()->widget());
        ASSERT_TRUE(bericht) << f.kv;
        EXPECT_EQ(bericht->gib_variante(), f.variante) << f.kv << f.ns_befehl;
        EXPECT_EQ(fenster.last()->size(), QSize(900, 500));
    }
    setze_kundenversion(0);
}

// A null result from the service must open no window; a widget must appear in exactly one.
TEST_F(AuswertungsBefehl, DisqualTabelleNurNachDemAssistenten)
{
    QWidget* tabelle = nullptr;
    SBefehlsDienste d;
    // Captures the pointer by reference, so the same service returns null at first and the widget
    // once it is assigned below.
    d.fuehre_disqual_aus = [&](QWidget*) { return tabelle; };
    setze_befehlsdienste(d);
    fmodul->SlotDisAuswertung();
    EXPECT_TRUE(ffenster.fmdi->subWindowList().isEmpty());
    tabelle = new QWidget;
    fmodul->SlotDisAuswertung();
    ASSERT_EQ(ffenster.fmdi->subWindowList().size(), 1);
    EXPECT_EQ(ffenster.fmdi->subWindowList()[0]->widget(), tabelle);
}

// Under version 23 the command stops at the notice and the service is not called. Under version 0
// it runs the service, which takes the count to 1.
TEST_F(AuswertungsBefehl, ZuverlaessigkeitUnterVersion23NurDerHinweis)
{
    int aufrufe = 0;
    SBefehlsDienste d;
    d.fuehre_zuverlaessigkeit_aus = [&](QWidget*) { ++aufrufe; };
    setze_befehlsdienste(d);
    setze_kundenversion(23);
    // Set up before the command, because a modal box holds the call until something answers it.
    CBoxAntwort antwort(Qt::Key_Return);
    fmodul->SlotZVKENNAuswertung();
    ASSERT_TRUE(antwort.gekommen());
    EXPECT_TRUE(antwort.text().startsWith("Funktion noch nicht implementiert."));
    EXPECT_EQ(aufrufe, 0);
    setze_kundenversion(0);
    fmodul->SlotZVKENNAuswertung();
    EXPECT_EQ(aufrufe, 1);
}

// The menu entry of the module starts the key-figure job in file mode: the
// chosen file goes to its setting, the job reports in its dialog (here:
// nothing to evaluate, a failure, no file) and the dialog stays open.
TEST_F(AuswertungsBefehl, ZuverlaessigkeitMenueStartetDenJob)
{
    // Removes the recording services of SetUp, so that the real job runs behind the menu entry.
    setze_befehlsdienste({});
    registriere_zuverlaessigkeit();
    baue(0);
    QAction* eintrag = nullptr;
    for (QAction* a : fmodul->fmenue_auswertung->actions())
        if (a->text() == QStringLiteral("Ermittlung von Zuverlässigskenngrößen")) eintrag = a;
    // The search compares the whole text, so the spelling above has to match the menu entry letter
    // for letter.
    ASSERT_NE(eintrag, nullptr);

    QStringList fragen;
    setze_zvkenn_dateiabfrage([&](QWidget*, const QString& titel, const QString&) {
        fragen << titel;
        // An empty name stands for a cancelled file dialog: the question comes once, and no job
        // dialog may appear.
        return QString();
    });
    eintrag->trigger();
    EXPECT_EQ(fragen, QStringList{QStringLiteral("Dateiname zum Speichern vorgeben")});
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_EQ(qobject_cast<CZuvThread*>(w), nullptr);

    // Has to outlive the job, which is given a result path inside this directory.
    TempArbeitsverzeichnis verz;
    const QString datei = verz.qpfad(QStringLiteral("kenn.txt"));
    setze_zvkenn_dateiabfrage([&](QWidget*, const QString&, const QString&) { return datei; });
    eintrag->trigger();
    // The callback refers to the local file name, so it is taken out as soon as the command has
    // asked its question.
    setze_zvkenn_dateiabfrage({});
    CZuvThread* dialog = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<CZuvThread*>(w)) dialog = d;
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    // The job may still be running when trigger() returns. The wait keeps processing events and
    // gives up after 20 seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->ist_beendet(); }, 20000));
    // Delivers what is still queued after the end of the job, so that the text read below is
    // complete.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(QString(gib_text_einstellung("/VDN-Statistik/Ergebnisdatei")), datei);
    EXPECT_TRUE(dialog->isVisible());
    // With no faults to evaluate the job counts as failed, so the text must carry the error
    // sentence and not the one for a normal end.
    EXPECT_FALSE(dialog->ist_erfolgreich());
    const QString text = dialog->ftextview->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("Bei der Kenngrößenermittlung sind Fehler aufgetreten"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Kenngrößenermittlung beendet"))) << text.toStdString();
    // Nothing evaluated: no (empty) result file is left behind.
    EXPECT_FALSE(QFile::exists(datei));
    dialog->close();
    // Deferred deletes wait for an event loop. They are handed out here, so a dialog that is due
    // for deletion is not found among the top-level widgets later.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Replaces the path into the temporary directory, which ends with this test.
    setze_einstellung_wert("/VDN-Statistik/Ergebnisdatei", CQString("zuv.txt"));
}

// The service receives the mode, the name and the job file but not the workbook; that path has to
// reach the service's side through its setting.
TEST_F(AuswertungsBefehl, BatchAuswertungMerktDieArbeitsmappe)
{
    QString aufruf;
    SBefehlsDienste d;
    d.fuehre_batch_auswertungen_aus = [&](int modus, const QString& name, const QString& datei) {
        // The first arg() fills %1 with the mode, and the second fills %2 and %3 in one pass,
        // giving "2022 10001 /k/auswertung.inf".
        aufruf = QStringLiteral("%1 %2 %3").arg(modus).arg(name, datei);
    };
    setze_befehlsdienste(d);
    fmodul->starte_batch_auswertungen(2022, "10001", "/k/auswertung.inf", "/k/mappe.xlsx");
    EXPECT_EQ(aufruf, "2022 10001 /k/auswertung.inf");
    EXPECT_EQ(QString(gib_text_einstellung("/Privat/Auswertung/ExcelBook")), "/k/mappe.xlsx");
}

TEST_F(AuswertungsBefehl, BatchMitUnlesbarerJobdateiZeigtNichtsUndMarkiertDenFehler)
{
    // The real service: unattended, a missing job file opens no box.
    setze_befehlsdienste({});
    // The error mark is shared by the whole process. Cleared first, it can only come from the call
    // below, and it is cleared again at the end for later tests.
    gib_batchlauf().markiere_fehler(false, QString());
    orvesta::test::CBoxAntworten boxen;
    fmodul->starte_batch_auswertungen(2022, "10001", "/k/fehlt.inf", "/k/mappe.xlsx");
    // Lets events run for a moment, so that a box opened with a delay would also be noticed.
    QTest::qWait(30);
    EXPECT_TRUE(boxen.texte().isEmpty()) << boxen.texte().join('|').toStdString();
    EXPECT_TRUE(gib_batchlauf().hat_fehler());
    gib_batchlauf().markiere_fehler(false, QString());
}

namespace {

// Replaces the three steps of the export: the assistant fills the job, the writer records it and
// returns a report, and the report display records its text. fbestaetigt, fwerfen and fbericht
// choose the course before a test calls SlotECGExport().
class VuvExport : public AuswertungsBefehl {
protected:
    void SetUp() override
    {
        // The base installs its own services, so it has to run before the set below replaces them.
        AuswertungsBefehl::SetUp();
        gib_sv_orvesta_zevav_vuv_netzbetreibernummer().setze_wert("042");
        SBefehlsDienste d;
        d.fuehre_vuv_assistent_aus = [this](QWidget*, SVuvAuftrag& a) {
            ++fassistent;
            // A cancelled assistant leaves the job untouched, and the writer must then not be
            // called.
            if (!fbestaetigt) return false;
            a.jahr = 2021;
            a.nur_rae = true;
            a.evu = CQString("10001");
            // The operator number is deliberately not filled in here; the job must get "042" from
            // the setting.
            a.datei = CQString("/k/vuv.xlsx");
            return true;
        };
        d.schreibe_vuv_blaetter = [this](const SVuvAuftrag& a) {
            // Recorded before the throw, so a failed write is counted as well.
            fauftrag = a;
            ++fgeschrieben;
            // The exception carries the address of fgemeldet, through which the test sees that the
            // error was reported once.
            if (fwerfen) throw CTestFehler(&fgemeldet);
            return CQString(fbericht);
        };
        d.zeige_bericht = [this](QWidget*, const QString& seite, const QString& titel) {
            fseiten << seite;
            ftitel = titel;
        };
        setze_befehlsdienste(d);
    }
    void TearDown() override
    {
        gib_sv_privat_netzfilter_netzfilter_aktiv().setze_wert(E_NEIN);
        gib_sv_orvesta_zevav_vuv_netzbetreibernummer().setze_wert("");
        AuswertungsBefehl::TearDown();
    }

    bool fbestaetigt = true;
    bool fwerfen = false;
    int fgemeldet = 0;
    int fassistent = 0;
    int fgeschrieben = 0;
    QString fbericht;
    SVuvAuftrag fauftrag;
    QStringList fseiten;
    QString ftitel;
};

}  // namespace

// An empty report opens no window and leaves no lines under 300, but the start notice is still
// logged and the status bar shows the end.
TEST_F(VuvExport, LeererBerichtOhneFensterUndOhneFehlerzeilen)
{
    CBVLogSammler log;
    fmodul->SlotECGExport();
    ASSERT_EQ(fgeschrieben, 1);
    EXPECT_EQ(fauftrag.jahr, 2021u);
    EXPECT_TRUE(fauftrag.nur_rae);
    EXPECT_EQ(QString(fauftrag.evu), "10001");
    EXPECT_EQ(QString(fauftrag.vuv_nummer), "042");
    EXPECT_TRUE(fseiten.isEmpty());
    EXPECT_TRUE(log.zeilen(300).isEmpty());
    EXPECT_EQ(log.zeilen(600), QStringList{QString::fromUtf8("Erzeuge Erhebungsblätter 2021 in /k/vuv.xlsx")});
    EXPECT_EQ(ffenster.statusBar()->currentMessage(), "VUV-Excelausgabe beendet");
}

TEST_F(VuvExport, BerichtImFensterUndJedeZeileOhneAbsatzmarken)
{
    // Two paragraphs go two ways: the window gets the whole markup below a heading, while the log
    // gets one line per paragraph, so "<p>Netz 1 fehlt</p>" becomes "Netz 1 fehlt".
    fbericht = QStringLiteral("<p>Netz 1 fehlt</p><p>Netz 2 fehlt</p>");
    CBVLogSammler log;
    fmodul->SlotECGExport();
    EXPECT_EQ(fseiten, QStringList{"<center><h1>Bericht VUV-Export</h1></center>" + fbericht});
    EXPECT_EQ(ftitel, "Bericht VUV-Export");
    EXPECT_EQ(log.zeilen(300), (QStringList{"Netz 1 fehlt", "Netz 2 fehlt"}));
}

TEST_F(VuvExport, FehlerDesSchreibersWirdGemeldetUndDerStatusZurueckgesetzt)
{
    fwerfen = true;
    CBVLogSammler log;
    fmodul->SlotECGExport();
    EXPECT_EQ(fgemeldet, 1);
    EXPECT_EQ(log.zeilen(300), QStringList{QString::fromUtf8("Fehler beim Erzeugen der Erhebungsblätter")});
    // The same text as after a successful export: the status must not stay at the running message
    // when the writer throws.
    EXPECT_EQ(ffenster.statusBar()->currentMessage(), "VUV-Excelausgabe beendet");
}

TEST_F(VuvExport, FilterfrageOderAbbruchSchreibtNichts)
{
    gib_sv_privat_netzfilter_netzfilter_aktiv().setze_wert(E_JA);
    {
        // The block ends the prepared answer before the second call, which runs with the filter
        // off and without this answer.
        CBoxAntwort nein(Qt::Key_Escape);
        fmodul->SlotECGExport();
        ASSERT_TRUE(nein.gekommen());
    }
    // Still 0, so the filter question comes before the assistant and declining it ends the export.
    EXPECT_EQ(fassistent, 0);
    gib_sv_privat_netzfilter_netzfilter_aktiv().setze_wert(E_NEIN);
    // The second way out: the assistant is reached but cancelled, so its count is 1 and nothing is
    // written.
    fbestaetigt = false;
    fmodul->SlotECGExport();
    EXPECT_EQ(fassistent, 1);
    EXPECT_EQ(fgeschrieben, 0);
}

namespace {

// A medium-voltage fault of 2020 without external influence with one cable
// location of the given year (int3, as customer version 24 keeps it).
CStoerung* kabelfehler(int baujahr)
{
    // The caller owns the returned fault, while the global list below keeps a plain pointer to it.
    // The caller has to empty the list before deleting the fault.
    auto* st = new CStoerung(0, 2);
    CSchluessel s;
    s.spgruppe = static_cast<ESpannungsgruppe>(2);
    s.jahr = 2020;
    st->setze_schluessel(s);
    st->gib_anlass1()->setze_anlass(1);
    // May is the fifth month, so the fault belongs in column 4 of the monthly table, counted from
    // 0.
    st->setze_ta(CZeitVDN(CQString("03.05.2020 10:00")));
    CVDNFehlerort* fe = st->neuer_fehlerort(true);
    fe->setze_ltg(3);
    fe->setze_int3(baujahr);
    gib_alle_stoerungen().push_back(st);
    return st;
}

}  // namespace

// Both cable commands of customer version 24 open their count window in the
// MDI area: by year of construction and by fault month.
TEST_F(AuswertungsBefehl, KabelfehlerBefehleOeffnenIhreTabelle)
{
    baue(24);
    std::unique_ptr<CStoerung> st(kabelfehler(1975));
    // Makes the test window's area the process-wide one, where the loop looks for the tables; it
    // is taken back after the loop.
    setze_mdi_bereich(ffenster.fmdi);
    const struct {
        void (CUX_Zevav::*slot)();
        int spalten;
        const char* spalte0;
    } faelle[] = {{&CUX_Zevav::SlotKabelAuswertungBaujahr, 1, "1975"},
                  {&CUX_Zevav::SlotKabelAuswertungStoerungsmonat, 12, "Jän."}};
    for (const auto& f : faelle) {
        (fmodul.get()->*f.slot)();
        const QList<QMdiSubWindow*> fenster = ffenster.fmdi->subWindowList();
        ASSERT_EQ(fenster.size(), 1) << f.spalte0;
        auto* tabelle = qobject_cast<CKabelfehlerTabelle*>(fenster[0]->widget());
        ASSERT_NE(tabelle, nullptr);
        QAbstractItemModel* m = tabelle->gib_tabelle()->gib_datenmodell();
        EXPECT_EQ(m->columnCount(), f.spalten);
        EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), QString::fromUtf8(f.spalte0));
        // The single fault must be counted once: in the only column, 1975, of the table by year,
        // or in column 4, May, of the table by month.
        EXPECT_EQ(m->data(m->index(0, f.spalten == 1 ? 0 : 4)).toInt(), 1);
        // Deleted at once, so that the next pass again finds exactly one window.
        delete fenster[0];
    }
    setze_mdi_bereich(nullptr);
    // Emptied while the fault still exists; the unique_ptr deletes it at the end of the test.
    gib_alle_stoerungen().clear();
}
