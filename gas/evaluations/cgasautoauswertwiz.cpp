/*
 * Fills the gas wizard for automatic evaluations from the networks in memory and creates gas
 * evaluations by method number. The wizard takes its years from the networks, checks the chosen
 * year for erroneous relevant faults and lists that year's networks. The two free functions at the
 * end do not use the wizard: one asks the registered maker for an evaluation, the other does so
 * for a definition and reports a failure.
 */
#include "gas/evaluations/cgasautoauswertwiz.h"

#include "evaluations/auto/cautoauswertlauf.h"
#include "evaluations/auto/cbasisauswertkonf.h"
#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/ccombobox.h"
#include "gas/evaluations/gas_auswertung_fabrik.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/registrierung_gas.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>

#include <set>

namespace {

CQString tr_(const char* text) { return CQString(QCoreApplication::translate("CGasAutoAuswertWiz", text)); }

CQString text_alle() { return tr_("Alle"); }

// Texts of the free functions below are looked up under their own translation context, apart from
// those of the wizard.
CQString tr_lauf(const char* text) { return CQString(QCoreApplication::translate("CGasAutoAuswert", text)); }

bool ist_gas_methode(int methode) { return (methode >= 0 && methode <= 10) || (methode >= 23 && methode <= 25); }

bool ist_fehlerhaft_relevant(const CGasStoerung* stoerung)
{
    return stoerung && (stoerung->ist_bna_relevant() || stoerung->ist_dvgw_relevant()) &&
           stoerung->gib_pstatus() == 2;
}

}  // namespace

CGasAutoAuswertWiz::CGasAutoAuswertWiz(QWidget* eltern, const CQString& name, int nummer, Qt::WindowFlags flags)
    : CBasisAutoAuswertWiz(eltern, flags, CQString("gas")), fnummer(nummer)
{
    if (!name.isEmpty()) setObjectName(name);
    // The set removes duplicates and sorts, so each year is offered once and in ascending order.
    std::set<int> jahre;
    for (const CGasNetz* netz : CGasNetze::gib_netzliste())
        if (netz) jahre.insert(netz->gib_schluessel().gib_jahr());
    setze_berichtsjahre(QList<int>(jahre.begin(), jahre.end()));
}

CGasAutoAuswertWiz::~CGasAutoAuswertWiz() = default;

void CGasAutoAuswertWiz::pruefe_datenbasis()
{
    const int jahr = gib_gewaehltes_jahr();
    error_text->hide();
    // Only a passed check sets this flag. After a failed one the faults are examined again on the
    // next call, so corrected data is noticed.
    if (fstoerungen_geprueft) return;

    bool fehlerhaft = false;
    for (CGasNetz* netz : CGasNetze::gib_netze_jahr(jahr)) {
        if (!netz) continue;
        for (const CGasStoerung* stoerung : netz->gib_stoerungen()) {
            if (ist_fehlerhaft_relevant(stoerung)) {
                fehlerhaft = true;
                break;
            }
        }
        if (fehlerhaft) break;
    }
    if (!fehlerhaft) {
        fpruef_text.clear();
        fstoerungen_geprueft = true;
        error_text->hide();
        fpruefung_ok = true;
    } else {
        fpruef_text = tr_("Im Jahr %1 ist mindestens eine Störung fehlerhaft!").arg(jahr) + CQString("\n") +
                      tr_("Auswertung ist nur zulässig, wenn alle Störungen korrekt sind!");
        zeige_fehlertext(fpruef_text);
        fpruefung_ok = false;
    }
    pruefe_eingaben_1_slot();
    // The two-line hint must not be cut by the page's layout.
    if (!error_text->isHidden()) {
        const int zeilen = error_text->text().count(QLatin1Char('\n')) + 1;
        // Frame on both sides plus the label's margin on both sides. With two lines of 16 pixels
        // and a border of 4, the label needs at least 36.
        const int rand = error_text->height() - error_text->contentsRect().height() + 2 * error_text->margin();
        error_text->setMinimumHeight(
            qMax(error_text->sizeHint().height(), zeilen * error_text->fontMetrics().height() + rand));
        QWidget* seite = fform.wizardPage1;
        // Brings the geometry up to date with the new minimum height before it is read.
        if (QLayout* layout = seite->layout()) layout->activate();
        // QRect::bottom is the last row inside, hence the 1: a label at 200 with height 36 ends at
        // 236, so a page 220 high makes the window grow by 16.
        const int ueber = error_text->geometry().bottom() + 1 - seite->height();
        if (ueber > 0) resize(width(), height() + ueber);
    }
}

void CGasAutoAuswertWiz::fuelle_netzbetreiber()
{
    const int jahr = gib_gewaehltes_jahr();
    const QString baumnetz = gib_sv_gas_netz_zuletzt_verwendet().gib_qwert();
    // Number -> name of the first network with it.
    std::map<QString, QString> netze;
    // emplace keeps the first name for a number. The map sorts the numbers as text, so "10" comes
    // before "9".
    for (const CGasNetz* netz : CGasNetze::gib_netze_jahr(jahr))
        if (netz) netze.emplace(netz->gib_nummer(), netz->gib_netzname());

    fnetzbetreiber_nummern.clear();
    fEVUCombo->clear();
    int position = 0;
    for (const auto& [nummer, name] : netze) {
        // Entries of the combo box and of fnetzbetreiber_nummern must stay in step, as the index
        // of one is used for the other. The size before appending is the index of this network; if
        // the last used network is missing from the year, position stays 0.
        if (nummer == baumnetz) position = fnetzbetreiber_nummern.size();
        fEVUCombo->addItem(QStringLiteral("%1 %2").arg(nummer, name));
        fnetzbetreiber_nummern.append(nummer);
    }
    fEVUCombo->addItem(text_alle());
    fnetzbetreiber_nummern.append(text_alle());
    // The closing "Alle" entry is always there, so the index is valid even for a year without
    // networks.
    fEVUCombo->setCurrentIndex(fpruefung_vorgabe ? fnetzbetreiber_nummern.size() - 1 : position);
}

CGasAuswertungen* erzeuge_gas_auswertung(int methode)
{
    // Numbers outside the gas ranges are turned away before the registry is asked; a number within
    // them may still have no maker.
    if (!ist_gas_methode(methode)) return nullptr;
    const FGasAuswertungFabrik& fabrik = gib_gas_auswertung_fabrik(methode);
    return fabrik ? fabrik() : nullptr;
}

CGasAuswertungen* erzeuge_gas_auswertung(CBasisAuswertKonf* konfiguration)
{
    if (!konfiguration) return nullptr;
    const int methode = konfiguration->gib_nummer();
    if (CGasAuswertungen* auswertung = erzeuge_gas_auswertung(methode)) return auswertung;
    const CQString text =
        tr_lauf("'%1' (%2) ist keine gültige Auswertungs-Methode!").arg(konfiguration->gib_name()).arg(methode);
    protokolliere_meldung(E_WARNUNG, nullptr, CQString("CGasAutoAuswert"), text);
    // The box waits for an answer and would halt a job run, so it appears only while no run has
    // its log active.
    if (!gib_autoauswertlauf().faktives_log.load()) {
        QMessageBox box(QMessageBox::Warning, tr_lauf("Auswertungen"), text, QMessageBox::NoButton, gib_hauptwidget());
        QPushButton* ok = box.addButton(tr_lauf("Ok"), QMessageBox::AcceptRole);
        box.setDefaultButton(ok);
        box.exec();
    }
    return nullptr;
}
