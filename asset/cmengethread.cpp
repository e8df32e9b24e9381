/*
 * Runs the import or export of a quantity record on a worker thread under a modal log dialog, and
 * asks in a wizard what an export shall contain and where it goes. exportiere_mengengeruest shows
 * the wizard, puts its choices into the key of a fresh record and passes that to starte_mengenjob.
 * This creates the dialog, whose starte launches the worker. The worker calls the record with the
 * dialog as its log, and thread_beendet reads the outcome from that log. The wizard keeps a second
 * record of its own for looking up years and operators.
 */
#include "asset/cmengethread.h"

#include "asset/cmengeobject.h"
#include "asset/mengen_einstellungen.h"
#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/core/zahlformat.h"
#include "foundation/gui/ccbaselog.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/einstellung.h"
#include "foundation/shell/widgethilfen.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/guihilfen.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>

namespace {

// Three contexts, because translations are filed under them: a text fetched through the wrong
// helper comes out untranslated.
QString tr_job(const char* text) { return QCoreApplication::translate("CMengeThread", text); }
QString tr_wiz(const char* text) { return QCoreApplication::translate("CMengeWiz", text); }
QString tr_allg(const char* text) { return QCoreApplication::translate("@default", text); }

constexpr int FORTSCHRITT_MAX = 110;

}  // namespace

// ---------------------------------------------------------------------------
// Job dialog and worker

CMengeThread::CMengeThread(QWidget* eltern, CMengeObject* objekt, const QString& anwender, const QString& datei)
    : CCDiagLog(eltern, CQString(), Qt::WindowFlags()), fobjekt(objekt), fanwender(anwender), fdatei(datei)
{
}

CMengeThread::~CMengeThread()
{
    // The worker writes into this log: no line may arrive half-way.
    verlasse_loggruppen();
}

void CMengeThread::starte(const int& modus)
{
    *fergebnis = MENGE_JOB_KEIN_ERGEBNIS;
    fmodus = modus;
    QString titel;
    if (modus == MENGE_JOB_IMPORT)
        titel = gib_programmname() + QStringLiteral(" - ") + tr_job("Mengengerüst importieren");
    else if (modus == MENGE_JOB_EXPORT)
        titel = gib_programmname() + QStringLiteral(" - ") + tr_job("Mengengerüst exportieren im XML-Format");
    setWindowTitle(titel);
    schreibe_titelzeile(CQString(titel));
    setze_gesamtschritte(FORTSCHRITT_MAX);
    // Started last: title and step count are in place before the worker writes its first line.
    starte_thread(new CMengeThreadWork(this, fmodus, fobjekt, fanwender, fdatei));
}

void CMengeThread::thread_beendet()
{
    ::setze_wartecursor(false);
    setze_gesamtschritte(FORTSCHRITT_MAX);
    setze_fortschritt(static_cast<unsigned>(FORTSCHRITT_MAX));
    // Errors are looked at before the cancel, so a cancelled job that also had errors is reported
    // as faulty. In both cases the result stays at MENGE_JOB_KEIN_ERGEBNIS; the last line of the
    // method alone sets it.
    const bool fehlerfrei = ist_fehlerfrei();
    if (fehlerfrei && !ist_offen_halten()) close();
    if (!fehlerfrei) {
        protokolliere_meldung(E_EINGABEFEHLER, kurzausgabe_klasse(), CQString("CMengeThread"),
                              CQString(tr_job("ACHTUNG - Es sind Fehler aufgetreten !")), this);
        signalton();
        return;
    }
    if (ist_abgebrochen()) {
        protokolliere_meldung(E_WARNUNG, kurzausgabe_klasse(), CQString("CMengeThread"),
                              CQString(tr_job("- Vorgang abgebrochen -")), this);
        return;
    }
    schreibe_zeile(CQString(tr_job("- Vorgang beendet -")), 0);
    *fergebnis = gib_ergebnis();
}

CMengeThreadWork::CMengeThreadWork(CCBaseLog* log, int modus, CMengeObject* objekt, const QString& anwender,
                                   const QString& datei)
    : flog(log), fanwender(anwender), fdatei(datei), fobjekt(objekt), fmodus(modus)
{
}

void CMengeThreadWork::run()
{
    if (!fobjekt) return;
    // A connection belongs to the thread that opened it.
    const CMengenThreadDatenbank datenbank;
    // A failed connection is logged but does not end the run: exportiere_xml checks the connection
    // itself and returns false. The database object stands before the calls, so it lives until
    // they have returned.
    if (!datenbank.gib_fehler().isEmpty() && flog) flog->schreibe_zeile(CQString(datenbank.gib_fehler()), 2);
    if (fmodus == MENGE_JOB_IMPORT)
        fobjekt->importieren_csv(flog, CQString(fanwender), CQString(fdatei));
    else if (fmodus == MENGE_JOB_EXPORT)
        fobjekt->exportiere_xml(flog, CQString(fdatei), true);
}

