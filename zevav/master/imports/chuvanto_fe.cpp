/*
 * Reads network, fault and supply data from the ORVESTA and UX tables and keeps the selection
 * lists in one shared object for the whole process. A lese_ call fills a list and the matching
 * gib_ call returns a reference to it, so the read has to come first and a later read changes what
 * earlier callers see. Several reads share the element list, so just the latest result is there.
 * Queries that collect rows run through lies(), which handles the wait cursor and error reports
 * and passes rows to a callback. Other methods maintain the municipalities of a fault, hand smart
 * meter requests to CImport and fill combo boxes.
 */
#include "zevav/master/imports/chuvanto_fe.h"

#include "zevav/db/cidatabase.h"
#include "zevav/model/cst_base.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/vdncodes.h"

#include "zevav/db/netzfilter.h"
#include "zevav/db/smartmeter_db.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/czeitvdn.h"

#include <QCoreApplication>
#include <QDateTime>

#include <functional>
#include <ostream>
#include <set>

ORV_KLASSE_DEF(CHUVANTO_fe, CObjekt)

namespace {

// Results kept between calls. An empty list of districts or supply areas means "not read yet",
// because a successful read puts at least the empty entry into it.
struct SListen {
    QStringList bezirke, gemeinden, foelemente, versorgungsbereiche, stromkreise, auftragsgruende;
    QList<QPair<int, int>> spannfelder;
    QList<int> maste;
    // Remembers the last lookup of gib_bezirk; the number counts just while the text beside it is
    // not empty.
    int bezirk_id = 0;
    CQString bezirk;
};

SListen& listen()
{
    // Built at the first call and kept until the program ends, so references to its lists stay
    // valid while their contents change.
    static SListen l;
    return l;
}

QString text(const QVariant& wert)
{
    return QString(CIDataBase::gib_sql_wert(wert)).trimmed();
}

// Runs the statement and hands every valid row on; false when no database
// is open or the statement did not run (reported).
bool lies(const QString& sql, const CSqlFelder& werte, const char* kontext, const char* tabelle, int spalten,
          const std::function<void(const QSqlQuery&)>& zeile)
{
    CCDataBase* db = CIDataBase::gib_datenbank();
    if (!db) return false;
    // Both exits below this point switch the wait cursor off again. A callback that throws would
    // skip that, so callbacks have to catch their own exceptions.
    setze_wartecursor(true);
    CSqlAbfrage abfrage(CQString(sql), werte, db, true);
    if (!abfrage.isActive()) {
        CIDataBase::melde_sql_fehler(abfrage, CQString(sql), werte, CHUVANTO_fe::klassen_id(), CQString(kontext),
                                     CQString(tabelle));
        setze_wartecursor(false);
        return false;
    }
    // No rows is still success and returns true; callers that need a hit have to note it in their
    // callback.
    while (abfrage.next()) {
        if (zeile) CIDataBase::protokolliere_sql_zeile(abfrage, spalten, false);
        if (!abfrage.isValid()) continue;
        if (zeile) zeile(abfrage);
    }
    setze_wartecursor(false);
    return true;
}

// The empty entry first, then each distinct text once, ascending.
QStringList sortiert(const std::set<QString>& texte)
{
    // Starts with one empty text, so the result has at least one entry even for an empty table.
    // Empty texts from the set are skipped to keep that entry single.
    QStringList liste{QString()};
    for (const QString& t : texte)
        if (!t.isEmpty()) liste << t;
    return liste;
}

// True when the text is a whole number, which goes into zahl.
bool als_zahl(const CQString& text, qlonglong& zahl)
{
    bool ok = false;
    // " 42 " gives 42, "42a" gives false. On failure zahl is set to 0, so callers must check the
    // result before using it.
    zahl = QString(text).trimmed().toLongLong(&ok);
    return ok;
}

// The element condition on art of the list form ("" when none) and whether
// XU is compared too.
QString element_bedingung(int typ, CSqlFelder& werte, bool& mit_xu)
{
    mit_xu = false;
    // The helpers bind their values at once, so the returned condition has to stand first in the
    // WHERE clause: the question marks are matched by position.
    auto eins = [&werte](const char* a) {
        werte.binde(QString::fromUtf8(a));
        return QStringLiteral("(art = ?)");
    };
    auto zwei = [&werte](const char* a, const char* b) {
        // The outer parentheses in the returned text keep the OR together when the caller joins
        // further conditions with AND.
        werte.binde(QString::fromUtf8(a));
        werte.binde(QString::fromUtf8(b));
        return QStringLiteral("((art = ?) OR (art = ?))");
    };
    switch (typ) {
    case 1: mit_xu = true; return eins("Freileitung");
    case 2: mit_xu = true; return eins("Kabel");
    case 3: return zwei("Umspannwerk", "Schalthaus");
    case 4:
    case 7: return zwei("Trafostation", "Schaltstation");
    case 8: mit_xu = true; return eins("Lasttrennschalter");
    case 9: mit_xu = true; return eins("Pausentrennschalter");
    case 77: return eins("Fremdnetz");
    // Types such as 5, 15 and 17 have no condition on art; the table chosen for them is the whole
    // selection.
    default: return QString();
    }
}

// What liste_tabelle chooses for a type. The commas in spalten are counted to get the number of
// columns, so an expression containing a comma must not stand there.
struct STabelle {
    const char* name;
    const char* spalten;
    const char* musterspalte;
};

// The column order is also the field order of the tab-separated rows, so changing it shifts fields
// for the readers of the list. g3e_fid comes first except for type 5, where it is tenth, and type
// 7, where it is ninth.
STabelle liste_tabelle(int typ)
{
    switch (typ) {
    case 1:
    case 2:
        return {"ORVESTA_LEITUNGEN",
                "g3e_fid, netzbezirk, netzgemeinde, versorgungsbereich, stromkreis, bez_ltg, bez_abs, typ, "
                "hersteller, laenge_m, inbetriebnahme",
                "bez_ltg"};
    case 5:
        return {"ORVESTA_NETZANSCHLUESSE",
                "netzgemeinde, hausnummer_erw_2, netzbezirk, ortsteil, num_anschluss, bez_anschluss, "
                "hausnummer_erw_1, versorgungsbereich, stromkreis, g3e_fid, adressnummer_gis, RT_R_S, RT_R_I, "
                "RT_R_L, RT_K_E, RT_K_H, RT_K_G, RT_K_L, RT_K_S",
                "bez_anschluss"};
    case 7:
        return {"ORVESTA_STATIONEN",
                "versorgungsbereich, netzbezirk, netzgemeinde, num_statio, bez_statio, leistung, kunden, "
                "stromkreis, g3e_fid, inbetriebnahme, RT_R_S, RT_R_I, RT_R_L, RT_K_E, RT_K_H, RT_K_G, RT_K_L, "
                "RT_K_S",
                "num_statio"};
    case 8:
    case 9:
        return {"ORVESTA_SCHALTANLAGE",
                "g3e_fid, netzbezirk, netzgemeinde, num_schaltanlage, num_einbauort, versorgungsbereich, "
                "stromkreis, typ, art",
                "num_schaltanlage"};
    case 15:
        return {"ORVESTA_VERTEILER",
                "g3e_fid, netzbezirk, netzgemeinde, num_verteiler, bez_verteiler, versorgungsbereich, stromkreis",
                "num_verteiler"};
    case 17:
        return {"ORVESTA_NETZANSCHLUESSE",
                "g3e_fid, netzbezirk, netzgemeinde, num_anschluss, bez_anschluss, versorgungsbereich, stromkreis",
                "num_anschluss"};
    // Takes the station types 3, 4 and 77 and any unknown number; element_bedingung then narrows
    // the known ones by art.
    default:
        return {"ORVESTA_STATIONEN",
                "g3e_fid, netzbezirk, netzgemeinde, num_statio, bez_statio, leistung, kunden, inbetriebnahme, "
                "versorgungsbereich, stromkreis",
                "num_statio"};
    }
}

// A pattern without "*" matches anywhere; otherwise each "*" is any text.
QString like_muster(const CQString& muster)
{
    const QString m(muster);
    // "12" becomes "%12%" and is found anywhere, while "12*" becomes "12%" and has to stand at the
    // start.
    if (!m.contains(QLatin1Char('*'))) return QLatin1Char('%') + m + QLatin1Char('%');
    return QString(m).replace(QLatin1Char('*'), QLatin1Char('%'));
}

}  // namespace

