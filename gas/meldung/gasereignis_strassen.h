// The street directory ux_strassen behind the address groups of the gas
// event page. Customer version 27 reads it through CFunktionenKastuv on the
// gas database's connection; the look-ups of customer version 24 belong to
// the customer functions, which register them here (none until then: the
// page then keeps the address boxes as free text). The place table of
// customer version 1 is registered the same way.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <set>
#include <vector>

class CCDataBase;

class CGasStrassenverzeichnis {
public:
    virtual ~CGasStrassenverzeichnis() = default;
    virtual std::set<CQString> gib_plz() = 0;
    // The postcode is not empty and has a row.
    virtual bool hat_orte_zu_plz(const CQString& plz) = 0;
    virtual std::set<CQString> gib_orte(const CQString& plz) = 0;
    virtual std::set<CQString> gib_ortteile(const CQString& plz, const CQString& ort) = 0;
    virtual std::set<CQString> gib_strassen(const CQString& plz, const CQString& ort, const CQString& ortsteil) = 0;
    virtual CQString gib_plz_aus_strasse(const CQString& strasse) = 0;
    virtual CQString gib_plz_aus_ort(const CQString& ort) = 0;
    virtual CQString gib_plz_aus_ortsteil(const CQString& ortsteil) = 0;
    virtual CQString gib_ort_aus_ortsteil(const CQString& ortsteil) = 0;
    virtual bool pruefe_plz_aus_ort(const CQString& ort, const CQString& plz) = 0;
    virtual bool pruefe_plz_aus_ortsteil(const CQString& ortsteil, const CQString& plz) = 0;
};

// The directory through CFunktionenKastuv on the connection the function
// gives at each look-up (null: empty results).
std::unique_ptr<CGasStrassenverzeichnis> erzeuge_gas_strassenverzeichnis(std::function<CCDataBase*()> verbindung);
// The connection of the gas database, or null (gas/model/gas_verbindung.h).
CCDataBase* gib_gas_verbindung();

// Customer version 24.
using FGasStrassenverzeichnis = std::function<std::unique_ptr<CGasStrassenverzeichnis>()>;
void registriere_gas_strassenverzeichnis_24(FGasStrassenverzeichnis fabrik);
const FGasStrassenverzeichnis& gib_gas_strassenverzeichnis_24();

// One row of the place table of customer version 1.
struct SGasPlzEintrag {
    CQString plz;
    CQString ort;
    CQString ortsteil;
    CQString evunummer;
    CQString nc;
};
// Mode 0 postcode, 1 town, 2 district; an empty value gives all rows.
using FGasOrtsliste = std::function<std::vector<SGasPlzEintrag>(const CQString& wert, int modus)>;
void registriere_gas_ortsliste(FGasOrtsliste liste);
const FGasOrtsliste& gib_gas_ortsliste();
// The network codes of an operator in the place table.
using FGasNcListe = std::function<std::vector<CQString>(const CQString& evunummer)>;
void registriere_gas_nc_liste(FGasNcListe liste);
const FGasNcListe& gib_gas_nc_liste();

class CGasStoerung;
class CSSGasInterface;

// Station picker of customer version 24: gets the record's plant number,
// gives the chosen one (empty: nothing chosen) and its row (municipality,
// designation, district, GIS feature number).
using FGasAnlagenwahl = std::function<bool(CQString& anlage, QStringList& zeile)>;
void registriere_gas_anlagenwahl(FGasAnlagenwahl wahl);
const FGasAnlagenwahl& gib_gas_anlagenwahl();
// Sends the begin (0) or end (1) notification of the record by mail and
// hands the status handle to it.
using FGasSendeMeldung = std::function<void(CGasStoerung* stoerung, int art, const CSSGasInterface* handle)>;
void registriere_gas_sende_meldung(FGasSendeMeldung senden);
const FGasSendeMeldung& gib_gas_sende_meldung();
