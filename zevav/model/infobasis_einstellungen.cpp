/*
 * Answers how the electricity code must behave for the current customer, session and year. Values
 * come from session variables, from application settings under "/Orvesta/" and from the factor
 * tables of CInfoBasis; the variant-23 flag alone is kept here. Most customer switches compare the
 * customer version with a fixed list, and some then fall back to a setting. Functions that read
 * application settings register them first, so they can be called in any order.
 */
#include "zevav/model/infobasis_einstellungen.h"

#include "zevav/model/cdateninterface.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/erfassungsmodus.h"

#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/einstellungswerte.h"
#include "users/db/sperrejahre.h"

#include <QStringList>

#include <algorithm>
#include <atomic>
#include <initializer_list>
#include <map>

namespace {

const char* const schluessel_monetarisierungsfaktor = "/Orvesta/Monetarisierungsfaktor";
const char* const schluessel_verwende_faktor = "/Orvesta/Zevav/verwende_monetarisierungsfaktor";
const char* const schluessel_plausi = "/Orvesta/plausi_classes";
const char* const schluessel_schadenserfassung = "/Orvesta/Vereinfachte Schadenserfassung";
const char* const schluessel_gvu_g3 = "/Orvesta/keinePruefungGVU_G3";

const char* const sv_oesterreich = "CInfoBasis/sboesterreich";
const char* const sv_anwender = "CInfoBasis/anwender";
const char* const sv_import = "CInfoBasis/mode_stoerungs_import";

// One flag for the whole process, unlike the session variables, and atomic because threads may
// read it while another writes. The function-local static makes it usable even during the start-up
// of other units.
std::atomic<bool>& nicht_variante_23()
{
    static std::atomic<bool> flag{true};
    return flag;
}

bool ist_eine_von(unsigned wert, std::initializer_list<unsigned> liste)
{
    return std::find(liste.begin(), liste.end(), wert) != liste.end();
}

}  // namespace

// ---- text session variables ----

CQString gib_session_string(const QString& schluessel)
{
    const CSessionVars& sv = CSessionVars::gib_instanz();
    QVariant wert;
    if (sv.ist_client_modus())
        wert = sv.gib_self().gib_sessionvar(schluessel);
    else if (sv.ist_server_modus())
        wert = sv.gib_session_gewaehlt() ? sv.gib_aktuelle_sessionvar(schluessel)
                                         : sv.gib_server_sessionvar(schluessel);
    // A null value, as in a mode that is neither client nor server, becomes the empty text.
    return wert.isNull() ? CQString() : CQString(wert.toString());
}

void setze_session_string(const QString& schluessel, const CQString& text)
{
    CSessionVars::gib_instanz().setze_wert(schluessel, QVariant(QString(text)));
}

// ---- session variables of the catalogue unit ----

unsigned gib_kundenversion() { return gib_ovmisc_kundenversion(); }

bool ist_kundenversion_9_oder_79()
{
    const unsigned version = gib_kundenversion();
    return version == 9 || version == 79;
}

void setze_infobasis_kundenversion(unsigned version)
{
    // The misc object writes the one value and its copies.
    setze_kundenversion(version);
    // Derived from the version just set, so a caller of this function must not set the flag
    // separately: 23 gives false, 9 gives true.
    setze_nicht_variante_23(version != 23);
}

bool ist_oesterreich() { return CSessionVars::gib_instanz().gib_bool(QLatin1String(sv_oesterreich)); }

void setze_oesterreich(bool an) { CSessionVars::gib_instanz().setze_bool(QLatin1String(sv_oesterreich), an); }

CQString gib_infobasis_anwender()
{
    // In the server the user named in change records is the session's own
    // login, never a name its client pushed.
    CSessionVars& sv = CSessionVars::gib_instanz();
    // A null pointer means that no session login applies; then the session variable below answers.
    if (const QString* name = sv.gib_sitzungsanwender()) return CQString(*name);
    return gib_session_string(QLatin1String(sv_anwender));
}

// Writes the session variable only; while a session login exists, gib_infobasis_anwender goes on
// returning that login.
void setze_infobasis_anwender(const CQString& name) { setze_session_string(QLatin1String(sv_anwender), name); }

unsigned gib_mode_stoerungs_import()
{
    // Asked at every element of a fault import: the key is made once.
    static const QString schluessel = QLatin1String(sv_import);
    return static_cast<unsigned>(CSessionVars::gib_instanz().gib_int(schluessel));
}

void setze_mode_stoerungs_import(unsigned modus)
{
    CSessionVars::gib_instanz().setze_int(QLatin1String(sv_import), modus);
}

bool ist_nicht_variante_23() { return nicht_variante_23().load(); }

void setze_nicht_variante_23(bool an) { nicht_variante_23().store(an); }

// ---- capture mode ----

bool ist_erfassungsmodus_a()
{
    const unsigned m = gib_erfassungsmodus();
    return m == 0 || m == 2;
}

bool ist_erfassungsmodus_b()
{
    const unsigned m = gib_erfassungsmodus();
    return m == 1 || m == 3;
}

bool ist_erfassungsmodus_i() { return gib_erfassungsmodus() == 4; }

// ---- customer switches ----

bool ist_schadenserfassung_fest_aktiviert()
{
    return ist_eine_von(gib_kundenversion(), {1, 5, 6, 20, 24, 25, 29});
}

