// Column description files of the sectors ("zevav_awspalten.inf" ...):
// per evaluation and result column a heading and a meaning text.
#pragma once

#include <QMap>
#include <QPair>
#include <QString>

using SpaltenSchluessel = QPair<int, int>;              // (evaluation, column)
using SpaltenText = QPair<QString, QString>;            // (heading, meaning)
using SpaltenTabelle = QMap<SpaltenSchluessel, SpaltenText>;

// Loads the sector's file (0 to 4) once per process; false for another
// sector or when the first reading failed.
bool lade_spaltenbeschreibung(int sparte);
// Heading / meaning of a column; empty without an entry or for another sector.
QString gib_spaltenueberschrift(int sparte, int auswertung, int spalte);
QString gib_spaltenbedeutung(int sparte, int auswertung, int spalte);

// Reads the sector's file (support-file search) into tabelle.
bool lese_spaltenbeschreibung(int sparte, SpaltenTabelle& tabelle);
// Reads the file at pfad into tabelle; false (table unchanged) when it cannot
// be opened. Malformed lines are skipped with a warning naming file and line.
bool lese_spaltenbeschreibung_datei(const QString& pfad, SpaltenTabelle& tabelle);
SpaltenText suche_spaltenbeschreibung(const SpaltenTabelle& tabelle, const SpaltenSchluessel& schluessel);
// File name of a sector; empty outside 0 to 4.
QString gib_spaltenbeschreibung_dateiname(int sparte);
