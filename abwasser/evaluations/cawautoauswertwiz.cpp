/*
 * Supplies the sector wizard with sewage years, operators and the fault check, and starts stored
 * sewage configurations. A start turns the method number into an evaluation object, gives it the
 * configuration and a new control, sets year, operator filter and mode, and only then registers
 * and starts it. The two free functions decide which method numbers exist, and both have to agree.
 */
#include "abwasser/evaluations/cawautoauswertwiz.h"

#include "abwasser/evaluations/aw_auswertungsdaten.h"
#include "abwasser/evaluations/cawauswertnetz.h"
#include "abwasser/evaluations/cawauswertstoeliste.h"
#include "abwasser/evaluations/cawauswertungcontrol.h"
#include "abwasser/model/registrierung_abwasser.h"
#include "evaluations/auto/cautoauswertlauf.h"
#include "evaluations/auto/cbasisauswertkonf.h"
#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/ccombobox.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <map>

namespace {

CQString tr_(const char* text) { return CQString(QCoreApplication::translate("QObject", text)); }

}  // namespace

CAWAutoAuswertWiz::CAWAutoAuswertWiz(QWidget* eltern, const CQString& name, bool, Qt::WindowFlags flags)
    : CSektorAutoAuswertWiz(eltern, flags, CQString("abwasser"))
{
    if (!name.isEmpty()) setObjectName(name);
    // Called in this body because virtual calls made while the base is still being constructed
    // would not reach the overrides of this class.
    richte_jahre_ein();
}

CAWAutoAuswertWiz::~CAWAutoAuswertWiz() = default;

std::set<int> CAWAutoAuswertWiz::gib_netzjahre() { return aw_netzjahre(); }

bool CAWAutoAuswertWiz::hat_fehlerhafte_stoerung(int jahr)
{
    // The first fault with check status 2 ends the search; a year without networks or faults gives
    // false.
    for (CAWNetz* netz : aw_netze_des_jahres(jahr)) {
        if (!netz) continue;
        for (CAWStoerung* stoerung : aw_stoerungen_des_netzes(*netz))
            if (stoerung && aw_pruefstatus(*stoerung) == 2) return true;
    }
    return false;
}

std::set<CQString> CAWAutoAuswertWiz::gib_betreiber_des_jahres(int jahr)
{
    std::set<CQString> nummern;
    // The year in the network's own key is compared again, and the set keeps an operator with
    // several networks only once.
    for (CAWNetz* netz : aw_netze_des_jahres(jahr))
        if (netz && aw_jahr(aw_schluessel(*netz)) == jahr) nummern.insert(aw_evu(aw_schluessel(*netz)));
    return nummern;
}

CQString CAWAutoAuswertWiz::gib_betreibername(const CQString& evu) { return aw_betreibername(evu); }

CQString CAWAutoAuswertWiz::gib_zuletzt_verwendet() { return gib_sv_abwasser_evu_zuletzt_verwendet().gib_qwert(); }

bool ist_aw_methode(int methode)
{
    return methode == CAWAuswertNetz::kMethode || methode == CAWAuswertStoeliste::kMethode;
}

// The caller receives a new object without a parent. A method added here must also be added to
// ist_aw_methode, or starte_auswertung would delete a configuration that an evaluation already
// holds.
CAWAuswertungen* erzeuge_aw_auswertung(int methode)
{
    switch (methode) {
    case CAWAuswertNetz::kMethode: return new CAWAuswertNetz(nullptr, CQString());
    case CAWAuswertStoeliste::kMethode: return new CAWAuswertStoeliste(nullptr, CQString());
    default: return nullptr;
    }
}

bool CAWAutoAuswertWiz::starte_konfiguration(CBasisAuswertKonf* konfiguration, int jahr, const CQString& evu,
                                             bool interaktiv, const bool& erster_lauf, const bool& zweiter_lauf,
                                             const int& modus)
{
    if (!konfiguration) return false;
    const CQString name = konfiguration->gib_name();
    const int methode = konfiguration->gib_nummer();
    CAWAuswertungen* auswertung = erzeuge_aw_auswertung(methode);
    if (!auswertung) {
        const CQString text = tr_("'%1' (%2) ist keine gültige Auswertungs-Methode!").arg(QString(name)).arg(methode);
        protokolliere_meldung(E_WARNUNG, nullptr, CQString("CAWAutoAuswert"), text);
        // The message box waits for a click, so it is left out while a job's log is active; the
        // log entry above is written either way.
        if (!gib_autoauswertlauf().faktives_log.load()) {
            QMessageBox box(QMessageBox::Warning, tr_("Auswertungen"), text, QMessageBox::NoButton,
                            gib_hauptwidget());
            QPushButton* ok = box.addButton(tr_("Ok"), QMessageBox::AcceptRole);
            box.setDefaultButton(ok);
            box.exec();
        }
        return false;
    }
    // Frees the configuration the evaluation brought along, unless it is the very one passed in,
    // which would otherwise be destroyed just before use. From the next line on the caller must
    // not delete it.
    if (auswertung->fkonfiguration != konfiguration) delete auswertung->fkonfiguration;
    auswertung->fkonfiguration = konfiguration;

    auto* control = new CAWAuswertungControl(gib_hauptwidget(), CQString("CAWAuswertungControl"), false);
    control->setObjectName(QStringLiteral("CAWAuswertungControl"));
    // Evaluation and control are made known to each other before any setting is applied.
    auswertung->setze_steuerung(control);
    control->setze_auswertung(auswertung, methode);

    auswertung->setze_auswertungsname(name);
    auswertung->uebernehme_konfiguration(konfiguration);
    // A negative year becomes 0 before the cast; -1 would otherwise turn into 4294967295 with a
    // 32-bit unsigned int.
    auswertung->setze_jahr(static_cast<unsigned int>(jahr < 0 ? 0 : jahr));
    auswertung->setze_netzfilter(evu);
    auswertung->setze_modus(konfiguration->gib_awmode());

    // Only the interactive start passes zweiter_lauf on; the unattended one below uses true in its
    // place. modus is looked at only in the unattended case.
    if (interaktiv) {
        auswertung->registriere();
        return control->starte_mit_optionen(erster_lauf, zweiter_lauf);
    }
    // Has to be set before the start call below, which runs on this control.
    if (modus == 3) control->fautomatisch = true;
    auswertung->registriere();
    return control->starte_mit_optionen(erster_lauf, true);
}