CHUVANTO_fe::~CHUVANTO_fe() = default;

void CHUVANTO_fe::ausgabe(std::ostream&) const {}

// Reads the table once and then answers from memory until vergiss_listen() is called. After a
// failed read the list is still empty, so the next call asks the database again.
bool CHUVANTO_fe::lese_bezirke()
{
    QStringList& liste = listen().bezirke;
    if (!liste.isEmpty()) return true;
    std::set<QString> texte;
    if (!lies(QStringLiteral("SELECT  DESCRIPTION FROM ORVESTA_NETZBEZIRKE;"), CSqlFelder(), "lese_bezirke",
              "ORVESTA_NETZBEZIRKE", 1, [&texte](const QSqlQuery& q) { texte.insert(text(q.value(0))); }))
        return false;
    liste = sortiert(texte);
    return true;
}

const QStringList& CHUVANTO_fe::gib_bezirksliste() { return listen().bezirke; }

bool CHUVANTO_fe::lese_gemeinden(const CQString& bezirk)
{
    QStringList& liste = listen().gemeinden;
    // Cleared before the query, so after a failure the list lacks even its empty entry and old
    // names are not mistaken for new ones.
    liste.clear();
    CSqlFelder werte;
    QString sql = QStringLiteral("SELECT REGION, DESCRIPTION FROM ORVESTA_NETZGEMEINDEN");
    if (!bezirk.isEmpty()) {
        sql += QStringLiteral(" WHERE (DESCRIPTION = ?)");
        werte.binde(QString(bezirk));
    }
    std::set<QString> texte;
    // The list takes column 0, REGION, while the filter above works on DESCRIPTION.
    if (!lies(sql, werte, "lese_gemeinden", "ORVESTA_NETZGEMEINDEN", 2,
              [&texte](const QSqlQuery& q) { texte.insert(text(q.value(0))); }))
        return false;
    liste = sortiert(texte);
    return true;
}

const QStringList& CHUVANTO_fe::gib_gemeindeliste() { return listen().gemeinden; }

bool CHUVANTO_fe::lese_versorgungsbereiche()
{
    QStringList& liste = listen().versorgungsbereiche;
    // This works as a "loaded" flag because sortiert() adds an entry even when the table has no
    // rows.
    if (!liste.isEmpty()) return true;
    std::set<QString> texte;
    // A failed read leaves the list empty, so that the next call tries again.
    if (!lies(QStringLiteral("SELECT DISTINCT versorgungsbereich FROM ORVESTA_VERSORGUNGSNETZ ORDER BY "
                             "versorgungsbereich ASC;"),
              CSqlFelder(), "lese_versorgungsbereiche", "ORVESTA_VERSORGUNGSNETZ", 1,
              [&texte](const QSqlQuery& q) { texte.insert(text(q.value(0))); }))
        return false;
    liste = sortiert(texte);
    return true;
}

const QStringList& CHUVANTO_fe::gib_versorgungsbereichsliste() { return listen().versorgungsbereiche; }

// Unlike the supply areas, the circuits depend on the arguments, so they are read anew for each
// non-empty area.
bool CHUVANTO_fe::lese_stromkreise(const CQString& versorgungsbereich, unsigned spannungsebene)
{
    QStringList& liste = listen().stromkreise;
    // The empty entry is set before anything can fail: without an area, or after an error, the
    // list holds just that.
    liste = QStringList{QString()};
    if (versorgungsbereich.isEmpty()) return true;
    CSqlFelder werte;
    // Bound as text, as the other comparisons with xu do.
    werte.binde(QString::number(spannungsebene));
    werte.binde(QString(versorgungsbereich));
    // Collected apart and appended after success, in the order given by the database; no set sorts
    // these rows.
    QStringList gelesen;
    if (!lies(QStringLiteral("SELECT DISTINCT stromkreis FROM ORVESTA_VERSORGUNGSNETZ WHERE (xu = ?) AND "
                             "(versorgungsbereich = ?) ORDER BY stromkreis ASC;"),
              werte, "lese_gemeinden", "ORVESTA_VERSORGUNGSNETZ", 1, [&gelesen](const QSqlQuery& q) {
                  const QString t = text(q.value(0));
                  if (!t.isEmpty()) gelesen << t;
              }))
        return false;
    liste << gelesen;
    return true;
}

const QStringList& CHUVANTO_fe::gib_stromkreisliste() { return listen().stromkreise; }

// Returns supply area and circuit of the first row. Two empty texts mean no such row, a failed
// query or empty columns.
QPair<CQString, CQString> CHUVANTO_fe::gib_versorgungsbereich(unsigned abgang_id)
{
    QPair<CQString, CQString> ergebnis;
    CSqlFelder werte;
    werte.binde(static_cast<qlonglong>(abgang_id));
    bool erste = true;
    lies(QStringLiteral("SELECT versorgungsbereich, stromkreis  FROM ORVESTA_ABGANG WHERE (g3e_fid = ?);"), werte,
         "gib_versorgungsbereich", "ORVESTA_ABGANG", 2, [&](const QSqlQuery& q) {
             // Further rows are still walked through but must not overwrite the first.
             if (!erste) return;
             erste = false;
             ergebnis = {CQString(text(q.value(0))), CQString(text(q.value(1)))};
         });
    return ergebnis;
}

