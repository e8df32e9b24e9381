// One row of the GIS incident table: the input's lines are the values of
// the statement's columns in order; the row is read with its place and
// pressure-stage checks and the caller's address split.
#include "tests/fuzz/fuzzhilfe.h"

#include "gas/kunden/cgasgisimport.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>

// Sends arbitrary text through the GIS import twice. Each line first goes to the single-value
// functions, then the same lines fill one row of an in-memory SQLite table whose columns come from
// the import's own statement. The importer reads that row back through callbacks supplying the
// connection, a place list and a permission.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    const QStringList werte =
        QString::fromUtf8(reinterpret_cast<const char*>(daten), static_cast<int>(groesse)).split('\n');
    QString plz, ort;
    for (const QString& w : werte) {
        gasgis::zerlege_melder_ort(w, plz, ort);
        gasgis::zerlege_melder_strasse(w, plz, ort);
        (void)gasgis::gib_tolvex_nr(w);
        (void)gasgis::gib_undichtigkeit(w);
        (void)gasgis::kodiere_leitungsschaden(w);
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "gis_fuzz");
        db.setDatabaseName(":memory:");
        db.open();
        QString anweisung = CGasGisImport::gib_anweisung("t");
        // Skips the seven characters of "SELECT " and stops before " FROM ": for "SELECT A, B FROM
        // t" the index is 11, so mid(7, 4) yields "A, B".
        const QStringList spalten =
            anweisung.mid(7, anweisung.indexOf(" FROM ") - 7).split(',', Qt::SkipEmptyParts);
        QStringList def, marken;
        for (const QString& s : spalten) {
            def << s.trimmed() + " TEXT";
            marken << "?";
        }
        QSqlQuery(db).exec("CREATE TABLE t (" + def.join(", ") + ", STATISTIK TEXT)");
        QSqlQuery q(db);
        q.prepare("INSERT INTO t VALUES (" + marken.join(", ") + ", 'J')");
        // Columns beyond the last input line get a null QString, stored as NULL; surplus lines are
        // ignored.
        for (int i = 0; i < spalten.size(); ++i) q.addBindValue(i < werte.size() ? werte[i] : QString());
        q.exec();

        SGasGisNachschlag n;
        n.verbindung = [&db] { return db; };
        n.ortsliste = [](const QString& wert, int modus) {
            std::vector<SGasGisOrt> orte;
            if (wert.size() % 3 == modus) orte.push_back({"1", wert, "x", "4711", "01"});
            return orte;
        };
        n.darf_status_3 = [] { return true; };
        const std::vector<CTOLVEXMeldung> liste = CGasGisImport(n, SGasGisAblage()).gib_TOLVEX_liste("t");
        (void)liste;
    }
    // Must follow the block: Qt requires every handle and query on a connection to be gone before
    // its removal.
    QSqlDatabase::removeDatabase("gis_fuzz");
    return 0;
}
