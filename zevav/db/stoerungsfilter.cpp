// The fault filter clause. Tables added by a criterion go to the table list
// (" ,name"), the conditions behind " WHERE ( "; both are joined at the end.
// Every value is a placeholder; the values follow in text order.
#include "zevav/db/stoerungsfilter.h"
#include "zevav/db/auswahlklauseln.h"
#include "zevav/db/stoerungsspalten.h"
#include "zevav/db/unterdaten_select.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/datenbanktyp.h"
#include "foundation/db/sqltexte.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/czeitvdn.h"
#include "zevav/db/cidatabase.h"
#include "zevav/model/filtereinstellungen.h"
#include "zevav/model/stromglobal.h"

#include <QDateTime>
#include <QStringList>

namespace CImport {

// The fault-list select list (built with the fault reads).
CQString selectStoerung(const CQString& tabelle);

namespace {

// Stands for "no database kind given" and must differ from the value of each real kind.
// wirksame_art replaces it by the kind of the current connection and hands it back unchanged when
// there is none.
constexpr int kKeineAngabe = 99999999;

using namespace stoe_spalte;

using namespace CUnterdatenSpalten;

int wirksame_art(int art)
{
    if (art != kKeineAngabe)
        return art;
    CCDataBase* verbindung = gib_zevav_datenbank() ? CIDataBase::gib_datenbank() : nullptr;
    return verbindung ? verbindung->gib_typ() : kKeineAngabe;
}

unsigned zahl(const char* schluessel)
{
    (void)gib_filter_vu();  // registers the filter settings
    return gib_uint_einstellung(schluessel);
}

CQString text(const char* schluessel)
{
    (void)gib_filter_vu();
    return gib_text_einstellung(schluessel);
}

// The values of a selection: each followed by ";"; a last value without
// its ";" counts as well.
QStringList werte(const CQString& auswahl) { return CImport::gib_auswahl_eintraege(auswahl); }

// Builds one filter text from the stored filter settings. The criteria append to frest and bind
// into fwerte as they go, so text and values must be produced in the same order. Nothing resets
// the state, so an object serves for one call of baue; each UNION branch gets an object of its
// own.
class CFilterText {
public:
    CFilterText(int netzid, int zweig, int art, const QDateTime& jetzt)
        : fnetzid(netzid), fzweig(zweig), fart(art), fjetzt(jetzt)
    {
    }

    // The text; its values are appended to werte.
    CQString baue(CSqlFelder& werte);

private:
    static CQString s(unsigned int id) { return CIDataBase::gib_spaltenname_stoe(id); }
    static CQString f(unsigned int id) { return CIDataBase::gib_spaltenname_fehl(id); }
    static CQString v(unsigned int id) { return CIDataBase::gib_spaltenname_vu(id); }
    // Qualified with the table name, because the joins set it against the key column of a second
    // table in the same statement.
    static CQString stoerungsschluessel()
    {
        return CIDataBase::gib_tabellenname(edbt_stoe) + QLatin1Char('.') + s(edbs_stid);
    }

    // Binds its values into fwerte at once. Call it in the order in which the returned texts end
    // up in the statement, otherwise placeholders and values no longer match.
    CQString liste(const CQString& spalte, const CQString& auswahl, const char* op = "=",
                   bool bare = false)
    {
        return gib_listenbedingung(spalte, auswahl, CQString(op), bare, fwerte);
    }
    CQString muster(const CQString& spalte, const CQString& auswahl)
    {
        return gib_musterbedingung(spalte, auswahl, fwerte, fart);
    }

