// The work-order and station databases beside the electricity database.
#include "zevav/db/textzeilen.h"
#include "zevav/db/fremddatenbanken.h"

#include "foundation/core/io/cqiozeileexcel.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cqkrypt.h"
#include "foundation/db/datenbankauswahl.h"
#include "foundation/db/datenbanktyp.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/verzeichnisse.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/datenbank_oeffnen.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <functional>
#include <memory>

namespace {

// 1 << 20 is 1048576. The sum is checked before each line, so the line that crosses the limit is
// still read in full.
constexpr qint64 kMaxDateigroesse = 1 << 20;
constexpr int kMaxZeilenlaenge = 65536;

QString tr_db(const char* text) { return QCoreApplication::translate("CIDataBase", text); }

// Owned here; null before the first opening, after closing and after a failed opening.
std::unique_ptr<CCDataBase> fmaximo_verbindung;
CQString fmaximo_select_status;
CQString fmaximo_select_ua;
CQString fmaximo_datenbankname;

// A plain pointer because ownership varies: with fvu_geteilt it is the main database of CIDataBase
// and must not be deleted here, otherwise it is an object created by
// oeffne_vu_stationen_datenbank.
CCDataBase* fvu_verbindung = nullptr;
// Lets a later call of oeffne_vu_stationen_datenbank return without reading the file again.
bool fvu_verbunden = false;
bool fvu_geteilt = false;
CQString fvu_select_status;
CQString fvu_select_hv;
// Filled from the COL-Def lines: the third field of a line is the key, the second the value.
std::map<CQString, CQString> fvu_spalten;
CQString fvu_datenbankname;

// Keys of the file and the display settings they set (the application's
// catalogue defines those).
struct SVuAnzeige {
    const char* schluessel;
    const char* einstellung;
};
const SVuAnzeige kVuAnzeige[] = {
    {"Statid_NS", "/Orvesta/Zevav/VU/statid_ns"},
    {"Statid_MS", "/Orvesta/Zevav/VU/statid_ms"},
    {"Statid_HS", "/Orvesta/Zevav/VU/statid_hs"},
    {"Statnam_NS", "/Orvesta/Zevav/VU/statnam_ns"},
    {"Statnam_MS", "/Orvesta/Zevav/VU/statnam_ms"},
    {"Statnam_HS", "/Orvesta/Zevav/VU/statnam_hs"},
};
constexpr const char* kVuStatConf = "/Orvesta/Zevav/VU/stat_conf";

}  // namespace

// Lines "key;value[;...]": "!" comments and empty lines skipped, lines with
// fewer than two fields ignored. Reads at most kMaxDateigroesse bytes.
bool lese_verbindungsdatei(const QString& pfad,
                           const std::function<void(const CQIOZeileExcel&)>& zeile_gelesen)
{
    // False means that the file could not be opened. Reaching the size limit still gives true,
    // with the lines read so far already handed over.
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    // The separator is static and so applies to all CQIOZeileExcel objects. The old one is kept
    // and put back after the loop, or other readers would go on splitting at ";". While
    // zeile_gelesen runs, ";" is in force.
    const char altes_trennzeichen = CQIOZeileExcel::gib_trennzeichen();
    CQIOZeileExcel::setze_trennzeichen(';');
    QTextStream strom(&datei);
    strom.setCodec("UTF-8");
    // One object is reused for all lines, so a callback must copy what it wants to keep.
    CQIOZeileExcel zeile;
    qint64 gelesen = 0;
    while (!strom.atEnd() && gelesen < kMaxDateigroesse) {
        bool zu_lang = false;
        const QString text = lies_begrenzte_zeile(strom, kMaxZeilenlaenge, zu_lang).trimmed();
        gelesen += zu_lang ? kMaxZeilenlaenge : text.size() + 1;
        if (zu_lang) continue;
        if (text.isEmpty() || text.startsWith(QLatin1Char('!')))
            continue;
        zeile.lese_zeile(CQString(text), false);
        if (zeile.gib_anzahl() < 2)
            continue;
        zeile_gelesen(zeile);
    }
    CQIOZeileExcel::setze_trennzeichen(altes_trennzeichen);
    return true;
}

// Field 1 and the further fields joined by ";" again.
CQString wert_ab_feld1(const CQIOZeileExcel& zeile)
{
    // A value may itself contain ";", as an SQL text can, and the reader has split it there.
    // "SELECT-HV;a;b" gives "a;b" again.
    CQString wert = zeile.gib_element(1);
    for (int i = 2; i < zeile.gib_anzahl(); ++i)
        wert += CQString(";") + zeile.gib_element(static_cast<unsigned>(i));
    return wert;
}