// Looks among the stations first and asks the distributors just when no station has the number. A
// text that is not a whole number gives an empty pair without a query.
QPair<CQString, CQString> CHUVANTO_fe::gib_netzbezirk_netzgemeinde(const CQString& einsatzort_id)
{
    QPair<CQString, CQString> ergebnis;
    qlonglong id = 0;
    if (!als_zahl(einsatzort_id, id)) return ergebnis;
    for (const char* tabelle : {"ORVESTA_STATIONEN", "ORVESTA_VERTEILER"}) {
        CSqlFelder werte;
        werte.binde(id);
        bool gefunden = false;
        const QString sql =
            QStringLiteral("SELECT netzgemeinde, netzbezirk FROM %1 WHERE (g3e_fid = ?);").arg(QLatin1String(tabelle));
        // An error ends the search at once; going on could return a distributor although the
        // stations were not checked.
        if (!lies(sql, werte, "gib_netzbezirk_netzgemeinde", tabelle, 2, [&](const QSqlQuery& q) {
                if (gefunden) return;
                gefunden = true;
                // The query delivers the municipality first, the pair holds the district first,
                // hence the swapped columns.
                ergebnis = {CQString(text(q.value(1))), CQString(text(q.value(0)))};
            }))
            return {};
        if (gefunden) break;
    }
    return ergebnis;
}

CQString CHUVANTO_fe::gib_bezirk(int g3e_fid)
{
    SListen& l = listen();
    // A second call with the same number needs no query. This holds one entry, so alternating
    // between two stations asks the database each time.
    if (!l.bezirk.isEmpty() && l.bezirk_id == g3e_fid) return l.bezirk;
    CQString bezirk;
    CSqlFelder werte;
    werte.binde(static_cast<qlonglong>(g3e_fid));
    bool erste = true;
    lies(QStringLiteral("SELECT netzbezirk FROM ORVESTA_STATIONEN WHERE (g3e_fid = ?);"), werte, "gib_bezirk",
         "ORVESTA_STATIONEN", 1, [&](const QSqlQuery& q) {
             if (!erste) return;
             erste = false;
             bezirk = CQString(text(q.value(0)));
         });
    // An empty result is not remembered, so a station that was missing or could not be read is
    // looked up again next time.
    if (!bezirk.isEmpty()) {
        l.bezirk_id = g3e_fid;
        l.bezirk = bezirk;
    }
    return bezirk;
}

// Fills the view with number, region and description. Without a view the query still runs and the
// result tells whether it worked.
bool CHUVANTO_fe::gib_gemeinden(const CQString& filter, CQTableView* ansicht)
{
    if (ansicht) {
        ansicht->setze_spaltenbreiten();
        ansicht->loesche_alle_zeilen();
    }
    CSqlFelder werte;
    QString sql = QStringLiteral("SELECT VID, REGION, DESCRIPTION FROM ORVESTA_NETZGEMEINDEN");
    // The filter "-1" is a special value that picks the rows with VID below 10; other non-empty
    // filters are compared with DESCRIPTION.
    if (filter == CQString("-1")) {
        sql += QStringLiteral(" WHERE (VID < 10)");
    } else if (!filter.isEmpty()) {
        sql += QStringLiteral(" WHERE (DESCRIPTION = ?)");
        werte.binde(QString(filter));
    }
    sql += QLatin1Char(';');
    const bool ok = lies(sql, werte, "gib_gemeinden", "ORVESTA_NETZGEMEINDEN", 3, [&](const QSqlQuery& q) {
        if (!ansicht) return;
        // The number goes through double, so a text such as "7.0" is accepted and shown as "007".
        // A text that is no number becomes "000", and four digits stay as they are.
        const qlonglong nummer = static_cast<qlonglong>(CQString(text(q.value(0))).toDouble());
        ansicht->fuege_zeile_an({QStringLiteral("%1").arg(nummer, 3, 10, QLatin1Char('0')), text(q.value(1)),
                                 text(q.value(2))},
                                false, false);
    });
    if (ok && ansicht) ansicht->passe_spaltenbreiten_an(false);
    return ok;
}

// Works in two ways: without a view it returns the names joined by ", ", with a view it fills that
// and returns an empty text. An empty return is therefore no sign of failure when a view is given.
CQString CHUVANTO_fe::gib_stoerungsgemeinden(unsigned stoerung_id, CQTableView* ansicht)
{
    if (ansicht) ansicht->loesche_alle_zeilen();
    QStringList gemeinden;
    CSqlFelder werte;
    werte.binde(static_cast<qlonglong>(stoerung_id));
    if (!lies(QStringLiteral("SELECT GEMEINDE FROM ORVESTA_STOERUNGSGEMEINDEN WHERE (SID = ?);"), werte,
              "gib_stoerungsgemeinden", "ORVESTA_STOERUNGSGEMEINDEN", 1,
              [&gemeinden](const QSqlQuery& q) { gemeinden << text(q.value(0)); }))
        return CQString();
    if (!ansicht) return CQString(gemeinden.join(QStringLiteral(", ")));
    for (const QString& name : gemeinden) ansicht->fuege_zeile_an({name}, false, false);
    ansicht->setze_sortierindikator(0);
    return CQString();
}

// Checks by the number of the municipality, whereas ergaenze_stoerungsgemeinde checks by name.
// False can also mean that the database gave no answer.
bool CHUVANTO_fe::exist_stoerungsgemeinde(unsigned stoerung_id, unsigned gemeinde_vid)
{
    CCDataBase* db = CIDataBase::gib_datenbank();
    if (!db) return false;
    CSqlFelder werte;
    werte.binde(static_cast<qlonglong>(stoerung_id));
    werte.binde(static_cast<qlonglong>(gemeinde_vid));
    const CQString sql("SELECT GEMEINDE_VID FROM ORVESTA_STOERUNGSGEMEINDEN WHERE ((SID = ?) AND (GEMEINDE_VID = ?));");
    CSqlAbfrage abfrage(sql, werte, db, true);
    if (!abfrage.isActive()) {
        CIDataBase::melde_sql_fehler(abfrage, sql, werte, klassen_id(), CQString("ORVESTA_STOERUNGSGEMEINDEN"),
                                     CQString("ORVESTA_STOERUNGSGEMEINDEN"));
        setze_wartecursor(false);
        return false;
    }
    return abfrage.next() && abfrage.isValid() && !abfrage.value(0).isNull();
}

