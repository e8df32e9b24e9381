/*
 * Lets nested guards share one database transaction per connection. A map keyed by the connection
 * counts the open guards: the constructor begins the transaction at depth 0 and raises the depth,
 * the destructor lowers it and removes the entry at the end. bestaetige commits only at depth 1,
 * so guards have to end in reverse order: with an inner guard still alive, the outer one would
 * merely be noted as done.
 */
#include "zevav/db/transaktion.h"

#include "foundation/db/ccdatabase.h"

#include <QSqlDatabase>

#include <map>
#include <mutex>

namespace {

struct SZustand {
    int tiefe = 0;
    bool verworfen = false;
};

std::mutex& sperre()
{
    static std::mutex m;
    return m;
}

std::map<const CCDataBase*, SZustand>& zustaende()
{
    static std::map<const CCDataBase*, SZustand> z;
    return z;
}

}  // namespace

CTransaktion::CTransaktion(CCDataBase* verbindung) : fverbindung(verbindung)
{
    if (!fverbindung)
        return;
    std::lock_guard<std::mutex> lock(sperre());
    SZustand& zustand = zustaende()[fverbindung];
    if (zustand.tiefe == 0) {
        QSqlDatabase db = fverbindung->gib_qsqldatabase();
        if (!db.isOpen() || !db.transaction()) {
            // The operator[] above has just made the entry; left behind, it would stand for a
            // transaction that never began.
            zustaende().erase(fverbindung);
            return;
        }
        zustand.verworfen = false;
    } else if (zustand.verworfen) {
        // The outer transaction is gone already: nothing joins it.
        return;
    }
    ++zustand.tiefe;
    fbeteiligt = true;
}

CTransaktion::~CTransaktion()
{
    if (fbeteiligt && !fbestaetigt)
        verwirf();
    if (!fbeteiligt)
        return;
    std::lock_guard<std::mutex> lock(sperre());
    auto it = zustaende().find(fverbindung);
    if (it == zustaende().end())
        return;
    // Removing the entry also drops verworfen, so the connection can begin afresh.
    if (--it->second.tiefe <= 0)
        zustaende().erase(it);
}

bool CTransaktion::ist_offen() const
{
    if (!fbeteiligt)
        return false;
    std::lock_guard<std::mutex> lock(sperre());
    const auto it = zustaende().find(fverbindung);
    return it != zustaende().end() && !it->second.verworfen;
}

bool CTransaktion::bestaetige()
{
    if (!fbeteiligt || fbestaetigt)
        return fbestaetigt;
    std::unique_lock<std::mutex> lock(sperre());
    auto it = zustaende().find(fverbindung);
    if (it == zustaende().end() || it->second.verworfen)
        return false;
    // An inner guard only notes its success: at depth 2 nothing is committed until the outer guard
    // confirms at depth 1.
    if (it->second.tiefe > 1) {
        fbestaetigt = true;
        return true;
    }
    lock.unlock();
    QSqlDatabase db = fverbindung->gib_qsqldatabase();
    if (db.commit()) {
        fbestaetigt = true;
        return true;
    }
    db.rollback();
    lock.lock();
    it = zustaende().find(fverbindung);
    // Marks the transaction as gone, so the verwirf call in the destructor does no second
    // rollback.
    if (it != zustaende().end())
        it->second.verworfen = true;
    return false;
}

void CTransaktion::verwirf()
{
    if (!fbeteiligt)
        return;
    {
        std::lock_guard<std::mutex> lock(sperre());
        auto it = zustaende().find(fverbindung);
        if (it == zustaende().end() || it->second.verworfen)
            return;
        // Set under the lock before the rollback, so a repeated call returns above.
        it->second.verworfen = true;
    }
    fverbindung->gib_qsqldatabase().rollback();
}

int CTransaktion::gib_tiefe(const CCDataBase* verbindung)
{
    std::lock_guard<std::mutex> lock(sperre());
    const auto it = zustaende().find(verbindung);
    return it == zustaende().end() ? 0 : it->second.tiefe;
}
