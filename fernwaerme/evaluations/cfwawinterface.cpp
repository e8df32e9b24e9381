/*
 * Answers the evaluation framework for district heating and runs stored configurations. Both start
 * methods lead to starte_auftrag(), which creates the evaluation by method number, joins it with a
 * control, copies year, operator and mode into it and then starts it along one of three paths.
 * Ownership of the configuration passes to the evaluation as soon as one has been created, so what
 * a caller may still delete depends on whether the method number is known.
 */
#include "fernwaerme/evaluations/cfwawinterface.h"

#include "evaluations/auto/cautoauswertlauf.h"
#include "evaluations/auto/cbasisauswertkonf.h"
#include "evaluations/cbasisauswertungpresentation.h"
#include "fernwaerme/evaluations/cfwauswertnetz.h"
#include "fernwaerme/evaluations/cfwauswertstoeliste.h"
#include "fernwaerme/evaluations/cfwauswertungcontrol.h"
#include "fernwaerme/evaluations/fw_auswertungskatalog.h"
#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/steuer/meldung.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

CQString tr_(const char* text) { return CQString(QCoreApplication::translate("CFWAWInterface", text)); }

}  // namespace

CFWAWInterface::~CFWAWInterface() = default;

CQString CFWAWInterface::gib_auswertungsname(int typ) { return gib_fw_auswertungsname(typ); }

CQString CFWAWInterface::gib_typname(int typ) { return gib_fw_auswertungstyp(typ); }

bool CFWAWInterface::starte_gespeicherte_auswertung(CBasisAuswertKonf* konfiguration, int jahr, CQString name,
                                                    bool mit_fenster, const bool& mit_einstellungen,
                                                    const bool& berechnen, const int& modus)
{
    // Unlike starte_auswertung(), this leaves a configuration with an unknown method number
    // undeleted, in the caller's hands.
    return starte_auftrag(konfiguration, jahr, name, mit_fenster, mit_einstellungen, berechnen, modus);
}

bool CFWAWInterface::starte_auswertung(CBasisAuswertKonf* konfiguration, int jahr, CQString evu, bool zeigen,
                                       const bool& erstes, const bool& zweites, const int& modus)
{
    if (!konfiguration) return false;
    // Asked before the run, because afterwards the configuration may already be gone together with
    // its evaluation.
    const bool bekannt = ist_fw_methode(konfiguration->gib_nummer());
    // A false result has two meanings: the method is unknown, or a known evaluation failed. In the
    // second case the evaluation has taken over the configuration, and deleting it here would free
    // it twice.
    if (starte_auftrag(konfiguration, jahr, evu, zeigen, erstes, zweites, modus)) return true;
    // Unknown method: the configuration stayed here.
    if (!bekannt) delete konfiguration;
    return false;
}

bool CFWAWInterface::rechnet_im_thread(int) { return true; }

bool CFWAWInterface::ist_kennziffer(int) { return false; }

CQString CFWAWInterface::gib_spannungsname(int) { return CQString("?FW: gib_name_spannungsgruppe?"); }

// The number is treated as a column identifier: the catalogue derives its class first and then the
// label of that class.
CQString CFWAWInterface::gib_klassenname(int nummer) { return gib_fw_klassentext(nummer); }

