#include "tests/foundation/db/aufzeichnungstreiber.h"

#include <QSqlDatabase>
#include <QSqlField>
#include <QSqlRecord>
#include <QSqlResult>

namespace orvesta::test {

void SAufzeichnung::antworte(const QString& anfang, const QVector<QVariantList>& zeilen)
{
    SAntwort antwort;
    antwort.anfang = anfang;
    antwort.zeilen = zeilen;
    antworten.append(antwort);
}

void SAufzeichnung::scheitere(const QString& anfang, const QString& fehler)
{
    SAntwort antwort;
    antwort.anfang = anfang;
    antwort.fehler = fehler;
    antworten.append(antwort);
}

void SAufzeichnung::antworte_einmal(const QString& anfang, const QVector<QVariantList>& zeilen)
{
    antworte(anfang, zeilen);
    antworten.last().einmalig = true;
}

void SAufzeichnung::scheitere_einmal(const QString& anfang, const QString& fehler)
{
    scheitere(anfang, fehler);
    antworten.last().einmalig = true;
}

QStringList SAufzeichnung::ausgefuehrt() const
{
    QStringList texte;
    for (const SAnweisung& a : anweisungen) texte << a.sql;
    return texte;
}

SAufzeichnung& aufzeichnung()
{
    static SAufzeichnung zustand;
    return zustand;
}

namespace {

class CAufzeichnungsErgebnis : public QSqlResult {
public:
    explicit CAufzeichnungsErgebnis(const QSqlDriver* treiber) : QSqlResult(treiber) {}

protected:
    QVariant data(int i) override
    {
        if (at() < 0 || at() >= fzeilen.size() || i < 0 || i >= fzeilen.at(at()).size())
            return QVariant();
        return fzeilen.at(at()).at(i);
    }
    bool isNull(int i) override { return data(i).isNull(); }
    bool reset(const QString& sql) override { return fuehre_aus(sql, false); }
    bool prepare(const QString& sql) override
    {
        aufzeichnung().vorbereitet << sql;
        setQuery(sql);
        return true;
    }
    bool exec() override { return fuehre_aus(lastQuery(), true); }
    bool fetch(int i) override
    {
        if (i < 0 || i >= fzeilen.size()) return false;
        setAt(i);
        return true;
    }
    bool fetchFirst() override { return fetch(0); }
    bool fetchLast() override { return fetch(fzeilen.size() - 1); }
    int size() override { return fzeilen.size(); }
    int numRowsAffected() override { return 0; }
    QSqlRecord record() const override
    {
        QSqlRecord satz;
        const int spalten = fzeilen.isEmpty() ? 0 : fzeilen.first().size();
        for (int i = 0; i < spalten; ++i) satz.append(QSqlField(QString("c%1").arg(i)));
        return satz;
    }

private:
    bool fuehre_aus(const QString& sql, bool vorbereitet)
    {
        SAufzeichnung& a = aufzeichnung();
        SAufzeichnung::SAnweisung anweisung;
        anweisung.sql = sql;
        anweisung.vorbereitet = vorbereitet;
        if (vorbereitet) anweisung.werte = boundValues().toList();
        a.anweisungen.append(anweisung);
        setQuery(sql);
        fzeilen.clear();
        setAt(QSql::BeforeFirstRow);
        for (SAufzeichnung::SAntwort& antwort : a.antworten) {
            if (antwort.verbraucht || !sql.startsWith(antwort.anfang)) continue;
            if (antwort.einmalig) antwort.verbraucht = true;
            if (!antwort.fehler.isEmpty()) {
                setLastError(QSqlError(QString(), antwort.fehler, QSqlError::StatementError));
                setActive(false);
                return false;
            }
            fzeilen = antwort.zeilen;
            break;
        }
        setSelect(!fzeilen.isEmpty() || sql.trimmed().startsWith("SELECT", Qt::CaseInsensitive));
        setActive(true);
        return true;
    }

    QVector<QVariantList> fzeilen;
};

}  // namespace

CAufzeichnungsTreiber::CAufzeichnungsTreiber() = default;

bool CAufzeichnungsTreiber::hasFeature(DriverFeature f) const
{
    return aufzeichnung().merkmale.count(f) > 0;
}

bool CAufzeichnungsTreiber::open(const QString& db, const QString& benutzer,
                                 const QString& passwort, const QString& host, int port,
                                 const QString& optionen)
{
    SAufzeichnung& a = aufzeichnung();
    a.oeffnungen.append({db, benutzer, passwort, host, optionen, port});
    if (!a.oeffnen_gelingt) {
        setLastError(QSqlError("Treiberfehler", a.oeffnungsfehler, QSqlError::ConnectionError));
        setOpenError(true);
        return false;
    }
    setOpen(true);
    setOpenError(false);
    return true;
}

void CAufzeichnungsTreiber::close()
{
    setOpen(false);
    setOpenError(false);
}

QSqlResult* CAufzeichnungsTreiber::createResult() const
{
    return new CAufzeichnungsErgebnis(this);
}

QStringList CAufzeichnungsTreiber::tables(QSql::TableType typ) const
{
    return typ == QSql::Tables || typ == QSql::AllTables ? aufzeichnung().tabellen : QStringList();
}

QSqlRecord CAufzeichnungsTreiber::record(const QString& tabelle) const
{
    QSqlRecord satz;
    for (const QString& spalte : aufzeichnung().spalten.value(tabelle)) satz.append(QSqlField(spalte));
    return satz;
}

CAufzeichnungsTreiberRegistrierung::CAufzeichnungsTreiberRegistrierung(const QString& name)
    : fname(name)
{
    aufzeichnung() = SAufzeichnung();
    QSqlDatabase::registerSqlDriver(name, new QSqlDriverCreator<CAufzeichnungsTreiber>);
}

CAufzeichnungsTreiberRegistrierung::~CAufzeichnungsTreiberRegistrierung()
{
    QSqlDatabase::registerSqlDriver(fname, nullptr);
}

}  // namespace orvesta::test
