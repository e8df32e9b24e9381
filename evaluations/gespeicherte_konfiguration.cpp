#include "evaluations/gespeicherte_konfiguration.h"

#include "evaluations/cbasisauswertungen.h"
#include "evaluations/cbasisawinterface.h"
#include "evaluations/auto/cbasisauswertkonf.h"

#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/einstellungswerte.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include <string>

namespace {

QString tr_konf(const char* text) { return QCoreApplication::translate("CBasisAuswertungPresentation", text); }

std::string schluessel(const CQString& sparte, const char* name)
{
    const CQString praefix = gib_auswertungs_praefix(sparte);
    if (praefix.isEmpty()) return std::string();
    return (praefix + QString::fromLatin1(name)).toStdString();
}

}  // namespace

CQString gib_auswertungs_praefix(const CQString& spartenname)
{
    static const struct {
        const char* sparte;
        const char* praefix;
    } tabelle[] = {{"zevav", "/Privat/Auswertung/"},
                   {"gas", "/Privat/Auswertung_Gas/"},
                   {"wasser", "/Privat/Auswertung_Wasser/"},
                   {"abwasser", "/Privat/Auswertung_Abwasser/"},
                   {"fernwaerme", "/Privat/Auswertung_Fernwaerme/"}};
    for (const auto& e : tabelle)
        if (spartenname == QLatin1String(e.sparte)) return CQString(e.praefix);
    return CQString();
}

CQString gib_aktuelle_sparte()
{
    CBasisAWInterface* iface = gib_aw_interface();
    return iface ? iface->gib_spartenname() : CQString("zevav");
}

CQString lies_auswertungs_einstellung(const CQString& spartenname, const char* name)
{
    const std::string s = schluessel(spartenname, name);
    return s.empty() ? CQString() : gib_text_einstellung(s);
}

bool schreibe_auswertungs_einstellung(const CQString& spartenname, const char* name, const CQString& wert)
{
    const std::string s = schluessel(spartenname, name);
    return !s.empty() && setze_einstellung_wert(s, wert);
}

CQString speichere_einstellungen(CBasisAuswertungen& auswertung, const Konfigurationszeile& zeile)
{
    CQString blatt = auswertung.gib_blattname();
    blatt.replace(QLatin1Char('/'), QLatin1Char('_'));
    const CQString name = auswertung.gib_auswertungsname();
    if (blatt.isEmpty() || name.isEmpty() || !zeile) return CQString();
    const CQString konf = zeile(name, blatt);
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
    CQString job = lies_auswertungs_einstellung(sparte, "AuswJob");
    const Auswertejobdialog& zeige = dialog ? dialog : Auswertejobdialog(&zeige_auswertejobdialog);
    if (!zeige(fenster, sparte, job, name, blatt)) return CQString();
    job = lies_auswertungs_einstellung(sparte, "AuswJob");
    blatt = lies_auswertungs_einstellung(sparte, "ExcelSheet");
    name = lies_auswertungs_einstellung(sparte, "AuswName");
    CQCat::gib_instanz()->debug(
        CQString(QStringLiteral("Auswertejob:%1: Auswertung:%2: Sheet:%3:").arg(job, name, blatt)));
    blatt.replace(QLatin1Char('/'), QLatin1Char('_'));
    if (job.isEmpty() || blatt.isEmpty() || name.isEmpty() || !zeile) return CQString();
    const CQString konf = zeile(name, blatt);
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
    QDialog dialog(fenster);
    dialog.setObjectName(QStringLiteral("CExcelDialog"));
    dialog.setWindowTitle(tr_konf("Beschreibung der Auswertung"));
    auto* form = new QFormLayout(&dialog);
    auto* jobEdit = new QLineEdit(job, &dialog);
    jobEdit->setObjectName(QStringLiteral("jobEdit"));
    auto* jobLabel = new QLabel(tr_konf("Auswertejob:"), &dialog);
    jobLabel->setToolTip(tr_konf("Name der Auswertejobdatei"));
    jobEdit->setToolTip(jobLabel->toolTip());
    auto* nameEdit = new QLineEdit(name, &dialog);
    nameEdit->setObjectName(QStringLiteral("nameEdit"));
    auto* blattEdit = new QLineEdit(blatt, &dialog);
    blattEdit->setObjectName(QStringLiteral("blattEdit"));
    form->addRow(jobLabel, jobEdit);
    form->addRow(tr_konf("Auswertung:"), nameEdit);
    form->addRow(tr_konf("Blatt:"), blattEdit);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    form->addRow(knoepfe);
    QObject::connect(knoepfe, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(knoepfe, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted) return false;
    schreibe_auswertungs_einstellung(sparte, "AuswJob", CQString(jobEdit->text()));
    schreibe_auswertungs_einstellung(sparte, "AuswName", CQString(nameEdit->text()));
    schreibe_auswertungs_einstellung(sparte, "ExcelSheet", CQString(blattEdit->text()));
    return true;
}