bool CFWAWInterface::starte_auftrag(CBasisAuswertKonf* konfiguration, int jahr, const CQString& evu, bool direkt,
                                    const bool& anzeige1, const bool& anzeige2, const int& modus)
{
    if (!konfiguration) return false;
    const CQString name = konfiguration->gib_name();
    const int methode = konfiguration->gib_nummer();
    CFWAuswertungen* auswertung = erzeuge_fw_auswertung(methode);
    if (!auswertung) {
        const CQString text = tr_("'%1' (%2) ist keine gültige Auswertungs-Methode!").arg(QString(name)).arg(methode);
        protokolliere_meldung(E_WARNUNG, nullptr, CQString("CFWAutoAuswert"), text);
        // The automatic run notes the job as not started from the answer.
        if (!gib_autoauswertlauf().faktives_log.load()) {
            QMessageBox box(QMessageBox::Warning, tr_("Auswertungen"), text, QMessageBox::NoButton,
                            gib_hauptwidget());
            QPushButton* ok = box.addButton(tr_("Ok"), QMessageBox::AcceptRole);
            box.setDefaultButton(ok);
            box.exec();
        }
        return false;
    }
    // A configuration the new evaluation brought along is freed before its pointer is overwritten;
    // the comparison keeps the passed one from being deleted.
    if (auswertung->fkonfiguration != konfiguration) delete auswertung->fkonfiguration;
    auswertung->fkonfiguration = konfiguration;

    auto* control = new CFWAuswertungControl(gib_hauptwidget(), CQString("CFWAuswertungControl"), false);
    control->setObjectName(QStringLiteral("CFWAuswertungControl"));
    // The two objects are linked in both directions before any setting is passed on.
    auswertung->setze_steuerung(control);
    control->setze_auswertung(auswertung, methode);

    auswertung->setze_auswertungsname(name);
    auswertung->uebernehme_konfiguration(konfiguration);
    // A negative year becomes 0. Cast directly, -1 would turn into a huge unsigned number.
    auswertung->setze_jahr(static_cast<unsigned int>(jahr < 0 ? 0 : jahr));
    auswertung->setze_netzbetreiber(evu);
    auswertung->setze_modus(konfiguration->gib_awmode());

    if (direkt) {
        auswertung->registriere();
        return control->starte_mit_optionen(anzeige1, anzeige2);
    }
    // Mode 3 marks the control as automatic and fixes the second display flag to true, so anzeige2
    // has no effect here.
    if (modus == 3) {
        control->fautomatisch = true;
        auswertung->registriere();
        return control->starte_mit_optionen(anzeige1, true);
    }
    // Computed at once (mode 2 on this thread) and written to a workbook.
    // The evaluation owns its control and configuration once registered.
    auswertung->registriere();
    bool ergebnis = control->starte_auswertung(modus);
    // A computation that succeeds but yields no rows counts as failed, and nothing is exported.
    if (ergebnis && auswertung->num_of_rows < 1) {
        protokolliere_meldung(E_WARNUNG, nullptr, CQString("CFWAutoAuswert"), tr_("Keine Ergebnisse !"));
        ergebnis = false;
    } else if (ergebnis) {
        auto* fenster = qobject_cast<CBasisAuswertungPresentation*>(control->gib_presentation());
        // The export decides the result when there is a window; without one, the result of the
        // computation stands.
        ergebnis = fenster ? fenster->exportiere_excel(false, konfiguration->gib_blatt()) : ergebnis;
    }
    // Comes after the export, which still reads the configuration and the control's window.
    auswertung->auswertung_beendet();
    return ergebnis;
}

// Has to name the same methods as erzeuge_fw_auswertung(), since starte_auswertung() decides on
// deletion by this answer. A method known only here would leak its configuration when refused; one
// known only to the factory would have it deleted although the evaluation owns it.
bool ist_fw_methode(int methode)
{
    return methode == CFWAuswertNetz::kMethode || methode == CFWAuswertStoeliste::kMethode;
}

CFWAuswertungen* erzeuge_fw_auswertung(int methode)
{
    switch (methode) {
    case CFWAuswertNetz::kMethode: return new CFWAuswertNetz(nullptr, CQString());
    case CFWAuswertStoeliste::kMethode: return new CFWAuswertStoeliste(nullptr, CQString());
    default: return nullptr;
    }
}

CFWAWInterface* gib_fw_interface_instanz()
{
    // The object is held through a static pointer, so no destructor runs for it at program end and
    // the framework's pointer stays valid until then.
    static CFWAWInterface* schnittstelle = new CFWAWInterface;
    return schnittstelle;
}

void setze_fw_interface() { setze_aw_interface(gib_fw_interface_instanz()); }
