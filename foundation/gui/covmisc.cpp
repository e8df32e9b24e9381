#include "foundation/gui/covmisc.h"

#include "foundation/core/sessionvars.h"
#include "foundation/core/fangen.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/einstellung.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqiodatei.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/umgebung.h"
#include "foundation/steuer/verzeichnisse.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>

#include <iostream>

namespace {

struct SOVmiscWerte {
    COVmisc* instanz = nullptr;
    CQString versionstext = CQString("PRG 0.0.0.0");
    QStringList versionsnummer;
    CQString variante;
    bool fnn_auswertung = false;
    bool service = false;
    bool schema_i = false;
    bool schema_i_kopie = false;
    CSystemInterface* daten_interface = nullptr;
    COVmiscDienste* dienste = nullptr;
    int layout_rand = 9;
    int layout_abstand = 6;
};

SOVmiscWerte& werte()
{
    static SOVmiscWerte w;
    return w;
}

CVariableSteuer<std::string>& arbeitsverzeichnis_einstellung()
{
    // Kept on this machine only, never exchanged with the server.
    static CQStringSteuer variable(CQString("/Orvesta/Arbeitsverzeichnis"), std::string(), LOCAL_ONLY,
                                   CQString(), false);
    return variable;
}

CVariableSteuer<std::string>& anwender_einstellung()
{
    static CQStringSteuer variable(CQString("/Privat/Anwender"), std::string(), CQString(), false);
    return variable;
}

CVariableSteuer<unsigned int>& ux_modus_einstellung()
{
    static CVariableSteuer<unsigned int> variable("/Privat/UX_Modus", OVMISC_NICHT_GESETZT, "", "");
    return variable;
}

CSessionVars& sv() { return CSessionVars::gib_instanz(); }

// The session variable where setze_sessionvar puts it.
// The key as a QStringLiteral: the customer version is asked for at every
// element and value of an import.
QVariant lese_sessionvar(const QString& name)
{
    CSessionVars& s = sv();
    if (s.gib_modus() != 1) return s.gib_self().gib_sessionvar(name);
    if (s.gib_session_gewaehlt()) return s.gib_aktuelle_session().gib_sessionvar(name);
    return s.gib_server().gib_sessionvar(name);
}

// As CSessionVars::gib_int (0 in mode 0 and when never written), unsigned.
unsigned lese_uint(const QString& schluessel)
{
    if (sv().gib_modus() == 0) return 0;
    return lese_sessionvar(schluessel).toUInt();
}

bool lese_bool(const QString& schluessel) { return lese_sessionvar(schluessel).toBool(); }

bool steuerwert_bool(const char* schluessel, bool standard)
{
    const QVariant wert = gib_einstellung(CQString(schluessel));
    if (!wert.isValid() || wert.toString() == QLatin1String("? nicht gefunden ?")) return standard;
    return wert.toBool();
}

int steuerwert_int(const char* schluessel, int standard)
{
    const QVariant wert = gib_einstellung(CQString(schluessel));
    bool ok = false;
    const int zahl = wert.toInt(&ok);
    return ok ? zahl : standard;
}

bool ist_in(unsigned n, std::initializer_list<unsigned> liste)
{
    for (unsigned x : liste)
        if (x == n) return true;
    return false;
}

bool ist_oesterreich(unsigned n)
{
    return ist_in(n, {4, 5, 6, 7, 14, 15, 16, 22, 24, 25, 29, 79});
}

CQString eingebauter_name(unsigned n)
{
    switch (n) {
    case 0: return CQString("default");
    case 4: return CQString("Brevanta (Orvesta light)");
    case 7: return CQString("default");
    case 9: return CQString("Zel GmbH -interne Version-");
    case 12: case 13: case 14: case 15: return CQString("default A");
    case 26: return CQString("WENDRIX NMS");
    case 79: return CQString("Zel GmbH -interne Version AT-");
    case 91: return CQString("FNN-Auswertung");
    case 92: return CQString("FNN-Auswertung (Server)");
    case OVMISC_NICHT_GESETZT: return CQString("keine Angabe");
    default: return CQString("?");
    }
}

// A time-stamped ".txt" file can be created in the directory.
bool schreibtest(const QString& verzeichnis)
{
    if (verzeichnis.isEmpty()) return false;
    const QString name =
        verzeichnis + QStringLiteral("/orvesta_pruef_") +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmsszzz")) +
        QStringLiteral(".txt");
    QFile datei(name);
    if (!datei.open(QIODevice::WriteOnly)) return false;
    datei.close();
    datei.remove();
    return true;
}

}  // namespace

int COVmiscDienste::gib_erfassungsmodus()
{
    return steuerwert_int("/Orvesta/Erfassungsmodus", 0);
}