struct SZugang {
    // select_status serves the alternative access alone; the statement of the first access goes
    // directly to fvu_select_status.
    CQString name, host, benutzer, passwort, select_status;
    // Stays eKeineAngabe without a driver line, which is how the alternative access knows to take
    // over the first one's type.
    int typ = eKeineAngabe;
};

// A connection file's password: the clear text of a coded form, a text
// that is none as it stands; "" for a form that this installation's key does
// not open.
CQString passwort_der_datei(const CQString& wert)
{
    CQString klar;
    QString fehler;
    if (lies_geheimnis(wert, klar, nullptr, true, &fehler)) return klar;
    CQCat::gib_instanz()->error(tr_db("Passwort der Verbindungsdatei nicht lesbar %1").arg(fehler));
    return CQString();
}

QString suche_verbindungsdatei(const QString& name)
{
    // The order is the priority: both customer folders come before both support folders, and the
    // first file found ends the search. Without a match the path is empty.
    for (const QDir& ordner : {gib_kunden_dir(true), gib_kunden_dir(false), gib_support_dir(true),
                               gib_support_dir(false)}) {
        const QString pfad = ordner.absoluteFilePath(name);
        if (QFileInfo(pfad).isFile())
            return pfad;
    }
    return QString();
}

bool oeffne_maximo_datenbank()
{
    // An open connection is kept and the file is not read again, so changes to it take effect
    // after schliesse_maximo_datenbank.
    if (fmaximo_verbindung && fmaximo_verbindung->ist_offen())
        return true;
    const QString pfad = gib_kunden_dir(true).absoluteFilePath(QStringLiteral("MAXIMO.inf"));
    // The access data are collected here first, while the two SELECT texts go straight to the
    // module variables. Keys are compared exactly and unknown ones are ignored.
    SZugang z;
    const bool gelesen = QFileInfo(pfad).isFile() && lese_verbindungsdatei(pfad, [&](const CQIOZeileExcel& zeile) {
        const CQString s = zeile.gib_element(0);
        const CQString w = zeile.gib_element(1);
        if (s == QLatin1String("DB-Name")) z.name = w;
        else if (s == QLatin1String("DB-Host")) z.host = w;
        else if (s == QLatin1String("DB-User")) z.benutzer = w;
        else if (s == QLatin1String("DB-Passwort")) z.passwort = w;
        else if (s == QLatin1String("DB-Treiber")) z.typ = gib_datenbanktyp(w);
        else if (s == QLatin1String("SELECT-Status")) fmaximo_select_status = w;
        else if (s == QLatin1String("SELECT-UA")) fmaximo_select_ua = w;
    });
    if (!gelesen) {
        CQCat::gib_instanz()->warn(tr_db("Datei kann nicht geöffnet werden: %1").arg(pfad));
        return false;
    }
    fmaximo_datenbankname = z.name;
    if (braucht_host(z.typ) && z.host.isEmpty())
        return false;
    // The assignment also frees a connection object left from an earlier call that is no longer
    // open.
    fmaximo_verbindung = std::make_unique<CCDataBase>(gib_treibername(z.typ), CQString("MAXIMO"),
                                                      CQString("MAXIMO"), true);
    fmaximo_verbindung->setze_datenbankname(z.name);
    fmaximo_verbindung->setze_benutzer(z.benutzer);
    // The file holds the password in clear, in an older coded form or under
    // the installation's key.
    fmaximo_verbindung->setze_passwort(passwort_der_datei(z.passwort));
    fmaximo_verbindung->setze_host(z.host);
    fmaximo_verbindung->setze_sql_debug(gib_sql_debug());
    if (fmaximo_verbindung->ist_offen()) {
        CQCat::gib_instanz()->warn(tr_db("Datenbank ist bereits geöffnet."));
        return true;
    }
    QString fehler;
    if (!fmaximo_verbindung->oeffne_datenbank(fehler, 400, false)) {
        // Dropping the object makes gib_maximo_verbindung return null, so callers do not get a
        // connection that failed to open.
        fmaximo_verbindung.reset();
        return false;
    }
    return true;
}

void schliesse_maximo_datenbank()
{
    // May be called without a connection. The SELECT texts and the database name keep their values
    // after closing.
    if (!fmaximo_verbindung)
        return;
    if (fmaximo_verbindung->ist_offen())
        fmaximo_verbindung->schliesse_datenbank();
    fmaximo_verbindung.reset();
}

// The caller gets no ownership, and the pointer becomes invalid when the connection is closed or
// replaced.
CCDataBase* gib_maximo_verbindung() { return fmaximo_verbindung.get(); }
const CQString& gib_maximo_select_status() { return fmaximo_select_status; }
const CQString& gib_maximo_select_ua() { return fmaximo_select_ua; }
const CQString& gib_maximo_datenbankname() { return fmaximo_datenbankname; }

