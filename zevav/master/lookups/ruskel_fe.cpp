/*
 * Loads place, street and station lists from the database and a substation list from a file, and
 * keeps them in one store for the whole process. The lese functions fill the store, the gib
 * functions return copies or translate between names and numbers. Districts and street or station
 * lists carry a key naming what they were loaded for, and a request with the same key is answered
 * without a query. A number lookup sees only what was loaded before, so municipalities have to be
 * read before districts. Failures are reported where they occur, and the returned error texts are
 * empty.
 */
#include "zevav/master/lookups/ruskel_fe.h"

#include "zevav/app/start_modul.h"
#include "zevav/db/cidatabase.h"

#include "foundation/core/cbasis.h"
#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/core/io/cqiozeileexcel.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqiodatei.h"

#include <QFileInfo>

#include <array>
#include <set>

namespace {

ORV_RECORD_FUNKTION(ruskel_klasse, "CRUSKEL_fe")

// Longest line of "uw.inf" taken; longer ones are passed over.
constexpr int MAX_ZEILENLAENGE = 1024;

// One independent set of lists. Both maps lead from the shown name to its number, with the empty
// name at 0. ortsteil_schluessel is the municipality number the districts belong to,
// liste_schluessel the district number the streets or stations belong to; an empty key means that
// the next request reads again.
struct SSatz {
    CRUSKEL_fe::Karte gemeinden;
    CRUSKEL_fe::Karte ortsteile;
    QStringList liste;
    CQString ortsteil_schluessel;
    CQString liste_schluessel;
};

// The four ortsteil lists are parallel: the same index means the same station. They are filled
// together in lese_stationen_ortsteil and must be changed together.
struct SListen {
    std::array<SSatz, 3> saetze;
    QStringList uw;
    QStringList abgaenge;
    QStringList ortsteil_kennungen;
    QStringList ortsteil_namen;
    QStringList ortsteil_leistungen;
    QStringList ortsteil_kunden;
};

SListen& listen()
{
    // Created on first use and kept to the end of the program, so every caller sees what the last
    // load left.
    static SListen l;
    return l;
}

// Sets other than 0 and 1 use set 2.
SSatz& satz(int nr)
{
    return listen().saetze[nr == 0 || nr == 1 ? static_cast<size_t>(nr) : 2u];
}

CQString zahl_text(int zahl)
{
    return CQString(QString::number(zahl));
}

// The decimal number of the text; false for anything else.
bool als_zahl(const CQString& text, int& zahl)
{
    // Spaces around the number are accepted. Other characters, an empty text or a value outside
    // the range of int give false: " 12 " is 12, "12a" is refused.
    bool ok = false;
    zahl = text.trimmed().toInt(&ok, 10);
    return ok;
}

// Ties the wait cursor to a scope, so that the many early returns and exceptions also take it
// back. Copying is forbidden because each copy would switch it off once more.
class CWarteCursor {
public:
    CWarteCursor() { setze_wartecursor(true); }
    ~CWarteCursor() { setze_wartecursor(false); }
    CWarteCursor(const CWarteCursor&) = delete;
    CWarteCursor& operator=(const CWarteCursor&) = delete;
};

// The query, or false after a report.
bool fuehre_aus(CSqlAbfrage& abfrage, const CQString& sql, const CSqlFelder& werte, const char* funktion,
                const char* tabelle)
{
    // The query has already run when it gets here; an inactive one has failed. The function and
    // table names only label the report.
    if (abfrage.isActive()) return true;
    CIDataBase::melde_sql_fehler(abfrage, sql, werte, ruskel_klasse(), CQString(funktion), CQString(tabelle));
    return false;
}

CQString text(CCDataBase* db, const QVariant& wert)
{
    // Trimmed so that names used as map keys and names read back from a box compare equal.
    return CQString(QString(db->gib_text(wert)).trimmed());
}

}  // namespace

QString CRUSKEL_fe::gib_uw_datei()
{
    return QFileInfo(gib_zevav_systemverzeichnis()).absoluteFilePath() + QStringLiteral("/uw.inf");
}

