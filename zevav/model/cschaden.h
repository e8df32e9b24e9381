// One recorded damage of electricity equipment: the key of its network plus
// a damage number, the link to the network record, the date of the damage,
// its remarks, and every other attribute in a value store laid out by table
// 0 of the damage table description.
#pragma once

#include "zevav/model/cschluessel.h"

#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"

#include <QDate>
#include <QStringList>
#include <QTime>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class CDBDaten;
class CDBDatenstruktur;
class CDBTabelle;
class CGGDatensatzBasis;

// Network key and damage number of a damage.
struct CSchadenSchluessel {
    CSchluessel schluessel;
    CQString nummer;

    // Operator and network number set, voltage group set, year not 0, and
    // a number.
    bool ist_vollstaendig() const;
};

// What the damage records ask of the damage database; registered when it
// opens. Unregistered: no table description, and records hold no store.
class CSchaden;
struct SSchadenssatzDienste {
    std::function<const CDBDatenstruktur*()> datenstruktur;
    // The damage module's list of recorded damages, in list order.
    std::function<std::vector<CSchaden*>()> schaeden;
    // Loads the damage's details when they are not loaded yet; the error
    // text of the load, empty when it succeeded or nothing was to load.
    std::function<CQString(CSchaden& schaden)> lade_details;
    // Runs the damage's checks, appending their messages to the text;
    // whether each check kind passed.
    std::function<std::map<int, bool>(CSchaden& schaden, CQString& meldungen)> pruefe;
    // Opens the damage in its entry form (GUI thread); false when it cannot.
    std::function<bool(CSchaden* schaden)> oeffne;
    // The damage module's capture-scheme-C switch.
    std::function<bool()> erfassungsschema_c;
    // Reads the details of a damage whose details are not loaded into a new
    // record, through a connection of the caller's thread; the damage itself
    // stays as it is. Null with the error text set when the read fails.
    std::function<std::unique_ptr<CSchaden>(const CSchaden& schaden, CQString& fehler)> lies_details;
    // Writes the damage as report XML with the stylesheet reference; false
    // or a CFehlerBasis exception on failure.
    std::function<bool(const CSchaden& schaden, const CQString& xml, const CQString& stylesheet, bool bericht)>
        schreibe_xml;
};
SSchadenssatzDienste& gib_schadenssatz_dienste();
// Table 0 (the damage table) of the registered description; null without.
const CDBTabelle* gib_schadens_tabelle();
// The capture-scheme-C switch of the damage module; on while no module
// answers (its start value).
bool ist_erfassungsschema_c();

// The first damage of the module's list with that year, operator and
// network number in its key and that number; null when none.
CSchaden* finde_schaden(uint32_t jahr, const CQString& evunummer, const CQString& netz_nr, const CQString& nummer);

class CSchaden : public CObjekt {
public:
    ORV_KLASSE

    static constexpr int KEIN_WERT = 99999999;
    // Column ids of the damage table used here.
    static constexpr unsigned int SPALTE_NR = 2;
    static constexpr unsigned int SPALTE_DATUM = 6;
    static constexpr unsigned int SPALTE_PSTATUS = 13;
    static constexpr unsigned int SPALTE_IST_STOERUNG = 55;
    static constexpr unsigned int SPALTE_KOMMENTAR = 60;
    static constexpr unsigned int SPALTE_IST_FEHLERORT = 74;
    static constexpr unsigned int SPALTE_FO_NR = 76;

    CSchaden();
    // Check status 2; the stored status attribute stays.
    explicit CSchaden(const CSchadenSchluessel& schluessel);
    CSchaden(const CSchaden&) = delete;
    CSchaden& operator=(const CSchaden&) = delete;
    ~CSchaden() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    virtual void setze_schluessel(const CSchadenSchluessel& schluessel);
    const CSchadenSchluessel& gib_schluessel() const { return fschluessel; }
    CQString gib_nummer() const { return fschluessel.nummer; }

    // Value store; setters of an id the store does not know do nothing,
    // getters answer the defaults (false, 99999999, empty).
    void setze_bool(unsigned int id, const bool& wert);
    bool gib_bool(unsigned int id) const;
    void setze_double(unsigned int id, const double& wert);
    double gib_double(unsigned int id) const;
    void setze_liste(unsigned int id, QStringList wert);
    QStringList gib_liste(unsigned int id) const;
    void setze_string(unsigned int id, CQString wert);
    CQString gib_string(unsigned int id) const;
    void setze_int(unsigned int id, const int& wert);
    int gib_int(unsigned int id) const;
    void setze_uint(unsigned int id, const unsigned& wert);
    unsigned gib_uint(unsigned int id) const;
    void setze_zeit(unsigned int id, const CZeitVDN& wert);
    CZeitVDN gib_zeit(unsigned int id) const;

    // The value of a column of the damage table as text: by the column's
    // kind; a number without value, an invalid time and an unknown column
    // give the empty text. Column 60 is the remarks.
    CQString gib_spaltentext(unsigned int id) const;

    void setze_id(int id) { fid = id; }
    int gib_id() const { return fid; }
    void setze_pruefstatus(int status);
    const int& gib_pruefstatus() const { return fpruefstatus; }
    // fdatum only; callers set the date attribute with it.
    void setze_datum(const CZeitVDN& datum) { fdatum = datum; }
    QDate gib_datum() const;
    QTime gib_uhrzeit() const;
    void setze_bemerkungen(const CQString& text) { fbemerkungen = text; }
    const CQString& gib_bemerkungen() const { return fbemerkungen; }
    void setze_netz(std::shared_ptr<CGGDatensatzBasis> netz) { fnetz = std::move(netz); }
    std::shared_ptr<CGGDatensatzBasis> gib_netz() const { return fnetz; }
    // All attributes have been read from the database.
    void setze_geladen(bool geladen) { fgeladen = geladen; }
    bool ist_geladen() const { return fgeladen; }

    // Component (plant number) of the damage location, column 14, in the
    // current capture scheme; 99999999 when none.
    int gib_komponente() const;
    bool ist_umspannwerk() const;
    bool ist_netzstation() const;
    bool ist_kabelanlage() const;
    bool ist_freileitung() const;
    // Display text of the damage location.
    CQString gib_schadensort_text() const;
    // Column 17 in "Konstruktion_AnlageUW" for substations, else in
    // "Konstruktion_AnlageNS".
    CQString gib_konstruktion_text() const;
    // Text of the code that column id holds, in the catalogue of that
    // column; empty for a column without catalogue or an unknown code.
    CQString gib_codetext(unsigned int id) const;

private:
    std::unique_ptr<CDBDaten> fdaten;
    CSchadenSchluessel fschluessel;
    std::shared_ptr<CGGDatensatzBasis> fnetz;
    int fid = -1;
    bool fgeladen = false;
    int fpruefstatus = 0;
    std::map<unsigned, bool> fpruefergebnisse;
    CZeitVDN fdatum;
    CQString fbemerkungen;
};