// Adds a municipality to a fault unless its name is already stored for it. The lookup comes before
// both the view row and the INSERT, so a duplicate name changes neither.
void CHUVANTO_fe::ergaenze_stoerungsgemeinde(unsigned stoerung_id, CQTableView* ansicht, unsigned gemeinde_vid,
                                             const CQString& gemeinde, const CQString& bezirk)
{
    CCDataBase* db = CIDataBase::gib_datenbank();
    if (!db) return;
    CSqlFelder werte;
    werte.binde(static_cast<qlonglong>(stoerung_id));
    werte.binde(QString(gemeinde));
    bool vorhanden = false;
    // Without an answer nothing is added: the name might be there already.
    if (!lies(QStringLiteral("SELECT GEMEINDE FROM ORVESTA_STOERUNGSGEMEINDEN WHERE ((SID = ?) AND (GEMEINDE = ?));"),
              werte, "gib_stoerungsgemeinden", "ORVESTA_STOERUNGSGEMEINDEN", 1,
              [&vorhanden](const QSqlQuery& q) { vorhanden = vorhanden || !q.value(0).isNull(); }))
        return;
    if (vorhanden) return;
    setze_wartecursor(true);
    if (ansicht) ansicht->fuege_zeile_an({QString(gemeinde)}, false, false);
    CSqlFelder neu;
    // The order follows the column list of the INSERT below: SID, GEMEINDE_VID, GEMEINDE, BEZIRK.
    neu.binde(static_cast<qlonglong>(stoerung_id));
    neu.binde(static_cast<qlonglong>(gemeinde_vid));
    neu.binde(QString(gemeinde));
    neu.binde(QString(bezirk));
    const CQString sql("INSERT INTO ORVESTA_STOERUNGSGEMEINDEN (SID, GEMEINDE_VID, GEMEINDE, BEZIRK) VALUES "
                       "(?, ?, ?, ?);");
    CSqlAbfrage abfrage(sql, neu, db);
    if (!abfrage.isActive())
        CIDataBase::melde_sql_fehler(abfrage, sql, neu, klassen_id(), CQString("ergaenze_stoerungsgemeinde"),
                                     CQString("ORVESTA_STOERUNGSGEMEINDEN"));
    setze_wartecursor(false);
}

// With a name, removes that municipality; with an empty name, removes all rows of the fault.
// Callers wanting a single deletion must make sure the name is filled.
void CHUVANTO_fe::entferne_stoerungsgemeinde(unsigned stoerung_id, const CQString& gemeinde)
{
    CCDataBase* db = CIDataBase::gib_datenbank();
    if (!db) return;
    setze_wartecursor(true);
    CSqlFelder werte;
    werte.binde(static_cast<qlonglong>(stoerung_id));
    // The outer parenthesis stays open for the optional second condition and is closed after it:
    // "((SID = ?) AND (GEMEINDE = ?));" or "((SID = ?));".
    QString sql = QStringLiteral("DELETE FROM ORVESTA_STOERUNGSGEMEINDEN WHERE ((SID = ?)");
    if (!gemeinde.isEmpty()) {
        sql += QStringLiteral(" AND (GEMEINDE = ?)");
        werte.binde(QString(gemeinde));
    }
    sql += QStringLiteral(");");
    CSqlAbfrage abfrage(CQString(sql), werte, db);
    if (!abfrage.isActive())
        CIDataBase::melde_sql_fehler(abfrage, CQString(sql), werte, klassen_id(),
                                     CQString("entferne_stoerungsgemeinde"), CQString("ORVESTA_STOERUNGSGEMEINDEN"));
    setze_wartecursor(false);
}

void CHUVANTO_fe::entferne_alle_stoerungsgemeinden(int stoerung_id)
{
    // The empty name drops the condition on GEMEINDE, so all rows of this fault go.
    entferne_stoerungsgemeinde(static_cast<unsigned>(stoerung_id), CQString());
}

int CHUVANTO_fe::gib_fe_typ(const CFe_base& fehlerort) { return fehlerort.gib_fe_typ(); }

// Fills the element list for a selection. The flag decides what the two areas are: district and
// municipality, or supply area and circuit.
bool CHUVANTO_fe::lese_foelemente(const CSt_base& stoerung, int typ, const CQString& bereich1,
                                  const CQString& bereich2, const CQString& muster, bool bezirk)
{
    // The second area is required. Leaving here keeps the previous list, while a failure further
    // down leaves it empty.
    if (bereich2.isEmpty()) return false;
    QStringList& liste = listen().foelemente;
    liste.clear();
    const STabelle tabelle = liste_tabelle(typ);
    // The values must be bound in the order of the conditions: art, XU, the two areas, then the
    // pattern. A new condition needs its binding at the same place.
    CSqlFelder werte;
    QStringList bedingungen;
    bool mit_xu = false;
    const QString element = element_bedingung(typ, werte, mit_xu);
    if (!element.isEmpty()) bedingungen << element;
    if (mit_xu) {
        bedingungen << QStringLiteral("(XU = ?)");
        werte.binde(QString::fromStdString(gib_vdn_spannungsgruppe_code(stoerung.schluessel().spgruppe)));
    }
    bedingungen << (bezirk ? QStringLiteral("(netzbezirk = ?) AND (netzgemeinde = ?)")
                           : QStringLiteral("(versorgungsbereich = ?) AND (stromkreis = ?)"));
    werte.binde(QString(bereich1));
    werte.binde(QString(bereich2));
    if (!muster.isEmpty()) {
        bedingungen << QStringLiteral("(%1 LIKE ?)").arg(QLatin1String(tabelle.musterspalte));
        werte.binde(like_muster(muster));
    }
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3;")
                            .arg(QLatin1String(tabelle.spalten), QLatin1String(tabelle.name),
                                 bedingungen.join(QStringLiteral(" AND ")));
    // Seven columns contain six commas, so 6 + 1 gives the count; the row loop and the log both
    // rely on it.
    const int spalten = QString::fromLatin1(tabelle.spalten).count(QLatin1Char(',')) + 1;
    std::set<QString> zeilen;
    if (!lies(sql, werte, "lese_foelemente", tabelle.name, spalten, [&](const QSqlQuery& q) {
            QString zeile;
            // A tab follows the last field too, so splitting a row gives one empty field more than
            // there are columns.
            for (int i = 0; i < spalten; ++i) zeile += text(q.value(i)) + QLatin1Char('\t');
            zeilen.insert(zeile);
        }))
        return false;
    // Rows are ordered as text by their first column, so a number "10" stands before "9".
    liste = sortiert(zeilen);
    return true;
}

