/*
 * Turns the stored filter settings into a set of network ids and answers, for the network reader,
 * whether one id passes. The settings hold two list texts whose entries each end in ";"; the add
 * and remove functions edit only these texts, and make_netzid_list must run afterwards before
 * loads see the change. Lists of networks and years come through CZevavFassade in a client and
 * from SQL in the server, the mode being tested at each call. A network travels as one text of
 * seven fields, which a matching pair of functions here builds and splits.
 */
#include "zevav/db/netzfilter.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/core/io/cqiozeileexcel.h"
#include "foundation/core/sessionvars.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/meldung.h"
#include "users/rechte/caclright.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/netz_persistenz.h"
#include "zevav/db/temptabellen.h"
#include "zevav/db/zevav_fassade.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/stromglobal.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QThread>

#include <functional>
#include <memory>

namespace {

// Shared by the SELECT column list, the SQL row log and the row splitter: a new field has to be
// added in all three places and in baue_netzlisten_zeile.
constexpr int kFelder = 7;

// The process-wide id set (no lock, see the header).
std::set<int>& netzid_liste()
{
    // A local static is created on first use, so the services registered during program start can
    // refer to the set whatever the order of static initialisation.
    static std::set<int> liste;
    return liste;
}

QString tr_filter(const char* text) { return QCoreApplication::translate("CNetzfilter", text); }

CQString gespeicherte_netze() { return gib_sv_privat_netzfilter_netze().gib_qwert(); }
CQString gespeicherte_jahre() { return gib_sv_privat_netzfilter_jahre().gib_qwert(); }

// False for empty text, for text that is not a decimal number and for a number beyond int; zahl is
// then 0. Blanks around the number are accepted, so " 17 " gives 17.
bool als_zahl(const QString& text, int& zahl)
{
    bool ok = false;
    zahl = text.trimmed().toInt(&ok, 10);
    return ok;
}

// On the GUI thread (blocking when called from another one); nothing
// without an application object.
void im_gui_thread(const std::function<void()>& aufgabe)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    // A blocking queued call to the own thread would wait for itself for ever, so on the GUI
    // thread the task runs directly. From another thread the caller waits until the event loop has
    // run the task, so references captured by the task stay valid.
    if (QThread::currentThread() == app->thread())
        aufgabe();
    else
        QMetaObject::invokeMethod(app, aufgabe, Qt::BlockingQueuedConnection);
}

void wartecursor(bool an)
{
    im_gui_thread([an] { setze_wartecursor(an); });
}

// The two boxes of the client paths.
void melde_antwort(bool antwort, const CQString& fehler)
{
    if (!antwort) {
        im_gui_thread([] {
            melde_kritisch(gib_hauptwidget(), CQString(tr_filter("gRPC Failure")),
                           CQString(tr_filter(KEINE_ANTWORT_VOM_SERVER)));
        });
    }
    if (!fehler.isEmpty()) {
        im_gui_thread([fehler] {
            melde_kritisch(gib_hauptwidget(), CQString(tr_filter("Fehler")),
                           CQString(tr_filter("Antwort vom Server: ") + fehler));
        });
    }
}

// Neither client nor server: the caller returns an empty result.
void melde_ohne_modus(const char* funktion)
{
    CQCat::gib_instanz()->error(CQString(QStringLiteral("%1: Zugriffsmodus nicht gesetzt")
                                             .arg(QLatin1String(funktion))));
}

// abfrage null: no connection.
void melde_zugriffsfehler(const QSqlQuery* abfrage, const CQString& sql, const CSqlFelder& werte,
                          const char* funktion)
{
    // Puts the wait cursor back before the error is reported. The SQL details need a query object;
    // without a connection only the general message is written.
    wartecursor(false);
    if (abfrage)
        CIDataBase::melde_sql_fehler(*abfrage, sql, werte, cidatabase_klasse(), CQString(funktion),
                                     CIDataBase::gib_tabellenname(edbt_netze));
    CQCat::gib_instanz()->error(CQString(tr_filter("Fehler beim Zugriff auf Netzdaten")));
}