CQString CRUSKEL_fe::lese_uw_daten()
{
    CWarteCursor cursor;
    listen().uw.clear();
    // The set sorts the names and drops duplicates. It starts with the empty entry, which is all
    // that remains when the file can't be read.
    std::set<CQString> namen{CQString()};
    const QString pfad = gib_uw_datei();
    CQIODatei datei{CQString(pfad)};
    if (!QFileInfo(pfad).isFile() || !datei.oeffne(true, false, true, false, false)) {
        CQCat::gib_instanz()->error(
            CQString(QStringLiteral("Datei kann nicht geöffnet werden (UW-Daten): %1").arg(pfad)));
    } else {
        // After an exception the names read so far are kept, and control goes on to close the file
        // and fill the list.
        try {
            // Set before the first line is split, because the separator decides how many fields a
            // line has.
            const CFeldtrennerWechsel trenner('\t');
            CQString zeile;
            int zaehler = 0;
            int zu_lang = 0;
            CQIOZeileExcel teile;
            while (datei.lese_zeile(zeile, zaehler, true, MAX_ZEILENLAENGE, zu_lang)) {
                teile.lese_zeile(zeile, true);
                // A valid line is one name without a tab. A line such as Nord, tab, 12 has two
                // fields and is skipped with a warning.
                if (teile.gib_anzahl() != 1) {
                    CQCat::gib_instanz()->warn(CQString(QStringLiteral("UW-Daten: Zeile %1 mit %2 Feldern übergangen")
                                                            .arg(zaehler)
                                                            .arg(teile.gib_anzahl())));
                    continue;
                }
                const CQString name = teile.gib_element(0);
                if (name != QLatin1String("!")) namen.insert(name);
            }
            // Over-long lines cost only themselves here and are reported once as a count, whereas
            // the PSA reader refuses its whole file.
            if (zu_lang > 0)
                CQCat::gib_instanz()->warn(
                    CQString(QStringLiteral("UW-Daten: %1 zu lange Zeilen übergangen").arg(zu_lang)));
        } catch (CFehlerBasis& fehler) {
            CQCat::gib_instanz()->error(CQString("Fehler beim Lesen der UW-Daten-Dateien"));
            fang_melde(fehler);
        }
        datei.schliesse();
    }
    for (const CQString& n : namen) listen().uw << n;
    return CQString();
}

CQString CRUSKEL_fe::lese_abgangsnummern()
{
    QStringList& l = listen().abgaenge;
    l.clear();
    l << QString();
    // With the empty entry this makes 26 entries, the numbers 0 to 24 included.
    for (int i = 0; i <= 24; ++i) l << QString::number(i);
    return CQString();
}

// Has no key and queries on every call. The map is emptied first, so without a database or after a
// failed query only the empty entry is left.
CQString CRUSKEL_fe::lese_gemeinde(int nr)
{
    Karte& karte = satz(nr).gemeinden;
    karte.clear();
    // The number 0 of the empty entry is also what lese_ortsteile understands as all
    // municipalities.
    karte[CQString()] = 0;
    CCDataBase* db = CIDataBase::gib_datenbank();
    if (!db) return CQString();
    CWarteCursor cursor;
    const CQString sql("SELECT int_nr, o_name FROM lokation_ort");
    const CSqlFelder werte;
    CSqlAbfrage abfrage(sql, werte, db, true);
    if (!fuehre_aus(abfrage, sql, werte, "lese_gemeinde", "lokation_ort")) return CQString();
    while (abfrage.next()) {
        CIDataBase::protokolliere_sql_zeile(abfrage, 2, false);
        if (!abfrage.isValid()) continue;
        const CQString name = text(db, abfrage.value(1));
        if (name.isEmpty()) continue;
        // When a name occurs twice, the row read later sets the number.
        karte[name] = db->gib_int(abfrage.value(0));
    }
    return CQString();
}

