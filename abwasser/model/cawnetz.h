// One sewage network of an operator and report year: the values of one row
// of e_t_AWnetze in a value store, its key, its remark and the flags that
// the trees, forms, commands and rights need. The network collection owns
// the networks; destroying one unregisters it.
#pragma once

#include "abwasser/model/cawiteminterface.h"
#include "abwasser/model/cawschluessel.h"
#include "sektor/csektordatensatz.h"

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <set>
#include <vector>

class CAWStoerung;

// Record identity order of the sets of faults and networks.
struct SAWIdentitaet {
    template <typename T>
    bool operator()(const T* a, const T* b) const { return std::less<const T*>()(a, b); }
};

class CAWNetz : public CAWItemInterface, public CSektorDatensatz {
public:
    using Pruefergebnisse = std::map<unsigned int, bool>;

    CAWNetz();
    explicit CAWNetz(const CAWSchluessel& schluessel);
    // Key, write rights, check status, remark and all column values; id -1,
    // not read, in edit, no check results, no tree item.
    CAWNetz(const CAWNetz& quelle);
    CAWNetz& operator=(const CAWNetz&) = delete;
    // Leaves the network collection first; faults linked to it lose the
    // link (their columns stay).
    ~CAWNetz() override;
    // Destroys the networks with one pass over the fault list.
    static void loesche_netze(const std::vector<CAWNetz*>& netze);

    CAWSchluessel& gib_schluessel() override { return fschluessel; }
    const CAWSchluessel& gib_schluessel() const { return fschluessel; }
    CQString gib_nummer() const override { return fschluessel.gib_netz_nr(); }
    // Assigns the key (observer included), then rebuilds the collection's
    // index, which throws "Netz %1 ist bereits vorhanden !" for a key it
    // already holds.
    void setze_schluessel(const CAWSchluessel& schluessel);
    unsigned int gib_jahr() const { return fschluessel.gib_jahr(); }

    // ---- typed values by column id (raw: 99999999 when unset)
    using CSektorDatensatz::gib_bool;
    using CSektorDatensatz::gib_double;
    using CSektorDatensatz::gib_int;
    using CSektorDatensatz::gib_zeit;
    using CSektorDatensatz::setze_bool;
    using CSektorDatensatz::setze_double;
    using CSektorDatensatz::setze_int;
    using CSektorDatensatz::setze_string;
    using CSektorDatensatz::setze_zeit;
    QString gib_string(int spalte) const { return CSektorDatensatz::gib_string(spalte); }
    unsigned int gib_uint(int spalte) const;
    void setze_uint(int spalte, unsigned int wert);
    void setze_stringliste(int spalte, const QStringList& liste) { setze_stringlist(spalte, liste); }

    // ---- named values
    int gib_id() const { return fid; }
    // fid and e_an_r_id.
    void setze_id(int id);
    CQString gib_ersteller() const;
    void setze_ersteller(const CQString& name);
    CZeitVDN gib_erstelldatum() const;
    void setze_erstelldatum(const CZeitVDN& zeit);
    CQString gib_aktuellanwender() const;
    void setze_aktuellanwender(const CQString& name);
    CZeitVDN gib_aktuelldatum() const;
    void setze_aktuelldatum(const CZeitVDN& zeit);
    CQString gib_netzname() const;
    void setze_netzname(const CQString& name);
    CQString gib_name() const { return gib_netzname(); }
    void setze_name(const CQString& name) { setze_netzname(name); }
    const CQString& gib_kommentar() const { return fkommentar; }
    void setze_kommentar(const CQString& text) { fkommentar = text; }