// The statement on the electricity connection; null after a failure (reported).
std::unique_ptr<CSqlAbfrage> frage_netze_ab(const CQString& sql, const CSqlFelder& werte, const char* funktion)
{
    CCDataBase* verbindung = CIDataBase::gib_datenbank();
    if (!verbindung) {
        melde_zugriffsfehler(nullptr, sql, werte, funktion);
        return nullptr;
    }
    auto abfrage = std::make_unique<CSqlAbfrage>(sql, werte, verbindung);
    // The query object exists even when the statement failed, so success is read from isActive.
    // Callers test only the pointer and return their empty result when it is null.
    if (!abfrage->isActive()) {
        melde_zugriffsfehler(abfrage.get(), sql, werte, funktion);
        return nullptr;
    }
    return abfrage;
}

CQString text_wert(const QVariant& wert) { return CIDataBase::gib_sql_wert(wert).trimmed(); }

// The first place of "\b<eintrag>;" in the list text.
QRegularExpressionMatch finde_eintrag(const CQString& liste, const CQString& eintrag)
{
    // The word boundary keeps an entry from matching the tail of a longer one: "45" is not found
    // in "12;345;", while "345" is. Escaping makes characters with a meaning in patterns count as
    // plain text.
    const QRegularExpression muster(QStringLiteral("\\b%1;").arg(QRegularExpression::escape(eintrag)));
    return muster.match(liste);
}

// Adds or removes the entry of one stored list.
void aendere_liste(CQStringSteuer& variable, const CQString& eintrag, bool hinzu)
{
    // An empty entry would add a lone ";" or, on removal, take the ";" away from another entry.
    if (eintrag.isEmpty())
        return;
    CQString text = variable.gib_qwert();
    const QRegularExpressionMatch treffer = finde_eintrag(text, eintrag);
    if (hinzu) {
        // An entry already listed is not added twice, and the variable is not written.
        if (treffer.hasMatch())
            return;
        text += eintrag + QStringLiteral(";");
    } else {
        if (!treffer.hasMatch())
            return;
        // The match includes the closing ";", so removing "12" from "12;345;" leaves "345;" and
        // every other entry keeps its end mark.
        text.remove(treffer.capturedStart(), treffer.capturedLength());
    }
    variable.setze_qwert(text);
}

// Registered once at program start (the library's users all rebuild the
// set through make_netzid_list, which pulls this in).
const bool kRegistriert = (registriere_netzfilter(), true);

}  // namespace

bool ist_netzfilter_aktiv(bool mit_liste)
{
    if (gib_sv_privat_netzfilter_netzfilter_aktiv().gib_wert() != E_JA)
        return false;
    if (!mit_liste)
        return true;
    const int typ = gib_netzfilter_typ();
    if (typ == NETZFILTER_KEIN)
        return false;
    // Each type other than the network filter is judged by the list of years; type 0 has already
    // been turned away above.
    return !(typ == NETZFILTER_NETZE ? gespeicherte_netze() : gespeicherte_jahre()).isEmpty();
}

void setze_netzfilter_aktiv(bool aktiv)
{
    gib_sv_privat_netzfilter_netzfilter_aktiv().setze_wert(aktiv ? E_JA : E_NEIN);
}

void setze_netzfilter_typ(int typ)
{
    // The cast turns negative values into very large ones, so one comparison covers both ends: -1
    // becomes a number far above 2 and ends as type 0, just as 3 does.
    if (static_cast<unsigned>(typ) > static_cast<unsigned>(NETZFILTER_JAHRE))
        typ = NETZFILTER_KEIN;
    gib_sv_privat_netzfilter_netzfilter_typ().setze_wert(typ);
    // The on/off flag follows the type here, so whoever needs the two set separately must write
    // the type variable directly, as the dialog does on cancel.
    setze_netzfilter_aktiv(typ != NETZFILTER_KEIN);
}

