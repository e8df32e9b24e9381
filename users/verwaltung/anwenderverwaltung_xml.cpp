#include "users/verwaltung/anwenderverwaltung_xml.h"

#include "foundation/core/cfehler.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/cqkrypt.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqlname.h"
#include "foundation/db/sqltexte.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/cqiodatei.h"
#include "foundation/widgets/rechte.h"
#include "foundation/steuer/dezimaltrennzeichen.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/cxmlschreiber.h"
#include "users/db/cbvdatabase.h"
#include "users/rechte/caclgroup.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSysInfo>

#include <map>
#include <set>

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
#include <QXmlInputSource>
#include <QXmlSimpleReader>

namespace {
// Module tags, in the order of the module numbers 0..4.
const char* const MODUL_TAGS[5] = {"zevav", "gas", "wasser", "fernwaerme", "abwasser"};
const char* const PBKDF2_PRAEFIX = "pbkdf2-sha256$";

void melde(int typ, const char* methode, const QString& text)
{
    protokolliere_meldung(typ, kurzausgabe_klasse(), CQString(methode), CQString(text));
}

bool ist_base64(const QString& text)
{
    if (text.isEmpty()) return false;
    for (const QChar zeichen : text) {
        if (zeichen == QLatin1Char('=')) continue;
        if (zeichen.unicode() > 127 ||
            !CQKrypt::ist_base64_zeichen(static_cast<char>(zeichen.unicode())))
            return false;
    }
    return true;
}

// "pbkdf2-sha256$<iterations>$<salt>$<hash>" with a positive count.
bool ist_pbkdf2_form(const QString& text)
{
    if (!text.startsWith(QLatin1String(PBKDF2_PRAEFIX))) return false;
    const QStringList teile = text.split(QLatin1Char('$'));
    if (teile.size() != 4) return false;
    bool ok = false;
    const int iterationen = teile[1].toInt(&ok);
    return ok && iterationen > 0 && ist_base64(teile[2]) && ist_base64(teile[3]);
}

// The SHA-256 digest form (Base64, 44 characters).
bool ist_digest_form(const QString& text)
{
    return text.size() == 44 && text.endsWith(QLatin1Char('=')) && ist_base64(text);
}

bool ist_rechtkuerzel(const QString& code)
{
    return recht_aus_kennung(CQString(code)) != 99999999;
}

// The user-management database with its connection and the two table
// descriptions; names checked before they enter SQL text.
struct CBVZugriff {
    CCDataBase* db = nullptr;
    CDBTabelle* gruppen = nullptr;
    CDBTabelle* benutzer = nullptr;
    CQString gruppen_tabelle;
    CQString benutzer_tabelle;

    bool hat_spalte(const CDBTabelle* tabelle, unsigned spalte) const
    {
        return tabelle != nullptr && tabelle->gib_index(spalte, false) >= 0 &&
               ist_sql_name(tabelle->gib_spaltenname(spalte));
    }
    CQString gruppen_spalte(unsigned spalte) const { return gruppen->gib_spaltenname(spalte); }
    CQString benutzer_spalte(unsigned spalte) const { return benutzer->gib_spaltenname(spalte); }
};

// False when the database, its open connection or the group description is
// missing; benutzer may stay null.
bool hole_zugriff(CBVZugriff& zugriff, const char* methode)
{
    CBVDataBase* bv = gib_bv_datenbank();
    if (bv == nullptr) return false;
    zugriff.db = bv->gib_ccdb();
    if (zugriff.db == nullptr || !zugriff.db->ist_offen()) return false;
    zugriff.gruppen = bv->gib_tabelle(e_t_groups);
    zugriff.benutzer = bv->gib_tabelle(e_t_user);
    if (zugriff.gruppen == nullptr) return false;
    zugriff.gruppen_tabelle = bv->gib_tabellenname(e_t_groups);
    zugriff.benutzer_tabelle = bv->gib_tabellenname(e_t_user);
    bool namen_ok = ist_sql_name(zugriff.gruppen_tabelle) &&
                    zugriff.hat_spalte(zugriff.gruppen, e_gr_r_id) &&
                    zugriff.hat_spalte(zugriff.gruppen, e_gr_s_grpname);
    if (zugriff.benutzer != nullptr) {
        namen_ok = namen_ok && ist_sql_name(zugriff.benutzer_tabelle) &&
                   zugriff.hat_spalte(zugriff.benutzer, e_us_r_id) &&
                   zugriff.hat_spalte(zugriff.benutzer, e_us_g_ggid) &&
                   zugriff.hat_spalte(zugriff.benutzer, e_us_s_username);
    }
    if (!namen_ok) {
        melde(E_EINGABEFEHLER, methode,
              QObject::tr("Unzulässiger Tabellen- oder Spaltenname in der Datenbankbeschreibung"));
        return false;
    }
    return true;
}

// Groups of the table: id -> name, district, telephone.
struct SGruppenzeile {
    int id = 0;
    CQString name;
    CQString bezirk;
    CQString telefon;
};

bool lese_gruppenzeilen(const CBVZugriff& zugriff, std::vector<SGruppenzeile>& zeilen,
                        const char* methode)
{
    const bool mit_bezirk = zugriff.hat_spalte(zugriff.gruppen, e_gr_s_bezirk);
    const bool mit_telefon = zugriff.hat_spalte(zugriff.gruppen, e_gr_s_telefon);
    CQString sql =
        CQString("SELECT %1,%2")
            .arg(zugriff.gruppen_spalte(e_gr_r_id), zugriff.gruppen_spalte(e_gr_s_grpname));
    if (mit_bezirk) sql += CQString(",%1").arg(zugriff.gruppen_spalte(e_gr_s_bezirk));
    if (mit_telefon) sql += CQString(",%1").arg(zugriff.gruppen_spalte(e_gr_s_telefon));
    sql += CQString(" FROM %1 ORDER BY %2,%3")
               .arg(zugriff.gruppen_tabelle, zugriff.gruppen_spalte(e_gr_s_grpname),
                    zugriff.gruppen_spalte(e_gr_r_id));
    CSqlAbfrage abfrage(zugriff.db->passe_sql_an(sql), zugriff.db, true);
    if (!abfrage.isActive()) {
        zeige_sql_fehler(abfrage, sql, kurzausgabe_klasse(), CQString(methode),
                         zugriff.gruppen_tabelle);
        return false;
    }
    while (abfrage.next()) {
        SGruppenzeile zeile;
        zeile.id = zugriff.db->gib_int(abfrage.value(0));
        zeile.name = zugriff.db->gib_text(abfrage.value(1));
        int spalte = 2;
        if (mit_bezirk) zeile.bezirk = zugriff.db->gib_text(abfrage.value(spalte++));
        if (mit_telefon) zeile.telefon = zugriff.db->gib_text(abfrage.value(spalte++));
        zeilen.push_back(zeile);
    }
    return true;
}

// Optional text columns of a user, in the order of the file.
struct SBenutzerfeld {
    unsigned spalte;
    const char* tag;
};
const SBenutzerfeld BENUTZER_TEXTFELDER[] = {
    {e_us_s_userlang, "userlang"}, {e_us_s_abteilung, "abteilung"}, {e_us_s_telefon, "telefon"},
    {e_us_s_telefax, "telefax"},   {e_us_s_email, "email"},         {e_us_s_bemerkung, "bemerkung"},
};

}  // namespace

