// One district-heating network of an operator and report year: the values of
// one row of e_t_FWnetze in a value store, its key, its comment and the flags
// that the trees, forms, commands and rights need. The network collection
// owns the networks; destroying one unregisters it.
#pragma once

#include "fernwaerme/model/cfwiteminterface.h"
#include "fernwaerme/model/cfwschluessel.h"
#include "sektor/csektordatensatz.h"

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"

#include <QString>
#include <QStringList>

#include <map>
#include <set>
#include <vector>

class CFWStoerung;

class CFWNetz : public CFWItemInterface, public CSektorDatensatz {
public:
    using Pruefergebnisse = std::map<int, bool>;

    // Id -1, not read, not in editing, no write rights (until the database
    // layer sets them from the user's rights).
    CFWNetz();
    explicit CFWNetz(const CFWSchluessel& schluessel);
    // Write rights, check status, comment, key and all column values; id -1,
    // not read, in editing, no tree item.
    CFWNetz(const CFWNetz& quelle);
    CFWNetz& operator=(const CFWNetz&) = delete;
    // Leaves the network collection first; faults linked to it lose the link.
    ~CFWNetz() override;
    // Destroys the networks with one pass over the fault list.
    static void loesche_netze(const std::vector<CFWNetz*>& netze);

    CFWSchluessel& gib_schluessel() override { return fschluessel; }
    const CFWSchluessel& gib_schluessel() const { return fschluessel; }
    CQString gib_nummer() const override { return fschluessel.gib_netz_nr(); }
    CQString gib_netznummer() const { return fschluessel.gib_netz_nr(); }
    // The key's base fields and lock target, then the collection's index is
    // rebuilt, which throws "Netz %1 ist bereits vorhanden !" for a duplicate.
    void setze_schluessel(const CFWSchluessel& schluessel);
    unsigned int gib_jahr() const { return fschluessel.gib_jahr(); }

    // ---- flags and cached fields
    int gib_id() const { return fiddatenbank; }
    // fiddatenbank and e_fn_r_id.
    void setze_id(int id);
    bool ist_aus_db_gelesen() const { return faus_db_gelesen; }
    void setze_aus_db_gelesen(bool gelesen) { faus_db_gelesen = gelesen; }
    bool ist_geladen() const { return faus_db_gelesen; }
    void setze_geladen(bool gelesen) { faus_db_gelesen = gelesen; }
    // Normal write right (network data).
    bool darf_nschreiben() const { return fdarf_nschreiben; }
    void setze_darf_nschreiben(bool recht) { fdarf_nschreiben = recht; }
    bool hat_schreibrecht() const { return fdarf_nschreiben; }
    void setze_schreibrecht(bool recht) { fdarf_nschreiben = recht; }
    // Special write right (the network's faults).
    bool darf_sschreiben() const { return fdarf_sschreiben; }
    void setze_darf_sschreiben(bool recht) { fdarf_sschreiben = recht; }
    bool darf_stoerungen_schreiben() const { return fdarf_sschreiben; }
    void setze_stoerungs_schreibrecht(bool recht) { fdarf_sschreiben = recht; }
    // In editing := not released; the key's lock target is told.
    void setze_freigabe(bool freigegeben);
    bool ist_freigegeben() const { return !fin_bearbeitung; }
    void setze_schreibschutz(bool schreibgeschuetzt) { setze_freigabe(schreibgeschuetzt); }
    bool ist_schreibgeschuetzt() const { return !fin_bearbeitung; }
    // e_fn_b_lock.
    bool ist_gesperrt() const;

    // ---- check state
    int gib_pruefstatus() const { return fpruefstatus; }
    const int& gib_pstatus() const { return fpruefstatus; }
    // Held back while the program-wide read-only flag is on, unless forced.
    void setze_pruefstatus(int status, bool erzwingen);
    void setze_pstatus(int status, bool erzwingen) { setze_pruefstatus(status, erzwingen); }
    // "Ok" for status 1, else "Fehler".
    CQString gib_statustext() const;
    // Rule 1 (operator number empty) and rule 3 (year before 2004); true
    // when a rule text was appended.
    bool pruefe_schluessel(CQString& meldung) const;
    // {0: pruefe_schluessel}.
    Pruefergebnisse pruefe(CQString& meldung) const;
    // The figure of the network evaluation: 0.0.
    double gib_kennzahl(int index) const;

