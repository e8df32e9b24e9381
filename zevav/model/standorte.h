// Sites: a location of a network operator to which networks are assigned,
// in a region of the operator or directly with the operator. The record
// CStandort holds its column values (table "e_t_standort" of the
// electricity description); the process-wide site list CStandorte, in the
// order of appending, owns the sites. No lock: filled by the start-up
// reading, otherwise used on the GUI thread.
#pragma once

#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/regionen.h"

#include <memory>
#include <vector>

enum EStandortSpalte : unsigned {
    E_T_STANDORT = 29,
    E_D_I_STANDORT_ID = 902,
    E_D_I_STANDORT_REGIONID = 903,
    E_D_S_STANDORT_NETZBETREIBER = 904,
    E_D_B_STANDORT_LOCK = 905,
    E_D_V_STANDORT_LOCKZEIT = 906,
    E_D_S_STANDORT_LOCKANWENDER = 907,
    E_D_S_STANDORT_ANWENDER = 908,
    E_D_V_STANDORT_DATUM = 909,
    E_D_S_STANDORT_KENNUNG = 910,
    E_D_S_STANDORT_NAME = 911
};

class CStandort : public CObjekt {
public:
    ORV_KLASSE

    // Default column values, no region.
    CStandort();
    // In the region (its id and operator into columns 903 and 904), or
    // without region for null.
    CStandort(CRegion* region, const CQString& kennung, const CQString& name);
    // Directly with the operator.
    CStandort(const CQString& netzbetreiber, const CQString& kennung, const CQString& name);
    // A new, unstored site (both ids -1) with the source's values, region,
    // operator, rights flag and comment; write right on.
    CStandort(const CStandort& other);
    CStandort& operator=(const CStandort&) = delete;
    ~CStandort() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    // New column values (a copy of vorlage, else the table's defaults), then
    // id -1 and region id -1.
    void init_daten(const CDBDaten* vorlage);
    // fid and column 902.
    void setze_id(int id);
    int gib_id() const { return fid; }

    CRegion* gib_region() const { return fregion; }
    CQString gib_kennung() const;
    CQString gib_name() const;
    // The region's current operator, else column 904.
    CQString gib_netzbetreiber() const;
    // Key, two blanks, name.
    CQString gib_anzeigetext() const;
    // The loaded networks assigned to this site, in list order.
    std::vector<CNetzZeiger> gib_netze() const;
    CDBDaten* gib_daten() const { return fdaten.get(); }

    void setze_schreibschutz(bool schreibschutz) { fschreibrecht = !schreibschutz; }
    // The being-edited flag is the negation of frei.
    void setze_frei(bool frei) { fin_bearbeitung = !frei; }
    bool ist_in_bearbeitung() const { return fin_bearbeitung; }
    bool ist_schreibgeschuetzt() const { return !fschreibrecht; }

    std::unique_ptr<CDBDaten> fdaten;
    CRegion* fregion = nullptr;
    CQString fnetzbetreiber;
    int fid = -1;
    // Write right of the current user; granted by the rights layer.
    bool fschreibrecht = false;
    bool fberechtigt = true;
    bool fin_bearbeitung = false;
    CQString fkommentar;
};

using CStandortListe = std::vector<CStandort*>;

// The process-wide site list; searches run in list order, first match. The
// candidate sites of (region, operator): those of the region when one is
// given, else those whose column 904 is the operator number when it is not
// empty, else all.
class CStandorte : public CObjekt {
public:
    ORV_KLASSE

    CStandorte();
    // Not supported: reports a programming error, the object stays empty.
    CStandorte(const CStandorte& other);
    CStandorte& operator=(const CStandorte&) = delete;
    ~CStandorte() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    // A new site appended to the list; null (and a logged input error) when
    // a candidate site has the key.
    static CStandort* neuerStandort(CRegion* region, const CQString& netzbetreiber, const CQString& kennung,
                                    const CQString& name);
    static CStandortListe gib_standorte(const CRegion* region, const CQString& netzbetreiber);
    // Null: the sites without region.
    static CStandortListe gib_standorte_der_region(const CRegion* region);
    static CStandortListe gib_standorte_zu_regionskennung(const CQString& netzbetreiber,
                                                          const CQString& regionskennung);
    static CStandort* gib_standort(const CRegion* region, const CQString& netzbetreiber, const CQString& kennung);
    static CStandort* gib_standort_zu_regionskennung(const CQString& netzbetreiber, const CQString& regionskennung,
                                                     const CQString& kennung);
    // Column 902 read raw (-1: a site not stored yet).
    static CStandort* gib_standort_zu_id(int id);
    static CQString gib_kennung_zu_name(const CRegion* region, const CQString& netzbetreiber, const CQString& name);
    static bool ist_kennung_frei(const CRegion* region, const CQString& netzbetreiber, const CQString& kennung);
    static void fuege_an(CStandort* standort);
    // Takes the site out of the list; the caller owns it then.
    static void entferne(CStandort* standort);
    // Deletes every site and empties the list.
    static void loesche_alle();
    static int gib_anzahl();
    // The names of the candidate sites (fuelle_stammdaten_auswahl).
    static void fuelle_auswahl(CComboBox* auswahl, const CRegion* region, const CQString& netzbetreiber,
                               const CQString& aktuell);

    static const CStandortListe& gib_liste();
};