// ---------------------------------------------------------------------------
// Export

bool exportiere_anwenderverwaltung_xml(const CQString& pfad)
{
    static const char* const METHODE = "exportiere_anwenderverwaltung_xml";
    CBVZugriff zugriff;
    if (!hole_zugriff(zugriff, METHODE)) return false;

    melde(E_DEBUG, METHODE, QObject::tr("Exportieren in Datei %1").arg(pfad));

    std::vector<SGruppenzeile> gruppen;
    if (!lese_gruppenzeilen(zugriff, gruppen, METHODE)) return false;
    if (zugriff.benutzer == nullptr) return false;
    std::map<int, CQString> gruppenname;
    for (const SGruppenzeile& gruppe : gruppen) gruppenname.emplace(gruppe.id, gruppe.name);

    // All users in one reading, so that the file shows one state.
    const CDBTabelle* tab = zugriff.benutzer;
    std::vector<std::pair<unsigned, int>> position;  // column -> value position
    CQString sql =
        CQString("SELECT %1,%2")
            .arg(zugriff.benutzer_spalte(e_us_s_username), zugriff.benutzer_spalte(e_us_g_ggid));
    int naechste = 2;
    auto nimm = [&](unsigned spalte) {
        if (!zugriff.hat_spalte(tab, spalte)) return;
        sql += CQString(",%1").arg(zugriff.benutzer_spalte(spalte));
        position.emplace_back(spalte, naechste++);
    };
    nimm(e_us_s_kennwort);
    nimm(e_us_s_right);
    for (unsigned spalte : BV_MODUL_SPALTEN) nimm(spalte);
    for (const SBenutzerfeld& feld : BENUTZER_TEXTFELDER) nimm(feld.spalte);
    sql += CQString(" FROM %1 ORDER BY %2")
               .arg(zugriff.benutzer_tabelle, zugriff.benutzer_spalte(e_us_s_username));
    auto wert_pos = [&](unsigned spalte) {
        for (const auto& eintrag : position)
            if (eintrag.first == spalte) return eintrag.second;
        return -1;
    };

    struct SBenutzerzeile {
        CQString name;
        int gruppe = 0;
        std::map<unsigned, QVariant> werte;
    };
    std::vector<SBenutzerzeile> benutzer;
    {
        CSqlAbfrage abfrage(zugriff.db->passe_sql_an(sql), zugriff.db, true);
        if (!abfrage.isActive()) {
            zeige_sql_fehler(abfrage, sql, kurzausgabe_klasse(), CQString(METHODE),
                             zugriff.benutzer_tabelle);
            return false;
        }
        while (abfrage.next()) {
            SBenutzerzeile zeile;
            zeile.name = zugriff.db->gib_text(abfrage.value(0));
            zeile.gruppe = zugriff.db->gib_int(abfrage.value(1));
            for (const auto& eintrag : position)
                zeile.werte[eintrag.first] = abfrage.value(eintrag.second);
            if (!zeile.name.isEmpty()) benutzer.push_back(zeile);
        }
    }
    if (benutzer.empty()) {
        melde(E_EINGABEFEHLER, METHODE,
              QObject::tr("Keine Anwender in der Anwendertabelle - Datei %1 wird nicht geschrieben")
                  .arg(pfad));
        return false;
    }

    CDezimaltrennzeichenWechsel komma(',');
    CQIODatei datei(pfad);
    if (!datei.oeffne(false, true, true, false, true)) {
        throw CQFehler(
            E_EINGABEFEHLER, kurzausgabe_klasse(), CQString(METHODE),
            CQString(QObject::tr("Kann Datei '%1' nicht zum Schreiben oeffnen").arg(pfad)));
    }
    {
        CXmlSchreiber schreiber(datei, nullptr, 10, 99999999u, CQString(),
                                CQString("Anwenderverwaltung"), 0, 0, CQString());
        schreiber.oeffne_element(CQString("Anwenderverwaltung"), CQString("Gruppenliste"));
        const bool mit_bezirk = zugriff.hat_spalte(zugriff.gruppen, e_gr_s_bezirk);
        const bool mit_telefon = zugriff.hat_spalte(zugriff.gruppen, e_gr_s_telefon);
        for (const SGruppenzeile& gruppe : gruppen) {
            schreiber.oeffne_element(CQString("Gruppenliste"), CQString("Gruppe"));
            schreiber.schreibe_element_wenn_text(CQString("grpname"), gruppe.name);
            if (mit_bezirk) schreiber.schreibe_element_wenn_text(CQString("bezirk"), gruppe.bezirk);
            if (mit_telefon)
                schreiber.schreibe_element_wenn_text(CQString("telefon"), gruppe.telefon);
        }

        schreiber.oeffne_element(CQString("Anwenderverwaltung"), CQString("Benutzerliste"));
        const CQString hostname(QSysInfo::machineHostName());
        for (const SBenutzerzeile& zeile : benutzer) {
            auto text = [&](unsigned spalte) {
                const auto gefunden = zeile.werte.find(spalte);
                return gefunden == zeile.werte.end() ? CQString()
                                                     : zugriff.db->gib_text(gefunden->second);
            };
            schreiber.oeffne_element(CQString("Benutzerliste"), CQString("Benutzer"));
            schreiber.schreibe_element_wenn_text(CQString("username"), zeile.name);
            const auto gruppe = gruppenname.find(zeile.gruppe);
            if (gruppe != gruppenname.end()) {
                schreiber.schreibe_element_wenn_text(CQString("ggid"), gruppe->second);
            } else {
                melde(E_WARNUNG, METHODE,
                      QObject::tr("Gruppe von %1 nicht in der Gruppentabelle").arg(zeile.name));
            }
            // Only the non-reversible PBKDF2 form leaves the database.
            const CQString kennwort = text(e_us_s_kennwort);
            if (ist_pbkdf2_form(kennwort))
                schreiber.schreibe_element_wenn_text(CQString("kennwort"), kennwort);
            const CQString recht = text(e_us_s_right);
            if (ist_rechtkuerzel(recht))
                schreiber.schreibe_element_wenn_text(CQString("aright"), recht);
            for (int modul = 0; modul < 5; ++modul) {
                const unsigned spalte = BV_MODUL_SPALTEN[modul];
                bool recht_modul = false;
                const auto gefunden = zeile.werte.find(spalte);
                if (gefunden != zeile.werte.end())
                    recht_modul = zugriff.db->gib_bool(gefunden->second, false);
                schreiber.schreibe_element(CQString(MODUL_TAGS[modul]),
                                           CQString(recht_modul ? "1" : "0"));
            }
            if (zugriff.hat_spalte(tab, e_us_s_hostname))
                schreiber.schreibe_element_wenn_text(CQString("hostname"), hostname);
            for (const SBenutzerfeld& feld : BENUTZER_TEXTFELDER) {
                if (wert_pos(feld.spalte) < 0) continue;
                schreiber.schreibe_element_wenn_text(CQString(feld.tag), text(feld.spalte));
            }
        }
        schreiber.schliesse_alle();
    }
    if (!datei.schliesse()) {
        throw CQFehler(
            E_EINGABEFEHLER, kurzausgabe_klasse(), CQString(METHODE),
            CQString(QObject::tr("Kann Datei '%1' nicht zum Schreiben oeffnen").arg(pfad)));
    }
    return true;
}

