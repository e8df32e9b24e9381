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
    : CBasisAutoAuswertWiz(eltern, flags, CQString("abwasser"))
{
    if (!name.isEmpty()) setObjectName(name);
    const unsigned int kunde = gib_ovmisc_kundenversion();
    fpruefung_vorgabe = kunde == 9 || kunde == 79;
    const std::set<int> jahre = aw_netzjahre();
    setze_berichtsjahre(QList<int>(jahre.begin(), jahre.end()));
}

CAWAutoAuswertWiz::~CAWAutoAuswertWiz() = default;

void CAWAutoAuswertWiz::pruefe_datenbasis()
{
    const int jahr = gib_gewaehltes_jahr();
    fjahr = jahr;
    error_text->hide();
    if (fstoerungen_geprueft) return;

    // A year that is no number checks nothing and passes nothing.
    bool fehlerhaft = jahr < 0;
    for (CAWNetz* netz : jahr < 0 ? std::vector<CAWNetz*>() : aw_netze_des_jahres(jahr)) {
        if (!netz) continue;
        for (CAWStoerung* stoerung : aw_stoerungen_des_netzes(*netz)) {
            if (stoerung && aw_pruefstatus(*stoerung) == 2) {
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
        fpruef_text = jahr < 0 ? tr_("Kein gültiges Berichtsjahr gewählt!")
                               : tr_("Im Jahr %1 ist mindestens eine Störung fehlerhaft!").arg(jahr) + CQString("\n") +
                                     tr_("Auswertung ist nur zulässig, wenn alle Störungen korrekt sind!");
        zeige_fehlertext(fpruef_text);
        fpruefung_ok = false;
    }
    pruefe_eingaben_1_slot();
}

void CAWAutoAuswertWiz::fuelle_netzbetreiber()
{
    const int jahr = gib_gewaehltes_jahr();
    const QString zuletzt = gib_sv_abwasser_evu_zuletzt_verwendet().gib_qwert();
    std::set<CQString> nummern;
    if (jahr >= 0)
        for (CAWNetz* netz : aw_netze_des_jahres(jahr))
            if (netz && aw_jahr(aw_schluessel(*netz)) == jahr) nummern.insert(aw_evu(aw_schluessel(*netz)));

    fnetzbetreiber_nummern.clear();
    fEVUCombo->clear();
    int position = 0;
    for (const CQString& nummer : nummern) {
        if (nummer == zuletzt) position = fnetzbetreiber_nummern.size();
        fEVUCombo->addItem(QStringLiteral("%1 %2").arg(QString(nummer), QString(aw_betreibername(nummer))));
        fnetzbetreiber_nummern.append(nummer);
    }
    const QString alle = QStringLiteral("Alle");
    fEVUCombo->addItem(alle);
    fnetzbetreiber_nummern.append(alle);
    if (fpruefung_vorgabe)
        fEVUCombo->setze_aktuellen_text(CQString(alle));
    else
        fEVUCombo->setCurrentIndex(position);
}

bool ist_aw_methode(int methode)
{
    return methode == CAWAuswertNetz::kMethode || methode == CAWAuswertStoeliste::kMethode;
}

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
        if (!gib_autoauswertlauf().faktives_log.load()) {
            QMessageBox box(QMessageBox::Warning, tr_("Auswertungen"), text, QMessageBox::NoButton,
                            gib_hauptwidget());
            QPushButton* ok = box.addButton(tr_("Ok"), QMessageBox::AcceptRole);
            box.setDefaultButton(ok);
            box.exec();
        }
        return false;
    }
    if (auswertung->fkonfiguration != konfiguration) delete auswertung->fkonfiguration;
    auswertung->fkonfiguration = konfiguration;

    auto* control = new CAWAuswertungControl(gib_hauptwidget(), CQString("CAWAuswertungControl"), false);
    control->setObjectName(QStringLiteral("CAWAuswertungControl"));
    auswertung->setze_steuerung(control);
    control->setze_auswertung(auswertung, methode);

    auswertung->setze_auswertungsname(name);
    auswertung->uebernehme_konfiguration(konfiguration);
    auswertung->setze_jahr(static_cast<unsigned int>(jahr < 0 ? 0 : jahr));
    auswertung->setze_netzfilter(evu);
    auswertung->setze_modus(konfiguration->gib_awmode());

    if (interaktiv) {
        auswertung->registriere();
        return control->starte_mit_optionen(erster_lauf, zweiter_lauf);
    }
    if (modus == 3) control->fautomatisch = true;
    auswertung->registriere();
    return control->starte_mit_optionen(erster_lauf, true);
}
