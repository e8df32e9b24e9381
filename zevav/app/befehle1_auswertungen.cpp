// The evaluation, report and regulator commands of the electricity module:
// DISQUAL key figures, reliability key figures, the generic evaluation, the
// daily and concession reports, the BNetzA evaluations and the batch
// evaluations. The evaluation objects themselves belong to later layers.
#include "zevav/app/befehle1_dienste.h"
#include "evaluations/auto/auswertungseinstellungen.h"
#include "zevav/app/cux_zevav.h"
#include "zevav/app/modul_einstellungen.h"
#include "zevav/evaluations/ckabelfehlertabelle.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cqmenu.h"
#include "foundation/core/cfehler.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/steuer/einstellungswerte.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/registrierung_strom.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSettings>
#include <QStatusBar>

namespace {

// Above this many faults in memory the BNetzA evaluations start without
// their second start flag.
constexpr size_t BNA_STOERUNGSGRENZE = 1000;

// Ties the id of a menu action to the setting that may hold a user's own definition and to the
// text used while that setting is empty.
struct SBnaDefinition {
    int typ;
    // A function instead of a reference, so the setting is fetched when the command runs and not
    // while this table is being initialised.
    CQStringSteuer& (*einstellung)();
    const char* eingebaut;
};

// The first field of each built-in text repeats the row's typ, 25 for instance; keep the two equal
// when adding a row. The texts contain umlauts and are read back as UTF-8.
const SBnaDefinition BNA_DEFINITIONEN[] = {
    {25, &gib_sv_privat_auswertung_konfiguration_bnanetz,
     "25;BNetzA-Netze;BNetzA-Netze;;20;5001,5002,5003,5004,5005,5006,5007,5008;;3:Spannungsgruppe;"},
    {26, &gib_sv_privat_auswertung_konfiguration_bnastoe,
     "26;BNetzA-Störungen;BNetzA-Störungen;;20;5002,5003,5004,5005,5006,5007,302,5008,5009,5010,5011,5012,5013,"
     "5014;0;1,5,9;"},
    {31, &gib_sv_privat_auswertung_konfiguration_q_element,
     "31;BNetzA Q-Element;BNetzA Q-Element;;20;5011,5012,5013,5014,5015;;;"},
    {41, &gib_sv_privat_auswertung_konfiguration_bnacompstoe,
     "41;BNetzA Vergleich Störungen;BNetzA Vergleich Störungen;;20;5002,5003,5004,5005,5006,5007,5008,5009,5010,"
     "5011,5012;0;1,5,9;"},
};

QWidget* eltern(const CUX_Zevav& modul)
{
    return modul.fhauptfenster ? static_cast<QWidget*>(modul.fhauptfenster) : gib_hauptwidget();
}

QMdiArea* mdi_von(const CUX_Zevav& modul) { return modul.fmdi ? modul.fmdi : gib_mdi_bereich(); }

}  // namespace

// Service and MDI area are both tested before the wizard starts, so nobody works through it
// without a place for the result. A null table means set-up failure or cancelling and ends the
// command silently.
void CUX_Zevav::SlotDisAuswertung()
{
    const auto& fuehre_aus = gib_befehlsdienste().fuehre_disqual_aus;
    QMdiArea* mdi = mdi_von(*this);
    if (!fuehre_aus || !mdi) {
        meldung_nicht_implementiert(QStringLiteral("SlotDisAuswertung()"));
        return;
    }
    QWidget* tabelle = fuehre_aus(eltern(*this));
    if (!tabelle) return;
    QMdiSubWindow* fenster = mdi->addSubWindow(tabelle);
    fenster->setWindowIcon(gib_modul_icon("math_matrix"));
    fenster->show();
    fenster->resize(fenster->minimumSizeHint());
}

void CUX_Zevav::SlotZVKENNAuswertung()
{
    // Customer version 23 is turned away before the service is looked up, so a registered service
    // does not change the answer.
    if (gib_ovmisc_kundenversion() == 23) {
        SlotNichtImplementiert();
        return;
    }
    const auto& fuehre_aus = gib_befehlsdienste().fuehre_zuverlaessigkeit_aus;
    if (!fuehre_aus) {
        meldung_nicht_implementiert(QStringLiteral("SlotZVKENNAuswertung()"));
        return;
    }
    fuehre_aus(eltern(*this));
}

