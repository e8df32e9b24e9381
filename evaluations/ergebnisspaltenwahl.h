// Choice of an evaluation's result columns and their order through the
// column chooser; the result window's column button calls it.
#pragma once

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

class CBasisAuswertungen;
class CSpaltenauswahl;
class QWidget;

// A heading without line feeds: the key under which a column is chosen.
QString gib_ueberschriftschluessel(const QString& ueberschrift);
// "Auswahlliste", or the evaluation's help key with blanks as "_" and
// without "-".
QString gib_spaltendialogname(CBasisAuswertungen& auswertung);

// Fills the chooser with the evaluation's columns and its chosen ones;
// answers heading key -> column id (a later column wins a shared key).
QMap<QString, unsigned int> fuelle_spaltenauswahl(CSpaltenauswahl& dialog, CBasisAuswertungen& auswertung);
// Rewrites ergall: the chosen columns in the given order, then the columns
// listed before and no longer chosen (not shown); then rebuilds the active
// columns.
void uebernimm_spaltenauswahl(CBasisAuswertungen& auswertung, const QStringList& auswahl,
                              const QMap<QString, unsigned int>& ids);
// The check list of the columns: (chosen, heading key) per column index.
QList<QPair<bool, QString>> gib_spalteneintraege(CBasisAuswertungen& auswertung);
// Sets each column's chosen flag from the entry of its index and rebuilds
// the active columns; the column order stays.
void uebernimm_spalteneintraege(CBasisAuswertungen& auswertung, const QList<QPair<bool, QString>>& eintraege);
// The check-list chooser; customer versions 9 and 79 also show id, variable
// and an empty text column. True when the user confirmed.
bool waehle_ergebnisspalten_liste(QWidget* fenster, CBasisAuswertungen& auswertung, unsigned kundenversion);

// The whole choice with the modal chooser; true when the user confirmed (the
// caller then marks the table out of date).
bool waehle_ergebnisspalten(QWidget* fenster, CBasisAuswertungen& auswertung);