// Tests whether an element with this number exists; the shared element list stays untouched. The
// type numbers differ from the list form: 5 means distributors here and house connections there.
bool CHUVANTO_fe::lese_foelemente(int typ, const CQString& bereich, const CQString& nummer, int art)
{
    if (bereich.isEmpty() || nummer.isEmpty()) return false;
    const char* tabelle = "ORVESTA_STATIONEN";
    const char* spalten = "netzbezirk, num_statio";
    const char* nummernspalte = "num_statio";
    // Says how the number column is compared: as text for types 6, 8 and 9, as a whole number for
    // the others.
    bool als_text = false;
    switch (typ) {
    case 1:
    case 2:
        tabelle = "ORVESTA_LEITUNGEN";
        spalten = "netzbezirk, bez_ltg";
        nummernspalte = "bez_ltg";
        break;
    case 5:
        tabelle = "ORVESTA_VERTEILER";
        spalten = "netzbezirk";
        nummernspalte = "num_verteiler";
        break;
    case 6:
        tabelle = "ORVESTA_NETZANSCHLUESSE";
        spalten = "netzbezirk";
        nummernspalte = "num_anschluss";
        als_text = true;
        break;
    case 8:
    case 9:
        tabelle = "ORVESTA_SCHALTANLAGE";
        spalten = "netzbezirk";
        nummernspalte = "num_schaltanlage";
        als_text = true;
        break;
    default: break;
    }
    CSqlFelder werte;
    QStringList bedingungen;
    // Adds one condition and binds as many values as it has alternatives, such as "((art = ?) OR
    // (art = ?))". It must run before the area and the number are bound.
    auto art_ist = [&](std::initializer_list<const char*> arten, const char* spalte = "art") {
        QStringList oder;
        for (const char* a : arten) {
            oder << QStringLiteral("(%1 = ?)").arg(QLatin1String(spalte));
            werte.binde(QString::fromUtf8(a));
        }
        bedingungen << QLatin1Char('(') + oder.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    };
    switch (typ) {
    case 1: art_ist({"Freileitung"}); break;
    case 2: art_ist({"Kabel"}); break;
    case 3: art_ist({"Umspannwerk", "Schalthaus"}); break;
    case 4: art_ist({"Trafostation", "Schaltstation"}); break;
    case 5: art_ist({"Kabelkasten", "Schaltkabelkasten"}); break;
    // This type is recognised by the column gruppe, not by art.
    case 6: art_ist({"Hausanschluss (NS)"}, "gruppe"); break;
    case 8: art_ist({"Lasttrennschalter"}); break;
    case 9: art_ist({"Pausentrennschalter"}); break;
    case 77: art_ist({"Fremdnetz"}); break;
    default: break;
    }
    // With art 0 the area is a district. Otherwise lines compare it with the supply area, and the
    // remaining types search by number without an area.
    if (art == 0) {
        bedingungen << QStringLiteral("(netzbezirk = ?)");
        werte.binde(QString(bereich));
    } else if (typ == 1 || typ == 2) {
        bedingungen << QStringLiteral("(VERSORGUNGSBEREICH = ?)");
        werte.binde(QString(bereich));
    }
    bedingungen << QStringLiteral("(%1 = ?)").arg(QLatin1String(nummernspalte));
    if (als_text) {
        werte.binde(QString(nummer));
    } else {
        // Compared as a number: a text that is none exists nowhere.
        qlonglong zahl = 0;
        if (!als_zahl(nummer, zahl)) return false;
        werte.binde(zahl);
    }
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3;")
                            .arg(QLatin1String(spalten), QLatin1String(tabelle),
                                 bedingungen.join(QStringLiteral(" AND ")));
    // Runs its own query and does not use lies(), because the first row already answers the
    // question. A failed query is reported and returns false like a missing element.
    bool gefunden = false;
    CCDataBase* db = CIDataBase::gib_datenbank();
    if (!db) return false;
    setze_wartecursor(true);
    CSqlAbfrage abfrage(CQString(sql), werte, db, true);
    if (!abfrage.isActive())
        CIDataBase::melde_sql_fehler(abfrage, CQString(sql), werte, klassen_id(), CQString("lese_foelemente"),
                                     CQString(tabelle));
    else
        gefunden = abfrage.next();
    setze_wartecursor(false);
    return gefunden;
}

// Holds the result of the latest lese_foelemente list read, lese_vu_nls or lese_fonummern; their
// rows have different columns, so the reader must know which one ran.
const QStringList& CHUVANTO_fe::gib_foelementliste() { return listen().foelemente; }

// Loads the whole table into the shared element list, one tab-separated row of 20 fields per
// entry.
bool CHUVANTO_fe::lese_vu_nls()
{
    QStringList& liste = listen().foelemente;
    liste.clear();
    auto zeit = [](const QVariant& wert) {
        const QDateTime z = wert.toDateTime();
        // An invalid or missing time becomes an empty field, so the fields after it keep their
        // positions.
        return z.isValid() ? QString::fromStdString(CZeitVDN(z).gib_datum_zeit_text(true, true, false)) : QString();
    };
    std::set<QString> zeilen;
    if (!lies(QStringLiteral("SELECT nls_vuid, beginn, ende, statid, statnam, sr, anzkunden, bezirk, gemeinde, "
                             "msmstrafo, veorelevant, g3e_fid, RT_R_S, RT_R_I, RT_R_L, RT_K_E, RT_K_H, RT_K_G, "
                             "RT_K_L, RT_K_S FROM ORVESTA_VU_NLS;"),
              CSqlFelder(), "lese_vu_nls", "ORVESTA_VU_NLS", 20, [&](const QSqlQuery& q) {
                  QStringList werte;
                  // Columns 1 and 2 are begin and end and are formatted as date and time; the
                  // other columns are taken as trimmed text.
                  for (int i = 0; i < 20; ++i) werte << (i == 1 || i == 2 ? zeit(q.value(i)) : text(q.value(i)));
                  // join() puts 19 tabs between the 20 fields and none at the end, unlike the rows
                  // of lese_foelemente.
                  zeilen.insert(werte.join(QLatin1Char('\t')));
              }))
        return false;
    liste = sortiert(zeilen);
    return true;
}

// Keeps the pairs in the order of the database, duplicates included. The line is compared as text
// here, while lese_maste compares it as a number.
bool CHUVANTO_fe::lese_spannfelder(const CQString& leitung)
{
    if (leitung.isEmpty()) return false;
    auto& liste = listen().spannfelder;
    liste.clear();
    CSqlFelder werte;
    werte.binde(QString(leitung));
    QList<QPair<int, int>> gelesen;
    // toInt() turns an empty or non-numeric mast number into 0, so the pair is kept with a 0 in
    // it.
    if (!lies(QStringLiteral("SELECT von_mast_nr, bis_mast_nr FROM ORVESTA_SPANNFELDER WHERE (bez_ltg = ?);"),
              werte, "lese_spannfelder", "ORVESTA_SPANNFELDER", 2,
              [&gelesen](const QSqlQuery& q) { gelesen << qMakePair(q.value(0).toInt(), q.value(1).toInt()); }))
        return false;
    liste = gelesen;
    return true;
}

