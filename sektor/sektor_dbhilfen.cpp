/*
 * Reads and writes sector records through one pattern: column names come from the table
 * description, values are bound as parameters, and failures come back as a false, a count of -1 or
 * an error text. An empty text means success in the functions that save. Saving runs inside a
 * transaction that is confirmed only after its last step, so a failure leaves no half-written
 * record. The rest supports this work with time conditions, cached access rights and the loading
 * of the table descriptions themselves.
 */
#include "sektor/sektor_dbhilfen.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqlname.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "sektor/sektor_filterliste.h"
#include "users/rechte/caclright.h"
#include "zevav/db/transaktion.h"

#include <QCoreApplication>
#include <QThread>

#include <memory>
#include <mutex>
#include <vector>

using namespace sektor_anweisungen;

CQString gib_sektor_spaltenname(const CDBTabelle* tabelle, unsigned int spalte)
{
    // The name is later put into SQL text, where it cannot be bound as a value, so one that fails
    // ist_sql_name is treated like a missing column. Callers test for the empty result before they
    // build a statement.
    if (!tabelle || tabelle->gib_index(spalte, false) < 0)
        return CQString();
    const CQString name = tabelle->gib_spaltenname(spalte);
    return ist_sql_name(name) ? name : CQString();
}

bool frage_sektor(CCDataBase* verbindung, const CQString& sql, const CSqlFelder& werte, KlassenId klasse,
                  const char* kontext, const CQString& tabelle, const std::function<void(CSqlAbfrage&)>& lies)
{
    // The query exists only during this call, so lies has to copy what it needs and must not keep
    // a reference to it. When the statement fails, lies is not called and the caller's variables
    // keep their values.
    CSqlAbfrage abfrage(sql, werte, verbindung, true);
    if (!abfrage.isActive()) {
        zeige_sql_fehler(abfrage, sql, werte, klasse, CQString(kontext), tabelle);
        return false;
    }
    lies(abfrage);
    return true;
}

int zaehle_sektor_zeilen(CCDataBase* verbindung, const CQString& sql, const CSqlFelder& werte, KlassenId klasse,
                         const char* kontext, const CQString& tabelle)
{
    // Zero means that the query ran and found nothing, while -1 stands for a query that failed.
    int anzahl = -1;
    if (!frage_sektor(verbindung, sql, werte, klasse, kontext, tabelle,
                      [&](CSqlAbfrage& a) { anzahl = zaehle_treffer(a, *verbindung); }))
        return -1;
    return anzahl;
}

CQString speichere_sektor_dokumente(SSektorSatz& satz, const SSektorDokumentspalten& spalten, int id, int obtyp,
                                    const QStringList& namen, const QStringList& texte, bool zuerst_loeschen,
                                    const CQString& loeschfehler, const CQString& speicherfehler,
                                    const CQString& logtext)
{
    // The two key columns are resolved before the transaction begins, so a description without
    // them ends the call with the database untouched.
    const CQString stid = gib_sektor_spaltenname(satz.tabelle, spalten.stid);
    const CQString typ = gib_sektor_spaltenname(satz.tabelle, spalten.obtyp);
    if (!satz.ok() || stid.isEmpty() || typ.isEmpty())
        return loeschfehler;

    // The old rows go only together with the new ones coming.
    CTransaktion transaktion(satz.verbindung);
    // Removes the rows of this id and obtyp only. With an empty namen list nothing is inserted
    // afterwards, so the call then just clears the documents.
    if (zuerst_loeschen) {
        CSqlFelder felder;
        felder.binde(QVariant(id));
        felder.binde(QVariant(obtyp));
        const CQString sql(QStringLiteral("DELETE FROM %1 WHERE ((%2=?) AND (%3=?))").arg(satz.name, stid, typ));
        if (!fuehre_aus(satz.verbindung, sql, felder, satz.klasse, CQString("save_in_db"), satz.name)) {
            transaktion.verwirf();
            CQCat::gib_instanz()->error(logtext);
            return loeschfehler;
        }
    }
    for (int i = 0; i < namen.size(); ++i) {
        const CQString ergebnis = erzeuge_zeile(
            satz,
            [&](CAnweisung& a) {
                a.schreibe_zahl(spalten.stid, id);
                a.schreibe_zahl(spalten.obtyp, obtyp);
                a.schreibe_text(spalten.dokument, CQString(namen.at(i)));
                // value(i) gives an empty string when texte is shorter than namen, so a missing
                // description does not stop the save; at(i) would require the entry to exist.
                a.schreibe_text(spalten.beschreibung, CQString(texte.value(i)));
            },
            [](int) {}, speicherfehler, logtext);
        if (!ergebnis.isEmpty()) {
            // One row that fails also undoes the rows inserted before it and the deletion, so the
            // former documents remain.
            transaktion.verwirf();
            return ergebnis;
        }
    }
    if (!transaktion.bestaetige())
        return speicherfehler;
    return CQString();
}