    // Opens the WHERE parenthesis, which baue closes at its very end. With gruppiert a second one
    // is opened for the OR group, closed by gruppiert(). The text ends in AND, so a condition has
    // to follow directly.
    void fe_join(bool gruppiert)
    {
        ftabellen += QStringLiteral(" ,%1").arg(CIDataBase::gib_tabellenname(edbt_fehl));
        frest += QString::fromLatin1(gruppiert ? " WHERE ( (%1=%2) AND ( " : " WHERE ( (%1=%2) AND ")
                     .arg(stoerungsschluessel(),
                          CIDataBase::gib_tabellenname(edbt_fehl) + QLatin1Char('.') + f(edbf_stid));
        ffe_tabelle = true;
    }
    CQString vu_schluessel() const
    {
        return CIDataBase::gib_tabellenname(edbt_vu) + QLatin1Char('.') + v(edbv_stid);
    }
    // Like fe_join the text ends in AND and needs a condition behind it. With the fault-location
    // table present the result reads " WHERE ( (s=f) AND cond AND (s=v) AND ", where s, f and v
    // are the key columns of the three tables.
    void vu_join()
    {
        ftabellen += QStringLiteral(" ,%1").arg(CIDataBase::gib_tabellenname(edbt_vu));
        if (ffe_tabelle) {
            // The fault-location table is listed already: the interruption
            // table joins the same fault.
            frest += QStringLiteral(" AND (%1=%2) AND ").arg(stoerungsschluessel(), vu_schluessel());
            return;
        }
        frest += QStringLiteral(" WHERE ( (%1=%2) AND ").arg(stoerungsschluessel(), vu_schluessel());
    }
    // Writes only the connector. The caller appends its condition and sets fbedingung itself; a
    // call without a condition after it would leave a dangling AND.
    void und()
    {
        if (fbedingung)
            frest += QStringLiteral(" AND ");
    }

    // Step 1 to 6: criteria on the fault-location and interruption tables.
    void unterdaten();
    void gruppiert(const QStringList& bedingungen);
    void zeit();
    void status();
    void ja_nein(unsigned int spalte, unsigned wert, unsigned kein, unsigned ja);
    // A UNION branch; its values go into werte.
    CQString zweig_text(int zweig, CSqlFelder& werte) const
    {
        // The branch takes over network, database kind and the same instant, so a range in months
        // is identical in every branch even across midnight. The recursion ends after one level,
        // because baue adds branches only for fzweig 0.
        return CFilterText(fnetzid, zweig, fart, fjetzt).baue(werte);
    }
    CQString zeit_platzhalter(const CZeitVDN& zeit);