const QList<QPair<int, int>>& CHUVANTO_fe::gib_spannfelder() { return listen().spannfelder; }

// False means an empty argument or a failed query; a line without masts gives true with an empty
// list.
bool CHUVANTO_fe::lese_maste(const CQString& leitung)
{
    if (leitung.isEmpty()) return false;
    auto& liste = listen().maste;
    liste.clear();
    // Compared as a number: a designation that is none has no masts.
    qlonglong zahl = 0;
    if (!als_zahl(leitung, zahl)) return true;
    CSqlFelder werte;
    werte.binde(zahl);
    QList<int> gelesen;
    if (!lies(QStringLiteral("SELECT mast_nr FROM ORVESTA_MASTEN WHERE (bez_ltg = ?);"), werte, "lese_maste",
              "ORVESTA_MASTEN", 1, [&gelesen](const QSqlQuery& q) { gelesen << q.value(0).toInt(); }))
        return false;
    liste = gelesen;
    return true;
}

const QList<int>& CHUVANTO_fe::gib_maste() { return listen().maste; }

// Also clears the remembered district. References handed out earlier still point to the same
// lists, which are empty until the next read.
void CHUVANTO_fe::vergiss_listen() { listen() = SListen(); }

// With art 0 the result is empty, with 1 it is the fixed reason alone, and with other values the
// reasons of the table without the fixed one. The reference goes to a shared list that the next
// call overwrites.
const QStringList& CHUVANTO_fe::lese_auftragsgruende(unsigned spannungsgruppe, int art)
{
    QStringList& gruende = listen().auftragsgruende;
    gruende.clear();
    const QString fest = QStringLiteral("Ereignisvorfall");
    if (art == 1) {
        gruende << fest;
        return gruende;
    }
    if (art == 0) return gruende;
    CSqlFelder werte;
    werte.binde(QString::number(spannungsgruppe));
    QStringList gelesen;
    if (lies(QStringLiteral("SELECT  xu, grund FROM ORVESTA_AUFTRAGSGRUND WHERE (xu = ?);"), werte,
             "lese_auftragsgruende", "ORVESTA_AUFTRAGSGRUND", 2, [&](const QSqlQuery& q) {
                 const QString grund = text(q.value(1));
                 // The fixed reason belongs to art 1, so it is left out here even if the table
                 // contains it.
                 if (!grund.isEmpty() && grund != fest) gelesen << grund;
             }))
        gruende = gelesen;
    return gruende;
}

// Returns 0 and an empty text when there is no row or the query fails.
QPair<int, CQString> CHUVANTO_fe::gib_kabeldaten(unsigned g3e_fid)
{
    QPair<int, CQString> ergebnis(0, CQString());
    CSqlFelder werte;
    werte.binde(static_cast<qlonglong>(g3e_fid));
    bool erste = true;
    lies(QStringLiteral("SELECT typ, inbetriebnahme FROM ORVESTA_LEITUNGEN WHERE ( (g3e_fid = ?));"), werte,
         "gib_kabeldaten", "ORVESTA_LEITUNGEN", 2, [&](const QSqlQuery& q) {
             if (!erste) return;
             erste = false;
             // The order is swapped: the number comes from inbetriebnahme, the second column, and
             // the text from typ, the first.
             ergebnis = {CIDataBase::gib_sql_int(q.value(1)), CQString(text(q.value(0)))};
         });
    return ergebnis;
}

// Fills the same shared list as lese_foelemente, but with g3e_fno as the last column and with its
// own numbering of art.
bool CHUVANTO_fe::lese_fonummern(const CSt_base& stoerung, int art, const CQString& bereich1,
                                 const CQString& bereich2, bool bezirk)
{
    if (bereich2.isEmpty()) return false;
    QStringList& liste = listen().foelemente;
    liste.clear();
    static const char* const stationsarten[] = {"Umspannwerk", "Schalthaus", "Schaltstation", "Trafostation"};
    // Numbers 1 to 4 are stations and index stationsarten at art - 1, so this test also guards the
    // array access below.
    const bool station = art >= 1 && art <= 4;
    // Preset for art 6 and for numbers without a branch of their own.
    const char* tabelle = "ORVESTA_SCHALTANLAGE";
    const char* spalten = "g3e_fid, netzbezirk, netzgemeinde, num_schaltanlage, num_einbauort, versorgungsbereich, "
                          "stromkreis, g3e_fno";
    if (station) {
        tabelle = "ORVESTA_STATIONEN";
        spalten = "g3e_fid, netzbezirk, netzgemeinde, num_statio, bez_statio, leistung, kunden, inbetriebnahme, "
                  "versorgungsbereich, stromkreis, g3e_fno";
    } else if (art == 5) {
        tabelle = "ORVESTA_MASTEN";
        spalten = "g3e_fid, netzbezirk, netzgemeinde, mast_nr, bez_ltg, versorgungsbereich, stromkreis, g3e_fno";
    } else if (art == 7) {
        tabelle = "ORVESTA_VERTEILER";
        spalten = "g3e_fid, netzbezirk, netzgemeinde, num_verteiler, bez_verteiler, versorgungsbereich, stromkreis, "
                  "g3e_fno";
    } else if (art == 8) {
        tabelle = "ORVESTA_NETZANSCHLUESSE";
        spalten = "g3e_fid, netzbezirk, netzgemeinde, num_anschluss, bez_anschluss, versorgungsbereich, stromkreis, "
                  "g3e_fno";
    }
    CSqlFelder werte;
    QString bedingung;
    // Stations are told apart by art; the other tables are narrowed by the voltage group of the
    // fault. Either way one value is bound ahead of the two areas.
    if (station) {
        bedingung = QStringLiteral("(art = ?)");
        werte.binde(QString::fromUtf8(stationsarten[art - 1]));
    } else {
        bedingung = QStringLiteral("(XU = ?)");
        werte.binde(QString::fromStdString(gib_vdn_spannungsgruppe_code(stoerung.schluessel().spgruppe)));
    }
    bedingung += bezirk ? QStringLiteral(" AND (netzbezirk = ?) AND (netzgemeinde = ?)")
                        : QStringLiteral(" AND (versorgungsbereich = ?) AND (stromkreis = ?)");
    werte.binde(QString(bereich1));
    werte.binde(QString(bereich2));
    const QString sql =
        QStringLiteral("SELECT %1 FROM %2 WHERE %3;").arg(QLatin1String(spalten), QLatin1String(tabelle), bedingung);
    // Must match the column lists above: eleven for stations, eight for the four other tables.
    const int anzahl = station ? 11 : 8;
    std::set<QString> zeilen;
    if (!lies(sql, werte, "lese_fonummern", tabelle, anzahl, [&](const QSqlQuery& q) {
            QString zeile;
            for (int i = 0; i < anzahl; ++i) {
                zeile += text(q.value(i));
                // With eight columns a tab also follows the last field (7 < 8). With eleven, index
                // 10 fails both tests, so station rows end without a tab.
                if (i < 8 || i < anzahl - 1) zeile += QLatin1Char('\t');
            }
            zeilen.insert(zeile);
        }))
        return false;
    liste = sortiert(zeilen);
    return true;
}

