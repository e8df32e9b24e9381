// A Qt SQL driver for tests of kinds whose real driver is absent (Oracle) or
// needs a server (ODBC): registered under a Qt driver name for the lifetime
// of a CAufzeichnungsTreiberRegistrierung, it records every open and every
// statement with its bound values, and answers statements with rows or errors
// given beforehand (matched by the start of the statement text).
#pragma once

#include <QSqlDriver>
#include <QSqlError>
#include <QMap>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <set>

namespace orvesta::test {

struct SAufzeichnung {
    struct SOeffnung {
        QString datenbank, benutzer, passwort, host, optionen;
        int port = -1;
    };
    struct SAnweisung {
        QString sql;
        bool vorbereitet = false;  // prepared and executed, or executed directly
        QVariantList werte;        // bound values, in order
    };
    struct SAntwort {
        QString anfang;
        QVector<QVariantList> zeilen;
        QString fehler;  // non-empty: the statement fails with this database text
        bool einmalig = false;
        bool verbraucht = false;
    };

    QVector<SOeffnung> oeffnungen;
    QVector<SAnweisung> anweisungen;
    QStringList vorbereitet;  // every text given to prepare
    QVector<SAntwort> antworten;
    bool oeffnen_gelingt = true;
    QString oeffnungsfehler = "Verbindung abgelehnt";
    // What tables() and record(tabelle) of the driver report.
    QStringList tabellen;
    QMap<QString, QStringList> spalten;
    std::set<QSqlDriver::DriverFeature> merkmale = {
        QSqlDriver::PreparedQueries, QSqlDriver::PositionalPlaceholders, QSqlDriver::Unicode,
        QSqlDriver::QuerySize};

    // Rows (or an error) for statements that begin with anfang; the first
    // match that is not used up wins. The _einmal forms answer once.
    void antworte(const QString& anfang, const QVector<QVariantList>& zeilen);
    void scheitere(const QString& anfang, const QString& fehler);
    void antworte_einmal(const QString& anfang, const QVector<QVariantList>& zeilen);
    void scheitere_einmal(const QString& anfang, const QString& fehler);
    // Texts of the executed statements.
    QStringList ausgefuehrt() const;
};

// The state shared by all drivers made while a registration lives.
SAufzeichnung& aufzeichnung();

class CAufzeichnungsTreiber : public QSqlDriver {
public:
    CAufzeichnungsTreiber();
    bool hasFeature(DriverFeature f) const override;
    bool open(const QString& db, const QString& benutzer, const QString& passwort,
              const QString& host, int port, const QString& optionen) override;
    void close() override;
    QSqlResult* createResult() const override;
    QStringList tables(QSql::TableType typ) const override;
    QSqlRecord record(const QString& tabelle) const override;
};

// Registers the driver under a Qt driver name (e.g. "QOCI", "QODBC",
// "QMYSQL") and empties the shared record; the destructor removes the
// registration, so that the real driver is found again.
class CAufzeichnungsTreiberRegistrierung {
public:
    explicit CAufzeichnungsTreiberRegistrierung(const QString& name);
    ~CAufzeichnungsTreiberRegistrierung();
    CAufzeichnungsTreiberRegistrierung(const CAufzeichnungsTreiberRegistrierung&) = delete;
    CAufzeichnungsTreiberRegistrierung& operator=(const CAufzeichnungsTreiberRegistrierung&) = delete;

private:
    QString fname;
};

}  // namespace orvesta::test