    int fnetzid;
    int fzweig;
    int fart;
    QDateTime fjetzt;
    CSqlFelder fwerte;
    QString ftabellen;
    QString frest;
    // A condition stands in frest already, so the next one needs AND and the WHERE is open.
    bool fbedingung = false;
    // Set only together with fbedingung, by the pattern criteria on the fault-location table;
    // tells them that the join is written.
    bool fjoin = false;
    // Set by fe_join alone, so it also holds after criteria that leave fjoin unset. vu_join uses
    // it to continue the WHERE instead of opening another.
    bool ffe_tabelle = false;
};

// Adds one criterion that is met when one of its conditions is. As the first criterion it gives "
// WHERE ( (s=f) AND ( a OR b )", later " AND ( a OR b )". The values were bound when the caller
// built the list; this method binds none.
void CFilterText::gruppiert(const QStringList& bedingungen)
{
    if (fbedingung)
        frest += QStringLiteral(" AND ( ");
    else if (!fjoin)
        fe_join(true);
    frest += bedingungen.join(QStringLiteral(" OR "));
    frest += QStringLiteral(" )");
    fbedingung = true;
    fjoin = true;
}

// Has to run before the other criteria, because a join brings its own WHERE and the key condition
// has to stand at its beginning. If no criterion applies, frest stays empty and baue opens the
// WHERE.
void CFilterText::unterdaten()
{
    if (zahl("/Privat/Filter/FehlerOrtart") == 1) {
        // Both lists are read as one, so list A has to end with ";": "a;b" followed by "c;" would
        // be split into a and bc.
        const CQString auswahl = text("/Privat/Filter/Fehlerortauswahl A") +
                                 text("/Privat/Filter/Fehlerortauswahl B");
        if (!auswahl.isEmpty()) {
            fe_join(false);
            frest += muster(f(edbf_FE), auswahl);
            fbedingung = fjoin = true;
        }
    }
    if (zahl("/Privat/Filter/Ausfallart") == 1) {
        const CQString auswahl = text("/Privat/Filter/Ausfallauswahl");
        if (!auswahl.isEmpty()) {
            // Either the AND or the join is written, not both: fbedingung is set at this point
            // only if the criterion above has set fjoin too.
            und();
            if (!fjoin)
                fe_join(false);
            frest += muster(f(edbf_RAB), auswahl);
            fbedingung = fjoin = true;
        }
    }
    const unsigned kunde = gib_ovmisc_kundenversion();
    if (kunde == 20) {
        const CQString gemeinde = text("/Privat/Filter/RUSKEL/Gemeindeauswahl");
        // The three patterns are elements of a braced list, which C++ evaluates from left to
        // right. The values are therefore bound in the order in which the OR terms appear; as
        // plain function arguments that order would be open.
        if (ist_filter_ruskel_gemeinde() && !gemeinde.isEmpty())
            gruppiert({muster(f(edbf_stkabk), gemeinde), muster(f(edbf_stknam), gemeinde),
                       muster(f(edbf_ort), gemeinde)});
        const CQString ort = text("/Privat/Filter/RUSKEL/Ortauswahl");
        if (ist_filter_ruskel_ort() && !ort.isEmpty())
            gruppiert({muster(f(edbf_uwsw), ort), muster(f(edbf_strasse), ort),
                       muster(f(edbf_ort), ort)});
        const CQString strasse = text("/Privat/Filter/RUSKEL/Strasseauswahl");
        if (ist_filter_ruskel_strasse() && !strasse.isEmpty())
            gruppiert({muster(f(edbf_strasse), strasse)});
    } else if (kunde == 36) {
        const CQString ort = text("/Privat/Filter/RUSKEL/Ortauswahl");
        if (ist_filter_ruskel_ort() && !ort.isEmpty())
            gruppiert({muster(f(edbf_ort), ort)});
    }
    // 0 means no criterion, 1 asks for the value "1", and other settings ask for "0".
    const unsigned schaeden = zahl("/Privat/Filter/Schaeden");
    if (schaeden != 0) {
        if (fbedingung)
            und();
        else
            fe_join(false);
        frest += liste(f(edbf_EI), CQString(schaeden == 1 ? "1;" : "0;"));
        fbedingung = true;
    }
    // Applied only in branch 1. For the main text baue attaches that branch as a UNION or puts it
    // in the place of the text.
    if (fzweig == 1 && zahl("/Privat/Filter/CFehlerortart") == 1) {
        const CQString auswahl = text("/Privat/Filter/CFehlerortauswahl");
        if (!auswahl.isEmpty()) {
            if (fbedingung)
                und();
            else
                fe_join(false);
            frest += liste(f(edbf_BMkenn), auswahl);
            fbedingung = true;
        }
    }
    // Applied only in branch 2, the only one that brings in the interruption table.
    if (fzweig == 2 && zahl("/Privat/Filter/SNameart") == 1) {
        const CQString auswahl = text("/Privat/Filter/SNameauswahl");
        if (!auswahl.isEmpty()) {
            if (ffe_tabelle) {
                vu_join();
            } else {
                if (fbedingung)
                    und();
                else
                    vu_join();
            }
            frest += liste(v(edbv_statid), auswahl);
            fbedingung = true;
        }
    }
}

void CFilterText::zeit()
{
    CZeitVDN von;
    CZeitVDN bis;
    const unsigned auswahlart = zahl("/Privat/Filter/Auswahlart");
    if (auswahlart == 1) {
        von = gib_filter_zeitbereich_von();
        bis = gib_filter_zeitbereich_bis();
    } else if (auswahlart == 2) {
        // Goes back by the set number of months, borrowing one year at most: March minus 5 gives
        // -2, which becomes 10, October of the year before. Settings up to 12 give a valid month
        // at any time of the year.
        int monat = fjetzt.date().month() - static_cast<int>(zahl("/Privat/Filter/Monate"));
        int jahr = fjetzt.date().year();
        if (monat < 1) {
            monat += 12;
            jahr -= 1;
        }
        // The range begins at midnight on the first of that month, not on today's day of the
        // month, and ends today at 23:59:59.
        von = CZeitVDN(1, monat, jahr, 0, 0, 0, 0);
        const QDate heute = fjetzt.date();
        bis = CZeitVDN(heute.day(), heute.month(), heute.year(), 23, 59, 59, 0);
    } else {
        return;
    }
    // Has to come before und(), so that an invalid start drops the criterion without leaving an
    // AND behind.
    if (von.ist_ungueltig())
        return;
    und();
    // With future faults included there is no upper limit, and the start itself is excluded by
    // "<"; BETWEEN below includes both ends.
    if (auswahlart == 2 && ist_filter_zukuenftige_stoerungen()) {
        frest += QStringLiteral("(%1 < %2)").arg(zeit_platzhalter(von), s(edbs_TA));
    } else {
        frest += QStringLiteral("( %1 BETWEEN ").arg(s(edbs_TA));
        // The start is bound in a statement of its own. With both calls as arguments of arg() the
        // compiler could evaluate the end first, and the two bound values would change places.
        const CQString start = zeit_platzhalter(von);
        frest += QStringLiteral("%1 AND %2)").arg(start, zeit_platzhalter(bis));
    }
    fbedingung = true;
}

// The connection's own form of a bound time when it is of the kind asked
// for; else the text "yyyy-MM-dd HH:mm:ss", through TO_DATE on Oracle.
CQString CFilterText::zeit_platzhalter(const CZeitVDN& zeit)
{
    CCDataBase* verbindung = gib_zevav_datenbank() ? CIDataBase::gib_datenbank() : nullptr;
    if (verbindung && verbindung->gib_typ() == fart) {
        // The field is written into a separate list as if for an insert, and only its value is
        // taken over. mid(1) drops the first character of the value text and leaves the
        // placeholder expression. If the connection did not bind exactly one value, fwerte is
        // still untouched and the text form below applies.
        CSqlFelder feld;
        verbindung->schreibe_feld_zeit(true, feld, CQString("z"), zeit, false);
        if (feld.gib_anzahl() == 1) {
            fwerte.binde(feld.gib_gebundene_werte().front().wert);
            return CQString(feld.werte().mid(1));
        }
    }
    fwerte.binde(QVariant(zeit.gib_qdatetime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))));
    return CQString(fart == eOracle ? QStringLiteral("TO_DATE(?, 'YYYY-MM-DD HH24:MI:SS')") : QStringLiteral("?"));
}

