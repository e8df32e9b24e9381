// File helpers used instead of direct Qt calls, and the import of a control
// file. Result codes: 0 done, 1 source not readable, 2 target not writable,
// 3 moved but source not deleted.
#pragma once

#include <QList>
#include <QString>

class CQString;

// Copies in chunks of 60000 bytes; unless still with the wait cursor and
// the event loop running between chunks; ohne_bom drops the first three
// bytes. 1 also when reading fails midway; 2 also when a write, flush or
// close fails; an incomplete target is removed. A copy onto the source
// itself changes nothing and gives 0.
int kopiere_qdatei(const CQString& quelle, const CQString& ziel, bool still, bool ohne_bom);
// Renames the source onto the target; across file systems copies it to a
// new name in the target's folder, renames that onto the target when it is
// complete and then deletes the source (3 when that fails). Links are
// refused: a source that is no plain file gives 1, a target folder that is
// a link or a target that is no plain file gives 2. Otherwise the copy's
// result; a failed copy leaves nothing in the folder.
int verschiebe_datei(const CQString& quelle, const CQString& ziel, bool still);
// 0 deleted, 1 not.
int loesche_datei(const CQString& datei);

// True when nothing stands at the name or it is a plain file; a link (even
// to a plain file), folder, device or pipe gives false. Only such a name is
// written or removed.
bool ist_einfache_datei_oder_frei(const QString& pfad);
// True when the fully resolved path (every link followed) of an existing
// name lies inside the fully resolved folder.
bool liegt_aufgeloest_in(const QString& pfad, const QString& ordner);
// Removes the plain file at the name; true also when there was none. A link
// or anything else that is no plain file stays (false).
bool entferne_einfache_datei(const QString& pfad);

// "" for ""; the path itself when it is an existing folder; else its folder
// part.
CQString gib_verzeichnis(const CQString& pfad);
CQString gib_dateiname(const CQString& pfad);
// Suffix after the last "."; "" without one.
CQString gib_dateiendung(const CQString& pfad);
// A file can be created in the folder (the probe file is removed again).
bool ist_verzeichnis_beschreibbar(const CQString& ordner);
// Names of the readable files of ordner (no folders, no hidden files) that
// match one of the wildcard patterns, in the file system's order, each once.
// A missing folder gives a Qt warning and an empty list.
QList<CQString> gib_dateiliste(const CQString& ordner, const QList<CQString>& muster);
// Windows short form of the path with "\" separators. There is no short
// form here: an existing path is taken as it is, a missing one as the
// absolute path of its folder + its file name.
QString gib_kurzpfad(const QString& pfad);

// Imports a control file with importiere_steuervariablen (mode 0), directly
// or, with a UTF-8 byte-order mark or a path the importer cannot open,
// through a temporary copy without the mark. Result: the importer's, or 2
// when the import of the copy failed (logged and reported). A failed copy
// throws CQFehler (FATALER FEHLER); errors of the direct import pass on.
int importiere_steuerdatei(const CQString& datei);
