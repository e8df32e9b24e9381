/*
 * Connects the gas event page with look-ups that live elsewhere. One part is a street directory
 * that passes each question on to CFunktionenKastuv, on a connection fetched anew for each call.
 * The other part is a set of process-wide slots, one per customer function, each with a function
 * to fill it and one to read it. A slot is an empty std::function until something is registered,
 * so a reader has to test it before calling; the page does this when it is built or when a button
 * is pressed.
 */
#include "gas/meldung/gasereignis_strassen.h"

#include "evaluations/cfunktionenkastuv.h"

namespace {

class CKastuvVerzeichnis : public CGasStrassenverzeichnis {
public:
    explicit CKastuvVerzeichnis(std::function<CCDataBase*()> verbindung) : fverbindung(std::move(verbindung)) {}

    std::set<CQString> gib_plz() override { return CFunktionenKastuv::gib_plz(db()); }
    bool hat_orte_zu_plz(const CQString& plz) override { return CFunktionenKastuv::pruefe_plz(db(), plz); }
    std::set<CQString> gib_orte(const CQString& plz) override { return CFunktionenKastuv::gib_orte(db(), plz); }
    std::set<CQString> gib_ortteile(const CQString& plz, const CQString& ort) override
    {
        return CFunktionenKastuv::gib_ortteile(db(), plz, ort);
    }
    std::set<CQString> gib_strassen(const CQString& plz, const CQString& ort, const CQString& ortsteil) override
    {
        return CFunktionenKastuv::gib_strassen(db(), plz, ort, ortsteil);
    }
    CQString gib_plz_aus_strasse(const CQString& s) override { return CFunktionenKastuv::gib_plz_aus_strasse(db(), s); }
    CQString gib_plz_aus_ort(const CQString& o) override { return CFunktionenKastuv::gib_plz_aus_ort(db(), o); }
    CQString gib_plz_aus_ortsteil(const CQString& t) override
    {
        return CFunktionenKastuv::gib_plz_aus_ortsteil(db(), t);
    }
    CQString gib_ort_aus_ortsteil(const CQString& t) override
    {
        return CFunktionenKastuv::gib_ort_aus_ortsteil(db(), t);
    }
    bool pruefe_plz_aus_ort(const CQString& o, const CQString& p) override
    {
        return CFunktionenKastuv::pruefe_plz_aus_ort(db(), o, p);
    }
    bool pruefe_plz_aus_ortsteil(const CQString& t, const CQString& p) override
    {
        return CFunktionenKastuv::pruefe_plz_aus_ortsteil(db(), t, p);
    }

private:
    // Asks for the connection at each look-up instead of keeping the pointer, so a connection
    // opened or replaced after the directory was created is picked up. Without a function the
    // look-ups get null.
    CCDataBase* db() const { return fverbindung ? fverbindung() : nullptr; }
    std::function<CCDataBase*()> fverbindung;
};

// The static inside the function is built on first use, so a registration that runs during static
// initialisation of another source file still finds a constructed slot. The four slots below work
// the same way.
FGasStrassenverzeichnis& verzeichnis_24()
{
    static FGasStrassenverzeichnis f;
    return f;
}

FGasOrtsliste& ortsliste()
{
    static FGasOrtsliste f;
    return f;
}

FGasNcListe& nc_liste()
{
    static FGasNcListe f;
    return f;
}

FGasAnlagenwahl& anlagenwahl()
{
    static FGasAnlagenwahl f;
    return f;
}

FGasSendeMeldung& sende_meldung()
{
    static FGasSendeMeldung f;
    return f;
}

}  // namespace

std::unique_ptr<CGasStrassenverzeichnis> erzeuge_gas_strassenverzeichnis(std::function<CCDataBase*()> verbindung)
{
    return std::make_unique<CKastuvVerzeichnis>(std::move(verbindung));
}

// A second registration replaces the first, and an empty function clears the slot.
void registriere_gas_strassenverzeichnis_24(FGasStrassenverzeichnis fabrik) { verzeichnis_24() = std::move(fabrik); }
// Gives a reference to the slot itself, not a copy, so a later registration changes what a holder
// of the reference sees.
const FGasStrassenverzeichnis& gib_gas_strassenverzeichnis_24() { return verzeichnis_24(); }
void registriere_gas_ortsliste(FGasOrtsliste liste) { ortsliste() = std::move(liste); }
const FGasOrtsliste& gib_gas_ortsliste() { return ortsliste(); }
void registriere_gas_anlagenwahl(FGasAnlagenwahl wahl) { anlagenwahl() = std::move(wahl); }
const FGasAnlagenwahl& gib_gas_anlagenwahl() { return anlagenwahl(); }
void registriere_gas_sende_meldung(FGasSendeMeldung senden) { sende_meldung() = std::move(senden); }
const FGasSendeMeldung& gib_gas_sende_meldung() { return sende_meldung(); }
void registriere_gas_nc_liste(FGasNcListe liste) { nc_liste() = std::move(liste); }
const FGasNcListe& gib_gas_nc_liste() { return nc_liste(); }