void CFilterText::status()
{
    const unsigned art = zahl("/Privat/Filter/Statusart");
    if (art == 0)
        return;
    und();
    // Set before the cases are told apart, so each of them must add a condition; the (1=1) at the
    // end does so for a setting outside 1 to 6.
    fbedingung = true;
    const char* statusliste = "";
    const char* verbinder = "";
    const char* geschlossen = "";
    switch (art) {
    case 1: statusliste = "2;"; break;
    case 2: statusliste = "1;"; verbinder = " AND "; geschlossen = "0;"; break;
    case 3: geschlossen = "1;"; break;
    case 4: statusliste = "2;"; verbinder = " OR "; geschlossen = "1;"; break;
    case 5: statusliste = "1;"; break;
    case 6: geschlossen = "0;"; break;
    default: break;
    }
    // Settings 2 and 4 combine both columns and need an outer pair of parentheses. Setting 2 gives
    // " ( (p = ?) AND  ( (c = ?) OR c IS NULL )  ) " with the number 1 and the text "0"; setting 4
    // gives " ( (p = ?) OR (c = ?) ) " with 2 and "1".
    const bool mit_verbinder = *verbinder != '\0';
    if (*statusliste) {
        if (mit_verbinder)
            frest += QStringLiteral(" ( ");
        frest += liste(s(edbs_pstatus), CQString(statusliste), "=", true);
    }
    if (*geschlossen) {
        frest += QLatin1String(verbinder);
        // A row that was not closed may hold "0" or NULL, and "=" does not match NULL, so the open
        // state needs the extra IS NULL.
        if (QLatin1String(geschlossen) == QLatin1String("1;"))
            frest += liste(s(edbs_closed), CQString("1;"));
        else
            frest += QStringLiteral(" ( ") + liste(s(edbs_closed), CQString("0;")) +
                     QStringLiteral(" OR ") + s(edbs_closed) + QStringLiteral(" IS NULL ) ");
    }
    if (mit_verbinder)
        frest += QStringLiteral(" ) ");
    if (!*statusliste && !*geschlossen)
        frest += QStringLiteral("(1=1)");  // a status value without meaning
}

