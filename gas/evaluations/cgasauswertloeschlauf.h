// The delete run of the gas lists (fault list, message list, the fault lists
// by fault location) over the marked rows: the question, the rights and lock
// checks of each fault, closing its form, deleting, and the closing report.
// The services default to the gas module and the message boxes; tests hand
// in their own.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <functional>

class CGasStoerung;

struct SGasLoeschlaufDienste {
    std::function<bool(const CQString& text)> frage;                  // "Ja" gives true
    std::function<CQString(const CGasStoerung&)> sperrinhaber;        // holder of the database edit lock
    std::function<void(CGasStoerung*)> schliesse_formular;            // the fault's open entry form
    std::function<bool(CGasStoerung*)> loesche;                       // deletes record and fault
    std::function<void()> baue_baum;                                  // rebuilds the fault tree
    std::function<void(const CQString& titel, const CQString& text)> melde_fehler;
    std::function<void()> signalton;
};

// The services of the running program.
SGasLoeschlaufDienste gib_gas_loeschlauf_standarddienste();

// Why a fault may not be deleted.
enum class EGasLoeschpruefung { erlaubt, keine_rechte, in_bearbeitung };
// Being edited: a form here holds its edit lock, its lock flag is set, or
// sperrinhaber, the holder of its edit lock in the database, is not empty.
EGasLoeschpruefung pruefe_gas_loeschen(const CGasStoerung& stoerung, const CQString& sperrinhaber);

// One call of the delete protocol: a negative wert starts a run (state 0,
// -wert rows) or ends it, a row index deletes that row's fault once the run
// is confirmed (state 1). zustand 0 idle, 1 confirmed, 2 declined; fehler
// counts the faults refused for rights or lock. kontext is the translation
// context of the texts.
void gas_loeschlauf_schritt(int wert, int& zustand, int& fehler,
                            const std::function<CGasStoerung*(int zeile)>& finde,
                            const SGasLoeschlaufDienste& dienste, const char* kontext);
