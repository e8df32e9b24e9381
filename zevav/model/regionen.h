// Regions: a region groups the sites of one network operator. The record
// CRegion holds its column values (table "e_t_region" of the electricity
// description) and the process-wide region list CRegionen, in the order of
// appending, owns the regions. The list has no lock: it is filled by the
// start-up reading and otherwise used on the GUI thread.
#pragma once

#include "zevav/model/netzbetreiber.h"

#include "foundation/db/cdbdaten.h"
#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"

#include <memory>
#include <vector>

class CComboBox;
class CDBTabelle;

// Tables and columns of the electricity description.
enum ERegionSpalte : unsigned {
    E_T_REGION = 28,
    E_D_I_REGION_ID = 892,
    E_D_B_REGION_LOCK = 893,
    E_D_V_REGION_LOCKZEIT = 894,
    E_D_S_REGION_LOCKANWENDER = 895,
    E_D_S_REGION_ANWENDER = 896,
    E_D_V_REGION_DATUM = 897,
    E_D_S_REGION_NETZBETREIBER = 898,
    E_D_S_REGION_KENNUNG = 899,
    E_D_S_REGION_NAME = 900
};

// The description of a table of the region and site master data: the one of
// the registered electricity description (gib_netzxml_dienste), else the
// built-in layout of the columns above (and of the site columns); null for
// any other table. The built-in layout lives for the whole run.
const CDBTabelle* gib_stammdaten_tabelle(unsigned tabelle);

class CRegion : public CObjekt {
public:
    ORV_KLASSE

    // Default column values, id -1, no operator record.
    CRegion();
    // Columns 898 to 900 set; the operator record is the one current now.
    CRegion(const CQString& netzbetreiber, const CQString& kennung, const CQString& name);
    // A new, unstored region with the source's values, operator record and
    // rights flag; write right on, no comment.
    CRegion(const CRegion& other);
    CRegion& operator=(const CRegion&) = delete;
    ~CRegion() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    // New column values: a copy of vorlage, else the defaults of the table;
    // fid -1 (the column stays).
    void init_daten(const CDBDaten* vorlage);
    // fid and column 892.
    void setze_id(int id);
    int gib_id() const { return fid; }

    CQString gib_netzbetreiber() const;
    CQString gib_kennung() const;
    CQString gib_name() const;
    CNetzBetreiberData* gib_betreiberdaten() const { return fbetreiberdaten.get(); }
    CDBDaten* gib_daten() const { return fdaten.get(); }

    void setze_schreibschutz(bool schreibschutz) { fschreibrecht = !schreibschutz; }
    // The being-edited flag is the negation of frei.
    void setze_frei(bool frei) { fin_bearbeitung = !frei; }
    bool ist_in_bearbeitung() const { return fin_bearbeitung; }
    bool ist_schreibgeschuetzt() const { return !fschreibrecht; }

    std::unique_ptr<CDBDaten> fdaten;
    int fid = -1;
    // Write right of the current user; granted by the rights layer.
    bool fschreibrecht = false;
    bool fberechtigt = true;
    bool fin_bearbeitung = false;
    // Kept alive here when a re-read of the operator list replaces it.
    CNetzBetreiberZeiger fbetreiberdaten;
    CQString fkommentar;
};

using CRegionListe = std::vector<CRegion*>;

// The process-wide region list; every search runs in list order and takes
// the first match. An operator's regions: column 898 equal to the number.
class CRegionen : public CObjekt {
public:
    ORV_KLASSE

    CRegionen();
    // Not supported: reports a programming error, the object stays empty.
    CRegionen(const CRegionen& other);
    CRegionen& operator=(const CRegionen&) = delete;
    ~CRegionen() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    // A new region appended to the list; null (and a logged input error)
    // when the operator has a region with that key.
    static CRegion* neueRegion(const CQString& netzbetreiber, const CQString& kennung, const CQString& name);
    static void fuege_an(CRegion* region);
    // Takes the region out of the list; the caller owns it then.
    static void entferne(CRegion* region);
    static CRegion* entferne(const CQString& netzbetreiber, const CQString& kennung);
    // Deletes every region and empties the list.
    static void loesche_alle();
    static int gib_anzahl();

    static CRegionListe gib_regionen(const CQString& netzbetreiber);
    static CRegionListe gib_regionen_zu_betreiber(const CNetzBetreiberData* datensatz);
    static CRegion* gib_region(const CQString& netzbetreiber, const CQString& kennung);
    // Column 892 read raw (-1: a region not stored yet).
    static CRegion* gib_region_zu_id(int id);
    static CQString gib_kennung_zu_name(const CQString& netzbetreiber, const CQString& name);
    static CQString gib_name_zu_kennung(const CQString& netzbetreiber, const CQString& kennung);
    static bool ist_kennung_frei(const CQString& netzbetreiber, const CQString& kennung);
    // The names of the operator's regions (fuelle_stammdaten_auswahl).
    static void fuelle_auswahl(CComboBox* auswahl, const CQString& netzbetreiber, const CQString& aktuell);

    // The list itself.
    static const CRegionListe& gib_liste();
};

// ---- the region and site lists ----
// Takes the first entry with that pointer out of the list (no delete).
template <class T>
void entferne_aus_liste(std::vector<T*>& liste, const T* eintrag)
{
    for (auto it = liste.begin(); it != liste.end(); ++it)
        if (*it == eintrag) {
            liste.erase(it);
            return;
        }
}
// Deletes every entry of a copy of the list, then empties the list.
template <class T>
void loesche_liste(std::vector<T*>& liste)
{
    const std::vector<T*> kopie = liste;
    for (T* eintrag : kopie) delete eintrag;
    liste.clear();
}

// Fills a combo box with texts: emptied, made non-editable, the texts
// appended, aktuell selected when not empty (cursor of a line edit to 0);
// an aktuell the texts do not hold leaves no item selected.
void fuelle_stammdaten_auswahl(CComboBox* auswahl, const std::vector<CQString>& texte, const CQString& aktuell);