void COVmiscDienste::setze_erfassungsmodus(int modus)
{
    setze_einstellung(CQString("/Orvesta/Erfassungsmodus"), CQString(QString::number(modus)));
}

void setze_ovmisc_dienste(COVmiscDienste* dienste) { werte().dienste = dienste; }

COVmiscDienste& gib_ovmisc_dienste()
{
    static COVmiscDienste standard;
    return werte().dienste ? *werte().dienste : standard;
}

// ---------------------------------------------------------------------------
// Customer version

// The import and the check ask for it at every element, value and rule: the
// value read is kept per thread until a session variable or the session
// read from changes.
unsigned gib_ovmisc_kundenversion()
{
    struct SGemerkt {
        uint64_t stand = 0;
        unsigned wert = 0;
    };
    thread_local SGemerkt gemerkt;
    const uint64_t stand = gib_sessionvar_stand();
    if (gemerkt.stand != stand) {
        gemerkt.wert = lese_uint(QStringLiteral("COVmisc/sn_skunden_version"));
        gemerkt.stand = stand;
    }
    return gemerkt.wert;
}

void setze_kundenversion(unsigned n)
{
    sv().setze_int(QStringLiteral("COVmisc/sn_skunden_version"), n);
    setze_amisc_kundenversion(n);
    werte().variante = gib_kundenvariante_kennung(n);
    sv().setze_int(QStringLiteral("CInfoBasis/skunden_version"), n);
    gib_ovmisc_dienste().setze_katalog_aktiv(n != 23);
    setze_basis_kundenversion(n);

    COVmiscDienste& dienste = gib_ovmisc_dienste();
    const int modus = dienste.gib_erfassungsmodus();
    if (ist_oesterreich_variante()) {
        sv().setze_sessionvar(QStringLiteral("CInfoBasis/sboesterreich"), true);
        if (modus != 2 && modus != 3) dienste.setze_erfassungsmodus(3);
    } else {
        sv().setze_sessionvar(QStringLiteral("CInfoBasis/sboesterreich"), false);
        if (modus != 0 && modus != 1 && modus != 4) dienste.setze_erfassungsmodus(1);
    }
    if (werte().schema_i || modus == 4)
        dienste.setze_standort_region_modus(
            steuerwert_int("/Orvesta/Zevav/Verwendung_Standort_Region", 0));
}

void setze_kundenversion_basis(unsigned n)
{
    sv().setze_int(QStringLiteral("COVmisc/sn_skundenversion_basis"), n);
    setze_kundenversion(n);
}

unsigned gib_kundenversion_basis() { return lese_uint(QStringLiteral("COVmisc/sn_skundenversion_basis")); }

CQString gib_kundenvariante_kennung(unsigned nummer) { return gib_kundenversion_name(nummer); }

CQString gib_aktuelle_kundenvariante() { return werte().variante; }

bool ist_oesterreich_variante() { return ist_oesterreich(gib_ovmisc_kundenversion()); }

bool ist_schema_b_erlaubt()
{
    return !ist_in(gib_ovmisc_kundenversion(), {4, 12, 13, 14, 15, 27});
}

bool ist_schema_i() { return werte().schema_i; }

void setze_schema_i(bool an)
{
    werte().schema_i = an;
    werte().schema_i_kopie = an;
}

bool ist_schema_i_kopie() { return werte().schema_i_kopie; }

CQString gib_kundenname(unsigned nummer)
{
    const CQString kennung = gib_kundenvariante_kennung(nummer);
    CQString name;
    const QString pfad = suche_support_datei(QStringLiteral("kundenname.inf"), true, false);
    CQIODatei datei{CQString(pfad.isEmpty() ? QStringLiteral("kundenname.inf") : pfad)};
    if (!datei.oeffne(true, false, true, false, false)) {
        CQCat::gib_instanz()->error(
            CQString(QStringLiteral("Kann Datei %1 nicht zum Lesen oeffnen").arg(datei.fileName())));
    } else {
        CQString zeile;
        int zaehler = 0;
        while (!kennung.isEmpty() && datei.lese_zeile(zeile, zaehler, true)) {
            const QStringList zellen = zeile.trimmed().split(QLatin1Char(';'));
            if (zellen.size() < 2) continue;
            if (zellen.at(0).trimmed() == kennung) {
                name = CQString(zellen.at(1));
                break;
            }
        }
        datei.schliesse();
    }
    if (!name.isEmpty()) return name;
    return eingebauter_name(nummer);
}

void setze_fnn_auswertung(bool an)
{
    werte().fnn_auswertung = an;
    if (an) setze_kundenversion(91);
}

bool ist_fnn_auswertung(bool nach_nummer)
{
    if (!nach_nummer) return werte().fnn_auswertung;
    const unsigned n = gib_ovmisc_kundenversion();
    return n == 91 || n == 92;
}