// Returns 1 for a usable connection, 0 when the station database is not set up (no file,
// unreadable file or missing host) and -1 when it is set up but could not be opened.
int oeffne_vu_stationen_datenbank()
{
    if (fvu_verbunden) {
        if (fvu_geteilt) {
            // The pointer is fetched again on each call, so it follows the main database if that
            // one has been replaced since.
            fvu_verbindung = CIDataBase::gib_datenbank();
            return 1;
        }
        if (fvu_verbindung && fvu_verbindung->ist_offen())
            return 1;
    }
    // Customer version 8 has its own file, and its passwords always go through passwort_der_datei
    // further down.
    const bool wirlo = gib_ovmisc_kundenversion() == 8;
    const QString pfad = suche_verbindungsdatei(wirlo ? QStringLiteral("vu_wirlo.inf")
                                                      : QStringLiteral("vu_stationen.inf"));
    if (pfad.isEmpty())
        return 0;
    SZugang erste;
    SZugang alternative;
    bool mit_alternative = false;
    bool passwort_codiert = false;
    bool anzeige_gelesen = false;
    // Emptied before reading, or columns of an earlier file would remain beside the new ones.
    fvu_spalten.clear();
    // Needed before the file is read, because the callback already stores display settings while
    // it runs.
    registriere_anwendung_einstellungen();
    const bool gelesen = lese_verbindungsdatei(pfad, [&](const CQIOZeileExcel& zeile) {
        const CQString s = zeile.gib_element(0);
        // Handled before the fields are joined, since it needs them one by one: "COL-Def;NAME;KEY"
        // stores "NAME" under "KEY". A line without a key is skipped, and for a repeated key the
        // last line counts.
        if (s == QLatin1String("COL-Def")) {
            const CQString schluessel = zeile.gib_anzahl() > 2 ? zeile.gib_element(2) : CQString();
            if (!schluessel.isEmpty())
                fvu_spalten[schluessel] = zeile.gib_element(1);
            return;
        }
        const CQString w = wert_ab_feld1(zeile);
        // Maps each key to the variable it fills. The pointers lead to locals of the enclosing
        // function, which is fine because the callback runs only during lese_verbindungsdatei.
        const struct {
            const char* schluessel;
            CQString* ziel;
        } texte[] = {{"DB-Name", &erste.name},       {"DB-Host", &erste.host},
                     {"DB-User", &erste.benutzer},   {"DB-Passwort", &erste.passwort},
                     {"SELECT-Status", &fvu_select_status}, {"SELECT-HV", &fvu_select_hv}};
        for (const auto& t : texte)
            if (s == QLatin1String(t.schluessel)) {
                *t.ziel = w;
                return;
            }
        const struct {
            const char* schluessel;
            CQString* ziel;
        } alternativ[] = {{"DB-Name1", &alternative.name},         {"DB-Host1", &alternative.host},
                          {"DB-User1", &alternative.benutzer},     {"DB-Passwort1", &alternative.passwort},
                          {"SELECT-Status1", &alternative.select_status}};
        for (const auto& t : alternativ)
            if (s == QLatin1String(t.schluessel)) {
                *t.ziel = w;
                // One line of the alternative access is enough to switch on the second attempt;
                // what it does not name is filled in later from the first.
                mit_alternative = true;
                return;
            }
        // Fills the same variable as DB-Passwort, so the later line in the file wins. The flag
        // makes both accesses' passwords go through passwort_der_datei.
        if (s == QLatin1String("DB-PasswortV")) {
            erste.passwort = w;
            passwort_codiert = true;
        } else if (s == QLatin1String("DB-Treiber")) {
            erste.typ = gib_datenbanktyp(w);
        } else if (s == QLatin1String("DB-Treiber1")) {
            alternative.typ = gib_datenbanktyp(w);
            mit_alternative = true;
        } else {
            for (const auto& a : kVuAnzeige)
                if (s == QLatin1String(a.schluessel)) {
                    setze_einstellung_wert(a.einstellung, CQString(w.trimmed()));
                    anzeige_gelesen = true;
                }
        }
    });
    if (!gelesen) {
        if (wirlo)
            CQCat::gib_instanz()->warn(tr_db("Datei kann nicht geöffnet werden: %1").arg(pfad));
        return 0;
    }
    CQCat::gib_instanz()->info(tr_db("Konfiguration VU Stationen: %1").arg(pfad));
    // E_JA stands for a file without any of the display keys; a single one of them is enough for
    // E_NEIN.
    setze_einstellung_wert(kVuStatConf, anzeige_gelesen ? E_NEIN : E_JA);
    // A file with just DB-Host1 thus gets name, user, password and driver of the first access.
    // This must happen before the passwords are decoded below, or a password taken over would be
    // decoded twice.
    if (mit_alternative) {
        if (alternative.name.isEmpty()) alternative.name = erste.name;
        if (alternative.host.isEmpty()) alternative.host = erste.host;
        if (alternative.benutzer.isEmpty()) alternative.benutzer = erste.benutzer;
        if (alternative.passwort.isEmpty()) alternative.passwort = erste.passwort;
        if (alternative.typ == eKeineAngabe) alternative.typ = erste.typ;
        if (alternative.select_status.isEmpty()) alternative.select_status = fvu_select_status;
    }
    // A status statement without a database name means that the stations lie in the main database.
    // Its connection is borrowed, and fvu_geteilt keeps the closing function from touching it.
    if (erste.name.isEmpty() && !fvu_select_status.isEmpty()) {
        fvu_verbindung = CIDataBase::gib_datenbank();
        fvu_geteilt = true;
        fvu_verbunden = true;
        return 1;
    }
    if (wirlo || passwort_codiert) {
        erste.passwort = passwort_der_datei(erste.passwort);
        if (mit_alternative)
            alternative.passwort = passwort_der_datei(alternative.passwort);
    }
    if (braucht_host(erste.typ) && erste.host.isEmpty())
        return 0;
    const QString titel = QStringLiteral("VU-Stationen-Datenbank:");
    CQCat* cat = CQCat::gib_instanz();
    SZugang z = erste;
    // At most two rounds: the first access, then the alternative one if the file names it.
    for (int versuch = 0; versuch < 2; ++versuch) {
        fvu_datenbankname = z.name;
        cat->info(titel + QStringLiteral(" Driver '%1'").arg(gib_treiber_beschreibung(z.typ)));
        cat->info(titel + QStringLiteral(" Name '%1'").arg(z.name));
        // In the second round this frees the object whose opening has just failed. A borrowed main
        // connection is left alone.
        if (fvu_verbindung && !fvu_geteilt)
            delete fvu_verbindung;
        fvu_geteilt = false;
        fvu_verbindung = new CCDataBase(gib_treibername(z.typ), CQString("VU_DB"),
                                        CQString("VU_WIRLO"), true);
        fvu_verbindung->setze_datenbankname(z.name);
        if (!z.host.isEmpty())
            cat->info(titel + QStringLiteral(" Host '%1'").arg(z.host));
        if (!z.benutzer.isEmpty())
            cat->info(titel + QStringLiteral(" User '%1'").arg(z.benutzer));
        // The log shows that a password is set, but not its text.
        if (!z.passwort.isEmpty())
            cat->info(titel + QStringLiteral(" Passw. ***"));
        fvu_verbindung->setze_benutzer(z.benutzer);
        fvu_verbindung->setze_passwort(z.passwort);
        fvu_verbindung->setze_host(z.host);
        if (fvu_verbindung->ist_offen()) {
            cat->warn(tr_db("Datenbank ist bereits geöffnet."));
            return 1;
        }
        QString fehler;
        if (fvu_verbindung->oeffne_datenbank(fehler, 400, false)) {
            fvu_verbunden = true;
            return 1;
        }
        if (versuch > 0 || !mit_alternative)
            break;
        cat->warn(titel + QLatin1Char(' ') + tr_db("Umschaltung auf alternative Datenbank"));
        z = alternative;
        // The statement has to change together with the database, since the alternative one may
        // have other tables.
        fvu_select_status = alternative.select_status;
    }
    // The unopened object stays in fvu_verbindung until a later attempt replaces it, so users of
    // gib_vu_verbindung must check ist_offen and not just for null.
    return -1;
}

