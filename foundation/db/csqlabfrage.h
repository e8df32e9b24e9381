// Query wrapper of every database layer: a QSqlQuery on the handle of a
// connection object, whose statements pass the connection's adaptation.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QSqlQuery>

class CCDataBase;
class CSqlFelder;

class CSqlAbfrage : public QSqlQuery {
public:
    // Runs the statement at once: MySQL unprepared, every other kind
    // prepared; forward-only when wished, allowed by the control data and
    // the kind is neither SQLite nor MySQL. Exceptions are swallowed; success
    // is isActive().
    CSqlAbfrage(const CQString& sql, CCDataBase* verbindung, bool forward_only = false);
    // Prepares the statement (every kind), binds the values in order and
    // runs it; the log shows the values (secrets hidden).
    CSqlAbfrage(const CQString& sql, const CSqlFelder& werte, CCDataBase* verbindung,
                bool forward_only = false);
    // Bound to the connection; nothing runs.
    explicit CSqlAbfrage(CCDataBase* verbindung);
    // Qt's default connection; no connection object, nothing runs.
    CSqlAbfrage();
    ~CSqlAbfrage();

    CSqlAbfrage(const CSqlAbfrage&) = delete;
    CSqlAbfrage& operator=(const CSqlAbfrage&) = delete;

    // Adapts the statement (without a connection object it stays as it is)
    // and prepares it; true when the driver accepted it.
    bool prepare(const CQString& sql);
    // Binds the values in order (after the ones bound already).
    void binde_werte(const CSqlFelder& werte);
    // Prepares, binds and runs; true when it ran.
    bool fuehre_aus(const CQString& sql, const CSqlFelder& werte);
    using QSqlQuery::exec;
    bool next();

    CCDataBase* gib_verbindung() const { return fverbindung; }
    // The statement as last given, after adaptation.
    const CQString& gib_sql() const { return fsql; }

private:
    void setze_forward_only_wunsch(bool wunsch);

    CCDataBase* fverbindung = nullptr;
    CQString fsql;
};