// ---------------------------------------------------------------------------
// Reader

namespace {
const std::set<QString>& bekannte_tags()
{
    static const std::set<QString> tags = {
        // structure
        "vdn-daten", "orvestaversion", "version", "version1", "version2", "version3", "version4",
        "anwenderverwaltung", "datum", "uhrzeit", "kundenversion", "gruppenliste", "gruppe",
        "benutzerliste", "benutzer",
        // fields
        "grpname", "bezirk", "organisation", "telefon", "username", "ggid", "kennwort", "aright",
        "zevav", "gas", "wasser", "fernwaerme", "abwasser", "hostname", "userlang", "nachname",
        "abteilung", "leitstelle", "vorname", "telefax", "email", "kid", "bemerkung"};
    return tags;
}
}  // namespace

CXmlAnwendervwtgParser::CXmlAnwendervwtgParser() = default;
CXmlAnwendervwtgParser::~CXmlAnwendervwtgParser() = default;

bool CXmlAnwendervwtgParser::startDocument()
{
    CXmlBasisHandler::startDocument();
    ftag.clear();
    ftext.clear();
    faktuelle_gruppe.reset();
    faktueller_benutzer.reset();
    return true;
}

bool CXmlAnwendervwtgParser::startElement(const QString& namespaceURI, const QString& localName,
                                          const QString& qName, const QXmlAttributes& atts)
{
    if (!CXmlBasisHandler::startElement(namespaceURI, localName, qName, atts)) return false;
    ftag = CQString(qName.toLower());
    ftext.clear();
    fattribute = atts;
    if (ftag == QLatin1String("gruppe")) {
        faktuelle_gruppe = std::make_unique<CAnwvwtgGruppe>();
    } else if (ftag == QLatin1String("benutzer")) {
        faktueller_benutzer = std::make_unique<CAnwvwtgBenutzer>();
    } else if (bekannte_tags().count(ftag) == 0) {
        melde(E_WARNUNG, "startElement", QObject::tr("Falscher Tag :%1").arg(ftag));
    }
    return true;
}

