// What the database settings pages share: the driver choice, the fields a
// kind needs, the database file choice, the connect buttons and the message
// about missing tables.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QStringList>

#include <vector>

class CComboBox;
class QAbstractButton;
class QWidget;

// Fills the combo and the page's kind list (entry i shows kind typen[i]) from
// the Qt SQL drivers present; returns the canonical driver name of the
// current driver's kind. modus 0: database drivers; 2: also "ohne Datenbank"
// while "Zevav/ohneDatenbank" is true.
CQString fuelle_treiberauswahl(std::vector<int>& typen, CComboBox* combo, const CQString& treiber,
                               int modus);
// The same from a given list of Qt driver names.
CQString fuelle_treiberauswahl(std::vector<int>& typen, CComboBox* combo, const CQString& treiber,
                               int modus, const QStringList& qt_treiber);
// Kind of an entry; 6 when the index lies outside the list.
int gib_typ_zur_auswahl(const std::vector<int>& typen, int index);

bool braucht_host(int typ);
bool braucht_benutzer(int typ);
bool hat_dateiauswahl(int typ);
// Tool tip of the file button; empty for kinds without file choice.
CQString gib_dateiauswahl_text(int typ);
// Open-file dialog for Access, SQL Server and SQLite; "" when cancelled or
// the kind has no file choice.
CQString waehle_datenbankdatei(QWidget* eltern, int typ, const CQString& pfad);

void setze_verbindungsknoepfe(bool verbunden, int typ, QWidget* namensfeld,
                              QAbstractButton* verbinden, QAbstractButton* datei);

// The rich-text message about missing tables of an area ("" = the user
// administration) and its display as a critical message box.
CQString gib_fehlende_tabellen_text(const CQString& bereich);
void zeige_fehlende_tabellen(const CQString& bereich);
