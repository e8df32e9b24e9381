// The electricity evaluation classes by method number. Each class registers
// its maker once (ORV_AUSWERTUNG_REGISTRIEREN in its .cpp); the registry
// then makes its objects for the evaluation window, for starts by
// configuration and for kora_server, which computes every registered
// method for its clients (class id = method number).
#pragma once

#include "foundation/steuer/cqstring.h"

#include <atomic>
#include <functional>

class CAuswertungen;
class CBasisAuswertKonf;

// Makes a new evaluation without Qt parent and with an empty name.
using FAuswertungKonstruktor = std::function<CAuswertungen*()>;

// Highest method number of the table.
constexpr int HOECHSTE_AUSWERTUNGSMETHODE = 50;

// Registers the maker of a method (0..50; 13 and 36 have no
// class) and the same maker with the server's evaluation factory. False
// (nothing registered) for another number or an empty maker.
bool registriere_auswertungsklasse(int methode, FAuswertungKonstruktor konstruktor);
// Removes the maker again (tests).
void entferne_auswertungsklasse(int methode);
bool ist_auswertungsklasse_registriert(int methode);
// The registered maker, empty when none.
FAuswertungKonstruktor gib_auswertungskonstruktor(int methode);
// A new object of the method, or null (no class for the number).
CAuswertungen* erzeuge_auswertung(int methode);

// The methods with a class at all (registered or not yet).
bool hat_auswertungsklasse(int methode);
// Methods refused while "/Orvesta/DSO Auswertung" is set: 25, 26, 31, 41.
bool ist_dso_methode(int methode);
// The operator an evaluation of a configuration gets: the configuration's
// region when it names one and the caller asks for "Alle" or a region;
// the caller's operator otherwise.
CQString bestimme_auswerteevu(const CQString& konfigurations_evu, const CQString& evu);
// The same with the region test given (CAuswertungen::ist_regionsname above).
CQString bestimme_auswerteevu(const CQString& konfigurations_evu, const CQString& evu,
                              const std::function<bool(const CQString&)>& ist_region);

// The translation of "Alle" (all operators in operator lists).
CQString text_alle();

// Set by every refused start by configuration; the automatic run reads and
// clears it.
std::atomic<bool>& auswertungsfehler_gemeldet();

namespace CAutoAuswert {

// Makes the evaluation of the configuration's method, its control and
// starts it; the evaluation owns the configuration afterwards. False (and
// the configuration stays with the caller) for a refused method; false
// too when the control does not start.
bool fuehre_auswertung_aus(CBasisAuswertKonf* konfiguration, int jahr, CQString evu, bool interaktiv,
                           bool* mit_einstellungen, bool* berechnen, int* modus);
// The same; vorbereiten (when given) adjusts the new evaluation after the
// configuration, year, operator and mode are applied, before it starts.
bool fuehre_auswertung_aus(CBasisAuswertKonf* konfiguration, int jahr, CQString evu, bool interaktiv,
                           bool* mit_einstellungen, bool* berechnen, int* modus,
                           const std::function<void(CAuswertungen*)>& vorbereiten);

}  // namespace CAutoAuswert

// In a class's .cpp: registers Klasse (constructor (QObject*, CQString))
// under the method number when the library is loaded.
#define ORV_AUSWERTUNG_REGISTRIEREN(methode, Klasse)                                                  \
    namespace {                                                                                     \
    const bool orv_auswertung_registriert_##Klasse = registriere_auswertungsklasse(                 \
        methode, [] { return static_cast<CAuswertungen*>(new Klasse(nullptr, CQString())); });       \
    }
