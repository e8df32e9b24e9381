#include "zevav/evaluations/auswertung_fabrik.h"

#include "evaluations/auswertungsfabrik.h"
#include "evaluations/auto/cautoauswertlauf.h"
#include "evaluations/auto/cbasisauswertkonf.h"
#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/steuer/meldung.h"
#include "zevav/evaluations/causwertungcontrol.h"
#include "zevav/evaluations/causwertungen.h"
#include "zevav/model/stromglobal.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include <map>
#include <memory>
#include <mutex>

namespace {

struct SKonstruktoren {
    std::mutex sperre;
    std::map<int, FAuswertungKonstruktor> konstruktoren;
};

SKonstruktoren& konstruktoren()
{
    static SKonstruktoren k;
    return k;
}

CQString tr_(const char* text) { return QCoreApplication::translate("CAutoAuswert", text); }

// Warning box with one "Ok" button.
void zeige_warnung(const CQString& titel, const CQString& text)
{
    QMessageBox box(QMessageBox::Warning, titel, text, QMessageBox::NoButton, gib_hauptwidget());
    QPushButton* ok = box.addButton(tr_("Ok"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.exec();
}

void verweigere(const CQString& text)
{
    protokolliere_meldung(E_WARNUNG, nullptr, CQString("CAutoAuswert"), text);
    auswertungsfehler_gemeldet() = true;
    // During an automatic run its log carries the line; no box then.
    if (!gib_autoauswertlauf().faktives_log.load()) zeige_warnung(tr_("Auswertungen"), text);
}

}  // namespace

bool hat_auswertungsklasse(int methode)
{
    if (methode < 0 || methode > HOECHSTE_AUSWERTUNGSMETHODE) return false;
    switch (methode) {
    case 36: return false;
    default: return true;
    }
}

bool ist_dso_methode(int methode) { return methode == 25 || methode == 26 || methode == 31 || methode == 41; }

bool registriere_auswertungsklasse(int methode, FAuswertungKonstruktor konstruktor)
{
    if (!hat_auswertungsklasse(methode) || !konstruktor) return false;
    {
        std::lock_guard<std::mutex> l(konstruktoren().sperre);
        konstruktoren().konstruktoren[methode] = konstruktor;
    }
    // kora_server computes the method for its clients; the evaluation
    // reads the session of the run (CAuswertungsfabrik::gib_laufende_sitzung).
    CAuswertungsfabrik::registriere(static_cast<uint32_t>(methode),
                                    [konstruktor](const SAuswertungsSitzung&) {
                                        return std::unique_ptr<CBasisAuswertungen>(konstruktor());
                                    });
    return true;
}

void entferne_auswertungsklasse(int methode)
{
    {
        std::lock_guard<std::mutex> l(konstruktoren().sperre);
        if (konstruktoren().konstruktoren.erase(methode) == 0) return;
    }
    CAuswertungsfabrik::registriere(static_cast<uint32_t>(methode), {});
}

bool ist_auswertungsklasse_registriert(int methode)
{
    std::lock_guard<std::mutex> l(konstruktoren().sperre);
    return konstruktoren().konstruktoren.count(methode) > 0;
}

FAuswertungKonstruktor gib_auswertungskonstruktor(int methode)
{
    std::lock_guard<std::mutex> l(konstruktoren().sperre);
    const auto it = konstruktoren().konstruktoren.find(methode);
    return it == konstruktoren().konstruktoren.end() ? FAuswertungKonstruktor() : it->second;
}

CAuswertungen* erzeuge_auswertung(int methode)
{
    FAuswertungKonstruktor konstruktor;
    {
        std::lock_guard<std::mutex> l(konstruktoren().sperre);
        const auto it = konstruktoren().konstruktoren.find(methode);
        if (it == konstruktoren().konstruktoren.end()) return nullptr;
        konstruktor = it->second;
    }
    return konstruktor();
}

std::atomic<bool>& auswertungsfehler_gemeldet()
{
    static std::atomic<bool> gemeldet{false};
    return gemeldet;
}

CQString text_alle() { return CQString(QCoreApplication::translate("QObject", "Alle")); }

CQString bestimme_auswerteevu(const CQString& konfigurations_evu, const CQString& evu)
{
    return bestimme_auswerteevu(konfigurations_evu, evu, &CAuswertungen::ist_regionsname);
}

CQString bestimme_auswerteevu(const CQString& konfigurations_evu, const CQString& evu,
                              const std::function<bool(const CQString&)>& ist_region)
{
    // An empty operator text names no region.
    if (konfigurations_evu.isEmpty() || !ist_region) return evu;
    if (ist_region(konfigurations_evu) && (evu == text_alle() || ist_region(evu))) return konfigurations_evu;
    return evu;
}

bool CAutoAuswert::fuehre_auswertung_aus(CBasisAuswertKonf* konfiguration, int jahr, CQString evu,
                                         bool interaktiv, bool* mit_einstellungen, bool* berechnen, int* modus)
{
    return fuehre_auswertung_aus(konfiguration, jahr, evu, interaktiv, mit_einstellungen, berechnen, modus, {});
}

bool CAutoAuswert::fuehre_auswertung_aus(CBasisAuswertKonf* konfiguration, int jahr, CQString evu,
                                         bool interaktiv, bool* mit_einstellungen, bool* berechnen, int* modus,
                                         const std::function<void(CAuswertungen*)>& vorbereiten)
{
    if (!konfiguration) return false;
    const CQString name = konfiguration->gib_name();
    const int methode = konfiguration->gib_nummer();

    if (ist_dso_auswertung() && ist_dso_methode(methode)) {
        verweigere(tr_("Auswertung '%1' ist nicht verfügbar, wenn Flag 'DSO-Auswertung' gesetzt ist!").arg(name));
        return false;
    }
    const CQString betreiber = bestimme_auswerteevu(konfiguration->gib_evu(), evu);

    CAuswertungen* auswertung = erzeuge_auswertung(methode);
    if (!auswertung) {
        verweigere(tr_("'%1' (%2) ist keine gültige Auswertungs-Methode!")
                       .arg(name)
                       .arg(static_cast<unsigned int>(methode)));
        return false;
    }
    if (auswertung->fkonfiguration != konfiguration) delete auswertung->fkonfiguration;
    auswertung->fkonfiguration = konfiguration;

    const bool automatisch = !interaktiv && modus && *modus == 3;
    auto* control = new CAuswertungControl(gib_hauptwidget(), QStringLiteral("CAuswertungControl"), automatisch);
    control->setObjectName(QStringLiteral("CAuswertungControl"));

    auswertung->setze_steuerung(control);
    control->setze_auswertung(auswertung, methode);
    auswertung->setze_auswertungsname(name);
    auswertung->uebernehme_konfiguration(konfiguration);
    auswertung->setze_jahr(static_cast<unsigned int>(jahr));
    auswertung->setze_auswerteevu(betreiber);
    auswertung->setze_modus(konfiguration->gib_awmode());
    if (vorbereiten) vorbereiten(auswertung);
    auswertung->registriere();

    const bool einstellungen = mit_einstellungen && *mit_einstellungen;
    if (!interaktiv) return control->starte_mit_optionen(einstellungen, true);
    return control->starte_mit_optionen(einstellungen, berechnen && *berechnen);
}
