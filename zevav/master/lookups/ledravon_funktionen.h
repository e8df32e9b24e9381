// Stations and fields of the customer table ledravon_stationen_felder for
// the protection stages, the protection-type texts for their choice, the
// HSL categories and the removal of a category suffix from a fault number.
#pragma once

#include "foundation/core/cbasis.h"
#include "foundation/steuer/cqstring.h"

#include <QStringList>

#include <utility>

class CCBaseLog;
class CComboBox;
class CQLogBase;

class CLEDRAVON_FUNKTIONEN : public CObjekt {
public:
    ORV_KLASSE

    // The empty entry, then the distinct trimmed names of the stations that
    // have a field numbered from "2", "4" or "8", ascending. Read once and
    // kept; a failed read (reported) gives an empty list and is tried again.
    static QStringList gib_stationen();
    // "number/designation" of that station's fields numbered from "2", "4"
    // or "8", each part trimmed, distinct, ascending; read at every call.
    static QStringList gib_felder(const CQString& station);
    // The short texts of the protection types 0 to 6.
    static QStringList gib_schutzarten_kurz();
    // "A", "V", "AWE".
    static QStringList gib_hsl_kategorien();
    // Without one trailing "_A", "_V", "_AWE" or bare "_" (case-sensitive).
    static CQString gib_stoerungsnummer_ohne_kategorie(const CQString& nummer);
    // Clears the box when asked, adds the texts, adds the current text when
    // asked and no entry equals it, then selects it.
    static void fuelle_combobox(CComboBox* box, const QStringList& texte, const CQString& aktuell,
                                bool fehlende_hinzufuegen, bool leeren);
    // Forgets the kept station list.
    static void vergiss_stationen();

    // Fault import of the Excel job: every row of the current import
    // description becomes one new fault in memory (nothing is written to
    // the database here). (imported, skipped).
    static std::pair<int, int> importiere_excel(const CQString& datei, CQLogBase* log, CCBaseLog* dialog);
};
