// The full yearly network record: the basis plus the network's master values
// for the FNN/VDN disturbance statistics in 19 value tables, one per VDN
// equipment class, the comment, the Austrian customer matrix and the key of
// the feeding network; and the values derived from them.
#pragma once

#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/vdnnetzwerte.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

class CGGDatensatzVirtuell;

// One get / add / clear family of a value table.
#define ORV_VDN_TABELLE(NAME, MEMBER)                                                    \
    double gib_vdn_##NAME##wert(int schluessel) const { return MEMBER.gib(schluessel); } \
    void addiere_vdn_##NAME##wert(int schluessel, double wert) { MEMBER.addiere(schluessel, wert); } \
    void loesche_vdn_##NAME##werte() { MEMBER.loesche(); }
#define ORV_VDN_SETZE(NAME, MEMBER) \
    void setze_vdn_##NAME##wert(int schluessel, double wert) { MEMBER.setze(schluessel, wert); }

class CGGDatensatz : public CGGDatensatzBasis {
public:
    static constexpr int ANZAHL_KOMPONENTEN = 15;

    // fdatensatzart 1, every table empty.
    CGGDatensatz();
    CGGDatensatz(const CGGDatensatz& other);
    CGGDatensatz& operator=(const CGGDatensatz& other);
    // Tells the network collection (melde_netz_ab) first.
    ~CGGDatensatz() override;

    const CGGDatensatz* gib_wertedatensatz() const override { return this; }

    // ---- value tables ----
    ORV_VDN_TABELLE(netz, fnetz)
    ORV_VDN_TABELLE(schutz, fschutz)
    ORV_VDN_TABELLE(kabelisolierung, fkabelisolierung)
    ORV_VDN_TABELLE(stromkreis, fstromkreis)
    ORV_VDN_TABELLE(freileitung, ffreileitung)
    ORV_VDN_TABELLE(trennschalter, ftrennschalter)
    ORV_VDN_TABELLE(mast, fmast)
    ORV_VDN_TABELLE(kabelmuffe, fkabelmuffe)
    ORV_VDN_TABELLE(endverschluss, fendverschluss)
    ORV_VDN_TABELLE(stationstyp, fstationstyp)
    ORV_VDN_TABELLE(leistungsschalter_ku, fleistungsschalter_ku)
    ORV_VDN_TABELLE(leistungsschalter, fleistungsschalter)
    ORV_VDN_TABELLE(spule, fspule)
    ORV_VDN_TABELLE(transformator, ftransformator)
    ORV_VDN_TABELLE(schalter, fschalter)
    ORV_VDN_TABELLE(ableiter, fableiter)
    ORV_VDN_TABELLE(wandler, fwandler)
    ORV_VDN_TABELLE(scheinleistung, fscheinleistung)
    ORV_VDN_SETZE(netz, fnetz)
    ORV_VDN_SETZE(schutz, fschutz)
    ORV_VDN_SETZE(kabelisolierung, fkabelisolierung)
    ORV_VDN_SETZE(stromkreis, fstromkreis)
    ORV_VDN_SETZE(freileitung, ffreileitung)
    ORV_VDN_SETZE(trennschalter, ftrennschalter)
    ORV_VDN_SETZE(mast, fmast)
    ORV_VDN_SETZE(kabelmuffe, fkabelmuffe)
    ORV_VDN_SETZE(endverschluss, fendverschluss)
    ORV_VDN_SETZE(stationstyp, fstationstyp)
    ORV_VDN_SETZE(leistungsschalter_ku, fleistungsschalter_ku)
    ORV_VDN_SETZE(leistungsschalter, fleistungsschalter)
    ORV_VDN_SETZE(spule, fspule)
    ORV_VDN_SETZE(transformator, ftransformator)
    ORV_VDN_SETZE(schalter, fschalter)
    ORV_VDN_SETZE(ableiter, fableiter)
    ORV_VDN_SETZE(wandler, fwandler)
    ORV_VDN_SETZE(scheinleistung, fscheinleistung)
    // Bays: key (element, station type); the element is always 1.
    double gib_vdn_feldwert(int element, int stationstyp) const { return ffelder.gib({element, stationstyp}); }
    void addiere_vdn_feldwert(int element, int stationstyp, double wert)
    {
        ffelder.addiere({element, stationstyp}, wert);
    }
    void setze_vdn_feldwert(int element, int stationstyp, double wert) { ffelder.setze({element, stationstyp}, wert); }
    void loesche_vdn_feldwerte() { ffelder.loesche(); }

    // ---- derived values (not-set values are no term; counts truncate each
    // stored value) ----
    int gib_ortsnetzstationen() const;
    int gib_schaltanlagen() const;
    int gib_stationen_gesamt() const;
    int gib_schaltanlagen_felder() const;
    int gib_ortsnetzstationen_felder() const;
    double gib_kabellaenge() const;
    bool hat_netztransformatoren() const;
    bool hat_netzkunden() const;
    double gib_netztrafo_leistung() const;
    double gib_kuppeltrafo_leistung() const;
    // The set terms of the selector's sum; 99999999 when none is set.
    double gib_bemessungsscheinleistung(int auswahl) const;
    bool hat_bemessungsscheinleistung() const
    {
        const double wert = gib_bemessungsscheinleistung(0);
        return wert > 0 && wert != 99999999.0;
    }
    // (count the 10 kV, count the 20 kV network transformers).
    std::pair<bool, bool> zaehle_unterlagerte_trafos() const;
    bool braucht_kundenkomponenten() const;

