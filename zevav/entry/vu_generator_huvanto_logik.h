// Customer version 24: what the HUVANTO generator does without its widgets.
// The three column sets of its station table, the rows of the GIS and NLS
// result lists, the filling of one stage from one row, the sum of installed
// power and the network users of the new stages.
#pragma once

#include "foundation/widgets/czeitvdn.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class CSt_base;
class CStoerung;
class CVersorgungsstufen;

namespace vu_huvanto {

constexpr int QUELLE_GIS = 0;
constexpr int QUELLE_NLS = 1;

// Value types of the table cells (QVariant type numbers).
constexpr int TYP_TEXT = 0;
constexpr int TYP_GANZ = 2;
constexpr int TYP_DOUBLE = 6;
constexpr int TYP_ZEIT = 16;

enum class ESpaltensatz { Hausanschluesse, Stationen, Nls };

struct SSpalte {
    const char* kopf;
    int typ;
    bool zentriert;
    bool uebersetzt;
};

// House connections for a low-voltage fault whatever the source, else the
// NLS set for source 1 and the station set for source 0.
ESpaltensatz gib_spaltensatz(const CSt_base& stoerung, int quelle);
const std::vector<SSpalte>& gib_spalten(ESpaltensatz satz);

// A number typed or read from the GIS: the C format, the system locale,
// then once more with every "," replaced by "."; false for no number.
bool lies_zahl(const QString& text, double& zahl);
// A decimal integer (base 10).
bool lies_ganzzahl(const QString& text, int& zahl);
// The leading number of the text (C atoi), 0 when it begins with none.
int fuehrende_zahl(const QString& text);

// The cell value of a text for the column's type: the number or the
// date and time when the text is one, else the text itself.
QVariant gib_zellwert(const QString& text, int typ);

// The table row of one entry of the GIS result list: source 0 reorders the
// query's columns (fields 3, 4, 5, 6, 1, 2, 0, then 7 on), source 1 keeps
// them; the fields are split at tabs with empty parts kept.
QStringList gib_zeilenwerte(const QString& eintrag, int quelle);

// Begin and end of an NLS row (values 1 and 2, trimmed); false when either
// is no date-time text.
bool lies_nls_zeiten(const QStringList& werte, CZeitVDN& beginn, CZeitVDN& ende);
// The NLS row is listed: with nur_ueber_3_minuten and both times valid it
// must last more than 180 seconds; its end must not lie in a year before
// the report year.
bool behalte_nls_zeile(const QStringList& werte, bool nur_ueber_3_minuten, unsigned berichtsjahr);
// A stage of the fault already stands for the row: source 1 by the NLS
// interruption id, source 0 by the station identifier (the connection
// number for a low-voltage fault, else the station number).
bool ist_vergeben(const QStringList& werte, const CStoerung& stoerung, int quelle);

// An NLS row becomes a stage: its times are readable, no stage of the
// fault carries its interruption id, and outside the normal capture modes
// it does not begin before the fault.
bool ist_nls_uebernehmbar(const QStringList& werte, const CStoerung& stoerung);

// Column of the installed power: 2, or 5 for the NLS protocol.
int gib_leistungsspalte(int quelle);
// The summed installed power in MVA of the power texts (kVA) that are
// numbers; 99999999 when none is.
double gib_summe_inst_leistung(const QStringList& leistungen);

// End after begin: the hours between them, else 99999999.
double gib_dauer_stunden(const CZeitVDN& beginn, const CZeitVDN& ende);

// The number as decimal text into the station text of the report (-" for
// 99999999).
void setze_kunden_text(CVersorgungsstufen& stufe, uint32_t anzahl);
// The power as six-place text into the feeder text.
void setze_leistung_text(CVersorgungsstufen& stufe, double leistung);

// Fills the stage from one table row: switching order, begin and end,
// power, station texts, network users, NLS id, stage type, relevance,
// district, municipality, feature id and customer classes, each with the
// fault's check. Values that are no numbers leave their target unset.
void uebernehme_zeile(CVersorgungsstufen& stufe, const CStoerung& stoerung, const QStringList& werte, int quelle,
                      int schaltauftrag, const CZeitVDN& beginn, const CZeitVDN& ende);

// The network users of the new stages: a low-voltage fault gives each 1;
// berechnet flags each as computed; else a total (a decimal integer text)
// is shared out by interrupted apparent power so that the stored numbers
// add up to it. False when nothing was changed.
bool setze_netzbenutzer(const std::vector<CVersorgungsstufen*>& stufen, bool niederspannung, bool berechnet,
                        const QString& gesamt);

}  // namespace vu_huvanto
