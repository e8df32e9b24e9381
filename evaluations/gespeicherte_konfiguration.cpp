/*
 * Turns an evaluation's choices into a configuration line and stores it, either with the
 * evaluation itself or in a job file. The line comes from a callback given the name and the sheet;
 * an empty result at any step ends the process before anything is written. For job files the
 * sector's settings carry the data: they prefill the job, the dialog updates them, and they are
 * read again afterwards.
 */
#include "evaluations/gespeicherte_konfiguration.h"

#include "evaluations/cbasisauswertungen.h"
#include "evaluations/cbasisawinterface.h"
#include "evaluations/cexceldialog.h"
#include "evaluations/auto/cbasisauswertkonf.h"

#include "foundation/steuer/cqcat.h"

#include <QCoreApplication>

#include <memory>

namespace {

QString tr_konf(const char* text) { return QCoreApplication::translate("CBasisAuswertungPresentation", text); }

}  // namespace

CQString gib_aktuelle_sparte()
{
    CBasisAWInterface* iface = gib_aw_interface();
    return iface ? iface->gib_spartenname() : CQString();
}

CQString speichere_einstellungen(CBasisAuswertungen& auswertung, const Konfigurationszeile& zeile)
{
    CQString blatt = auswertung.gib_blattname();
    // A sheet "Q1/Q2" is passed on as "Q1_Q2"; the evaluation's name keeps its slashes.
    blatt.replace(QLatin1Char('/'), QLatin1Char('_'));
    const CQString name = auswertung.gib_auswertungsname();
    // Calling an empty std::function throws, so a missing callback is caught here along with the
    // empty fields.
    if (blatt.isEmpty() || name.isEmpty() || !zeile) return CQString();
    // An empty line is one that could not be written safely.
    const CQString konf = zeile(name, blatt);
    if (konf.isEmpty()) return CQString();
    CQCat::gib_instanz()->debug(CQString(tr_konf("Konf: %1").arg(konf)));
    auswertung.schreibe_konfiguration(konf);
    return konf;
}

CQString speichere_auswertejob(QWidget* fenster, CBasisAuswertungen& auswertung,
                               const Konfigurationszeile& zeile, const Auswertejobdialog& dialog,
                               const Auswertejobschreiber& schreiber)
{
    const CQString sparte = gib_aktuelle_sparte();
    CQString blatt = auswertung.gib_blattname();
    CQString name = auswertung.gib_auswertungsname();
    CQString job = gib_sektor_einstellung(sparte, "AuswJob");
    // The conditional yields a temporary function object; binding it to a const reference keeps it
    // alive until the end of this function.
    const Auswertejobdialog& zeige = dialog ? dialog : Auswertejobdialog(&zeige_auswertejobdialog);
    if (!zeige(fenster, sparte, job, name, blatt)) return CQString();
    // Name and sheet of the evaluation were only suggestions for the dialog. What the user
    // confirmed is in the sector's settings, so all three values are fetched anew.
    job = gib_sektor_einstellung(sparte, "AuswJob");
    blatt = gib_sektor_einstellung(sparte, "ExcelSheet");
    name = gib_sektor_einstellung(sparte, "AuswName");
    CQCat::gib_instanz()->debug(
        CQString(QStringLiteral("Auswertejob:%1: Auswertung:%2: Sheet:%3:").arg(job, name, blatt)));
    blatt.replace(QLatin1Char('/'), QLatin1Char('_'));
    if (job.isEmpty() || blatt.isEmpty() || name.isEmpty() || !zeile) return CQString();
    const CQString konf = zeile(name, blatt);
    if (konf.isEmpty()) return CQString();
    CQCat::gib_instanz()->debug(CQString(QStringLiteral("Konf: %1").arg(konf)));
    if (schreiber)
        schreiber(job, name, blatt, konf, false);
    else
        schreibe_auswertejob(job, name, blatt, konf, false);
    return konf;
}

bool zeige_auswertejobdialog(QWidget* fenster, const CQString& sparte, const CQString& job,
                             const CQString& name, const CQString& blatt)
{
    // The dialog has a parent window that would otherwise keep it until its own end; the
    // unique_ptr deletes it on return, after the result of exec has been read.
    std::unique_ptr<CExcelDialog> dialog(
        new CExcelDialog(fenster, CQString("CExcelDialog"), true, Qt::WindowFlags(), sparte));
    dialog->setze_jobdatei(job);
    dialog->setze_auswertungsname(name);
    dialog->setze_blatt(blatt);
    dialog->bereite_vor(true);
    return dialog->exec() == QDialog::Accepted;
}
