// The database settings file of the electricity module, the general records
// of the electricity database (version and journal), the creation of one
// described table and the SQL creation script.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QStringList>

class CQLogBase;
class CComboBox;

// Reads "einstellungen_db.inf" (older form "key;value") from the customer's
// system folder, else the support folder, into the "/Database/" settings.
// The password is kept in coded form.
void lese_einstellungen_db_inf();
// The same from that file.
void lese_einstellungen_db_inf_datei(const QString& pfad);
// The notice that the former description file "vdn_database.inf", when it
// is still installed, is no longer read.
void melde_vdn_database_inf();

// Version record: the program's database version "%05i BETA" and the
// comment; the stored version becomes the program's on success. True on
// error.
bool schreibe_version_allg(const CQString& kommentar, CQLogBase* skript = nullptr);
// Reads the stored version (last version record by record id) once per
// process unless neu_lesen; true on error (the stored version is then 1).
bool lese_version_allg(bool neu_lesen);
// 0 when the electricity database is not usable; 1 when the version cannot
// be read; else the stored version.
int gib_db_version();
// The process-wide stored version: -1 until read, 1 without version record.
int gib_gespeicherte_db_version();
void setze_gespeicherte_db_version(int version);

// Re-creates one table when forced, with a script, or when its check fails;
// true on error.
bool pruefe_und_erzeuge_tabelle(bool erzwingen, unsigned int tabelle, bool& angelegt,
                                CQLogBase* skript = nullptr);
// Drops and re-creates one described table with its indexes, or writes the
// statements into the script; true on error.
bool erzeuge_tabelle(unsigned int tabelle, CQLogBase* skript = nullptr);

// Writes the statements that create every electricity table into log.
void schreibe_sql_erzeugungsskript(CQLogBase* log);

// Trimmed texts of the first column; eindeutig: sorted, each once. Empty
// when the statement did not run (reported under "gib_liste").
QList<CQString> gib_liste(const CQString& sql, const CQString& tabelle, bool eindeutig);
void fuelle_combobox(CComboBox* combo, const QList<CQString>& texte, const CQString& aktuell,
                     bool ergaenzen, bool leeren);
