/*
 * Gives the asset module access by key to its settings. Two shared CAssetDbEinstellungen objects
 * differ only in their key prefix; their getters and setters build the full key with schluessel,
 * which first creates the variables of that prefix, and then read or write the value under that
 * text. The password takes an extra step through the encryption helpers in both directions. Three
 * single variables are made on the first call of their accessor, while
 * registriere_asset_einstellungen creates the whole set at once.
 */
#include "asset/engine/asset_einstellungen.h"

#include "foundation/db/cqkrypt.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/einstellungswerte.h"

#include <map>
#include <mutex>

// The key text stands again in lies_asset_kommastellen, which calls this accessor and then reads
// the value by key, so both texts must change together. The default 9 equals the fallback used
// there for values of 0 or less.
CVariableSteuer<int>& gib_sv_assetsimulation_alterungsmodelle_kommastellen()
{
    static auto* variable = new CVariableSteuer<int>("/AssetSimulation/Alterungsmodelle/Kommastellen", 9,
                                                     "Nachkommastellen der Werte von Alterungsmodellen", "");
    return *variable;
}

CVariableSteuer<double>& gib_sv_assetsimulation_intervall_gleichverteilung()
{
    static auto* variable =
        new CVariableSteuer<double>("/AssetSimulation/Simulation/Variante4/Interval_Gleichverteilung", 0.0,
                                    "Intervall der Gleichverteilung um die Nutzungsdauer [%]", "");
    return *variable;
}

CVariableSteuer<double>& gib_sv_assetsimulation_sigma_normalverteilung()
{
    static auto* variable =
        new CVariableSteuer<double>("/AssetSimulation/Simulation/Variante4/Sigma_Normalverteilung", 0.0,
                                    "Sigma der Normalverteilung der Nutzungsdauer [%]", "");
    return *variable;
}

namespace {

// The variables of one prefix, made once per key.
void erzeuge_variablen(const std::string& praefix)
{
    // Held over both the lookup and the creation; otherwise two threads asking for the same new
    // prefix could both create its variables.
    static std::mutex sperre;
    static std::map<std::string, bool> gemacht;
    std::lock_guard<std::mutex> halt(sperre);
    // operator[] enters an unknown prefix as false, so its first call goes on to the creation and
    // later ones end here.
    if (gemacht[praefix]) return;
    gemacht[praefix] = true;
    auto text = [&](const char* name, const char* standard, const char* hilfe, bool kennwort) {
        // No pointer is kept here: the getters and setters reach the value through its full key.
        new CQStringSteuer(CQString(QString::fromStdString(praefix + name)), standard, CQString(hilfe), kennwort);
    };
    text("DB-Name", "", "Name der Datenbank oder Pfad der Datenbankdatei", false);
    text("DB-Host", "", "", false);
    text("DB-User", "", "", false);
    text("DB-Passwort", "", "Kennwort des Datenbank Benutzers", true);
    text("DB-Treiber", "", "", false);
    text("MSSQL-Format_Zeit", "yyyy-MM-dd", "", false);
    new CVariableSteuer<unsigned int>(praefix + "DB-Port", 0u, "", "");
}

}  // namespace

CAssetDbEinstellungen::CAssetDbEinstellungen(const char* praefix) : fpraefix(praefix) {}

// Prefix and name are joined without a separator, so the prefix must end with a slash:
// "/AssetSimulation/Mengengeruest/" and "DB-Port" give "/AssetSimulation/Mengengeruest/DB-Port".
// Since the variables are created first, a getter or setter works even when registriere was not
// called before.
std::string CAssetDbEinstellungen::schluessel(const char* name) const
{
    erzeuge_variablen(fpraefix);
    return fpraefix + name;
}

void CAssetDbEinstellungen::registriere() const { erzeuge_variablen(fpraefix); }

CQString CAssetDbEinstellungen::gib_db_name() const { return gib_text_einstellung(schluessel("DB-Name")); }
void CAssetDbEinstellungen::setze_db_name(const CQString& wert) const { setze_einstellung_wert(schluessel("DB-Name"), wert); }
CQString CAssetDbEinstellungen::gib_db_host() const { return gib_text_einstellung(schluessel("DB-Host")); }
void CAssetDbEinstellungen::setze_db_host(const CQString& wert) const { setze_einstellung_wert(schluessel("DB-Host"), wert); }
CQString CAssetDbEinstellungen::gib_db_user() const { return gib_text_einstellung(schluessel("DB-User")); }
void CAssetDbEinstellungen::setze_db_user(const CQString& wert) const { setze_einstellung_wert(schluessel("DB-User"), wert); }
CQString CAssetDbEinstellungen::gib_db_treiber() const { return gib_text_einstellung(schluessel("DB-Treiber")); }
void CAssetDbEinstellungen::setze_db_treiber(const CQString& wert) const
{
    setze_einstellung_wert(schluessel("DB-Treiber"), wert);
}
CQString CAssetDbEinstellungen::gib_mssql_format_zeit() const
{
    return gib_text_einstellung(schluessel("MSSQL-Format_Zeit"));
}
unsigned CAssetDbEinstellungen::gib_db_port() const { return gib_uint_einstellung(schluessel("DB-Port")); }

CQString CAssetDbEinstellungen::gib_db_passwort() const
{
    // A value stored in an older form is read and stored again encrypted.
    const std::string s = schluessel("DB-Passwort");
    // Reading can therefore also write. The callback holds s by reference and must run before this
    // method returns.
    return lies_geheimnis_und_erneuere(gib_text_einstellung(s),
                                       [&s](const CQString& neu) { setze_einstellung_wert(s, neu); });
}

bool CAssetDbEinstellungen::setze_db_passwort(const CQString& klartext) const
{
    const std::string s = schluessel("DB-Passwort");
    // An empty password is stored as it is, which clears the setting. It has to be handled before
    // the encryption, because an empty result from there means failure.
    if (klartext.isEmpty()) return setze_einstellung_wert(s, CQString());
    const CQString geheim = speichere_geheimnis(klartext);
    if (geheim.isEmpty()) return false;
    return setze_einstellung_wert(s, geheim);
}

const CAssetDbEinstellungen& gib_simulationsdatenbank_einstellungen()
{
    static const CAssetDbEinstellungen e("/AssetSimulation/SimulationsDatenbank/");
    return e;
}

const CAssetDbEinstellungen& gib_mengendatenbank_einstellungen()
{
    static const CAssetDbEinstellungen e("/AssetSimulation/Mengengeruest/");
    return e;
}

void registriere_asset_einstellungen()
{
    // Each prefix brings seven variables, six texts and the port, so with the three single ones 17
    // exist afterwards. The accessors below are called only for that creation; their results are
    // not needed.
    gib_simulationsdatenbank_einstellungen().registriere();
    gib_mengendatenbank_einstellungen().registriere();
    gib_sv_assetsimulation_alterungsmodelle_kommastellen();
    gib_sv_assetsimulation_intervall_gleichverteilung();
    gib_sv_assetsimulation_sigma_normalverteilung();
}