// Creating and starting are two services, and both must be present before an object is made. The
// module is the object's parent; ownership therefore needs no further care once the start has
// succeeded.
void CUX_Zevav::SlotGenericAuswertung()
{
    const SBefehlsDienste& d = gib_befehlsdienste();
    if (!d.erzeuge_auswertungen || !d.starte_auswertungen) {
        meldung_nicht_implementiert(QStringLiteral("SlotGenericAuswertung()"));
        return;
    }
    QObject* auswertungen = d.erzeuge_auswertungen(this);
    if (!auswertungen) return;
    auswertungen->setObjectName(QStringLiteral("CAuswertungen"));
    // A started evaluation lives on as the module's child.
    if (!d.starte_auswertungen(auswertungen)) delete auswertungen;
}

namespace {

// Shared by both daily reports: name is passed on to the report widget, slot is only the text
// shown when the service or the MDI area is absent.
void zeige_tagesbericht(CUX_Zevav& modul, const char* name, const char* slot)
{
    const auto& erzeuge = gib_befehlsdienste().erzeuge_tagesbericht;
    QMdiArea* mdi = mdi_von(modul);
    if (!erzeuge || !mdi) {
        meldung_nicht_implementiert(QString::fromLatin1(slot));
        return;
    }
    QWidget* bericht = erzeuge(mdi, QString::fromLatin1(name));
    if (!bericht) return;
    auto* fenster = new QMdiSubWindow;
    // Closing the sub-window deletes it together with the report, which setWidget has made its
    // child.
    fenster->setAttribute(Qt::WA_DeleteOnClose);
    fenster->setWidget(bericht);
    mdi->addSubWindow(fenster);
    fenster->show();
    fenster->resize(fenster->minimumSizeHint());
    // The later call decides the size: 900 by 500, unless the window's own minimum is larger.
    fenster->resize(900, 500);
}

}  // namespace

void CUX_Zevav::SlotVadroTagesbericht() { zeige_tagesbericht(*this, "Tagesbericht", "SlotVadroTagesbericht()"); }

void CUX_Zevav::SlotVadroTagesberichtNS()
{
    zeige_tagesbericht(*this, "TagesberichtNS", "SlotVadroTagesberichtNS()");
}

namespace {

// The cable fault count window of the kind (0 year of construction, 1 fault
// month), computed once under the wait cursor in its own sub-window.
void zeige_kabeltabelle(int art)
{
    auto* tabelle = new CKabelfehlerTabelle(nullptr, CQString("CKabelfehlerTabelle"));
    // Override cursors form a stack, so this call needs exactly one matching restore. The
    // computing happens in setze_art, which is why the window is shown only afterwards.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    tabelle->setze_art(art);
    QApplication::restoreOverrideCursor();
    tabelle->zeige_fenster();
}

}  // namespace

void CUX_Zevav::SlotKabelAuswertungBaujahr() { zeige_kabeltabelle(0); }

void CUX_Zevav::SlotKabelAuswertungStoerungsmonat() { zeige_kabeltabelle(1); }

void CUX_Zevav::SlotVadroKonzession()
{
    const auto& fuehre_aus = gib_befehlsdienste().fuehre_konzession_aus;
    if (!fuehre_aus) {
        meldung_nicht_implementiert(QStringLiteral("SlotVadroKonzession()"));
        return;
    }
    fuehre_aus(eltern(*this));
}

// Maps the triggered action to a definition and starts its evaluation. Only CQAction entries of
// the regulator menu count; other actions leave typ at 0, which no row carries, and the command
// ends without a message.
void CUX_Zevav::SlotBNAAuswertung(QAction* action)
{
    int typ = 0;
    if (fmenue_regulierung && action && fmenue_regulierung->actions().contains(action))
        if (auto* cq = qobject_cast<CQAction*>(action)) typ = cq->gib_id();
    const SBnaDefinition* definition = nullptr;
    for (const SBnaDefinition& d : BNA_DEFINITIONEN)
        if (d.typ == typ) definition = &d;
    // Without a definition there is nothing to evaluate.
    if (!definition) return;
    const auto& starte = gib_befehlsdienste().starte_bna_auswertung;
    if (!starte) {
        meldung_nicht_implementiert(QStringLiteral("SlotBNAAuswertung()"));
        return;
    }
    // A stored definition replaces the built-in one as a whole; the two are not merged. An id of
    // 26 with an empty setting thus starts the built-in fault evaluation.
    const std::string eigene = definition->einstellung().gib_wert();
    const CQString text = eigene.empty() ? CQString(QString::fromUtf8(definition->eingebaut))
                                         : CQString(QString::fromStdString(eigene));
    // The limit itself still counts as small: 1000 faults pass true, 1001 pass false.
    starte(text, typ, gib_alle_stoerungen().size() <= BNA_STOERUNGSGRENZE);
}

