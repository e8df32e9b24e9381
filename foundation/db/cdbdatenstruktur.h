// Table description file of a database (orvesta_data.inf, gas_data.inf, ...)
// and the interface through which its owner turns identifier names into
// enumerators.
#pragma once

#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"

#include <utility>
#include <vector>

class CDBTabelle;

// Turns table and column names of a description file into enumerators.
// Each database object implements it.
class CEnumInterface : public CObjekt {
public:
    ORV_KLASSE

    CEnumInterface();
    ~CEnumInterface() override;

    // The enumerator of a name; gib_undefiniert() for an unknown name.
    virtual unsigned int gib_enumerator(const CQString& name) = 0;
    // 99999999.
    virtual unsigned int gib_undefiniert();
};

// What the description reader needs of the application's misc data
// interface. The application installs it at start-up; without one the
// description files cannot be read.
class CDBMiscDaten {
public:
    virtual ~CDBMiscDaten();
    // True for the Austrian customer variants.
    virtual bool ist_oesterreich_variante() = 0;
};
// Not owned; null removes it.
void setze_db_misc_daten(CDBMiscDaten* daten);
CDBMiscDaten* gib_db_misc_daten();

class CDBDatenstruktur : public CObjekt {
public:
    ORV_KLASSE

    // Reads the file at once when datei is not empty (exceptions of
    // neu_lesen pass to the caller). The interface is not owned.
    CDBDatenstruktur(const CQString& datei, const CQString& sollversion,
                     CEnumInterface* schnittstelle);
    CDBDatenstruktur(const CDBDatenstruktur&) = delete;
    CDBDatenstruktur& operator=(const CDBDatenstruktur&) = delete;
    ~CDBDatenstruktur() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    // Reads the file again and replaces all tables. Throws CQFehler when the
    // file is not found, no misc data interface is installed or the file
    // cannot be opened (the old tables stay then); line problems are logged
    // and the line is dropped.
    void neu_lesen();

    std::vector<unsigned int> gib_tabellen() const;
    bool hat_tabelle(unsigned int enumerator) const;
    // -1 (logged at ERROR) when the table is not there.
    int gib_index(unsigned int enumerator) const;
    // "?tab?" when the table is not there.
    CQString gib_tabellenname(unsigned int enumerator) const;
    // Null when the table is not there (logged).
    CDBTabelle* gib_tabelle(unsigned int enumerator) const;
    // Null when the table is not there (not logged).
    CDBTabelle* finde_tabelle(unsigned int enumerator) const;
    // (table, column) of the first table with a column of exactly that
    // database name; (99999999, 99999999) when none.
    std::pair<unsigned int, unsigned int> suche_spalte(const QString& spaltenname) const;
    // Empty, or the last version or customer-key problem of the last
    // reading followed by the support hint.
    CQString gib_fehlertext() const { return ffehlertext; }
    CQString gib_dateiname() const { return fdatei; }
    CQString gib_sollversion() const { return fsollversion; }

    // Appends an empty table description (owned here) and returns it; a
    // duplicate enumerator is not checked.
    CDBTabelle* neue_tabelle(unsigned int enumerator, const CQString& datenbankname);

    // Number of a customer key ("xku_..."); 99999999 for any other text.
    static unsigned int gib_ku_kennung(const QString& schluessel);

    // Process-wide switches of the customer filter, all off at start.
    // Switching damage recording on switches the simplified one off.
    static void setze_schema_i(bool an);
    static bool gib_schema_i();
    static void setze_schadenserfassung(bool an);
    static bool gib_schadenserfassung();
    static void setze_vereinfachte_schadenserfassung(bool an);
    static bool gib_vereinfachte_schadenserfassung();

private:
    void loesche_tabellen();
    bool filter_gilt(const QString& feld, int zeile, bool oesterreich);
    bool kennung_gilt(unsigned int kennung, bool oesterreich) const;
    void setze_fehler(const QString& text);

    std::vector<unsigned int> ftabellen;
    std::vector<CQString> ftabellennamen;
    std::vector<CDBTabelle*> fbeschreibungen;
    CQString ffehlertext;
    CQString fdatei;
    CQString fsollversion;
    CEnumInterface* fschnittstelle = nullptr;
};