bool CXmlAnwendervwtgParser::characters(const QString& text)
{
    // The reader may hand one text in several calls.
    if (ftag.isEmpty()) return true;
    ftext += text;
    uebernimm_feld(ftag, ftext);
    return true;
}

void CXmlAnwendervwtgParser::uebernimm_feld(const QString& tag, const QString& text)
{
    if (faktuelle_gruppe) {
        CAnwvwtgGruppe& gruppe = *faktuelle_gruppe;
        if (tag == QLatin1String("grpname"))
            gruppe.fname = text;
        else if (tag == QLatin1String("bezirk") || tag == QLatin1String("organisation"))
            gruppe.fbezirk = text;
        else if (tag == QLatin1String("telefon"))
            gruppe.ftelefon = text;
        return;
    }
    if (!faktueller_benutzer) return;
    CAnwvwtgBenutzer& benutzer = *faktueller_benutzer;
    for (int modul = 0; modul < 5; ++modul) {
        if (tag == QLatin1String(MODUL_TAGS[modul])) {
            benutzer.fmodul[modul] = text == QLatin1String("1");
            return;
        }
    }
    if (tag == QLatin1String("username"))
        benutzer.fname = text;
    else if (tag == QLatin1String("ggid"))
        benutzer.fgruppe = text;
    else if (tag == QLatin1String("kennwort"))
        benutzer.fkennwort = text;
    else if (tag == QLatin1String("aright"))
        benutzer.fright = text;
    else if (tag == QLatin1String("abteilung"))
        benutzer.fabteilung = text;
    else if (tag == QLatin1String("userlang") || tag == QLatin1String("nachname"))
        benutzer.flangname = text;
    else if (tag == QLatin1String("hostname"))
        benutzer.fhostname = text;
    else if (tag == QLatin1String("telefon") || tag == QLatin1String("leitstelle") ||
             tag == QLatin1String("vorname"))
        benutzer.ftelefon = text;
    else if (tag == QLatin1String("telefax"))
        benutzer.ftelefax = text;
    else if (tag == QLatin1String("email") || tag == QLatin1String("kid"))
        benutzer.femail = text;
    else if (tag == QLatin1String("bemerkung"))
        benutzer.fbemerkung = text;
}

bool CXmlAnwendervwtgParser::endElement(const QString& namespaceURI, const QString& localName,
                                        const QString& qName)
{
    CXmlBasisHandler::endElement(namespaceURI, localName, qName);
    const QString tag = qName.toLower();
    ftag.clear();
    ftext.clear();
    if (tag == QLatin1String("gruppe")) {
        if (faktuelle_gruppe) {
            if (!faktuelle_gruppe->fname.isEmpty())
                fgruppen.push_back(std::move(faktuelle_gruppe));
            else
                melde(E_EINGABEFEHLER, "endElement",
                      QObject::tr("Gruppe ohne Namen (Zeile %1) wird nicht eingelesen")
                          .arg(gib_zeilennummer()));
            faktuelle_gruppe.reset();
        }
    } else if (tag == QLatin1String("benutzer")) {
        if (faktueller_benutzer) {
            if (!faktueller_benutzer->fname.isEmpty())
                fbenutzer.push_back(std::move(faktueller_benutzer));
            else
                melde(E_EINGABEFEHLER, "endElement",
                      QObject::tr("Benutzer ohne Namen (Zeile %1) wird nicht eingelesen")
                          .arg(gib_zeilennummer()));
            faktueller_benutzer.reset();
        }
    }
    return true;
}

// ---------------------------------------------------------------------------
// Existence checks and writes

