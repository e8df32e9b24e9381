/*
 * Runs an import in fixed stages: open the workbook, pick the sheet, collect its rows in memory,
 * rewrite the table, then check the customer centres. CLauf carries the state between these
 * stages: lies_blatt fills the rows, schreibe turns each into values with deute_zeile and gathers
 * the centres, and pruefe_kc goes through them. A stage starts only when the one before it
 * succeeded, so the table is not touched until reading is complete. The free functions for
 * interpreting cells hold no state and can be used without a run.
 */
#include "zevav/master/lookups/excel_tabellenimport.h"

#include "zevav/db/cidatabase.h"
#include "zevav/db/servicegruppen.h"
#include "zevav/db/transaktion.h"

#include "foundation/core/cfehler.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqlname.h"
#include "foundation/db/sqltexte.h"
#include "foundation/gui/ccbaselog.h"
#include "foundation/shell/cqexcel.h"
#include "foundation/shell/widgethilfen.h"
#include "foundation/steuer/meldung.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLocale>
#include <QThread>

#include <set>

namespace excel_tabellenimport {

namespace {

// The context "CImport" is part of the key under which translations are found; with another
// context the texts would appear untranslated.
QString tr_i(const char* text) { return QCoreApplication::translate("CImport", text); }

constexpr int FEHLER = 3;
constexpr int WARNUNG = 4;
constexpr int INFO = 5;

// State of a single import. Rows and centres are only ever appended, so each import needs a new
// object, as importiere creates it.
class CLauf {
public:
    CLauf(const SBeschreibung& b, CCBaseLog* log, const CQString& datei) : fb(b), flog(log), fdatei(datei) {}

    // Goes to the log object of the caller, whereas melde goes to the program log.
    void zeile(const QString& text) { flog->schreibe_zeile(CQString(text), 0); }
    void melde(int typ, const QString& text)
    {
        if (fb.meldung_mit_kontext)
            protokolliere_meldung(typ, fb.klasse, CQString(fb.kontext), CQString(text));
        else
            protokolliere_meldung(typ, kurzausgabe_klasse(), CQString(), CQString(text));
    }

    void lauf();

private:
    bool lies_blatt(CQExcel& excel);
    bool schreibe(CCDataBase& db);
    void pruefe_kc();
    void unveraendert(const QString& tabelle)
    {
        melde(FEHLER, tr_i("Tabelle %1 bleibt unverändert, nichts importiert").arg(tabelle));
    }

