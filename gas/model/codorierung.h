// Odorisation record: the yearly report of one partial network of a gas
// operator on its odorants, control measurements and dosing. Year, operator
// and partial network form its key (pressure stage 99, all stages); every
// other value lives in the record's row of the table e_t_odorierung.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasschluessel.h"
#include "sektor/csektordatensatz.h"

#include <map>

class CBasisSchluessel;
class CZeitVDN;

class COdorierung : public CGasItemInterface, public CSektorDatensatz {
public:
    COdorierung();
    explicit COdorierung(const CBasisSchluessel& schluessel);
    // A copy: own copy of the value store, id -1, unsaved, no comment and no
    // check results.
    COdorierung(const COdorierung& quelle);
    COdorierung& operator=(const COdorierung&) = delete;
    ~COdorierung() override;

    // Odorant types 1 to 7.
    enum EOdoriermittel : unsigned {
        GASODOR = 1, TETRAHYD = 2, SCENT_E = 3, SCENT_TB = 4, SPOTL_Z = 5, SPOTL_09 = 6, SPOTL_05 = 7
    };

    CGasSchluessel& gib_schluessel() override { return fschluessel; }
    const CGasSchluessel& gib_schluessel() const { return fschluessel; }
    CQString gib_nummer() const override;

    int gib_id() const { return fid; }
    void setze_id(int id);
    int gib_pstatus() const { return fpstatus; }
    void setze_pstatus(int status, bool uebernehmen);
    const CQString& gib_kommentar() const { return fkommentar; }
    void setze_kommentar(const CQString& text) { fkommentar = text; }
    std::map<int, bool>& gib_plausi_ergebnisse() { return fplausi_ergebnisse; }
    const std::map<int, bool>& gib_plausi_ergebnisse() const { return fplausi_ergebnisse; }
    // Takes id, operator, partial network and year of the key (the observer
    // stays), then the collection rebuilds its index.
    void setze_schluessel(const CBasisSchluessel& schluessel);
    void setze_gespeichert(bool gespeichert);
    bool ist_gespeichert() const { return !fgeaendert; }
    void setze_schreibrecht(bool recht) { fschreibrecht = recht; }
    bool hat_schreibrecht() const { return fschreibrecht; }
    void setze_protokollart(int art) { fprotokollart = art; }
    int gib_protokollart() const { return fprotokollart; }

    bool ist_odoriermittel_gewaehlt(unsigned typ) const;
    // The odorant in use strictly inside its period at that time, tried in
    // the order 1, 3, 4, 7, 6, 5, 2; 99999999 when none.
    unsigned gib_odoriermittel_zu_datum(const CZeitVDN& datum) const;
    unsigned gib_odorant_zu_zeit(const CZeitVDN& zeit) const { return gib_odoriermittel_zu_datum(zeit); }

    // The display name of the record's own key.
    CQString gib_schluessel_text() const;

    // The record's element in the open exchange writer; false without one.
    bool schreibe_odorierung_xml() const;
    // A file of this one record; throws CQFehler when it cannot be written.
    bool exportiere_odorierung_xml(const CQString& pfad, const CQString& stylesheet, bool tauschformat) const;

    static CQString gib_odoriermittel_name(unsigned typ);
    // "year operator  partial network[ extra]".
    static CQString gib_anzeigename(CGasSchluessel schluessel, const CQString& zusatz);
    static CQString gib_letzte_netznummer(CGasSchluessel schluessel);
    static CQString schlage_netznummer_vor(CGasSchluessel schluessel);
    static bool ist_netznummer_frei(const CQString& nummer, CGasSchluessel schluessel,
                                    const COdorierung* auslassen);

    // ---- entry forms: members the odorisation form needs (group F)
    bool ist_schreibgeschuetzt() const { return fschreibgeschuetzt; }
    void setze_schreibschutz(bool schreibgeschuetzt);
    bool fschreibgeschuetzt = true;  // read-only unless this user holds the lock

private:
    int fid = -1;
    int fprotokollart = 99999999;
    bool fgeaendert = false;
    bool fschreibrecht = true;
    CQString fkommentar;
    int fpstatus = 2;
    std::map<int, bool> fplausi_ergebnisse;
    CGasSchluessel fschluessel;
};
