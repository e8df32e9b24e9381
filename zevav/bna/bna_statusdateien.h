// The BNetzA transfer's small key;value files in the output folder and the
// lists of known report years, operator numbers and net areas.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QStringList>

#include <set>

// The fields of one line: split at ";", blanks and tabs around a field
// dropped, a field in double quotes kept together (without its quotes).
QStringList teile_bna_zeile(const QString& zeile);

// Writes the lines "key;value" to datei in full or not at all (temporary
// file renamed when complete); nur_besitzer: the file gets mode 0600 before
// anything is written. False with the file's error in fehler.
bool schreibe_bna_schluesseldatei(const QString& datei, const QList<QPair<QString, QString>>& zeilen,
                                  bool nur_besitzer, QString& fehler);

// Lines of a key;value file in file order; false when it cannot be opened.
bool lese_bna_schluesseldatei(const QString& datei, QList<QPair<QString, QString>>& zeilen);

// Search operations over the status-file names "<jahr>_<betrieb>_<netz>_status.conf"
// of the output folder and the BNetzA assignments of the loaded network
// records. quelle: 0 both, 1 status files, 2 network records, 3 both as
// "betrieb-netz" pairs, 4 records as pairs, 5 status files as pairs.
std::set<CQString> suche_bna_berichtsjahre(int quelle);
std::set<int> suche_bna_berichtsjahre_zahlen(int quelle);
std::set<CQString> suche_bna_betriebsnummern(unsigned jahr, int quelle);
std::set<CQString> suche_bna_netzbereiche(unsigned jahr, const CQString& betriebsnummer);
// "betrieb$$netz" for every operator number of the year and each net area.
std::set<CQString> suche_bna_betriebsnetzbereiche(unsigned jahr);