int starte_mengenjob(CMengeObject* objekt, const QString& anwender, const QString& datei, int modus)
{
    auto* job = new CMengeThread(gib_hauptwidget(), objekt, anwender, datei);
    // Fetched before exec, since the dialog may be gone afterwards. From then on the cell may be
    // used, but not job.
    const std::shared_ptr<int> ergebnis = job->gib_ergebnis_zelle();
    job->setze_abbruch_knopf(true);
    job->setze_offen_halten();
    job->starte(modus);
    job->exec();
    return *ergebnis;
}

// ---------------------------------------------------------------------------
// Export wizard

CMengeWiz::CMengeWiz(QWidget* eltern, const CQString& name, bool flag, Qt::WindowFlags flags, int art)
    : CCMeldungWiz(eltern, flags, art), fobjekt(new CMengeObject())
{
    (void)name;
    (void)flag;
    initialisiere();
}

// This record belongs to the wizard and serves its lookups. The record that is exported is created
// later by exportiere_mengengeruest.
CMengeWiz::~CMengeWiz() { delete fobjekt; }

void CMengeWiz::initialisiere()
{
    setWindowTitle(tr_allg("Export Mengengerüst (XML-Format)"));
    setze_untertitel(1, CQString(tr_allg("Eingabe des Berichtsjahres und des Netzbetreibers, für den der Export "
                                         "durchgeführt werden soll.")));
    zeige_alle_jahre(true);
    zeige_alle_netzbetreiber(true);
    // A click on either box checks page 1 at once.
    connect(ui.AlleJahrecheckBox, &QCheckBox::clicked, this, [this]() { netzbetreiber_geaendert(); });
    const std::set<int32_t> gelesen = fobjekt->db_gib_erfassungsjahre();
    const std::set<int> jahre(gelesen.begin(), gelesen.end());
    // The start values lie outside the usual years, so the first year replaces both: 2012 and 2015
    // give 2012 and 2015. Without years they stay at 9999 and 0.
    int kleinstes = 9999;
    int groesstes = 0;
    for (int j : jahre) {
        kleinstes = std::min(kleinstes, j);
        groesstes = std::max(groesstes, j);
    }
    if (setze_jahre(jahre, kleinstes, groesstes) == -1) return;
    // The file of the last export is shown until a valid choice on page 1 puts a new name in its
    // place.
    fdateiname = CQString(gib_sv_privat_dirs_expmengengeruestxml().gib_qwert());
    zeige_dateiname();
}

void CMengeWiz::fuelle_netzbetreiber(int& jahr)
{
    CQString vorwahl;
    // The operator of the record read last is preselected. With the operators A, B and C and B as
    // the last one, index becomes 1; if it is not in the list, index stays 0.
    if (fobjekt->db_lese_letzten()) vorwahl = fobjekt->fschluessel.fnetzschluessel.evunummer;
    ui.fEVUCombo->clear();
    const std::set<CQString> evus = fobjekt->db_gib_evus(static_cast<unsigned>(jahr < 0 ? 0 : jahr));
    ui.fEVUCombo->setEnabled(evus.size() > 1);
    // With no operator the combo box stays empty, and pruefe_auswahl then fails unless the box for
    // all operators is ticked.
    if (evus.empty()) {
        fnetzbetreiber.clear();
        return;
    }
    int index = 0;
    int i = 0;
    for (const CQString& e : evus) {
        ui.fEVUCombo->addItem(e);
        if (e == vorwahl) index = i;
        ++i;
    }
    ui.fEVUCombo->setCurrentIndex(index);
    fnetzbetreiber = CQString(ui.fEVUCombo->currentText());
}

void CMengeWiz::jahr_geaendert()
{
    int jahr = fjahr;
    // The operators are filled before the check, because the check reads the chosen one from the
    // combo box.
    fuelle_netzbetreiber(jahr);
    netzbetreiber_geaendert();
}

void CMengeWiz::netzbetreiber_geaendert()
{
    // The order matters: pruefe_auswahl sets year and operator, setze_dateiname builds the name
    // from them, and pruefe_fertig needs that name.
    if (pruefe_auswahl()) {
        erlaube_weiter(true);
        setze_dateiname();
        pruefe_fertig();
    } else {
        erlaube_weiter(false);
    }
}

