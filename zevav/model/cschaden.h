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
};
SSchadenssatzDienste& gib_schadenssatz_dienste();
// Table 0 (the damage table) of the registered description; null without.
const CDBTabelle* gib_schadens_tabelle();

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

private:
    std::unique_ptr<CDBDaten> fdaten;
    CSchadenSchluessel fschluessel;
    std::shared_ptr<CGGDatensatzBasis> fnetz;
    int fid = -1;
    int fpruefstatus = 0;
    std::map<unsigned, bool> fpruefergebnisse;
    CZeitVDN fdatum;
    CQString fbemerkungen;
};
