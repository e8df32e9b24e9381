// Identity, status and audit part of one network's yearly data record (one
// operator, one report year, one voltage group). Every network object is one
// of three kinds: the basis alone, the full record CGGDatensatz with its value
// tables, or the virtual network CGGDatensatzVirtuell below a mother network.
// Records are held through std::shared_ptr (made with std::make_shared).
#pragma once

#include "zevav/model/citeminterface.h"
#include "zevav/model/cschluessel.h"

#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CEingabeInterface;
class CGGDatensatz;
class CRegion;
class CSt_base;
class CStandort;
class CStoerung;

// Capture schema of a network (and capture mode of its faults).
enum ENetzSchema : uint32_t {
    E_SCHEMA_FNN_A = 0,
    E_SCHEMA_FNN_B = 1,
    E_SCHEMA_OE_A = 2,
    E_SCHEMA_OE_B = 3,
    E_SCHEMA_I = 4,
    E_SCHEMA_NICHT_GESETZT = 99999999
};

// Kind of a network object (fdatensatzart).
enum EDatensatzart : int32_t { E_DATENSATZ_BASIS = 0, E_DATENSATZ_NETZ = 1, E_DATENSATZ_VIRTUELL = 2 };

// "FNN Schema A" ... "Schema I", "keine Angabe" for 99999999, "?" otherwise.
CQString gib_schema_text(uint32_t schema);

// Network text of a key: mode 0 year, operator, voltage, number and
// description; 1 without the year; 2 without the operator too; 3 as 0 without
// the description. With kv the voltage part is the voltage in kV and the
// star-point text, else the VDN voltage code.
CQString gib_netztext(const CSchluessel& schluessel, const CQString& beschreibung, int modus, bool kv);

class CGGDatensatzBasis : public CItemInterface, public CObjekt {
public:
    ORV_KLASSE

    static constexpr int32_t NICHT_GESETZT = 99999999;

    CGGDatensatzBasis();
    // Copies keep the database ids and leave the key's input fields empty
    // (a copy is shown in no form).
    CGGDatensatzBasis(const CGGDatensatzBasis& other);
    CGGDatensatzBasis& operator=(const CGGDatensatzBasis& other);
    ~CGGDatensatzBasis() override;

    // ---- item interface ----
    CSchluessel* gib_item_schluessel() override { return gib_schluessel(); }
    CQString gib_item_text() override { return gib_name(); }
    int gib_item_id() override { return fiddatenbank; }

    virtual CSchluessel* gib_schluessel() { return &schluessel; }
    const CSchluessel& gib_schluessel_wert() const { return schluessel; }
    // The network number.
    virtual CQString gib_name() const { return schluessel.netz_nr; }
    virtual unsigned gib_dbid() const { return static_cast<unsigned>(fiddatenbank); }
    virtual CQString gib_beschreibung() const { return fbeschr; }
    // gib_netztext of the key and the description.
    virtual CQString gib_text(int modus, bool kv) const;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    // ---- classification ----
    bool ist_schema_a() const { return fschema == 0 || fschema == 2; }
    bool ist_schema_b() const { return fschema == 1 || fschema == 3; }
    bool ist_schema_i() const { return fschema == 4; }
    bool ist_oe_schema() const { return fschema == 2 || fschema == 3; }
    bool ist_niederspannung() const;
    bool ist_mittelspannung() const;
    bool ist_hochspannung() const;
    bool ist_hoechstspannung() const;
    bool ist_ns_oder_ms() const { return ist_niederspannung() || ist_mittelspannung(); }
    bool ist_sternpunkt_1_2_4() const;
    bool ist_xuev_ns_netz() const;
    bool ist_virtuell() const;
    bool ist_datensatzart_netz() const { return fdatensatzart == E_DATENSATZ_NETZ; }
    bool ist_datensatzart_virtuell() const { return fdatensatzart == E_DATENSATZ_VIRTUELL; }
    // Customer version 2 only: the report year is locked.
    bool ist_jahr_gesperrt() const;

    // ---- year gates: true under customer variant 23, else a year above the
    // bound and a network that is not Austrian ----
    bool gilt_ab_2006() const;
    bool gilt_ab_2012() const;
    // streng false: also true under customer version 1 for 2012.
    bool gilt_ab_2013(bool streng) const;
    bool gilt_ab_2014() const;
    bool gilt_ab_2020() const;
    bool gilt_ab_2024() const;

    // ---- number of networks (protection value 4) of the full record, of the
    // mother for a virtual network; false when not set or a basis only ----
    bool ist_anzahl_netze_null() const;
    void setze_anzahl_netze_null(bool null);
    // The record that holds the values: itself, the mother, or null.
    virtual const CGGDatensatz* gib_wertedatensatz() const { return nullptr; }
    CGGDatensatz* gib_wertedatensatz_aenderbar()
    {
        return const_cast<CGGDatensatz*>(static_cast<const CGGDatensatzBasis*>(this)->gib_wertedatensatz());
    }

    // ---- faults of the network: entries of the process-wide lists of
    // loaded faults and fault base records, in list order. Cause filter:
    // 58 all, 55 the cause-category test, else that cause number. ----
    static constexpr int32_t ALLE_URSACHEN = 58;
    static constexpr int32_t URSACHE_KATEGORIE = 55;
    // The faults of this record; of a full network also those of its
    // virtual networks.
    virtual std::vector<CStoerung*> gib_stoerungen(int32_t ursache) const;
    // The faults linked to exactly this record.
    std::vector<CStoerung*> gib_eigene_stoerungen(int32_t ursache) const;
    std::vector<CSt_base*> gib_eigene_basisstoerungen(int32_t ursache) const;
    // Own faults that count for interruptions: the network is of schema A,
    // or the fault's interruption code is 1 or not set.
    std::vector<CStoerung*> gib_stoerungen_mit_unterbrechung() const;
    bool hat_stoerung_mit_unterbrechung() const;
    // The first of gib_stoerungen(ALLE_URSACHEN) other than ausser with the
    // number, or null.
    CStoerung* finde_stoerung(const CQString& nummer, const CStoerung* ausser) const;

