// Control files: section lines "[section]" and value lines "name = value"
// holding the values of control variables; "!" and "#" start comments.
//
// A "!" inside a name or value is written as "\!" and read back as "!", so
// that every exported value reads back unchanged (doubles in the shortest
// text that reads back to the same value). Lines end with CR LF; the reader
// takes CR LF and LF. Password values are written only in the stored form that the
// registered CKennwortDateiform gives them.
#pragma once

#include <string>
#include <vector>

class COutStreamF;
class CInStreamF;

// Selection modes of both directions: 0 all variables, 1 control variables
// only, 2 user-interface variables only.

// Writes the registered variables to the file (replaced when it exists).
// Nothing, not even the file, when no variable was ever registered. alle
// false: only variables that differ from their default. sektionsfilter: only
// sections (with their leading "/") that begin with it, letter case ignored.
void exportiere_steuervariablen(const std::string& dateiname, const bool& alle,
                                const std::string& sektionsfilter, const int& modus);
void exportiere_steuervariablen(COutStreamF& datei, const bool& alle,
                                const std::string& sektionsfilter, const int& modus);
// The program's control file: as above, leaving out the variables whose key
// begins with one of the prefixes (before their section line is due); a key
// without section ("/Name") is written without a section line instead of
// ending the export.
void exportiere_steuervariablen(COutStreamF& datei, const bool& alle,
                                const std::string& sektionsfilter, const int& modus,
                                const std::vector<std::string>& ohne_praefixe);

// Reads a control file into the control variables, creating variables from
// the templates for keys with a type mark "(int)" etc., then runs the
// plausibility checkers. Result 0. Errors: CFehler.
int importiere_steuervariablen(const std::string& dateiname, const int& modus);
int importiere_steuervariablen(CInStreamF& datei, const int& modus);

// The form of password values (CQStringSteuer with ist_kennwort) in control
// files. The database layer registers it at start-up; without one a password
// value is never exported (its line is left out) and a read text is held as
// it stands.
class CKennwortDateiform {
public:
    virtual ~CKennwortDateiform();
    // The text to write for the held value (not empty); false: write nothing.
    virtual bool gib_dateitext(const std::string& wert, std::string& text) const = 0;
    // The value to hold for a text read from a control file.
    virtual std::string gib_wert(const std::string& text) const = 0;
};
// Not owned; null restores the default.
void setze_kennwort_dateiform(CKennwortDateiform* form);
CKennwortDateiform* gib_kennwort_dateiform();
