// Steps of a sector module's start that the sectors share: the list files of
// the system folder (staff, message contents), the data dock's stored width,
// the data trees' column widths and showing the dock.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/cvariablesteuer.h"

#include <functional>
#include <string>

class QDockWidget;
class QHeaderView;

// The file in "system" below the program root, in the language's folder
// below it for a language other than "de".
QString gib_systemdatei(const QString& name);

// Reads a list file of the system folder (with auch_support, when it is not
// there, the shipped one of the support folders): nothing for a missing
// file, else the line vorher, the reader, then nachher when the reader's
// error text is empty and that text at error level otherwise. True when a
// file was read.
bool lese_systemliste(const QString& name, const char* vorher, const char* nachher,
                      CQString (*lesen)(const CQString&), bool auch_support = false);

// The integer setting of the dock width under the key; the data dock may
// have made it already (a second variable of one key is refused).
CVariableSteuer<int>& gib_datenbaumbreite(const std::string& schluessel);

// The key of a data tree's column width, columns counted from 1:
// "/Privat/<bereich>/Datenbaum/Netze_Breite_Spalte_<n>" in the network tree,
// ".../Breite_Spalte_<n>" in the other.
QString gib_sektor_spaltenschluessel(const char* bereich, bool netze, int nummer);
// The header's first anzahl columns take their stored widths (those above
// 1); schluessel gives the key of column i (counted from 0).
void setze_sektor_spaltenbreiten(QHeaderView* kopf, int anzahl, const std::function<QString(int)>& schluessel);
void merke_sektor_spaltenbreite(const QString& schluessel, int breite);

// Minimum width from the setting, resized to (width, 32767) enlarged to the
// size hint, shown and enabled.
void zeige_sektordock(QDockWidget* dock, const std::string& schluessel_breite);