    // ---- Austrian customer matrix: 5 rows of 3 columns, row by row ----
    // voll: 15 zeros instead of a list without exactly 15 values.
    std::vector<int32_t> gib_komponenten(bool voll) const;
    std::vector<int32_t> gib_komponenten_gesamt() const;
    // Low-voltage networks of the list fed by this network (same year and
    // operator).
    std::vector<CNetzZeiger> gib_unterlagerte_ns_netze() const;
    // Austrian networks only; 99999999 becomes 0; with netzkunden network
    // value 2 takes the matrix total when it is above 0.
    void setze_komponenten(const std::vector<int32_t>& komponenten, bool netzkunden);
    // 0 all, 1-3 a column, 4-8 a row, -1 for any other selector.
    int gib_kunden(int auswahl, const std::vector<int32_t>& matrix) const;

    // Text mode 4: voltage, star point, " Nr. ", number and description.
    CQString gib_nr_anzeigetext(int modus, bool kv) const;

    // Virtual networks of the global list whose mother is the network.
    static std::set<std::shared_ptr<CGGDatensatzVirtuell>> gib_virtuelle_netze(const CGGDatensatz* mutter);

    // ---- aggregate networks of the anonymised export (netznummern.cpp) ----
    // "9996" extra-high voltage, "9997" operator class "w", else "9998".
    static CQString gib_summen_evu(const CGGDatensatzBasis& netz);
    // Voltage code, "_", network-type code; outside Schema A then star-point
    // code, "_", earth-fault code (0 with star point 3).
    static CQString gib_summennetz_nummer(const CGGDatensatzBasis& netz);
    // The loaded aggregate of the network, or empty.
    static std::shared_ptr<CGGDatensatz> gib_summennetz(const std::shared_ptr<CGGDatensatzBasis>& netz);
    // Created through CGGDatensaetze::neuesNetz (empty outside server and
    // client mode),
    // with the network's schema and the nominal voltage as network value 0.
    static std::shared_ptr<CGGDatensatz> erzeuge_summennetz(const std::shared_ptr<CGGDatensatzBasis>& netz);
    // Adds the network's set values of the summed keys into the aggregate.
    static void addiere_werte(CGGDatensatz& summe, const CGGDatensatz& netz);

    // ---- accessors ----
    int32_t gib_ideinspeisenetz() const { return fideinspeisenetz; }
    void setze_ideinspeisenetz(int32_t id) { fideinspeisenetz = id; }
    CSchluessel gib_keyeinspeisenetz() const { return fkeyeinspeisenetz; }
    void setze_keyeinspeisenetz(CSchluessel schluessel) { fkeyeinspeisenetz = schluessel; }
    CQString& gib_kommentar() { return fkommentar; }
    void setze_kommentar(const CQString& text) { fkommentar = text; }
    // ---- faults (cause filter as for gib_stoerungen) ----
    std::vector<CStoerung*> gib_stoerungen(int32_t ursache) const override;
    std::vector<CSt_base*> gib_basisstoerungen(int32_t ursache) const;
    // Faults whose network, taken as a full record, is this one.
    std::vector<CStoerung*> gib_direkte_stoerungen() const;
    // gib_stoerungen(58) of capture mode 1 or 3 (schema_b) or of any other.
    std::vector<CStoerung*> gib_stoerungen_nach_erfassungsmodus(bool schema_b) const;
    // One of gib_stoerungen(58) has a VDN-relevant stage coded as public
    // (CStoerung::hat_keine_stufe_lv_oder_wv false).
    bool hat_oeffentliche_vu() const;
    // The cached answer; refreshed first with the flag: one of the faults
    // (base records when any are loaded) has a cause of the category.
    bool hat_kategorie_anlass(bool aktualisieren);
    bool hat_kategorie_anlass_merker() const { return fhat_kategorie_anlass; }
    void setze_kategorie_anlass_merker(bool an) { fhat_kategorie_anlass = an; }

    CVDNWerte fnetz;
    CVDNWerte fschutz;
    CVDNWerte fkabelisolierung;
    CVDNWerte fstromkreis;
    CVDNWerte ffreileitung;
    CVDNWerte ftrennschalter;
    CVDNWerte fmast;
    CVDNWerte fkabelmuffe;
    CVDNWerte fendverschluss;
    CVDNWerte fstationstyp;
    CVDNFeldwerte ffelder;
    CVDNWerte fleistungsschalter_ku;
    CVDNWerte fleistungsschalter;
    CVDNWerte fspule;
    CVDNWerte ftransformator;
    CVDNWerte fschalter;
    CVDNWerte fableiter;
    CVDNWerte fwandler;
    CVDNWerte fscheinleistung;

    CQString fkommentar;
    std::vector<int32_t> fkomponenten;
    CSchluessel fkeyeinspeisenetz;
    int32_t fideinspeisenetz = -1;
    bool fhat_kategorie_anlass = false;

private:
    template <class F>
    double bemessungsscheinleistung(int auswahl, F summand) const;
};

#undef ORV_VDN_TABELLE
#undef ORV_VDN_SETZE

// The tables of a network record other than the bays, with the keys that the
// protocol messages carry and those that aggregate networks sum.
struct SVDNTabelle {
    const char* name;
    CVDNWerte CGGDatensatz::*tabelle;
    std::vector<int> gesendet;
    std::vector<int> summiert;
};
const std::vector<SVDNTabelle>& gib_vdn_tabellen();
// Station types of the bay table carried in messages and summed.
const std::vector<int>& gib_vdn_feld_typen_gesendet();
const std::vector<int>& gib_vdn_feld_typen_summiert();

// The misc-data setting "/Orvesta/Zevav/VUV/MS_Netz_beinhaltet_NS_Kunden"
// (a medium-voltage network holds the customers of the low-voltage networks
// it feeds); empty without the misc-data interface.
std::optional<bool> lies_ms_netz_beinhaltet_ns_kunden();
