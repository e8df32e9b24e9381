// Root of the typed variables: descriptor, scope, the program-wide list of
// control variables and the list of templates.
#pragma once

#include "foundation/core/cbasis.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class CString;
class CVariableBeschr;
struct CPruefeintrag;
class QVariant;

namespace o2_session {
class MSteuerVariant;
}  // namespace o2_session

// Who may read and write a variable.
enum EScope : int32_t {
    UNDEFINED = 0,          // refused in client and server
    SERVER_ONLY = 1,        // lives in the server; the client refuses it
    CLIENT_ONLY = 2,        // lives in the client; the server refuses it
    CLIENT_AND_SERVER = 3,  // client forwards changes; server keeps it per session
    LOCAL_ONLY = 4          // every program keeps its own value
};

// One finding of pruefe_wert. The mandatory check leaves the text empty and
// points to the message record shared by all variables of its descriptor.
struct SPruefEintrag {
    int32_t fcode = 0;
    std::string ftext;
    const CPruefeintrag* fmeldung = nullptr;  // not owned, may be null
};

class CVariableBasis;
using CSteuervariablenListe = std::map<std::string, CVariableBasis*>;
using CVorlagenListe = std::map<uint32_t, CVariableBasis*>;

class CVariableBasis : public CBasis {
public:
    ORV_KLASSE

    // Scope CLIENT_AND_SERVER. The descriptor is not owned and never null.
    explicit CVariableBasis(CVariableBeschr* beschreibung);
    CVariableBasis(CVariableBeschr* beschreibung, EScope scope);
    CVariableBasis(const CVariableBasis& other);
    CVariableBasis& operator=(const CVariableBasis&) = delete;
    ~CVariableBasis() override;

    // Id of the key in the id table; this class stores none and raises.
    virtual void setze_id(int id);
    virtual void ergaenze_geaendert();
    virtual bool ist_ausgeblendet() const;
    virtual bool ist_vorgemerkt() const;
    virtual bool ist_typisiert() const;
    virtual void verknuepfe(CBasis* objekt) = 0;
    virtual void verknuepfe(CBasis* objekt, CBasis* zweites) = 0;
    // Templates create a new variable; the base returns null.
    virtual CVariableBasis* erzeuge_aus_vorlage(const std::string& schluessel,
                                                const std::string& wert,
                                                const std::string& hilfetext,
                                                const std::string& zusatztext, int* art) const;

    // Text forms; each fills ziel and returns it.
    virtual const std::string& gib_wert_str(std::string& ziel, unsigned index = 0) const = 0;
    virtual const std::string& gib_anzeige_str(std::string& ziel, unsigned index = 0,
                                               unsigned breite = 99999999) const = 0;
    virtual const std::string& gib_defaultwert_str(std::string& ziel, unsigned index = 0) const;
    virtual const std::string& gib_wert_str_in_einheit(std::string& ziel, unsigned index,
                                                       int einheit, bool variante) const;
    virtual const std::string& gib_wert_roh_str(std::string& ziel, unsigned index = 0,
                                                bool variante = true) const = 0;
    virtual const std::string& gib_wert_direkt_str(std::string& ziel) const;
    virtual std::string gib_zusatz_str() const = 0;
    virtual const std::string& gib_db_string(std::string& ziel) const = 0;
    virtual const std::string& gib_db_typ(std::string& ziel) const = 0;
    virtual CBasis* gib_verweis() const;

    // Forwarded to the descriptor.
    virtual CString gib_hilfetext() const;
    virtual std::string gib_einheit() const;
    virtual std::string gib_anzeigeeinheit() const;
    virtual const std::string& gib_name() const;
    virtual const std::string& gib_anzeigename() const;
    virtual void* gib_beschreibungsdaten() const;

    // Parses the text; with pruefen the descriptor's bounds are checked.
    virtual void setze_wert_str(const std::string& text, bool pruefen) = 0;
    virtual bool kopiere_wert(const CVariableBasis& andere) = 0;
    virtual bool ist_berechnet() const;
    virtual std::map<int, int> gib_zuordnung(int von, int bis) const;
    virtual bool ist_leer(bool direkt = false, bool ohne_ausblendung = false) const = 0;
    virtual bool hat_keinen_wert() const;

    // Extension points of the family; no class of the system fills them.
    virtual void ereignis_vor_aenderung();
    virtual bool ist_gesperrt() const;
    virtual void ereignis_nach_aenderung();
    virtual void ereignis_aktualisiere();