namespace {
enum class EErgebnis { nein, ja, fehler };

EErgebnis pruefe_vorhanden(const CBVZugriff& zugriff, const CQString& tabelle,
                           const CQString& spalte, const CQString& name, const char* methode)
{
    const CQString sql = CQString("SELECT %1 FROM %2 WHERE %1=?").arg(spalte, tabelle);
    CSqlFelder werte;
    werte.binde(QVariant(QString(name)));
    CSqlAbfrage abfrage(sql, werte, zugriff.db, true);
    if (!abfrage.isActive()) {
        zeige_sql_fehler(abfrage, sql, werte, kurzausgabe_klasse(), CQString(methode), tabelle);
        return EErgebnis::fehler;
    }
    return abfrage.next() ? EErgebnis::ja : EErgebnis::nein;
}

EErgebnis gruppe_vorhanden(const CBVZugriff& zugriff, const CQString& name)
{
    const EErgebnis ergebnis =
        pruefe_vorhanden(zugriff, zugriff.gruppen_tabelle, zugriff.gruppen_spalte(e_gr_s_grpname),
                         name, "ist_gruppe_vorhanden");
    if (ergebnis == EErgebnis::fehler)
        melde(E_EINGABEFEHLER, "ist_gruppe_vorhanden",
              QObject::tr("Fehler beim Lesen von Gruppentabelle !"));
    return ergebnis;
}

EErgebnis benutzer_vorhanden(const CBVZugriff& zugriff, const CQString& name)
{
    const EErgebnis ergebnis =
        pruefe_vorhanden(zugriff, zugriff.benutzer_tabelle,
                         zugriff.benutzer_spalte(e_us_s_username), name, "ist_benutzer_vorhanden");
    if (ergebnis == EErgebnis::fehler)
        melde(E_EINGABEFEHLER, "ist_benutzer_vorhanden",
              QObject::tr("Fehler beim Lesen von Benutzertabelle !"));
    return ergebnis;
}

// Id of the group with exactly this name (letter case included) as the
// connection sees it now, also groups written in the running transaction;
// -1 when there is none, -2 when the read failed.
int suche_gruppen_id(const CBVZugriff& zugriff, const CQString& name)
{
    const CQString sql = CQString("SELECT %1,%2 FROM %3 WHERE %2=? ORDER BY %1")
                             .arg(zugriff.gruppen_spalte(e_gr_r_id),
                                  zugriff.gruppen_spalte(e_gr_s_grpname), zugriff.gruppen_tabelle);
    CSqlFelder werte;
    werte.binde(QVariant(QString(name)));
    CSqlAbfrage abfrage(sql, werte, zugriff.db, true);
    if (!abfrage.isActive()) {
        zeige_sql_fehler(abfrage, sql, werte, kurzausgabe_klasse(), CQString("import_benutzer"),
                         zugriff.gruppen_tabelle);
        return -2;
    }
    while (abfrage.next()) {
        if (zugriff.db->gib_text(abfrage.value(1)) == name)
            return zugriff.db->gib_int(abfrage.value(0));
    }
    return -1;
}

void haenge_werte_an(CSqlFelder& ziel, const CSqlFelder& quelle)
{
    for (const CSqlFelder::SWert& wert : quelle.gib_gebundene_werte())
        ziel.binde(wert.wert, wert.literal, wert.geheim);
}

// Runs the INSERT or UPDATE of one new record built in felder.
bool schreibe_datensatz(const CBVZugriff& zugriff, const CQString& tabelle,
                        const CQString& id_spalte, int id, bool einfuegen, CSqlFelder& felder,
                        const char* methode)
{
    CQString sql;
    CSqlFelder werte;
    if (einfuegen) {
        sql = CQString("INSERT INTO %1 (%2%3) VALUES (?%4)")
                  .arg(tabelle, id_spalte, felder.spalten(), felder.werte());
        werte.binde(QVariant(id));
        haenge_werte_an(werte, felder);
    } else {
        sql = CQString("UPDATE %1 SET %2 WHERE %3=?")
                  .arg(tabelle, CQString(felder.spalten().mid(1)), id_spalte);
        haenge_werte_an(werte, felder);
        werte.binde(QVariant(id));
    }
    CSqlAbfrage abfrage(sql, werte, zugriff.db);
    if (abfrage.isActive()) return true;
    zeige_sql_fehler(abfrage, sql, werte, kurzausgabe_klasse(), CQString(methode), tabelle);
    return false;
}

int feldlaenge(const CDBTabelle* tabelle, unsigned spalte)
{
    return tabelle->gib_groesse(spalte, 0);
}

bool zu_lang(const CDBTabelle* tabelle, unsigned spalte, const CQString& text)
{
    const int laenge = feldlaenge(tabelle, spalte);
    return laenge > 0 && text.size() > laenge;
}

// A stored form taken over from a file: PBKDF2 with a count in range, or a
// digest; neither may be one that the empty password matches.
bool ist_uebernehmbare_form(const CQString& form)
{
    if (ist_pbkdf2_form(form)) return ist_gueltige_kennwort_form(form) && !passt_leeres_kennwort(form);
    return ist_digest_form(form) && !passt_leeres_kennwort(form);
}

// The stored password form for a password element: the PBKDF2 form as it
// stands; the coded form of older files recoded (digest kept, clear text
// hashed); empty when the element holds no usable password (also a form of
// the empty password or with a count out of range).
CQString gespeicherte_form(const CQString& element)
{
    if (element.isEmpty()) return CQString();
    if (ist_pbkdf2_form(element)) return ist_uebernehmbare_form(element) ? element : CQString();
    // Coded forms of older versions; a form under a key (another
    // installation's) that this installation cannot open gives nothing.
    CQString klartext;
    if (!lies_geheimnis(element, klartext) || klartext.isEmpty()) return CQString();
    if (ist_pbkdf2_form(klartext) || ist_digest_form(klartext))
        return ist_uebernehmbare_form(klartext) ? klartext : CQString();
    return erzeuge_kennwort_hash(klartext);
}

// A form that no password matches: the user exists but cannot log in until
// an administrator sets a password.
CQString gesperrte_kennwort_form()
{
    QByteArray zufall(32, '\0');
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(zufall.data()),
                                          zufall.size() / 4);
    return erzeuge_kennwort_hash(CQString(QString::fromLatin1(zufall.toBase64())), 1000);
}