bool vereinfachte_schadenserfassung_gesetzt()
{
    registriere_anwendung_einstellungen();
    return einstellung_ist_ja(schluessel_schadenserfassung);
}

bool ist_vereinfachte_schadenserfassung()
{
    // For the fixed versions the setting is not read at all, so switching it off has no effect for
    // them.
    return ist_schadenserfassung_fest_aktiviert() ||
           vereinfachte_schadenserfassung_gesetzt();
}

bool erlaubt_plausi_klasse_3() { return !ist_eine_von(gib_kundenversion(), {4, 12, 13, 14, 15}); }

bool keine_pruefung_gvu_g3()
{
    if (ist_eine_von(gib_kundenversion(), {1, 9})) return true;
    CDatenInterface* interface = gib_auswertungs_daten_interface();
    return interface && interface->gib_einstellung(CQString(schluessel_gvu_g3)).toBool();
}

bool ist_berichtsjahr_gesperrt(int jahr)
{
    // The sign is tested before the cast: -1 would otherwise turn into a huge unsigned year and
    // reach the lock table.
    return jahr >= 0 && gib_kundenversion() == 2 && ist_jahr_gesperrt(static_cast<unsigned>(jahr));
}

// ---- factors ----

double gib_monetarisierungsfaktor(int jahr)
{
    const unsigned kunde = gib_kundenversion();
    // The single factor from the settings applies to all customers except 1 and 2, and to those
    // two as well for year 0 or when the general switch is on.
    if ((kunde != 1 && kunde != 2) || jahr == 0 || ist_allgemeiner_monetarisierungsfaktor()) {
        registriere_anwendung_einstellungen();
        return gib_double_einstellung(schluessel_monetarisierungsfaktor);
    }
    const std::map<int, double> tabelle = CInfoBasis::gib_monetarisierungsfaktoren();
    // The smallest year's factor is the start value, so a year before the whole table still gets
    // one. With entries for 2010 and 2015, 2008 and 2012 give the factor of 2010, and 2020 gives
    // that of 2015.
    double faktor = tabelle.empty() ? 0.0 : tabelle.begin()->second;
    for (const auto& eintrag : tabelle) {
        // The map is sorted by year, so the first later year ends the search.
        if (eintrag.first > jahr) break;
        faktor = eintrag.second;
    }
    return faktor;
}

bool ist_allgemeiner_monetarisierungsfaktor()
{
    registriere_anwendung_einstellungen();
    return einstellung_ist_ja(schluessel_verwende_faktor);
}

double gib_netzentgeltfaktor(const CQString& schluessel)
{
    double faktor = 0.0;
    return CInfoBasis::finde_netzentgeltfaktor(schluessel, &faktor) ? faktor : 0.0;
}

CQString gib_netzentgelt_schluessel(int jahr, const CQString& evunummer)
{
    // Year 2023 and operator "4711" give "2023 4711". Lookups compare this text, so a table key
    // must be built the same way.
    return CQString(QString::number(jahr) + QLatin1Char(' ') + evunummer);
}

double gib_netzentgeltfaktor(int jahr, const CQString& evunummer)
{
    return gib_netzentgeltfaktor(gib_netzentgelt_schluessel(jahr, evunummer));
}

// ---- plausibility classes ----

std::vector<int> gib_plausiklassen()
{
    registriere_anwendung_einstellungen();
    const QStringList teile = QString(gib_text_einstellung(schluessel_plausi)).split(QLatin1Char(';'));
    const bool mit_3 = erlaubt_plausi_klasse_3();
    // Class 0 stands first whatever is stored, and a stored 0 is dropped below as a duplicate.
    // "1;7;;x;1;5" gives 0, 1, 7, 5.
    std::vector<int> klassen{0};
    for (const QString& teil : teile) {
        bool ok = false;
        const int klasse = teil.toInt(&ok);
        if (teil.isEmpty() || !ok) continue;
        if (klasse == 3 && !mit_3) continue;
        if (std::find(klassen.begin(), klassen.end(), klasse) != klassen.end()) continue;
        klassen.push_back(klasse);
    }
    return klassen;
}

bool ist_in_steuerliste(int klasse)
{
    const std::vector<int> klassen = gib_plausiklassen();
    return std::find(klassen.begin(), klassen.end(), klasse) != klassen.end();
}

void setze_plausiklasse(int klasse, bool an)
{
    // ist_in_steuerliste also registers the settings, which the write at the end relies on.
    if (klasse == 0 || ist_in_steuerliste(klasse) == an) return;
    QString text;
    // The list includes class 0, so it is written out too. From 0, 1, 7, switching 5 on stores
    // "0;1;7;5" and switching 7 off stores "0;1;"; the empty part after the last ";" is skipped
    // when read.
    for (int k : gib_plausiklassen())
        if (k != klasse) text += QStringLiteral("%1;").arg(k);
    if (an) text += QString::number(klasse);
    setze_einstellung_wert(schluessel_plausi, CQString(text));
}

QString gib_plausiklassen_name(int klasse)
{
    switch (klasse) {
    case 0: return QStringLiteral("FNN");
    case 1: return QStringLiteral("EVU");
    case 2: return QStringLiteral("Statistik");
    case 3: return QStringLiteral("ZUVKENN");
    case 4: return QStringLiteral("Schaden Warnungen");
    default: return QString();
    }
}
