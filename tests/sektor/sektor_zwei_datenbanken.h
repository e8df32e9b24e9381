// Two sessions of a fresh sector database (see sektor_zwei_sitzungen.h),
// each with a database object of its own: the description read and every
// table created. The first session's object is the process's one.
//
// TSektor (static members): Datenbank, beschreibung(), kurz(),
// erzeuge(CCDataBase*) (the process's object on the connection),
// lies(Datenbank&) (false when the description was not read),
// lege_tabellen_an(Datenbank&) (true when one failed), netzspalten(),
// stoerungsspalten().
#pragma once

#include "tests/sektor/sektor_zwei_sitzungen.h"

#include <memory>
#include <utility>
#include <vector>

namespace orvesta::test {

// The table and columns of a network row.
struct SSektorNetzspalten {
    unsigned int tabelle, id, jahr, evunr, netz_nr, lock, anwender;
};

// The table and columns of a fault row.
struct SSektorStoerungsspalten {
    unsigned int tabelle, id, netzid, jahr, nummer, lock, anwender;
};

template <class TSektor>
class CSektorZweiDatenbanken : public CSektorZweiSitzungen {
public:
    using Datenbank = typename TSektor::Datenbank;

    explicit CSektorZweiDatenbanken(EArt art) : CSektorZweiSitzungen(art, TSektor::beschreibung(), TSektor::kurz())
    {
        if (!fverbunden)
            return;
        fdb[0] = TSektor::erzeuge(fsitzung[0]);
        feigene = std::make_unique<Datenbank>(fsitzung[1]);
        fdb[1] = feigene.get();
        for (Datenbank* db : fdb) {
            if (!TSektor::lies(*db)) {
                ffehler = TSektor::beschreibung() + QStringLiteral(" nicht gelesen");
                return;
            }
        }
        if (TSektor::lege_tabellen_an(*fdb[0])) {
            ffehler = QStringLiteral("Tabellen nicht erzeugt");
            return;
        }
        setze_bereit(fdb[0]->gib_datenstruktur());
    }
    ~CSektorZweiDatenbanken() override
    {
        if (fdb[0])
            fdb[0]->setze_verbindung(nullptr);
        feigene.reset();
    }

    Datenbank& db(int sitzung = 0) { return *fdb[sitzung]; }

    // A network row with the lock columns given.
    bool netz(int id, int jahr, const QString& evu, const QString& nummer, const QString& lock = QString(),
              const QString& anwender = QString())
    {
        const SSektorNetzspalten s = TSektor::netzspalten();
        return zeile(s.tabelle, {{s.id, id},
                                 {s.jahr, jahr},
                                 {s.evunr, evu},
                                 {s.netz_nr, nummer},
                                 {s.lock, lock},
                                 {s.anwender, anwender}});
    }

protected:
    // A fault row with the lock columns given and further columns.
    bool stoerungszeile(int id, int netzid, int jahr, const QString& nummer, const QString& lock,
                        const QString& anwender, const std::vector<std::pair<unsigned int, QVariant>>& weitere = {})
    {
        const SSektorStoerungsspalten s = TSektor::stoerungsspalten();
        std::vector<std::pair<unsigned int, QVariant>> werte{{s.id, id},         {s.netzid, netzid},
                                                            {s.jahr, jahr},     {s.nummer, nummer},
                                                            {s.lock, lock},     {s.anwender, anwender}};
        werte.insert(werte.end(), weitere.begin(), weitere.end());
        return zeile(s.tabelle, werte);
    }

private:
    Datenbank* fdb[2] = {nullptr, nullptr};
    std::unique_ptr<Datenbank> feigene;
};

// Runs the parameterised suite name on SQLite and MariaDB.
#define SEKTOR_DB_TESTS(name)                                                                                   \
    INSTANTIATE_TEST_SUITE_P(Datenbanken, name,                                                                 \
                             ::testing::Values(CSektorZweiSitzungen::SQLite, CSektorZweiSitzungen::MariaDB),    \
                             sektor_sitzungen_art_name)

}  // namespace orvesta::test
