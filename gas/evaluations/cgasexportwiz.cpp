/*
 * Runs a dialog that collects a report year and, for the survey kind, an operator, a network
 * number and an output path. Set-up happens once, in the constructor: the copy kind gets a free
 * year input and no file page, while the other kinds offer the years found in the network list. In
 * the survey a new year refills the operators and these refill the network numbers, so each choice
 * narrows the next. Outside the copy kind, finishing needs both an accepted year and a file name.
 * The free function at the end runs the dialog and copies the choices into a plain result.
 */
#include "gas/evaluations/cgasexportwiz.h"

#include "gas/gas_befehl_dienste.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/registrierung_gas.h"
#include "gas/navigation/cgasdockauswahl.h"

#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/widgets/ccombobox.h"

#include <QAbstractButton>
#include <QDate>
#include <QLabel>
#include <QSpinBox>

#include <memory>
#include <set>

namespace {

QString erstes_wort(const QString& text) { return text.section(QLatin1Char(' '), 0, 0); }

}  // namespace

CGasWiz::CGasWiz(QWidget* eltern, int art, Qt::WindowFlags flags) : CCMeldungWiz(eltern, flags, art)
{
    // Kinds 99 and 200 are refused, 100 and 199 pass. A refused kind leaves the object constructed
    // but marked as aborted, with no page set up.
    if (art < ART_MIN || art > ART_MAX) {
        CQCat::gib_instanz()->error(CQString(tr("%1: ungültige Art-Kennziffer (%2)! Zulässig (%3 - %4)")
                                                 .arg(QStringLiteral("CGasWiz"))
                                                 .arg(art)
                                                 .arg(ART_MIN)
                                                 .arg(ART_MAX)));
        fabbruch = true;
        return;
    }
    if (!fabbruch && !richte_ein()) fabbruch = true;
}

CGasWiz::~CGasWiz() = default;

// Returns false when no usable year range could be set, which the constructor turns into the abort
// flag. The copy kind leaves early because its target year is typed in and need not exist in the
// network list yet.
bool CGasWiz::richte_ein()
{
    if (fart == ART_ERHEBUNGSBOGEN) setze_bild(CQString("gas_netz.PNG"));
    const int heute = QDate::currentDate().year();
    if (fart == ART_ERHEBUNGSBOGEN) {
        setWindowTitle(tr("(ehemaliger) BNetzA Excel-Gaserhebungsbogen"));
        setze_netz_beschriftung(tr("BNetzA-Nr. Netz"));
    }
    if (fart == ART_VORJAHR_KOPIEREN) {
        zeige_jahrauswahl(false);
        zeige_jahreingabe(true);
        zeige_netzbetreiber(false);
        zeige_netznr(false);
        // Networks and odorisation records are copied with the same texts.
        setWindowTitle(tr("Gas-Netzdaten Kopieren"));
        const CQString text(tr("Eingabe des Berichtsjahres, in welches die Netze des Vorjahres kopiert werden."));
        setze_untertitel(ui_meldungwiz::SEITE_JAHR, text);
        setze_hinweis(ui_meldungwiz::SEITE_JAHR, text);
        entferne_dateiseite();
        setze_jahr(heute);
        erlaube_weiter(true);
        setze_kopieren_knopf();
        return true;
    }

    // Networks of 2021, 2023 and 2021 give the set {2021, 2023}, von 2021 and bis 2023. Without
    // networks the start values remain, so von (9999) lies above bis (0).
    std::set<int> jahre;
    int von = 9999;
    int bis = 0;
    for (const CGasNetz* netz : CGasNetze::gib_netzliste()) {
        if (!netz) continue;
        const int jahr = netz->gib_schluessel().gib_jahr();
        jahre.insert(jahr);
        von = std::min(von, jahr);
        bis = std::max(bis, jahr);
    }
    if (setze_jahre(jahre, von, bis) < 0) return false;

    // The path from the settings wins; the working directory with a fixed file name is the
    // fallback. It has to be set here because setze_dateiname is empty in this class.
    if (fart == ART_ERHEBUNGSBOGEN) {
        QString pfad = gib_sv_gas_dirs_experhebung().gib_qwert();
        if (pfad.isEmpty())
            pfad = gib_arbeitsverzeichnis_dir().absolutePath() + QLatin1Char('/') +
                   QStringLiteral("erhebungsbogen_gas.xlsx");
        fdateiname = CQString(pfad);
    }
    zeige_dateiname();
    return true;
}

void CGasWiz::setze_netz_beschriftung(const QString& text) { ui.fnetznrLabel->setText(text); }

void CGasWiz::setze_kopieren_knopf()
{
    setButtonText(QWizard::FinishButton, tr("Kopieren"));
    erlaube_fertig(true);
}

// The operators must be refilled before uebernimm_netzbetreiber reads the combo box, otherwise the
// operator of the previous year would be taken. A survey year without operators blocks the next
// page.
void CGasWiz::jahr_geaendert()
{
    if (fart == ART_VORJAHR_KOPIEREN) return;
    fauswahl_ok = true;
    erlaube_weiter(true);
    if (fart == ART_ERHEBUNGSBOGEN) {
        fuelle_netzbetreiber(fjahr);
        if (!uebernimm_netzbetreiber()) {
            erlaube_weiter(false);
            return;
        }
    }
    setze_dateiname();
    zeige_meldung(CQString(), 0);
    pruefe_fertig();
}