// The setting kein means no criterion, ja asks for "1", and other values ask for "0". With 3 and 4
// as limits, a setting of 5 thus gives the condition on "0". Rows with NULL in the column match
// neither.
void CFilterText::ja_nein(unsigned int spalte, unsigned wert, unsigned kein, unsigned ja)
{
    if (wert == kein)
        return;
    und();
    frest += liste(s(spalte), CQString(wert == ja ? "1;" : "0;"));
    fbedingung = true;
}

// The order of the steps is the order of the text and so of the bound values. unterdaten comes
// first because of the joins; a criterion added later must test with und(), append its condition
// and set fbedingung.
CQString CFilterText::baue(CSqlFelder& werte)
{
    unterdaten();
    if (!fbedingung)
        frest += QStringLiteral(" WHERE ( ");
    if (fnetzid != -1) {
        und();
        frest += QStringLiteral("(%1=?)").arg(s(edbs_netzid));
        fwerte.binde(QVariant(fnetzid));
        fbedingung = true;
    }
    zeit();
    struct SListe {
        const char* art;
        const char* auswahl;
        // Null where the criterion has a single selection list.
        const char* auswahl_b;
        unsigned int spalte;
    };
    const SListe listen[] = {
        {"/Privat/Filter/Anlassart", "/Privat/Filter/Anlassauswahl A", "/Privat/Filter/Anlassauswahl B",
         edbs_St_A},
        {"/Privat/Filter/Spannungsart", "/Privat/Filter/Spannungauswahl", nullptr, edbs_XU},
        {"/Privat/Filter/Auswirkungsart", "/Privat/Filter/Auswirkungauswahl", nullptr, edbs_St_B},
        {"/Privat/Filter/Fehlerartart", "/Privat/Filter/Fehlerartauswahl", nullptr, edbs_St_C},
    };
    for (const SListe& l : listen) {
        if (zahl(l.art) != 1)
            continue;
        const CQString auswahl = text(l.auswahl) + (l.auswahl_b ? text(l.auswahl_b) : CQString());
        // A criterion switched on without a selection is left out. Passed on, the empty list would
        // become (1=0) and hide all faults.
        if (auswahl.isEmpty())
            continue;
        und();
        frest += liste(s(l.spalte), auswahl);
        fbedingung = true;
    }
    status();
    ja_nein(edbs_RE, zahl("/Privat/Filter/VU"), 3, 4);
    ja_nein(edbs_vdnrelevant, zahl("/Privat/Filter/VDN-relevant"), 9, 10);
    const unsigned hoehere_gewalt = zahl("/Privat/Filter/Hoehere Gewalt");
    // 12 means no criterion. 13 uses ">=", so values above 1 count as yes too; otherwise "0" or
    // NULL is wanted.
    if (hoehere_gewalt != 12) {
        und();
        if (hoehere_gewalt == 13)
            frest += liste(s(edbs_hoeheregewalt), CQString("1;"), ">=");
        else
            frest += QStringLiteral(" ( ") + liste(s(edbs_hoeheregewalt), CQString("0;")) +
                     QStringLiteral(" OR (") + s(edbs_hoeheregewalt) + QStringLiteral(" IS NULL ) ) ");
        fbedingung = true;
    }
    ja_nein(edbs_schaltversager, zahl("/Privat/Filter/Schaltversager"), 6, 7);
    const unsigned kunde = gib_ovmisc_kundenversion();
    const bool leitung = zahl("/Privat/Filter/Leitung-Umspannungart") == 1;
    // Belongs to the main text only; the branches do not carry this criterion, which is why the
    // branch logic below looks at leitung again.
    if (kunde == 5 && fzweig == 0 && leitung) {
        const CQString auswahl = text("/Privat/Filter/Leitung-Umspannungauswahl");
        if (!auswahl.isEmpty()) {
            und();
            frest += liste(s(edbs_morbrinkeyleitung), auswahl);
            fbedingung = true;
        }
    }
    // Adds a list criterion on a fault column if it is switched on and has a selection; otherwise
    // neither text nor values change.
    auto ruskel = [&](bool aktiv, const CQString& auswahl, unsigned int spalte) {
        if (!aktiv || auswahl.isEmpty())
            return;
        und();
        frest += liste(s(spalte), auswahl);
        fbedingung = true;
    };
    if (kunde == 20) {
        const unsigned bereich = zahl("/Privat/Filter/RUSKEL/Netzbereich");
        ruskel(bereich != 0, gib_netzbereich_text(bereich) + QLatin1Char(';'), edbs_ruskel_netzbereich);
        ruskel(ist_filter_ruskel_meldestelle(), gib_filter_ruskel_meldestelleauswahl(),
               edbs_ruskel_meldestelle);
    } else if (kunde == 36) {
        ruskel(ist_filter_ruskel_organisation(), gib_filter_ruskel_organisationsauswahl(),
               edbs_ruskel_netzbereich);
        ruskel(ist_filter_ruskel_meldestelle(), gib_filter_ruskel_meldestelleauswahl(),
               edbs_ruskel_meldestelle);
    }
    if (!fbedingung)
        frest += QStringLiteral("(1=1)");  // no criterion: every fault
    // Closes the parenthesis opened with WHERE, whether by fe_join, vu_join or at the start of
    // this method.
    frest += QLatin1Char(')');

    CQString ergebnis(ftabellen + frest);
    // The line, fault-location and station criteria are alternatives joined by UNION. With all
    // three on, the result is main text, branch 1, branch 2. Without the line criterion the main
    // text would select too much, so the first active branch replaces it and a second one is
    // appended. With none of them on, the main text stands alone.
    if (kunde == 5 && fzweig == 0) {
        // A branch in place of the main text takes the place of its values.
        const auto haenge_an = [&](int zweig, bool ersetzen) {
            CSqlFelder zweigwerte;
            const CQString text = zweig_text(zweig, zweigwerte);
            if (ersetzen) {
                fwerte.leere();
                ergebnis = text;
            } else {
                // A branch text starts at its table list, so each added part needs its own SELECT
                // in front; for the first part the caller supplies it.
                ergebnis += QStringLiteral(" UNION ") + selectStoerung(CQString()) + text;
            }
            fwerte.binde_alle(zweigwerte);
        };
        const bool cfehlerort = zahl("/Privat/Filter/CFehlerortart") == 1;
        if (cfehlerort)
            haenge_an(1, !leitung);
        // Replaces only if nothing before it is to be kept: with cfehlerort on, ergebnis already
        // holds branch 1.
        if (zahl("/Privat/Filter/SNameart") == 1)
            haenge_an(2, !(cfehlerort || leitung));
    }
    // Only the complete statement gets the semicolon; a branch ends up in the middle of a UNION.
    if (fzweig == 0)
        ergebnis += QLatin1Char(';');
    // Handed over at the end because a replacing branch may have emptied fwerte. Values the caller
    // had bound earlier stay in front.
    werte.binde_alle(fwerte);
    return ergebnis;
}

}  // namespace

