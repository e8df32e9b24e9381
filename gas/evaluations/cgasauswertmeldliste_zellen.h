// The parts of the gas message list that depend only on the message record:
// the column catalogue of a customer variant, the state and criticality
// tests and the computed cells.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QList>
#include <QPair>
#include <QVariant>

#include <vector>

class CDBTabelle;
class CGasStoerung;

namespace gas_meldliste {

// Column numbers at or above it are check-status columns (5001 + class).
constexpr int erste_statusspalte = 5001;
constexpr unsigned ungesetzt = 99999999;

struct SVariante {
    unsigned kundenversion = 0;
    bool oesterreich = false;
    // "/Privat/Meldungen" and "/Privat/Gasversorgungsgebiet" both on.
    bool meldungen_und_gebiet = false;
    // The active check classes in their order (class 0 first).
    std::vector<int> plausiklassen{0};
};

// (column number, shown by default) in catalogue order, status columns last.
QList<QPair<int, bool>> baue_katalog(const SVariante& variante);

// 0 every message, 1 closed only, 2 active only; closed: e_gs_v_wl_um10 set.
bool passt_zustand(const CGasStoerung& meldung, int modus);
// 0 every message, 1 critical only, 2 non-critical only, 3 critical for 31
// minutes or more (a critical message without the times stays in).
bool passt_kritikalitaet(const CGasStoerung& meldung, int modus);

// "Krit. Zeit [min]": 99999999 with e_gs_b_wl_keineDaten or for 0 minutes,
// 99999998 when the times are missing, else the minutes.
unsigned gib_krit_zeit(const CGasStoerung& meldung);
// "J" or "N" for the check switches 913 to 916 (DVGW, message, operator,
// statistics) by e_gs_s_keine_plausi.
CQString gib_pruefschalter(const CGasStoerung& meldung, int spalte);
// The check text of "Fehlertext" without its trailing "\n\n" marker and
// with the others as line breaks.
CQString bereinige_fehlertext(const CQString& text);

// The cell of a column for the message; beschreibung is the fault table's
// description, format the column's number format (negative: text or
// date-time, the cell starts as empty text). Status columns run their check.
QVariant gib_zelle(CGasStoerung& meldung, int spalte, const CDBTabelle* beschreibung, int format);

}  // namespace gas_meldliste