namespace {

// The trimmed text as a decimal number; false when it is none.
bool als_jahr(const QVariant& wert, uint32_t& jahr)
{
    bool ok = false;
    const uint32_t zahl = text(wert).toUInt(&ok, 10);
    // The target is written just on success, so a caller's default survives an empty or unreadable
    // year.
    if (ok) jahr = zahl;
    return ok;
}

uint32_t als_uint(const QVariant& wert) { return static_cast<uint32_t>(CIDataBase::gib_sql_int(wert)); }

}  // namespace

// Reads the stored faults that meet the filters. Year 0, an empty network number and false each
// switch their filter off; with all three off the whole table is returned. An empty result may
// also mean that the query failed.
std::vector<CStoerungNDSatz> CHUVANTO_fe::gib_stoerungenND(unsigned jahr, CQString netz_nr, bool mehr_als_ein_kunde)
{
    QString sql = QStringLiteral(
        "SELECT STNDID, JAHR, NETZID, EVUNUMMER, NETZ_NR, XU, TA, TE, KEYABZWEIG, ABZWEIG, KEYUW, UW, G3E_FID_UW, "
        "G3E_FID_AB, DAUER, KUNDEN, KUNDENMINUTEN, KOMMENT FROM UX_STOERUNGEN_ND");
    CSqlFelder werte;
    bool bedingung = false;
    const auto haenge_an = [&](const QString& teil) {
        // The first condition opens an outer parenthesis that is closed after the last one. With a
        // network number and the customer filter this gives " WHERE ((NETZ_NR = ?) AND (KUNDEN >
        // 1));".
        sql += bedingung ? QStringLiteral(" AND (") + teil + QLatin1Char(')')
                         : QStringLiteral(" WHERE ((") + teil + QLatin1Char(')');
        bedingung = true;
    };
    if (jahr != 0) {
        haenge_an(QStringLiteral("JAHR = ?"));
        werte.binde(QString::number(jahr));
    }
    if (!netz_nr.isEmpty()) {
        haenge_an(QStringLiteral("NETZ_NR = ?"));
        werte.binde(QString(netz_nr));
    }
    if (mehr_als_ein_kunde) haenge_an(QStringLiteral("KUNDEN > 1"));
    if (bedingung) sql += QLatin1Char(')');
    sql += QLatin1Char(';');
    std::vector<CStoerungNDSatz> saetze;
    // The indexes below follow the column list of the SELECT, 0 to 17, so a new column belongs at
    // the end or shifts them all.
    lies(sql, werte, "gib_stoerungenND", "UX_STOERUNGEN_ND", 18, [&saetze](const QSqlQuery& q) {
        CStoerungNDSatz s;
        s.fstndid = als_uint(q.value(0));
        // The result is ignored on purpose of the helper's contract: an unreadable year leaves the
        // field as the record was created.
        als_jahr(q.value(1), s.fjahr);
        s.fnetzid = als_uint(q.value(2));
        s.fevunummer = CQString(text(q.value(3)));
        s.fnetz_nr = CQString(text(q.value(4)));
        s.fxu = CQString(text(q.value(5)));
        s.fta = CIDataBase::gib_sql_zeit(q.value(6));
        s.fte = CIDataBase::gib_sql_zeit(q.value(7));
        s.fkeyabzweig = CQString(text(q.value(8)));
        s.fabzweig = CQString(text(q.value(9)));
        s.fkeyuw = CQString(text(q.value(10)));
        s.fuw = CQString(text(q.value(11)));
        s.fg3e_fid_uw = als_uint(q.value(12));
        s.fg3e_fid_ab = als_uint(q.value(13));
        // Duration and comment are taken without the trimming that text() applies to the other
        // text columns.
        s.fdauer = CIDataBase::gib_sql_wert(q.value(14));
        s.fkunden = als_uint(q.value(15));
        s.fkundenminuten = als_uint(q.value(16));
        s.fkomment = CIDataBase::gib_sql_wert(q.value(17));
        saetze.push_back(s);
    });
    return saetze;
}

// Offers the years found in the table that gib_filterjahre() also allows. They keep the order of
// the database, which the query does not fix.
std::vector<CQString> CHUVANTO_fe::gib_JahreND()
{
    std::vector<CQString> jahre;
    const std::set<CQString> waehlbar = gib_filterjahre();
    lies(QStringLiteral("SELECT DISTINCT JAHR FROM UX_STOERUNGEN_ND;"), CSqlFelder(), "gib_JahreND",
         "UX_STOERUNGEN_ND", 1, [&](const QSqlQuery& q) {
             const CQString jahr(text(q.value(0)));
             if (!jahr.isEmpty() && waehlbar.count(jahr)) jahre.push_back(jahr);
         });
    return jahre;
}

// Builds one key per distinct combination of year, operator, network and voltage group. Rows with
// an unacceptable group are left out with a warning and the others still come through.
std::vector<CSchluessel> CHUVANTO_fe::gib_NetzeND()
{
    std::vector<CSchluessel> netze;
    lies(QStringLiteral("SELECT DISTINCT JAHR, EVUNUMMER, NETZ_NR, XU FROM UX_STOERUNGEN_ND;"), CSqlFelder(),
         "gib_NetzeND", "UX_STOERUNGEN_ND", 4, [&netze](const QSqlQuery& q) {
             CSchluessel schluessel;
             uint32_t jahr = 0;
             if (als_jahr(q.value(0), jahr)) schluessel.jahr = jahr;
             schluessel.evunummer = CQString(text(q.value(1)));
             schluessel.netz_nr = CQString(text(q.value(2)));
             const QString xu = text(q.value(3));
             // Caught inside the callback, so one bad row does not end the read and lies() still
             // reaches the line that resets the wait cursor.
             try {
                 schluessel.setze_vdn_spannungsgruppe(xu.toStdString());
             } catch (CFehlerBasis&) {
                 // A key with a wrong group would name another network.
                 CQCat::gib_instanz()->warn(CQString(
                     QStringLiteral("UX_STOERUNGEN_ND: %1 ist unzulaessige Kennung bei Spannungsgruppe").arg(xu)));
                 return;
             }
             netze.push_back(schluessel);
         });
    return netze;
}

