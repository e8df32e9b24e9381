// The arithmetic of the Austrian-scheme supply-interruption row without
// widgets: the split of the affected network users, the affected-operator
// list, the switching-order text and the texts of the stage's numbers.
#pragma once

#include "zevav/entry/unterbrechung_regeln.h"

#include "foundation/steuer/cqstring.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <map>

class CVersorgungsstufen;
class CVu_base;

namespace unterbrechung_oe {

constexpr int32_t NICHT_GESETZT = 99999999;
// r_s, r_i, r_l (regional classes), then k_e, k_h, k_g, k_l, k_s
// (components of use), the order of CVersorgungsstufen::gib_kundenklasse.
constexpr int ANZAHL_AUFTEILUNG = 8;
constexpr int ANZAHL_REGIONAL = 3;

// One split edit as the row sees it.
struct SAufteilungsfeld {
    bool gueltig = false;
    QString text;
};

// What one change of the split asks of the row and the stage.
struct SAufteilung {
    // Nothing is summed: only this code (index) becomes not set.
    int nur_loeschen = -1;
    // Per code: -1 leaves the stage's value, else the value to store
    // (NICHT_GESETZT through the stage's setter, which makes it 0 from 2015).
    std::array<int32_t, ANZAHL_AUFTEILUNG> werte{};
    // The edits to be filled with "0".
    std::array<bool, ANZAHL_AUFTEILUNG> null_ergaenzen{};
    int64_t summe_regional = 0;
    int64_t summe_komponenten = 0;
    // The sums agree: their value, else NICHT_GESETZT.
    uint32_t netzbenutzer = NICHT_GESETZT;
};

// The split after the edit ausloeser (-1: none) changed to text. An
// emptied edit stores not set (from 2015 the stage keeps 0 for it) and
// counts 0, so the sums always match what the stage holds.
SAufteilung berechne_aufteilung(const std::array<SAufteilungsfeld, ANZAHL_AUFTEILUNG>& felder, int ausloeser,
                                const QString& text, unsigned jahr);
// Stores the result into the stage and recomputes its class minutes.
void schreibe_aufteilung(CVersorgungsstufen& stufe, const SAufteilung& a);
// One count of the split into its member: 0 to 7 the classes r_s, r_i, r_l,
// k_e, k_h, k_g, k_l, k_s; any other number nothing.
void setze_aufteilungswert(CVersorgungsstufen& stufe, int klasse, int32_t wert);

// The network-user count is typed (not derived from the split): report
// year up to 2014 and no split value set.
bool ist_netzbenutzer_eingebbar(const CVersorgungsstufen& stufe, unsigned jahr);

// ---- affected network operators ("nr;nr", no blanks) ----
QStringList zerlege_netzbetreiber(const QString& gespeichert);
// Names of the stored numbers in stored order, joined by "; ".
QString gib_netzbetreiber_anzeige(const QString& gespeichert, const std::function<QString(const QString&)>& name);
struct SNetzbetreiberAngebot {
    std::map<CQString, CQString> eintraege;
    std::map<CQString, CQString> vorauswahl;
};
// Every catalogue operator but the own one; those stored start chosen.
SNetzbetreiberAngebot gib_netzbetreiber_angebot(const QString& gespeichert, const QString& eigener,
                                                const std::map<CQString, CQString>& katalog);
// The chosen numbers joined by ";" and their names joined by "; ".
QString verbinde_nummern(const std::map<CQString, CQString>& gewaehlt);
QString verbinde_namen(const std::map<CQString, CQString>& gewaehlt);

// ---- texts ----
// The switching-order number, the numbers and the duration shown: the
// shared row rules.
using unterbrechung_regeln::anzahl_text;
using unterbrechung_regeln::dauer_stunden;
using unterbrechung_regeln::schaltauftrag_text;
using unterbrechung_regeln::wert_text;

}  // namespace unterbrechung_oe