bool lies_sektor_dokumente(SSektorSatz& satz, const SSektorDokumentspalten& spalten, int id, int obtyp,
                           QStringList& namen, QStringList& texte, const CQString& fehler)
{
    const CQString dokument = gib_sektor_spaltenname(satz.tabelle, spalten.dokument);
    const CQString beschreibung = gib_sektor_spaltenname(satz.tabelle, spalten.beschreibung);
    const CQString stid = gib_sektor_spaltenname(satz.tabelle, spalten.stid);
    const CQString typ = gib_sektor_spaltenname(satz.tabelle, spalten.obtyp);
    // Unlike the saving function, this one needs all four columns by name, because it lists two of
    // them in the SELECT and filters by the other two.
    if (!satz.ok() || dokument.isEmpty() || beschreibung.isEmpty() || stid.isEmpty() || typ.isEmpty()) {
        CQCat::gib_instanz()->error(fehler);
        return false;
    }
    CSqlFelder felder;
    felder.binde(QVariant(id));
    felder.binde(QVariant(obtyp));
    const CQString sql(QStringLiteral("SELECT %1,%2 FROM %3 WHERE ((%4=?) AND (%5=?))")
                           .arg(dokument, beschreibung, satz.name, stid, typ));
    CCDataBase* v = satz.verbindung;
    const bool gelesen = frage_sektor(v, sql, felder, satz.klasse, "read_documents_db", satz.name, [&](CSqlAbfrage& a) {
        // The rows are appended, so lists that already hold entries keep them. Both lists grow
        // together, which keeps the name and description of a document at the same index.
        while (a.next()) {
            v->protokolliere_sql_zeile(a, 2, false);
            namen << v->gib_text(a.value(0));
            texte << v->gib_text(a.value(1));
        }
    });
    if (!gelesen)
        CQCat::gib_instanz()->error(fehler);
    return gelesen;
}

bool lies_sektor_netzschluessel(CCDataBase* verbindung, const CDBDatenstruktur* struktur,
                                const SSektorNetzspalten& spalten, int netzid, KlassenId klasse,
                                const CQString& fehler, SSektorNetzschluessel& schluessel)
{
    if (!verbindung || !verbindung->ist_offen() || !struktur)
        return false;
    const CDBTabelle* t = struktur->finde_tabelle(spalten.tabelle);
    const CQString tabelle = t ? struktur->gib_tabellenname(spalten.tabelle) : CQString();
    // A missing or empty table ends the search without a message; only a query that fails is shown
    // to the user further down.
    if (!ist_sql_name(tabelle) || verbindung->gib_anzahl_records(tabelle, true, CQString()) <= 0)
        return false;
    QStringList namen;
    // The order is fixed, because the values are read back by position: 0 is the id, 1 the year, 2
    // evunr, 3 netznr and 4 the optional druckstufe. The id also supplies the name for the WHERE
    // clause through namen.at(0). A new column belongs at the end.
    std::vector<unsigned int> gewaehlt{spalten.id, spalten.jahr, spalten.evunr, spalten.netznr};
    // 99999999 marks a sector without this column. The SELECT then has four columns, and
    // schluessel.druckstufe keeps the value the caller gave it.
    if (spalten.druckstufe != 99999999)
        gewaehlt.push_back(spalten.druckstufe);
    for (unsigned int spalte : gewaehlt) {
        const CQString name = gib_sektor_spaltenname(t, spalte);
        if (name.isEmpty())
            return false;
        namen << name;
    }
    CSqlFelder felder;
    felder.binde(QVariant(netzid));
    const CQString sql(
        QStringLiteral("SELECT %1 FROM %2 WHERE (%3=?);").arg(namen.join(QLatin1Char(',')), tabelle, namen.at(0)));
    // Kept apart from ok: a query that runs but finds no row returns false without the error box,
    // and schluessel stays unchanged.
    bool gefunden = false;
    const bool ok = frage_sektor(verbindung, sql, felder, klasse, "gib_key_zu_id", tabelle, [&](CSqlAbfrage& a) {
        if (!a.next())
            return;
        verbindung->protokolliere_sql_zeile(a, static_cast<int>(gewaehlt.size()), false);
        schluessel.jahr = verbindung->gib_int(a.value(1));
        schluessel.evunr = verbindung->gib_text(a.value(2));
        schluessel.netznr = verbindung->gib_text(a.value(3));
        if (gewaehlt.size() > 4)
            schluessel.druckstufe = verbindung->gib_text(a.value(4));
        gefunden = true;
    });
    if (!ok)
        CQMessageBox::critical(gib_hauptwidget(), gib_programmname(), fehler);
    return gefunden;
}