namespace {

// The highest unsigned value, which is what -1 becomes as uint32_t, turns back into -1; other ids
// are cast as they are.
int als_stoerungsid(uint32_t id) { return id == 0xFFFFFFFFu ? -1 : static_cast<int>(id); }

// The year-only date 0 stands for no window.
CZeitVDN als_fenster(const CZeitVDN& zeit) { return zeit == CZeitVDN(0) ? CZeitVDN() : zeit; }

// Latin-1 maps each byte to one character, so the conversion cannot fail on any byte.
CQString als_liste(const QByteArray& liste) { return CQString(QString::fromLatin1(liste)); }

}  // namespace

// Shares its name with the query above but returns smart meter records. It adapts the arguments to
// the signed ids, times and text list that CImport takes and leaves the query to it.
std::vector<CSmartMeterVUSatz> CHUVANTO_fe::gib_stoerungenND(uint32_t stoerung_id, unsigned jahr, CZeitVDN von,
                                                             CZeitVDN bis, QByteArray liste)
{
    return CImport::lese_smartmeter_vu(als_stoerungsid(stoerung_id), static_cast<int>(jahr), als_fenster(von),
                                       als_fenster(bis), als_liste(liste));
}

// This and the next two methods convert the id and the list in the same way as the record query,
// so equal arguments address the same fault and list.
CZeitVDN CHUVANTO_fe::gib_SmartMeterVUBeginn(uint32_t stoerung_id, QByteArray liste)
{
    return CImport::gib_smartmeter_vu_beginn(als_stoerungsid(stoerung_id), als_liste(liste));
}

CZeitVDN CHUVANTO_fe::gib_SmartMeterVUEnde(uint32_t stoerung_id, QByteArray liste)
{
    return CImport::gib_smartmeter_vu_ende(als_stoerungsid(stoerung_id), als_liste(liste));
}

int CHUVANTO_fe::gib_SmartMeterVUSumLV(uint32_t stoerung_id, QByteArray liste)
{
    return CImport::gib_SmartMeterVUSumLV(als_stoerungsid(stoerung_id), als_liste(liste));
}

bool CHUVANTO_fe::schreibe_SmartMeterVUId(uint32_t smvuid, uint32_t stoerung_id)
{
    // Success returns silently; a failure is shown to the user in a message and also returned, so
    // callers need no message of their own.
    if (CImport::schreibe_SmartMeterVUId(static_cast<int>(smvuid), als_stoerungsid(stoerung_id))) return true;
    melde_kritisch(gib_hauptwidget(), gib_programmname(),
                   CQString(QCoreApplication::translate("CHUVANTO_fe",
                                                        "Fehler beim Schreiben der StörungsID in Tabelle "
                                                        "UX_VERSORGU_SM !")));
    return false;
}

bool CHUVANTO_fe::entferne_SmartMeterVUId(int smvuid, uint32_t stoerung_id)
{
    // Zero and negative numbers are passed on as 0. The result of the call is not evaluated, so
    // the true below does not say whether a row was changed.
    CImport::entferne_SmartMeterVUId(smvuid > 0 ? smvuid : 0, als_stoerungsid(stoerung_id));
    return true;
}

namespace {

// Common part of the two lookups below; they differ in table and in how art is found. False means
// no row or a failed query.
bool ermittle_ort(const char* tabelle, const char* kontext, int g3e_fid, CHUVANTO_fe::SOrt& ort, bool verteiler)
{
    // Reset first, so that a miss does not leave the data of an earlier lookup in the caller's
    // object.
    ort = CHUVANTO_fe::SOrt();
    CSqlFelder werte;
    werte.binde(g3e_fid);
    bool gefunden = false;
    QString art;
    const QString sql = QStringLiteral("SELECT art, versorgungsbereich, stromkreis, netzbezirk, netzgemeinde, g3e_fno "
                                       "FROM %1 WHERE (g3e_fid = ?);")
                            .arg(QString::fromLatin1(tabelle));
    lies(sql, werte, kontext, tabelle, 6, [&](const QSqlQuery& q) {
        if (gefunden) return;
        gefunden = true;
        art = text(q.value(0));
        ort.versorgungsbereich = CQString(text(q.value(1)));
        ort.stromkreis = CQString(text(q.value(2)));
        ort.netzbezirk = CQString(text(q.value(3)));
        ort.netzgemeinde = CQString(text(q.value(4)));
        ort.g3e_fno = q.value(5).toInt();
    });
    if (!gefunden) return false;
    // The position plus one is the number that lese_fonummern takes as art: "Trafostation" at
    // index 3 becomes "4". The order must therefore stay as it is.
    static const char* const arten[] = {"Umspannwerk", "Schalthaus",   "Schaltstation", "Trafostation",
                                        "Mast",        "Schaltanlage", "NS-Verteiler"};
    // Rows of the distributor table get 7 whatever their art column says. For stations an unknown
    // art sets no number, yet the lookup still counts as successful.
    if (verteiler) {
        ort.art = CQString("7");
    } else {
        for (int i = 0; i < 7; ++i)
            if (art == QLatin1String(arten[i])) ort.art = CQString(QString::number(i + 1));
    }
    return true;
}

}  // namespace

bool CHUVANTO_fe::ermittle_info_station(int g3e_fid, SOrt& ort)
{
    // This query reports under the distributor's name.
    return ermittle_ort("ORVESTA_STATIONEN", "ermittle_info_verteiler", g3e_fid, ort, false);
}

bool CHUVANTO_fe::ermittle_info_verteiler(int g3e_fid, SOrt& ort)
{
    return ermittle_ort("ORVESTA_VERTEILER", "ermittle_info_verteiler", g3e_fid, ort, true);
}

// Fills the box and makes the given text current. leeren removes old entries first; ergaenzen
// appends the text when the list does not contain it.
void CHUVANTO_fe::fuelle_combobox(QComboBox* box, const std::vector<CQString>& liste, const CQString& aktuell,
                                  bool ergaenzen, bool leeren)
{
    if (!box) return;
    if (leeren) box->clear();
    // Starting with true when nothing may be added switches off the append below. The comparison
    // covers the new list, not entries already in the box.
    bool gefunden = !ergaenzen;
    for (const CQString& eintrag : liste) {
        box->addItem(eintrag, QVariant());
        if (eintrag == aktuell) gefunden = true;
    }
    if (!gefunden) box->addItem(aktuell, QVariant());
    // The project's own box selects by text itself; the steps after this are for a plain
    // QComboBox.
    if (auto* c = qobject_cast<CComboBox*>(box)) {
        c->setze_aktuellen_text(aktuell);
        return;
    }
    // Without an exact match an editable box shows the text in its input field. Otherwise the
    // current entry is renamed to it, so the number of entries stays the same, and an empty box is
    // left alone.
    const int index = box->findText(aktuell, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        box->setCurrentIndex(index);
    else if (box->isEditable())
        box->setEditText(aktuell);
    else if (box->currentIndex() >= 0)
        box->setItemText(box->currentIndex(), aktuell);
}