void make_netzid_list()
{
    (void)kRegistriert;
    if (!ist_netzfilter_aktiv(false))
        return;
    std::set<int>& liste = netzid_liste();
    // Emptied before reading, so ids removed from the settings disappear. From here until the end
    // the set is incomplete, which is why no load may run at the same time.
    liste.clear();
    CQIOZeileExcel::setze_trennzeichen(';');
    if (gib_netzfilter_typ() == NETZFILTER_NETZE) {
        for (const CQString& element : gib_listenelemente(gespeicherte_netze())) {
            int id = 0;
            // Elements that are not numbers are passed over without a message; the rest of the
            // list still counts.
            if (als_zahl(element, id))
                liste.insert(id);
        }
        protokolliere_meldung(E_WARNUNG, funktion_klasse(), CQString("make_netzid_list"),
                              CQString(tr_filter("Netze einlesen: Netzfilter aktiv !")));
        return;
    }
    // One read per year. The elements are never empty, which matters because an empty year would
    // make lese_netzliste return the networks of all years.
    for (const CQString& jahr : gib_listenelemente(gespeicherte_jahre())) {
        // Needed only as an argument. The ids are taken from the returned rows instead, because in
        // the server this set also receives networks the user may not read.
        std::set<int> keine;
        for (const CQString& zeile : lese_netzliste(true, jahr, keine)) {
            int id = 0;
            if (als_zahl(zerlege_netzlisten_zeile(zeile).netzid, id))
                liste.insert(id);
        }
    }
    protokolliere_meldung(E_WARNUNG, funktion_klasse(), CQString("make_netzid_list"),
                          CQString(tr_filter("Netze einlesen: Jahresfilter aktiv !")));
}

// Returns a copy, so a caller can hand it to lese_netzliste, which may change it, without touching
// the live filter.
std::set<int> gib_netzid_liste() { return netzid_liste(); }

std::set<CQString> lese_netzliste(bool alle, const CQString& jahr, std::set<int>& netzids)
{
    const CSessionVars& sv = CSessionVars::gib_instanz();
    // The client mode is tested first and so wins if both tests should hold. In neither mode the
    // call is logged and the result is empty.
    if (ist_client_modus(sv))
        return o2_client_lese_netzliste(alle, jahr, netzids);
    if (ist_server_modus(sv))
        return o2_server_lese_netzliste(alle, jahr, netzids);
    melde_ohne_modus("lese_netzliste");
    return {};
}

std::set<CQString> o2_client_lese_netzliste(bool alle, const CQString& jahr, std::set<int>& netzids)
{
    wartecursor(true);
    std::set<CQString> zeilen;
    CQString fehler;
    const bool antwort = CZevavFassade::gib_instanz().gib_netz_liste(alle, jahr, netzids, zeilen, fehler);
    // Without an answer, rows that may have been filled in are dropped. An error text alone does
    // not empty the result: rows that came with it are returned.
    if (!antwort)
        zeilen.clear();
    melde_antwort(antwort, fehler);
    wartecursor(false);
    return zeilen;
}

std::set<CQString> o2_server_lese_netzliste(bool alle, const CQString& jahr, std::set<int>& netzids)
{
    // The order fixes the indexes used with value() below: 0 id, 1 year, 2 evunummer, 3 netz_nr, 4
    // XU, 5 beschr, 6 virtid. It differs from the order in the row text, where xu stands before
    // netz_nr.
    static constexpr unsigned kSpalten[kFelder] = {edbn_netzid, edbn_jahr, edbn_evunummer, edbn_netz_nr,
                                                   edbn_XU,     edbn_beschr, edbn_virtid};
    std::set<CQString> ergebnis;
    QStringList spalten;
    for (unsigned spalte : kSpalten)
        spalten << CIDataBase::gib_spaltenname_netze(spalte);
    CSqlFelder werte;
    CQString sql = CQString(QStringLiteral("SELECT %1 FROM %2")
                                .arg(spalten.join(QLatin1Char(',')), CIDataBase::gib_tabellenname(edbt_netze)));
    // The year is bound as a value instead of being written into the statement; the column and
    // table names come from CIDataBase.
    if (!jahr.isEmpty()) {
        sql += CQString(QStringLiteral(" WHERE %1=?").arg(CIDataBase::gib_spaltenname_netze(edbn_jahr)));
        werte.binde(QVariant(QString(jahr)));
    }
    sql += CQString(";");

    const std::unique_ptr<CSqlAbfrage> ergebniszeilen = frage_netze_ab(sql, werte, "o2_server_lese_netzliste");
    if (!ergebniszeilen)
        return ergebnis;
    CSqlAbfrage& abfrage = *ergebniszeilen;
    while (abfrage.next()) {
        CIDataBase::protokolliere_sql_zeile(abfrage, kFelder, false);
        if (!abfrage.isValid())
            continue;
        const int id = CIDataBase::gib_sql_int_minus1(abfrage.value(0));
        // With alle the id is noted before the rights and year tests below, so netzids can hold
        // more ids than the result has rows. Otherwise netzids is only read, and an empty set
        // gives no rows.
        if (alle)
            netzids.insert(id);
        else if (netzids.count(id) == 0)
            continue;
        // Asked after the id test, so with a given selection the right is checked only for
        // networks that are wanted.
        if (!o2_server_bdarf_lesen(id))
            continue;
        SNetzlistenZeile zeile;
        zeile.jahr = text_wert(abfrage.value(1));
        if (zeile.jahr.isEmpty())
            continue;
        zeile.netz_nr = text_wert(abfrage.value(3));
        int mutter = -1;
        // Without a network number only year and id are kept and the mother stays -1: network 17
        // of 2023 becomes "2023;;;;;17;-1".
        if (!zeile.netz_nr.isEmpty()) {
            zeile.evunummer = text_wert(abfrage.value(2));
            zeile.xu = text_wert(abfrage.value(4));
            zeile.beschr = text_wert(abfrage.value(5));
            mutter = CIDataBase::gib_sql_int_minus1(abfrage.value(6));
        }
        zeile.netzid = CQString(QString::number(id));
        zeile.virtid = CQString(QString::number(mutter));
        // The set sorts the rows as text, so they are ordered by year first. The id within the row
        // keeps two networks with otherwise equal data apart.
        ergebnis.insert(baue_netzlisten_zeile(zeile));
    }
    return ergebnis;
}