EErgebnis schreibe_gruppe(const CBVZugriff& zugriff, const CAnwvwtgGruppe& gruppe, int& neue_id)
{
    static const char* const METHODE = "import_gruppe";
    const CDBTabelle* tab = zugriff.gruppen;
    if (zu_lang(tab, e_gr_s_grpname, gruppe.fname)) {
        melde(E_EINGABEFEHLER, METHODE,
              QObject::tr("Gruppenname %1 ist zu lang - Gruppe wird nicht eingelesen")
                  .arg(gruppe.fname));
        return EErgebnis::nein;
    }
    int id = 0;
    bool einfuegen = false;
    const CQString id_spalte = zugriff.gruppen_spalte(e_gr_r_id);
    const CQString fehler =
        zugriff.db->NeuerDatensatz(zugriff.gruppen_tabelle, id_spalte, id, einfuegen);
    if (!fehler.isEmpty()) {
        melde(E_EINGABEFEHLER, METHODE, fehler);
        return EErgebnis::fehler;
    }
    CSqlFelder felder;
    zugriff.db->schreibe_feld_text(einfuegen, felder, zugriff.gruppen_spalte(e_gr_s_grpname), 0,
                                   gruppe.fname);
    if (!gruppe.fbezirk.isEmpty() && zugriff.hat_spalte(tab, e_gr_s_bezirk))
        zugriff.db->schreibe_feld_text(einfuegen, felder, zugriff.gruppen_spalte(e_gr_s_bezirk),
                                       feldlaenge(tab, e_gr_s_bezirk), gruppe.fbezirk);
    if (!gruppe.ftelefon.isEmpty() && zugriff.hat_spalte(tab, e_gr_s_telefon))
        zugriff.db->schreibe_feld_text(einfuegen, felder, zugriff.gruppen_spalte(e_gr_s_telefon),
                                       feldlaenge(tab, e_gr_s_telefon), gruppe.ftelefon);
    if (!schreibe_datensatz(zugriff, zugriff.gruppen_tabelle, id_spalte, id, einfuegen, felder,
                            METHODE)) {
        melde(E_EINGABEFEHLER, METHODE, QObject::tr("Fehler beim Schreiben auf Gruppentabelle !"));
        return EErgebnis::fehler;
    }
    neue_id = id;
    return EErgebnis::ja;
}

