/*
 * Connects the general evaluation framework with the water evaluations. The interface object
 * answers questions about names, columns and stages, and passes a stored configuration on to
 * starte_wasser_auswertung. That function checks the method, creates the evaluation and its
 * control, ties the two together, copies the settings over and starts the control. One shared
 * interface object is made on demand and installed as the framework's current one.
 */
#include "wasser/evaluations/cwasserawinterface.h"

#include "evaluations/auto/cautoauswertlauf.h"
#include "evaluations/auto/cbasisauswertkonf.h"
#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/meldung.h"
#include "wasser/evaluations/cwasserauswertungcontrol.h"
#include "wasser/evaluations/cwasserauswertungen.h"
#include "wasser/model/cwasserschluessel.h"
#include "wasser/model/wasser_auswertungstabellen.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

CQString tr_(const char* text) { return CQString(QCoreApplication::translate("CWasserAWInterface", text)); }

}  // namespace

CWasserAWInterface::~CWasserAWInterface() = default;

CQString CWasserAWInterface::gib_auswertungsname(int typ) { return gib_auswertungstyp_text(typ); }

CQString CWasserAWInterface::gib_typname(int typ) { return gib_auswertungstyp_kennung(typ); }

bool CWasserAWInterface::starte_gespeicherte_auswertung(CBasisAuswertKonf* konfiguration, int jahr, CQString name,
                                                        bool mit_fenster, const bool& mit_einstellungen,
                                                        const bool& berechnen, const int& modus)
{
    // The name argument arrives there as the operator number; the title of the evaluation is read
    // from the configuration instead. The window flag becomes the interactive flag.
    return starte_wasser_auswertung(konfiguration, jahr, name, mit_fenster, mit_einstellungen, berechnen, modus);
}

bool CWasserAWInterface::rechnet_im_thread(int) { return true; }

bool CWasserAWInterface::erlaubt_alle_jahre(int) { return true; }

bool CWasserAWInterface::ist_kennziffer(int nummer) { return nummer == 301 || nummer == 302; }

CQString CWasserAWInterface::gib_spannungsname(int code)
{
    // Only the stage matters for the text, so the rest of the key stays empty.
    return CWasserSchluessel(code, CQString(), CQString(), 0).gib_druckstufentext();
}

CQString CWasserAWInterface::gib_klassenname(int nummer)
{
    switch (gib_wert_klasse(static_cast<unsigned int>(nummer))) {
    case 1: return tr_("Netz");
    case 2: return tr_("Störung");
    case 3: return tr_("Schaden");
    case 4: return tr_("VU");
    default: return CQString("?klasse");
    }
}

int CWasserAWInterface::gib_code_alle_spannungen() { return CWasserSchluessel::kKeineDruckstufe; }

// The gap is deliberate in the condition: 6 and 12 pass, 7 to 11 and anything negative do not.
bool ist_wasser_konfigurationsmethode(int methode) { return (methode >= 0 && methode <= 6) || methode == 12 || methode == 13; }

bool starte_wasser_auswertung(CBasisAuswertKonf* konfiguration, int jahr, const CQString& evu, bool interaktiv,
                              const bool& mit_panel, const bool& berechnen, const int& modus)
{
    if (!konfiguration) return false;
    const CQString name = konfiguration->gib_name();
    const int methode = konfiguration->gib_nummer();
    // A permitted number can still yield null here, and then takes the same error path as a
    // forbidden one.
    CWasserAuswertungen* auswertung =
        ist_wasser_konfigurationsmethode(methode) ? erzeuge_wasser_auswertung(methode) : nullptr;
    if (!auswertung) {
        const CQString text = tr_("'%1' (%2) ist keine gültige Auswertungs-Methode!").arg(QString(name)).arg(methode);
        protokolliere_meldung(E_WARNUNG, nullptr, CQString("CWasserAutoAuswert"), text);
        // The box is modal and would hold up an automatic run until someone confirms it, so such a
        // run only gets the log entry.
        if (!gib_autoauswertlauf().faktives_log.load()) {
            QMessageBox box(QMessageBox::Warning, tr_("Auswertungen"), text, QMessageBox::NoButton,
                            gib_hauptwidget());
            QPushButton* ok = box.addButton(tr_("Ok"), QMessageBox::AcceptRole);
            box.setDefaultButton(ok);
            box.exec();
        }
        return false;
    }
    // The evaluation may already hold a configuration of its own, which is freed before the
    // pointer is replaced. The comparison keeps the passed object from being deleted just before
    // it is stored.
    if (auswertung->fkonfiguration != konfiguration) delete auswertung->fkonfiguration;
    auswertung->fkonfiguration = konfiguration;
    auto* control = new CWasserAuswertungControl(gib_hauptwidget(), CQString("CWasserAuswertungControl"), false);
    control->setObjectName(QStringLiteral("CWasserAuswertungControl"));
    auswertung->setze_steuerung(control);
    control->setze_auswertung(auswertung, methode);
    auswertung->setze_auswertungsname(name);
    auswertung->uebernehme_konfiguration(konfiguration);
    // A negative year becomes 0; cast directly, -1 would turn into 4294967295.
    auswertung->setze_jahr(static_cast<unsigned int>(jahr < 0 ? 0 : jahr));
    auswertung->setze_netzbetreiber(evu);
    auswertung->setze_modus(konfiguration->gib_awmode());
    if (!interaktiv) control->fautomatisch = true;
    auswertung->verbinde_control();
    // Without interaction the compute flag is ignored and the calculation is always requested;
    // interactively the caller's flag decides.
    return control->starte_mit_optionen(mit_panel, interaktiv ? berechnen : true);
}

CWasserAWInterface* gib_wasser_interface_instanz()
{
    // The static is initialised once, on the first call, and the object is not deleted here, so
    // the pointer stays valid until the program ends.
    static CWasserAWInterface* schnittstelle = new CWasserAWInterface;
    return schnittstelle;
}

void installiere_wasser_hooks() { setze_aw_interface(gib_wasser_interface_instanz()); }
