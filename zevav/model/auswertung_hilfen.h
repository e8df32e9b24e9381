// What the equipment-class evaluations share: the reference quantities
// summed from the run's accumulated networks (gib_kumulierte_netze), the
// names and identifier codes of the station and switchgear kinds
// (Anlagenart), and the evaluation of a fault by its first location.
#pragma once

#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cschluessel.h"
#include "zevav/model/statistiklauf.h"

#include "foundation/steuer/cqstring.h"

#include <string>
#include <utility>

class CAuswertungBasis;
class CStoerung;

// Over the accumulated networks whose key matches schluessel (the
// network's key on the left), the sum of the set values of the list stored
// under eintrag; 0 when nothing matches.
template <class K>
double summiere_netzliste(const CSchluessel& schluessel, CVDNWertliste<K> CGGDatensatz::*liste, const K& eintrag)
{
    double summe = 0.0;
    for (const auto& [netzschluessel, netz] : gib_kumulierte_netze()) {
        if (!netz || !netzschluessel.passt_zu(schluessel)) continue;
        for (const auto& [k, wert] : ((*netz).*liste).eintraege())
            if (k == eintrag && ist_wert_gesetzt(wert)) summe += wert;
    }
    return summe;
}

// EVDNFreileitung: 0 circuit length, 1 route length of multi-circuit lines.
double summiere_freileitung(const CSchluessel& schluessel, int eintrag);
// EVDNKabelisolierung: cable type 0 to 7, 8 the total of the run.
double summiere_kabelisolierung(const CSchluessel& schluessel, int kabeltyp);
// EVDNTransformator: 8 the transformers of the run.
double summiere_transformator(const CSchluessel& schluessel, int eintrag);
// EVDNFOrtStationstyp: local-network stations of exactly that kind.
double summiere_ortsnetzstationstyp(const CSchluessel& schluessel, int anlagenart);
// EVDNF_Feld_OrtStationstyp: bays under the pair (element, kind), both
// compared.
double summiere_feldanzahl(const CSchluessel& schluessel, const std::pair<int, int>& feld);
// EVDNLeistungsschalter: 8 circuit breakers.
double summiere_leistungsschalter(const CSchluessel& schluessel, int eintrag);
// EVDNTrennschalter: 1 disconnectors and load-break switches.
double summiere_trennschalter(const CSchluessel& schluessel, int eintrag);

// The name of an Anlagenart ("alle Stationen und Schaltanlagen" for 25,
// translated); empty for a kind without one.
CQString gib_anlagenart_name(int anlagenart);
// The identifier code of an Anlagenart ("ALLE" for 25, translated); empty
// for a kind without one.
CQString gib_anlagenart_kennung(int anlagenart);

// The voltage text of the key's voltage group (" 20", "110").
std::string gib_auswertung_spannung(const CSchluessel& schluessel);
// "ALLE" and the voltage text (translated before it is filled in).
std::string gib_kennung_alle(const CSchluessel& schluessel);

// The common acceptance: the key matches, the further locations are
// counted, and the fault is counted and taken when it has a first location
// that belongs to the instance.
bool werte_nach_erstem_fehlerort_aus(CAuswertungBasis& instanz, CStoerung& stoerung);