// Returns the text as a quoted SQL literal: a'b becomes 'a''b'. Backslashes are doubled for MySQL
// only, where they act as escapes inside a literal.
CQString gib_sql_textliteral(const CQString& text, int datenbankart)
{
    QString wert = text;
    wert.replace(QLatin1Char('\''), QLatin1String("''"));
    if (wirksame_art(datenbankart) == eMySQL)
        wert.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    return CQString(QLatin1Char('\'') + wert + QLatin1Char('\''));
}

// Turns "1;2;" on column X with "=" into "(X = ? OR X = ?)" and binds 1 and 2 in that order. With
// bare the entries are bound as whole numbers, and entries that are not numbers are dropped.
CQString gib_listenbedingung(const CQString& spalte, const CQString& auswahl,
                             const CQString& operator_text, bool bare, CSqlFelder& gebunden)
{
    QStringList terme;
    for (const QString& wert : werte(auswahl)) {
        if (bare) {
            bool ok = false;
            const qlonglong zahl = wert.trimmed().toLongLong(&ok);
            if (!ok)
                continue;
            gebunden.binde(QVariant(zahl));
        } else {
            gebunden.binde(QVariant(wert));
        }
        terme << spalte + QLatin1Char(' ') + operator_text + QStringLiteral(" ?");
    }
    // Without a usable entry the condition matches no row. Callers that want to ignore an empty
    // selection have to test for it beforehand.
    if (terme.isEmpty())
        return CQString("(1=0)");
    return CQString(QLatin1Char('(') + terme.join(QStringLiteral(" OR ")) + QLatin1Char(')'));
}