void CUX_Zevav::starte_batch_auswertungen(int modus, const QString& name, const QString& datei,
                                          const QString& excelbuch)
{
    const auto& fuehre_aus = gib_befehlsdienste().fuehre_batch_auswertungen_aus;
    if (!fuehre_aus) {
        meldung_nicht_implementiert(QStringLiteral("starte_batch_auswertungen()"));
        return;
    }
    // The workbook is set beforehand because the service receives only mode, name and file.
    setze_excelbook(CQString(excelbuch), CQString("zevav"));
    fuehre_aus(modus, name, datei);
}

// Runs the survey export from the wizard to the log. The order matters: services first, then the
// filter question, then closing the forms, then the wizard. Refusing the filter question leaves
// open forms untouched, whereas cancelling the wizard comes after they were closed.
void CUX_Zevav::SlotECGExport()
{
    const SBefehlsDienste& d = gib_befehlsdienste();
    if (!d.fuehre_vuv_assistent_aus || !d.schreibe_vuv_blaetter) {
        meldung_nicht_implementiert(QStringLiteral("SlotECGExport()"));
        return;
    }
    if (!bestaetige_aktive_filter()) return;
    // Forms with unsaved changes close first.
    schliesse_datenfenster(false, 0);
    SVuvAuftrag auftrag;
    if (!d.fuehre_vuv_assistent_aus(eltern(*this), auftrag)) return;
    // These two values come from the settings and are set after the wizard, so they replace
    // whatever it may have left in the fields.
    auftrag.excelschnittstelle = gib_int_einstellung("/Allgemein/Verwende_Excelschnittstelle_Nummer");
    auftrag.vuv_nummer = CQString(QString::fromStdString(gib_sv_orvesta_zevav_vuv_netzbetreibernummer().gib_wert()));
    // Without a main window the module's own status bar is used; that pointer may be null too,
    // hence the tests before each message.
    QStatusBar* status = fhauptfenster ? fhauptfenster->statusBar() : fstatusleiste;
    CQCat* log = CQCat::gib_instanz();
    setze_wartecursor(true);
    log->info(CQString(tr("Erzeuge Erhebungsblätter %1 in %2").arg(QString::number(auftrag.jahr), auftrag.datei)));
    try {
        QSettings* konfiguration = gib_konfiguration();
        const QString vorlage =
            konfiguration ? konfiguration->value(QStringLiteral("VUV/ExcelVorlage")).toString() : QString();
        // Not found: the configured name goes on, so that the writer's
        // report names the missing template.
        const QString gefunden = vorlage.isEmpty() ? QString() : suche_support_datei(vorlage, true, true);
        // Three cases: a template that was found passes its path, one not found passes the
        // configured name, and no configured template passes an empty text.
        auftrag.vorlage = CQString(gefunden.isEmpty() ? vorlage : gefunden);
        if (status) status->showMessage(tr("Bitte warten - VUV-Datenausgabe nach Excel ..."));
        QString bericht = d.schreibe_vuv_blaetter(auftrag);
        // The wait cursor ends here already, because the report viewer may open next.
        setze_wartecursor(false);
        if (!bericht.isEmpty()) {
            if (d.zeige_bericht)
                d.zeige_bericht(eltern(*this),
                                QStringLiteral("<center><h1>%1</h1></center>%2").arg(tr("Bericht VUV-Export"), bericht),
                                tr("Bericht VUV-Export"));
            // The report is cut into log lines only after the viewer has received it, since this
            // changes the text. "<p>a</p><p>b</p>" becomes "a</p>b</p>" and splits into "a", "b"
            // and an empty rest, which is skipped: two error entries.
            bericht.remove(QStringLiteral("<p>"));
            for (const QString& zeile : bericht.split(QStringLiteral("</p>")))
                if (!zeile.isEmpty()) log->error(CQString(zeile));
        }
    } catch (CFehlerBasis& fehler) {
        log->error(CQString(tr("Fehler beim Erzeugen der Erhebungsblätter")));
        fehler.melde(true);
    }
    // A throwing writer has skipped the earlier reset, so the wait cursor is taken back here for
    // that path.
    setze_wartecursor(false);
    // Stays for five seconds and replaces the waiting text, after a caught error as well.
    if (status) status->showMessage(tr("VUV-Excelausgabe beendet"), 5000);
}

// Defines a slot that only reports itself: the slot name is turned into text and joined with "()",
// so SlotAutoAuswertung reports "SlotAutoAuswertung()".
#define AUSWERTUNG_NICHT_IMPLEMENTIERT(slot) \
    void CUX_Zevav::slot() { meldung_nicht_implementiert(QStringLiteral(#slot "()")); }

AUSWERTUNG_NICHT_IMPLEMENTIERT(SlotAutoAuswertung)