// Loads the districts of one municipality, or of all for the number 0. It clears the key and
// doesn't set it; that is left to gib_ortsteile, so after a direct call the next request reads
// again.
CQString CRUSKEL_fe::lese_ortsteile(int nr, const CQString& gemeinde_nr)
{
    SSatz& s = satz(nr);
    // No number (a name not in the map): no districts, never those of the
    // last load.
    if (!gemeinde_nr.isEmpty() && gemeinde_nr == s.ortsteil_schluessel) return CQString();
    // The map no longer belongs to the key: the next gib_ortsteile of the
    // key reads again.
    s.ortsteil_schluessel = CQString();
    s.ortsteile.clear();
    s.ortsteile[CQString()] = 0;
    CCDataBase* db = CIDataBase::gib_datenbank();
    if (!db) return CQString();
    const bool alle = gemeinde_nr == QLatin1String("0");
    int nummer = 0;
    // A text that is no number finds no rows.
    if (!alle && !als_zahl(gemeinde_nr, nummer)) return CQString();
    CWarteCursor cursor;
    CSqlFelder werte;
    CQString sql("SELECT ort, int_nr, ot_name FROM lokation_ortsteil");
    if (!alle) {
        sql += CQString(" WHERE ort = ?");
        werte.binde(nummer);
    }
    CSqlAbfrage abfrage(sql, werte, db, true);
    if (!fuehre_aus(abfrage, sql, werte, "lese_ortsteile", "lokation_ortsteil")) return CQString();
    while (abfrage.next()) {
        CIDataBase::protokolliere_sql_zeile(abfrage, 2, false);
        if (!abfrage.isValid()) continue;
        const CQString name = text(db, abfrage.value(2));
        const int ortsteil = db->gib_int(abfrage.value(1));
        if (alle) {
            // Looks in the municipalities of the same set. If they aren't loaded, the part behind
            // the dots stays empty.
            const CQString gemeinde = gib_gemeindename(nr, zahl_text(db->gib_int(abfrage.value(0))));
            // The municipality in the entry keeps districts of the same name apart, which would
            // otherwise overwrite each other: Nord..Astadt and Nord..Bstadt are two entries.
            s.ortsteile[CQString(name + QStringLiteral("..") + gemeinde)] = ortsteil;
        } else if (!name.isEmpty()) {
            s.ortsteile[name] = ortsteil;
        }
    }
    return CQString();
}

// Fills the list of a set from one of two sources: set 0 gets the streets of the district, the
// other sets get stations. Without a database or after a failed query the list is left without
// even the empty entry.
CQString CRUSKEL_fe::lese_station(int nr, const CQString& ortsteil_nr, bool nur_aktive)
{
    SSatz& s = satz(nr);
    // The key holds the district alone and not nur_aktive, so a kept list is returned whatever
    // that flag says. vergiss_ortsteil1 forces a new read for set 1.
    if (!ortsteil_nr.isEmpty() && ortsteil_nr == s.liste_schluessel) return CQString();
    s.liste_schluessel = CQString();
    s.liste.clear();
    CCDataBase* db = CIDataBase::gib_datenbank();
    if (!db) return CQString();
    // Collects the entries sorted and without duplicates; the empty entry is there from the start.
    std::set<CQString> eintraege{CQString()};
    CSqlFelder werte;
    CQString sql;
    const char* tabelle = nullptr;
    if (nr == 0) {
        int nummer = 0;
        // A text that is no number finds no streets.
        if (!als_zahl(ortsteil_nr, nummer)) {
            s.liste << QString();
            return CQString();
        }
        tabelle = "lokation_strasse";
        sql = CQString("SELECT ort, ortsteil, str_name FROM lokation_strasse WHERE ortsteil = ?");
        werte.binde(nummer);
    } else {
        tabelle = "Qarvel_station";
        // The name of the substring function depends on the database and can't be bound, so it is
        // put into the text; the values stay bound. The first three characters of the station
        // number are the district: 123 finds 1234567.
        sql = CQString(QStringLiteral("SELECT statd_ext_name, statd_name, statd_kz_aktiv FROM Qarvel_station "
                                      "WHERE %1(statd_ext_name, 1, 3) = ?")
                           .arg(QString(db->gib_substr_funktion())));
        werte.binde(QString(ortsteil_nr));
        if (nur_aktive) {
            sql += CQString(" AND statd_kz_aktiv = ?");
            werte.binde(QStringLiteral("A"));
        }
    }
    CWarteCursor cursor;
    CSqlAbfrage abfrage(sql, werte, db, true);
    if (!fuehre_aus(abfrage, sql, werte, "lese_station", tabelle)) return CQString();
    while (abfrage.next()) {
        CIDataBase::protokolliere_sql_zeile(abfrage, 2, false);
        if (!abfrage.isValid()) continue;
        if (nr == 0) {
            const CQString strasse = text(db, abfrage.value(2));
            if (!strasse.isEmpty()) eintraege.insert(strasse);
        } else {
            // The station number has to come first, because lese_stationen_ortsteil cuts it out of
            // the entry again.
            eintraege.insert(CQString(text(db, abfrage.value(0)) + QLatin1Char(' ') + text(db, abfrage.value(1)) +
                                      QLatin1Char(' ') + text(db, abfrage.value(2))));
        }
    }
    for (const CQString& e : eintraege) s.liste << e;
    return CQString();
}