// Entries with "%" are dropped, so a code has to match the whole column value, though "_" still
// stands for any one character. The remaining codes are put together again for
// gib_listenbedingung; if none remain, the result is (1=0).
CQString gib_musterbedingung(const CQString& spalte, const CQString& auswahl, CSqlFelder& gebunden,
                             int datenbankart)
{
    // MySQL reads a backslash in a pattern as escape: doubled it stands for
    // itself, as on the other kinds.
    const bool mysql = wirksame_art(datenbankart) == eMySQL;
    QString codes;
    for (QString code : werte(auswahl)) {
        if (code.contains(QLatin1Char('%')))
            continue;
        if (mysql)
            code.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
        codes += code + QLatin1Char(';');
    }
    return gib_listenbedingung(spalte, CQString(codes), CQString("LIKE"), false, gebunden);
}

CQString whereStoerungsfilter(int netzid, int zweig, CSqlFelder& werte)
{
    return whereStoerungsfilter(netzid, zweig, kKeineAngabe, QDateTime::currentDateTime(), werte);
}

CQString whereStoerungsfilter(int netzid, int zweig, int datenbankart, const QDateTime& jetzt,
                              CSqlFelder& werte)
{
    // The database kind is settled here once, and the branches take over the result.
    return CFilterText(netzid, zweig, wirksame_art(datenbankart), jetzt).baue(werte);
}

}  // namespace CImport

// Builds the whole filter text and compares it with the one for no criterion, so the spelling of "
// WHERE ( " and "(1=1)" in baue must stay in step with the two texts here. Spaces do not matter.
// Network -1 keeps the network out of the comparison, and a status setting without meaning also
// counts as no filter.
bool ist_kein_stoerungsfilter_aktiv()
{
    CSqlFelder werte;
    QString text = CImport::whereStoerungsfilter(-1, 0, werte);
    text.remove(QLatin1Char(' '));
    return text == QLatin1String("WHERE((1=1));") || text == QLatin1String("WHERE((1=1))");
}
