/*
 * Serves the municipality selection of a fault with districts, municipalities and the fault's
 * stored municipality rows. Part of the work passes straight to CHUVANTO_fe and to the free
 * function entferne_stoerungsgemeinde. The station lookup and the adding of a municipality run
 * their own bound statements through kunde24::lies and kunde24::fuehre_aus. The one state kept
 * here is the last station id with its district, which gib_bezirk fills and vergiss_bezirk resets.
 */
#include "zevav/entry/customer24/huvanto_gemeinden.h"

#include "zevav/master/imports/chuvanto_fe.h"
#include "zevav/entry/customer24/kunde24_sql.h"
#include "zevav/entry/huvanto_auswahl.h"

#include "foundation/db/sqltexte.h"
#include "foundation/shell/cqtableview.h"

#include <QSqlQuery>

#include <ostream>

ORV_KLASSE_DEF(CHUVANTO_gemeinden, CObjekt)

namespace {

struct SBezirkMerker {
    int fid = 0;
    CQString bezirk;
};

// One record for the whole program, created on first use and shared by the static methods, so it
// outlives any single dialog.
SBezirkMerker& merker()
{
    static SBezirkMerker m;
    return m;
}

kunde24::SLesen art(const char* funktion, const char* tabelle, int spalten)
{
    kunde24::SLesen a;
    a.klasse = CHUVANTO_gemeinden::klassen_id();
    a.funktion = funktion;
    a.tabelle = tabelle;
    a.spalten = spalten;
    return a;
}

}  // namespace

void CHUVANTO_gemeinden::ausgabe(std::ostream&) const {}

const QStringList& CHUVANTO_gemeinden::gib_netzbezirksliste()
{
    // Reading comes first, because the list returned next is the one CHUVANTO_fe holds.
    CHUVANTO_fe::lese_bezirke();
    return CHUVANTO_fe::gib_bezirksliste();
}

bool CHUVANTO_gemeinden::gib_gemeinden(const CQString& bezirk, CQTableView* ansicht)
{
    return CHUVANTO_fe::gib_gemeinden(bezirk, ansicht);
}

CQString CHUVANTO_gemeinden::gib_bezirk(int g3e_fid)
{
    SBezirkMerker& m = merker();
    // An empty district does not count as remembered: a station without one, or one whose query
    // failed, is asked for again on the next call.
    if (m.fid == g3e_fid && !m.bezirk.isEmpty()) return m.bezirk;
    CSqlFelder werte;
    werte.binde(static_cast<qlonglong>(g3e_fid));
    CQString bezirk;
    bool erste = true;
    kunde24::lies(QStringLiteral("SELECT netzbezirk FROM ORVESTA_STATIONEN WHERE (g3e_fid = ?);"), werte,
                  art("gib_bezirk", "ORVESTA_STATIONEN", 1), [&](const QSqlQuery& q) {
                      // Only the first row sets the district; lies has no early stop, so later
                      // rows are passed over here.
                      if (!erste) return;
                      erste = false;
                      bezirk = CQString(kunde24::text(q.value(0)));
                  });
    m.fid = g3e_fid;
    m.bezirk = bezirk;
    return bezirk;
}

void CHUVANTO_gemeinden::vergiss_bezirk() { merker() = SBezirkMerker(); }

CQString CHUVANTO_gemeinden::gib_stoerungsgemeinden(int sid, CQTableView* ansicht)
{
    return CHUVANTO_fe::gib_stoerungsgemeinden(static_cast<unsigned>(sid), ansicht);
}

bool CHUVANTO_gemeinden::ergaenze_stoerungsgemeinde(int sid, CQTableView* liste, int vid, const CQString& name,
                                                    const CQString& bezirk)
{
    CSqlFelder werte;
    werte.binde(sid);
    werte.binde(QString(name));
    bool vorhanden = false;
    // Without an answer nothing is added: the name might be there already.
    if (!kunde24::lies(QStringLiteral("SELECT GEMEINDE FROM ORVESTA_STOERUNGSGEMEINDEN WHERE (SID = ?) AND "
                                      "(GEMEINDE = ?);"),
                       werte, art("gib_stoerungsgemeinden", "ORVESTA_STOERUNGSGEMEINDEN", 1),
                       [&](const QSqlQuery&) { vorhanden = true; }))
        return false;
    // A name already stored for this fault ends the call before the list or the table is touched.
    if (vorhanden) return false;
    if (liste) liste->fuege_zeile_an({QString(name)}, false, false);
    CSqlFelder neu;
    neu.binde(sid);
    neu.binde(vid);
    neu.binde(QString(name));
    neu.binde(QString(bezirk));
    return kunde24::fuehre_aus(QStringLiteral("INSERT INTO ORVESTA_STOERUNGSGEMEINDEN (SID, GEMEINDE_VID, GEMEINDE, "
                                              "BEZIRK) VALUES (?, ?, ?, ?);"),
                               neu, art("ergaenze_stoerungsgemeinde", "ORVESTA_STOERUNGSGEMEINDEN", 0));
}

bool CHUVANTO_gemeinden::ist_stoerungsgemeinde_vid(int sid, int vid)
{
    return CHUVANTO_fe::exist_stoerungsgemeinde(static_cast<unsigned>(sid), static_cast<unsigned>(vid));
}

bool CHUVANTO_gemeinden::entferne_stoerungsgemeinde(int sid, const CQString& name)
{
    // The leading :: is needed: without it the name would resolve to this member, which takes the
    // same arguments, and the call would recurse without end.
    return ::entferne_stoerungsgemeinde(sid, name);
}

bool CHUVANTO_gemeinden::entferne_alle_stoerungsgemeinden(int sid)
{
    return ::entferne_stoerungsgemeinde(sid, CQString());
}