// Finds active stations only, those marked A. If several rows match, the last one counts; if none
// does, the defaults with an empty name come back, which ist_station takes as not found.
CStationsdaten CRUSKEL_fe::gib_stationsname(const CQString& kennung)
{
    CStationsdaten daten;
    CCDataBase* db = CIDataBase::gib_datenbank();
    if (!db) return daten;
    const CQString sql("SELECT statd_ext_name, statd_name, statd_kz_aktiv, versorgung, bereit_leist FROM "
                       "Qarvel_station WHERE statd_kz_aktiv = ? AND statd_ext_name = ?");
    CSqlFelder werte;
    werte.binde(QStringLiteral("A"));
    werte.binde(QString(kennung));
    CWarteCursor cursor;
    CSqlAbfrage abfrage(sql, werte, db, true);
    if (!fuehre_aus(abfrage, sql, werte, "gib_stationsname", "Qarvel_station")) return daten;
    while (abfrage.next()) {
        CIDataBase::protokolliere_sql_zeile(abfrage, 5, false);
        if (!abfrage.isValid()) continue;
        daten.fleistung = db->gib_double_roh(abfrage.value(4));
        // The search is case-sensitive and accepts the word anywhere in the supply text.
        daten.fkundenstation = QString(text(db, abfrage.value(3))).contains(QLatin1String("Kunde"));
        daten.fname = text(db, abfrage.value(1));
    }
    return daten;
}

CRUSKEL_fe::Karte CRUSKEL_fe::gib_gemeinden(int nr)
{
    return satz(nr).gemeinden;
}

CRUSKEL_fe::Karte CRUSKEL_fe::gib_geladene_ortsteile(int nr)
{
    return satz(nr).ortsteile;
}

QStringList CRUSKEL_fe::gib_geladene_liste(int nr)
{
    return satz(nr).liste;
}

CRUSKEL_fe::Karte CRUSKEL_fe::gib_ortsteile(int nr, const CQString& gemeinde_nr)
{
    lese_ortsteile(nr, gemeinde_nr);
    // Set after the call, because lese_ortsteile clears the key whenever it reads. It is set
    // whatever the query gave; setze_ortsteile_zurueck makes the next call read again.
    satz(nr).ortsteil_schluessel = gemeinde_nr;
    return satz(nr).ortsteile;
}

QStringList CRUSKEL_fe::gib_strassen_oder_stationen(int nr, const CQString& ortsteil_nr)
{
    // Loads active and inactive stations alike. The key is set afterwards for the same reason as
    // in gib_ortsteile.
    lese_station(nr, ortsteil_nr, false);
    satz(nr).liste_schluessel = ortsteil_nr;
    return satz(nr).liste;
}

namespace {

// Searches the map from the value side and returns the first name with that number. In a full
// district list this is the whole entry, municipality included.
CQString name_zur_nummer(const CRUSKEL_fe::Karte& karte, const CQString& nummer)
{
    int zahl = 0;
    bool ok = false;
    zahl = nummer.toInt(&ok, 10);
    if (!ok) return CQString();
    for (const auto& [name, n] : karte)
        if (n == zahl) return name;
    return CQString();
}

CQString nummer_zum_namen(const CRUSKEL_fe::Karte& karte, const CQString& name)
{
    // find leaves the map unchanged, where the index operator would add the missing name. An
    // unknown name gives an empty text, which differs from the 0 of the empty entry.
    const auto it = karte.find(name);
    return it == karte.end() ? CQString() : zahl_text(it->second);
}

}  // namespace