CQString gib_sektor_zeitfilter_bedingung(CCDataBase& verbindung, const CQString& spalte,
                                         const SSektorStoerungsfilterZeitraum& zeitraum, bool where_offen,
                                         CSqlFelder& werte)
{
    // Either continues a condition or opens one with a parenthesis. The text ends with a closing
    // parenthesis in both cases, so with where_offen the caller must have left one open. Without
    // it and without an end, the result has the form " WHERE ( (von < spalte))".
    CQString text(where_offen ? " AND " : " WHERE ( ");
    const CQString von = binde_zeit(verbindung, werte, zeitraum.von);
    if (zeitraum.ohne_ende) {
        text += CQString(QStringLiteral("(%1 < %2)").arg(von, spalte));
    } else {
        text += CQString(QStringLiteral("( %1 BETWEEN ").arg(spalte));
        // bis is handed to binde_zeit after von, the same order in which the two stand in the
        // text; swapping the calls could exchange the limits. BETWEEN includes both limits, while
        // the open-ended form above excludes von itself.
        const CQString bis = binde_zeit(verbindung, werte, zeitraum.bis);
        text += CQString(QStringLiteral("%1 AND %2)").arg(von, bis));
    }
    text += CQString(")");
    return text;
}

const CSektorStoerungsrechte::SRechte& CSektorStoerungsrechte::gib(int netzid)
{
    // All negative ids share the entry of ACL_KEIN, so faults without a network cost one rights
    // query together.
    const int schluessel = netzid < 0 ? ACL_KEIN : netzid;
    auto r = frechte.find(schluessel);
    if (r == frechte.end()) {
        const bool lesen = CAclRight::bdarf_lesen(schluessel);
        // Without a network a readable fault may be written.
        const bool schreiben = lesen && (netzid < 0 || CAclRight::bdarf_sschreiben(netzid));
        // The answer is stored under the key, and later calls for the same network do not ask
        // CAclRight again. A change of rights therefore goes unnoticed while the entry exists.
        // Writing is never granted without reading.
        r = frechte.emplace(schluessel, SRechte{lesen, schreiben}).first;
    }
    return r->second;
}

bool CSektorStoerungsrechte::darf_lesen(int netzid) { return gib(netzid).lesen; }

bool CSektorStoerungsrechte::darf_schreiben(int netzid) { return gib(netzid).schreiben; }

CQString gib_sektor_spaltenliste(const CDBTabelle* tabelle, std::initializer_list<unsigned int> spalten)
{
    QStringList namen;
    // A column without a usable name keeps its place as an empty entry, for example "A,,C", so the
    // list is not silently shortened and the positions still follow spalten.
    for (unsigned int spalte : spalten)
        namen << gib_sektor_spaltenname(tabelle, spalte);
    return CQString(namen.join(QLatin1Char(',')));
}

unsigned int gib_sektor_spalte_zum_namen(const CDBTabelle* tabelle, const CQString& name)
{
    if (!tabelle)
        return 99999999;
    // Compares the names exactly as the description holds them, without the ist_sql_name test of
    // gib_sektor_spaltenname.
    for (unsigned int spalte : tabelle->gib_enumeratoren())
        if (tabelle->gib_spaltenname(spalte) == name)
            return spalte;
    return 99999999;
}

void logge_sektor_ohne_leserecht(const QString& text)
{
    if (CQCat::gib_instanz()->ist_debug())
        CQCat::gib_instanz()->debug(CQString(text));
}

namespace {

// In the GUI thread; from another thread (the SQL window's worker) the GUI
// thread shows them once it is free.
void zeige_hinweise(const CQString& hinweise)
{
    QCoreApplication* anwendung = QCoreApplication::instance();
    // Widgets may only be used in the GUI thread. Without an application object there is no other
    // thread to hand the message to, so it is shown directly.
    if (!anwendung || QThread::currentThread() == anwendung->thread()) {
        CQMessageBox::information(gib_hauptwidget(), CQString("Orvesta"), hinweise);
        return;
    }
    // The text is captured by value, because the queued call runs after this function has returned
    // and the caller's string may be gone by then.
    QMetaObject::invokeMethod(
        anwendung, [hinweise] { CQMessageBox::information(gib_hauptwidget(), CQString("Orvesta"), hinweise); },
        Qt::QueuedConnection);
}

}  // namespace

