// Helper tables of the fault-list filter: the networks of the list and the
// faults that pass the filter, both per database session, and a temporary
// table per database kind.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QObject>
#include <QSet>
#include <QStringList>

#include <functional>

class CSqlFelder;

class CDataBase : public QObject {
    Q_OBJECT
public:
    // Kind from "/Database/DB-Treiber"; helper tables for MySQL, Access,
    // Oracle and SQL Server.
    CDataBase();
    ~CDataBase() override;
    CDataBase(const CDataBase&) = delete;
    CDataBase& operator=(const CDataBase&) = delete;

    // One network filter row per id for the own session; false at the first
    // failed row (the rows before it stay).
    bool insert_netzid(const QSet<int>& netz_ids);
    // Fills the fault filter table for the own session with the faults that
    // meet bedingung (SQL text of the caller, may name the fault-location
    // and interruption tables as " ,table" join markers).
    bool stoerungs_filter(const CQString& bedingung, const CSqlFelder& bedingungswerte, bool mit_netzfilter,
                          bool mit_jahresliste);
    // Network ids of a session's network filter rows; {-1} when the read
    // failed.
    QSet<int> o2_server_lese_netzid(int session_id);
    // Empties the temporary table and the helper tables' rows of the own
    // session (all sessions with alle_sitzungen); true.
    bool raeume_filtertabellen_auf(bool alle_sitzungen);
    // Makes or refills the temporary table; bedingung is appended as given
    // (" WHERE ...;"), ";" when empty.
    bool make_tmp(const CQString& bedingung, bool leeren);
    // The sessions and the rows of the temporary and filter tables in a
    // message box; when there are rows, "Ja" empties the tables of all
    // sessions. True.
    bool zeige_temp_tabellen();
    bool clear_tmp();
    void entferne_tmp();

    CQString gib_tmp_name() const { return ftmp_name; }
    int gib_db_art() const { return fdb_art; }
    bool mit_hilfstabellen() const { return fmit_hilfstabellen; }
    bool filter_hilfstabelle() const { return ffilter_hilfstabelle; }
    void setze_filter_hilfstabelle(bool an) { ffilter_hilfstabelle = an; }
    bool filter_session() const { return ffilter_session; }
    bool mit_tmp() const { return fmit_tmp; }
    bool filter_tmp() const { return ffilter_tmp; }
    void setze_filter_tmp(bool an) { ffilter_tmp = an; }
    bool nur_stid() const { return fnur_stid; }
    bool ist_tmp_angelegt() const { return ftmp_angelegt; }

private:
    CQString ftmp_name;
    int fdb_art;
    bool fmit_hilfstabellen = false;
    bool ffilter_hilfstabelle = false;
    bool ffilter_session = true;
    bool fmit_tmp = false;
    bool ffilter_tmp = false;
    bool ftmp_angelegt = false;
    bool fnur_stid = false;
};

// The process's object (owned; null while the electricity database is
// closed). setze_temp_tabellen deletes the previous one.
CDataBase* gib_temp_tabellen();
void setze_temp_tabellen(CDataBase* tabellen);

// The years of the network filter's year list, registered by the fault-list
// layer; without it a filter by years fails.
void setze_netzfilter_jahre_dienst(std::function<QStringList()> dienst);