// The set removes duplicates and sorts, so position is an index in sorted order: with 100, 200 and
// 300 and 200 used last, it becomes 1. If the last used operator has no network in this year, the
// first entry is chosen.
void CGasWiz::fuelle_netzbetreiber(int& jahr)
{
    ui.fEVUCombo->clear();
    const QString bevorzugt = gib_gas_evu_zuletzt_verwendet();
    std::set<QString> nummern;
    for (const CGasNetz* netz : CGasNetze::gib_netzliste())
        if (netz && netz->gib_schluessel().gib_jahr() == jahr) nummern.insert(netz->gib_schluessel().gib_evunummer());
    int position = 0;
    int i = 0;
    for (const QString& nummer : nummern) {
        // The number must stay in front of the first space, since uebernimm_netzbetreiber cuts it
        // back out of this text.
        ui.fEVUCombo->addItem(
            QStringLiteral("%1 %2").arg(nummer, QString(CGasNetze::gib_netzbetreibername(CQString(nummer)))));
        if (nummer == bevorzugt) position = i;
        ++i;
    }
    if (nummern.empty()) {
        fnetzbetreiber = CQString();
        ui.fEVUCombo->setEnabled(false);
        // No operator, no networks either.
        fuelle_netznummern(jahr, fnetzbetreiber);
        return;
    }
    ui.fEVUCombo->setCurrentIndex(position);
    uebernimm_netzbetreiber();
    ui.fEVUCombo->setEnabled(nummern.size() > 1);
    fuelle_netznummern(jahr, gib_netzbetreiber());
}

bool CGasWiz::uebernimm_netzbetreiber()
{
    const QString text = ui.fEVUCombo->currentText();
    if (text.isEmpty()) return false;
    fnetzbetreiber = CQString(erstes_wort(text));
    return true;
}

// Networks without a number are listed as "1", so one without a number and one numbered "1" share
// a single entry. A lone entry is selected and the box disabled, as there is nothing to choose.
void CGasWiz::fuelle_netznummern(int jahr, const CQString& netzbetreiber)
{
    ui.fnetznrCombo->clear();
    std::set<QString> nummern;
    if (!netzbetreiber.isEmpty())
        for (const CGasNetz* netz : CGasNetze::gib_netze_jahr_evu(jahr, netzbetreiber)) {
            if (!netz) continue;
            const QString nummer = netz->gib_string(e_gn_s_bnanummer);
            nummern.insert(nummer.isEmpty() ? QStringLiteral("1") : nummer);
        }
    for (const QString& nummer : nummern) ui.fnetznrCombo->addItem(nummer);
    if (nummern.empty()) {
        // Clearing the member keeps a number from an earlier year or operator out of the result.
        fnetznr = CQString();
        ui.fnetznrCombo->setEnabled(false);
        return;
    }
    ui.fnetznrCombo->setCurrentIndex(0);
    fnetznr = CQString(ui.fnetznrCombo->currentText());
    ui.fnetznrCombo->setEnabled(nummern.size() > 1);
}

void CGasWiz::netzbetreiber_geaendert()
{
    if (!uebernimm_netzbetreiber()) {
        erlaube_weiter(false);
        return;
    }
    fuelle_netznummern(fjahr, gib_netzbetreiber());
    zeige_meldung(CQString(), 0);
    erlaube_weiter(true);
    setze_dateiname();
    pruefe_fertig();
}

void CGasWiz::netznr_geaendert()
{
    if (!uebernimm_netzbetreiber()) {
        erlaube_weiter(false);
        return;
    }
    zeige_meldung(CQString(), 0);
    erlaube_weiter(true);
    pruefe_fertig();
}

// The survey's path comes from set-up; the copy has no file.
void CGasWiz::setze_dateiname() {}

// The copy kind has no file page, so its finish button already belongs to the year page. The other
// kinds run the year handling again whenever that page is shown.
void CGasWiz::seite_gezeigt(int seite)
{
    if (seite == ui_meldungwiz::SEITE_JAHR) {
        if (fart == ART_VORJAHR_KOPIEREN) {
            erlaube_weiter(true);
            setze_kopieren_knopf();
        } else {
            jahrgewaehlt_slot();
        }
    } else if (seite == ui_meldungwiz::SEITE_DATEI) {
        setButtonText(QWizard::FinishButton, tr("Export"));
        pruefe_fertig();
    }
}

void CGasWiz::pruefe_fertig()
{
    ffertig_ok = fauswahl_ok && !fdateiname.isEmpty();
    erlaube_fertig(ffertig_ok);
}

SGasAssistentErgebnis fuehre_gas_assistent_aus(QWidget* eltern, int art)
{
    std::unique_ptr<CGasWiz> wizard(new CGasWiz(eltern, art));
    SGasAssistentErgebnis ergebnis;
    if (wizard->exec() != QDialog::Accepted) return ergebnis;
    ergebnis.angenommen = true;
    // A negative year is raised to 0 before the cast; -1 would otherwise become a huge unsigned
    // number.
    ergebnis.jahr = static_cast<unsigned>(std::max(0, wizard->gib_berichtsjahr()));
    ergebnis.netzbetreiber = wizard->gib_netzbetreiber_nr();
    ergebnis.netz = wizard->gib_netznummer();
    ergebnis.datei = wizard->gib_ausgabedatei();
    return ergebnis;
}