    // Only a reference: the description must live until lauf returns.
    const SBeschreibung& fb;
    CCBaseLog* flog;
    CQString fdatei;
    QString fblattname;
    // Sheet row of the first data row: 1, or 2 after a header. It converts an index in fzeilen
    // back to a sheet row.
    int ferste = 1;
    std::vector<QStringList> fzeilen;
    // A set, so that a centre used in many rows is checked and reported once.
    std::set<QString> fkc;
    int fgespeichert = 0;
};

bool CLauf::lies_blatt(CQExcel& excel)
{
    // Column 1 comes on top of the described columns: three descriptions mean reading columns 1 to
    // 4.
    const int spalten = static_cast<int>(fb.spalten.size()) + 1;
    const auto lesefehler = [&](int r, int c) {
        melde(FEHLER, tr_i("Lesefehler in Zeile %1 Spalte %2").arg(r).arg(c));
        melde(FEHLER, tr_i("Fehler beim Einlesen der Datei %1").arg(fdatei));
        melde(FEHLER, tr_i("Datei %1, Blatt '%2', Zeile %3: nichts importiert").arg(fdatei, fblattname).arg(r));
        return false;
    };
    // The facade keeps its last error: a read failed when its text changed.
    QString bekannt = excel.hat_fehler() ? QString(excel.gib_fehlertext()) : QString();
    // Starting from the text already present keeps an older error, such as the one from a sheet
    // that was not found, from counting as a failed read. Each new text is remembered, so it is
    // reported for one cell only.
    const auto fehlgeschlagen = [&] {
        if (!excel.hat_fehler()) return false;
        const QString text = excel.gib_fehlertext();
        if (text == bekannt) return false;
        bekannt = text;
        return true;
    };
    // The first empty cell in column 1 ends the data, and rows below such a gap are not read. The
    // error test has to come before the test for empty: a failed read that returned nothing would
    // otherwise pass for the end of the sheet, and the table would be replaced by a part of the
    // rows.
    for (int r = 1;; ++r) {
        const QString a = excel.lese_zelle(r, 1);
        if (fehlgeschlagen()) return lesefehler(r, 1);
        if (a.isEmpty()) break;
        // Only row 1 can be a header; a text in column 1 further down is taken as data.
        if (r == 1 && ist_kopfzeile(a)) {
            ferste = 2;
            continue;
        }
        QStringList zellen{a};
        for (int c = 2; c <= spalten; ++c) {
            zellen << QString(excel.lese_zelle(r, c));
            if (fehlgeschlagen()) return lesefehler(r, c);
        }
        fzeilen.push_back(zellen);
    }
    return true;
}

bool CLauf::schreibe(CCDataBase& db)
{
    const CQString tabelle = CIDataBase::gib_tabellenname(fb.tabelle);
    const CDBDatenstruktur* struktur = nullptr;
    if (CIDataBase* zdb = gib_zevav_datenbank()) struktur = zdb->gib_datenstruktur();
    const CDBTabelle* t = struktur ? struktur->gib_tabelle(fb.tabelle) : nullptr;
    // Without a table structure every column is named "?", and that name goes through the name
    // check below like the others.
    const auto spaltenname = [&](unsigned int id) { return t ? t->gib_spaltenname(id) : CQString("?"); };
    const CQString schluessel = spaltenname(fb.schluessel);
    std::vector<int> laengen;
    std::vector<CQString> namen;
    for (const SSpalte& s : fb.spalten) {
        namen.push_back(spaltenname(s.bezeichner));
        // 0 means "do not cut". It stays for number columns; a text column without a size of its
        // own gets the default length of its data type.
        int laenge = 0;
        if (t && !s.zahl) {
            laenge = t->gib_groesse(s.bezeichner, 0);
            if (laenge <= 0) laenge = db.gib_standardlaenge(t->gib_datentyp(s.bezeichner));
        }
        laengen.push_back(laenge);
    }

    // The names come from the description file: only plain SQL names go
    // into the statements.
    QStringList alle{tabelle, schluessel};
    // Checked before the transaction opens, so a bad name needs no rollback.
    for (const CQString& n : namen) alle << n;
    for (const QString& n : alle) {
        if (ist_sql_name(n)) continue;
        melde(FEHLER, tr_i("Ungültiger Name '%1' in der Tabellenbeschreibung").arg(n));
        unveraendert(tabelle);
        return false;
    }

    // Must be open before the DELETE, since the old rows can be brought back only by the rollback.
    // Each failure from the DELETE to the last row therefore calls verwirf before it returns.
    CTransaktion transaktion(&db);
    if (!transaktion.ist_offen()) {
        melde(FEHLER, tr_i("%1: Fehler beim Zugriff auf Tabelle %2").arg(QLatin1String(fb.kontext), tabelle));
        unveraendert(tabelle);
        return false;
    }
    const CQString loeschen(QStringLiteral("DELETE FROM %1;").arg(tabelle));
    CIDataBase::protokolliere_sql(loeschen);
    {
        // The inner block ends this query before the rows are written over the same connection.
        CSqlAbfrage abfrage(&db);
        if (!abfrage.prepare(loeschen) || !abfrage.exec() || !abfrage.isActive()) {
            CIDataBase::melde_sql_fehler(abfrage, loeschen, fb.klasse, CQString(fb.kontext), tabelle);
            transaktion.verwirf();
            unveraendert(tabelle);
            return false;
        }
    }
    fgespeichert = 0;
    for (std::size_t i = 0; i < fzeilen.size(); ++i) {
        // einfuegen decides the statement for this row: true leads to an INSERT with id, false to
        // an UPDATE of the record that already exists under id.
        int id = -1;
        bool einfuegen = true;
        const CQString fehler = db.NeuerDatensatz(tabelle, schluessel, id, einfuegen);
        if (!fehler.isEmpty()) {
            melde(FEHLER, fehler);
            transaktion.verwirf();
            unveraendert(tabelle);
            return false;
        }
        QString kc;
        const std::vector<SZellwert> werte = deute_zeile(fb, fzeilen[i], laengen, &kc);
        // Collected while writing, but used only after the commit. Blank centres are left out.
        if (!kc.isEmpty()) fkc.insert(kc);
        CSqlFelder felder;
        if (einfuegen) CIDataBase::beginne_insert(felder, id);
        for (const SZellwert& w : werte) {
            // namen was filled in the order of fb.spalten, so the same index serves for the name
            // and the number flag.
            const CQString& name = namen[static_cast<std::size_t>(w.spalte)];
            // Tested before the type, so that a blank text cell is not written as an ordinary
            // value. Number columns do not arrive here as null, because deute_zeile drops cells it
            // cannot convert.
            if (w.wert.isNull())
                CIDataBase::schreibe_feld_text(einfuegen, felder, name, 0, CQString());
            else if (fb.spalten[static_cast<std::size_t>(w.spalte)].zahl)
                CIDataBase::schreibe_feld_double(einfuegen, felder, name, w.wert.toDouble());
            else
                CIDataBase::schreibe_feld_text(einfuegen, felder, name, 0, CQString(w.wert.toString()));
        }
        // A record that the creation inserted needs no statement without values.
        if (einfuegen || !werte.empty()) {
            // An INSERT is needed even when the row has no values, as otherwise the record itself
            // would be missing.
            const CQString sql = einfuegen ? CIDataBase::gib_insert_text(felder, tabelle, schluessel)
                                           : CIDataBase::gib_update_text(felder, tabelle, schluessel, id);
            CIDataBase::protokolliere_sql(sql);
            CSqlAbfrage abfrage(&db);
            const bool ok = abfrage.fuehre_aus(sql, felder) && abfrage.isActive();
            if (!ok) {
                CIDataBase::melde_sql_fehler(abfrage, sql, felder, fb.klasse, CQString(fb.kontext), tabelle);
                transaktion.verwirf();
                unveraendert(tabelle);
                return false;
            }
        }
        ++fgespeichert;
        // Example with a header row (ferste = 2): after the first data row, i = 0, the progress is
        // 1 when counting stored rows and 2 + 0 + 1 = 3 when following sheet rows.
        const unsigned schritt = fb.fortschritt_nach_anzahl ? static_cast<unsigned>(fgespeichert)
                                                            : static_cast<unsigned>(ferste + static_cast<int>(i) + 1);
        flog->setze_fortschritt(schritt);
        // Asked after each row and before the commit, so a cancel during the last row still undoes
        // the whole import. After the commit there is no further query.
        if (flog->ist_abgebrochen()) {
            transaktion.verwirf();
            melde(WARNUNG, tr_i("Abbruch durch den Anwender"));
            unveraendert(tabelle);
            return false;
        }
    }
    if (!transaktion.bestaetige()) {
        melde(FEHLER, tr_i("%1: Fehler beim Zugriff auf Tabelle %2").arg(QLatin1String(fb.kontext), tabelle));
        unveraendert(tabelle);
        return false;
    }
    return true;
}

void CLauf::pruefe_kc()
{
    zeile(QStringLiteral(" "));
    zeile(tr_i("Konsistenzpüfung ..."));
    flog->setze_gesamtschritte(static_cast<unsigned>(fkc.size()));
    // The check needs the service groups in memory; they are loaded only when the list is still
    // empty. An unknown centre is merely logged, and the imported rows stay.
    if (gib_servicegruppenliste()->empty()) lese_gruppen();
    unsigned geprueft = 0;
    for (const QString& kc : fkc) {
        qDebug() << kc;
        if (!ist_bekanntes_kc(CQString(kc))) zeile(tr_i("Betroffenes KC :%1: ist nicht definiert!").arg(kc));
        flog->setze_fortschritt(++geprueft);
    }
    flog->setze_fortschritt(static_cast<unsigned>(fkc.size()));
}

void CLauf::lauf()
{
    // Both returns come before the wait cursor is set, so there is nothing to reset.
    if (gib_zevav_datenbank() == nullptr) return;
    CCDataBase* db = CIDataBase::gib_datenbank();
    if (db == nullptr) return;
    setze_wartecursor_im_gui(true);
    flog->setze_offen_halten();
    zeile(tr_i("Öffne %1").arg(fdatei));
    {
        // The branches below are nested instead of returning early, so that each of them reaches
        // ende() and the cursor reset. A return added inside would skip both.
        CQExcel excel(true, false, false);
        const auto ende = [&] {
            excel.schliessen(true, true);
        };
        if (excel.hat_fehler()) {
            melde(FEHLER, tr_i("Fehler beim Verbinden mit Excel: "));
            melde(FEHLER, excel.gib_fehlertext());
        } else {
            zeile(tr_i("Excel öffnen ..."));
            if (!excel.oeffne_mappe(fdatei, CQString())) {
                melde(FEHLER, tr_i("Fehler beim Öffnen der Datei %1").arg(fdatei));
                melde(FEHLER, excel.gib_fehlertext());
            } else {
                fblattname = QString::fromUtf8(fb.blatt);
                // A missing sheet does not stop the import: sheet index 0 is used instead. Its
                // name replaces the one from the description, so that later read errors name the
                // sheet really used.
                if (!excel.setze_blatt(CQString(fblattname))) {
                    melde(WARNUNG, tr_i("Blatt '%1' nicht gefunden").arg(fblattname));
                    const CQString text = excel.gib_fehlertext();
                    if (!text.isEmpty()) melde(FEHLER, text);
                    fblattname = excel.gib_blattname(0);
                    melde(WARNUNG, tr_i("Verwende Blatt '%1'").arg(fblattname));
                }
                zeile(tr_i("Datenzeilen ermitteln ..."));
                if (lies_blatt(excel)) {
                    const int n = static_cast<int>(fzeilen.size());
                    // Without data rows schreibe is not called, so an empty sheet does not empty
                    // the table.
                    if (n < 1) {
                        zeile(tr_i(fb.keine_zeilen));
                    } else {
                        zeile(tr_i(fb.zeilen_einlesen).arg(n));
                        flog->setze_gesamtschritte(static_cast<unsigned>(n));
                        // Summary, check and danach follow only a committed import; a rollback
                        // leaves caches as they are.
                        if (schreibe(*db)) {
                            melde(INFO, tr_i(fb.zusammenfassung).arg(fgespeichert));
                            pruefe_kc();
                            if (fb.danach) fb.danach();
                        }
                    }
                }
            }
        }
        ende();
    }
    setze_wartecursor_im_gui(false);
}

}  // namespace

void setze_wartecursor_im_gui(bool an)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    // Queued calls run in the order they were posted, so a worker's "on" takes effect before its
    // "off".
    if (QThread::currentThread() == app->thread())
        setze_wartecursor(an, false);
    else
        QMetaObject::invokeMethod(app, [an] { setze_wartecursor(an, false); }, Qt::QueuedConnection);
}