    // ---- site and region (empty or null without a site) ----
    CQString gib_standortname() const;
    CQString gib_standortkey() const;
    CRegion* gib_region() const;
    CQString gib_regionname() const;
    CQString gib_regionkey() const;
    CStandort* gib_standort() const { return fstandort; }
    void setze_standort(CStandort* standort) { fstandort = standort; }

    // Rated-voltage text of the highest medium-voltage group (flag), else its
    // voltage text with " kV".
    CQString gib_ms_obergrenze_text(bool bemessung) const;

    // ---- changes ----
    // Copies the key, then asks the network collection to rebuild its
    // indexes (which reports a duplicate key).
    void setze_schluessel(const CSchluessel& neu);
    // Write status = !schreibschutz; tells the key's bound input fields.
    void setze_schreibschutz(bool schreibschutz);
    void setze_eingabe_interface1(CEingabeInterface* e) { schluessel.setze_eingabe(0, e); }
    void setze_eingabe_interface2(CEingabeInterface* e) { schluessel.setze_eingabe(1, e); }
    void setze_eingabe_interface3(CEingabeInterface* e) { schluessel.setze_eingabe(2, e); }
    void setze_eingabe_interface4(CEingabeInterface* e) { schluessel.setze_eingabe(3, e); }

    // ---- accessors ----
    const uint32_t& gib_schema() const { return fschema; }
    void setze_schema(const uint32_t& schema) { fschema = schema; }
    const int32_t& gib_iddatenbank() const { return fiddatenbank; }
    bool ist_in_datenbank() const { return fiddatenbank != -1; }
    void setze_iddatenbank(const int32_t& id) { fiddatenbank = id; }
    int32_t& gib_idmutternetz() { return fidmutternetz; }
    void setze_idmutternetz(const int32_t& id) { fidmutternetz = id; }
    const int32_t& gib_protokollaktion() const { return fprotokollaktion; }
    void setze_protokollaktion(const int32_t& aktion) { fprotokollaktion = aktion; }
    bool ist_nschreibrechte() const { return fnschreibrechte; }
    void setze_nschreibrechte(const bool& an) { fnschreibrechte = an; }
    bool ist_sschreibrechte() const { return fsschreibrechte; }
    void setze_sschreibrechte(const bool& an) { fsschreibrechte = an; }
    bool gib_schreibstatus() const { return fschreibstatus; }
    bool ist_schreibgeschuetzt() const { return !fschreibstatus; }
    const int32_t& gib_pruefstatus() const { return fpruefstatus; }
    void setze_pruefstatus(const int32_t& status) { fpruefstatus = status; }
    // "Ok" for 1, else "Fehler".
    CQString gib_pruefstatus_text() const;
    void setze_beschreibung(const CQString& text) { fbeschr = text; }
    const CQString& gib_betriebsstuetzpunkt() const { return fbetriebsstuetzpunkt; }
    void setze_betriebsstuetzpunkt(const CQString& text) { fbetriebsstuetzpunkt = text; }
    const CQString& gib_BNA_EVUNr() const { return fBNA_EVUNr; }
    void setze_BNA_EVUNr(const CQString& text) { fBNA_EVUNr = text; }
    const CQString& gib_BNA_NetzNr() const { return fBNA_NetzNr; }
    void setze_BNA_NetzNr(const CQString& text) { fBNA_NetzNr = text; }
    CZeitVDN& gib_zeitletzteaenderung() { return fzeitletzteaenderung; }
    const CZeitVDN& gib_zeitletzteaenderung() const { return fzeitletzteaenderung; }
    void setze_zeitletzteaenderung(const CZeitVDN& zeit) { fzeitletzteaenderung.kopiere(zeit); }
    const CZeitVDN& gib_zeitersteaenderung() const { return fzeitersteaenderung; }
    void setze_zeitersteaenderung(const CZeitVDN& zeit) { fzeitersteaenderung.kopiere(zeit); }
    CQString gib_userletzteaenderung() const { return fuserletzteaenderung; }
    void setze_userletzteaenderung(const CQString& name) { fuserletzteaenderung = name; }
    CQString gib_userersteaenderung() const { return fuserersteaenderung; }
    void setze_userersteaenderung(const CQString& name) { fuserersteaenderung = name; }
    int32_t gib_datensatzart() const { return fdatensatzart; }

    CSchluessel schluessel;
    uint32_t fschema = E_SCHEMA_NICHT_GESETZT;
    CStandort* fstandort = nullptr;
    int32_t fiddatenbank = -1;
    int32_t fidmutternetz = -1;
    int32_t fprotokollaktion = NICHT_GESETZT;
    bool fnschreibrechte = true;
    bool fsschreibrechte = true;
    bool fschreibstatus = false;
    int32_t fpruefstatus = 0;
    CQString fbeschr;
    CQString fbetriebsstuetzpunkt;
    CQString fBNA_EVUNr;
    CQString fBNA_NetzNr;
    CZeitVDN fzeitletzteaenderung;
    CZeitVDN fzeitersteaenderung;
    CQString fuserletzteaenderung;
    CQString fuserersteaenderung;
    int32_t fdatensatzart = E_DATENSATZ_BASIS;
};

using CNetzZeiger = std::shared_ptr<CGGDatensatzBasis>;
