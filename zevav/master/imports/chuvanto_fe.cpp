#include "zevav/master/imports/chuvanto_fe.h"

#include "zevav/db/cidatabase.h"
#include "zevav/model/cst_base.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/vdncodes.h"

#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/czeitvdn.h"

#include <QDateTime>

#include <functional>
#include <ostream>
#include <set>

ORV_KLASSE_DEF(CHUVANTO_fe, CObjekt)

namespace {

struct SListen {
    QStringList bezirke, gemeinden, foelemente, versorgungsbereiche, stromkreise;
    QList<QPair<int, int>> spannfelder;
    QList<int> maste;
    int bezirk_id = 0;
    CQString bezirk;
};

SListen& listen()
{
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
    setze_wartecursor(true);
    CSqlAbfrage abfrage(CQString(sql), werte, db, true);
    if (!abfrage.isActive()) {
        CIDataBase::melde_sql_fehler(abfrage, CQString(sql), werte, CHUVANTO_fe::klassen_id(), CQString(kontext),
                                     CQString(tabelle));
        setze_wartecursor(false);
        return false;
    }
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
    QStringList liste{QString()};
    for (const QString& t : texte)
        if (!t.isEmpty()) liste << t;
    return liste;
}

// True when the text is a whole number, which goes into zahl.
bool als_zahl(const CQString& text, qlonglong& zahl)
{
    bool ok = false;
    zahl = QString(text).trimmed().toLongLong(&ok);
    return ok;
}

// The element condition on art of the list form ("" when none) and whether
// XU is compared too.
QString element_bedingung(int typ, CSqlFelder& werte, bool& mit_xu)
{
    mit_xu = false;
    auto eins = [&werte](const char* a) {
        werte.binde(QString::fromUtf8(a));
        return QStringLiteral("(art = ?)");
    };
    auto zwei = [&werte](const char* a, const char* b) {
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
    default: return QString();
    }
}

struct STabelle {
    const char* name;
    const char* spalten;
    const char* musterspalte;
};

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
    if (!m.contains(QLatin1Char('*'))) return QLatin1Char('%') + m + QLatin1Char('%');
    return QString(m).replace(QLatin1Char('*'), QLatin1Char('%'));
}

}  // namespace

CHUVANTO_fe::~CHUVANTO_fe() = default;

void CHUVANTO_fe::ausgabe(std::ostream&) const {}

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
    liste.clear();
    CSqlFelder werte;
    QString sql = QStringLiteral("SELECT REGION, DESCRIPTION FROM ORVESTA_NETZGEMEINDEN");
    if (!bezirk.isEmpty()) {
        sql += QStringLiteral(" WHERE (DESCRIPTION = ?)");
        werte.binde(QString(bezirk));
    }
    std::set<QString> texte;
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

