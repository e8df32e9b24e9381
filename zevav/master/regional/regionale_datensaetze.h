// Records of the regional master lists and their process-wide lists: the
// earth-fault areas, the municipalities (also those of the Oskil network),
// the customer centres and the lease companies, with the selections by year
// and the lookups by key, number or name.
//
// Each list owns its records: they are created on the heap, appended, and
// destroyed only by loesche_alle of that list, which invalidates every
// pointer into it. The lists have no lock: a reader run must not overlap any
// other use of the same list.
#pragma once

#include "foundation/core/cbasis.h"
#include "foundation/steuer/cqstring.h"

#include <memory>
#include <set>
#include <vector>

class CDBDaten;
class CDBTabelle;
class CZeitVDN;

// One earth-fault area of one report year.
class CErdschlussGebiete : public CObjekt {
public:
    ORV_KLASSE

    CErdschlussGebiete();
    CErdschlussGebiete(int stid, int jahr, const CQString& egebiet, const CQString& nummer,
                       const CQString& netz_nr, int anzlv, double srlv, double sron, double srwv,
                       double srlv_pl, double srwv_pl, int anzstat, double kabel, double ltg);
    ~CErdschlussGebiete() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    int gib_stid() const { return fstid; }
    const CQString& gib_egebiet() const { return fegebiet; }
    const CQString& gib_nummer() const { return fnummer; }
    const CQString& gib_netz_nr() const { return fnetz_nr; }
    int gib_jahr() const { return fjahr; }
    int gib_anzlv() const { return fanzlv; }
    int gib_anzstat() const { return fanzstat; }
    double gib_srlv() const { return fsrlv; }
    double gib_sron() const { return fsron; }
    double gib_srwv() const { return fsrwv; }
    double gib_srlv_pl() const { return fsrlv_pl; }
    double gib_srwv_pl() const { return fsrwv_pl; }
    double gib_ltg() const { return fltg; }
    double gib_kabel() const { return fkabel; }

    // --- The process-wide list
    // Creates a record with these values and appends it.
    static CErdschlussGebiete* neu(int stid, int jahr, const CQString& egebiet, const CQString& nummer,
                                   const CQString& netz_nr, int anzlv, double srlv, double sron,
                                   double srwv, double srlv_pl, double srwv_pl, int anzstat,
                                   double kabel, double ltg);
    static void loesche_alle();
    static const std::vector<CErdschlussGebiete*>& gib_liste();
    static std::vector<CErdschlussGebiete*> gib_gebiete_jahr(int jahr);
    static std::vector<CErdschlussGebiete*> gib_gebiete_netz(int jahr, const CQString& netz_nr);
    // -1: empty; else the number (name) of the first area with the id, or
    // the id as text.
    static CQString gib_nummer_zu_id(int stid);
    static CQString gib_name_zu_id(int stid);
    // Empty name: empty; else the number of the first area of the year with
    // that name, or the name itself.
    static CQString gib_nummer_zu_name(int jahr, const CQString& name);
    // Empty number: empty; else the name of the first area of the year with
    // that number, or the number itself.
    static CQString gib_name_zu_nummer(int jahr, const CQString& nummer);
    // The first area of the year with that name; null when none.
    static CErdschlussGebiete* suche(int jahr, const CQString& name);

    int fstid = 0;
    CQString fegebiet;
    CQString fnummer;
    CQString fnetz_nr;
    int fjahr = 0;
    int fanzlv = 0;
    int fanzstat = 0;
    double fsrlv = 0.0;
    double fsron = 0.0;
    double fsrwv = 0.0;
    double fsrlv_pl = 0.0;
    double fsrwv_pl = 0.0;
    double fltg = 0.0;
    double fkabel = 0.0;
};

// A row held in a value store of the electricity table description,
// addressed by column enumerator, with its row id (-1 until stored). The
// store takes the description's defaults; raw numbers read 99999999 when
// not set.
class CSpaltenwertDatensatz : public CObjekt {
public:
    ORV_KLASSE

    ~CSpaltenwertDatensatz() override;
    CSpaltenwertDatensatz(const CSpaltenwertDatensatz&) = delete;
    CSpaltenwertDatensatz& operator=(const CSpaltenwertDatensatz&) = delete;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    // The table entry of the store; null when the description lacks it.
    const CDBTabelle* gib_tabelle() const;
    const CDBDaten& gib_daten() const { return *fdaten; }
    unsigned int gib_tabellennummer() const { return ftabellennummer; }

    CQString gib_string(unsigned int spalte) const;
    unsigned int gib_uint(unsigned int spalte) const;
    double gib_double(unsigned int spalte) const;
    void setze_bool(unsigned int spalte, bool wert);
    // Enumerator columns take the value as enumerator.
    void setze_int(unsigned int spalte, int wert);
    void setze_uint(unsigned int spalte, unsigned int wert);
    void setze_double(unsigned int spalte, double wert);
    void setze_string(unsigned int spalte, const CQString& wert);
    void setze_zeit(unsigned int spalte, const CZeitVDN& wert);
    void setze_rid(int rid) { frid = rid; }
    int gib_rid() const { return frid; }