// ---------------------------------------------------------------------------
// Version, working directory, user

void setze_versionstext(const CQString& text)
{
    werte().versionstext = text;
    erzeuge_daten_interface();
}

CQString gib_versionstext() { return werte().versionstext; }

void setze_versionsnummer(const CQString& version)
{
    static const QRegularExpression ziffern(QStringLiteral("([0-9]+)"));
    QStringList teile = version.split(QLatin1Char('.'));
    for (QString& teil : teile) {
        const QRegularExpressionMatch treffer = ziffern.match(teil);
        teil = treffer.hasMatch() ? treffer.captured(1) : QStringLiteral("0");
    }
    werte().versionsnummer = teile;
    gib_ovmisc_dienste().uebernimm_versionsnummern(teile);
}

QStringList gib_versionsnummer() { return werte().versionsnummer; }

void pruefe_arbeitsverzeichnis()
{
    CVariableSteuer<std::string>& einstellung = arbeitsverzeichnis_einstellung();
    if (!einstellung.ist_leer() && schreibtest(QString::fromStdString(einstellung.gib_wert())))
        return;
    QString kandidat = gib_shell_ordner(CSIDL_PERSONAL);
    if (kandidat.isEmpty()) kandidat = gib_home_dir().absolutePath();
    if (!schreibtest(kandidat)) {
        const QString text = QStringLiteral("Keine Rechte im Verzeichnis ") + kandidat;
        CQCat::gib_instanz()->error(CQString(text));
        std::cout << text.toStdString() << std::endl;
        kandidat = gib_temp_dir().absolutePath();
    }
    einstellung.setze_wert(kandidat.toStdString());
    setze_arbeitsverzeichnis_global(kandidat);
}

QDir gib_arbeitsverzeichnis_dir()
{
    pruefe_arbeitsverzeichnis();
    return QDir(QString::fromStdString(arbeitsverzeichnis_einstellung().gib_wert()));
}

void setze_arbeitsverzeichnis(const CQString& pfad)
{
    arbeitsverzeichnis_einstellung().setze_wert(pfad.toStdString());
    setze_arbeitsverzeichnis_global(pfad);
}

void setze_anwender(const CQString& name)
{
    anwender_einstellung().setze_wert(name.toStdString());
    setze_amisc_anwender(CQString(anwender_einstellung().gib_wert()));
    sv().setze_sessionvar(QStringLiteral("CInfoBasis/anwender"), QString(name));
}

CQString gib_anwender()
{
    // In the server the user of a call is its session's login, never a
    // name the client sent among its settings.
    CSessionVars& s = sv();
    if (const QString* name = s.gib_sitzungsanwender()) return CQString(*name);
    return CQString(anwender_einstellung().gib_wert());
}

int gib_layout_rand() { return werte().layout_rand; }
void setze_layout_rand(int rand) { werte().layout_rand = rand; }
int gib_layout_abstand() { return werte().layout_abstand; }
void setze_layout_abstand(int abstand) { werte().layout_abstand = abstand; }

// ---------------------------------------------------------------------------
// Modes and flags

unsigned gib_app_modus() { return lese_uint(QStringLiteral("COVmisc/app_modus")); }

void setze_app_modus(unsigned modus) { sv().setze_int(QStringLiteral("COVmisc/app_modus"), modus); }

CQString gib_modusname(unsigned nummer) { return gib_modulname(nummer); }

std::map<unsigned, CQString> gib_modusnamen()
{
    std::map<unsigned, CQString> namen;
    for (unsigned i = 0; i <= 7; ++i) namen[i] = gib_modusname(i);
    return namen;
}

QMap<unsigned, CQString> gib_modusnamen_qmap()
{
    QMap<unsigned, CQString> namen;
    for (unsigned i = 0; i <= 6; ++i) namen.insert(i, gib_modusname(i));
    return namen;
}

unsigned gib_modus_zu_name(const CQString& name)
{
    for (const auto& eintrag : gib_modusnamen())
        if (eintrag.second == name) return eintrag.first;
    return OVMISC_NICHT_GESETZT;
}

unsigned gib_ux_modus() { return ux_modus_einstellung().gib_wert(); }

void setze_ux_modus(unsigned modus)
{
    ux_modus_einstellung().setze_wert(modus);
    COVmisc::gib_instanz()->setze_ux_modus(modus);
}

void setze_service_flag(bool an) { werte().service = an; }

bool ist_service_modus(bool nur_befehlszeile)
{
    if (werte().service || nur_befehlszeile) return werte().service;
    if (!steuerwert_bool("/Orvesta/service_option", false)) return false;
    // No rights without the user-management database.
    if (!gib_ovmisc_dienste().ist_bv_datenbank_offen()) return false;
    return lese_bool(QStringLiteral("CUserMan/b_admin"));
}