// Each successful call builds a new description, even for the same file, and the static list owns
// it until the program ends. Callers must not delete the pointer. It stays valid when the list
// grows, since only the unique_ptrs move and not the objects. A null result means that loading
// failed.
CDBDatenstruktur* lade_sektor_beschreibung(const CQString& datei, const CQString& version, CEnumInterface* bezeichner)
{
    static std::mutex schutz;
    static std::vector<std::unique_ptr<CDBDatenstruktur>> beschreibungen;
    try {
        auto neu = std::make_unique<CDBDatenstruktur>(datei, version, bezeichner);
        // Taken before the move below, which leaves neu empty.
        CDBDatenstruktur* struktur = neu.get();
        {
            // The lock covers just the shared list, so reading a file or showing its hints does
            // not hold up another thread.
            const std::lock_guard<std::mutex> sperre(schutz);
            beschreibungen.push_back(std::move(neu));
        }
        const CQString hinweise = struktur->gib_fehlertext();
        if (!hinweise.trimmed().isEmpty())
            zeige_hinweise(hinweise);
        return struktur;
    } catch (CFehlerBasis& fehler) {
        // Errors of the program's own base class are reported here; any other exception ends in
        // null without a message.
        fehler.melde(true);
        return nullptr;
    } catch (...) {
        return nullptr;
    }
}

CQString speichere_sektor_zeile(SSektorSatz& satz, const CDBDatenstruktur* struktur, const SSektorSperre& sperre,
                                const CDBDaten& daten, const SSektorSpeicherung& was, const CQString& benutzer,
                                const std::function<void(CAnweisung&)>& weitere,
                                const std::function<CQString()>& danach)
{
    if (!satz.ok())
        return was.fehler;
    CTransaktion transaktion(satz.verbindung);
    QString bedingung;
    CSqlFelder sperrwerte;
    // Runs inside the transaction and before any write. A text returned here skips all later
    // steps, and bedingung with sperrwerte carries the lock test into the UPDATE itself.
    CQString ergebnis = pruefe_sektor_schreibsperre(satz.verbindung, struktur, sperre, was.id, false, benutzer,
                                                    satz.klasse, bedingung, sperrwerte);
    if (ergebnis.isEmpty()) {
        CAnweisung a(satz.verbindung, satz.tabelle, satz.name);
        a.beginne_update();
        // Without freigeben the lock column is not written by this method at all, since the bool_
        // pass below leaves it out as well.
        if (was.freigeben)
            a.schreibe_lock(sperre.lock_spalte, false);
        a.schreibe_text(sperre.benutzer_spalte, was.anwender);
        a.schreibe_zeit(sperre.zeit_spalte, was.zeit);
        if (weitere)
            weitere(a);
        // Columns written by hand above must be left out of the passes by type, otherwise they
        // would stand twice in the SET list and the old value from daten would compete with the
        // new one. Columns that weitere writes have to be excluded too: integers and texts through
        // the ausser sets of was.
        std::set<unsigned int> ganzzahl = was.ausser_ganzzahl;
        ganzzahl.insert(sperre.id_spalte);
        std::set<unsigned int> text = was.ausser_text;
        text.insert(sperre.benutzer_spalte);
        a.schreibe_art(EArt::zeit, daten, {sperre.zeit_spalte});
        a.schreibe_art(EArt::bool_, daten, {sperre.lock_spalte});
        a.schreibe_art(EArt::ganzzahl, daten, ganzzahl);
        a.schreibe_art(EArt::aufzaehlung, daten, {});
        a.schreibe_art(EArt::gleitkomma, daten, {});
        a.schreibe_art(EArt::text, daten, text);
        CQString sql = a.schliesse(satz.idname, was.id, false);
        // The lock condition goes behind the finished WHERE on the id, and its values are bound
        // after those of the statement. Placeholders are filled by position, so this order has to
        // stay.
        sql += bedingung;
        a.gib_felder().binde_alle(sperrwerte);
        if (!fuehre_aus(satz.verbindung, sql, a.gib_felder(), satz.klasse, CQString("save_in_db"), satz.name)) {
            CQCat::gib_instanz()->error(was.logtext);
            ergebnis = was.fehler;
        }
    }
    // The long text has its own write but shares the transaction, so if it fails the UPDATE above
    // is undone too.
    if (ergebnis.isEmpty() && was.langtext_spalte != 99999999)
        ergebnis = schreibe_langtext(satz, was.langtext_spalte, was.langtext, was.id);
    // danach is the caller's last chance to stop the save: any text it returns prevents the
    // confirmation, and work it does on the same connection is rolled back with the rest.
    if (ergebnis.isEmpty() && danach)
        ergebnis = danach();
    if (ergebnis.isEmpty() && !transaktion.bestaetige())
        ergebnis = was.fehler;
    // Reached by a failure in any step, including a confirmation that did not succeed, so the
    // single rollback here serves them all.
    if (!ergebnis.isEmpty())
        transaktion.verwirf();
    return ergebnis;
}