EErgebnis schreibe_benutzer(const CBVZugriff& zugriff, const CAnwvwtgBenutzer& benutzer)
{
    static const char* const METHODE = "import_benutzer";
    const CDBTabelle* tab = zugriff.benutzer;
    if (zu_lang(tab, e_us_s_username, benutzer.fname)) {
        melde(E_EINGABEFEHLER, METHODE,
              QObject::tr("Benutzername %1 ist zu lang - Benutzer wird nicht eingelesen")
                  .arg(benutzer.fname));
        return EErgebnis::nein;
    }
    if (!benutzer.fright.isEmpty() && !ist_rechtkuerzel(benutzer.fright)) {
        melde(
            E_EINGABEFEHLER, METHODE,
            QObject::tr("Unzulässiges Recht '%1' des Benutzers %2 - Benutzer wird nicht eingelesen")
                .arg(benutzer.fright, benutzer.fname));
        return EErgebnis::nein;
    }
    const int gruppen_id = suche_gruppen_id(zugriff, benutzer.fgruppe);
    if (gruppen_id == -2) return EErgebnis::fehler;
    if (gruppen_id < 0) {
        melde(E_EINGABEFEHLER, METHODE,
              QObject::tr("Gruppe %1 des Benutzers %2 nicht vorhanden! Benutzer kann nicht "
                          "eingefügt werden.")
                  .arg(benutzer.fgruppe, benutzer.fname));
        return EErgebnis::nein;
    }

    CQString kennwort;
    if (zugriff.hat_spalte(tab, e_us_s_kennwort)) {
        kennwort = gespeicherte_form(benutzer.fkennwort);
        if (kennwort.isEmpty()) {
            kennwort = gesperrte_kennwort_form();
            melde(E_WARNUNG, METHODE,
                  QObject::tr("Benutzer %1 ohne gültiges Kennwort eingelesen - das Kennwort muss "
                              "neu gesetzt werden")
                      .arg(benutzer.fname));
        }
    }

    int id = 0;
    bool einfuegen = false;
    const CQString id_spalte = zugriff.benutzer_spalte(e_us_r_id);
    const CQString fehler =
        zugriff.db->NeuerDatensatz(zugriff.benutzer_tabelle, id_spalte, id, einfuegen);
    if (!fehler.isEmpty()) {
        melde(E_EINGABEFEHLER, METHODE,
              QObject::tr("Fehler beim Einfügen von Benutzer %1!").arg(benutzer.fname));
        return EErgebnis::fehler;
    }
    CSqlFelder felder;
    felder.setze_geheime_spalte(zugriff.benutzer_spalte(e_us_s_kennwort));
    schreibe_feld_int(einfuegen, felder, zugriff.benutzer_spalte(e_us_g_ggid), gruppen_id);
    zugriff.db->schreibe_feld_text(einfuegen, felder, zugriff.benutzer_spalte(e_us_s_username), 0,
                                   benutzer.fname);
    if (zugriff.hat_spalte(tab, e_us_s_right))
        zugriff.db->schreibe_feld_text(einfuegen, felder, zugriff.benutzer_spalte(e_us_s_right), 0,
                                       benutzer.fright);
    auto text_feld = [&](unsigned spalte, const CQString& wert) {
        if (wert.isEmpty() || !zugriff.hat_spalte(tab, spalte)) return;
        zugriff.db->schreibe_feld_text(einfuegen, felder, zugriff.benutzer_spalte(spalte),
                                       feldlaenge(tab, spalte), wert);
    };
    text_feld(e_us_s_userlang, benutzer.flangname);
    if (!kennwort.isEmpty())
        zugriff.db->schreibe_feld_text(einfuegen, felder, zugriff.benutzer_spalte(e_us_s_kennwort),
                                       0, kennwort);
    text_feld(e_us_s_abteilung, benutzer.fabteilung);
    text_feld(e_us_s_telefon, benutzer.ftelefon);
    text_feld(e_us_s_telefax, benutzer.ftelefax);
    text_feld(e_us_s_email, benutzer.femail);
    text_feld(e_us_s_hostname, benutzer.fhostname);
    for (int modul = 0; modul < 5; ++modul) {
        if (zugriff.hat_spalte(tab, BV_MODUL_SPALTEN[modul]))
            schreibe_feld_bool(einfuegen, felder, zugriff.benutzer_spalte(BV_MODUL_SPALTEN[modul]),
                               benutzer.fmodul[modul]);
    }
    text_feld(e_us_s_bemerkung, benutzer.fbemerkung);
    if (!schreibe_datensatz(zugriff, zugriff.benutzer_tabelle, id_spalte, id, einfuegen, felder,
                            METHODE)) {
        melde(E_EINGABEFEHLER, METHODE, QObject::tr("Fehler beim Schreiben auf User-Tabelle !"));
        return EErgebnis::fehler;
    }
    return EErgebnis::ja;
}

bool hole_import_zugriff(CBVZugriff& zugriff, const char* methode)
{
    return hole_zugriff(zugriff, methode) && zugriff.benutzer != nullptr;
}
}  // namespace

bool ist_gruppe_vorhanden(const CQString& name)
{
    CBVZugriff zugriff;
    if (!hole_zugriff(zugriff, "ist_gruppe_vorhanden")) return true;
    return gruppe_vorhanden(zugriff, name) != EErgebnis::nein;
}

bool ist_benutzer_vorhanden(const CQString& name)
{
    CBVZugriff zugriff;
    if (!hole_import_zugriff(zugriff, "ist_benutzer_vorhanden")) return true;
    return benutzer_vorhanden(zugriff, name) != EErgebnis::nein;
}

bool CAnwvwtgGruppe::import_gruppe()
{
    CBVZugriff zugriff;
    if (!hole_zugriff(zugriff, "import_gruppe")) return false;
    int id = 0;
    if (schreibe_gruppe(zugriff, *this, id) != EErgebnis::ja) return false;
    fuege_gruppe_hinzu(id, fname);
    return true;
}

bool CAnwvwtgBenutzer::import_benutzer()
{
    CBVZugriff zugriff;
    if (!hole_import_zugriff(zugriff, "import_benutzer")) return false;
    return schreibe_benutzer(zugriff, *this) == EErgebnis::ja;
}

// ---------------------------------------------------------------------------
// Import