void schliesse_vu_stationen_datenbank()
{
    // The borrowed connection belongs to CIDataBase and stays open. The flags stay set too, so the
    // next opening takes the short way.
    if (fvu_geteilt)
        return;
    if (!fvu_verbindung)
        return;
    if (fvu_verbindung->ist_offen())
        fvu_verbindung->schliesse_datenbank();
    delete fvu_verbindung;
    // Cleared after the delete so that neither a second close nor the next opening uses the freed
    // object.
    fvu_verbindung = nullptr;
    fvu_verbunden = false;
}

CCDataBase* gib_vu_verbindung() { return fvu_verbindung; }

bool ist_modul_vu_stationen(const bool& verbunden)
{
    if (gib_ovmisc_kundenversion() == 41) return false;
    // As long as verbunden is false the module counts as present without a look at the connection;
    // with true the connection must really be open.
    return !verbunden || (fvu_verbindung && fvu_verbindung->ist_offen());
}
bool ist_vu_geteilt() { return fvu_geteilt; }
const CQString& gib_vu_select_status() { return fvu_select_status; }
const CQString& gib_vu_select_hv() { return fvu_select_hv; }
// Returned by reference to the module's own map, which the next reading of the file empties and
// refills; copy it to keep the contents.
const std::map<CQString, CQString>& gib_vu_spalten() { return fvu_spalten; }
const CQString& gib_vu_datenbankname() { return fvu_datenbankname; }