bool ist_orvesta_admin() { return lese_bool(QStringLiteral("COVmisc/orvesta_admin")); }

void setze_orvesta_admin(bool an)
{
    sv().setze_sessionvar(QStringLiteral("COVmisc/orvesta_admin"), an);
}

// ---------------------------------------------------------------------------
// System data interface

QVariant CSystemInterface::gib_steuerwert(const CQString&) { return QVariant(); }
QVariant CSystemInterface::gib_konfigwert(const CQString&) { return QVariant(); }
CQString CSystemInterface::gib_versionstext() { return CQString("???"); }
bool CSystemInterface::ist_oesterreich_variante() { return false; }

QVariant COVmiscDatenInterface::gib_steuerwert(const CQString& schluessel)
{
    return gib_einstellung(schluessel);
}

QVariant COVmiscDatenInterface::gib_konfigwert(const CQString& schluessel)
{
    return gib_settings_wert(schluessel);
}

CQString COVmiscDatenInterface::gib_versionstext() { return ::gib_versionstext(); }

bool COVmiscDatenInterface::ist_oesterreich_variante() { return ::ist_oesterreich_variante(); }

CSystemInterface* gib_daten_interface() { return werte().daten_interface; }

CSystemInterface* erzeuge_daten_interface()
{
    if (!werte().daten_interface) werte().daten_interface = new COVmiscDatenInterface();
    return werte().daten_interface;
}

// ---------------------------------------------------------------------------
// Misc object

COVmisc::COVmisc() : CAmisc() { lade_umgebung(); }

COVmisc::~COVmisc()
{
    if (werte().instanz == this) werte().instanz = nullptr;
}

COVmisc* COVmisc::gib_instanz()
{
    SOVmiscWerte& w = werte();
    if (w.instanz) return w.instanz;
    CAmisc* alt = CAmisc::gib_instanz();
    if (alt) {
        // The old object's values go over; the window registrations stand
        // as they are now (the old copies may be stale or dangling).
        QMdiArea* mdi = gib_mdi_bereich();
        QWidget* hauptwidget = ::gib_hauptwidget();
        QStatusBar* statusleiste = gib_statusleiste();
        QWidget* protokollfenster = gib_protokollfenster();
        alt->setze_globale_werte();
        setze_mdi_bereich(mdi);
        setze_hauptwidget(hauptwidget);
        setze_statusleiste(statusleiste);
        setze_protokollfenster(protokollfenster);
        CAmisc::setze_instanz(nullptr);
        delete alt;
    }
    COVmisc* neu = new COVmisc();
    w.instanz = neu;
    CAmisc::setze_instanz(neu);
    return neu;
}

void COVmisc::setze_instanz(COVmisc* misc)
{
    werte().instanz = misc;
    CAmisc::setze_instanz(misc);
}

void COVmisc::lade_umgebung()
{
    uebernimm_globale_werte();
    flayout_rand = werte().layout_rand;
    flayout_abstand = werte().layout_abstand;
    fkundenversion = gib_ovmisc_kundenversion();
    fanwender = ::gib_anwender();
    setze_versionstext(::gib_versionstext());
    farbeitsverzeichnis = CQString(gib_arbeitsverzeichnis_dir().absolutePath());
    fkundenversion = gib_ovmisc_kundenversion();
    fhilfesystem = gib_ovmisc_dienste().gib_hilfesystem();
}

void COVmisc::setze_umgebung()
{
    setze_globale_werte();
    werte().layout_rand = flayout_rand;
    werte().layout_abstand = flayout_abstand;
    sv().setze_int(QStringLiteral("COVmisc/sn_skunden_version"), fkundenversion);
    setze_anwender(fanwender);
    ::setze_versionstext(fversionstext);
    ::setze_arbeitsverzeichnis(CQString(gib_arbeitsverzeichnis().absolutePath()));
    gib_ovmisc_dienste().setze_hilfesystem(fhilfesystem);
}

void COVmisc::setze_versionstext(const CQString& text)
{
    fversionstext = text;
    ::setze_versionstext(text);
}

QDir COVmisc::gib_arbeitsverzeichnis() const { return QDir(farbeitsverzeichnis); }

void COVmisc::setze_arbeitsverzeichnis(const CQString& pfad)
{
    farbeitsverzeichnis = pfad;
    ::setze_arbeitsverzeichnis(pfad);
}

CQString COVmisc::gib_csv_text(const CQString& text) { return CAmisc::gib_csv_text(text); }

void erzeuge_ovmisc_einstellungen()
{
    arbeitsverzeichnis_einstellung();
    anwender_einstellung();
    ux_modus_einstellung();
}
