// The tables of a sector database as its description gives them: the
// missing ones created (or their creation statements written into a
// script), and the locked rows of one table shown in a table view.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "sektor/csektorsperren.h"

#include <QList>
#include <QVariant>

#include <functional>
#include <set>

class CCDataBase;
class CDBDatenstruktur;
class CQLogBase;
class CQTableView;
class QStringList;

// One table checked against its description, missing columns added (into
// the sink: their statements); false when the table is not described.
bool pruefe_sektor_tabelle(CCDataBase* verbindung, const CDBDatenstruktur* struktur, unsigned int tabelle,
                           QStringList* fehlend, CQLogBase* sink);

// Without sink: creates every described table but those of ausser that
// cannot be read, with its columns; true when any failed, after the
// missing-tables message for bereich. With a sink: writes the statements of
// all of them there and returns true. False without connection or
// description.
bool lege_sektor_tabellen_an(CCDataBase* verbindung, const CDBDatenstruktur* struktur, CQLogBase* sink,
                             const std::set<unsigned int>& ausser, const CQString& bereich);

// The locked rows of the table into the view: id, holder, time, then the
// cells that zellen makes of the extra columns. False without an open
// connection, or when the rows could not be read (meldung shown); true
// without a row in the table.
bool zeige_sektor_sperren(CCDataBase* verbindung, const CDBDatenstruktur* struktur, const SSektorSperre& sperre,
                          const QVector<unsigned int>& weitere, CQTableView* ansicht, const char* kontext,
                          const QString& meldung,
                          const std::function<QList<QVariant>(const SSektorSperrzeile&)>& zellen);

// Drops and re-creates every described table (with alle) or those whose
// check fails, up to the first table without a record-id column; false when
// a table could not be dropped or created (a table that cannot be dropped
// is left as it is).
bool lege_sektor_tabellen_neu_an(CCDataBase* verbindung, const CDBDatenstruktur* struktur, bool alle);

// Deletes every row of every described table; false when one could not be
// emptied (the others are emptied all the same).
bool leere_sektor_tabellen(CCDataBase* verbindung, const CDBDatenstruktur* struktur);