bool CMengeWiz::pruefe_auswahl()
{
    if (ui.AlleJahrecheckBox->isChecked()) {
        fjahr = 0;
    } else {
        bool ok = false;
        const int jahr = ui.fjahrCombo->currentText().toInt(&ok, 10);
        // Text that is no number becomes -1 and fails the same test as a year that is too early:
        // 1999 is refused, 2000 passes. The year 0 stands for all years and is set without this
        // test.
        fjahr = ok ? jahr : -1;
        if (fjahr < 2000) return false;
    }
    fauswahl_ok = true;
    const QString text = ui.fEVUCombo->currentText();
    // The first word of the entry is the operator: "12 Nord" gives "12".
    fnetzbetreiber = CQString(text.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty));
    // Comes before the test for empty, so that all operators can be chosen even when the combo box
    // has no entry.
    if (ui.AlleNBcheckBox->isChecked()) fnetzbetreiber = CQString("alle");
    if (fnetzbetreiber.isEmpty()) return false;
    zeige_meldung(CQString(), 0);
    return true;
}

void CMengeWiz::setze_dateiname()
{
    const QString verzeichnis = gib_arbeitsverzeichnis_dir().absolutePath();
    const QString betreiber = ui.AlleNBcheckBox->isChecked() ? QStringLiteral("alle") : QString(fnetzbetreiber);
    const QString name = betreiber + QLatin1Char('_') + QString::fromStdString(itoa(fjahr < 0 ? 0 : fjahr, 0)) +
                         QLatin1Char('_') + tr_wiz("mengengeruest") + QStringLiteral(".xml");
    fdateiname = CQString(verzeichnis + QLatin1Char('/') + name);
    // A confirmation given for the former name does not hold for the new one.
    fdatei_bestaetigt = false;
    zeige_dateiname();
}

void CMengeWiz::seite_gezeigt(int seite)
{
    if (seite == ui_meldungwiz::SEITE_JAHR) {
        jahrgewaehlt_slot();
    } else if (seite == ui_meldungwiz::SEITE_DATEI) {
        if (ffertig_button) ffertig_button->setText(tr_wiz("Export"));
        setButtonText(QWizard::FinishButton, tr_wiz("Export"));
        pruefe_fertig();
    }
}

void CMengeWiz::pruefe_fertig()
{
    ffertig_ok = fauswahl_ok && !fdateiname.isEmpty();
    erlaube_fertig(ffertig_ok);
}

// initialisiere reads this setting back when the wizard is opened the next time.
void CMengeWiz::merke_ausgabedatei() { gib_sv_privat_dirs_expmengengeruestxml().setze_qwert(fdateiname); }

// ---------------------------------------------------------------------------
// Export entry

void exportiere_mengengeruest(COVmisc* misc, CVDNmisc* vdn, QWidget* eltern)
{
    (void)misc;
    (void)vdn;
    // The choices are copied out, so that the wizard is destroyed at the end of the inner block,
    // before the log dialog of the job opens.
    struct SAuswahl {
        int jahr = -1;
        CQString evunr;
        CQString datei;
    } auswahl;
    {
        CMengeWiz wizard(eltern, CQString("Export"), true, Qt::WindowFlags(), 0);
        if (wizard.exec() != QDialog::Accepted) return;
        auswahl.jahr = wizard.gib_jahr();
        auswahl.evunr = wizard.gib_netzbetreiber();
        auswahl.datei = wizard.gib_ausgabedatei();
    }
    CQCat::gib_instanz()->info(
        CQString(tr_allg("Exportiere Mengengerüst %1 in %2").arg(auswahl.jahr).arg(auswahl.datei)));
    CMengeObject objekt;
    // A negative year becomes 0 before the cast, which would otherwise turn -1 into 4294967295.
    // exportiere_xml takes 0 as all years.
    objekt.fschluessel.fnetzschluessel.jahr = static_cast<uint32_t>(auswahl.jahr < 0 ? 0 : auswahl.jahr);
    objekt.fschluessel.fnetzschluessel.evunummer = auswahl.evunr;
    try {
        zeige_statusmeldung(CQString(tr_allg("Mengengerüst exportieren")), 99999999);
        starte_mengenjob(&objekt, gib_anwender(), auswahl.datei, MENGE_JOB_EXPORT);
        zeige_statusmeldung(CQString(), 99999999);
    } catch (CFehlerBasis& fehler) {
        CQCat::gib_instanz()->error(CQString(tr_allg("Fehler beim Export des Mengengerüstes")));
        fehler.melde(true);
    }
}