bool CHUVANTO_fe::lese_stromkreise(const CQString& versorgungsbereich, unsigned spannungsebene)
{
    QStringList& liste = listen().stromkreise;
    liste = QStringList{QString()};
    if (versorgungsbereich.isEmpty()) return true;
    CSqlFelder werte;
    werte.binde(QString::number(spannungsebene));
    werte.binde(QString(versorgungsbereich));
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

QPair<CQString, CQString> CHUVANTO_fe::gib_versorgungsbereich(unsigned abgang_id)
{
    QPair<CQString, CQString> ergebnis;
    CSqlFelder werte;
    werte.binde(static_cast<qlonglong>(abgang_id));
    bool erste = true;
    lies(QStringLiteral("SELECT versorgungsbereich, stromkreis  FROM ORVESTA_ABGANG WHERE (g3e_fid = ?);"), werte,
         "gib_versorgungsbereich", "ORVESTA_ABGANG", 2, [&](const QSqlQuery& q) {
             if (!erste) return;
             erste = false;
             ergebnis = {CQString(text(q.value(0))), CQString(text(q.value(1)))};
         });
    return ergebnis;
}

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
        if (!lies(sql, werte, "gib_netzbezirk_netzgemeinde", tabelle, 2, [&](const QSqlQuery& q) {
                if (gefunden) return;
                gefunden = true;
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
    if (!bezirk.isEmpty()) {
        l.bezirk_id = g3e_fid;
        l.bezirk = bezirk;
    }
    return bezirk;
}

CQString CHUVANTO_fe::gib_stoerungsgemeinden(int stoerung_id)
{
    QStringList gemeinden;
    CSqlFelder werte;
    werte.binde(static_cast<qlonglong>(stoerung_id));
    lies(QStringLiteral("SELECT GEMEINDE FROM ORVESTA_STOERUNGSGEMEINDEN WHERE (SID = ?);"), werte,
         "gib_stoerungsgemeinden", "ORVESTA_STOERUNGSGEMEINDEN", 1,
         [&gemeinden](const QSqlQuery& q) { gemeinden << text(q.value(0)); });
    return CQString(gemeinden.join(QStringLiteral(", ")));
}

int CHUVANTO_fe::gib_fe_typ(const CFe_base& fehlerort) { return fehlerort.gib_fe_typ(); }

bool CHUVANTO_fe::lese_foelemente(const CSt_base& stoerung, int typ, const CQString& bereich1,
                                  const CQString& bereich2, const CQString& muster, bool bezirk)
{
    if (bereich2.isEmpty()) return false;
    QStringList& liste = listen().foelemente;
    liste.clear();
    const STabelle tabelle = liste_tabelle(typ);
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
    const int spalten = QString::fromLatin1(tabelle.spalten).count(QLatin1Char(',')) + 1;
    std::set<QString> zeilen;
    if (!lies(sql, werte, "lese_foelemente", tabelle.name, spalten, [&](const QSqlQuery& q) {
            QString zeile;
            for (int i = 0; i < spalten; ++i) zeile += text(q.value(i)) + QLatin1Char('\t');
            zeilen.insert(zeile);
        }))
        return false;
    liste = sortiert(zeilen);
    return true;
}

bool CHUVANTO_fe::lese_foelemente(int typ, const CQString& bereich, const CQString& nummer, int art)
{
    if (bereich.isEmpty() || nummer.isEmpty()) return false;
    const char* tabelle = "ORVESTA_STATIONEN";
    const char* spalten = "netzbezirk, num_statio";
    const char* nummernspalte = "num_statio";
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
    case 6: art_ist({"Hausanschluss (NS)"}, "gruppe"); break;
    case 8: art_ist({"Lasttrennschalter"}); break;
    case 9: art_ist({"Pausentrennschalter"}); break;
    case 77: art_ist({"Fremdnetz"}); break;
    default: break;
    }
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

const QStringList& CHUVANTO_fe::gib_foelementliste() { return listen().foelemente; }

bool CHUVANTO_fe::lese_vu_nls()
{
    QStringList& liste = listen().foelemente;
    liste.clear();
    auto zeit = [](const QVariant& wert) {
        const QDateTime z = wert.toDateTime();
        return z.isValid() ? QString::fromStdString(CZeitVDN(z).gib_datum_zeit_text(true, true, false)) : QString();
    };
    std::set<QString> zeilen;
    if (!lies(QStringLiteral("SELECT nls_vuid, beginn, ende, statid, statnam, sr, anzkunden, bezirk, gemeinde, "
                             "msmstrafo, veorelevant, g3e_fid, RT_R_S, RT_R_I, RT_R_L, RT_K_E, RT_K_H, RT_K_G, "
                             "RT_K_L, RT_K_S FROM ORVESTA_VU_NLS;"),
              CSqlFelder(), "lese_vu_nls", "ORVESTA_VU_NLS", 20, [&](const QSqlQuery& q) {
                  QStringList werte;
                  for (int i = 0; i < 20; ++i) werte << (i == 1 || i == 2 ? zeit(q.value(i)) : text(q.value(i)));
                  zeilen.insert(werte.join(QLatin1Char('\t')));
              }))
        return false;
    liste = sortiert(zeilen);
    return true;
}

bool CHUVANTO_fe::lese_spannfelder(const CQString& leitung)
{
    if (leitung.isEmpty()) return false;
    auto& liste = listen().spannfelder;
    liste.clear();
    CSqlFelder werte;
    werte.binde(QString(leitung));
    QList<QPair<int, int>> gelesen;
    if (!lies(QStringLiteral("SELECT von_mast_nr, bis_mast_nr FROM ORVESTA_SPANNFELDER WHERE (bez_ltg = ?);"),
              werte, "lese_spannfelder", "ORVESTA_SPANNFELDER", 2,
              [&gelesen](const QSqlQuery& q) { gelesen << qMakePair(q.value(0).toInt(), q.value(1).toInt()); }))
        return false;
    liste = gelesen;
    return true;
}

const QList<QPair<int, int>>& CHUVANTO_fe::gib_spannfelder() { return listen().spannfelder; }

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

void CHUVANTO_fe::vergiss_listen() { listen() = SListen(); }

QStringList CHUVANTO_fe::lese_auftragsgruende(unsigned spannungsgruppe, int art)
{
    const QString fest = QStringLiteral("Ereignisvorfall");
    if (art == 1) return {fest};
    if (art == 0) return {};
    CSqlFelder werte;
    werte.binde(QString::number(spannungsgruppe));
    QStringList gruende;
    if (!lies(QStringLiteral("SELECT xu, grund FROM ORVESTA_AUFTRAGSGRUND WHERE (xu = ?);"), werte,
              "lese_auftragsgruende", "ORVESTA_AUFTRAGSGRUND", 2, [&](const QSqlQuery& q) {
                  const QString grund = text(q.value(1));
                  if (!grund.isEmpty() && grund != fest) gruende << grund;
              }))
        return {};
    return gruende;
}

namespace {

bool ermittle_ort(const char* tabelle, const char* kontext, int g3e_fid, CHUVANTO_fe::SOrt& ort, bool verteiler)
{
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
    static const char* const arten[] = {"Umspannwerk", "Schalthaus",   "Schaltstation", "Trafostation",
                                        "Mast",        "Schaltanlage", "NS-Verteiler"};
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
    return ermittle_ort("ORVESTA_STATIONEN", "ermittle_info_station", g3e_fid, ort, false);
}

bool CHUVANTO_fe::ermittle_info_verteiler(int g3e_fid, SOrt& ort)
{
    return ermittle_ort("ORVESTA_VERTEILER", "ermittle_info_verteiler", g3e_fid, ort, true);
}

void CHUVANTO_fe::fuelle_combobox(QComboBox* box, const std::vector<CQString>& liste, const CQString& aktuell,
                                  bool ergaenzen, bool leeren)
{
    if (!box) return;
    if (leeren) box->clear();
    bool gefunden = !ergaenzen;
    for (const CQString& eintrag : liste) {
        box->addItem(eintrag, QVariant());
        if (eintrag == aktuell) gefunden = true;
    }
    if (!gefunden) box->addItem(aktuell, QVariant());
    if (auto* c = qobject_cast<CComboBox*>(box)) {
        c->setze_aktuellen_text(aktuell);
        return;
    }
    const int index = box->findText(aktuell, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        box->setCurrentIndex(index);
    else if (box->isEditable())
        box->setEditText(aktuell);
    else if (box->currentIndex() >= 0)
        box->setItemText(box->currentIndex(), aktuell);
}