bool ist_kopfzeile(const QString& text)
{
    bool ok = false;
    // "17" is data; "Nr" and "12.5" count as a header, and so would an empty text.
    text.toInt(&ok, 10);
    return !ok;
}

bool lies_zahl(const QString& text, double& zahl)
{
    bool ok = false;
    // The order decides ambiguous texts: "1.234" is already valid in C format and gives 1.234,
    // even where the point groups thousands. "1.234,5" fails there, but a German system locale
    // reads it as 1234.5. The last attempt turns "1,5" into 1.5 under locales that reject it.
    zahl = text.toDouble(&ok);
    if (!ok) zahl = QLocale::system().toDouble(text, &ok);
    if (!ok) zahl = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok) zahl = 0.0;
    return ok;
}

std::vector<SZellwert> deute_zeile(const SBeschreibung& beschreibung, const QStringList& zellen,
                                   const std::vector<int>& laengen, QString* kc)
{
    std::vector<SZellwert> werte;
    const int anzahl = static_cast<int>(beschreibung.spalten.size());
    // Description i belongs to cell i + 1. A row with too few cells just yields fewer values.
    for (int i = 0; i < anzahl && i + 1 < zellen.size(); ++i) {
        const QString& roh = zellen.at(i + 1);
        if (roh.isEmpty()) continue;
        const QString text = roh.trimmed();
        // Taken before the cell is interpreted, so the centre is delivered even if the column is
        // numeric and does not convert.
        if (i == 0 && kc) *kc = text;
        if (beschreibung.spalten[static_cast<std::size_t>(i)].zahl) {
            double zahl = 0;
            if (lies_zahl(text, zahl)) werte.push_back({i, QVariant(zahl)});
            continue;
        }
        if (text.isEmpty()) {
            werte.push_back({i, QVariant()});
            continue;
        }
        // A missing length counts as 0, thus no cut. With length 5, "Nordwest" becomes "Nordw".
        const int laenge = static_cast<std::size_t>(i) < laengen.size() ? laengen[static_cast<std::size_t>(i)] : 0;
        werte.push_back({i, QVariant(laenge > 0 && text.size() > laenge ? text.left(laenge) : text)});
    }
    return werte;
}

void importiere(const SBeschreibung& beschreibung, CCBaseLog* log, const CQString& datei)
{
    // CLauf uses the log without further checks, so this test has to come first.
    if (log == nullptr) return;
    CLauf(beschreibung, log, datei).lauf();
}

}  // namespace excel_tabellenimport
