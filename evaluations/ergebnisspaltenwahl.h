// Choice of an evaluation's result columns and their order through the
// column chooser; the result window's column button calls it.
#pragma once

#include <QMap>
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
// The whole choice with the modal chooser; true when the user confirmed (the
// caller then marks the table out of date).
bool waehle_ergebnisspalten(QWidget* fenster, CBasisAuswertungen& auswertung);
