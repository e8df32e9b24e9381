// The program's log object: a thin wrapper around a log4cpp category with
// one writing operation per priority. Nearly all code logs through
// CQCat::gib_instanz().
#pragma once

#include "foundation/core/cbasis.h"

#include <string>

class CQString;

namespace log4cpp {
class Category;
}

class CQCat : public CObjekt {
public:
    ORV_KLASSE

    // The category shared by all default-constructed objects; it is resolved
    // by the first default construction from the standard name.
    CQCat();
    // The category of that name, created when it does not exist yet.
    explicit CQCat(const std::string& name);
    CQCat(const CQCat& other) = default;
    CQCat& operator=(const CQCat& other) = default;
    // Leaves the category alone.
    ~CQCat() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    // New object for the category "name"; the caller owns it.
    static CQCat* erzeuge(const std::string& name);

    // The process-wide log object, created on first use.
    static CQCat* gib_instanz();
    // Adopts another instance; the previous one is not deleted.
    static void setze_instanz(CQCat* instanz);

    // The category name of default-constructed objects, kept in upper case.
    static void setze_standardname(const CQString& name);
    static CQString gib_standardname();

    // Writing never throws: failures inside the logging library are caught.
    void fatal(const std::string& text);
    void fatal(const CQString& text);
    void fatal(const char* text);
    void crit(const std::string& text);
    void crit(const CQString& text);
    void crit(const char* text);
    void error(const std::string& text);
    void error(const CQString& text);
    void error(const char* text);
    void warn(const std::string& text);
    void warn(const CQString& text);
    void warn(const char* text);
    void info(const std::string& text);
    void info(const CQString& text);
    void info(const char* text);
    void debug(const std::string& text);
    void debug(const CQString& text);
    void debug(const char* text);
    // prioritaet: log4cpp's numbers (0 fatal, 200 crit, 300 error, 400 warn,
    // 600 info, 700 debug)
    void log(int prioritaet, const std::string& text);
    void log(int prioritaet, const CQString& text);
    void log(int prioritaet, const char* text);

    // True when the category lets DEBUG through; false when the query fails.
    bool ist_debug() const;

    log4cpp::Category* gib_kategorie() const { return fkategorie; }

private:
    log4cpp::Category* fkategorie = nullptr;
};

// "/Allgemein/Debug Ausgabe" and "/Allgemein/ASCII-Ausgabe".
bool ist_debug_ausgabe();
void setze_debug_ausgabe(bool an);
bool ist_ascii_ausgabe();
