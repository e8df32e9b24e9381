// The prepared statements CCDataBase keeps for its writers.
#include "foundation/db/ccdatabase.h"

#include "foundation/core/fangen.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"

#include <QSqlDatabase>

#include <QMetaType>
#include <QSqlDriver>

#include <algorithm>

namespace {

constexpr size_t kVorbereiteteAnweisungen = 16;

// The driver's native handle as bytes: a reopened connection has another.
QByteArray native_handle(const QSqlDatabase& db)
{
    if (!db.driver())
        return QByteArray();
    const QVariant h = db.driver()->handle();
    if (!h.isValid() || h.constData() == nullptr)
        return QByteArray();
    const int groesse = QMetaType::sizeOf(h.userType());
    if (groesse <= 0)
        return QByteArray();
    return QByteArray(static_cast<const char*>(h.constData()), groesse);
}

}  // namespace

CSqlAbfrage* CCDataBase::gib_vorbereitet(const CQString& sql, bool& neu)
{
    neu = false;
    const QSqlDatabase db = gib_qsqldatabase();
    const QByteArray handle = db.isOpen() ? native_handle(db) : QByteArray();
    if (db.connectionName() != fvorbereitet_name || db.driver() != fvorbereitet_treiber ||
        handle != fvorbereitet_handle || handle.isEmpty()) {
        // Another handle: the kept queries belong to the old one. Under
        // another driver they are let go, not deleted (that driver may be
        // gone).
        const bool treiber_lebt = db.driver() != nullptr && db.driver() == fvorbereitet_treiber;
        for (SVorbereitet& e : fvorbereitet)
            if (!treiber_lebt)
                (void)e.abfrage.release();
        fvorbereitet.clear();
        fvorbereitet_name = db.connectionName();
        fvorbereitet_treiber = db.driver();
        fvorbereitet_handle = handle;
    }
    for (auto it = fvorbereitet.begin(); it != fvorbereitet.end(); ++it) {
        if (it->sql == sql) {
            std::rotate(fvorbereitet.begin(), it, it + 1);
            return fvorbereitet.front().abfrage.get();
        }
    }
    neu = true;
    ++fanzahl_vorbereitungen;
    auto abfrage = std::make_unique<CSqlAbfrage>(this);
    bool ok = false;
    fang_schlucke([&] { ok = abfrage->QSqlQuery::prepare(sql); });
    if (!ok || handle.isEmpty()) {
        // Not kept: a connection without a native handle cannot be told
        // from its successor.
        ffehlgeschlagen = std::move(abfrage);
        return ok ? ffehlgeschlagen.get() : nullptr;
    }
    fvorbereitet.insert(fvorbereitet.begin(), SVorbereitet{QString(sql), std::move(abfrage)});
    if (fvorbereitet.size() > kVorbereiteteAnweisungen)
        fvorbereitet.pop_back();
    return fvorbereitet.front().abfrage.get();
}

void CCDataBase::vergiss_vorbereitet(CSqlAbfrage* abfrage)
{
    for (auto it = fvorbereitet.begin(); it != fvorbereitet.end(); ++it) {
        if (it->abfrage.get() == abfrage) {
            ffehlgeschlagen = std::move(it->abfrage);
            fvorbereitet.erase(it);
            return;
        }
    }
}

bool CCDataBase::fuehre_vorbereitet_aus(const CQString& sql, const CSqlFelder& werte, CSqlAbfrage*& abfrage,
                                        bool beenden)
{
    abfrage = nullptr;
    ffehlgeschlagen.reset();
    fvorbereitung_fehlgeschlagen = false;
    // Logs the statement with its values.
    const CQString text = passe_sql_an(sql, werte);
    for (;;) {
        bool neu = false;
        abfrage = gib_vorbereitet(text, neu);
        if (!abfrage) {
            // The query that failed to prepare stays for the report.
            fvorbereitung_fehlgeschlagen = true;
            abfrage = ffehlgeschlagen.get();
            return false;
        }
        const auto& gebunden = werte.gib_gebundene_werte();
        for (int i = 0; i < gebunden.size(); ++i)
            abfrage->bindValue(i, gebunden.at(i).wert);
        bool ok = false;
        fang_schlucke([&] { ok = abfrage->exec(); });
        if (ok) {
            if (beenden)
                abfrage->finish();
            return true;
        }
        vergiss_vorbereitet(abfrage);
        if (neu)
            return false;
        // Prepared before a reconnect: once more, freshly prepared.
    }
}

bool CCDataBase::fuehre_vorbereitet_aus(const CQString& sql, const CSqlFelder& werte, CSqlAbfrage*& abfrage)
{
    return fuehre_vorbereitet_aus(sql, werte, abfrage, true);
}

bool CCDataBase::lies_vorbereitet(const CQString& sql, const CSqlFelder& werte, CSqlAbfrage*& abfrage)
{
    return fuehre_vorbereitet_aus(sql, werte, abfrage, false);
}