    // ---- column values (raw: 99999999 when unset or not a column)
    using CSektorDatensatz::gib_bool;
    using CSektorDatensatz::gib_double;
    using CSektorDatensatz::gib_int;
    using CSektorDatensatz::gib_zeit;
    using CSektorDatensatz::setze_bool;
    using CSektorDatensatz::setze_double;
    using CSektorDatensatz::setze_int;
    using CSektorDatensatz::setze_string;
    using CSektorDatensatz::setze_stringlist;
    using CSektorDatensatz::setze_zeit;
    CQString gib_string(int spalte) const { return CSektorDatensatz::gib_string(spalte); }
    unsigned int gib_uint(int spalte) const;
    void setze_uint(int spalte, unsigned int wert);
    int gib_code(int spalte) const { return gib_int(spalte); }
    void setze_code(int spalte, int wert) { setze_int(spalte, wert); }
    int gib_enum(int spalte) const { return gib_int(spalte); }
    void setze_enum(int spalte, int wert) { setze_int(spalte, wert); }
    void setze_stringliste(int spalte, const QStringList& liste) { setze_stringlist(spalte, liste); }

    // ---- named columns
    CQString gib_erfasser() const;
    void setze_erfasser(const CQString& name);
    CZeitVDN gib_erfassungszeit() const;
    void setze_erfassungszeit(const CZeitVDN& zeit);
    CQString gib_aenderer() const;
    void setze_aenderer(const CQString& name);
    CZeitVDN gib_aenderungszeit() const;
    void setze_aenderungszeit(const CZeitVDN& zeit);
    CQString gib_netzname() const;
    void setze_netzname(const CQString& name);
    CQString gib_ersteller() const { return gib_erfasser(); }
    void setze_ersteller(const CQString& name) { setze_erfasser(name); }
    CZeitVDN gib_erstelldatum() const { return gib_erfassungszeit(); }
    void setze_erstelldatum(const CZeitVDN& zeit) { setze_erfassungszeit(zeit); }
    CQString gib_aktuellanwender() const { return gib_aenderer(); }
    void setze_aktuellanwender(const CQString& name) { setze_aenderer(name); }
    CZeitVDN gib_aktuelldatum() const { return gib_aenderungszeit(); }
    void setze_aktuelldatum(const CZeitVDN& zeit) { setze_aenderungszeit(zeit); }
    CQString gib_name() const { return gib_netzname(); }
    // e_fn_x_kommentar, held apart from the value store.
    const CQString& gib_kommentar() const { return fkommentar; }
    void setze_kommentar(const CQString& text) { fkommentar = text; }
    // The protocol action code; 99999999 when none.
    int gib_protokollaktion() const { return fprotokollaktion; }
    void setze_protokollaktion(int code) { fprotokollaktion = code; }

    // ---- texts
    // gib_netz_schluesseltext of the key with the network name.
    CQString gib_text(int modus) const;
    CQString gib_anzeigetext(int modus, bool = false) const { return gib_text(modus); }
    CQString gib_bezeichnung(int modus = 0) const { return gib_text(modus); }
    static CQString gib_schluesseltext(const CBasisSchluessel& schluessel, const CQString& name, int modus);

    // ---- across records
    // The faults of the fault list linked to this network.
    std::set<CFWStoerung*> gib_stoerungen() const;
    // Network number of the network of the key's year and operator changed
    // last; empty when there is none.
    static CQString gib_letzte_netznummer(const CBasisSchluessel& schluessel);
    static CQString gib_zuletzt_vergebene_netznummer(const CBasisSchluessel& schluessel)
    {
        return gib_letzte_netznummer(schluessel);
    }
    // "00001" without a last number; the next free one counting up the
    // trailing digits; empty when none can be made.
    static CQString gib_neue_netznummer(const CBasisSchluessel& schluessel);
    static CQString gib_naechste_netznummer(const CBasisSchluessel& schluessel)
    {
        return gib_neue_netznummer(schluessel);
    }
    // False when a network other than ausser has the key's year and operator
    // number and that network number.
    static bool ist_netznummer_frei(const CQString& nummer, const CBasisSchluessel& schluessel,
                                    const CFWNetz* ausser);

private:
    int fiddatenbank = -1;
    bool faus_db_gelesen = false;
    bool fdarf_nschreiben = false;
    bool fdarf_sschreiben = false;
    bool fin_bearbeitung = false;
    int fpruefstatus = 0;
    CQString fkommentar;
    CFWSchluessel fschluessel;
    int fprotokollaktion = CSektorDatensatz::kNichtGesetzt;
};