std::set<CQString> lese_jahrliste()
{
    const CSessionVars& sv = CSessionVars::gib_instanz();
    if (ist_client_modus(sv))
        return o2_client_lese_jahrliste();
    if (ist_server_modus(sv))
        return o2_server_lese_jahrliste();
    melde_ohne_modus("lese_jahrliste");
    return {};
}

std::set<CQString> o2_client_lese_jahrliste()
{
    wartecursor(true);
    std::set<CQString> jahre;
    CQString fehler;
    const bool antwort = CZevavFassade::gib_instanz().gib_jahr_liste(jahre, fehler);
    if (!antwort)
        jahre.clear();
    melde_antwort(antwort, fehler);
    wartecursor(false);
    return jahre;
}

std::set<CQString> o2_server_lese_jahrliste()
{
    std::set<CQString> jahre;
    const CSqlFelder keine;
    // The statement returns one year per network; the set reduces them to one entry per year.
    const CQString sql = CQString(QStringLiteral("SELECT %1 FROM %2;")
                                      .arg(CIDataBase::gib_spaltenname_netze(edbn_jahr),
                                           CIDataBase::gib_tabellenname(edbt_netze)));
    const std::unique_ptr<CSqlAbfrage> ergebniszeilen = frage_netze_ab(sql, keine, "o2_server_lese_jahrliste");
    if (!ergebniszeilen)
        return jahre;
    CSqlAbfrage& abfrage = *ergebniszeilen;
    while (abfrage.next()) {
        CIDataBase::protokolliere_sql_zeile(abfrage, 1, false);
        if (!abfrage.isValid())
            continue;
        const CQString jahr = text_wert(abfrage.value(0));
        if (!jahr.isEmpty())
            jahre.insert(jahr);
    }
    return jahre;
}

std::set<CQString> gib_filterjahre()
{
    const CQString liste = gespeicherte_jahre();
    // Falls back to all years unless the year filter is on and has a stored text. A stored text
    // without a single number does not fall back: the result is then empty.
    if (!ist_netzfilter_aktiv(false) || gib_netzfilter_typ() != NETZFILTER_JAHRE || liste.isEmpty())
        return lese_jahrliste();
    std::set<CQString> jahre;
    for (const CQString& element : gib_listenelemente(liste)) {
        int jahr = 0;
        if (als_zahl(element, jahr))
            jahre.insert(CQString(QString::number(jahr)));
    }
    return jahre;
}

std::vector<CQString> gib_listenelemente(const CQString& liste)
{
    std::vector<CQString> ergebnis;
    if (liste.isEmpty())
        return ergebnis;
    // The separator is set on the class, not on the row object, so it is set again before each
    // parse in case other code has chosen a different one.
    CQIOZeileExcel::setze_trennzeichen(';');
    CQIOZeileExcel zeile;
    zeile.lese_zeile(liste, true);
    for (int i = 0; i < zeile.gib_anzahl(); ++i) {
        const CQString element = zeile.gib_element(static_cast<unsigned>(i));
        // The ";" after the last entry and doubled ones yield empty elements, which are left out:
        // "12;;34;" gives "12" and "34".
        if (!element.isEmpty())
            ergebnis.push_back(element);
    }
    return ergebnis;
}