    // ---- flags
    bool ist_daten_gelesen() const { return fdaten_gelesen; }
    void setze_daten_gelesen(bool gelesen) { fdaten_gelesen = gelesen; }
    bool ist_gelesen() const { return fdaten_gelesen; }
    void setze_gelesen(bool gelesen) { fdaten_gelesen = gelesen; }
    // Off until the database layer has set them from the user's rights.
    bool hat_schreibrecht_netz() const { return fschreibrecht_netz; }
    void setze_schreibrecht_netz(bool recht) { fschreibrecht_netz = recht; }
    bool hat_schreibrecht_stoerungen() const { return fschreibrecht_stoerungen; }
    void setze_schreibrecht_stoerungen(bool recht) { fschreibrecht_stoerungen = recht; }
    bool darf_netzdaten_schreiben() const { return fschreibrecht_netz; }
    bool darf_stoerungen_schreiben() const { return fschreibrecht_stoerungen; }
    void setze_darf_schreiben(bool recht) { fschreibrecht_netz = recht; }
    void setze_darf_stoerungen_schreiben(bool recht) { fschreibrecht_stoerungen = recht; }
    // schreibbar := not read-only; the key's observer is told. No column
    // and no program-wide flag change.
    void setze_schreibschutz(bool schreibgeschuetzt);
    void setze_schreibgeschuetzt(bool schreibgeschuetzt) { setze_schreibschutz(schreibgeschuetzt); }
    bool ist_schreibgeschuetzt() const { return !fschreibbar; }
    int gib_protokoll_code() const { return fprotokoll_code; }
    void setze_protokoll_code(int code) { fprotokoll_code = code; }
    int gib_protokolltyp() const { return fprotokoll_code; }
    void setze_protokolltyp(int code) { fprotokoll_code = code; }

    // ---- check state
    int gib_pruefstatus() const { return fpruefstatus; }
    // Held back while the program-wide write protection is on, unless forced.
    void setze_pruefstatus(int status, bool erzwingen);
    const Pruefergebnisse& gib_pruefergebnisse() const { return fpruefergebnisse; }
    void setze_pruefergebnisse(const Pruefergebnisse& ergebnisse) { fpruefergebnisse = ergebnisse; }
    // "Ok" for status 1, else "Fehler".
    CQString gib_pruefstatus_text() const;
    // {0: pruefe_regeln}; not stored.
    Pruefergebnisse pruefe(CQString& meldung) const;
    void pruefe(Pruefergebnisse& ergebnisse, CQString& meldung) const { ergebnisse = pruefe(meldung); }
    // Sewage networks have no check rules: false, meldung untouched.
    bool pruefe_regeln(CQString& meldung) const;
    // The figure of the network evaluation: 0.0.
    double gib_kennwert(int index) const;

    // The key text at that level with the network name.
    CQString gib_anzeigetext(int ebene) const;
    CQString gib_text(int ebene) const { return gib_anzeigetext(ebene); }

    // The faults linked to this network.
    std::set<CAWStoerung*, SAWIdentitaet> gib_stoerungen() const;

    // ---- numbers of the collection's networks
    // Operator number of the network changed last; empty without networks.
    static CQString gib_letzter_betreiber();
    // Network number changed last among those of the key's year and operator.
    static CQString gib_letzte_netznummer(const CBasisSchluessel& schluessel);
    static CQString gib_zuletzt_verwendete_netznummer(const CBasisSchluessel& schluessel)
    {
        return gib_letzte_netznummer(schluessel);
    }
    // "00001" without a latest number; empty when none can be made.
    static CQString gib_naechste_netznummer(const CBasisSchluessel& schluessel);
    static CQString naechste_netznummer(const CBasisSchluessel& schluessel)
    {
        return gib_naechste_netznummer(schluessel);
    }
    // False when another network of the collection has the key's year and
    // operator number and that network number.
    static bool ist_netznummer_frei(const CQString& netz_nr, const CBasisSchluessel& schluessel,
                                    const CAWNetz* ausser);

private:
    int fid = -1;
    bool fdaten_gelesen = false;
    bool fschreibrecht_netz = false;
    bool fschreibrecht_stoerungen = false;
    bool fschreibbar = false;
    Pruefergebnisse fpruefergebnisse;
    int fpruefstatus = 0;
    CQString fkommentar;
    int fprotokoll_code = CSektorDatensatz::kNichtGesetzt;
    CAWSchluessel fschluessel;
};