CQString CRUSKEL_fe::gib_gemeindename(int nr, const CQString& nummer)
{
    return name_zur_nummer(satz(nr).gemeinden, nummer);
}

CQString CRUSKEL_fe::gib_ortsteilname(int nr, const CQString& nummer)
{
    return name_zur_nummer(satz(nr).ortsteile, nummer);
}

CQString CRUSKEL_fe::gib_gemeinde_nr(int nr, const CQString& name)
{
    return nummer_zum_namen(satz(nr).gemeinden, name);
}

CQString CRUSKEL_fe::gib_ortsteil_nr(int nr, const CQString& eintrag)
{
    return nummer_zum_namen(satz(nr).ortsteile, eintrag);
}

// Drops only the key. The map stays in place and can still be searched until the next load.
void CRUSKEL_fe::setze_ortsteile_zurueck(int nr)
{
    satz(nr).ortsteil_schluessel = CQString();
}

void CRUSKEL_fe::vergiss_ortsteil1()
{
    satz(1).liste_schluessel = CQString();
}

bool CRUSKEL_fe::ist_station(const CQString& kennung)
{
    // Other lengths are turned down without a query, as lese_stationen_ortsteil also takes seven
    // characters for a station number.
    if (QString(kennung).size() != 7) return false;
    return !gib_stationsname(kennung).fname.isEmpty();
}

// Collects the details of the stations of one district, with a query of its own for each station
// found.
QStringList CRUSKEL_fe::lese_stationen_ortsteil(const CQString& ortsteil, bool nur_aktive)
{
    CWarteCursor cursor;
    SListen& l = listen();
    l.ortsteil_kennungen.clear();
    l.ortsteil_namen.clear();
    l.ortsteil_leistungen.clear();
    l.ortsteil_kunden.clear();
    // The district is looked up in set 1, so its districts must be loaded and the text must match
    // an entry there exactly, including the municipality part if the full list was loaded.
    lese_station(1, gib_ortsteil_nr(1, ortsteil), nur_aktive);
    const QStringList eintraege = satz(1).liste;
    for (const QString& e : eintraege) {
        const QString kennung = e.left(7);
        if (kennung.isEmpty()) continue;
        // Only active stations are found here. With nur_aktive false an inactive one still appears
        // in the lists, but with an empty name, the power 0 and Nein.
        const CStationsdaten d = gib_stationsname(CQString(kennung));
        l.ortsteil_kennungen << kennung;
        l.ortsteil_namen << QString(d.fname);
        // A station without a power counts 0 in the generator's list.
        const double leistung = d.fleistung == CStationsdaten::NICHT_GESETZT ? 0.0 : d.fleistung;
        // Written without needless decimals and independent of the locale: 630.0 becomes 630.
        l.ortsteil_leistungen << QStringLiteral("%1").arg(leistung);
        l.ortsteil_kunden << (d.fkundenstation ? QStringLiteral("Ja") : QStringLiteral("Nein"));
    }
    return l.ortsteil_kennungen;
}

// These three lists belong to the numbers returned by the last lese_stationen_ortsteil and are
// replaced by the next call.
QStringList CRUSKEL_fe::gib_ortsteil_stationsnamen() { return listen().ortsteil_namen; }
QStringList CRUSKEL_fe::gib_ortsteil_leistungen() { return listen().ortsteil_leistungen; }
QStringList CRUSKEL_fe::gib_ortsteil_kundenstationen() { return listen().ortsteil_kunden; }

// Empty until lese_uw_daten has run; nothing is loaded on demand.
QStringList CRUSKEL_fe::gib_uw_liste()
{
    return listen().uw;
}

// Likewise needs lese_abgangsnummern first.
QStringList CRUSKEL_fe::gib_abgangsliste()
{
    return listen().abgaenge;
}