std::pair<int, int> importiere_anwenderverwaltung_xml(const CQString& pfad)
{
    static const char* const METHODE = "importiere_anwenderverwaltung_xml";
    melde(E_INFO, "importiere_xml", QObject::tr("Importiere Anwenderverwaltung aus %1").arg(pfad));
    // Users, groups and right levels from a file: only for an administrator.
    if (!ist_administrator()) {
        melde(E_EINGABEFEHLER, METHODE,
              QObject::tr("Import der Anwenderverwaltung nur mit Administratorrecht - nichts eingelesen"));
        return {0, 0};
    }
    const QString hinweis = QObject::tr("Fehlerhafte Datei mit dem Standardbrowser überprüfen.");

    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        melde(E_EINGABEFEHLER, METHODE,
              QObject::tr("Datei %1 kann nicht gelesen werden - nichts eingelesen").arg(pfad));
        return {0, 0};
    }
    CXmlAnwendervwtgParser parser;
    QXmlSimpleReader leser;
    leser.setContentHandler(&parser);
    leser.setErrorHandler(&parser);
    QXmlInputSource quelle(&datei);
    const bool gelesen = leser.parse(&quelle, false);
    datei.close();

    // A file that does not read to its end is not imported at all.
    if (!gelesen) {
        if (const CAnwvwtgGruppe* gruppe = parser.gib_aktuelle_gruppe())
            melde(E_EINGABEFEHLER, METHODE,
                  QObject::tr("Gruppe %1 unvollständig eingelesen! Gruppe wird entfernt.")
                      .arg(gruppe->fname));
        if (const CAnwvwtgBenutzer* benutzer = parser.gib_aktuellen_benutzer())
            melde(E_EINGABEFEHLER, METHODE,
                  QObject::tr("Benutzer %1 unvollständig eingelesen! Benutzer wird entfernt.")
                      .arg(benutzer->fname));
        melde(E_EINGABEFEHLER, METHODE,
              QObject::tr("Datei %1 ist fehlerhaft - nichts eingelesen").arg(pfad));
        melde(E_EINGABEFEHLER, METHODE, hinweis);
        return {0, 0};
    }

    CBVZugriff zugriff;
    if (!hole_import_zugriff(zugriff, METHODE)) {
        melde(E_EINGABEFEHLER, METHODE,
              QObject::tr("Anwenderdatenbank nicht verbunden - nichts eingelesen"));
        return {0, 0};
    }
    QSqlDatabase qdb = zugriff.db->gib_qsqldatabase();
    if (!qdb.transaction()) {
        melde(E_EINGABEFEHLER, METHODE,
              QObject::tr("Transaktion kann nicht begonnen werden - nichts eingelesen"));
        return {0, 0};
    }
    auto abbrechen = [&]() {
        qdb.rollback();
        melde(E_EINGABEFEHLER, METHODE,
              QObject::tr("Import aus %1 abgebrochen - nichts eingelesen").arg(pfad));
        return std::pair<int, int>(0, 0);
    };

    std::vector<std::pair<int, CQString>> neue_gruppen;
    for (const auto& gruppe : parser.gib_gruppen()) {
        const EErgebnis vorhanden = gruppe_vorhanden(zugriff, gruppe->fname);
        if (vorhanden == EErgebnis::fehler) return abbrechen();
        if (vorhanden == EErgebnis::ja) {
            melde(E_EINGABEFEHLER, METHODE,
                  QObject::tr("Gruppe %1 existiert bereits!").arg(gruppe->fname) + "\n" +
                      QObject::tr("Gruppe wird nicht eingelesen"));
            continue;
        }
        int id = 0;
        const EErgebnis geschrieben = schreibe_gruppe(zugriff, *gruppe, id);
        if (geschrieben == EErgebnis::fehler) return abbrechen();
        if (geschrieben == EErgebnis::ja) neue_gruppen.emplace_back(id, gruppe->fname);
    }

    std::vector<CQString> neue_benutzer;
    for (const auto& benutzer : parser.gib_benutzer()) {
        const EErgebnis vorhanden = benutzer_vorhanden(zugriff, benutzer->fname);
        if (vorhanden == EErgebnis::fehler) return abbrechen();
        if (vorhanden == EErgebnis::ja) {
            melde(E_EINGABEFEHLER, METHODE,
                  QObject::tr("Benutzer %1 existiert bereits!").arg(benutzer->fname) + "\n" +
                      QObject::tr("Benutzer wird nicht eingelesen"));
            continue;
        }
        const EErgebnis geschrieben = schreibe_benutzer(zugriff, *benutzer);
        if (geschrieben == EErgebnis::fehler) return abbrechen();
        if (geschrieben == EErgebnis::ja) neue_benutzer.push_back(benutzer->fname);
    }

    if (!qdb.commit()) return abbrechen();

    for (const auto& gruppe : neue_gruppen) {
        fuege_gruppe_hinzu(gruppe.first, gruppe.second);
        melde(E_INFO, METHODE, QObject::tr("Gruppe %1 eingelesen").arg(gruppe.second));
    }
    for (const CQString& name : neue_benutzer)
        melde(E_INFO, METHODE, QObject::tr("Benutzer %1 eingelesen").arg(name));
    return {static_cast<int>(neue_gruppen.size()), static_cast<int>(neue_benutzer.size())};
}

QT_WARNING_POP