    int frid = -1;

protected:
    // A store laid out by the table of the global electricity description.
    explicit CSpaltenwertDatensatz(unsigned int tabelle);
    // A copy of the other record's values; the row id is not taken over.
    CSpaltenwertDatensatz(const CSpaltenwertDatensatz& andere, bool);

    std::unique_ptr<CDBDaten> fdaten;
    unsigned int ftabellennummer = 0;
};

// One municipality of one report year (e_t_vadro_gemeinden).
class CVADROGemeinde : public CSpaltenwertDatensatz {
public:
    ORV_KLASSE
    CVADROGemeinde();
    ~CVADROGemeinde() override;
};

// One municipality of the Oskil network of one report year (the same table).
class COskilNetzGemeinde : public CSpaltenwertDatensatz {
public:
    ORV_KLASSE
    COskilNetzGemeinde();
    // Copies the values; the copy's row id is -1 until it is stored.
    explicit COskilNetzGemeinde(const COskilNetzGemeinde& andere);
    ~COskilNetzGemeinde() override;
};

// One customer centre of one report year (e_t_vadro_nc).
class CVADRONC : public CSpaltenwertDatensatz {
public:
    ORV_KLASSE
    CVADRONC();
    ~CVADRONC() override;

    // An id already present stays once.
    void fuege_service_id_hinzu(int id) { fservice_ids.insert(id); }
    const std::set<int>& gib_service_ids() const { return fservice_ids; }

    std::set<int> fservice_ids;
};
using CVADRO_NC = CVADRONC;

// One lease company of one report year (e_t_vadro_pachtgesellschaften).
class CVADRO_Pachtgesellschaft : public CSpaltenwertDatensatz {
public:
    ORV_KLASSE
    CVADRO_Pachtgesellschaft();
    ~CVADRO_Pachtgesellschaft() override;

    // The lease company's municipalities (not owned); year 0: all.
    std::vector<CVADROGemeinde*> gib_gemeinden_jahr(int jahr) const;

    std::vector<CVADROGemeinde*> fgemeinden;
};

// The municipality list.
class CVADRO_Gemeinden : public CObjekt {
public:
    ORV_KLASSE
    CVADRO_Gemeinden() = delete;
    void ausgabe(std::ostream& os) const override;

    // The list owns the record from then on.
    static void fuege_hinzu(CVADROGemeinde* gemeinde);
    static void loesche_alle();
    static const std::vector<CVADROGemeinde*>& gib_liste();
    // Year 0: all records.
    static std::vector<CVADROGemeinde*> gib_gemeinden_jahr(int jahr);
    // The first record of the year with that technical place; null when none.
    static CVADROGemeinde* suche(int jahr, const CQString& sap_tp);
};

// The municipality list of the Oskil network.
class COskilNetz_Gemeinden : public CObjekt {
public:
    ORV_KLASSE
    COskilNetz_Gemeinden() = delete;
    void ausgabe(std::ostream& os) const override;

    static void fuege_hinzu(COskilNetzGemeinde* gemeinde);
    static void loesche_alle();
    static const std::vector<COskilNetzGemeinde*>& gib_liste();
    // Year 0: all records.
    static std::vector<COskilNetzGemeinde*> gib_gemeinden_jahr(int jahr);
    static COskilNetzGemeinde* suche(int jahr, const CQString& schluessel);
    // The distinct offices (districts) of the year, year 0: of all records,
    // in ascending order; an empty one counts like any other.
    static std::set<CQString> gib_aemter(int jahr);
    static std::set<CQString> gib_kreise(int jahr);
    // The records of exactly that year (0 included) and office (district).
    static std::vector<COskilNetzGemeinde*> gib_gemeinden_amt(int jahr, const CQString& amt);
    static std::vector<COskilNetzGemeinde*> gib_gemeinden_kreis(int jahr, const CQString& kreis);
};

// The customer-centre list.
class CVADRO_NCs : public CObjekt {
public:
    ORV_KLASSE
    CVADRO_NCs() = delete;
    void ausgabe(std::ostream& os) const override;

    static void fuege_hinzu(CVADRONC* nc);
    static void loesche_alle();
    static const std::vector<CVADRONC*>& gib_liste();
    // Year 0: all records.
    static std::vector<CVADRONC*> gib_nc_jahr(int jahr);
    static CVADRONC* suche(int jahr, const CQString& name);
    // Links each centre to every service-group entry whose customer-centre
    // name equals its name; one line "NC %1 aus Tabelle UX_SERVICE nicht
    // gefunden." per centre without any, empty when all were found.
    static CQString verknuepfe_services();
};

// The lease-company list.
class CVADRO_Pachtgesellschaften : public CObjekt {
public:
    ORV_KLASSE
    CVADRO_Pachtgesellschaften() = delete;
    void ausgabe(std::ostream& os) const override;

    static void fuege_hinzu(CVADRO_Pachtgesellschaft* pg);
    static void loesche_alle();
    static const std::vector<CVADRO_Pachtgesellschaft*>& gib_liste();
    // Year 0: all records.
    static std::vector<CVADRO_Pachtgesellschaft*> gib_pachtgesellschaften_jahr(int jahr);
    // The first record with that row id and year; null when none.
    static CVADRO_Pachtgesellschaft* suche(int jahr, int rid);
};