bool ist_eintrag_gelistet(const CQString& liste, const CQString& eintrag)
{
    // The test for empty is needed because the pattern would shrink to a word boundary and ";",
    // which matches in any list such as "12;".
    return !eintrag.isEmpty() && finde_eintrag(liste, eintrag).hasMatch();
}

void aendere_listeneintrag(CQStringSteuer& variable, const CQString& eintrag, bool hinzu)
{
    aendere_liste(variable, eintrag, hinzu);
}

// These four change the stored text only; the id set keeps its old content until make_netzid_list
// runs.
void fuege_netz_hinzu(const CQString& netzid) { aendere_liste(gib_sv_privat_netzfilter_netze(), netzid, true); }
void entferne_netz(const CQString& netzid) { aendere_liste(gib_sv_privat_netzfilter_netze(), netzid, false); }
void fuege_jahr_hinzu(const CQString& jahr) { aendere_liste(gib_sv_privat_netzfilter_jahre(), jahr, true); }
void entferne_jahr(const CQString& jahr) { aendere_liste(gib_sv_privat_netzfilter_jahre(), jahr, false); }

SNetzlistenZeile zerlege_netzlisten_zeile(const CQString& zeile)
{
    // Year, operator, voltage code and number from the left, the two ids
    // from the right; the name is what lies between.
    const QStringList teile = zeile.split(QLatin1Char(';'));
    SNetzlistenZeile z;
    // The order of the pointers is the order of the first four fields in the row text.
    CQString* links[] = {&z.jahr, &z.evunummer, &z.xu, &z.netz_nr};
    const int n = teile.size();
    for (int i = 0; i < 4 && i < n; ++i)
        *links[i] = CQString(teile[i]);
    // With "2023;A;B;7;Nord;Sued;17;-1" n is 8: the middle takes 8 - 6 = 2 parts from index 4 and
    // gives the name "Nord;Sued", then 17 is the id and -1 the mother.
    if (n >= kFelder) {
        z.beschr = CQString(teile.mid(4, n - 6).join(QLatin1Char(';')));
        z.netzid = CQString(teile[n - 2]);
        z.virtid = CQString(teile[n - 1]);
    } else {
        // A shorter row is read from the left as far as it goes; fields that are not there, among
        // them virtid, stay empty.
        if (n > 4)
            z.beschr = CQString(teile[4]);
        if (n > 5)
            z.netzid = CQString(teile[5]);
    }
    return z;
}

// Reverses zerlege_netzlisten_zeile as long as only the name contains ";". One in another field
// would shift the fields after it when the row is split.
CQString baue_netzlisten_zeile(const SNetzlistenZeile& z)
{
    return CQString(QStringList{z.jahr, z.evunummer, z.xu, z.netz_nr, z.beschr, z.netzid, z.virtid}.join(
        QLatin1Char(';')));
}

bool fehlt_mutternetz(const std::vector<SNetzlistenZeile>& zeilen, const std::set<int>& netzids)
{
    for (const SNetzlistenZeile& z : zeilen) {
        const CQString mutter = z.virtid.trimmed();
        if (mutter.isEmpty() || mutter == QStringLiteral("-1"))
            continue;
        int id = 0;
        // A mother id that is no number counts as missing. The search is in netzids, not in the
        // rows: virtid 5 is fine with {5, 17} even if network 5 has no row, and missing with {17}.
        if (!als_zahl(mutter, id) || netzids.count(id) == 0)
            return true;
    }
    return false;
}

void registriere_netzfilter()
{
    SNetzfilterDienste dienste;
    // An empty id set makes the filter count as off for the reader, even when the settings say it
    // is on. Both functions look at the live set at each call, so a rebuild needs no new
    // registration.
    dienste.ist_aktiv = [] { return ist_netzfilter_aktiv(true) && !netzid_liste().empty(); };
    dienste.laesst_durch = [](int id) { return netzid_liste().count(id) > 0; };
    setze_netzfilter_dienste(dienste);
    // Evaluated at each call, so changed settings show up at once; without an active year list
    // each call reads the years anew.
    setze_netzfilter_jahre_dienst([] {
        QStringList jahre;
        for (const CQString& jahr : gib_filterjahre())
            jahre << jahr;
        return jahre;
    });
}
