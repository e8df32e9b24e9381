// Settings of the asset simulation: the connection settings of its two
// databases, the decimal places of aging-model values and the spread of the
// renewal around the useful life.
#pragma once

#include "foundation/steuer/cqstring.h"

template <class T>
class CVariableSteuer;

CVariableSteuer<int>& gib_sv_assetsimulation_alterungsmodelle_kommastellen();
// Percent of the useful life on each side of it over which the uniform
// renewal window spreads a cohort, and sigma in percent of the useful life
// of its normal distribution; 0 until set.
CVariableSteuer<double>& gib_sv_assetsimulation_intervall_gleichverteilung();
CVariableSteuer<double>& gib_sv_assetsimulation_sigma_normalverteilung();

// The connection settings of one database under its key prefix
// ("/AssetSimulation/SimulationsDatenbank/", "/AssetSimulation/Mengengeruest/").
// The password is kept only in its encrypted form.
class CAssetDbEinstellungen {
public:
    explicit CAssetDbEinstellungen(const char* praefix);

    CQString gib_db_name() const;
    void setze_db_name(const CQString& wert) const;
    CQString gib_db_host() const;
    void setze_db_host(const CQString& wert) const;
    CQString gib_db_user() const;
    void setze_db_user(const CQString& wert) const;
    // The clear password ("" when the stored form cannot be read).
    CQString gib_db_passwort() const;
    // False, and the stored value unchanged, when it cannot be encrypted.
    bool setze_db_passwort(const CQString& klartext) const;
    CQString gib_db_treiber() const;
    void setze_db_treiber(const CQString& wert) const;
    CQString gib_mssql_format_zeit() const;
    unsigned gib_db_port() const;

    // Creates the setting variables (later calls do nothing).
    void registriere() const;

private:
    std::string schluessel(const char* name) const;
    std::string fpraefix;
};

const CAssetDbEinstellungen& gib_simulationsdatenbank_einstellungen();
const CAssetDbEinstellungen& gib_mengendatenbank_einstellungen();

// The settings of both databases and the decimal places exist from the
// start, as those of the other sectors do.
void registriere_asset_einstellungen();