    // Database object of the variable; this class does not know one.
    virtual CBasis* gib_dbobjekt() const;
    virtual CBasis* gib_elternobjekt() const;
    virtual bool ist_merkmal_39() const;
    virtual bool ist_merkmal_40() const;
    virtual bool ist_merkmal_41() const;
    virtual bool ist_merkmal_42() const;
    virtual bool ist_merkmal_43() const;
    virtual bool ist_merkmal_44() const;
    // Scope test of the control-file import: false for user-interface
    // variables.
    virtual bool ist_steuerbereich() const;
    virtual void ereignis_46(CBasis* objekt);
    virtual bool ist_merkmal_47() const;
    virtual void ereignis_48(CBasis* objekt);
    virtual void ereignis_49(CBasis* objekt, CBasis* zweites);
    virtual void ereignis_50();
    virtual void ereignis_51();
    virtual bool ist_geaendert() const;
    virtual bool ist_merkmal_53() const;
    // Sets the not-set value.
    virtual void loesche_wert();
    virtual void ereignis_55();
    virtual void ereignis_56(CBasis* objekt, CBasis* zweites);
    // Mandatory-value check: appends at most one entry, returns 0 or 3.
    virtual int pruefe_wert(std::vector<SPruefEintrag>& liste, int index = 0) const;
    virtual std::string gib_schluessel() const;
    virtual bool ungleich_defaultwert() const;
    virtual void setze_auf_defaultwert();
    virtual bool hat_defaultwert() const;
    virtual CVariableBasis* gib_vorlage() const;
    virtual int gib_variablenart() const = 0;
    // Value-type code of the descriptor (0 double ... 5 EBool).
    virtual int gib_typ() const;
    virtual bool ist_ausgeblendet_typisiert() const;
    virtual bool uebernehme_wert(const CVariableBasis& andere);
    virtual bool uebernehme_aenderung(const CVariableBasis& andere, bool nur_belegte = false);
    virtual bool ist_gleich(const CVariableBasis& andere, double toleranz = 0.0) const;
    virtual bool ist_merkmal_69() const;
    virtual bool ist_merkmal_70() const;
    virtual void ereignis_71();
    virtual void* gib_zusatzobjekt() const;
    virtual CBasis* gib_zeiger_73() const;
    virtual bool ist_merkmal_74() const;
    virtual int gib_zahl_75() const;
    // 99999999: no id.
    virtual int gib_id() const;

    CVariableBeschr* gib_beschreibung() const { return fbeschreibung; }
    EScope gib_scope() const { return fscope; }
    int gib_werttyp() const { return gib_typ(); }
    bool ist_steuervariable() const { return ist_steuerbereich(); }
    std::string gib_einheitentext() const { return gib_einheit(); }
    std::string gib_anzeigeeinheitentext() const { return gib_anzeigeeinheit(); }
    const std::string& gib_variablenname() const { return gib_name(); }

    // The value of gib_wert as QVariant (unsigned int, int, double, bool for
    // EBool == 1, QString); a variable of another class leaves ziel unchanged.
    void gib_wert_als_variant(QVariant& ziel) const;
    // Value field of the variable's type and valid; the key is the caller's.
    void fuelle_nachricht(o2_session::MSteuerVariant& nachricht) const;

    // The list of control variables, ordered byte-wise by key.
    static CSteuervariablenListe& gib_steuervariablen();
    // Exact lookup; null when the key is not registered.
    static CVariableBasis* gib_steuervariable(const std::string& schluessel);
    static void ergaenze_steuervar_vorlage(const uint32_t& nummer, CVariableBasis* variable);
    static CVorlagenListe& gib_vorlagen();
    // Part before the last "/" (empty without "/"), and the part after it.
    static std::string gib_sektion(const std::string& schluessel);
    static std::string gib_variablenname(const std::string& schluessel);

protected:
    // Gives the variable its id and enters it in the list of control
    // variables; a key registered already is a programming error.
    void ergaenze_steuervar();

    CVariableBeschr* fbeschreibung;
    EScope fscope;
};

// Section test of a bare key: false under "/Allgemein", "/Datenbankeinstellungen",
// "/Dockwindow", "/Druckereinstellungen", "/ErgebnisVariable", "/Grafik",
// "/GruppenProfil", "/NetzSchemaGrafik", "/NGGrafik", "/NSGrafik", "/Tabelle"
// and "/WertGruppenProfil" (plain prefixes, case-sensitive), else true.
bool schluessel_im_steuerbereich(const std::string& schluessel);
